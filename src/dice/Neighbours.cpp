/*
 * Gives plain functions over counters, rules and amounts that live in Game, Rules and AutoPlay, so
 * a caller needs none of their index arithmetic. Roll counts share one array,
 * Game.RollEventCounts: CountEveryRoll raises cells there that HandRollCount and SessionRollCount
 * read back.
 */
#include "dice/Neighbours.h"

#include <array>

#include "core/CoreState.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "rules/Vig.h"

// Seams until the owners' state and services are on main.

std::int32_t SessionRollCount() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }
std::int32_t HandRollCount() { return Game.RollEventCounts[SeatPeriodIndex(0, 0)]; }





void AutoBetRun() {}


std::int32_t TableBetNeededToShoot() { return Rules.BetNeededToShoot; }
std::int32_t TableBarredNumber() { return Rules.BarredNumber; }
std::int32_t TableUseSpecialPropBets() { return Rules.UseSpecialPropBets; }
std::int32_t TableAllowPutBets() { return Rules.AllowPutBets; }

void CountRollEvent(RollEvent) {}
void RollOverHandStatistics() { Game.RollEventCounts[0] = 0; }
void CountEveryRoll()
{
    // Seat 0 carries these counts; HandRollCount reads period 0 and SessionRollCount period 2.
    for (int period : {0, 2, 4}) ++Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(0, period))];
}
void ShiftBetStreaks() {}
void AddToBankrollSum(SeatIndex, Money) {}
void AddBankrollGraphPoint() {}
Money LastLossRoll(SeatIndex, BetSlot) { return -1; }
void CountHandPass(std::int32_t, bool) {}
void CountHandMiss(std::int32_t, bool) {}
void CountComeOutRoll(std::int32_t) {}

void ZeroHandRollCount() { Game.RollEventCounts[0] = 0; }

namespace {
std::array<std::int32_t, SeatCount * 101> SeamStreaks{};
}

// A count outside 0..6 pays 0 instead of indexing past the payoff cells.
Money FirePays(std::int32_t pointsMade)
{
    return pointsMade >= 0 && pointsMade <= 6 ? Game.FirePayoffTable[static_cast<std::size_t>(pointsMade)].Pays : 0;
}
std::int32_t WinningBetRuleOf(SeatIndex seat) { return AutoPlay.WinningBetRule[static_cast<std::size_t>(seat)]; }
Money VigHeld(SeatIndex seat, BetSlot slot)
{
    // A null pointer from VigHeldOn is read as an amount of 0.
    const Money* held = VigHeldOn(seat, slot);
    return held ? *held : 0;
}
bool VigOnAllBets(BetSlot slot) { return VigChargedOnAllBets(slot); }
// Slots 37 to 42 take the buy rate; any other number falls through to the lay rate.
Money VigRate(BetSlot slot) { return slot >= 37 && slot <= 42 ? Rules.BuyVigRate : Rules.LayVigRate; }
Money& ComePointAmount(SeatIndex seat, BetSlot slot)
{
    // The reference lets a caller's assignment change Rules itself; slot 20 asks for number 1.
    return Rules.ComePointAmounts[static_cast<std::size_t>(SeatNumberIndex(seat, slot - 19))];
}
std::int32_t& BetStreak(SeatIndex seat, BetSlot slot) { return SeamStreaks[static_cast<std::size_t>(SeatSlotIndex(seat, slot))]; }
void RecordBetResult(SeatIndex, BetSlot, Money, Money) {}
