// The Auto-Bet window's engine side: its place, the editor's display options, each seat's
// script output file and the script permissions. Kept in the game file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

struct EditorState {
    std::int32_t AutoBetWindowTop = 0;
    std::int32_t AutoBetWindowLeft = 0;
    std::int32_t AutoBetWindowHeight = 0;
    std::int32_t AutoBetWindowWidth = 0;

    std::int32_t ShowLineNumbers = 0;
    std::int32_t EditorFontItalic = 0;
    std::int32_t EditorFontBold = 0;
    std::int32_t EditorFontSize = 0;          // points; 9 when 0 or less

    // Per seat (element seat).
    std::array<std::string, SeatCount> AutoBetOutputFile{};
    std::array<std::int32_t, SeatCount> PrevAutoBetActive{};
    // The permissions grid; a player joining gets -1, -1, 0.
    std::array<std::int32_t, SeatCount> AutoBetAllowNewSessions{};
    std::array<std::int32_t, SeatCount> AutoBetAllowProbRollFiles{};
    std::array<std::int32_t, SeatCount> AutoBetAllowActForOthers{};
};

extern EditorState AutoBetEditor;

void ResetEditorState();
