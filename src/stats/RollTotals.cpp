/*
 * Turns the roll event counts into the rows, percentages and bar scale of a table that other code
 * draws, all passed along in the shared RollTotals. BuildRollTotalsRows comes first: it sets the
 * event of each row and puts the row count in RowMap[0]. FigureRollTotals then reads that map,
 * fills the counts and percentages and ends by setting ScaleMax, which the axis labels and bar
 * lengths take as their scale. RollTotalsRowFigures formats what the last FigureRollTotals call
 * left, so its period should be the one figured.
 */
#include "stats/RollTotals.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "dice/DiceState.h"
#include "dice/Probability.h"
#include "stats/StatsState.h"

RollTotalsTables RollTotals;

namespace {

struct Row {
    const char* Caption;
    RollEvent Event;
};

// Mode 1: the 21 combinations regardless of order, by total and then by the lower die; a
// mixed pair shows the event that counts it in either order (3 and 11 their totals' own).
constexpr Row Combinations[21] = {
    {"1.1", 2},   {"1.2", 3},   {"1.3", 26},  {"2.2", 13},  {"1.4", 31},  {"2.3", 32},  {"1.5", 37},
    {"2.4", 38},  {"3.3", 14},  {"1.6", 45},  {"2.5", 46},  {"3.4", 47},  {"2.6", 52},  {"3.5", 53},
    {"4.4", 15},  {"3.6", 58},  {"4.5", 59},  {"4.6", 62},  {"5.5", 16},  {"5.6", 11},  {"6.6", 12},
};
// Mode 2: the 36 ordered combinations by total; each mixed pair lower die first, then
// reversed, in order of the lower die; the double last.
constexpr Row OrderedCombinations[36] = {
    {"1.1", 2},  {"1.2", 22}, {"2.1", 23}, {"1.3", 24}, {"3.1", 25}, {"2.2", 13}, {"1.4", 27}, {"4.1", 28}, {"2.3", 29},
    {"3.2", 30}, {"1.5", 33}, {"5.1", 34}, {"2.4", 35}, {"4.2", 36}, {"3.3", 14}, {"1.6", 39}, {"6.1", 40}, {"2.5", 41},
    {"5.2", 42}, {"3.4", 43}, {"4.3", 44}, {"2.6", 48}, {"6.2", 49}, {"3.5", 50}, {"5.3", 51}, {"4.4", 15}, {"3.6", 54},
    {"6.3", 55}, {"4.5", 56}, {"5.4", 57}, {"4.6", 60}, {"6.4", 61}, {"5.5", 16}, {"5.6", 63}, {"6.5", 64}, {"6.6", 12},
};

// Scheme 0 compares the background with these exact values, so a near-black or near-white one gets
// the ordinary palette.
constexpr std::int32_t Black = StatColor(0, 0, 0), White = StatColor(255, 255, 255), Red = StatColor(255, 0, 0),
                       Blue = StatColor(0, 0, 255), Yellow = StatColor(255, 255, 0);
constexpr std::int32_t CyanBack = StatColor(96, 255, 255);

bool In(RollEvent e, RollEvent low, RollEvent high) { return e >= low && e <= high; }

// `column` is a finished StatColumn value, seat and period already combined.
std::int32_t ColumnCount(int column, RollEvent event)
{
    return Game.RollEventCounts[static_cast<std::size_t>(RollEventIndex(column, event))];
}

}  // namespace

// The row count returns to 0 as well, so FigureRollTotals finds no rows and sets a scale of 0
// until BuildRollTotalsRows has run again.
void ResetRollTotalsTables() { RollTotals = RollTotalsTables{}; }

std::int32_t RollTotalsPaletteColor(std::int32_t scheme, std::int32_t backColor, int entry)
{
    // Schemes 6 to 9 have two colours, chosen by whether the entry is odd or even.
    const bool odd = entry % 2 == 1;
    switch (scheme) {
    case 0:
        // One colour per entry, shifted where it would fade into the background: entries 2 and 6
        // darken on CyanBack, 3 lightens on black, 4 darkens on white.
        switch (entry) {
        case 1: return Red;
        case 2: return backColor == CyanBack ? StatColor(0, 128, 128) : StatColor(0, 255, 255);
        case 3: return backColor == Black ? StatColor(50, 50, 255) : Blue;
        case 4: return backColor == White ? StatColor(200, 200, 0) : Yellow;
        case 5: return StatColor(255, 0, 255);
        default: return backColor == CyanBack ? StatColor(0, 200, 0) : StatColor(0, 255, 0);
        }
    case 1: return Black;
    case 2: return White;
    case 3: return Red;
    case 4: return Blue;
    case 5: return Yellow;
    case 6: return odd ? Black : Blue;
    case 7: return odd ? Black : Red;
    case 8: return odd ? Red : Blue;
    case 9: return odd ? Blue : Yellow;
    default: return Black;
    }
}

// Totals equally far from 7 share an entry, and a combination takes its total's: 4.5 is event 59,
// a nine, so it gets entry 3 just as event 5 does. The order of the tests matters, since the first
// match wins.
int RollTotalsColorEntry(RollEvent e, std::int32_t scheme)
{
    // Outside scheme 0 the first block of faces is odd and the second even, so a two-colour scheme
    // separates the two dice. In scheme 0 the faces fall through to the tests below and a face has
    // the same colour in both blocks.
    if (scheme > 0) {
        if (In(e, 78, 83)) return 3;
        if (In(e, 84, 89)) return 4;
    }
    if (e == 7 || In(e, 39, 47) || e == 78 || e == 84) return 1;
    if (e == 5 || e == 9 || In(e, 27, 32) || In(e, 54, 59) || e == 80 || e == 86) return 3;
    if (e == 4 || e == 10 || e == 13 || e == 16 || In(e, 24, 26) || In(e, 60, 62) || e == 81 || e == 87) return 4;
    if (e == 3 || e == 11 || e == 22 || e == 23 || e == 63 || e == 64 || e == 82 || e == 88) return 5;
    if (e == 2 || e == 12 || e == 83 || e == 89) return 6;
    return 2;     // totals 6 and 8, faces 2, and anything not listed
}

const char* RollTotalsModeCaption(std::int32_t mode)
{
    switch (mode) {
    case 1:
    case 2: return "COMBINATIONS";
    case 3: return "DIE1";
    default: return "NUMBER";
    }
}

int BuildRollTotalsRows(std::int32_t mode, std::int32_t scheme, std::int32_t backColor)
{
    // Without this an unknown mode would reach the default branch below and list the die faces.
    if (mode < 0 || mode > 3) mode = 0;
    int n = 0;
    // Rows count from 1 because element 0 of RowMap holds the row count; n is raised before it is
    // used as the index.
    auto add = [&n](const std::string& caption, RollEvent event) {
        ++n;
        RollTotals.RowCaptions[static_cast<std::size_t>(n)] = caption;
        RollTotals.RowMap[static_cast<std::size_t>(n)] = event;
    };
    switch (mode) {
    case 0:
        for (int total = 2; total <= 12; ++total) add(std::to_string(total), total);
        break;
    case 1:
        for (const Row& row : Combinations) add(row.Caption, row.Event);
        break;
    case 2:
        for (const Row& row : OrderedCombinations) add(row.Caption, row.Event);
        break;
    default:
        // Face 1 to 6 gives events 78 to 83, then 84 to 89 in the second block: twelve rows with
        // the captions 1 to 6 twice.
        for (int face = 1; face <= 6; ++face) add(std::to_string(face), 77 + face);
        for (int face = 1; face <= 6; ++face) add(std::to_string(face), 83 + face);
        break;
    }
    RollTotals.RowMap[0] = n;
    const bool small = mode == 1 || mode == 2;
    RollTotals.BarThickness = small ? 5 : 8;
    RollTotals.CaptionPointSize = small ? 7 : 9;
    for (int r = 1; r <= n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The colour is looked up from the mapped event, so this loop must follow the filling of
        // RowMap.
        RollTotals.RowColors[i] = RollTotalsPaletteColor(scheme, backColor, RollTotalsColorEntry(RollTotals.RowMap[i], scheme));
    }
    return n;
}

std::int32_t SeatedPlayersOf(std::int32_t playerMask)
{
    std::int32_t seated = 0;
    // An empty name means an empty seat. Bit 0, the table, is dropped because the loop starts at
    // 1: a mask of 7 with just seat 2 named gives 4.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        if ((playerMask & (1 << seat)) != 0 && !Game.PlayerNames[static_cast<std::size_t>(seat)].empty()) seated |= 1 << seat;
    return seated;
}

Money RollTotalsScale(Money largest)
{
    if (largest <= 0) return 0;
    // The step depends on the unrounded value: 7.6 still uses 4, while 8 uses 5 and becomes 10.
    const Money step = largest < Dollars(8) ? 4 : 5;
    Money k = largest / MoneyScale;
    const Money fraction = largest % MoneyScale;
    if (fraction > MoneyScale / 2 || (fraction == MoneyScale / 2 && k % 2 != 0)) ++k;
    const Money steps = k / step;
    // The test uses the exact value, not k. For 7.6, k is 8 and steps is 2; 8 is not 7.6, so the
    // result is 3 * 4 = 12. The result is never below `largest`, which keeps the longest bar
    // within the scale.
    return largest == Dollars(steps * step) ? largest : Dollars((steps + 1) * step);
}

void FigureRollTotals(StatPeriod period, std::int32_t playerMask, bool skewed)
{
    // Step 1.
    RollTotals.RowCounts.fill(0.0F);
    RollTotals.ActualPercent.fill(0.0F);
    // An unknown period falls back to the current session; this must precede StatColumn, whose
    // result indexes the count table.
    if (period < 0 || period >= PeriodCount) period = 2;
    const int n = std::clamp(RollTotals.RowMap[0], 0, RollTotalsMaxRows);

    // Step 3. The counts of the chosen seated players, else the table's.
    const std::int32_t seats = SeatedPlayersOf(playerMask);
    std::int64_t total = 0;
    std::array<std::int64_t, RollTotalsMaxRows + 1> counts{};
    for (SeatIndex seat = 0; seat <= PlayerSeatCount; ++seat) {
        // Seat 0 holds the whole table's counts, so it is taken when no player is chosen and
        // skipped otherwise; adding it to the players' would count their rolls twice.
        if (seat == 0 ? seats != 0 : (seats & (1 << seat)) == 0) continue;
        const int column = StatColumn(seat, period);
        // Event 0 counts every roll, which makes it the divisor. Seats are pooled, not averaged:
        // 30 of 180 and 10 of 60 give 40 of 240, or 16.67 percent.
        total += ColumnCount(column, 0);
        for (int r = 1; r <= n; ++r) counts[static_cast<std::size_t>(r)] += ColumnCount(column, RollTotals.RowMap[static_cast<std::size_t>(r)]);
    }
    // The cap affects the stored figure alone; the percentages below divide by the 64-bit total.
    RollTotals.TotalRolls = static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));

    // Steps 5 and 6. The scale: the largest actual or probable percentage, in ten-thousandths.
    double largest = 0;
    for (int r = 1; r <= n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        RollTotals.RowCounts[i] = static_cast<float>(counts[i]);
        // With no rolls the actual percentages are 0, and the probable ones alone set the scale.
        const double actual = total > 0 ? static_cast<double>(counts[i]) / static_cast<double>(total) * 100.0 : 0.0;
        RollTotals.ActualPercent[i] = static_cast<float>(actual);
        RollTotals.TruePercent[i] = ExpectedFrequencyPercent(RollTotals.RowMap[i], skewed ? FlagOn : 0);
        largest = std::max({largest, static_cast<double>(RollTotals.ActualPercent[i]), static_cast<double>(RollTotals.TruePercent[i])});
    }
    RollTotals.ScaleMax = RollTotalsScale(static_cast<Money>(std::llround(largest * MoneyScale)));
}

std::array<std::string, 5> RollTotalsAxisLabels(Money scale)
{
    // Three quarters multiplies before dividing, so no fraction is lost early; a scale of 5 gives
    // 1.25, 2.5, 3.75 and 5.
    return {"0", GeneralMoney(scale / 4), GeneralMoney(scale / 2), GeneralMoney(scale * 3 / 4), GeneralMoney(scale)};
}

int RollTotalsBarLength(float percent, Money scale, int full)
{
    if (scale <= 0 || percent <= 0) return 0;
    // MoneyScale brings the percentage to the units of `scale`: 16.67 on a scale of 20 with 300
    // pixels gives 250.05, drawn as 250.
    const double length = static_cast<double>(percent) * full * MoneyScale / static_cast<double>(scale);
    return static_cast<int>(std::min<double>(std::nearbyint(length), full));
}

std::string RollTotalsNote(StatPeriod period)
{
    if (period == 0) {
        // The same seat shooting and being credited needs no note.
        if (Game.Shooter == Dice.OriginalShooter) return {};
        std::string note = "The dice were passed during the current hand.\r\rAlthough ";
        if (Game.Shooter >= 0 && Game.Shooter < SeatCount) note += Game.PlayerNames[static_cast<std::size_t>(Game.Shooter)];
        note += " is presently shooting the dice, the current hand is being credited to ";
        // Seat 0 here means that no player is credited with the hand, so there is no name to give.
        if (Dice.OriginalShooter < 1 || Dice.OriginalShooter >= SeatCount)
            note += "another player who started the hand but is no longer at the table.";
        else
            note += Game.PlayerNames[static_cast<std::size_t>(Dice.OriginalShooter)] + " who started the hand.";
        return note;
    }
    // Element 9 is the table's column in period 1. Its rolls show that a last hand exists; without
    // that test the note would also appear before any hand had ended.
    if (period == 1 && Game.RollsPlayed[9] > 0 && Dice.LastShooter == 0)
        return "The last hand was shot by a player who is no longer at the table.";
    return {};
}

RollTotalsRowTexts RollTotalsRowFigures(int row, StatPeriod period)
{
    RollTotalsRowTexts texts;
    if (row < 1 || row > RollTotalsMaxRows) return texts;
    const auto i = static_cast<std::size_t>(row);
    texts.Probable = FormatNumber(RollTotals.TruePercent[i], "#,#.00;-#,#;0");
    texts.Actual = FormatNumber(RollTotals.ActualPercent[i], "#,#.00;-#,#;0");
    texts.Count = FormatNumber(RollTotals.RowCounts[i], "#,#;-#,#;0");
    const RollEvent e = RollTotals.RowMap[i];
    // The gap counts belong to the table, whichever players were chosen. While
    // HoldRollsSinceCounts is holding, they lack the pending rolls, so it must let go before this
    // is read.
    if ((period == 2 || period == 4) && e >= 0 && e < RollEventCount)
        texts.Since = FormatNumber(Stats.RollsSinceEvent[static_cast<std::size_t>(e)], "#,#;-#,#;0");
    else
        texts.Since = "---";
    return texts;
}
