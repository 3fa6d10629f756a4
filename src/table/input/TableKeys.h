// The table's one key handler, as a decision: which command a key with its modifiers runs,
// after the handler's stop questions, its click-mode ending and the key-in commit. The
// main window asks once per key and carries the command out.
#pragma once

#include <cstdint>

// Virtual-key codes the table takes.
enum : std::int32_t {
    VkBack = 8, VkTab = 9, VkReturn = 13, VkShift = 16, VkControl = 17, VkMenu = 18, VkEscape = 27,
    VkSpace = 32, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkDelete = 46,
    Vk0 = 48, Vk9 = 57, VkA = 65, VkC = 67, VkP = 80, VkZ = 90,
    VkF1 = 112, VkF2 = 113, VkF3 = 114, VkF4 = 115, VkF5 = 116, VkF6 = 117, VkF7 = 118,
    VkF8 = 119, VkF9 = 120, VkF11 = 122, VkF12 = 123,
};

enum class TableKeyCommand {
    None,                 // the key does nothing (more)
    PreviousSeat, NextSeat,
    RemoveAllBets, SaveView, RestoreView, CallAllOn, CallAllOff,
    StopRecorder, RemoveBet, RollDice, AutoPlay, AutoBet, BuyPlaceBet, CallOn, CallOff,
    DiceRollFiles, KeyInMode, BetsAsNumbers, DicePad,
    PassDice, TableMove, FlashBets, CentreDisplay,
    HotKey,
    CheckRingLeft, CheckRingRight, SelectRackCheck,
    MoveKeyInBox,
};

struct TableKeyContext {
    bool KeyInBoxShown = false;
    std::int32_t SeatedPlayers = 0;
    bool RecorderOn = false;          // DiceRollFileMode not OFF
    bool HotKeyRunning = false;
    bool FromDicePad = false;         // the key came from the dice pad window
    // Whether the hot-key table has a row for the letter (upper case "A".."Z").
    bool (*HotKeyDefined)(char letter) = nullptr;
};

struct TableKeyDecision {
    TableKeyCommand Command = TableKeyCommand::None;
    std::int32_t Argument = 0;        // view number, rack check, hot-key letter, arrow key
};

// Steps after the stop questions, the Shift/Ctrl/Alt-alone test, the click-mode ending and
// the key-in commit, in the handler's order: the seat Tab, the Shift/Ctrl/Alt keys, every
// modifier but Alt, no modifier, the hot keys (Ctrl+A..Z only), the dice pad's cut-off,
// then the arrows and rack digits. `modifiers` is the whole value (1 Shift, 2 Ctrl, 4 Alt).
TableKeyDecision DecideTableKey(std::int32_t key, std::int32_t modifiers, const TableKeyContext& context);

// Shift, Ctrl or Alt pressed alone: the handler ends there.
constexpr bool IsModifierKey(std::int32_t key) { return key == VkShift || key == VkControl || key == VkMenu; }
