/*
 * Resets the whole engine state and checks the settings, the editor and the check denominations
 * that a first start then shows.
 */
#include <gtest/gtest.h>

#include "autobet/EditorState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"

TEST(BuiltInDefaults, CoreSettingsOfAFirstStart)
{
    // These two fields get other values first, so the checks below prove that the reset writes
    // them and does not merely find them untouched.
    Core.NoticeMask = 0;
    Game.PlayerNames[0] = "";
    ResetAllState();
    EXPECT_EQ(Game.PlayerNames[0], "House");
    EXPECT_EQ(Game.PlayerNames[1], "");
    EXPECT_EQ(Core.NoticeMask, 15);
    EXPECT_EQ(Core.SnapMouse, -1);
    EXPECT_EQ(Core.DisableAllSounds, 0);
    EXPECT_EQ(Core.DisableAutoBetSounds, 0);
    // The editor does not start empty: its list holds two entries after a reset.
    EXPECT_EQ(AutoBetEditor.EditorLines.size(), 2u);
    EXPECT_EQ(Core.AutoIndent, -1);
    EXPECT_EQ(Core.HighlightBlocks, -1);
    EXPECT_EQ(Core.ShowSyntaxLists, -1);
    EXPECT_EQ(Core.KeyInReturnSpot, 31);
    EXPECT_EQ(Core.KeyInReturnColumn, 1);
    EXPECT_EQ(Core.KeyInReturnRow, 1);
    EXPECT_EQ(Core.StatusBoxAlignment, 95);
    EXPECT_EQ(Core.MoveWindowLeft, 90);
    EXPECT_EQ(Core.MoveWindowTop, 810);
    EXPECT_EQ(Core.DicePadWindowLeft, 90);
    EXPECT_EQ(Core.DicePadWindowTop, 810);
}

TEST(BuiltInDefaults, CheckDenominations)
{
    ResetAllState();
    // The denominations are checked from index 1 to 5, rising from 1 to 500 dollars.
    EXPECT_EQ(Game.CheckDenominations[1], Dollars(1));
    EXPECT_EQ(Game.CheckDenominations[2], Dollars(5));
    EXPECT_EQ(Game.CheckDenominations[3], Dollars(25));
    EXPECT_EQ(Game.CheckDenominations[4], Dollars(100));
    EXPECT_EQ(Game.CheckDenominations[5], Dollars(500));
}
