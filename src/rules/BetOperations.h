// The bet operations of the menus, the table's action tools, Auto-Play, auto-bet actions and
// the roll cycle. Every change of an amount goes through PlaceBet or ChangeBet.
#pragma once

#include <cstdint>

#include "core/Types.h"

// The amount asked for when a bet is set to its maximum (the rules trim it).
inline constexpr Money MaximumRequest = Dollars(9'999'999);
// CallBetOnOff commands: the hot-spot codes of the ON and OFF lammer tools.
inline constexpr std::int32_t CommandCallOn = 992;
inline constexpr std::int32_t CommandCallOff = 991;

void TakeDownBet(SeatIndex seat, BetSlot slot);
void SetBetToMaximum(SeatIndex seat, BetSlot slot);
void TakeFullOdds(SeatIndex seat);
void LayFullOdds(SeatIndex seat);
// Moves a flat Come (45) or Don't Come (48) bet to its number (19..24 or 7..12).
void MoveBet(SeatIndex seat, BetSlot from, BetSlot to);
void RecheckSeatBets(SeatIndex seat);
void BuyPlaceBet(SeatIndex seat, BetSlot slot);
void CallBetOnOff(SeatIndex seat, BetSlot slot, std::int32_t command);
void RestoreWorkingState(SeatIndex seat, BetSlot slot);
// Seats 1..8 of every table bet take their states of a new point or come-out.
void UpdateWorkingStates();
// The same for a roll of the roll cycle: only the slots in Game.WorkingStatesDue are visited
// (every one at the start of RollDice, which marks every table as written).
void UpdateDueWorkingStates();
