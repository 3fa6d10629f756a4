/*
 * Checks how the statistics move between periods when a hand or session ends, and what becomes of
 * them when a player changes seat, leaves, buys in or uses the ATM. A column is seat + 9 * period,
 * the periods being current hand, last hand, session, last session and all sessions; seat 0 stands
 * for the table. The tests play throws through Roll, whose callback changes bets and bankrolls
 * before that roll's marks are taken, then read the shared Game, Stats and Dice state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StatsTable.h"
#include "rules/Atm.h"
#include "stats/BetStatistics.h"

using namespace statstest;

class RollOver : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(300));
    }
    // A session: a hand with a decided bet of Ann's, then part of a second hand.
    void PlaySomeRolls()
    {
        // A result of 0 leaves the bet undecided, so the three calls in this method make two
        // decisions. The throws set point 8, make it, set point 5 and seven out; the fifth opens
        // Bob's hand. Ann's bankroll goes from 1000 to 1010 and back to 1000.
        Roll(4, 4, [] { RecordBetResult(1, 43, Dollars(10), 0); });
        Roll(3, 5, [] {
            RecordBetResult(1, 43, Dollars(10), Dollars(10));
            Game.Bankroll[1] += Dollars(10);
        });
        Roll(2, 3);
        Roll(1, 6, [] {
            RecordBetResult(1, 43, Dollars(10), -Dollars(10));
            Game.Bankroll[1] -= Dollars(10);
        });
        Roll(2, 2);
    }
};

TEST_F(RollOver, NewSessionKeepingDataMovesTheSessionAndTheUnfinishedHand)
{
    PlaySomeRolls();
    ASSERT_EQ(Events(0, 0), 1);                  // a hand in progress
    const int sessionRolls = Events(18, 0);
    const Money annDecisions = Stats.BetDecisionStats[BetStatIndex(19, 43, BetStatCount)];
    ASSERT_EQ(annDecisions, Dollars(2));

    RollOverSessionStatistics(true);
    EXPECT_EQ(Events(9, 0), 1);                  // the interrupted hand is the last hand
    EXPECT_EQ(Events(27, 0), sessionRolls);
    EXPECT_EQ(Events(28, 0), 4);                 // Ann's first hand of 4 rolls and none since
    EXPECT_EQ(Stats.HandCount[27], 2);
    // RollsPlayed counts the rolls made while Ann was seated, all 5, whereas her event counts
    // above hold just the 4 of her own hand.
    EXPECT_EQ(Game.RollsPlayed[28], sessionRolls);
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(28, 43, BetStatCount)], annDecisions);
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(28, 43, BetStatTotal)], Dollars(20));
    EXPECT_EQ(Game.Bankroll[28], Dollars(1000));
    EXPECT_EQ(Game.HighBankroll[28], Dollars(1010));
    // The current-hand and session columns of the table, Ann and Bob must all start again from
    // zero.
    for (int column : {0, 1, 18, 19, 2, 20}) {
        EXPECT_EQ(Events(column, 0), 0) << column;
        EXPECT_EQ(Stats.HandCount[column], 0) << column;
        EXPECT_EQ(Game.RollsPlayed[column], 0) << column;
        EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(column, 43, BetStatCount)], 0) << column;
    }
    EXPECT_EQ(Stats.MostRollsInHand[18], 0);
    EXPECT_EQ(Events(36, 0), sessionRolls);      // all sessions keep counting
    EXPECT_EQ(Stats.RollsSinceEvent[0], 0);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(8, 1)], 0);
    EXPECT_EQ(Stats.HandComeOutRolls, 0);

    // A second new session with no roll between them keeps the session that had play.
    RollOverSessionStatistics(true);
    // Moving the empty session would have put zeros over the figures kept here.
    EXPECT_EQ(Events(27, 0), sessionRolls);
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(28, 43, BetStatCount)], annDecisions);
}

TEST_F(RollOver, NewSessionErasingClearsEveryPeriod)
{
    PlaySomeRolls();
    RollOverSessionStatistics(false);
    for (int v : Game.RollEventCounts) ASSERT_EQ(v, 0);
    for (Money v : Stats.BetDecisionStats) ASSERT_EQ(v, 0);
    for (Money v : Game.HighBankroll) ASSERT_EQ(v, 0);
    for (int v : Stats.BetTrends) ASSERT_EQ(v, 0);
    // The buy-ins that follow set every mark of all sessions, the table having no roll.
    SetSeatBankrollStatistics(1, Dollars(700));
    // Column 37 is Ann over all sessions. The marks have to be set outright: a low mark taken as
    // the minimum with the erased 0 would stay at 0.
    EXPECT_EQ(Game.BeginningBankroll[37], Dollars(700));
    EXPECT_EQ(Game.HighBankroll[37], Dollars(700));
    EXPECT_EQ(Game.LowBankroll[37], Dollars(700));
}

TEST_F(RollOver, HandEndCopiesOnlySeatedPlayersBetTables)
{
    Roll(4, 4, [] { RecordBetResult(1, 31, Dollars(5), Dollars(7)); });
    Leave(2);
    Stats.ComeOutStats[ComeOutIndex(2, 6, 0)] = 9;    // a stray value in an empty seat's column
    Roll(4, 3);
    // Column 10 is Ann's last hand: the seven-out moved her decision there and emptied column 1.
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(10, 31, BetStatCount)], Dollars(1));
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(1, 31, BetStatCount)], 0);
    // An empty seat's come-out figures are not rolled over, though its roll event counts are.
    EXPECT_EQ(ComeOut(2, 6, 0), 9);                   // left as it was
    EXPECT_EQ(ComeOut(11, 6, 0), 0);
    // The next hand's end clears the last hand's bet of a bet not decided since.
    Roll(5, 5);
    Roll(6, 1);
    // Bet 31 had no decision in the second hand, so its old figure must leave the last hand while
    // the session column keeps it.
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(10, 31, BetStatCount)], 0);
    EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(19, 31, BetStatCount)], Dollars(1));
}

TEST_F(RollOver, BetTablesOpenedFromOutsideRollOverWhole)
{
    Stats.BetWinStats[BetStatIndex(1, 60, BetStatTotal)] = Dollars(30);   // as a game file would
    Stats.BetLossStats[BetStatIndex(10, 61, BetStatTotal)] = Dollars(4);
    // The direct writes above bypass RecordBetResult, so the change is announced here, before the
    // seven-out. The roll-over then carries bet 60 from column 1 to column 10, and replaces the 4
    // of bet 61 in column 10 with column 1's zero.
    MarkBetStatisticsChanged();
    Roll(2, 2);
    Roll(3, 4);
    EXPECT_EQ(Stats.BetWinStats[BetStatIndex(10, 60, BetStatTotal)], Dollars(30));
    EXPECT_EQ(Stats.BetWinStats[BetStatIndex(1, 60, BetStatTotal)], 0);
    EXPECT_EQ(Stats.BetLossStats[BetStatIndex(10, 61, BetStatTotal)], 0);
}

TEST_F(RollOver, HandEndRestartsTheBankrollMarksFromTheLiveBankroll)
{
    // The bankroll runs 1000, 1050, 1030 over the hand. The last-hand column keeps that path as
    // beginning, high and closing figure, with the low still at the starting 1000.
    Roll(4, 4, [] { Game.Bankroll[1] += Dollars(50); });
    Roll(3, 4, [] { Game.Bankroll[1] -= Dollars(20); });
    EXPECT_EQ(Game.BeginningBankroll[10], Dollars(1000));
    EXPECT_EQ(Game.HighBankroll[10], Dollars(1050));
    EXPECT_EQ(Game.LowBankroll[10], Dollars(1000));
    EXPECT_EQ(Game.Bankroll[10], Dollars(1030));
    // The new hand begins at the closing 1030, so all three marks meet there and the earlier 1050
    // no longer counts.
    EXPECT_EQ(Game.BeginningBankroll[1], Dollars(1030));
    EXPECT_EQ(Game.HighBankroll[1], Dollars(1030));
    EXPECT_EQ(Game.LowBankroll[1], Dollars(1030));
}

TEST_F(RollOver, SeatMoveKeepsThePlayersFiguresInEveryPeriod)
{
    PlaySomeRolls();                                  // Ann shot the last hand, Bob shoots now
    // The swap changes Stats and Game in place, so the expected values must be copied out first.
    const auto beforeCopy = std::make_unique<StatsState>(Stats);
    const StatsState& before = *beforeCopy;
    const auto gameCopy = std::make_unique<GameState>(Game);
    const GameState& gameBefore = *gameCopy;
    Game.PlayerNames[5] = Game.PlayerNames[1];
    Game.PlayerNames[1].clear();
    SwapSeatStatistics(1, 5);
    for (int p = 0; p < PeriodCount; ++p) {
        // Seat 1's column and seat 5's column in the same period: 1 and 5, then 10 and 14, up to
        // 37 and 41.
        const int from = 1 + 9 * p, to = 5 + 9 * p;
        EXPECT_EQ(Events(to, 0), gameBefore.RollEventCounts[RollEventIndex(from, 0)]) << p;
        EXPECT_EQ(Game.RollsPlayed[to], gameBefore.RollsPlayed[from]) << p;
        EXPECT_EQ(Stats.HandCount[to], before.HandCount[from]) << p;
        EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(to, 43, BetStatTotal)],
                  before.BetDecisionStats[BetStatIndex(from, 43, BetStatTotal)]) << p;
        EXPECT_EQ(Game.Bankroll[to], gameBefore.Bankroll[from]) << p;
        EXPECT_EQ(Game.HighBankroll[to], gameBefore.HighBankroll[from]) << p;
        // The exchange works both ways: seat 1 receives what the empty seat 5 held.
        EXPECT_EQ(Events(from, 0), gameBefore.RollEventCounts[RollEventIndex(5, 0)]) << p;
    }
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(5, 43, 1)], before.BetTrends[BetTrendIndex(1, 43, 1)]);
    EXPECT_EQ(Stats.BankrollSum[5], before.BankrollSum[1]);
    // The graph moves with the player as well. Entry 0 is the starting bankroll, so entry 3
    // follows the third roll, after the win of 10.
    EXPECT_EQ(BankrollHistoryEntry(5, 3), Dollars(1010));
    EXPECT_EQ(Dice.LastShooter, 5);
    // Bob did not move, so his hand stays with seat 2 until the second swap takes it to seat 6.
    EXPECT_EQ(Dice.OriginalShooter, 2);
    SwapSeatStatistics(2, 6);
    EXPECT_EQ(Dice.OriginalShooter, 6);
}

TEST_F(RollOver, SeatResetClearsEveryPeriodAndTheGraph)
{
    PlaySomeRolls();
    Leave(1);
    // Leaving wipes the seat in the last-hand, last-session and all-sessions columns too, not just
    // in the running ones.
    for (int p = 0; p < PeriodCount; ++p) {
        EXPECT_EQ(Events(1 + 9 * p, 0), 0);
        EXPECT_EQ(Game.BeginningBankroll[1 + 9 * p], 0);
        EXPECT_EQ(Stats.BetDecisionStats[BetStatIndex(1 + 9 * p, 43, BetStatCount)], 0);
    }
    EXPECT_EQ(Stats.BetTrends[BetTrendIndex(1, 43, 1)], 0);
    EXPECT_EQ(Game.BankrollInvested[1], 0);
    EXPECT_EQ(BankrollHistoryEntry(1, 0), 0);
    EXPECT_EQ(BankrollHistoryEntry(1, 2), 0);
    EXPECT_EQ(Dice.LastShooter, 0);                   // she shot the last hand
    // Ann's leaving must not touch the hand in progress, which belongs to Bob.
    EXPECT_EQ(Dice.OriginalShooter, 2);
    Leave(2);                                         // Bob started the hand in progress
    EXPECT_EQ(Dice.OriginalShooter, 0);
}

TEST_F(RollOver, BuyInAfterRollsKeepsTheAllSessionsMarksWhereTheyReachFurther)
{
    PlaySomeRolls();                                  // Ann: high 1010, low 1000 since she sat down
    SetSeatBankrollStatistics(1, Dollars(1005));
    // Rolls exist now, so the buy-in no longer sets the all-sessions marks outright. 1005 lies
    // between the low of 1000 and the high of 1010, and neither moves.
    EXPECT_EQ(Game.BeginningBankroll[37], Dollars(1000));
    EXPECT_EQ(Game.HighBankroll[37], Dollars(1010));
    EXPECT_EQ(Game.LowBankroll[37], Dollars(1000));
    EXPECT_EQ(Game.Bankroll[37], Dollars(1005));
    // The session marks and the bankroll sum do restart at the buy-in, dropping the earlier high
    // of 1010.
    EXPECT_EQ(Game.HighBankroll[19], Dollars(1005));
    EXPECT_EQ(Stats.BankrollSum[1], Dollars(1005));
    SetSeatBankrollStatistics(1, Dollars(2000));
    // 2000 goes beyond the old high and raises it, while the low stays at 1000.
    EXPECT_EQ(Game.HighBankroll[37], Dollars(2000));
    EXPECT_EQ(Game.LowBankroll[37], Dollars(1000));
}

TEST_F(RollOver, AtmBeforeTheFirstRollSetsTheMarks)
{
    AtmTransaction(2, 0, Dollars(500));
    // Bob's 300 plus the 500 taken from the ATM, written to his session and all-sessions columns
    // at once.
    EXPECT_EQ(Game.Bankroll[20], Dollars(800));
    EXPECT_EQ(Game.Bankroll[38], Dollars(800));
    // Bob's current hand, session and all sessions. With no roll yet, the low mark becomes 800 too
    // instead of keeping the 300 he sat down with.
    for (int column : {2, 20, 38}) {
        EXPECT_EQ(Game.HighBankroll[column], Dollars(800));
        EXPECT_EQ(Game.LowBankroll[column], Dollars(800));
    }
    EXPECT_EQ(Stats.GraphHigh[2], Dollars(800));
    EXPECT_EQ(Stats.GraphLow[2], Dollars(800));

    Roll(2, 2);
    AtmTransaction(2, FlagOn, Dollars(700));
    EXPECT_EQ(Game.LowBankroll[20], Dollars(800));    // after a roll the marks stay
    // FlagOn makes the transaction a deposit, leaving 800 - 700 = 100. The graph has to span that
    // value, though the period marks above ignore it.
    EXPECT_EQ(Stats.GraphLow[2], Dollars(100));       // the graph marks widen
    EXPECT_EQ(Stats.GraphHigh[2], Dollars(800));
}
