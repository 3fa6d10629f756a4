// The Sessions Logs: each player's log file, the Sessions window's place and what it shows.
// Kept in the game file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"
#include "logs/SessionsAnalysis.h"

struct SessionsState {
    // Per seat: the player's Sessions Log path (default the data folder, the lower-cased
    // player name and ".slg").
    std::array<std::string, SeatCount> SessionsLogPaths{};

    std::int32_t SessionsWindowOpen = 0;
    std::int32_t SessionsWindowTop = 0;
    std::int32_t SessionsWindowLeft = 0;
    std::int32_t SessionsWindowHeight = 0;
    std::int32_t SessionsWindowWidth = 0;
    std::int32_t SessionsViewMask = 7;        // won, broke-even and lost sessions; histogram view
    std::int32_t SessionsLogStatistic = 0;    // the session statistic analysed (0..31)
    std::int32_t SessionsLogPlayer = 0;       // the seat whose log the window shows

    // For the run of the program only (not in the game file).
    Money BreakPointLow = 0;                  // the Broke-even class: nets from low to high
    Money BreakPointHigh = 0;
    std::int32_t SessionsBarWidth = 0;        // bins per histogram bar; a refill makes 0 into 5
    std::int32_t SessionsFirstRow = 1;        // session at the top of the Data view
    SessionsAnalysis Analysis;                // the last analysis of the shown log
};

extern SessionsState Sessions;

void ResetSessionsState();
