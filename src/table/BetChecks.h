// A bet's checks: turns one seat's bet amount (or a CheckStack register on its rail) into
// one leaning stack of at most 12 checks, largest first, or one "$" check.
#pragma once

#include <cstdint>

#include "core/Types.h"

// Rebuilds the checks of (seat, slot) from BetAmounts: seat 1..8, slot 1..91 or a register
// 100..200 (others throw
// RunTimeError ErrSubscript). Clears RestackChecksNeeded. Draws nothing.
// The "Don't Pass" rebuild also settles which of "Don't Pass" and "Don't Pass Odds" is
// painted on top. A stack that no longer fits the list is shown as one "$" check, for which
// a full list makes room (MakeRoomForCheckDrops): a full list never makes it fail.
void UpdateBetChecks(SeatIndex seat, int slot);

// Rebuilds, for seats 1..8: every table bet (slots 1..91) and rail register (100..199),
// as after Hyper-Drive; only the table bets holding more than 0 and the registers holding
// anything but 0, as when the Configure dialog closes; the Midway stacks of the seats with
// a Midway bet, after the Big 6 and 8 option changed; and the four registers on one seat's
// rail after its rail spots changed.
void RebuildAllBetChecks();
void RebuildChangedBetChecks();
void RebuildMidwayStacks();
void RebuildRailStacks(SeatIndex seat);

// The step between two checks of the stack of (slot, seat), in quarters of a design unit.
struct StackStep {
    std::int32_t Dx = 0;
    std::int32_t Dy = 0;
};
StackStep StackStepQuarters(int slot, SeatIndex seat);

// Whether the seat's lay odds win exactly its Don't Pass bet on the current payoff.
bool DontPassOddsMatched(SeatIndex seat);
