// What the bet rules need of the subsystems beside and above them (the statistics engine), in
// one place. The rules declare it here in their own terms; the game layer, which ties the
// subsystems together, supplies it (game/RulesBindings.cpp).
#pragma once

#include <cstdint>

#include "core/Types.h"

// The table's rolls in the current hand and in the current session.
std::int32_t TableRollsThisHand();
std::int32_t TableRollsThisSession();
// Rolls a statistics column (seat + 9 x period) has been at the table.
std::int32_t RollsPlayedBy(std::int32_t column);
// Bit 2^t for each total t marked for All Small, All Tall and Make All since the last 7.
std::int32_t SmallTallHitsMarked();
// The count of the 4 Rolls No 7 bet.
std::int32_t FourRollsNo7Count();
// Different points made in the current hand (0..6), for the Fire bet.
std::int32_t FirePointsMadeCount();
// A bet's current streak (above 0 wins in a row, below 0 losses in a row).
std::int32_t CurrentStreak(SeatIndex seat, BetSlot slot);
// One value of the bet decision table of a statistics column: category 1 the number of
// decisions, 2 the amount wagered on them.
Money BetDecisionStat(std::int32_t column, BetSlot slot, std::int32_t category);
// The dice probability table when weighted dice are on, else nullptr (fair dice).
const ProbabilityTable* WeightedDiceTable();

// A bankroll changed outside a roll (the ATM): the bankroll graph's marks widen to take it, and
// an open Bankroll window draws its graph again.
void FollowBankrollOnGraph(SeatIndex seat, Money bankroll);
