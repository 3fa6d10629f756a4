// The start the busy-table tests of the roll share.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/StateReset.h"

// Every table reset, generator 3 seeded with `seed`, no throttle.
inline void StartSeededTable(std::int32_t seed)
{
    ResetAllState();
    Dice.RngChoice = 3;
    Ran2(seed);
    Dice.Throttle = 0;
}

// The seat taken by "Seat N" with `bankroll` in periods 0, 2 and 4, working its bets on the
// come-out as the table does.
inline void TakeSeat(SeatIndex seat, Money bankroll)
{
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    Game.PlayerNames[at(seat)] = "Seat " + std::to_string(seat);
    for (int period : {0, 2, 4}) Game.Bankroll[at(SeatPeriodIndex(seat, period))] = bankroll;
    for (BetSlot slot = 1; slot <= 100; ++slot)
        Game.WorksOnComeOut[at(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[at(SeatSlotIndex(0, slot))];
}
