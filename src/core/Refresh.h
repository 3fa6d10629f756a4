// The two dispatchers that bring every open window up to date. Windows register their
// refresh routines; the engine calls the dispatchers after a roll or a larger change.
#pragma once

#include <functional>

// The light update after each roll.
void UpdateWindowsAfterRoll();
// The full rebuild after a game is opened, a session started, a seat changed, settings changed.
void RefreshAllWindows();

// Hooks the program installs (tests may count calls through them).
void InstallRefreshHooks(std::function<void()> afterRoll, std::function<void()> refreshAll);
