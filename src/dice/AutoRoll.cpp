#include "dice/AutoRoll.h"

#include <string>

#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "logs/EventsLog.h"

void ShowAutoRollCaptions() { CallHook(RollHooks.SetAutoRollCaptions, std::string(AutoRollButtonCaption())); }

void EnterHyperDriveDisplay()
{
    CallHook(RollHooks.SetTableTimersEnabled, false);
    CallHook(RollHooks.ShowHyperDriveBanner);
}

namespace {

// Hyper-Drive keeps no check stacks: as it ends, every seat's are rebuilt.
void RebuildChecksAfterHyperDrive()
{
    if (!RollHooks.UpdateBetChecks) return;
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        for (BetSlot slot = 1; slot <= 91; ++slot) RollHooks.UpdateBetChecks(seat, slot);
        for (BetSlot slot = 100; slot <= 199; ++slot) RollHooks.UpdateBetChecks(seat, slot);
    }
}

void StopRunningRoll()
{
    // Step 1.1.
    Game.AutoRollActive = 0;
    if (!Game.HyperDriveActive) {
        // Step 1.3. Stopping Auto-Roll.
        ShowAutoRollCaptions();
        return;
    }
    // Step 1.2. Stopping Hyper-Drive.
    Game.HyperDriveActive = 0;
    // Step 1.2.2. A minimised main window tells it in its caption; step 1.2.3, the reason is
    // shown in either case. A stop the minimised window did not see is told as the main
    // window tells a stop it finds on being restored: an OK button, no picture.
    const bool minimised = RollHooks.MainWindowMinimized && RollHooks.MainWindowMinimized();
    if (minimised) CallHook(RollHooks.SetMainCaption, std::string("Kolvarin Hyper-Drive Stopped"));
    if (!Game.AutoRollStopReason.empty())
        AskUser(Game.AutoRollStopReason, "Hyper-Drive Stopped", 540, minimised ? 1 : 513);
    ShowAutoRollCaptions();
    if (Game.Shooter >= 1 && Game.Shooter <= 8) CallHook(RollHooks.BringStatusToFront, Game.Shooter);
    RebuildChecksAfterHyperDrive();
    CallHook(RollHooks.RedrawLayout);
}

// Money rounded down to a whole number (7.9 gives 7).
Money WholePart(Money m) { return m / MoneyScale * MoneyScale; }

} // namespace

const char* AutoRollButtonCaption()
{
    if (Game.AutoRollActive) return Game.HyperDriveActive ? "Stop &Hyper-Drive" : "Stop &Auto-Roll";
    return Dice.Throttle == 12 ? "Start &Auto-Roll" : "Start &Hyper-Drive";
}

void StopAutoRoll()
{
    if (Game.AutoRollActive) TrapErrors("sub ToggleAutoRoll", [] { StopRunningRoll(); });
}

void ChangeThrottle(std::int32_t throttle)
{
    Dice.Throttle = throttle < 0 ? 0 : throttle > 12 ? 12 : throttle;
    if (Game.AutoRollActive) {
        if (Dice.Throttle == 12 && Game.HyperDriveActive) {
            // Hyper-Drive ends here as much as at a stop: Auto-Roll draws what it left.
            Game.HyperDriveActive = 0;
            RebuildChecksAfterHyperDrive();
            CallHook(RollHooks.RedrawLayout);
            CallHook(RollHooks.SetTableTimersEnabled, true);
        } else if (Dice.Throttle != 12 && !Game.HyperDriveActive) {
            Game.HyperDriveActive = FlagOn;
            EnterHyperDriveDisplay();
        }
    }
    ShowAutoRollCaptions();
}

void PromptAutoStop()
{
    Messages.PresetText1 = MoneyText(Dice.AutoStopInterval);
    if (AskUser("How often (number of rolls) would you like Auto-Roll / Hyper-Drive to automatically stop?  \r\r"
                    "(This is in addition to any auto-stops commanded through auto-betting.  "
                    "Enter 0 for no automatic stopping.)\r",
                "Set Auto-Roll / Hyper-Drive Auto-Stop", 540, 105) == AnswerCancel) return;
    Dice.AutoStopInterval = Game.AmountArg < 0 ? 0 : WholePart(Game.AmountArg);
}

void PromptAutoRollDelay()
{
    Messages.PresetText1 = MoneyText(Dice.AutoRollDelay);
    if (AskUser("Enter seconds of delay desired between rolls \r\r(min 0, max 300, fractional amounts allowed.)\r",
                "Set Auto-Roll Time Delay", 540, 105) == AnswerCancel) return;
    const Money typed = Game.AmountArg;
    Dice.AutoRollDelay = typed < 0 ? 0 : typed > Dollars(300) ? Dollars(300) : typed;
}
