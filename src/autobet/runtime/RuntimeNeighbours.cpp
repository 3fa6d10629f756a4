/*
 * Carries out the scripts' bet, bankroll and statistics calls directly on the Game tables, with
 * settings, vig, settle rows and some statistics held in the file-local Seam. Taking down and
 * buying go through ScriptPlaceBet, which keeps the seat's table total in step with its bets. Many
 * accessors return references into Seam, so a caller reads and writes the same storage. A session
 * rollover passes the Game and Seam tables through one column helper.
 */
#include "autobet/runtime/RuntimeNeighbours.h"

#include <array>

#include "core/GameState.h"
#include "table/ChecksState.h"

// Stand-ins until the bet rules and the statistics engine are on main: bets change without
// table rules, and the statistics tables are local.
namespace {
struct SeamTables {
    Money MinBet = Dollars(5);
    Money MaxBet = Dollars(1000);
    Money RollsPerHour = Dollars(120);
    Money CompRate = Dollars(30);
    std::array<Money, SeatCount * 6> LayVig{};
    std::array<Money, SeatCount * 6> BuyVig{};
    std::array<std::int32_t, SeatCount * 8> SettleOperators{};
    std::array<Money, SeatCount * 8> SettleAmounts{};
    std::array<Money, SeatCount * 8> SettleUnits{};
    std::array<Money, 3 * SeatPeriodCount * 101 * 7> BetStats{};
    std::array<std::int32_t, SeatPeriodCount * 11 * 3> ComeOut{};
    std::array<std::int32_t, RollEventCount> RollsSince{};
};
SeamTables Seam;

std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// Assigns in place, so references handed out earlier stay valid but now read the default settings
// and zeroed tables.
void ResetRuntimeNeighbours() { Seam = SeamTables{}; }

void ScriptPlaceBet(SeatIndex seat, BetSlot slot, Money change, std::int32_t, std::int32_t)
{
    Money& bet = Game.BetAmounts[At(SeatSlotIndex(seat, slot))];
    // A change larger than the bet stops at zero: a bet of 500 with a change of -800 becomes 0.
    const Money after = bet + change < 0 ? 0 : bet + change;
    // Counts the difference really made, -500 in that case and not -800, so it must run before bet
    // is overwritten. Slots above LastTableBet stay out of the total.
    if (slot <= LastTableBet) Game.CurrentBetsTotal[At(seat)] += after - bet;
    bet = after;
}
void ScriptTakeDownBet(SeatIndex seat, BetSlot slot)
{
    const Money bet = Game.BetAmounts[At(SeatSlotIndex(seat, slot))];
    if (bet > 0) ScriptPlaceBet(seat, slot, -bet, 0, 0);
}
void ScriptTakeFullOdds(SeatIndex) {}
void ScriptLayFullOdds(SeatIndex) {}
void ScriptBuyPlaceBet(SeatIndex seat, BetSlot slot)
{
    if (slot < 31 || slot > 36) return;
    // Copied by value, because the first call below zeroes the slot and the amount is still needed
    // for the second. Slot 33 moves to 39, adding to whatever stands there.
    const Money bet = Game.BetAmounts[At(SeatSlotIndex(seat, slot))];
    if (bet <= 0) return;
    ScriptPlaceBet(seat, slot, -bet, 0, 0);
    ScriptPlaceBet(seat, slot + 6, bet, 0, 0);
}
void ScriptCallBetOnOff(SeatIndex seat, BetSlot slot, std::int32_t command)
{
    if (slot < 1 || slot > 91 || Game.BetAmounts[At(SeatSlotIndex(seat, slot))] <= 0) return;
    // 992 stores 2; every other command stores -1.
    Game.WorkingState[At(SeatSlotIndex(seat, slot))] = command == 992 ? 2 : -1;
}
void ScriptRestoreWorkingState(SeatIndex seat, BetSlot slot)
{
    if (slot < 0 || slot > 91) return;
    // With a point on, the state is 1 whatever the bet's come-out setting, which counts only while
    // the point is 0.
    Game.WorkingState[At(SeatSlotIndex(seat, slot))] =
        Game.Point != 0 ? 1 : Game.WorksOnComeOut[At(SeatSlotIndex(seat, slot))];
}
void ScriptAtmTransaction(SeatIndex seat, int deposit, Money amount)
{
    // A nonzero deposit lowers the bankroll by the amount, and zero raises it; the invested sum
    // moves equally.
    Game.Bankroll[At(seat)] += deposit != 0 ? -amount : amount;
    Game.BankrollInvested[At(seat)] += deposit != 0 ? -amount : amount;
}
void ScriptSetSeatBankroll(SeatIndex seat, Money amount)
{
    for (int period : {0, 2}) {
        const auto i = At(SeatPeriodIndex(seat, period));
        Game.Bankroll[i] = Game.BeginningBankroll[i] = Game.HighBankroll[i] = Game.LowBankroll[i] = amount;
    }
    Game.BankrollInvested[At(seat)] = amount;
}
void ScriptBetSpot(SeatIndex seat, BetSlot slot, std::int32_t& x, std::int32_t& y)
{
    x = Checks.BetSpotX[At(SeatSlotIndex(seat, slot))];
    y = Checks.BetSpotY[At(SeatSlotIndex(seat, slot))];
}

Money& ScriptMinBet() { return Seam.MinBet; }
Money& ScriptMaxBet() { return Seam.MaxBet; }
Money& ScriptRollsPerHour() { return Seam.RollsPerHour; }
Money& ScriptCompRate() { return Seam.CompRate; }
Money& ScriptLayVigPaid(SeatIndex seat, BetSlot slot) { return Seam.LayVig[At(seat + SeatCount * (slot - 1))]; }
// Slots 37 to 42 map to blocks 0 to 5 of SeatCount entries, so the caller must keep within that
// range.
Money& ScriptBuyVigPaid(SeatIndex seat, BetSlot slot) { return Seam.BuyVig[At(seat + SeatCount * (slot - 37))]; }
std::int32_t& ScriptSettleOperator(SeatIndex seat, int row) { return Seam.SettleOperators[At(seat + SeatCount * row)]; }
Money& ScriptSettleAmount(SeatIndex seat, int row) { return Seam.SettleAmounts[At(seat + SeatCount * row)]; }
Money& ScriptSettleUnit(SeatIndex seat, int row) { return Seam.SettleUnits[At(seat + SeatCount * row)]; }
double ScriptExpectedValuePerDecision(BetSlot) { return 0.0; }
double ScriptComps(std::int32_t) { return 0.0; }

Money& ScriptBetStat(int table, std::int32_t column, BetSlot slot, int category)
{
    // Columns vary fastest, then slot, category and table, so each run of SeatPeriodCount entries
    // is one row for RollOverColumns. With 45 columns, table 1, category 1, slot 2, column 3 gives
    // 31815 + 4545 + 90 + 3 = 36453.
    return Seam.BetStats[At(table * SeatPeriodCount * 101 * 7 + column + SeatPeriodCount * slot +
                            SeatPeriodCount * 101 * category)];
}
std::int32_t& ScriptComeOutStat(std::int32_t column, std::int32_t total, int kind)
{
    // Totals 2 to 12 become rows 0 to 10 of each kind.
    return Seam.ComeOut[At(column + SeatPeriodCount * (total - 2) + SeatPeriodCount * 11 * kind)];
}
std::int32_t& ScriptRollsSinceEvent(RollEvent event) { return Seam.RollsSince[At(event)]; }
std::int32_t ScriptBankrollGraphCount() { return 0; }
Money ScriptBankrollMovingAverage(SeatIndex seat, std::int32_t) { return Game.Bankroll[At(seat)]; }

namespace {
// Rows of 45 statistics columns each: the current session into the last one (copy), periods
// 0 and 2 cleared; or every period erased.
template <class T, std::size_t N>
void RollOverColumns(std::array<T, N>& table, bool keep, bool copy)
{
    for (std::size_t base = 0; base + SeatPeriodCount <= N; base += SeatPeriodCount) {
        T* row = table.data() + base;
        for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
            if (!keep) {
                for (int p = 0; p < PeriodCount; ++p) row[SeatPeriodIndex(seat, p)] = 0;
                continue;
            }
            // Must precede the clearing of period 2. Without copy, period 3 keeps the earlier
            // session's figures.
            if (copy) row[SeatPeriodIndex(seat, 3)] = row[SeatPeriodIndex(seat, 2)];
            row[SeatPeriodIndex(seat, 0)] = 0;
            row[SeatPeriodIndex(seat, 2)] = 0;
        }
    }
}
}  // namespace

void ScriptRollOverSessionStatistics(bool keepPrevious)
{
    // Read first, since the next call clears this very count. Seat 0's entry decides for all seats
    // and tables.
    const bool hadRolls = Game.RollEventCounts[At(SeatPeriodIndex(0, 2))] > 0;
    RollOverColumns(Game.RollEventCounts, keepPrevious, hadRolls);
    RollOverColumns(Game.RollsPlayed, keepPrevious, hadRolls);
    RollOverColumns(Seam.BetStats, keepPrevious, hadRolls);
    RollOverColumns(Seam.ComeOut, keepPrevious, hadRolls);
    Seam.RollsSince.fill(0);
    Seam.LayVig.fill(0);
    Seam.BuyVig.fill(0);
}
void ScriptRestartBankrollGraph() {}
