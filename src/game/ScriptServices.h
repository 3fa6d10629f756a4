// Binds the script services to the floors above them: opening a game reads each seated
// player's script file and empties the scripts it cannot read; the compiler reaches the
// editor buffer (it stores the shown script before linking, and writes the shown seat's
// block depths and indentation) whenever the Auto-Bet window is open.
#pragma once

void InstallScriptServices();
