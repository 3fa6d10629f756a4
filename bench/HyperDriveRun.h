// One run of Hyper-Drive through the real RollDice loop, shared by the Hyper-Drive benchmarks.
#pragma once

#include <cstdint>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"

// Runs exactly `rolls` rolls of Hyper-Drive (Auto-Stop ends the run).
inline void RunHyperDrive(std::int64_t rolls)
{
    Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(0, 2))] = 0;
    Dice.AutoStopInterval = Dollars(rolls);
    Game.AutoRollActive = FlagOn;
    Game.HyperDriveActive = FlagOn;
    RollDice();
}
