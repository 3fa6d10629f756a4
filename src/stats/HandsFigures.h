// The figures of the Hands window: for one period and the chosen seated players (none: the
// table), hands and rolls with the most and the average rolls, come-out rolls, passes and
// misses per hand, and the come-out table by dice total, as counts or as percentages of all
// come-out rolls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

struct HandsFigures {
    std::string HandTotal;           // hands in the session periods, rolls in the hand periods
    std::string TotalRolls, MostRolls, AverageRolls;
    std::string MostComeOutRolls, AverageComeOutRolls;
    std::string MostPasses, AveragePasses;
    std::string MostMisses, AverageMisses;
    // Rows 2..12 (the totals), 13 "Total", 14 "Naturals", 15 "Points"; an empty text is a cell
    // that is never written (the passes of 2, 3, 12 and the misses of 7 and 11 keep "--").
    std::array<std::string, 16> ComeOutRolls, Passes, Misses;
};

HandsFigures FigureHands(StatPeriod period, std::int32_t playerMask, bool percentages);
