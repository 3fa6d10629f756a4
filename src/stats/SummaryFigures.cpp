/*
 * Turns the raw counters of the statistics store and the shared game state into ready-to-show
 * texts and colours for one period and a chosen set of seats. FigureSummary narrows the seat mask
 * first, then sums rolls, hands, bankroll marks, comps and bet decisions over those seats, and
 * passes each total to the small formatting helpers. Its result is built afresh on each call, but
 * the bet sums pass through the scratch row of the shared decision tables, so a call does write to
 * Stats.
 */
#include "stats/SummaryFigures.h"

#include <cmath>

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "rules/Comps.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "stats/RollTotals.h"
#include "stats/StatsState.h"

namespace {

// Sections for positive, negative and zero; "#,#" alone has no forced digit, so zero needs its own
// section.
constexpr const char* Whole = "#,#;-#,#;0";

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Zero takes the positive colour.
std::int32_t SignColor(double value) { return value < 0 ? FigureNegativeColor : FigurePositiveColor; }

bool IsWhole(double value) { return value == std::floor(value); }

// Whole amounts without decimals, others with up to two.
FigureText MoneyFigure(Money amount)
{
    return {FormatMoney(amount, IsWholeMoney(amount) ? Whole : "#,0.##;-#,0.##;0"), SignColor(static_cast<double>(amount))};
}

// Comp amounts show both decimals once there is a fraction: 12.5 reads "12.50" here but "12.5"
// from MoneyFigure.
std::string CompMoneyText(Money amount) { return FormatMoney(amount, IsWholeMoney(amount) ? Whole : "#,0.00;-#,0.00;0"); }
std::string CompDoubleText(double value) { return FormatNumber(value, IsWhole(value) ? Whole : "#,0.00;-#,0.00;0"); }

std::string PercentText(Money percent) { return FormatMoney(percent, IsWholeMoney(percent) ? Whole : "#,0.####;-#,0.####;0"); }

// sum / count rounded to Money, halves to even.
Money MeanOf(Money sum, std::int64_t count) { return RoundToMoney(static_cast<double>(sum) / MoneyScale / static_cast<double>(count)); }

}  // namespace

// Precision shrinks as the value grows: one decimal above 999, two above 99, three above 9,
// otherwise four, so 12.3456 reads "12.346". leadingZero only decides between "0.5" and ".5".
std::string SimulatedHoursText(double hours, bool leadingZero)
{
    if (IsWhole(hours)) return FormatNumber(hours, Whole);
    const char* pattern;
    if (hours > 999) pattern = leadingZero ? "#,0.0;-#,#;0" : "#,#.0;-#,#;0";
    else if (hours > 99) pattern = leadingZero ? "#,0.0#;-#,#;0" : "#,#.0#;-#,#;0";
    else if (hours > 9) pattern = leadingZero ? "#,0.0##;-#,#;0" : "#,#.0##;-#,#;0";
    else pattern = leadingZero ? "#,0.0###;-#,#;0" : "#,#.0###;-#,#;0";
    const std::string text = FormatNumber(hours, pattern);
    // A true zero has already returned as a whole number, so "0" here means a fraction that was
    // rounded away.
    return text == "0" ? "< 0.0001" : text;
}

std::string RollRateText(Money rate, bool leadingZero)
{
    return FormatMoney(rate, IsWholeMoney(rate) ? Whole : leadingZero ? "#,0.0###;-#,#;0" : "#,#.0###;-#,#;0");
}

SummaryFigures FigureSummary(StatPeriod period, std::int32_t playerMask)
{
    SummaryFigures f;
    // An unknown period falls back to 2, the current session.
    if (period < 0 || period >= PeriodCount) period = 2;
    // Column of seat 0, so col + s is seat s in the same period: period 2 gives 18, and seat 3 is
    // column 21.
    const int col = StatColumn(0, period);
    const std::int32_t seats = SeatedPlayersOf(playerMask);
    // Bit s stands for seat s: seats 1 and 3 together are mask 10.
    auto chosen = [seats](SeatIndex s) { return (seats & (1 << s)) != 0; };

    // Step 2. Rolls and hands.
    std::int64_t playerRolls = 0, playerHands = 0;
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) {
        if (!chosen(s)) continue;
        playerHands += Stats.HandCount[Ix(col + s)];
        // Event 0 adds nothing to the index, so this reads the seat's own roll count.
        playerRolls += Game.RollEventCounts[Ix(RollEventIndex(col + s, 0))];
    }
    const std::int64_t tableRolls = Game.RollsPlayed[Ix(col)];
    const std::int64_t tableHands = Stats.HandCount[Ix(col)];

    // Steps 3 and 4. With no roll at the table the share is 0 as well.
    f.TotalRollsTable.Text = FormatNumber(static_cast<double>(tableRolls), Whole);
    f.TotalRollsPlayer.Text = FormatNumber(static_cast<double>(playerRolls), Whole);
    if (tableRolls > 0 && playerRolls > 0) {
        const double share = static_cast<double>(playerRolls) / static_cast<double>(tableRolls);
        // The share stays a fraction because the % pattern multiplies by 100. Below one percent it
        // gets up to four decimals: 0.00123 reads "0.123%".
        f.Percent.Text = FormatNumber(share, share * 100 < 1 ? "#,0.0###%;-#,#%;0%" : "#,0.0#%;-#,#%;0%");
    } else {
        f.Percent.Text = "0%";
    }

    // Steps 5 to 7.
    const Money rate = Rules.RollsPerHour;
    f.RollsPerHourTable.Text = f.RollsPerHourPlayer.Text = RollRateText(rate, true);
    // A rate of zero or less becomes 0, which makes both hour figures 0 instead of dividing by it.
    const double hourRate = rate > 0 ? MoneyToDouble(rate) : 0;
    f.SimHoursTable.Text = SimulatedHoursText(hourRate > 0 ? static_cast<double>(tableRolls) / hourRate : 0, true);
    f.SimHoursPlayer.Text = SimulatedHoursText(hourRate > 0 ? static_cast<double>(playerRolls) / hourRate : 0, true);
    f.TotalHandsTable.Text = FormatNumber(static_cast<double>(tableHands), Whole);
    f.TotalHandsPlayer.Text = FormatNumber(static_cast<double>(playerHands), Whole);

    // Step 8. Sums for beginning and current, the single highest and lowest mark, the mean of
    // the players' session averages.
    int n = 0;
    Money beginning = 0, high = 0, low = 0, current = 0, averageSum = 0;
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) {
        if (!chosen(s)) continue;
        ++n;
        const auto c = Ix(col + s);
        // The first chosen seat sets both marks whatever their value. Without the n == 1 test,
        // lows of 300 and 200 would never go below the initial 0, and the low would read 0.
        if (Game.HighBankroll[c] > high || n == 1) high = Game.HighBankroll[c];
        if (Game.LowBankroll[c] < low || n == 1) low = Game.LowBankroll[c];
        AddSaturated(beginning, Game.BeginningBankroll[c]);
        AddSaturated(current, Game.Bankroll[c]);
        AddSaturated(averageSum, SessionAverageBankroll(s));
    }
    // An unweighted mean of the players' averages. With one player the average passes through
    // unrounded, and with none the division by zero is avoided.
    const Money average = n > 1 ? MeanOf(averageSum, n) : averageSum;

    // Steps 9 and 10.
    f.LastBankrollCaption = period == 1 || period == 3 ? "Ending bankroll" : "Current bankroll";
    f.BankrollBeginning = MoneyFigure(beginning);
    f.BankrollHigh = MoneyFigure(high);
    f.BankrollLow = MoneyFigure(low);
    f.BankrollCurrent = MoneyFigure(current);
    // SessionAverageBankroll takes no period, so its value fits the current session alone.
    if (period == 2) f.BankrollAverage = MoneyFigure(average);
    else f.BankrollAverage.Text = "---";

    // Step 11. Comps over the chosen players' columns.
    double compValue = 0, theoretical = 0;
    Money compAction = 0, actionTime = 0;
    std::int32_t compDecisions = 0, compRolls = 0;
    // The same six variables go into every call, so they must not be reset between seats.
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s)
        if (chosen(s)) FigureComps(compValue, compAction, compDecisions, compRolls, theoretical, actionTime, col + s);
    f.CompData[0].Text = CompMoneyText(compAction);
    f.CompData[1].Text = FormatNumber(compDecisions, Whole);
    if (compDecisions < 1) {
        f.CompData[2].Text = "0";
    } else {
        const double mean = MoneyToDouble(compAction) / compDecisions;
        f.CompData[2].Text = FormatNumber(mean, IsWhole(mean) ? Whole : "#,0.0#;-#,0.0#;0");
    }
    // The sign is flipped for display: a theoretical of 12.5 shows as -12.50 in the negative
    // colour. Zero becomes -0.0, which does not compare below zero and stays positive.
    f.CompData[4] = {CompDoubleText(-theoretical), SignColor(-theoretical)};
    f.CompData[3].Text = CompMoneyText(actionTime);
    f.CompData[5].Text = CompMoneyText(Rules.CompRate);
    f.CompData[6] = {CompDoubleText(compValue), SignColor(compValue)};

    // Step 12. Decisions summed over bets 1..91 of each chosen player.
    std::int64_t decided = 0, won = 0, lost = 0;
    Money wagered = 0, wonAmount = 0, lostAmount = 0;
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) {
        if (!chosen(s)) continue;
        // The sums land in slot 0 at column s whatever the period, so the reads below must follow
        // this call for the same seat.
        SumBetStatistics(s, period, 1, LastTableBet, true);
        // Counts are stored as Money, so 3 decisions are Dollars(3) and the division gives back 3.
        decided += Stats.BetDecisionStats[Ix(BetStatIndex(s, 0, BetStatCount))] / MoneyScale;
        won += Stats.BetWinStats[Ix(BetStatIndex(s, 0, BetStatCount))] / MoneyScale;
        lost += Stats.BetLossStats[Ix(BetStatIndex(s, 0, BetStatCount))] / MoneyScale;
        AddSaturated(wagered, Stats.BetDecisionStats[Ix(BetStatIndex(s, 0, BetStatTotal))]);
        AddSaturated(wonAmount, Stats.BetWinStats[Ix(BetStatIndex(s, 0, BetStatTotal))]);
        AddSaturated(lostAmount, Stats.BetLossStats[Ix(BetStatIndex(s, 0, BetStatTotal))]);
    }

    // Step 13.
    const std::int64_t netCount = won - lost;
    const std::int32_t countColor = SignColor(static_cast<double>(netCount));
    f.NumBetsDecided.Text = FormatNumber(static_cast<double>(decided), Whole);
    f.NumBetsWon.Text = FormatNumber(static_cast<double>(won), Whole);
    f.NumBetsLost.Text = FormatNumber(static_cast<double>(lost), Whole);
    f.NumBetsNet = {FormatNumber(static_cast<double>(netCount), Whole), countColor};
    // Net wins per hundred decisions: 6 won and 4 lost of 10 gives 20.
    const Money countPercent =
        decided < 1 ? 0 : RoundToMoney(static_cast<double>(netCount) * 100.0 / static_cast<double>(decided));
    // The colour follows the net count, so a small loss whose percentage rounds to 0 keeps the
    // negative colour.
    f.NumBetsNetPercentage = {PercentText(countPercent), countColor};

    // Step 14.
    Money net = wonAmount;
    // Losses are stored as positive amounts, hence the negation.
    AddSaturated(net, -lostAmount);
    const std::int32_t amountColor = SignColor(static_cast<double>(net));
    f.AmountBetsMade.Text = MoneyFigure(wagered).Text;
    f.AmountBetsWon.Text = MoneyFigure(wonAmount).Text;
    f.AmountBetsLost.Text = MoneyFigure(lostAmount).Text;
    f.AmountBetsNet = {MoneyFigure(net).Text, amountColor};
    // Net result as a percentage of the money wagered: 50 won on 400 gives 12.5. With nothing
    // wagered it is 0.
    const Money amountPercent = wagered <= 0 ? 0 : RoundToMoney(MoneyToDouble(net) * 100.0 / MoneyToDouble(wagered));
    f.AmountBetsNetPercentage = {PercentText(amountPercent), amountColor};
    return f;
}

// The asterisk marks the basis selected in CompBasis. The captions are not in the order of its
// values: they test 1, 2 and then 0.
std::array<std::string, 3> SummaryCompCaptions()
{
    return {std::string(Rules.CompBasis == 1 ? "* " : "") + "Total comp action $",
            std::string(Rules.CompBasis == 2 ? "* " : "") + "Avg action x time $",
            std::string(Rules.CompBasis == 0 ? "* " : "") + "Theoretical vig $"};
}
