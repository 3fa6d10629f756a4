#include "stats/StatsState.h"

#include "stats/BankrollGraph.h"
#include "stats/RollTotals.h"
#include "stats/StatisticsReports.h"

#include <cmath>

#include "core/GameState.h"
#include "platform/Printer.h"

StatsState Stats;

void ResetStatsState()
{
    // The store is close to a megabyte: copy from a static zero image, not a temporary.
    static const StatsState zero{};
    Stats = zero;
    // The windows' figure tables and the reference lines and printing state beside it.
    ResetRollTotalsTables();
    RefLines = RefLineState{};
    Reports = ReportState{};
}

void SetStatisticsWindowDefaults()
{
    Stats.SummaryPeriod = 2;                // "Current session"
    Stats.HandsPeriod = 2;
    Stats.RollTotalsPeriod = 2;
    Stats.BetResultsPeriod = 2;
}

std::int32_t BankrollGraphsPerPageFor(double printableHeight)
{
    const double height = std::nearbyint(printableHeight);      // halves to even
    const auto blocks = static_cast<std::int64_t>(height) - 660;
    // At least one graph per page, so that a full page is always sent.
    return blocks < 4700 ? 1 : static_cast<std::int32_t>(blocks / 4700);
}

void SetBankrollGraphDefaults()
{
    Stats.BankrollGraphScale = Dollars(1);
    Stats.BankrollGraphBaseScale = Dollars(1);
    Stats.BankrollGraphTop = Dollars(150);
    Stats.BankrollGraphAdjustType = 3;      // auto-shift with snap-back scale
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) Stats.BankrollHistoryStore[seat] = Dollars(1);
    // The printer's page; without a printer, a letter page with 10.67 inches printable.
    const double printable = PrinterPageHeight();
    Stats.BankrollGraphsPerPage = BankrollGraphsPerPageFor(printable > 0 ? printable : 15360);
    Stats.BankrollGraphStyle = 1;           // striped
    Stats.BankrollGridLines = FlagOn;
    Stats.RefLine1Roll = 174;
    Stats.RefLine2Roll = 349;
    Stats.MovingAverageRolls = 120;
    Stats.ShowMovingAverage = FlagOn;
    Stats.RollTotalsBackColor = 0;          // black
}

void MarkBetStatisticsChanged()
{
    for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
        Stats.BetSlotsInHand[seat] = BetSlotMask{{~0ULL, ~0ULL}};
        Stats.BetSlotsInLastHand[seat] = BetSlotMask{{~0ULL, ~0ULL}};
    }
}


