/*
 * Turns a seat's stored bet runs and CheckStack registers into the texts and colours that are
 * painted; it reads Stats and Game and changes neither.
 */
#include "stats/BetTrendsViews.h"

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "stats/RollTotals.h"
#include "stats/StatsState.h"

namespace {
bool ValidSeat(SeatIndex seat) { return seat >= 0 && seat < SeatCount; }
}  // namespace

std::int32_t BetTrendRun(SeatIndex seat, BetSlot slot)
{
    if (!ValidSeat(seat) || slot < 1 || slot > LastTableBet) return 0;
    // Entry 1 is the signed run that UpdateBetTrend keeps; ClearBetTrend zeroes it together with
    // entry 0.
    return Stats.BetTrends[static_cast<std::size_t>(BetTrendIndex(seat, slot, 1))];
}

std::string BetTrendText(SeatIndex seat, BetSlot slot) { return FormatNumber(BetTrendRun(seat, slot), " #,#;-#,#"); }

std::int32_t BetTrendColor(SeatIndex seat, BetSlot slot)
{
    return BetTrendRun(seat, slot) < 0 ? StatColor(255, 0, 0) : StatColor(0, 0, 255);
}

CheckStackRow FigureCheckStackRow(SeatIndex seat, int reg, bool showZero)
{
    CheckStackRow row;
    if (!ValidSeat(seat) || reg < 0 || reg > 99) return row;
    // Register amounts share the BetAmounts array with the bets, so register 0 lies at slot
    // FirstCheckStack.
    const Money amount = Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, FirstCheckStack + reg))];
    const std::string& name = Game.CheckStackNames[static_cast<std::size_t>(seat + SeatCount * reg)];
    row.ShowValue = !TrimBlanks(name).empty() || amount != 0 || showZero;
    row.Value = PlainMoneyText(amount);
    row.Color = amount < 0 ? StatColor(255, 0, 0) : amount == 0 ? StatColor(0, 0, 0) : StatColor(0, 0, 255);
    row.Name = ConvertNonPrintingCharacters(name);
    return row;
}

std::int32_t UsableCheckStacksFontSize(std::int32_t size)
{
    // Tested before the lower bound, so that 0 gives 9 and not 6.
    if (size <= 0) return 9;
    if (size < 6) return 6;
    if (size > 12) return 12;
    return size;
}
