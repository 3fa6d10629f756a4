// The roll cycle: RollDice throws the dice once, or, while AutoRollActive is set, again and
// again until something stops automatic rolling.
#pragma once

#include <cstdint>

// One roll, or the Auto-Roll / Hyper-Drive loop. Returns at once, doing nothing, when a
// roll, a compile or an auto-bet run is already in progress.
void RollDice();

// Stops automatic rolling when it runs; otherwise, unless a script is running (it then asks
// whether to interrupt it) or a roll is in progress, starts it in the form Throttle chooses
// (12 Auto-Roll, 0..11 Hyper-Drive) and runs the roll loop until it stops.
void ToggleAutoRoll();

// The largest bankroll, up or down, with which a roll may start.
inline constexpr std::int64_t BankrollLimitWhole = 9999999;
// The rolls a session may have.
inline constexpr std::int32_t SessionRollLimit = 100000000;
