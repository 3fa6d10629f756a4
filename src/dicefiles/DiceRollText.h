// Dice rolls as text: the line template that shapes exported and printed rolls, the export
// of the selected rolls to a text file, and the import that picks the digits 1 to 6 of any
// file in pairs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* DefaultDiceRollOutputFormat = "Roll# (Die1.Die2) Total";

// The template of a format: trimmed, lower-cased, four blanks added.
std::string DiceRollTemplate(const std::string& format);
// True when the format names a die or the total ("roll#" alone is not enough).
bool FormatShowsDiceRollInfo(const std::string& format);
// True when the format names the roll number.
bool FormatShowsRollNumber(const std::string& format);

// One roll's line through a template, in pieces: the roll number is a piece of its own
// (printing greys it), every other character is copied.
struct DiceRollLinePiece {
    std::string Text;
    bool RollNumber = false;
};
std::vector<DiceRollLinePiece> DiceRollLinePieces(const std::string& tmpl, std::int64_t rollNumber, std::int32_t die1,
                                                  std::int32_t die2);
// The same joined (no line break).
std::string DiceRollLine(const std::string& tmpl, std::int64_t rollNumber, std::int32_t die1, std::int32_t die2);

// A change of the format box: a text that is blank once trimmed restores the default
// template. Returns what the box is to show.
std::string SetDiceRollOutputFormat(const std::string& typed);

// Writes the selected rolls of the open file to a text file, one line per roll ended by CR
// LF; with renumber the lines count from 1. Written atomically; false after a reported
// failure, and false, with nothing written, when the open file was changed on the disk since
// it was read (CheckDiceRollFileOnDisk).
bool CopyDiceRollsToTextFile(const std::string& path, bool renumber);

// Picks rolls out of text: "1".."6" make the faces, two at a time (die 1, then die 2); every
// other byte is skipped and does not break a pair. A digit left alone at the end is dropped.
class DiceRollTextReader {
public:
    // Adds the rolls of the next piece of text to rolls, stopping once rolls holds maxRolls.
    void Feed(const char* text, std::size_t size, std::vector<std::uint8_t>& rolls, std::size_t maxRolls);

private:
    int pending_ = 0;
};
std::vector<std::uint8_t> DiceRollsFromText(const std::string& text);

// Reads the rolls of a text file (streamed in pieces). False with a reason when it cannot be
// read or would give more than maxRolls rolls.
bool ReadDiceRollsFromTextFile(const std::string& path, std::size_t maxRolls, std::vector<std::uint8_t>& rolls,
                               std::string& error);
