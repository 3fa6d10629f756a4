// The payoff of a decided bet: the record that applies to the decision, the exact signed
// result with the vig taken off (Rules.PayoffAmount), that result floored to whole table
// units (Rules.NetPayoff, the amount credited), and the ratio used left in Game.Payoffs[0].
#pragma once

#include "core/Types.h"

// result: 1 or 2 a win, -1 or -2 a loss (7 Point 7: 1 won on the come-out, 2 on a point);
// amount: the bet being decided. Returns NetPayoff.
Money FigurePayoff(SeatIndex seat, BetSlot slot, SettleResult result, Money amount);
