// Opening the statistics windows from the main window's Statistics menu: each is created when
// it does not exist (its Load steps run) and otherwise only brought forward; with Ctrl held
// the window is owned by the main window and stays in front of it.
#pragma once

class QWidget;

enum class StatsWindowKind { Summary, Bankroll, RollTotals, RollFrequencies, BetResults, BetTrends, Hands, CheckStacks };
inline constexpr int StatsWindowKindCount = 8;

// Shows the window; owner non-null makes it an owned window of that one.
QWidget* ShowStatisticsWindow(StatsWindowKind kind, QWidget* owner = nullptr);
// The window if it is open, else null.
QWidget* StatisticsWindow(StatsWindowKind kind);
// Opens the windows whose open flag is set and closes the others (after a game is opened).
void SyncStatisticsWindows();
// Closes every open statistics window (the program's end, after the game was saved with
// their open flags).
void CloseStatisticsWindows();

// The program's part of the statistics reports (busy pointer, game file, the windows around
// the bankroll printout) and the reopening of the windows when a game is opened.
void InstallStatisticsWindows();
