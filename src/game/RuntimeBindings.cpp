/*
 * Carries out what a running script asks for by forwarding to the bet, seat, session and
 * statistics operations. Many functions return a reference into the live tables, so a script's
 * write takes effect at once, without a further store call. Settlement amounts and units go
 * through setters instead, because they are converted before being stored.
 */
#include "autobet/runtime/RuntimeNeighbours.h"

#include "game/Seats.h"
#include "game/Sessions.h"

#include "core/GameState.h"
#include "rules/Advantage.h"
#include "rules/Atm.h"
#include "rules/BetOperations.h"
#include "rules/ChangeBet.h"
#include "rules/Comps.h"
#include "rules/PlaceBet.h"
#include "rules/RulesState.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "table/ChecksState.h"

namespace {
std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void ScriptPlaceBet(SeatIndex seat, BetSlot slot, Money change, std::int32_t x, std::int32_t y)
{
    PlaceBet(seat, slot, change, x, y);
}
void ScriptPlaceCheckStack(SeatIndex seat, BetSlot slot, Money change) { PlaceCheckStack(seat, slot, change); }
bool ScriptBetIsHeldContract(SeatIndex seat, BetSlot slot) { return IsHeldContractBet(seat, slot); }
void ScriptTakeDownBet(SeatIndex seat, BetSlot slot) { TakeDownBet(seat, slot); }
void ScriptTakeFullOdds(SeatIndex seat) { TakeFullOdds(seat); }
void ScriptLayFullOdds(SeatIndex seat) { LayFullOdds(seat); }
void ScriptBuyPlaceBet(SeatIndex seat, BetSlot slot) { BuyPlaceBet(seat, slot); }
void ScriptCallBetOnOff(SeatIndex seat, BetSlot slot, std::int32_t command) { CallBetOnOff(seat, slot, command); }
void ScriptRestoreWorkingState(SeatIndex seat, BetSlot slot) { RestoreWorkingState(seat, slot); }
void ScriptAtmTransaction(SeatIndex seat, int deposit, Money amount) { AtmTransaction(seat, deposit, amount); }
void ScriptSetSeatBankroll(SeatIndex seat, Money amount)
{
    // A seat outside 1 to PlayerSeatCount is ignored without a message, so the script simply
    // carries on.
    if (seat < 1 || seat > PlayerSeatCount) return;
    SetSeatBankroll(seat, amount);
}
void ScriptBetSpot(SeatIndex seat, BetSlot slot, std::int32_t& x, std::int32_t& y)
{
    // Both coordinates are read at the same seat and slot index and returned through the reference
    // parameters.
    x = Checks.BetSpotX[At(SeatSlotIndex(seat, slot))];
    y = Checks.BetSpotY[At(SeatSlotIndex(seat, slot))];
}

Money& ScriptMinBet() { return Rules.MinBet; }
Money& ScriptMaxBet() { return Rules.MaxBet; }
Money& ScriptRollsPerHour() { return Rules.RollsPerHour; }
Money& ScriptCompRate() { return Rules.CompRate; }
// Expects a Lay slot: slot 1 becomes number index 0 and slot 6 becomes 5.
Money& ScriptLayVigPaid(SeatIndex seat, BetSlot slot) { return Rules.LayVigPaid[At(SeatNumberIndex(seat, slot - 1))]; }
// Expects a Buy slot: slot 37 becomes number index 0 and slot 42 becomes 5.
Money& ScriptBuyVigPaid(SeatIndex seat, BetSlot slot) { return Rules.BuyVigPaid[At(SeatNumberIndex(seat, slot - 37))]; }
std::int32_t& ScriptSettleOperator(SeatIndex seat, int row) { return Rules.SettleOperators[At(SettleRowIndex(seat, row))]; }
void ScriptSetSettleAmount(SeatIndex seat, int row, Money amount)
{
    // The amount passes through SettleAmountInRange first; handing out a reference, as is done for
    // the operator, would let a script bypass that step.
    Rules.SettleAmounts[At(SettleRowIndex(seat, row))] = SettleAmountInRange(amount);
}
void ScriptSetSettleUnits(SeatIndex seat, int row, std::int32_t code)
{
    // The script's code is translated by SettleUnitsOfCode, so the table holds the translated
    // value and not the code itself.
    Rules.SettleUnits[At(SettleRowIndex(seat, row))] = SettleUnitsOfCode(code);
}
double ScriptExpectedValuePerDecision(BetSlot slot)
{
    double perRoll = 0, perDecision = 0, rolls = 0, sdRoll = 0, sdDecision = 0;
    // FigureAdvantage reports five figures through its reference parameters, so all five need a
    // variable although only the one per decision is returned.
    FigureAdvantage(slot, perRoll, perDecision, rolls, sdRoll, sdDecision);
    return perDecision;
}
double ScriptComps(std::int32_t column)
{
    double comps = 0, theoreticalLoss = 0;
    Money handle = 0, actionTime = 0;
    std::int32_t decisions = 0, rolls = 0;
    // The other six results are discarded; the column goes in last and selects whose figures are
    // worked out.
    FigureComps(comps, handle, decisions, rolls, theoreticalLoss, actionTime, column);
    return comps;
}

Money& ScriptBetStat(int table, std::int32_t column, BetSlot slot, int category)
{
    return BetStatEntry(table, column, slot, category);
}
std::int32_t& ScriptComeOutStat(std::int32_t column, std::int32_t total, int kind)
{
    return Stats.ComeOutStats[At(ComeOutIndex(column, total, kind))];
}
// The event's value is used directly as the array index.
std::int32_t& ScriptRollsSinceEvent(RollEvent event) { return Stats.RollsSinceEvent[At(event)]; }
std::int32_t ScriptBankrollGraphCount() { return Stats.BankrollGraphCount; }
Money ScriptBankrollMovingAverage(SeatIndex seat, std::int32_t rolls)
{
    return BankrollMovingAverage(seat, Stats.BankrollGraphCount, rolls);
}

void ScriptRollOverSessionStatistics(bool keepPrevious)
{
    RollOverSessionStatistics(keepPrevious);
    // The vig paid lives in the rules state, so it is cleared here beside the statistics, for
    // every seat at once and whatever keepPrevious says.
    Rules.BuyVigPaid.fill(0);
    Rules.LayVigPaid.fill(0);
}
void ScriptRestartBankrollGraph() { RestartBankrollGraph(); }

void ScriptStartNewSession(std::int32_t preserveStats, std::int32_t preserveCheckStacks, std::int32_t preserveSessionsLogs,
                           std::int32_t diceRollMode)
{
    StartNewSession(preserveStats, preserveCheckStacks, preserveSessionsLogs, diceRollMode);
}
