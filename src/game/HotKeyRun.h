// Running a hot key: Ctrl and a letter reads the row's auto-bet file as the script of seat 0,
// compiles it and runs it once. The script acts as the current player, under his permissions.
#pragma once

#include <functional>
#include <string>

#include "core/Types.h"

struct HotKeyRunHookSet {
    // Reads an auto-bet script file into the seat's script lines; false when it read
    // nothing. Empty: the game file's script reader, else the file's lines as they stand.
    std::function<bool(SeatIndex seat, const std::string& path)> OpenAutoBets;
    // The Auto-Bet window shows its chosen seat again (its player list's Click).
    std::function<void()> ShowEditorSeat;
};
void InstallHotKeyRunHooks(HotKeyRunHookSet hooks);

// Runs the hot key of Ctrl and the letter when a row has it: true when one was found (and
// run or refused with its message), false when the key is not a hot key. Does nothing while
// a hot key runs. Every way out clears HotKeyRunning and makes the next roll link the
// players' own scripts again.
bool RunHotKey(char letter);
