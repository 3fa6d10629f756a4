// Bet decisions: every won or lost bet goes into the decision, win and loss tables of its
// seat in periods 0, 2 and 4, with its wager, its win or its loss; Come bets that travelled to
// a number add their Come-spot amount; each decision moves the bet's run of wins or losses.
#pragma once

#include <cstdint>

#include "core/Types.h"

// One settled bet of a seat (1..8) on a table bet (1..91): amount is the bet on the layout,
// net the signed result credited to the bankroll (positive won, negative lost, 0 returned: a
// returned bet is no decision and changes nothing). The wager of a Lay or Buy bet includes
// the held vig while every decision of that kind is charged. Called by SettleOneBet before
// the bankroll is credited; SettleOneBet then clears the seat's ComePointAmounts of a Come
// bet on a number (19..24) itself. Values outside those ranges are ignored.
void RecordBetResult(SeatIndex seat, BetSlot slot, Money amount, Money net);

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
