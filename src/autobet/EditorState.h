// The Auto-Bet window's engine side: its place, the editor's display options, each seat's
// script output file and the script permissions. Kept in the game file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "autobet/ScriptText.h"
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

    // The editor buffer: the working copy of the shown seat's script (AutoBetEditorPlayer)
    // while the window shows it, never fewer than one line; the window's scroll values and
    // selection; its caption. The window keeps its controls in step with these.
    ScriptText EditorLines = OneEmptyLine();
    ScriptViewState EditorView{};
    std::string EditorCaption = "Auto-Bet";
    // -1 only while Paste from file has OpenAutoBets insert a file at the caret.
    std::int32_t PasteFromFileMode = 0;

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
