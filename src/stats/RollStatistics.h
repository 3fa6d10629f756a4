// What one roll adds to the statistics store, as calls the roll cycle makes at fixed places.
// In roll order:
//
//   before the throw        CopyBetTrendsBeforeRoll()
//   dice known and shown    CountRollStatistics(Die1, Die2)
//   outcome decided         CountRollOutcome(DiceTotal, Point)   with Point as before this roll
//   each bet settled        RecordBetResult(seat, slot, amount, net)      (stats/BetStatistics.h)
//                           UpdateBetTrend(seat, slot, net)     after the bankroll is credited
//   after settlement        UpdateBankrollMarks()
//   at a seven-out          if (FinishHandAtSevenOut()) PassTheDice(...)
//   then                    RecordBankrollGraphPoint()          (stats/BankrollHistory.h)
//
// The hand is credited to Game.OriginalShooter (0: the table alone). Every step is fixed-size
// array work: no allocation, no search, no text. At a seven-out that wins the Fire bet the
// table's current-hand roll count is left as it is: the last hand keeps its true length.
#pragma once

#include <cstdint>

#include "core/Types.h"

// Before the dice are thrown: every current bet run (k = 1) of seats 1..8 and bets 1..91 is
// copied into its before-the-roll value (k = 0). Only the slots marked since the last copy
// (MarkStreakChanged, core/GameState.h) are copied: whoever writes BetTrends marks the slot.
void CopyBetTrendsBeforeRoll();

// After the dice are known (die1, die2 in 1..6): the hand count on a hand's first roll, event 0
// with the longest hands, every seat's rolls at the table, the gaps, and each event of the
// dice. Returns false, counting nothing, for dice outside 1..6.
bool CountRollStatistics(std::int32_t die1, std::int32_t die2);

// Steps 1..6 of CountRollStatistics, for a roll cycle that counts the dice's events itself.
void CountRollCounters();

// While held (a Hyper-Drive run that no window, script or event can look at), a roll adds one
// to a single pending count instead of to each of the 91 rolls-since counts; letting go adds
// the pending rolls to every count, so that whoever reads Stats.RollsSinceEvent afterwards
// sees the same numbers as if each roll had added its one.
void HoldRollsSinceCounts(bool hold);

// Counts one roll event (the roll makes 2..89; the roll counts event 0 itself): the table's and
// the credited seat's count in periods 0, 2 and 4, its gap histogram, its gap reset. Refuses
// an event outside 0..90: nothing is counted, the failure is recorded, false is returned.
bool CountRollEvent(RollEvent event);

// The outcome's statistics, with point = the point in force before this roll (0 on the
// come-out): a pass, a miss and the come-out roll go into HandPasses / HandMisses /
// HandComeOutRolls, their per-hand maxima and ComeOutStats. Returns false, counting nothing,
// for a total outside 2..12 or a point other than 0, 4, 5, 6, 8, 9, 10.
bool CountRollOutcome(std::int32_t total, std::int32_t point);

// The outcome's blocks one by one: a pass or a miss counted at `at` (the total of a come-out
// natural or craps, else the point), and a come-out roll at its total. Totals outside 2..12
// are ignored.
void CountPass(std::int32_t at);
void CountMiss(std::int32_t at);
void CountComeOutRoll(std::int32_t total);

// After every bet is settled, seats 1..8: BankrollSum gains the bankroll, and the high and low
// marks of periods 0, 2 and 4 follow it.
void UpdateBankrollMarks();

// At a seven-out, after UpdateBankrollMarks(): the hand rolls over, LastShooter becomes the
// credited seat. Returns true when the shooter still is that seat and the dice must pass to
// the next seat (PassTheDice then makes the new shooter OriginalShooter, the hand count being
// 0); otherwise the seat that took the dice during the hand becomes OriginalShooter and false
// is returned.
bool FinishHandAtSevenOut();
