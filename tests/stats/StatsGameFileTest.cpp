#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "StatsTable.h"
#include "core/CoreState.h"
#include "game/GameFile.h"
#include "stats/BetStatistics.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

using namespace statstest;

// The statistics and the graph history survive a save and an open, the scrolled history in
// its plain order, and play goes on from them as it would have.
TEST(StatsGameFile, StatisticsAndScrolledHistoryRoundTrip)
{
    ResetAllState();
    TempFolder folder("stats-gamefile");
    ScriptedMessageBox box;
    Core.DataFolder = Core.ProgramFolder = folder.Slashed();
    Seat(1, "Ann", Dollars(1000));
    Seat(3, "Cy", Dollars(400));
    Stats.BankrollGraphPlotType = 1;
    const int dice[][2] = {{3, 4}, {2, 2}, {5, 6}, {4, 4}, {1, 3}, {6, 1}, {2, 3}, {6, 6}, {5, 2}};
    for (int n = 0; n < 600; ++n) {
        const auto& d = dice[n % 9];
        Roll(d[0], d[1], [n] {
            const Money net = (n % 3 == 0) ? -Dollars(5) : Dollars(5);
            RecordBetResult(1, 43, Dollars(5), net);
            UpdateBetTrend(1, 43, net);
            Game.Bankroll[1] += net;
            if (n % 4 == 0) RecordBetResult(3, 49, Dollars(2), Dollars(2));
        });
    }
    Roll(4, 4, [] { RecordBetResult(3, 31, Dollars(10), Dollars(12)); });   // a bet of the hand in progress

    std::vector<Money> history;
    for (SeatIndex s : {1, 3})                                             // the file keeps seated players
        for (int k = 0; k <= 1050; ++k) history.push_back(BankrollHistoryEntry(s, k));
    const auto before = std::make_unique<StatsState>(Stats);
    const auto gameBefore = std::make_unique<GameState>(Game);
    std::string path = folder.Slashed() + "stats.crp";
    ASSERT_TRUE(SaveGame(path));

    ResetAllState();
    Core.DataFolder = Core.ProgramFolder = folder.Slashed();
    ASSERT_EQ(OpenGame(path), -1) << (box.Shown.empty() ? "" : box.Shown.back().Text);
    std::size_t i = 0;
    for (SeatIndex s : {1, 3})
        for (int k = 0; k <= 1050; ++k) ASSERT_EQ(BankrollHistoryEntry(s, k), history[i++]) << s << " " << k;
    EXPECT_EQ(Game.RollEventCounts, gameBefore->RollEventCounts);
    EXPECT_EQ(Stats.ComeOutStats, before->ComeOutStats);
    EXPECT_EQ(Stats.HandCount, before->HandCount);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(7, 1)], before->RollGapHistogram[RollGapIndex(7, 1)]);
    EXPECT_EQ(Stats.RollsSinceEvent, before->RollsSinceEvent);
    EXPECT_EQ(Stats.BankrollGraphCount, 525);
    EXPECT_EQ(Stats.BankrollGraphPlotType, 1);
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(1, 43, 1)], before->BetTrends[BetTrendIndex(1, 43, 1)]);
    for (int p = 0; p < PeriodCount; ++p)
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(1 + 9 * p, 43, c)], before->BetDecisionStats[BetStatIndex(1 + 9 * p, 43, c)]);
            EXPECT_EQ(Stats.BetWinStats[BetStatIndex(3 + 9 * p, 49, c)], before->BetWinStats[BetStatIndex(3 + 9 * p, 49, c)]);
        }
    EXPECT_EQ(Stats.BankrollSum[1], before->BankrollSum[1]);

    // The hand in progress ends: its bets move to the last hand.
    const Money annInHand = Stats.BetDecisionStats[BetStatIndex(1, 43, BetStatCount)];
    ASSERT_GT(annInHand, 0);
    Roll(3, 4);
    EXPECT_EQ(Stats.BetWinStats[BetStatIndex(12, 31, BetStatTotal)], Dollars(12));
    EXPECT_EQ(Stats.BetWinStats[BetStatIndex(3, 31, BetStatTotal)], 0);
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(10, 43, BetStatCount)], annInHand);
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(1, 43, BetStatCount)], 0);
    // The scrolled graph goes on: the point that leaves the page is the oldest saved one.
    EXPECT_EQ(BankrollHistoryEntry(1, 1050), history[1]);
    EXPECT_EQ(BankrollHistoryEntry(1, 525), Game.Bankroll[1]);
}
