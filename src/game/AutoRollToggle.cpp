// The one switch of automatic rolling. Stopping lives with the dice (dice/AutoRoll); starting
// runs the roll loop, which ties the whole table together, so it lives here beside RollDice.
#include <string>

#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"

namespace {

void ToggleAutomaticRolling()
{
    // Case 1. Running: stop.
    if (Game.AutoRollActive) {
        StopAutoRoll();
        return;
    }
    // Case 2. A script is running: offer to interrupt it; rolling is not started.
    if (Game.AutoBettingRunning) {
        const SeatIndex bettor = Game.AutoBettor;
        if (AskUser((bettor >= 0 && bettor < SeatCount ? Game.PlayerNames[static_cast<std::size_t>(bettor)] : std::string()) +
                        "'s script processing.\r\rDo you want to interrupt auto-betting?",
                    "Auto-Bet Active", 640, 9222) == AnswerYes) Game.AutoBettingRunning = 0;
        return;
    }
    // Case 3. A roll is in progress: nothing.
    if (Dice.RollInProgress) return;
    // Case 4. Start.
    Game.AutoRollActive = FlagOn;
    if (Dice.Throttle != 12) {
        Game.HyperDriveActive = FlagOn;
        EnterHyperDriveDisplay();
    }
    ShowAutoRollCaptions();
    RollDice();
}

} // namespace

void ToggleAutoRoll()
{
    TrapErrors("sub ToggleAutoRoll", [] { ToggleAutomaticRolling(); });
}
