// State of the auto-bet run-time: where the run stands in the linked program, the condition
// it is deciding, the bounds of the range being reduced, and the clock of the run's yields.
// The statement buffer and the GOSUB stack are AutoBet's (autobet/AutoBetState.h), sized by
// every compilation.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

// Limits that keep a runaway script from exhausting memory: GOSUB depth, the strings one
// run may add to the string table, and the length of one string.
inline constexpr std::int32_t MaxGosubDepth = 1000;
inline constexpr std::size_t MaxRunStrings = 200000;
inline constexpr std::size_t MaxStringLength = 65536;
// Yields to the window system come at most this often while a run goes on.
inline constexpr std::int64_t RunYieldIntervalMs = 10;

struct RuntimeState {
    std::int32_t ProgramCounter = 0;     // index in LinkedProgram the run is at
    bool InConditionBlock = false;       // between IF / ELSEIF and THEN
    bool ConditionResult = false;        // the last condition decided
    std::int32_t ReduceStart = 0;        // exclusive bounds of the range being reduced
    std::int32_t ReduceEnd = 0;
    std::size_t SavedStringCount = 0;    // size of LinkedStrings when the run started
    std::int32_t StepWaiting = 0;        // -1 while a step waits for Next
    std::int64_t LastYieldMs = 0;        // MillisecondClock() at the last yield
    std::int64_t RunStartMs = 0;         // MillisecondClock() when the run started
    std::int32_t NewSessionsThisRun = 0; // restarts a new-session action made in this run
    std::int64_t StatementsExecuted = 0; // statements dispatched, over all runs (benchmarks)
};

extern RuntimeState Runtime;

void ResetRuntimeState();
