#include "dice/Neighbours.h"

#include <array>

#include "core/CoreState.h"
#include "core/GameState.h"

// Seams until the owners' state and services are on main.

std::int32_t SessionRollCount() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }
std::int32_t HandRollCount() { return Game.RollEventCounts[SeatPeriodIndex(0, 0)]; }





void AutoBetRun() {}


SeamTableRules SeamRules;
std::int32_t TableBetNeededToShoot() { return SeamRules.BetNeededToShoot; }
std::int32_t TableBarredNumber() { return SeamRules.BarredNumber; }
std::int32_t TableUseSpecialPropBets() { return SeamRules.UseSpecialPropBets; }
std::int32_t TableAllowPutBets() { return SeamRules.AllowPutBets; }
void BankrollLimitReached(SeatIndex) {}
void UpdateWorkingStates() {}
void SetLineOddsPayoffs() {}
void SetBetToMaximum(SeatIndex, BetSlot) {}
void TakeDownBet(SeatIndex, BetSlot) {}
void MoveBet(SeatIndex, BetSlot, BetSlot) {}

void CountRollEvent(RollEvent) {}
void RollOverHandStatistics() { Game.RollEventCounts[0] = 0; }
void CountEveryRoll()
{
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

SettlementRegisters Settlement;

namespace {
std::array<Money, SeatCount * 6> SeamComePoints{};
std::array<std::int32_t, SeatCount * 101> SeamStreaks{};
}

Money FirePays(std::int32_t count) { return count >= 0 && count <= 6 ? SeamRules.FirePays[static_cast<std::size_t>(count)] : 0; }
Money FigurePayoff(SeatIndex, BetSlot, SettleResult result, Money amount)
{
    // Even money for a win, the whole bet for a loss.
    Settlement.Applied = PayoffRecord{0, result < 1 ? -1 : 1, 0, 1};
    Settlement.PayoffAmount = result < 1 ? -amount : amount;
    Settlement.NetPayoff = Settlement.PayoffAmount;
    return Settlement.NetPayoff;
}
void FigurePressUnit(SeatIndex, BetSlot) {}
void HandleWonBet(SeatIndex) {}
void HandleLostBet(SeatIndex) {}
void HandleReturnedBet(SeatIndex) { Settlement.NetPayoff = 0; }
std::int32_t WinningBetRuleOf(SeatIndex) { return 1; }
Money VigHeld(SeatIndex, BetSlot) { return 0; }
bool VigOnAllBets(BetSlot) { return true; }
Money VigRate(BetSlot) { return MoneyScale / 20; }
Money& ComePointAmount(SeatIndex seat, BetSlot slot) { return SeamComePoints[static_cast<std::size_t>(seat + 9 * (slot - 19))]; }
std::int32_t& BetStreak(SeatIndex seat, BetSlot slot) { return SeamStreaks[static_cast<std::size_t>(SeatSlotIndex(seat, slot))]; }
void RecordBetResult(SeatIndex, BetSlot, Money, Money) {}
