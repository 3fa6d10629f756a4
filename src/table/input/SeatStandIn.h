// STAND-IN for the seats' own operations until they are built: a player joins a vacant seat
// with a name and a buy-in, so the table can be played. The owner of the seats replaces
// this file with the full joining (its questions, name vetting, Events Log line, status
// panel) and the seat moves.
#pragma once

#include "core/Types.h"

// Asks for a name and a buy-in and seats the player; false when the user cancelled.
bool AddPlayerAtSeat(SeatIndex seat);
// Moves a player to another seat. STAND-IN: the two seats exchange names, bets and bankrolls.
void SwapSeats(SeatIndex from, SeatIndex to);
