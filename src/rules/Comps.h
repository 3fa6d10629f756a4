// A player's comps from the bets decided in one statistics period: the action of the bets
// that count, their theoretical loss (each wager valued with its expected value per
// decision), the average action times the hours played, and the comp rate on the chosen basis.
#pragma once

#include <cstdint>

#include "core/Types.h"

// The four accumulators (handle, decisions, rolls, theoretical loss) are added to, never
// reset, so several players' figures can be summed; comps and action time come out for the
// sum so far. column = seat + 9 x period.
void FigureComps(double& comps, Money& handle, std::int32_t& decisions, std::int32_t& rolls, double& theoreticalLoss,
                 Money& actionTime, std::int32_t column);

// Whether a bet 1..91 counts in comps (its bit in Rules.CompBetSet).
bool CountsForComps(BetSlot slot);
