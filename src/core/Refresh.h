// The two dispatchers that bring every open window up to date. The secondary windows do not
// watch the game state: each registers its refresh routines here when it is created, and the
// dispatchers call them for every open window in a fixed order.
#pragma once

#include <functional>

// The secondary windows, in the order RefreshAllWindows visits them.
enum class RefreshWindow {
    DicePad,          // frmRYON: its paint routine
    Bankroll,         // frmBankroll
    Sessions,         // frmSessions
    RollTotals,       // frmRollTotals
    RollFreqs,        // frmRollFreqs
    CheckStacks,      // frmCheckStacks
    DiceRollFiles,    // frmDiceRollFiles
    AutoBet,          // frmAutoBet
    AutoPlay,         // frmAutoPlay
    Hands,            // frmHands
    Summary,          // frmSummary
    BetResults,       // frmBetResults
    BetTrends,        // frmBetTrends
    EventsLog,        // frmEventsLog
};
inline constexpr int RefreshWindowCount = 14;

// A window's part in the dispatchers. IsOpen reads its open flag; SetUp is its full refresh
// (player lists, selectors, figures), AfterRoll its light update. Either may be empty: a
// window without one is skipped by that dispatcher.
struct WindowRefresh {
    std::function<bool()> IsOpen;
    std::function<void()> SetUp;
    std::function<void()> AfterRoll;
};
void RegisterWindowRefresh(RefreshWindow window, WindowRefresh refresh);
void UnregisterWindowRefresh(RefreshWindow window);

// The main window's status panels (ShowPlayerStatus), redrawn unless Hyper-Drive runs.
void RegisterStatusPanelRefresh(std::function<void()> showPlayerStatus);

// The light update after each roll, also during Hyper-Drive: Bankroll, Bet Results,
// CheckStacks, Roll Totals, Roll Frequencies, Summary, Bet Trends, Dice Roll Files, Events
// Log, Auto-Play, Hands, then the status panels unless Hyper-Drive runs.
void UpdateWindowsAfterRoll();
// Whether UpdateWindowsAfterRoll has anything to refresh.
bool WindowsFollowTheRolls();
// The light update of one window while it is open (a bet change reaches the Bet Results and
// CheckStacks windows this way).
void UpdateOpenWindow(RefreshWindow window);
// The full set-up of one window while it is open (what RefreshAllWindows does for each).
void SetUpOpenWindow(RefreshWindow window);
// The full rebuild after a game is opened, a session started, a seat changed, settings
// changed or a notice class hidden: every open window's set-up in the RefreshWindow order
// (the Events Log has none), then UpdateWindowsAfterRoll.
void RefreshAllWindows();

// Forgets every registration (tests).
void ClearWindowRefreshes();
