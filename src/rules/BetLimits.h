// Bet limits and units: the largest amount a bet may hold, the odds limit behind a flat bet
// under the chosen odds calculation method, rounding a count up to a unit, and the press
// unit of a decided bet.
#pragma once

#include "core/Types.h"

// The maximum of the seat's bet on the slot given its other bets; also Rules.MaxBetInEffect.
// A payoff ratio of 0 or less, or a zero divisor, leaves the table maximum in force.
Money FigureMaxBet(SeatIndex seat, BetSlot slot);

// The odds limit behind a flat amount; A and B are the odds payoff's two terms seen from the
// flat bet (Pays, PaysTo for the Pass and Come odds; PaysTo, Pays for the Don't odds).
// Result in Rules.MaxBetInEffect (and returned).
Money FigureMaxOdds(BetSlot oddsSlot, Money flat, Money a, Money b);

// amount / unit rounded up to whole units, except that half a unit or less gives 0.
Money RoundToUnit(Money amount, Money unit);

// The press unit of the seat's bet on the slot: Rules.PressUnitAmount.
void FigurePressUnit(SeatIndex seat, BetSlot slot);
