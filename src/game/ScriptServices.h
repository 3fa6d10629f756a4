// Binds the script-file services to the game file: opening a game reads each seated player's
// script file and empties the scripts it cannot read.
#pragma once

void InstallScriptServices();
