// Passing the dice: round the rail downwards from the shooter's seat (3 passes to 2, 1, 8,
// 7, ...), over empty seats, players who do not want to shoot and, while a point is on and
// a line bet is required without Put bets, players without a line bet.
#include <string>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollHooks.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"

namespace {

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The k-th seat after the shooter, k = 1..7.
SeatIndex SeatAfterShooter(int k)
{
    int s = Game.Shooter - k;
    if (s < 1) s += 8;
    return s;
}

bool Seated(SeatIndex seat) { return !Game.PlayerNames[Ix(seat)].empty(); }

bool HasLineBet(SeatIndex seat)
{
    return Game.BetAmounts[Ix(SeatSlotIndex(seat, 43))] > 0 || Game.BetAmounts[Ix(SeatSlotIndex(seat, 46))] > 0;
}

void ShowPassMessage(const std::string& text, std::int32_t flags)
{
    AskUser(text, "Pass the Dice", 205, flags);
}

// Gives the dice to the seat; credits it with the hand when the hand has no roll yet.
void HandTo(SeatIndex seat)
{
    Game.Shooter = seat;
    if (HandRollCount() == 0) Dice.OriginalShooter = seat;
}

} // namespace

void PassTheDice(std::int32_t mode)
{
    if (Game.Shooter < 0 || Game.Shooter > 8) Game.Shooter = 0;
    const bool quiet = Game.HyperDriveActive != 0;
    const std::int32_t players = SeatedPlayerCount();

    // Step 1. Nobody at the table.
    if (players == 0) {
        if (mode == 1 && !quiet) ShowPassMessage("Unable to pass the dice.\r\rThere are no players at the table.", 513);
        Game.Shooter = 0;
        Dice.OriginalShooter = 0;
        return;
    }

    // Step 2. The nearest seated seat (the last of the order when none is).
    SeatIndex nearest = SeatAfterShooter(7);
    for (int k = 1; k <= 7; ++k)
        if (Seated(SeatAfterShooter(k))) {
            nearest = SeatAfterShooter(k);
            break;
        }

    // Step 3. One player.
    if (players == 1) {
        if (mode == 1) {
            if (!quiet) ShowPassMessage("Unable to pass the dice.\r\rThere are no other players at the table.", 513);
        } else if (mode == 2) {
            HandTo(nearest);
        }
        return;
    }

    // Step 4. The first seat that takes the dice.
    const bool lineBetNeeded = Game.Point > 0 && TableBetNeededToShoot() == 1 && TableAllowPutBets() == 0;
    SeatIndex taken = 0;
    int barred = 0;     // want to shoot but have no line bet
    for (int k = 1; k <= 7; ++k) {
        const SeatIndex s = SeatAfterShooter(k);
        if (!Seated(s) || AutoPlay.AutoPassDice[Ix(s)] != 0) continue;
        if (lineBetNeeded && !HasLineBet(s)) {
            ++barred;
            continue;
        }
        taken = s;
        break;
    }

    // Step 5. Nobody takes them.
    if (taken == 0) {
        if (mode == 1 && !quiet) {
            std::string text = "Unable to pass the dice at this time.\r\r";
            const std::string rest = "but can't because a line bet is required and Put bets are not allowed.\r\r"
                                     "Please wait for a come-out roll or check the 'Allow Put bets' option on the "
                                     "'Bets tab' of the configuration screen.";
            if (barred == 0 && players == 2 && Game.Shooter > 0) text += Game.PlayerNames[Ix(nearest)] + " doesn't want to shoot.";
            else if (barred == 0) text += "None of the other players want to shoot.";
            else if (barred == 1) text += "There's one other player who wants to shoot " + rest;
            else text += "There are " + std::to_string(barred) + " other players who want to shoot " + rest;
            ShowPassMessage(text, 513);
        } else if (mode == 2) {
            HandTo(nearest);
        }
        return;
    }

    // Step 6. Seat `taken` gets the dice.
    if (mode == 1 && Logs.EventsLogOn && Logs.RecordShooterChanges) {
        AppendEventsLogLine("    The dice were passed to " + Game.PlayerNames[Ix(taken)]);
        if (Logs.EventsLogWindowOpen) CallHook(RollHooks.RefreshEventsLogWindow);
    }
    const SeatIndex old = Game.Shooter;
    Game.Shooter = taken;
    if (!quiet) {
        CallHook(RollHooks.ShowPlayerStatus);
        CallHook(RollHooks.BringStatusToFront, taken);
    }
    if (HandRollCount() == 0) {
        Dice.OriginalShooter = taken;
        return;
    }
    if (mode != 1) return;
    if (!quiet) {
        const std::string& from = Game.PlayerNames[Ix(old >= 0 && old < SeatCount ? old : 0)];
        if (taken == Dice.OriginalShooter)
            ShowPassMessage(from + " is passing the dice back to " + Game.PlayerNames[Ix(taken)] + " who originally started this hand.", 1);
        else
            ShowPassMessage(from + " is passing the dice to " + Game.PlayerNames[Ix(taken)] +
                                " who may finish the current hand and then roll his/her own hand.",
                            1);
    }
    CallHook(RollHooks.ShowRollTotals);
    CallHook(RollHooks.ShowHands);
}
