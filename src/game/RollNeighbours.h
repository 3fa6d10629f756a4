// What the roll cycle reads of its neighbours, in the roll cycle's terms: the statistics
// engine's roll counts, streaks and tallies, the table rules, the Fire payoffs, the vig and
// the Come point amounts of the bet rules. Each is a thin adapter over the owner's table or
// operation; the operations themselves (FigurePayoff, the bet handlers, MoveBet, ChangeBet,
// CountRollEvent, RecordBetResult, AutoBetRun, ...) come from the owners' headers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "core/Types.h"
#include "rules/Atm.h"
#include "rules/BetOperations.h"
#include "rules/FigurePayoff.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "rules/BetLimits.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "stats/RollOver.h"
#include "stats/RollStatistics.h"
#include "stats/StatsState.h"

// --- Statistics engine ------------------------------------------------------------------
// The table's rolls in the current session: event 0, seat 0, period "Current session".
inline std::int32_t SessionRollCount() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }
// The table's rolls in the current hand: event 0, seat 0, period "Current hand".
inline std::int32_t HandRollCount() { return Game.RollEventCounts[SeatPeriodIndex(0, 0)]; }

// --- Bet rules -------------------------------------------------------------------------
inline std::int32_t TableBetNeededToShoot() { return Rules.BetNeededToShoot; }     // 0 none, 1 a line bet, 2 any bet
inline std::int32_t TableBarredNumber() { return Rules.BarredNumber; }             // 2 or 12
inline std::int32_t TableUseSpecialPropBets() { return Rules.UseSpecialPropBets; }
inline std::int32_t TableAllowPutBets() { return Rules.AllowPutBets; }

// --- Statistics engine: counting and the bankroll marks ---------------------------------
// CountRollEvent, CountComeOutRoll, RollOverHandStatistics and RecordBetResult are the
// statistics engine's own (stats/RollStatistics.h, stats/RollOver.h, stats/BetStatistics.h);
// these adapt the rest.
// The previous-streak plane of BetTrends takes the current streak (seats 1..8, slots 1..91).
inline void ShiftBetStreaks() { CopyBetTrendsBeforeRoll(); }
inline void AddToBankrollSum(SeatIndex seat, Money bankroll)
{
    if (seat >= 0 && seat < SeatCount) AddSaturated(Stats.BankrollSum[static_cast<std::size_t>(seat)], bankroll);
}
// The bankroll graph's bounds, page and new point of the roll.
inline void AddBankrollGraphPoint() { RecordBankrollGraphPoint(); }
// Session roll number of the bet's last loss (BetLossStats category 5, current session).
Money LastLossRoll(SeatIndex seat, BetSlot slot);
// The hand's tallies of the outcome: a pass or miss (with the come-out count of the total
// when it was a come-out roll).
void CountHandPass(std::int32_t total, bool comeOut);
void CountHandMiss(std::int32_t total, bool comeOut);

// --- Payoffs and the bet handlers (rules/) -----------------------------------------------
// Pays of the Fire payoff table's entry for a count of points made (0..6).
Money FirePays(std::int32_t pointsMade);
std::int32_t WinningBetRuleOf(SeatIndex seat);
// The vig held with a Lay (1..6) or Buy (37..42) bet, and whether it is charged on all bets.
Money VigHeld(SeatIndex seat, BetSlot slot);
bool VigOnAllBets(BetSlot slot);
Money VigRate(BetSlot slot);
// The flat amount that travelled to a Come number (slots 19..24).
Money& ComePointAmount(SeatIndex seat, BetSlot slot);
// The current streak of a bet (BetTrends, k = 1), to be written: the slot is marked for the
// copy before the next roll.
inline std::int32_t& BetStreak(SeatIndex seat, BetSlot slot)
{
    MarkStreakChanged(slot);
    return Stats.BetTrends[static_cast<std::size_t>(BetTrendIndex(seat, slot, 1))];
}
