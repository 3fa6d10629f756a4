/*
 * Adds up the hand and come-out counters of one period, for the table or the chosen players, and
 * turns them into display texts. FigureHands picks the columns to read, fills a grid of sums by
 * dice total and kind (0 rolls, 1 passes, 2 misses), and takes both the cells and the per-hand
 * averages from that grid. The sum rows must therefore be complete before a percentage or average
 * is made. The code here only reads the shared Stats and Game state.
 */
#include "stats/HandsFigures.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "stats/RollTotals.h"
#include "stats/StatsState.h"

namespace {

constexpr const char* Whole = "#,#;-#,#;0";
constexpr const char* Share = "#,#.00;-#,#;0";

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

bool IsNatural(int t) { return t == 2 || t == 3 || t == 7 || t == 11 || t == 12; }

// A whole quotient is written without decimals and another with up to two: 30 rolls in 10 hands
// give "3", 25 in 10 give "2.5". No hands gives "0" and avoids the division.
std::string Average(std::int64_t total, std::int64_t hands)
{
    if (hands <= 0) return "0";
    const double q = static_cast<double>(total) / static_cast<double>(hands);
    return FormatNumber(q, q == std::floor(q) ? Whole : "#,0.##;-#,0.##;0");
}

}  // namespace

HandsFigures FigureHands(StatPeriod period, std::int32_t playerMask, bool percentages)
{
    HandsFigures f;
    if (period < 0 || period >= PeriodCount) period = 2;
    const int c = StatColumn(0, period);
    // A mask that leaves no seated player gives 0 here, which selects the table's own column
    // below.
    const std::int32_t seats = SeatedPlayersOf(playerMask);
    // The columns read: the table's when nobody is chosen, else the chosen players'.
    auto forColumns = [&](auto&& visit) {
        if (seats == 0) {
            visit(c);
            return;
        }
        // The columns of one period lie side by side by seat, so c + s is seat s in the same
        // period.
        for (SeatIndex s = 1; s <= PlayerSeatCount; ++s)
            if ((seats & (1 << s)) != 0) visit(c + s);
    };

    // Steps 3 and 4. Per total the three kinds, and the sums.
    std::array<std::array<std::int64_t, 3>, 16> value{};
    for (int t = 2; t <= 12; ++t)
        for (int kind = 0; kind < 3; ++kind)
            forColumns([&](int column) { value[Ix(t)][Ix(kind)] += Stats.ComeOutStats[Ix(ComeOutIndex(column, t, kind))]; });
    for (int t = 2; t <= 12; ++t)
        for (int kind = 0; kind < 3; ++kind) {
            value[13][Ix(kind)] += value[Ix(t)][Ix(kind)];
            // Each total goes into exactly one of rows 14 and 15, so together they equal row 13.
            value[Ix(IsNatural(t) ? 14 : 15)][Ix(kind)] += value[Ix(t)][Ix(kind)];
        }
    const std::int64_t comeOuts = value[13][0];
    auto cell = [&](int row, int kind) {
        const std::int64_t v = value[Ix(row)][Ix(kind)];
        if (!percentages) return FormatNumber(static_cast<double>(v), Whole);
        if (comeOuts <= 0) return std::string("0");
        if (row == 13 && kind == 0) return FormatNumber(100.0, "#,#.00");
        // Passes and misses are also shares of all come-out rolls, not of their own row: 6 sevens
        // in 36 come-out rolls give 16.67.
        return FormatNumber(static_cast<double>(v) / static_cast<double>(comeOuts) * 100.0, Share);
    };
    for (int row = 2; row <= 15; ++row) {
        f.ComeOutRolls[Ix(row)] = cell(row, 0);
        // A 2, 3 or 12 on the come-out can't pass, and a 7 or 11 can't miss; those cells stay
        // empty.
        const bool passes = row >= 13 || (row >= 4 && row <= 11);
        const bool misses = row >= 13 || (row != 7 && row != 11);
        if (passes) f.Passes[Ix(row)] = cell(row, 1);
        if (misses) f.Misses[Ix(row)] = cell(row, 2);
    }

    // Step 6. Sums of hands and rolls, the best single player's maxima.
    std::int64_t hands = 0, rolls = 0;
    std::int32_t most[4] = {0, 0, 0, 0};
    forColumns([&](int column) {
        hands += Stats.HandCount[Ix(column)];
        rolls += Game.RollEventCounts[Ix(RollEventIndex(column, 0))];
        // Hands and rolls add up over the chosen players, but a maximum doesn't: players with 12
        // and 20 rolls give 20, not 32.
        most[0] = std::max(most[0], Stats.MostRollsInHand[Ix(column)]);
        most[1] = std::max(most[1], Stats.MostComeOutRollsInHand[Ix(column)]);
        most[2] = std::max(most[2], Stats.MostPassesInHand[Ix(column)]);
        most[3] = std::max(most[3], Stats.MostMissesInHand[Ix(column)]);
    });

    // Steps 7 to 9.
    f.HandTotal = FormatNumber(static_cast<double>(period > 1 ? hands : rolls), Whole);
    f.TotalRolls = FormatNumber(static_cast<double>(rolls), Whole);
    f.MostRolls = FormatNumber(most[0], Whole);
    f.MostComeOutRolls = FormatNumber(most[1], Whole);
    f.MostPasses = FormatNumber(most[2], Whole);
    f.MostMisses = FormatNumber(most[3], Whole);
    f.AverageRolls = Average(rolls, hands);
    f.AverageComeOutRolls = Average(comeOuts, hands);
    f.AveragePasses = Average(value[13][1], hands);
    f.AverageMisses = Average(value[13][2], hands);
    return f;
}
