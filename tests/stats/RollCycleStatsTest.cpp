#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "game/RollCycle.h"
#include "stats/BankrollHistory.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"

// The statistics as the real roll cycle counts them: a Pass Line player's hand from the
// dice pad, a natural, a point made, a point and the seven-out.
TEST(RollCycleStatistics, APassLineHandCountsThroughTheRollCycle)
{
    ResetAllState();
    ScriptedMessageBox box;
    Game.PlayerNames[1] = "Ann";
    AddPlayerStatistics(1, Dollars(1000));
    Game.Bankroll[1] = Dollars(1000);
    Game.Shooter = Dice.OriginalShooter = 1;
    Game.BetAmounts[SeatSlotIndex(1, 43)] = Dollars(10);
    Game.WorkingState[SeatSlotIndex(1, 43)] = 1;
    Game.CurrentBetsTotal[1] = Dollars(10);
    AutoPlay.WinningBetRule[1] = 2;             // the same bet again after every decision
    AutoPlay.LosingBetRule[1] = 2;

    const int dice[][2] = {{3, 4}, {2, 4}, {1, 5}, {5, 5}, {3, 4}};
    for (const auto& d : dice) {
        AutoPlay.PadDie1 = d[0];
        AutoPlay.PadDie2 = d[1];
        AutoPlay.PadRollPending = FlagOn;
        RollDice();
    }
    ASSERT_TRUE(box.Shown.empty()) << box.Shown.front().Text;

    // The hand: five rolls, now the last hand.
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(0, 0)], 0);
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(9, 0)], 5);
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(10, 0)], 5);
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(18, 7)], 2);
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(19, 80)], 2);   // die 1 showed 3 twice
    EXPECT_EQ(Stats.HandCount[9], 1);
    EXPECT_EQ(Stats.HandCount[19], 1);
    EXPECT_EQ(Stats.ComeOutStats[ComeOutIndex(18, 7, 1)], 1);
    EXPECT_EQ(Stats.ComeOutStats[ComeOutIndex(18, 6, 1)], 1);
    EXPECT_EQ(Stats.ComeOutStats[ComeOutIndex(18, 10, 2)], 1);
    EXPECT_EQ(Stats.ComeOutStats[ComeOutIndex(18, 7, 2)], 0);
    EXPECT_EQ(Stats.ComeOutStats[ComeOutIndex(19, 10, 0)], 1);
    EXPECT_EQ(Stats.MostPassesInHand[19], 2);
    EXPECT_EQ(Dice.LastShooter, 1);

    // The Pass Line's decisions: won, won, lost.
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(19, 43, BetStatCount)], Dollars(3));
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(19, 43, BetStatTotal)], Dollars(30));
    EXPECT_EQ(Stats.BetWinStats[BetStatIndex(19, 43, BetStatTotal)], Dollars(20));
    EXPECT_EQ(Stats.BetLossStats[BetStatIndex(19, 43, BetStatTotal)], Dollars(10));
    EXPECT_EQ(Stats.BetLossStats[BetStatIndex(19, 43, BetStatLastRoll)], Dollars(5));
    EXPECT_EQ(LastLossRoll(1, 43), 5);          // lost on the session's last roll
    EXPECT_EQ(LastLossRoll(1, 46), -1);         // never lost
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(10, 43, BetStatCount)], Dollars(3));   // the last hand
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(1, 43, BetStatCount)], 0);
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(1, 43, 1)], -1);
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(1, 43, 0)], 2);

    // The graph has a point per roll; the marks and the session sum follow the bankroll.
    EXPECT_EQ(Stats.BankrollGraphCount, 5);
    EXPECT_EQ(BankrollHistoryEntry(1, 1), Dollars(1010));
    EXPECT_EQ(BankrollHistoryEntry(1, 3), Dollars(1020));
    EXPECT_EQ(BankrollHistoryEntry(1, 5), Game.Bankroll[1]);
    EXPECT_EQ(Game.HighBankroll[19], Dollars(1020));
    EXPECT_EQ(Stats.BankrollSum[1], Dollars(1000 + 1010 + 1010 + 1020 + 1020) + Game.Bankroll[1]);
    ResetAllState();
}
