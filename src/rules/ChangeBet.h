// The bet rule engine: every requested change of a bet's amount passes through ChangeBet,
// which rounds it to the table unit and runs it through the timing and contract rules, the
// minimum and maximum, the whole-payoff adjustment and the bankroll, one notice per case,
// then applies what survives.
#pragma once

#include "core/Types.h"

// The largest CheckStack value, either sign: the largest Money below 10^14.
inline constexpr Money MaxCheckStackValue = 999'999'999'999'999'999;

// Applies the requested change (positive adds, negative takes down, 0 applies the rules
// again) to the seat's bet on the slot (1..91 a table bet, 100..199 a CheckStack register).
// The change made is left in Rules.AllowedBetChange (0 after a refusal); MessageText keeps
// the text of the last notice, shown or not.
void ChangeBet(SeatIndex seat, BetSlot slot, Money requested);
// ChangeBet of a CheckStack register, its seat and slot in range (slot above the table bets):
// never rounded, may go negative, only its size is bounded.
void ChangeCheckStack(SeatIndex seat, BetSlot slot, Money requested);
// ChangeBet(seat, slot, 0), called straight by the bets made again the same after their decision.
void ApplyBetRulesAgain(SeatIndex seat, BetSlot slot);

// Whether the seat's bet on the slot is a contract that the rules refuse to lower or take
// down now: a Pass Line bet while its point is on, a Come bet established on its number, a
// 7 Point 7 bet on its point; each once it has an established amount.
bool IsHeldContractBet(SeatIndex seat, BetSlot slot);
