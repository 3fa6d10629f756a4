// Running a hot key: Ctrl and a letter reads the row's auto-bet file as the script of seat 0,
// compiles it and runs it once. The script acts as the current player, under his permissions.
#pragma once

// Runs the hot key of Ctrl and the letter when a row has it: true when one was found (and
// run or refused with its message), false when the key is not a hot key. Does nothing while
// a hot key runs. Every way out clears HotKeyRunning and makes the next roll link the
// players' own scripts again.
bool RunHotKey(char letter);
