// Probability files (".prb"): the dice probability table in 256-byte records.
//
//   1      path     header "Kolvarin Probability File, Data Format 4.6"
//   2..5   long     the 224 entries, 64 a record: every cell's flags word, then every
//                   value; each column by column and row by row within a column
//                   (entry n: component n / 112, column (n % 112) / 14, row n % 14)
//
// Reading checks the whole file before the table changes: a short file, or a table whose
// editing mode, current cell, flags or probabilities are out of range, or on which no outcome
// can come up, is refused.
#pragma once

#include <string>

inline constexpr const char* ProbabilityFileHeader = "Kolvarin Probability File, Data Format 4.6";

// Reads a probability file into Dice.ProbabilityTable; a bare file name is looked for in the
// data folder. True when the table was read (ProbabilityFilePath names the file and
// ProbabilityModified is clear); false when the file is missing or is not a good probability
// file (the table, its path and its modified flag stay as they were). Nothing is shown
// except when showRefusal is set (the file dialog is the caller), which reports a refused
// file, or one that cannot be read or is too large, in a message box with the reason.
bool OpenProbabilityFile(const std::string& path, bool showRefusal = false);

// Writes Dice.ProbabilityTable to path atomically. True on success (ProbabilityFilePath then
// names it, ProbabilityModified is clear); false with a reason in error.
bool SaveProbabilityFile(const std::string& path, std::string& error);
