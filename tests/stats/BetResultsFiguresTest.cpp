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

// "Last roll" rows of a period that does not hold the latest roll count that period's own
// last roll, whatever roll the current session stands at.
TEST_F(BetResults, LastRollRowsOfEarlierPeriods)
{
    const std::string place6 = Selecting({33});
    const auto won = [] { RecordBetResult(1, 33, Dollars(12), Dollars(14)); };
    const auto lost = [] { RecordBetResult(1, 33, Dollars(12), -Dollars(12)); };
    // A hand of four rolls: a win at roll 2, losses at rolls 3 and 4 (the seven-out).
    Roll(2, 2);
    Roll(3, 3, won);
    Roll(1, 2, lost);
    Roll(4, 3, lost);
    Roll(5, 5);   // the current hand's first roll: no decision
    EXPECT_EQ(FigureBetResults(1, 1 << 1, place6).Losses[7], "1");   // the seven-out's loss
    EXPECT_EQ(FigureBetResults(1, 1 << 1, place6).Losses[8], "12");
    EXPECT_EQ(FigureBetResults(0, 1 << 1, place6).Losses[7], "0");
    EXPECT_EQ(FigureBetResults(2, 1 << 1, place6).Losses[7], "0");   // the latest roll decided nothing
    Roll(5, 6);
    Roll(6, 6);
    EXPECT_EQ(FigureBetResults(1, 1 << 1, place6).Losses[7], "1");

    // A new session that keeps the old one: the last session ended with the seventh roll,
    // which decided nothing; its roll 3 was a loss.
    RollOverSessionStatistics(true);
    EXPECT_EQ(FigureBetResults(3, 1 << 1, place6).Losses[7], "0");
    EXPECT_EQ(FigureBetResults(4, 1 << 1, place6).Losses[7], "0");
    for (int roll = 1; roll <= 4; ++roll) {
        Roll(2, 3);
        EXPECT_EQ(FigureBetResults(3, 1 << 1, place6).Losses[7], "0") << roll;
        EXPECT_EQ(FigureBetResults(3, 1 << 1, place6).Wins[7], "0") << roll;
    }
    // The hand before the session (the first one's last) stays the last hand until a new
    // hand ends; it ended with the last session's last roll.
    Roll(4, 4, won);   // the current session's roll 5 wins
    RollOverSessionStatistics(true);
    EXPECT_EQ(FigureBetResults(3, 1 << 1, place6).Wins[7], "1");
    EXPECT_EQ(FigureBetResults(4, 1 << 1, place6).Wins[7], "1");
    EXPECT_EQ(FigureBetResults(1, 1 << 1, place6).Wins[7], "1");   // the unfinished hand rolled over
    Roll(2, 3);
    EXPECT_EQ(FigureBetResults(3, 1 << 1, place6).Wins[7], "1");
    EXPECT_EQ(FigureBetResults(4, 1 << 1, place6).Wins[7], "0");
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
