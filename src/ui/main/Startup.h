// The program's entry sequence: finds its folders, sets the defaults, creates and shows
// the main window and the opening screen. Returns false when the program is to end.
#pragma once

bool RunStartup(int argc, char** argv);
