// Bet decisions: every won or lost bet goes into the decision, win and loss tables of its
// seat in periods 0, 2 and 4, with its wager, its win or its loss; Come bets that travelled to
// a number add their Come-spot amount; each decision moves the bet's run of wins or losses.
#pragma once

#include <cstdint>

#include "core/Types.h"
#include "stats/StatsState.h"

// One settled bet of a seat (1..8) on a table bet (1..91): amount is the bet on the layout,
// net the signed result credited to the bankroll (positive won, negative lost, 0 returned: a
// returned bet is no decision and changes nothing). The wager of a Lay or Buy bet includes
// the held vig while every decision of that kind is charged. Called by SettleOneBet before
// the bankroll is credited; SettleOneBet then clears the seat's ComePointAmounts of a Come
// bet on a number (19..24) itself. Values outside those ranges are ignored.
void RecordBetResult(SeatIndex seat, BetSlot slot, Money amount, Money net);

// While a Hyper-Drive run goes (Hyper-Drive on and a roll in progress), RecordBetResult
// gathers the decisions apart from the tables (each bet's in a record for periods 2 and 4,
// each seat's current and last hand's in a list for periods 0 and 1: Stats.SessionDecisions,
// Stats.HandDecisions) and the tables are brought up to date only where something can look at
// them: by the readers (the windows' figures, the rules' and the scripts' reads of a decision,
// the game file), before a new session, a seat reset or move, and at the end of every
// RollDice call. The tables then hold exactly what a decision at a time gives.
// Everyone who reads or writes the decision tables or ComeTravelTotals calls one of these
// first (a bet seen through them stays up to date until the next decision is recorded; the
// bets of a seat read through FlushBetStatisticsOf during a run are recorded straight until
// the call ends).
void FlushBetStatistics();
void FlushGatheredBetStatisticsOf(SeatIndex seat, BetSlot slot);
inline void FlushBetStatisticsOf(SeatIndex seat, BetSlot slot)
{
    // A seat read during the run has nothing gathered (scripts read their bets every roll).
    if (seat >= 0 && seat < SeatCount && (Stats.SeatsReadInRun & (1 << seat)) != 0) return;
    FlushGatheredBetStatisticsOf(seat, slot);
}
// One entry of a decision table (0 decisions, 1 wins, 2 losses) as a reader sees it, brought up
// to date first: column 0..44, bet 0..100, category 0..6 (the caller keeps to them).
Money& BetStatEntry(int table, int column, BetSlot slot, int category);
// The end of a RollDice call: everything gathered goes into the tables.
void EndBetDecisionGathering();

// The hand roll-over of the seat's decision tables: periods 0 of bets 1..91 become periods 1
// and start again from zero (what the hand gathered becomes the last hand's list, to go into
// period 1 where the tables are brought up to date). The seat's ComeTravelTotals are the
// caller's (RollOverHandStatistics moves them after this).
void RollOverSeatBetStatistics(SeatIndex seat);

// The bet's current run (k = 1) after a decision: a win lengthens a winning run or starts
// one at 1, a loss lengthens a losing run or starts one at -1, a return changes nothing.
// Called by SettleOneBet after the bankroll is credited.
void UpdateBetTrend(SeatIndex seat, BetSlot slot, Money net);

// Both values of one bet's run become 0 (the auto-bet statement, for the seat whose script runs).
void ClearBetTrend(SeatIndex seat, BetSlot slot);

// Adds bets firstBet..lastBet (1..91) of the seat's column in `period` into slot 0 of the
// seat's period-0 column, in all three tables, categories 1..6; clear first empties that row.
// Only categories 1 (decisions) and 2 (amounts) of the sum mean anything.
void SumBetStatistics(SeatIndex seat, StatPeriod period, BetSlot firstBet, BetSlot lastBet, bool clear);
