#include "stats/BetResultsFigures.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "rules/Advantage.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "stats/BetStatistics.h"
#include "stats/RollTotals.h"
#include "stats/StatsState.h"

namespace {

constexpr const char* Whole = "#,#;-#,#;0";
constexpr const char* Decimal = "#,0.####;-#,0.####;0";

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

std::string ByValue(Money amount) { return FormatMoney(amount, IsWholeMoney(amount) ? Whole : Decimal); }
std::string ByValue(double value) { return FormatNumber(value, value == std::floor(value) ? Whole : Decimal); }

double Ev(BetSlot slot)
{
    double perRoll = 0, perDecision = 0, rollsPerDecision = 0, sdRoll = 0, sdDecision = 0;
    FigureAdvantage(slot, perRoll, perDecision, rollsPerDecision, sdRoll, sdDecision);
    return perDecision;
}

// The table's session roll count at a period's own last roll, the number its decisions of
// that roll carry. The current hand and session end at the latest roll. The last session ends
// at its own roll count. The last hand ended where the current hand began, or with the last
// session when the current session had no roll before the current hand. All sessions end at
// the latest roll, or with the last session while the current one has none.
Money LastRollOfPeriod(StatPeriod period)
{
    const std::int32_t latest = TableSessionRolls();
    const std::int32_t lastSession = Game.RollEventCounts[Ix(StatColumn(0, 3))];
    switch (period) {
    case 1: {
        const std::int32_t beforeHand = latest - Game.RollEventCounts[Ix(StatColumn(0, 0))];
        return Dollars(beforeHand > 0 ? beforeHand : lastSession);
    }
    case 3: return Dollars(lastSession);
    case 4: return Dollars(latest > 0 ? latest : lastSession);
    default: return Dollars(latest);
    }
}

}  // namespace

BetResultsFigures FigureBetResults(StatPeriod period, std::int32_t playerMask, const std::string& selection)
{
    BetResultsFigures f;
    if (period < 0 || period >= PeriodCount) period = 2;
    FlushBetStatistics();
    const std::int32_t seats = SeatedPlayersOf(playerMask);
    std::array<bool, LastTableBet + 1> bets{};
    for (int i = 1; i <= LastTableBet && i <= static_cast<int>(selection.size()); ++i) bets[Ix(i)] = selection[Ix(i - 1)] == 'S';

    // Step 1. Rolls at the table and hours.
    std::int64_t rolls = 0;
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s)
        if ((seats & (1 << s)) != 0) rolls += Game.RollsPlayed[Ix(StatColumn(s, period))];
    const double hours = Rules.RollsPerHour > 0 ? static_cast<double>(rolls) / MoneyToDouble(Rules.RollsPerHour) : 0;
    // The decisions of the period's last roll carry its session roll count.
    const Money latestRoll = LastRollOfPeriod(period);

    // Steps 2 and 3.
    std::int64_t currentCount = 0, lastRollCount = 0;
    Money currentAmount = 0, lastRollAmount = 0, expected = 0;
    // rows[table][row], tables 0 wagers, 1 wins, 2 losses.
    std::array<std::array<Money, 11>, 3> rows{};
    const std::array<const std::array<Money, BetStatTableSize>*, 3> tables = {&Stats.BetDecisionStats, &Stats.BetWinStats,
                                                                            &Stats.BetLossStats};
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) {
        if ((seats & (1 << s)) == 0) continue;
        const int col = StatColumn(s, period);
        for (BetSlot b = 1; b <= LastTableBet; ++b) {
            if (!bets[Ix(b)]) continue;
            const Money now = Game.BetAmounts[Ix(SeatSlotIndex(s, b))];
            if (now > 0) {
                ++currentCount;
                AddSaturated(currentAmount, now);
            }
            const Money atRoll = Game.BetAmountsAtRoll[Ix(SeatSlotIndex(s, b))];
            if (atRoll > 0) {
                ++lastRollCount;
                AddSaturated(lastRollAmount, atRoll);
            }
            // Step 3.1. The expected value: the Come spot's part of a Come bet at the Pass Line's
            // figure, the Don't Come bets at the Don't Pass figure.
            const Money total = Stats.BetDecisionStats[Ix(BetStatIndex(col, b, BetStatTotal))];
            if (b >= 19 && b <= 24) {
                const Money travel = Stats.ComeTravelTotals[Ix(ComeTravelIndex(col, b))];
                AddSaturated(expected, RoundToMoney(MoneyToDouble(travel) * Ev(43)));
                AddSaturated(expected, RoundToMoney(MoneyToDouble(total - travel) * Ev(b)));
            } else if (b == 45) {
                AddSaturated(expected, RoundToMoney(MoneyToDouble(total) * Ev(43)));
            } else if ((b >= 7 && b <= 12) || b == 48) {
                AddSaturated(expected, RoundToMoney(MoneyToDouble(total) * Ev(46)));
            } else if (total != 0) {
                AddSaturated(expected, RoundToMoney(MoneyToDouble(total) * Ev(b)));
            }
            // Step 3.2.
            for (std::size_t t = 0; t < 3; ++t) {
                const auto& table = *tables[t];
                auto& r = rows[t];
                auto at = [&](int category) { return table[Ix(BetStatIndex(col, b, category))]; };
                AddSaturated(r[1], at(BetStatCount));
                AddSaturated(r[2], at(BetStatTotal));
                r[3] = std::max(r[3], at(BetStatHighest));
                if (at(BetStatLowest) > 0 && (r[4] == 0 || r[4] > at(BetStatLowest))) r[4] = at(BetStatLowest);
                AddSaturated(r[6], at(BetStatLast));
                if (latestRoll > 0 && at(BetStatLastRoll) == latestRoll) {
                    AddSaturated(r[7], Dollars(1));
                    AddSaturated(r[8], at(BetStatLast));
                }
            }
        }
    }

    // Steps 4 and 5. Counts are kept as whole Money; averages and rates round to Money.
    for (auto& r : rows) {
        const double count = MoneyToDouble(r[1]);
        if (count > 0) r[5] = RoundToMoney(MoneyToDouble(r[2]) / count);
        if (hours > 0) {
            r[9] = RoundToMoney(count / hours);
            r[10] = RoundToMoney(MoneyToDouble(r[2]) / hours);
        }
    }

    // Step 6.
    f.CurrentNum = FormatNumber(static_cast<double>(currentCount), Whole);
    f.LastRollNum = FormatNumber(static_cast<double>(lastRollCount), Whole);
    f.CurrentDollar = ByValue(currentAmount);
    f.LastRollDollar = ByValue(lastRollAmount);
    for (int row = 1; row <= 10; ++row) {
        const auto i = Ix(row);
        f.Wagers[i] = ByValue(rows[0][i]);
        f.Wins[i] = ByValue(rows[1][i]);
        f.Losses[i] = ByValue(rows[2][i]);
        const Money net = rows[1][i] - rows[2][i];
        const std::int32_t color = rows[1][i] >= rows[2][i] ? FigurePositiveColor : FigureNegativeColor;
        f.Net[i] = {ByValue(net), color};
        const std::string percent =
            rows[0][i] <= 0 ? "0" : ByValue(100.0 * MoneyToDouble(net) / MoneyToDouble(rows[0][i]));
        f.NetPercent[i] = {percent, color};
    }
    const std::int32_t evColor = expected < 0 ? FigureNegativeColor : FigurePositiveColor;
    f.Net[11] = {FormatMoney(expected, Decimal), evColor};
    f.NetPercent[11] = {rows[0][2] == 0 ? "0" : FormatNumber(100.0 * MoneyToDouble(expected) / MoneyToDouble(rows[0][2]), Decimal),
                        evColor};
    return f;
}
