// What the auto-bet run-time uses of the bet rules, the statistics engine and the game as a
// whole. Every call the scripts make into those passes through here, so that binding them is
// one file; the game layer supplies it (game/RuntimeBindings.cpp).
#pragma once

#include <cstdint>

#include "core/Types.h"

// --- Bet operations (the table's own entry points) ---------------------------------------
// Applies a change (positive adds, negative takes down) under every table rule.
void ScriptPlaceBet(SeatIndex seat, BetSlot slot, Money change, std::int32_t x, std::int32_t y);
// ScriptPlaceBet of a CheckStack register (slot 100..199), which has no spot on the table.
void ScriptPlaceCheckStack(SeatIndex seat, BetSlot slot, Money change);
void ScriptTakeDownBet(SeatIndex seat, BetSlot slot);
void ScriptTakeFullOdds(SeatIndex seat);
void ScriptLayFullOdds(SeatIndex seat);
void ScriptBuyPlaceBet(SeatIndex seat, BetSlot slot);
void ScriptCallBetOnOff(SeatIndex seat, BetSlot slot, std::int32_t command);   // 992 ON, 991 OFF
void ScriptRestoreWorkingState(SeatIndex seat, BetSlot slot);
void ScriptAtmTransaction(SeatIndex seat, int deposit, Money amount);
void ScriptSetSeatBankroll(SeatIndex seat, Money amount);
// Whether the table rules hold the seat's bet on the slot as a contract that may not be
// lowered or taken down now (a Pass Line bet once its point is on, an established Come bet).
bool ScriptBetIsHeldContract(SeatIndex seat, BetSlot slot);
// Design point of a seat's checks on a bet.
void ScriptBetSpot(SeatIndex seat, BetSlot slot, std::int32_t& x, std::int32_t& y);

// --- Table settings ----------------------------------------------------------------------
Money& ScriptMinBet();
Money& ScriptMaxBet();
Money& ScriptRollsPerHour();
Money& ScriptCompRate();                       // percent
Money& ScriptLayVigPaid(SeatIndex seat, BetSlot slot);   // slots 1..6
Money& ScriptBuyVigPaid(SeatIndex seat, BetSlot slot);   // slots 37..42
// Settle rows 0..7 of a seat's won / lost bet rules.
std::int32_t& ScriptSettleOperator(SeatIndex seat, int row);
// The row's amount, 0 for an amount below 0 (as every road stores it).
void ScriptSetSettleAmount(SeatIndex seat, int row, Money amount);
// The row's unit by its code: 0 dollars, 1 percent.
void ScriptSetSettleUnits(SeatIndex seat, int row, std::int32_t code);
// Expected value per decision of a bet, as a fraction.
double ScriptExpectedValuePerDecision(BetSlot slot);
// Comps earned in a statistics column.
double ScriptComps(std::int32_t column);

// --- Statistics ------------------------------------------------------------------------
// table 0 all decisions, 1 wins, 2 losses; categories 1..6.
Money& ScriptBetStat(int table, std::int32_t column, BetSlot slot, int category);
std::int32_t& ScriptComeOutStat(std::int32_t column, std::int32_t total, int kind);
std::int32_t& ScriptRollsSinceEvent(RollEvent event);
std::int32_t ScriptBankrollGraphCount();
Money ScriptBankrollMovingAverage(SeatIndex seat, std::int32_t rolls);

// The statistics of a new session: the current session into the last one (keepPrevious,
// when it had rolls) and periods 0 and 2 cleared, or every period erased; the roll gaps and
// the vig held cleared.
void ScriptRollOverSessionStatistics(bool keepPrevious);
void ScriptRestartBankrollGraph();

// --- The game as a whole -------------------------------------------------------------------
// A script's "start new session" (StartNewSession with the same arguments).
void ScriptStartNewSession(std::int32_t preserveStats, std::int32_t preserveCheckStacks, std::int32_t preserveSessionsLogs,
                           std::int32_t diceRollMode);
