// The whole-payoff adjustment: a bet change is replaced by one of the two nearest changes
// that leave the bet a whole multiple of its payoff increment, chosen by the seat's bias,
// kept within the bet's limits, with its explanation added to the pending message text.
#pragma once

#include "core/Types.h"

// Reads and replaces Rules.AllowedBetChange for the seat's bet on the slot (1..91), within
// Rules.MinBetInEffect and Rules.MaxBetInEffect; only for a seat whose
// AutoAdjustBetAmounts is above 0.
void AdjustForOddsPayoff(SeatIndex seat, BetSlot slot);

// The payoff increment of the record that pays the bet at the current point.
Money EffectivePayoffIncrement(BetSlot slot);

// Whether a bet of the amount on the slot is a whole multiple of that increment (or the record
// has none): AdjustForOddsPayoff leaves a bet changed to such an amount as it is.
bool PaysWholeIncrements(BetSlot slot, Money amount);
