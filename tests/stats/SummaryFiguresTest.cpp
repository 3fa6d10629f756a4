/*
 * Puts known values into the global game, statistics and rules state and compares the text and
 * colours that FigureSummary makes of them. Its first argument picks the period; the second is a
 * bit mask of seats, bit n for seat n, with 0 for no player chosen. One test rolls through the
 * table helpers, the others write the counters directly. Money counts ten-thousandths, so 5000 is
 * half a dollar, and the bet statistics keep plain counts in that scale too.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "rules/RulesState.h"
#include "stats/SummaryFigures.h"

using namespace statstest;

namespace {

constexpr std::int32_t Blue = FigurePositiveColor, Red = FigureNegativeColor;

class Summary : public testing::Test {
protected:
    void SetUp() override
    {
        // The state is global and outlives a test, so it is reset before anyone sits down; Seat
        // makes a player the shooter only while Shooter is 0.
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(1000));
        Rules.RollsPerHour = Dollars(120);
    }
    // Decisions of a seat in the current session, over one bet.
    static void Decisions(SeatIndex seat, int won, int lost, Money wonAmount, Money lostAmount)
    {
        for (int period : {0, 2, 4}) {
            const int col = StatColumn(seat, period);
            // Counts are stored as amounts: 3 won and 5 lost become Dollars(8). The entries are
            // assigned, not added to, so a second call for the same seat replaces the first.
            Stats.BetDecisionStats[BetStatIndex(col, 43, BetStatCount)] = Dollars(won + lost);
            // Each decision stands for a 10 dollar bet, so eight of them put 80 dollars under the
            // amount percentage.
            Stats.BetDecisionStats[BetStatIndex(col, 43, BetStatTotal)] = Dollars(10) * (won + lost);
            Stats.BetWinStats[BetStatIndex(col, 43, BetStatCount)] = Dollars(won);
            Stats.BetWinStats[BetStatIndex(col, 43, BetStatTotal)] = wonAmount;
            Stats.BetLossStats[BetStatIndex(col, 43, BetStatCount)] = Dollars(lost);
            Stats.BetLossStats[BetStatIndex(col, 43, BetStatTotal)] = lostAmount;
        }
    }
};

TEST_F(Summary, NoPlayerChosen)
{
    Roll(2, 2);
    const SummaryFigures f = FigureSummary(2, 0);
    EXPECT_EQ(f.TotalRollsTable.Text, "1");
    EXPECT_EQ(f.TotalRollsPlayer.Text, "0");
    EXPECT_EQ(f.Percent.Text, "0%");
    EXPECT_EQ(f.RollsPerHourPlayer.Text, "120");
    EXPECT_EQ(f.SimHoursPlayer.Text, "0");
    // One roll at 120 an hour is 1/120 = 0.00833 hours.
    EXPECT_EQ(f.SimHoursTable.Text, "0.0083");
    EXPECT_EQ(f.BankrollBeginning.Text, "0");
    EXPECT_EQ(f.BankrollBeginning.Color, Blue);
    EXPECT_EQ(f.BankrollAverage.Text, "0");
    EXPECT_EQ(f.CompData[2].Text, "0");
    EXPECT_EQ(f.NumBetsNetPercentage.Text, "0");
    EXPECT_EQ(f.AmountBetsNetPercentage.Text, "0");
    EXPECT_EQ(FigureSummary(3, 0).BankrollAverage.Text, "---");
}

TEST_F(Summary, TheShareOfRollsHasNoDivisionWithoutRolls)
{
    EXPECT_EQ(FigureSummary(0, 1 << 1).Percent.Text, "0%");
    struct Case {
        int Player, Table;
        const char* Expected;
    };
    const Case cases[] = {{1, 200, "0.5%"}, {50, 200, "25.0%"}, {1, 3, "33.33%"}};
    for (const Case& c : cases) {
        // The expected shares divide the player's count in column 19 by the table's in entry 18:
        // 50 of 200 is 25.0%.
        Game.RollsPlayed[18] = c.Table;
        Game.RollEventCounts[RollEventIndex(19, 0)] = c.Player;
        EXPECT_EQ(FigureSummary(2, 1 << 1).Percent.Text, c.Expected);
    }
}

TEST_F(Summary, SimulatedHoursAndRates)
{
    struct Case {
        int Rolls;
        Money Rate;
        const char* Expected;
    };
    // Hours are rolls over rate: 125000 / 120 = 1041.67 gives "1,041.7", while 1 / 36000000 is too
    // small for four decimals and gets the "<" form.
    const Case cases[] = {{120, Dollars(120), "1"},       {1, Dollars(120), "0.0083"},
                          {125000, Dollars(120), "1,041.7"}, {1, Dollars(36000000), "< 0.0001"}};
    for (const Case& c : cases) {
        Rules.RollsPerHour = c.Rate;
        Game.RollsPlayed[18] = c.Rolls;
        EXPECT_EQ(FigureSummary(2, 0).SimHoursTable.Text, c.Expected) << c.Rolls;
    }
    Rules.RollsPerHour = Dollars(90) + 5000;
    EXPECT_EQ(FigureSummary(2, 0).RollsPerHourTable.Text, "90.5");
}

TEST_F(Summary, BankrollMarksOfTwoPlayers)
{
    Game.HighBankroll[StatColumn(1, 2)] = Dollars(1100);
    Game.HighBankroll[StatColumn(2, 2)] = Dollars(1050);
    // Ann stands at -1000.50 and Bob still at 1000, so the two together show -0.5. The high mark
    // is the larger of the two, 1,100, and not their sum.
    Game.Bankroll[StatColumn(1, 2)] = -Dollars(1000) - 5000;
    const SummaryFigures both = FigureSummary(2, (1 << 1) | (1 << 2));
    EXPECT_EQ(both.BankrollBeginning.Text, "2,000");
    EXPECT_EQ(both.BankrollHigh.Text, "1,100");
    EXPECT_EQ(both.BankrollAverage.Text, "1,000");
    EXPECT_EQ(both.BankrollCurrent.Text, "-0.5");
    EXPECT_EQ(both.BankrollCurrent.Color, Red);
    EXPECT_EQ(both.LastBankrollCaption, "Current bankroll");
    EXPECT_EQ(FigureSummary(1, 0).LastBankrollCaption, "Ending bankroll");
    EXPECT_EQ(FigureSummary(3, 0).LastBankrollCaption, "Ending bankroll");
}

TEST_F(Summary, DecisionCountsAndAmounts)
{
    Decisions(1, 3, 5, Dollars(30), Dollars(50));
    SummaryFigures f = FigureSummary(2, 1 << 1);
    // 3 won less 5 lost is -2, and -2 of 8 is -25 percent; in money 30 - 50 = -20 over 80 dollars
    // bet, again -25.
    EXPECT_EQ(f.NumBetsDecided.Text, "8");
    EXPECT_EQ(f.NumBetsNet.Text, "-2");
    EXPECT_EQ(f.NumBetsNet.Color, Red);
    EXPECT_EQ(f.NumBetsNetPercentage.Text, "-25");
    EXPECT_EQ(f.AmountBetsNet.Text, "-20");
    EXPECT_EQ(f.AmountBetsNetPercentage.Text, "-25");
    Decisions(1, 1, 2, Dollars(10), Dollars(20));
    f = FigureSummary(2, 1 << 1);
    EXPECT_EQ(f.NumBetsNetPercentage.Text, "-33.3333");
}

TEST_F(Summary, CompCaptionsMarkTheBasis)
{
    Rules.CompBasis = 2;
    const std::array<std::string, 3> captions = SummaryCompCaptions();
    EXPECT_EQ(captions[0], "Total comp action $");
    EXPECT_EQ(captions[1], "* Avg action x time $");
    EXPECT_EQ(captions[2], "Theoretical vig $");
    // A rate with a fraction is shown with two decimals, a whole one with none.
    Rules.CompRate = Dollars(2) + 5000;
    EXPECT_EQ(FigureSummary(2, 0).CompData[5].Text, "2.50");
    Rules.CompRate = Dollars(30);
    EXPECT_EQ(FigureSummary(2, 0).CompData[5].Text, "30");
}

}  // namespace
