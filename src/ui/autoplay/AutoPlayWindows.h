// The windows of automatic play (the dice pad, the Hot-Keys and the Auto-Play windows): their
// parts in the engine's hooks, their open flags after a game is opened, and the hot keys'
// reading at start-up (their writing at exit is game/ExitSaves').
#pragma once

class QWidget;

// Installs the windows' hooks and the hot-key loader; called once at start-up.
void InstallAutoPlayWindows();
