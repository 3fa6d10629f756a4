// The ATM (money withdrawn onto a bankroll or deposited back from it, within the bank limit
// and the bets on the table) and the end of play for a seat beyond the bank limit.
#pragma once

#include "core/Types.h"

// deposit 0: a withdrawal onto the bankroll; any other value: a deposit from it. An amount
// of 0 or less moves nothing and changes nothing.
void AtmTransaction(SeatIndex seat, int deposit, Money amount);

// For a seat whose bankroll is beyond the bank limit: stops automatic rolling and tells the
// user (with a shower of checks when the limit was broken upwards).
void BankrollLimitReached(SeatIndex seat);
