// The seats at the rail: the three operations over all of one seat's data (exchange two
// seats, clear one, give one a bankroll) and the Players commands built on them (join,
// rename, move, cash out) with their questions and Events Log lines. Qt-free: the main
// window installs SeatHooks for what only it can do (its status panels, the table picture,
// the unsaved-script question, the Sessions Log rename dialog).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "autobet/scripts/SeatScripts.h"
#include "core/Types.h"

struct SeatHookSet {
    // Shows the panels of the seated players and hides the others at Table.StatusPanelLeft/Top.
    std::function<void()> SyncStatusPanels;
    // Rebuilds the table picture, the click map and the live layer (DrawTable).
    std::function<void()> DrawTable;
    // Redraws the live layer (RedrawLayout).
    std::function<void()> RedrawLayout;
    // Draws the dice in front of the shooter (DrawDice).
    std::function<void()> DrawDice;
    // Offers to save the seat's unsaved script; returns 6 Yes, 7 No or 2 Cancel
    // (7 when the seat has nothing to save). Left empty: nothing to save.
    std::function<std::int32_t(SeatIndex)> PromptSaveAutoBetScript;
    // In place of the file dialog captioned "Rename Sessions Log" (ShowFileDialog).
    std::function<void()> RenameSessionsLog;
};
extern SeatHookSet SeatHooks;
void InstallSeatHooks(SeatHookSet hooks);

// --- Seat data ---------------------------------------------------------------------------

// Exchanges every per-seat datum of two rail positions (from: the mover's seat, to: the rail
// position chosen); the seat references and window player sets follow, the mover becomes the
// current player, the table is drawn again and the move is logged.
void SwapSeats(SeatIndex from, SeatIndex to);
// Clears every per-seat datum of the seat and sets a new player's defaults. Leaves the name,
// the player count and the seat references to the caller; draws nothing.
void ResetSeat(SeatIndex seat);
// Sets every bankroll figure of the seat to the amount, stopped at BankrollBound either way
// (negative allowed: it switches the seat's negative-bankroll option on).
void SetSeatBankroll(SeatIndex seat, Money amount);

// --- The Players commands ----------------------------------------------------------------

// The Players menu opens: offers to stop automatic rolling or a running script first (true
// when it asked; the entries keep their states). Otherwise fills the entries' states.
bool OpenPlayersMenu(bool& addEnabled, bool& othersEnabled);
// "&Add (Buy in)": the hint that players join by a click on an open rail position.
void ShowAddPlayerHint();
// A press on a vacant rail position (CurrentPlayer already that seat): asks, takes a name
// and a buy-in and seats the player. False when the user declined or cancelled.
bool AddPlayerAtSeat(SeatIndex seat);
// "Re&name" for the current player.
void RenameCurrentPlayer();
// "&Move" for the current player: arms the click mode that the next press on a rail ends.
void RequestPlayerMove();
// "&Remove (Cash out)" for the current player.
void CashOutCurrentPlayer();

// --- Rules behind the commands -----------------------------------------------------------

// Rail position of a seat in the Events Log: "4-left" .. "1-left", "1-right" .. "4-right".
std::string StickName(SeatIndex seat);
// A name typed for a player, trimmed; empty when the name may not be used as one because it
// would not make a safe file name (blank, a leading '.', '/', '\\' or a control character).
bool PlayerNameIsSafe(const std::string& trimmedName);

// The contract bets a leaving player abandons: Come bets standing on a number and in action,
// and the Pass Line in action on a point.
struct AbandonedBets {
    std::int32_t ComeBets = 0;
    bool PassLine = false;
    Money Total = 0;
};
AbandonedBets AbandonedBetsOf(SeatIndex seat);
// The cash-out question and the cash-out line of the Events Log.
std::string CashOutQuestion(SeatIndex seat, const AbandonedBets& abandoned);
std::string CashOutLogLine(SeatIndex seat, const AbandonedBets& abandoned);

inline constexpr Money BuyInLimit = Dollars(9'999'999);
