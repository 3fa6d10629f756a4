// The secondary windows' part in opening the default game: every window the game was saved
// with open is shown again (taking its stored place as it loads), every other one is closed.
// The main window's own state and place come first, through its own part of the same hook.
// At start-up the game is opened before the main window is shown: the windows to show wait
// for it and its opening screen, and come up after them (so in front of the main window), in
// the game file's order.
#pragma once

#include <functional>

class QWidget;
struct GameFileImage;

// Installs the reopening into the game file's hooks; called once at start-up, before the main
// window is made.
void InstallWindowLayoutRestore();
// Shows or closes each secondary window as the opened image's open flags say, in the order
// the game file keeps them.
void RestoreSecondaryWindows(const GameFileImage& image);

// A window's place in the game file: the record of its place, then its first field there.
constexpr int GameFileOrder(int record, int field) { return record * 100 + field; }
// Shows a window the opened game reopens: at once, or, while the program's main window is not
// shown yet, once it is. order: the window's place in the game file (earlier shown first).
void ShowReopenedWindow(int order, const std::function<void()>& show);
// Shows the windows that waited for the main window, in their order; the game is left marked
// as modified or not as it was. Called once the main window and its opening screen are shown.
void ShowWaitingWindows();
