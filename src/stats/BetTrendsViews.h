// What the Bet Trends and CheckStacks views paint for one player: each bet's current run of
// wins or losses, and each CheckStack register's amount and name.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

// The current run of the seat's bet (1..91): won decisions in a row, or lost ones below 0.
std::int32_t BetTrendRun(SeatIndex seat, BetSlot slot);
// The run of the seat's bet (1..91) as the list shows it: " 3", "-2", a blank for no run.
std::string BetTrendText(SeatIndex seat, BetSlot slot);
// Red (255, 0, 0) for a losing run, blue (0, 0, 255) otherwise.
std::int32_t BetTrendColor(SeatIndex seat, BetSlot slot);

// One register row (register 0..99 of the seat): the amount is shown when the register has a
// name (blanks alone are none), an amount, or zero values are displayed.
struct CheckStackRow {
    bool ShowValue = false;
    std::string Value;           // plain number form ("12.5", "-12.5", "0")
    std::int32_t Color = 0;      // red below 0, black at 0, blue above
    std::string Name;            // printable characters only
};
CheckStackRow FigureCheckStackRow(SeatIndex seat, int reg, bool showZero);

// A remembered grid font size made usable: 0 or less 9, below 6 6, above 12 12.
std::int32_t UsableCheckStacksFontSize(std::int32_t size);
