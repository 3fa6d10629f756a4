#include <gtest/gtest.h>

#include "StatsTable.h"
#include "rules/RulesState.h"
#include "stats/BetResultsFigures.h"
#include "stats/BetStatistics.h"

using namespace statstest;

namespace {

std::string Selecting(std::initializer_list<int> bets)
{
    std::string s(91, '0');
    for (int b : bets) s[static_cast<std::size_t>(b - 1)] = 'S';
    return s;
}

class BetResults : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
        Rules.RollsPerHour = Dollars(120);
    }
};

TEST_F(BetResults, PlaceSixWonTwice)
{
    Roll(2, 2);
    RecordBetResult(1, 33, Dollars(12), Dollars(14));
    Roll(4, 2);
    RecordBetResult(1, 33, Dollars(12), Dollars(14));
    const BetResultsFigures f = FigureBetResults(2, 1 << 1, Selecting({33}));
    EXPECT_EQ(f.Wagers[1], "2");
    EXPECT_EQ(f.Wins[1], "2");
    EXPECT_EQ(f.Losses[1], "0");
    EXPECT_EQ(f.Net[1].Text, "2");
    EXPECT_EQ(f.NetPercent[1].Text, "100");
    EXPECT_EQ(f.Wagers[2], "24");
    EXPECT_EQ(f.Wins[2], "28");
    EXPECT_EQ(f.Net[2].Text, "28");
    EXPECT_EQ(f.Net[2].Color, FigurePositiveColor);
    EXPECT_EQ(f.NetPercent[2].Text, "116.6667");
    EXPECT_EQ(f.Wagers[5], "12");
    // The latest roll's decision, whichever players and period are chosen.
    EXPECT_EQ(f.Wins[7], "1");
    EXPECT_EQ(FigureBetResults(4, 1 << 1, Selecting({33})).Wins[7], "1");
    Roll(1, 2);
    EXPECT_EQ(FigureBetResults(2, 1 << 1, Selecting({33})).Wins[7], "0");
}

TEST_F(BetResults, RatesAveragesAndNothingChosen)
{
    Roll(2, 2);
    RecordBetResult(1, 33, Dollars(12), Dollars(14));
    RecordBetResult(1, 33, Dollars(13), -Dollars(13));
    const BetResultsFigures f = FigureBetResults(2, 1 << 1, Selecting({33}));
    EXPECT_EQ(f.Wagers[5], "12.5");
    Rules.RollsPerHour = 0;
    EXPECT_EQ(FigureBetResults(2, 1 << 1, Selecting({33})).Wagers[9], "0");
    const BetResultsFigures none = FigureBetResults(2, 0, Selecting({33}));
    EXPECT_EQ(none.Wagers[2], "0");
    EXPECT_EQ(none.NetPercent[11].Text, "0");
    EXPECT_EQ(FigureBetResults(2, 1 << 1, Selecting({9})).NetPercent[11].Text, "0");   // nothing wagered on Don't Come
}

}  // namespace
