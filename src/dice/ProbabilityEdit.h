// Editing the dice probability table (Dice.ProbabilityTable): its cells, locks, the two
// editing modes, the rebalancing after an edit, the cell texts of the four display modes and
// the percentage dice about an axis.
//
// Cells (column, row): the total t in column 1, row t - 1 (rows 1..11); its ordered outcomes
// in columns 2 .. 7 - |6 - row|, in rising order of die 1; the faces 1..6 of die 1 in row 12
// and of die 2 in row 13, face f in column f + 1. Column 0 keeps the bookkeeping in its flags
// words: row 0 the editing mode (0 "Percentage Dice", -1 "Free Form Dice"), rows 1 and 2 the
// column and row of the current cell.
//
// Values are thousandths of a percent (100000 = certainty).
#pragma once

#include <cstdint>
#include <string>

// Flags word bits. Outside an edit a cell's flags word is 0 or ProbLocked.
inline constexpr std::int32_t ProbLocked = 0x80;
inline constexpr std::int32_t ProbHeldByTotal = 4;
inline constexpr std::int32_t ProbHeldByDie1 = 1;
inline constexpr std::int32_t ProbHeldByDie2 = 2;

inline constexpr std::int32_t PercentageDiceMode = 0;
inline constexpr std::int32_t FreeFormDiceMode = -1;

std::int32_t ProbabilityEditMode();
int ProbabilityCurrentColumn();
int ProbabilityCurrentRow();
void SetProbabilityCurrentCell(int column, int row);
// "Percentage Dice" or "Free Form Dice", by the mode word.
const char* ProbabilityModeCaption();

// A cell the page shows and edits.
bool IsProbabilityCell(int column, int row);
// The faces shown by an outcome cell (rows 1..11, columns 2..).
int OutcomeDie1(int column, int row);
int OutcomeDie2(int column, int row);

// True when no total or outcome is locked (faces are not looked at).
bool CheckProbabilityUnlocked();
// Locks the cell, or unlocks it when it was locked. Marks the table changed: the locks are
// kept in the probability file, so a lock change is not lost without a question.
void ToggleProbabilityLock(int column, int row);
// Every cell of columns 1..7, rows 1..13 unlocked; values and column 0 stay. Marks the
// table changed when any lock went.
void UnlockAllProbabilityCells();

// What the display mode makes of a typed number: how the cell editor's text reads.
// Digit-grouping commas are skipped, so a shown "6,000.120" reads 6000.12.
double ReadProbabilityEntry(const std::string& text);

// The one edit of a weight: the cell takes the value and is locked, the difference is spread
// over the cells free to move, the derived cells follow. value is in thousandths of a percent
// when mode is -1, else the typed number x 1000 in the units of displayMode (0 percent, 1 +/-
// from the true percent, 2 rolls out of rollsOutOf, 3 +/- from the true rolls out of it).
// Applied: true, and ProbabilityModified is set. Refused (the difference has nowhere to go,
// the result would give no outcome a chance, or the value cannot be stored): false, the cell
// keeps its old value but stays locked and the mode keeps what the edit chose;
// ProbabilityModified is left as it was. With a rolls-out-of display mode and rollsOutOf of 0
// or less nothing changes at all.
// why, when given, tells a refusal's reason (None when applied).
enum class ProbabilityRefusal {
    None,
    NowhereToGo,      // every cell that would take the difference is fixed
    AboveCertainty,   // every other outcome fixed and the value above 100 %
    NoOutcomeLeft,    // no outcome would be left above zero
    TooLarge,         // the value does not fit a cell
    NoRollsToCount,   // a rolls-out-of display mode with no rolls to count against
};
bool ApplyProbabilityEdit(int column, int row, double value, std::int32_t mode, std::int32_t displayMode,
                          double rollsOutOf, ProbabilityRefusal* why = nullptr);
// What the cell editor tells the user of a refusal; the old value stays. Empty for None.
std::string ProbabilityRefusalText(ProbabilityRefusal why);

// A cell's text in the display mode, with its colours as 16-colour palette indexes: fore 12
// below zero, 0 at zero, 9 above (as the text reads at three decimals); back 14 locked, 15
// otherwise.
std::string FormatProbabilityCell(int column, int row, std::int32_t displayMode, double rollsOutOf, int& fore,
                                  int& back);

// File New: locks gone, fair dice, "Percentage Dice", no file, unchanged. The current cell
// stays.
void ResetProbabilityTable();

// Percentage dice about an axis: for each die the shooter's effectiveness (percent, above
// 100 taken as 100) and the axis (0 the 1-6 faces, 1 the 2-5 faces, 2 the 3-4 faces). Every
// lock goes, then the two faces of each die's axis come up less often by that percentage and
// stay locked; the other faces share the rest, the outcomes are the products of the faces.
void ComputeAxisDice(double effectiveness1, int axis1, double effectiveness2, int axis2);
