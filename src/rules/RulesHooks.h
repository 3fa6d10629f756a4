// What the bet rules hand to windows, sounds, logs and the statistics: the program installs
// these hooks (tests record them); each one left empty does nothing or answers its default.
// The rules decide when a hook is called (Hyper-Drive, sound switches, notice classes);
// the hook only carries the call out.
#pragma once

#include <functional>
#include <string>

#include "core/Types.h"

struct SettleDialogState;

struct RulesHookSet {
    // Drawing.
    std::function<void()> RedrawLayout;                              // the live layer and panels
    // One check just dropped at (x, y): drawn at once with the lammers over it, unless bets
    // are shown as numbers.
    std::function<void(SeatIndex, BetSlot, std::int32_t x, std::int32_t y)> DrawDroppedCheck;
    std::function<void(SeatIndex, BetSlot)> DrawOnOffLammer;
    std::function<void()> ShowPlayerStatus;
    // One check of the bank-limit shower, straight onto the visible layout picture.
    std::function<void(std::int32_t x, std::int32_t y, std::int32_t check)> DrawShowerCheck;

    std::function<bool()> ConfigureWindowActive;                         // frmConfigure is active

    // The key-in box over the table.
    std::function<bool()> KeyInBoxVisible;
    // When the box stands on slot `from`, it moves to slot `to`.
    std::function<void(BetSlot from, BetSlot to)> RetagKeyInBox;

    // The Winner dialog, shown modally; returns the button clicked (0..6) and leaves what the
    // user typed or chose in the state's choice part.
    std::function<int(SettleDialogState&)> ShowSettleDialog;
};

extern RulesHookSet RulesHooks;

void InstallRulesHooks(RulesHookSet hooks);
