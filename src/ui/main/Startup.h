// The program's entry sequence: installs the window system's services, then runs start-up
// (folders, defaults, sounds, the main window, the start-up game, the opening screen).
// Returns false when the program is to end.
#pragma once

#include <functional>

class QWidget;

bool RunStartup(int argc, char** argv);

// The same with the About window shown through the given routine (tests close it).
bool RunStartup(int argc, char** argv, const std::function<void(QWidget* mainWindow)>& showAbout);
