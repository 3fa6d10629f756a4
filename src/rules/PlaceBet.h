// The one entry of every bet change made at the table: PlaceBet refuses the optional bets
// the table does not offer, hands the change to the rule engine, gives the feedback of a
// changed bet (check sound, a dropped check or rebuilt stacks) and keeps the odds behind a
// changed flat bet within their limit.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

// amount: the requested change (positive adds, negative takes down, 0 applies the rules
// again); (x, y): the design point where a single added check is drawn.
void PlaceBet(SeatIndex seat, BetSlot slot, Money amount, std::int32_t x, std::int32_t y);
// PlaceBet of a CheckStack register (slot 100..199), which the scripts change on most of the
// statements that name one: its change goes straight to the register's own step. A register
// has no spot on the table: no check is drawn where it was dropped.
void PlaceCheckStack(SeatIndex seat, BetSlot slot, Money amount);

// The key-in box: applies the typed amount as the whole new amount of CurrentPlayer's bet on
// the slot its tag names, at the box's position (left, top). Returns the text the box then
// shows (the resulting amount, plain). A tag naming no slot 0..200 is a run-time error.
std::string ApplyEnteredBet(const std::string& tagText, const std::string& amountText, double left, double top);
