/*
 * Checks which command a key press on the table leads to, from the key, the modifiers and a small
 * context of what is going on. DecideTableKey only returns a command with an argument and carries
 * nothing out, so the tests need no game, no window and no reset. Each row builds its own context,
 * which makes the rows independent of one another and of their order.
 */
#include <gtest/gtest.h>

#include "table/input/TableInput.h"
#include "table/input/TableKeys.h"

namespace {

// Plays the part of the hot key lookup: P has a hot key and no other letter does, which is what
// sets Ctrl+P apart from Ctrl+Q.
bool OnlyP(char letter) { return letter == 'P'; }

using C = TableKeyCommand;

struct KeyRow {
    const char* Name;
    std::int32_t Key;
    std::int32_t Modifiers;
    TableKeyContext Context;
    C Command;
    // Its meaning depends on the command: the digit for views and rack checks, the key code for
    // hot keys and box moves, and 0 for the rest.
    std::int32_t Argument;
};

// Two players are the default because a seat change needs someone to change to: with one, Tab and
// Up give no command.
TableKeyContext Table(int seated = 2, bool box = false, bool recorder = false, bool dicePad = false)
{
    TableKeyContext context;
    context.SeatedPlayers = seated;
    context.KeyInBoxShown = box;
    context.RecorderOn = recorder;
    context.FromDicePad = dicePad;
    context.HotKeyDefined = OnlyP;
    return context;
}

TEST(TableKeys, DecisionTableOfKeysModifiersAndState)
{
    // Table() has no parameter for a running hot key, so the flag is set here. It must stop Ctrl+P
    // from starting a hot key inside another.
    TableKeyContext hotKeyRunning = Table();
    hotKeyRunning.HotKeyRunning = true;
    // The same key changes meaning with modifiers and context. Plain 3 selects a check, Shift
    // saves view 3, Ctrl restores it, and Shift with Ctrl counts as plain again. While the key-in
    // box is shown, 3 does nothing and Left moves the box instead of stepping the ring. From the
    // dice pad Left is ignored, but F2 still rolls.
    const KeyRow rows[] = {
        {"F2 rolls", VkF2, ModNone, Table(), C::RollDice, 0},
        {"Shift+Ctrl+F2 rolls", VkF2, ModShift | ModCtrl, Table(), C::RollDice, 0},
        {"Ctrl+F2 rolls", VkF2, ModCtrl, Table(), C::RollDice, 0},
        {"Alt+F2 does nothing", VkF2, ModAlt, Table(), C::None, 0},
        {"Ctrl+Alt+F2 rolls (not Alt alone)", VkF2, ModCtrl | ModAlt, Table(), C::RollDice, 0},
        {"F5 buys", VkF5, ModNone, Table(), C::BuyPlaceBet, 0},
        {"F6 calls ON", VkF6, ModNone, Table(), C::CallOn, 0},
        {"Shift+F6 calls all ON", VkF6, ModShift, Table(), C::CallAllOn, 0},
        {"Shift+F7 calls all OFF", VkF7, ModShift, Table(), C::CallAllOff, 0},
        {"Ctrl+F7 calls one OFF", VkF7, ModCtrl, Table(), C::CallOff, 0},
        {"Del removes", VkDelete, ModNone, Table(), C::RemoveBet, 0},
        {"Shift+Del removes all", VkDelete, ModShift, Table(), C::RemoveAllBets, 0},
        {"F9 key-in", VkF9, ModNone, Table(), C::KeyInMode, 0},
        {"F11 numbers", VkF11, ModNone, Table(), C::BetsAsNumbers, 0},
        {"Shift+3 saves view 3", Vk0 + 3, ModShift, Table(), C::SaveView, 3},
        {"Ctrl+3 restores view 3", Vk0 + 3, ModCtrl, Table(), C::RestoreView, 3},
        {"P passes", VkP, ModNone, Table(), C::PassDice, 0},
        {"Shift+P does nothing", VkP, ModShift, Table(), C::None, 0},
        {"Ctrl+P runs its hot key", VkP, ModCtrl, Table(), C::HotKey, VkP},
        {"Ctrl+Q has no hot key", 'Q', ModCtrl, Table(), C::None, 0},
        {"no hot key inside a hot key", VkP, ModCtrl, hotKeyRunning, C::None, 0},
        {"Ctrl+Left is no hot key", VkLeft, ModCtrl, Table(), C::CheckRingLeft, 0},
        {"Space flashes", VkSpace, ModNone, Table(), C::FlashBets, 0},
        {"C cycles the centre", VkC, ModNone, Table(), C::CentreDisplay, 0},
        {"Esc with the recorder OFF", VkEscape, ModNone, Table(), C::None, 0},
        {"Esc stops the recorder", VkEscape, ModShift, Table(2, false, true), C::StopRecorder, 0},
        {"Tab goes to the previous seat", VkTab, ModNone, Table(3), C::PreviousSeat, 0},
        {"Shift+Tab to the next", VkTab, ModShift, Table(3), C::NextSeat, 0},
        {"Tab with one player", VkTab, ModNone, Table(1), C::None, 0},
        {"Alt+Tab changes no seat", VkTab, ModAlt, Table(3), C::None, 0},
        {"Up is the next seat", VkUp, ModNone, Table(2), C::NextSeat, 0},
        {"Down the previous", VkDown, ModNone, Table(2), C::PreviousSeat, 0},
        {"Up with one player", VkUp, ModNone, Table(1), C::None, 0},
        {"Right steps the ring", VkRight, ModNone, Table(), C::CheckRingRight, 0},
        {"3 selects the $25 check", Vk0 + 3, ModNone, Table(), C::SelectRackCheck, 3},
        {"Shift+Ctrl+3 too", Vk0 + 3, ModShift | ModCtrl, Table(), C::SelectRackCheck, 3},
        {"6 is no rack check", Vk0 + 6, ModNone, Table(), C::None, 0},
        {"3 with the box shown", Vk0 + 3, ModNone, Table(2, true), C::None, 0},
        {"arrows move the box", VkLeft, ModNone, Table(2, true), C::MoveKeyInBox, VkLeft},
        {"arrows in the dice pad", VkLeft, ModNone, Table(2, false, false, true), C::None, 0},
        {"F2 in the dice pad rolls", VkF2, ModNone, Table(2, false, false, true), C::RollDice, 0},
    };
    for (const KeyRow& row : rows) {
        const TableKeyDecision decision = DecideTableKey(row.Key, row.Modifiers, row.Context);
        EXPECT_EQ(decision.Command, row.Command) << row.Name;
        // Checked for rows without a command too, so a refused key must not leave a stray argument
        // behind.
        EXPECT_EQ(decision.Argument, row.Argument) << row.Name;
    }
}

TEST(TableKeys, ModifierKeysAloneAreRecognised)
{
    EXPECT_TRUE(IsModifierKey(VkShift));
    EXPECT_TRUE(IsModifierKey(VkControl));
    // VkMenu is the Windows name for the Alt key.
    EXPECT_TRUE(IsModifierKey(VkMenu));
    EXPECT_FALSE(IsModifierKey(VkTab));
}

} // namespace
