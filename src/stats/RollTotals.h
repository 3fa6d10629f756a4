// The figures of the Roll Totals window and report: the rows of the display mode (which roll
// event each row shows, its caption and its colour), and for one period and a choice of
// players each row's count, actual and probable percentage, the rolls since it last came,
// the scale of the bars and the note on whom the hand is credited to. The window only formats
// and draws what these leave in the RollTotals tables; the printed report reads them as the
// window last left them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// A colour as the canvas stores it: red in bits 0-7, green 8-15, blue 16-23.
constexpr std::int32_t StatColor(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

inline constexpr int RollTotalsMaxRows = 36;

struct RollTotalsTables {
    // Element 0: the number of rows of the mode drawn last (11, 21, 36 or 12); 1..n the event
    // of each row. Elements past the row count keep what an earlier mode left.
    std::array<RollEvent, RollTotalsMaxRows + 1> RowMap{};
    std::array<std::string, RollTotalsMaxRows + 1> RowCaptions{};
    std::array<std::int32_t, RollTotalsMaxRows + 1> RowColors{};
    std::int32_t BarThickness = 8;                 // 8 (modes 0 and 3) or 5 (modes 1 and 2)
    std::int32_t CaptionPointSize = 9;             // 9 or 7

    // The figures of the last FigureRollTotals call.
    std::array<float, RollTotalsMaxRows + 1> RowCounts{};
    std::array<float, RollTotalsMaxRows + 1> ActualPercent{};
    std::array<float, RollTotalsMaxRows + 1> TruePercent{};
    Money ScaleMax = 0;                            // percent at the bars' right end, 0: no bars
    std::int32_t TotalRolls = 0;
};
extern RollTotalsTables RollTotals;

void ResetRollTotalsTables();

// The mode's rows (a mode outside 0..3 counts as mode 0), their captions and colours under
// the colour scheme (0..9) and the bar area's background; sets the bar thickness and the
// caption size. Returns the row count.
int BuildRollTotalsRows(std::int32_t mode, std::int32_t scheme, std::int32_t backColor);

// Palette entry 1..6 of a scheme on a background; a scheme outside 0..9 is black.
std::int32_t RollTotalsPaletteColor(std::int32_t scheme, std::int32_t backColor, int entry);
// The palette entry (1..6) of a row showing the event under the scheme.
int RollTotalsColorEntry(RollEvent event, std::int32_t scheme);

// The vertical caption of the mode: "NUMBER", "COMBINATIONS" or "DIE1"/"DIE2".
const char* RollTotalsModeCaption(std::int32_t mode);

// The figures of the rows built last, for the period (0..4) and the seated players whose bit
// 2^seat is set in the mask (no such player: the table's column). skewed: the probable
// percentages come from the probability table.
void FigureRollTotals(StatPeriod period, std::int32_t playerMask, bool skewed);

// The largest percentage S raised to a whole step (4 below 8, else 5): k is S rounded to a
// whole number (halves to even); S stays when it is (k / step, whole) steps exactly, else it
// becomes one step above them. So 16.67 gives 20, 7.6 gives 12 and 19.7 gives 25. 0 stays 0
// (no bars are drawn then).
Money RollTotalsScale(Money largestPercent);

// The five axis labels "0", S/4, S/2, 3S/4, S in the general number form.
std::array<std::string, 5> RollTotalsAxisLabels(Money scale);

// A bar's length in pixels for a percentage on a scale of `full` pixels (0 when the scale is 0).
int RollTotalsBarLength(float percent, Money scale, int full);

// The hand-credit note for the period (empty when there is nothing to say; periods 2..4
// have none).
std::string RollTotalsNote(StatPeriod period);

// The four figures of row r: "Prob%", "Actual%", "# of rolls", "# of rolls since last" (the
// last "---" in the periods without a table-wide gap count: 0, 1 and 3).
struct RollTotalsRowTexts {
    std::string Probable, Actual, Count, Since;
};
RollTotalsRowTexts RollTotalsRowFigures(int row, StatPeriod period);

// The selection's players that are seated, as a mask (bit 2^seat).
std::int32_t SeatedPlayersOf(std::int32_t playerMask);
