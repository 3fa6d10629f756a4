/*
 * Reads the live Game and Dice state on each call and keeps nothing itself.
 */
#include "rules/RulesNeighbours.h"

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/Neighbours.h"

std::int32_t TableRollsThisHand() { return Game.RollEventCounts[SeatPeriodIndex(0, 0)]; }
std::int32_t TableRollsThisSession() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }

std::int32_t RollsPlayedBy(std::int32_t column)
{
    // A column outside the array counts as 0 rolls.
    return column >= 0 && column < SeatPeriodCount ? Game.RollsPlayed[column] : 0;
}

std::int32_t SmallTallHitsMarked() { return Dice.AllSmallTallHits; }
std::int32_t FourRollsNo7Count() { return Dice.RollsWithoutSeven; }
std::int32_t FirePointsMadeCount() { return Dice.FirePointsCount; }

// Points at the table inside Dice, not a copy; on nullptr BuildTotalProbabilities uses ways / 36,
// so 6 / 36 for a 7.
const ProbabilityTable* WeightedDiceTable() { return Dice.UseSkewedProbabilities != 0 ? &Dice.ProbabilityTable : nullptr; }

std::int32_t CurrentStreak(SeatIndex seat, BetSlot slot) { return BetStreak(seat, slot); }
