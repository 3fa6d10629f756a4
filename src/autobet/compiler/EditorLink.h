// What the compiler reads and writes of the Auto-Bet window. The editor installs the
// link when it opens; without one the window counts as closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ScriptEditorLink {
    // Copies the editor's working lines into the shown seat's script (StoreEditorScript).
    std::function<void()> StoreEditorScript;
    std::vector<std::string>* EditorLines = nullptr;        // elements 1..EditorLineCount
    std::vector<std::int32_t>* EditorLineDepths = nullptr;  // block depth per line, -1 unknown
    std::int32_t* EditorLineCount = nullptr;
    const std::int32_t* AutoIndent = nullptr;               // -1: re-indent by block depth
};

void InstallScriptEditorLink(ScriptEditorLink link);
const ScriptEditorLink& EditorLink();

// True when the link is complete enough to touch the editor's lines.
bool EditorLinesAvailable();
