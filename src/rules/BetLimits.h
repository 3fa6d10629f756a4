// Bet limits and units: the largest amount a bet may hold, the odds limit behind a flat bet
// under the chosen odds calculation method, rounding a count up to a unit, and the press
// unit of a decided bet.
#pragma once

#include <cstdint>

#include "core/Types.h"

// The maximum of the seat's bet on the slot given its other bets; also Rules.MaxBetInEffect.
// A payoff ratio of 0 or less, or a zero divisor, leaves the table maximum in force.
Money FigureMaxBet(SeatIndex seat, BetSlot slot);

// Held over the settlement of a roll. In Hyper-Drive a slot's table maximum (the maximum of any
// bet but an odds bet), once compared in the settlement with the terms it is figured from, is
// taken as it stands for the rest of it. Those terms (the unit, the limits, the payoff ratios)
// are written by the Configuration pages, the payoff editors, the game file, the defaults and
// the scripts, and a Hyper-Drive settlement reaches none of them: it shows no window or
// dialog, runs no script and lets no window event run. Outside Hyper-Drive (the settlement
// shows dialogs and notices), with the short ways off and outside a settlement every call
// compares.
// TableMaximaSerial is odd inside a settlement, a new value for each one, and even outside.
extern std::uint64_t TableMaximaSerial;
struct HeldTableMaxima {
    HeldTableMaxima() { ++TableMaximaSerial; }
    ~HeldTableMaxima() { ++TableMaximaSerial; }
    HeldTableMaxima(const HeldTableMaxima&) = delete;
    HeldTableMaxima& operator=(const HeldTableMaxima&) = delete;
};

// The odds limit behind a flat amount; A and B are the odds payoff's two terms seen from the
// flat bet (Pays, PaysTo for the Pass and Come odds; PaysTo, Pays for the Don't odds).
// Result in Rules.MaxBetInEffect (and returned).
Money FigureMaxOdds(BetSlot oddsSlot, Money flat, Money a, Money b);

// The colour push's search for one check value c: from `from` up, a whole dollar at a time,
// the first amount k whose other side, k x a / (b x c), comes to whole checks, or, when none
// does before it, the first at or above `limit`. Found from the congruence the steps run
// through where it would take more than a few steps (behind a large flat bet they would be
// billions). `limit` at most MoneyLimit.
Money SearchWholeOtherSide(Money from, Money limit, Money a, Money b, Money c);

// amount / unit rounded up to whole units, except that half a unit or less gives 0.
Money RoundToUnit(Money amount, Money unit);

// The press unit of the seat's bet on the slot: Rules.PressUnitAmount.
void FigurePressUnit(SeatIndex seat, BetSlot slot);
