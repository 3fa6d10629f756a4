// The secondary windows' part in opening the default game: every window the game was saved
// with open is shown again (taking its stored place as it loads), every other one is closed.
// The main window's own state and place come first, through its own part of the same hook.
#pragma once

struct GameFileImage;

// Installs the reopening into the game file's hooks; called once at start-up, before the main
// window is made.
void InstallWindowLayoutRestore();
// Shows or closes each secondary window as the opened image's open flags say, in the order
// the game file keeps them.
void RestoreSecondaryWindows(const GameFileImage& image);
