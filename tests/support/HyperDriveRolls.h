// Rolls in Hyper-Drive for the tests that hold one run against one roll a call.
#pragma once

#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"

// `rolls` rolls in Hyper-Drive, in one run (Auto-Stop ends it) or one roll per call, with
// `afterEachRoll` called where the roll refreshes `window`.
template <typename AfterEachRoll>
void RollInHyperDrive(int rolls, bool oneRun, RefreshWindow window, AfterEachRoll afterEachRoll)
{
    RegisterWindowRefresh(window, {[] { return true; }, {}, afterEachRoll});
    Game.HyperDriveActive = FlagOn;
    if (oneRun) {
        Dice.AutoStopInterval = Dollars(rolls);
        Game.AutoRollActive = FlagOn;
        RollDice();
    } else {
        for (int i = 0; i < rolls; ++i) RollDice();
    }
    ClearWindowRefreshes();
}
