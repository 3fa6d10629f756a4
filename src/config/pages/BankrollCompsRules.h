// The decisions of the Configure dialog's Bankroll and Comps pages.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

// --- Bankroll page ------------------------------------------------------------------------

// The refusal shown when no player is seated ("No Players").
void NeedAddPlayer();

// "Won:", "Lost:" or "Won/Lost:" by the sign of the seat's bankroll less its money invested.
std::string WonLostCaption(SeatIndex seat);

// Switching the seat's "Allow negative bankroll amounts" rule. Switching it off is refused,
// with a message that names the player, while the bankroll is below 0 or below the money on
// the layout; then the function returns false and the box must be checked again.
bool SetAllowNegativeBankroll(SeatIndex seat, bool allow);

// --- Comps page ---------------------------------------------------------------------------

// Sets or clears the bet's bit in Rules.CompBetSet (bets 1..31 bits 0..30 of set 1, 32..62 of
// set 2, 63..91 bits 0..28 of set 3).
void SetCountsForComps(BetSlot slot, bool counts);
// The built-in choice: every bet but the odds bets counts.
bool CountsForCompsByDefault(BetSlot slot);
