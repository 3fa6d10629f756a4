/*
 * Gives the bet rules read access to roll counts, dice tallies and streaks held in the game, dice
 * and statistics state, and passes bankroll changes on to the graph.
 */
#include "rules/RulesNeighbours.h"

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "stats/StatsState.h"

std::int32_t TableRollsThisHand() { return Game.RollEventCounts[SeatPeriodIndex(0, 0)]; }
std::int32_t TableRollsThisSession() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }

std::int32_t RollsPlayedBy(std::int32_t column)
{
    return column >= 0 && column < SeatPeriodCount ? Game.RollsPlayed[column] : 0;
}

std::int32_t SmallTallHitsMarked() { return Dice.AllSmallTallHits; }
std::int32_t FourRollsNo7Count() { return Dice.RollsWithoutSeven; }
std::int32_t FirePointsMadeCount() { return Dice.FirePointsCount; }

// The pointer leads into the live dice state, so later changes to the table show through it; null
// means the skewed probabilities are off.
const ProbabilityTable* WeightedDiceTable() { return Dice.UseSkewedProbabilities != 0 ? &Dice.ProbabilityTable : nullptr; }

std::int32_t CurrentStreak(SeatIndex seat, BetSlot slot) { return Stats.BetTrends[BetTrendIndex(seat, slot, 1)]; }

Money BetDecisionStat(std::int32_t column, BetSlot slot, std::int32_t category)
{
    // The category is not checked here, so it must be valid.
    if (column < 0 || column >= SeatPeriodCount || slot < 0 || slot >= BetStatSlotCount) return 0;
    return BetStatEntry(0, column, slot, category);
}

void FollowBankrollOnGraph(SeatIndex seat, Money bankroll)
{
    WidenGraphMarks(seat, bankroll);
    // The marks are widened in either case; the graph is reset only while its window is open.
    if (Stats.BankrollWindowOpen != 0) ResetBankrollGraph(FlagOn);
}
