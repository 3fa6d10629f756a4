// Runs a piece of the program in a child process that is meant to be killed at a fixed point
// (a test hook raises SIGKILL there), so that a test can look at what the kill left on disk.
#pragma once

#include <functional>

// Forks; the child runs body and exits. True when the child died of SIGKILL.
bool RunUntilKilled(const std::function<void()>& body);

// For hooks inside body: kills the calling process at once, as a crash or `kill -9` would.
[[noreturn]] void KillThisProcess();
