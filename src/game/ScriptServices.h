// Binds the script services to the floors above them: opening a game reads each seated
// player's script file and empties the scripts it cannot read; the compiler reaches the
// editor buffer (it stores the shown script before linking, and writes the shown seat's
// block depths and indentation) whenever the Auto-Bet window is open.
#pragma once

void InstallScriptServices();

// New's step for the scripts, once the new session is set up: when any seat's script is
// active, the active scripts are compiled and linked unless they already are, run once, and
// the open windows brought up to date.
void RunActiveScriptsOnce();
