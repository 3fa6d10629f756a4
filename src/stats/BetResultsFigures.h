// The figures of the Bet Results window: for the chosen seated players, bets and period, what
// is on the table now and was at the last throw, and for wagers, wins and losses the counts
// and amounts, highs, lows, averages, last values, the decisions of the latest roll, the rates
// per simulated hour, the net and net percentage, and the expected value of the action.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"
#include "stats/SummaryFigures.h"

struct BetResultsFigures {
    std::string CurrentNum, CurrentDollar, LastRollNum, LastRollDollar;
    // Rows 1..10 ("Total #" .. "Avg $ / hour"); row 11 of Net and Net % is the expected value.
    std::array<std::string, 12> Wagers, Wins, Losses;
    std::array<FigureText, 12> Net, NetPercent;
};

// selection: one character per bet of the list, "S" for a chosen bet (position i - 1 is bet i);
// other characters and positions past 91 choose nothing.
BetResultsFigures FigureBetResults(StatPeriod period, std::int32_t playerMask, const std::string& selection);
