// The statistics at the boundaries of play: the end of a hand, a new session, and what the
// seat and bankroll operations do to a seat's columns (the ATM's part is AtmTransaction's own,
// rules/Atm.h, which widens the graph marks through WidenGraphMarks). None of these can fail; they copy and
// clear fixed-size tables.
#pragma once

#include "core/Types.h"

// The end of a hand (a seven-out, or a new session that keeps data while a hand has rolls):
// period 0 becomes period 1 and is cleared, for the roll event counts of every seat and for
// the other per-seat tables of seat 0 and the seated players; the bankroll marks start again
// from the live bankroll; the per-hand counters become 0.
void RollOverHandStatistics();

// The statistics steps of a new session. keepPrevious: roll an unfinished hand over, copy the
// current session into the last one (only when it had rolls), clear periods 0 and 2; else
// erase every period. In both cases the gaps, histograms, bet runs, Come point amounts and
// per-hand counters are cleared. The caller (StartNewSession) then gives each seat its new
// bankroll through SetSeatBankroll (which calls SetSeatBankrollStatistics), makes
// OriginalShooter the shooter and restarts the bankroll graph (RestartBankrollGraph).
void RollOverSessionStatistics(bool keepPrevious);

// A seat is reset (a player sits down or leaves): every period of its column of every per-seat
// table, its bet runs, Come point amounts, BankrollSum, BankrollInvested and graph data become 0.
void ResetSeatStatistics(SeatIndex seat);

// A player moves to another seat: the two seats exchange every per-seat statistic in all
// periods, their bet runs, Come point amounts, BankrollInvested, BankrollSum and graph data;
// OriginalShooter, LastShooter and BankrollGraphPlayer follow the move. Game.Shooter is the
// seat move's own (SwapSeats moves it with the other seat data).
void SwapSeatStatistics(SeatIndex seatA, SeatIndex seatB);

// A buy-in (SetSeatBankroll's statistics part): the seat's invested amount, beginning, live,
// high and low marks of the hand and session, BankrollSum and graph marks become the amount;
// the all-sessions marks follow it only as far as the rule for a table with rolls allows.
void SetSeatBankrollStatistics(SeatIndex seat, Money amount);

// A player is seated (AddPlayerAtSeat's statistics part): the seat is reset, bought in, and
// its all-sessions beginning, high and low marks become the amount invested. Giving him the
// dice (Shooter, and OriginalShooter while the hand has no roll) is the seating's own step.
void AddPlayerStatistics(SeatIndex seat, Money amount);

// A player leaves (after his session record is written): the seat is reset; it stops being
// credited with a hand that already has rolls and stops being the last hand's shooter.
void RemovePlayerStatistics(SeatIndex seat);
