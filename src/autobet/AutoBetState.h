// State of the auto-bet subsystem shared by the compiler and the run-time: each seat's
// script lines and active flag, the compiled and linked programs, and the run-time's
// scratch buffers that every compilation recreates.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/ScriptText.h"
#include "autobet/TokenProgram.h"
#include "core/Types.h"

struct AutoBetState {
    // Seat 0 is the hot-key script, 1..8 the players' scripts; lines are elements 1..n
    // (element 0 is not a line). Written by the file reader and the editor.
    std::array<ScriptText, SeatCount> ScriptLines{};
    // Where the Auto-Bet window last stood in each seat's script (memory only).
    std::array<ScriptViewState, SeatCount> ScriptViews{};
    // -1 when the seat's script is active; element 0 is -1 when any seat 1..8 is.
    std::array<std::int32_t, SeatCount> AutoBetActive{};
    std::array<std::string, SeatCount> AutoBetFileNames{};
    std::int32_t AutoBetEditorPlayer = 0;      // seat shown in the Auto-Bet window
    std::array<std::int32_t, SeatCount> ScriptModified{};   // -1: changed since opened or saved
    std::int32_t AutoBetWindowOpen = 0;
    std::int32_t ShowStepsDuringPlay = 0;

    // The seat being compiled, and the linked program that AutoBetRun executes.
    TokenProgram ScriptTokens{TokenRecord{}};
    StringTable ScriptStrings{StringEntry{}};
    LinkedTokenProgram LinkedProgram{TokenProgram{TokenRecord{}}};
    StringTable LinkedStrings{StringEntry{}};
    std::int32_t SourceLineIndex = 0;          // line the tokeniser or a pass is on
    std::int32_t AutoBetsCompiled = 0;         // -1: LinkedProgram matches the active scripts

    // The run-time's buffers, recreated empty by every compilation.
    TokenProgram StatementBuffer{};
    std::int32_t StatementLength = 0;
    std::vector<std::int32_t> GosubStack{};
    std::int32_t AutoBetOneShotRun = 0;
    std::string StepMessages;                  // fault notes shown with the next step

    // The compiler's own scratch copy of the statement being checked.
    TokenProgram CheckBuffer{};
    std::int32_t CheckLength = 0;

    // Guard: -1 while a compilation or link runs.
    std::int32_t CompileInProgress = 0;
};

extern AutoBetState AutoBet;

void ResetAutoBetState();
