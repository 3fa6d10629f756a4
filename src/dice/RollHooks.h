// What the roll cycle hands to the windows: dice animation, redraws, check stacks, the
// Hyper-Drive banner, the main window's timers and caption, button captions, status panels
// and the repaint of the windows that follow a roll. The program installs the hooks; each
// one left empty does nothing, which is how the engine tests and benchmarks run.
#pragma once

#include <functional>
#include <string>

#include "core/Types.h"

struct RollHookSet {
    std::function<void()> AnimateDiceRoll;                      // dice sound and tumbling dice
    std::function<void()> RedrawLayout;                         // the live layer of the table
    std::function<void(SeatIndex, BetSlot)> UpdateBetChecks;    // rebuild one bet's stacks
    std::function<void()> DrawTable;                            // table picture, click map, layer
    std::function<void()> ShowHyperDriveBanner;                 // plain table + "Hyper-Drive Active"
    std::function<void(bool)> SetTableTimersEnabled;            // tmrCheckRing and tmrAmt
    std::function<bool()> MainWindowMinimized;
    std::function<void(const std::string&)> SetMainCaption;
    std::function<void(const std::string&)> SetAutoRollCaptions;   // Bankroll window and dice pad
    std::function<void(SeatIndex)> BringStatusToFront;          // picStatus(seat)
    std::function<void()> ShowPlayerStatus;                     // every seated player's panel
    std::function<bool()> EnteredBetPending;                    // the key-in box is visible
    std::function<void()> ApplyEnteredBet;                      // commit the amount being keyed
    std::function<void()> RepaintDicePad;
    std::function<void()> RefreshDiceRollFilesWindow;
    std::function<void()> RefreshEventsLogWindow;
    std::function<void()> ShowRollTotals;
    std::function<void()> ShowHands;
};

extern RollHookSet RollHooks;

void InstallRollHooks(RollHookSet hooks);

// Calls a hook when it is installed.
template <typename F, typename... A>
inline void CallHook(const F& hook, A&&... args)
{
    if (hook) hook(static_cast<A&&>(args)...);
}
