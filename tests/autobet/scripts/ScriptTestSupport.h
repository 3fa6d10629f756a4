// Helpers for the seat-script and script-file tests: a clean program state, a folder for
// files, and the editor hook counted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/scripts/SeatScripts.h"
#include "game/StateReset.h"
#include "support/TempFolder.h"

// Gives each test a reset program state, a temporary folder and an editor hook that counts its
// calls in shown. Helpers turn scripts into plain strings for comparison and move raw bytes to and
// from files. SetUp resets the state before installing the hook, and TearDown removes it because
// it captures this fixture.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallScriptEditorHooks({[this] { ++shown; }});
    }
    void TearDown() override { InstallScriptEditorHooks({}); }

    static std::vector<std::string> Texts(const ScriptText& text) { return LineTextsOf(text); }
    std::vector<std::string> SeatTexts(SeatIndex seat) const { return Texts(AutoBet.ScriptLines[static_cast<std::size_t>(seat)]); }
    std::vector<std::string> EditorTexts() const { return Texts(AutoBetEditor.EditorLines); }

    std::string PathOf(const std::string& name) const { return folder.Slashed() + name; }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps CR LF as written, and the temporary stream closes at the end of the
        // statement, so the file is complete before its path is returned.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The window open on a seat with the given text.
    void ShowSeat(SeatIndex seat, const std::vector<std::string>& lines)
    {
        // The seat's text is stored before the switch, which then brings it into the editor.
        AutoBet.ScriptLines[static_cast<std::size_t>(seat)] = ScriptTextOf(lines);
        AutoBet.AutoBetWindowOpen = -1;
        SwitchEditorSeat(seat);
    }

    TempFolder folder{"scripts"};
    int shown = 0;
};
