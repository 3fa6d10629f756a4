/*
 * Checks how settled bets are counted: decisions, wins and losses per seat, period and bet, the
 * runs of wins and losses, and the sum row in slot 0. Some tests call the recording functions
 * directly; others do it in a callback handed to Roll, so that hands can end between decisions.
 * All of this lives in global state, which the fixture resets before each test. Counts are held in
 * Money like the amounts, so a count of one reads as Dollars(1).
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "rules/RulesState.h"
#include "stats/BetStatistics.h"

using namespace statstest;

class BetStatistics : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
    }
    // The column is the seat plus nine times the period. For seat 1 that makes column 1 the
    // current hand, 10 the last hand and 19 the session.
    static Money Decision(int column, BetSlot slot, int category) { return Stats.BetDecisionStats[BetStatIndex(column, slot, category)]; }
    static Money Win(int column, BetSlot slot, int category) { return Stats.BetWinStats[BetStatIndex(column, slot, category)]; }
    static Money Loss(int column, BetSlot slot, int category) { return Stats.BetLossStats[BetStatIndex(column, slot, category)]; }
    // The last index picks the run as it stands now (1); index 0 keeps the run from before the
    // roll. Wins in a row are positive, losses negative.
    static int Run(BetSlot slot) { return Stats.BetTrends[BetTrendIndex(1, slot, 1)]; }
    // Records the result and then moves the run, both from the same net. It is static, like the
    // readers above, so that the captureless lambdas given to Roll can call it without a fixture
    // object.
    static void Settle(BetSlot slot, Money amount, Money net)
    {
        RecordBetResult(1, slot, amount, net);
        UpdateBetTrend(1, slot, net);
    }
};

TEST_F(BetStatistics, AWinAndAPush)
{
    Roll(3, 4, [] { Settle(43, Dollars(10), Dollars(10)); });
    // One decision goes into periods 0, 2 and 4 at once: 1 + 9 * 0, 1 + 9 * 2 and 1 + 9 * 4.
    // Column 10, the last hand, gets nothing from the decision itself.
    for (int column : {1, 19, 37}) {
        EXPECT_EQ(Decision(column, 43, BetStatCount), Dollars(1));
        EXPECT_EQ(Decision(column, 43, BetStatTotal), Dollars(10));
        EXPECT_EQ(Win(column, 43, BetStatCount), Dollars(1));
        EXPECT_EQ(Win(column, 43, BetStatTotal), Dollars(10));
        EXPECT_EQ(Win(column, 43, BetStatLastRoll), Dollars(1));
        EXPECT_EQ(Loss(column, 43, BetStatCount), 0);
    }
    EXPECT_EQ(Decision(0, 43, BetStatCount), 0);          // never the table's column
    EXPECT_EQ(Decision(10, 43, BetStatCount), 0);
    EXPECT_EQ(Run(43), 1);

    // A copy of the whole table, so the comparison also catches a push counted under another seat,
    // bet or category.
    const auto decisions = Stats.BetDecisionStats;
    Settle(43, Dollars(10), 0);                           // a push
    EXPECT_EQ(Stats.BetDecisionStats, decisions);
    EXPECT_EQ(Run(43), 1);
}

// Place 6 of 12 winning 14 twice: 2 wagers of 24, 2 wins of 28, net % 116.6667.
TEST_F(BetStatistics, PlaceSixWinningTwiceGivesItsNetPercent)
{
    Roll(3, 3, [] { Settle(33, Dollars(12), Dollars(14)); });
    Roll(2, 4, [] { Settle(33, Dollars(12), Dollars(14)); });
    EXPECT_EQ(Decision(19, 33, BetStatCount), Dollars(2));
    EXPECT_EQ(Decision(19, 33, BetStatTotal), Dollars(24));
    EXPECT_EQ(Win(19, 33, BetStatCount), Dollars(2));
    EXPECT_EQ(Win(19, 33, BetStatTotal), Dollars(28));
    EXPECT_EQ(Loss(19, 33, BetStatTotal), 0);
    // Multiplying by 100.0 first makes the division a floating-point one; dividing the whole Money
    // units, 280000 / 240000, would give 1.
    const double netPercent = 100.0 * (Win(19, 33, BetStatTotal) - Loss(19, 33, BetStatTotal)) / Decision(19, 33, BetStatTotal);
    EXPECT_NEAR(netPercent, 116.6667, 0.00005);
    EXPECT_EQ(Run(33), 2);
}

TEST_F(BetStatistics, LayVigIsPartOfTheWagerOnlyWhileEveryDecisionPaysIt)
{
    Rules.LayVigPaid[1 + 9 * 0] = Dollars(2);             // Lay 4 of 40, vig 2 held
    Rules.LayVigOnAllBets = FlagOn;
    RecordBetResult(1, 1, Dollars(40), -Dollars(40));
    // The vig joins the wager, 40 + 2 = 42, while the loss below stays at the net of 40.
    EXPECT_EQ(Decision(1, 1, BetStatTotal), Dollars(42));
    EXPECT_EQ(Loss(1, 1, BetStatTotal), Dollars(40));
    Rules.LayVigOnAllBets = FlagOff;
    // LayVigPaid still holds the 2, but with the flag off it is left out: 42 + 40 = 82, and the
    // last wager is the bare 40.
    RecordBetResult(1, 1, Dollars(40), Dollars(20));
    EXPECT_EQ(Decision(1, 1, BetStatTotal), Dollars(82));
    EXPECT_EQ(Decision(1, 1, BetStatLast), Dollars(40));

    Rules.BuyVigPaid[1 + 9 * 5] = Dollars(1);             // Buy 10 of 20
    // This test does not set the Buy flag, so the 21 depends on SetUp leaving it on. Once it is
    // off, the next bet adds only its 20: 21 + 20 = 41.
    RecordBetResult(1, 42, Dollars(20), Dollars(40));
    EXPECT_EQ(Decision(1, 42, BetStatTotal), Dollars(21));
    Rules.BuyVigOnAllBets = FlagOff;
    RecordBetResult(1, 42, Dollars(20), Dollars(40));
    EXPECT_EQ(Decision(1, 42, BetStatTotal), Dollars(41));
}

TEST_F(BetStatistics, HighestLowestAndLast)
{
    struct Row { Money Amount, Net; Money Highest, Lowest, Last; };
    const Row rows[] = {
        {Dollars(15), Dollars(15), Dollars(15), Dollars(15), Dollars(15)},
        {Dollars(25), -Dollars(25), Dollars(25), Dollars(15), Dollars(25)},
        {Dollars(20), Dollars(20), Dollars(25), Dollars(15), Dollars(20)},
        {Dollars(5), -Dollars(5), Dollars(25), Dollars(5), Dollars(5)},
    };
    // The first decision must set the lowest figure too; a lowest that began at zero would never
    // rise to 15. Wins and losses keep their own extremes, so the losing 5 does not lower the
    // smallest win of 15.
    for (const Row& row : rows) {
        RecordBetResult(1, 46, row.Amount, row.Net);
        EXPECT_EQ(Decision(19, 46, BetStatHighest), row.Highest);
        EXPECT_EQ(Decision(19, 46, BetStatLowest), row.Lowest);
        EXPECT_EQ(Decision(19, 46, BetStatLast), row.Last);
    }
    EXPECT_EQ(Win(19, 46, BetStatLowest), Dollars(15));
    EXPECT_EQ(Loss(19, 46, BetStatHighest), Dollars(25));
    EXPECT_EQ(Loss(19, 46, BetStatLowest), Dollars(5));
    EXPECT_EQ(Loss(19, 46, BetStatLast), Dollars(5));
}

TEST_F(BetStatistics, ComeBetThatTravelledAddsItsComeSpotAmount)
{
    Rules.ComePointAmounts[ComePointIndex(1, 21)] = Dollars(5);   // a Come bet of 5 moved to the 6
    RecordBetResult(1, 21, Dollars(5), Dollars(6));
    for (int column : {1, 19, 37}) EXPECT_EQ(Stats.ComeTravelTotals[ComeTravelIndex(column, 21)], Dollars(5));
    EXPECT_EQ(Stats.ComeTravelTotals[ComeTravelIndex(10, 21)], 0);
}

TEST_F(BetStatistics, TrendSigns)
{
    struct Row { std::vector<Money> Nets; int Run; };
    const Row rows[] = {
        {{1, 1, 1, -1}, -1},
        {{-1, -1, 1}, 1},
        {{-1, -1, -1}, -3},
        {{1, 0, 1}, 2},
        {{}, 0},
    };
    for (const Row& row : rows) {
        // The rows share one bet. Without this the empty last row would still show the 2 left by
        // the row before it.
        ClearBetTrend(1, 50);
        for (Money net : row.Nets) UpdateBetTrend(1, 50, net);
        EXPECT_EQ(Run(50), row.Run);
    }
}

TEST_F(BetStatistics, RunBeforeTheRollIsTheRunAsTheDiceWereThrown)
{
    Roll(3, 4, [] { Settle(43, Dollars(5), Dollars(5)); });
    Roll(3, 4, [] { Settle(43, Dollars(5), Dollars(5)); });
    // The second roll began with one win behind it, so index 0 holds 1 while the current run is 2.
    // Clearing has to empty both.
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(1, 43, 0)], 1);
    EXPECT_EQ(Run(43), 2);
    ClearBetTrend(1, 43);
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(1, 43, 0)], 0);
    EXPECT_EQ(Run(43), 0);
}

TEST_F(BetStatistics, SumOfTheSessionIgnoresTheCurrentHand)
{
    Roll(4, 4, [] { Settle(31, Dollars(10), Dollars(9)); });
    Roll(4, 3, [] {
        Settle(31, Dollars(10), -Dollars(10));
        Settle(43, Dollars(5), -Dollars(5));
    });
    Roll(2, 2, [] { Settle(49, Dollars(3), Dollars(6)); });   // the new hand
    // The sum goes to slot 0 of the seat's first column; true starts it afresh, false adds to what
    // stands there. The session gives four decisions of 10 + 10 + 5 + 3 = 28, with 9 + 6 = 15 won
    // and 10 + 5 = 15 lost.
    SumBetStatistics(1, 2, 1, 91, true);
    EXPECT_EQ(Decision(1, 0, BetStatCount), Dollars(4));
    EXPECT_EQ(Decision(1, 0, BetStatTotal), Dollars(28));
    EXPECT_EQ(Win(1, 0, BetStatTotal), Dollars(15));
    EXPECT_EQ(Loss(1, 0, BetStatTotal), Dollars(15));
    SumBetStatistics(1, 1, 43, 43, false);                     // adds the last hand's Pass Line
    EXPECT_EQ(Decision(1, 0, BetStatCount), Dollars(5));
    SumBetStatistics(1, 0, 1, 91, true);
    EXPECT_EQ(Decision(1, 0, BetStatCount), Dollars(1));
    // The sum row is scratch: the next seven-out does not carry it.
    Roll(4, 4);
    Roll(5, 2);
    // Had slot 0 moved along with the bets of the hand, the old sum would turn up here in the last
    // hand's column.
    EXPECT_EQ(Decision(10, 0, BetStatCount), 0);
}
