/*
 * Checks a seat's numbered check stack registers: moving through their list, storing typed text,
 * clearing, and choosing the four that stand on the rail. Values, names and the rail map live in
 * the global Game, while the checks lying on the table are kept in Checks. Storing, clearing or
 * choosing can change both, so the tests look at the register, the checks and the GameModified
 * mark together.
 */
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"
#include "rules/ChangeBet.h"
#include "stats/CheckStackRegisters.h"
#include "support/ScriptedMessageBox.h"
#include "table/ChecksState.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
// Gives a reference into the game, so a write through it bypasses StoreCheckStackValue and neither
// lays checks nor marks the game. Register #3 is slot 103.
Money& Register(SeatIndex seat, int reg) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, FirstCheckStack + reg))]; }
std::string& NameOf(SeatIndex seat, int reg) { return Game.CheckStackNames[Ix(seat + SeatCount * reg)]; }
// Maps a rail spot, 1 to 4, to the slot of the register shown there, which is 100 plus its number.
std::int32_t& Rail(SeatIndex seat, int spot) { return Game.RailSlotMap[Ix(SeatSlotIndex(seat, spot))]; }

// Checks lying on the table for the seat's slot.
int ChecksOn(SeatIndex seat, int slot)
{
    int n = 0;
    // Rows are numbered from 1, so the row at CheckDropCount is still in use and must be counted.
    for (int row = 1; row <= Checks.CheckDropCount; ++row)
        if (Checks.CheckDrops[Ix(row)].Seat == seat && Checks.CheckDrops[Ix(row)].Slot == slot) ++n;
    return n;
}

class CheckStackRegisters : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Game.PlayerNames[1] = "Ann";
        // Cleared last, so that the mark seen by a test comes from its own changes.
        Game.GameModified = 0;
    }
};

// The grid of 25 rows: large step 24, scrolled to the end at #75.
TEST_F(CheckStackRegisters, KeysMoveTheBoxAndScroll)
{
    constexpr int H = 16;
    // This is 407 high: 25 whole rows of 16, and a rest of 7 that does not count as a row. A page
    // is one row less than the grid holds, and the last top row is 100 - 25 = 75.
    constexpr int gridHeight = 25 * H + 7;
    const CheckStacksRows rows = FigureCheckStacksRows(gridHeight, H);
    EXPECT_EQ(rows.Rows, 25);
    EXPECT_EQ(rows.LargeStep, 24);
    EXPECT_EQ(rows.Maximum, 75);
    struct Case {
        const char* What;
        CheckStackCursor From;
        CheckStackMove Move;
        int Register, TopRow;
    } cases[] = {
        {"Page Down from #90 stops at #99", {90, 70}, CheckStackMove::PageDown, 99, 75},
        {"Page Down from the top", {3, 0}, CheckStackMove::PageDown, 27, 24},
        {"Page Up from #10 lands on #0", {10, 5}, CheckStackMove::PageUp, 0, 0},
        {"Page Up from #60", {60, 50}, CheckStackMove::PageUp, 36, 26},
        {"Up at #0 does nothing", {0, 0}, CheckStackMove::Up, 0, 0},
        {"Up inside the grid", {7, 0}, CheckStackMove::Up, 6, 0},
        {"Up in the first shown row scrolls", {30, 30}, CheckStackMove::Up, 29, 29},
        {"Down at #99 scrolled to the end does nothing", {99, 75}, CheckStackMove::Down, 99, 75},
        {"Down inside the grid", {3, 0}, CheckStackMove::Down, 4, 0},
        {"Down in the last whole row scrolls", {24, 0}, CheckStackMove::Down, 25, 1},
        {"Up from a register scrolled away above", {0, 5}, CheckStackMove::Up, 0, 4},
    };
    // Register and top row move together but are limited separately: Page Down from {90, 70} aims
    // at 114 and 94 and ends at 99 and 75. Down from #24 with top row 0 leaves the shown rows 0 to
    // 24, so the top row becomes 1.
    for (const Case& c : cases) {
        const CheckStackCursor to = MoveCheckStackCursor(c.From, c.Move, rows, H, gridHeight);
        EXPECT_EQ(to.Register, c.Register) << c.What;
        EXPECT_EQ(to.TopRow, c.TopRow) << c.What;
    }
    // A grid that holds every register does not scroll; a tiny one pages by one.
    EXPECT_EQ(FigureCheckStacksRows(120 * H, H).Maximum, 0);
    EXPECT_EQ(FigureCheckStacksRows(H + 1, H).LargeStep, 1);
    // A click below the last register takes #99.
    EXPECT_EQ(CheckStackRegisterAt(30 * H, H, 75), 99);
    // A height of 35 lies in row 2, and 2 + 10 = 12. The click before it gives 30 + 75 = 105,
    // which is past the end and so becomes 99.
    EXPECT_EQ(CheckStackRegisterAt(2 * H + 3, H, 10), 12);
}

TEST_F(CheckStackRegisters, WhatTheBoxShowsIsStoredAndMarksTheGame)
{
    // Register #3 on Ann's rail, #50 not.
    Rail(1, 2) = 103;
    StoreCheckStackValue(1, 3, "12.5");
    EXPECT_EQ(Register(1, 3), Dollars(12) + 5000);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_GT(ChecksOn(1, 103), 0);
    EXPECT_EQ(CheckStackBoxText(1, 3, false, false), "12.5");
    StoreCheckStackValue(1, 50, "-7");
    EXPECT_EQ(Register(1, 50), -Dollars(7));
    EXPECT_EQ(ChecksOn(1, 150), 0);
    // Storing what the register holds changes nothing.
    Game.GameModified = 0;
    // Both spellings read as the same 125000 units, so there is no change to mark.
    StoreCheckStackValue(1, 3, "12.50");
    StoreCheckStackName(1, 3, "");
    EXPECT_EQ(Game.GameModified, 0);

    // Text that is no number is 0; a pasted value beyond the registers' size is limited to it.
    for (const char* text : {"", "-", ".", "abc"}) {
        // A nonzero start shows that the text really stored a 0 and did not just leave the
        // register alone.
        Register(1, 4) = Dollars(1);
        StoreCheckStackValue(1, 4, text);
        EXPECT_EQ(Register(1, 4), 0) << text;
    }
    StoreCheckStackValue(1, 4, "500000000000000");
    EXPECT_EQ(Register(1, 4), MaxCheckStackValue);
    StoreCheckStackValue(1, 4, "-500000000000000");
    EXPECT_EQ(Register(1, 4), -MaxCheckStackValue);

    // Names; seat 0 (nobody seated) has registers but no rail.
    StoreCheckStackName(1, 7, "rent");
    EXPECT_EQ(NameOf(1, 7), "rent");
    // The third argument asks for the name instead of the value; the fourth shows a zero value as
    // 0 where it would otherwise stay blank.
    EXPECT_EQ(CheckStackBoxText(1, 7, true, false), "rent");
    EXPECT_EQ(CheckStackBoxText(1, 7, false, false), "");
    EXPECT_EQ(CheckStackBoxText(1, 7, false, true), "0");
    EXPECT_NO_THROW(StoreCheckStackValue(0, 1, "5"));
    EXPECT_EQ(Register(0, 1), Dollars(5));
    EXPECT_FALSE(IsRailRegister(0, 1));
    // Outside #0..#99 nothing is touched.
    StoreCheckStackValue(1, 100, "5");
    StoreCheckStackName(1, -1, "x");
    EXPECT_EQ(CheckStackBoxText(1, 100, false, true), "");
}

TEST_F(CheckStackRegisters, ClearingValuesAndNames)
{
    StoreCheckStackValue(1, 1, "25");  // on the rail by default
    ASSERT_GT(ChecksOn(1, 101), 0);
    Register(1, 60) = Dollars(3);
    NameOf(1, 1) = "one";
    NameOf(1, 60) = "sixty";
    // The second argument clears values, the third names. Clearing #1 must also take its checks
    // off the rail, which is why it was filled through StoreCheckStackValue.
    ClearCheckStacks(1, true, false);
    EXPECT_EQ(Register(1, 1), 0);
    EXPECT_EQ(Register(1, 60), 0);
    EXPECT_EQ(NameOf(1, 60), "sixty");
    EXPECT_EQ(ChecksOn(1, 101), 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    ClearCheckStacks(1, false, true);
    EXPECT_EQ(NameOf(1, 1), "");
    EXPECT_EQ(NameOf(1, 60), "");
    Game.GameModified = 0;
    ClearCheckStacks(1, true, true);   // nothing left to clear
    EXPECT_EQ(Game.GameModified, 0);
}

// Boxes by rail spot: element k is the box of spot k (the panel shows spot 4 at the top).
TEST_F(CheckStackRegisters, RailChoicesThatAreRefused)
{
    ScriptedMessageBox box;
    // Refused is the spot whose box is turned down. With equal numbers it is the later spot: the
    // two 7s stand at spots 3 and 4, and the answer is 4.
    struct Case {
        const char* What;
        std::array<std::string, 5> Boxes;
        int Refused;
        const char* Message;
    } cases[] = {
        {"7, 7, 2, 3 from the top", {"", "3", "2", "7", "7"}, 4, "Each CheckStack entry should be a different number."},
        {"two empty boxes are two zeros", {"", "", "5", "", "6"}, 3, "Each CheckStack entry should be a different number."},
        {"a pasted minus sign", {"", "1", "-5", "3", "4"}, 2, "Each CheckStack entry should be a number from 0 to 99."},
        {"pasted text", {"", "1", "2", "x", "4"}, 3, "Each CheckStack entry should be a number from 0 to 99."},
        {"a third digit", {"", "100", "2", "3", "4"}, 1, "Each CheckStack entry should be a number from 0 to 99."},
    };
    for (const Case& c : cases) {
        // The box collects messages across all cases, so it is emptied for the count below to
        // concern this case alone.
        box.Shown.clear();
        Game.GameModified = 0;
        EXPECT_EQ(AcceptRailStacks(1, c.Boxes), c.Refused) << c.What;
        ASSERT_EQ(box.Shown.size(), 1U) << c.What;
        EXPECT_EQ(box.Shown[0].Text, c.Message) << c.What;
        EXPECT_EQ(box.Shown[0].Title, "Set Visible CheckStacks");
        EXPECT_EQ(box.Shown[0].Flags, MbOk);
        // A refusal must leave the whole rail at its default of 101 to 104, even where the boxes
        // before the refused one were good.
        for (int spot = 1; spot <= 4; ++spot) EXPECT_EQ(Rail(1, spot), 100 + spot) << c.What;
        EXPECT_EQ(Game.GameModified, 0) << c.What;
    }
}

TEST_F(CheckStackRegisters, AcceptedRailChoiceMovesTheChecks)
{
    ScriptedMessageBox box;
    for (int reg : {1, 2, 3, 4, 10, 20, 30}) Register(1, reg) = Dollars(5);
    Register(1, 0) = Dollars(5);
    // Storing lays checks for the four default rail registers; the direct writes above gave the
    // other registers a value but no checks.
    for (int reg = 1; reg <= 4; ++reg) StoreCheckStackValue(1, reg, "30");
    ASSERT_GT(ChecksOn(1, 101), 0);
    // 0, 10, 20, 30 from the top box down.
    EXPECT_EQ(AcceptRailStacks(1, {"", "30", "20", "10", " 0"}), 0);
    EXPECT_TRUE(box.Shown.empty());
    // None of the old four is chosen again, so all their checks have to go.
    for (int reg = 1; reg <= 4; ++reg) EXPECT_EQ(ChecksOn(1, 100 + reg), 0) << reg;
    for (int reg : {0, 10, 20, 30}) {
        EXPECT_TRUE(IsRailRegister(1, reg)) << reg;
        EXPECT_GT(ChecksOn(1, 100 + reg), 0) << reg;
    }
    EXPECT_EQ(Rail(1, 4), 100);
    EXPECT_EQ(Rail(1, 1), 130);
    // These names go by rail spot, not by register: entry 104 is spot 4, which now shows #0.
    EXPECT_EQ(Core.BetNames[104], "CheckStack #0");
    EXPECT_EQ(Core.BetNames[103], "CheckStack #10");
    EXPECT_EQ(Core.BetNames[102], "CheckStack #20");
    EXPECT_EQ(Core.BetNames[101], "CheckStack #30");
    EXPECT_EQ(Game.GameModified, FlagOn);
    // Nobody seated: no rail to choose, nothing asked.
    EXPECT_EQ(AcceptRailStacks(0, {"", "5", "5", "7", "8"}), 0);
    EXPECT_TRUE(box.Shown.empty());
}

}  // namespace
