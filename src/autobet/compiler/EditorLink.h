// What the compiler reads and writes of the Auto-Bet window. The editor installs the
// link when it opens; without one the window counts as closed.
#pragma once

#include <cstdint>
#include <functional>

#include "autobet/ScriptText.h"

struct ScriptEditorLink {
    // Copies the editor's working lines into the shown seat's script (StoreEditorScript).
    std::function<void()> StoreEditorScript;
    // The editor's lines 1..LineCount; the block pass writes each line's Depth (-1 unknown).
    ScriptText* EditorLines = nullptr;
    const std::int32_t* AutoIndent = nullptr;               // -1: re-indent by block depth
};

void InstallScriptEditorLink(ScriptEditorLink link);
const ScriptEditorLink& EditorLink();

// True when the link is complete enough to touch the editor's lines.
bool EditorLinesAvailable();
