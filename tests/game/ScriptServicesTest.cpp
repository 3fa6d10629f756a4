// Opening a game reads each seated player's script through the script-file services.
#include <gtest/gtest.h>

#include <fstream>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/EditorLink.h"
#include "game/GameFile.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "support/TempFolder.h"

// Drives the installed hooks rather than the services directly: a script written to disk is opened
// into seat 2, a missing one is refused, and the seat is then emptied.
TEST(ScriptServices, TheGameFileReadsAndEmptiesSeatScripts)
{
    ResetAllState();
    // Hooks and editor link outlive a test, so both are kept here and put back at the end.
    const GameFileHooks saved = InstalledGameFileHooks();
    const ScriptEditorLink savedLink = EditorLink();
    InstallScriptServices();
    EXPECT_EQ(EditorLink().EditorLines, &AutoBetEditor.EditorLines);
    TempFolder folder("script-services");
    const std::string path = folder.Slashed() + "press.bet";
    // The unnamed stream closes at the end of this statement, so the text is on disk before it is
    // opened.
    std::ofstream(path, std::ios::binary) << "bet 5 on field\r\n";

    ASSERT_TRUE(InstalledGameFileHooks().OpenAutoBets(2, path));
    // Script lines count from 1.
    ASSERT_EQ(LineCount(AutoBet.ScriptLines[2]), 1);
    EXPECT_EQ(AutoBet.ScriptLines[2][1].Text, "bet 5 on field");
    EXPECT_EQ(AutoBet.AutoBetFileNames[2], path);
    EXPECT_FALSE(InstalledGameFileHooks().OpenAutoBets(2, folder.Slashed() + "missing.bet"));

    InstalledGameFileHooks().ClearSeatScript(2);
    EXPECT_EQ(LineCount(AutoBet.ScriptLines[2]), 0);
    EXPECT_EQ(AutoBet.AutoBetFileNames[2], "");
    InstallGameFileHooks(saved);
    InstallScriptEditorLink(savedLink);
}
