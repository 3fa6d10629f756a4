// The Configure dialog's engine side: the page shown, the pages' remembered scroll places and
// chosen seat, the settings only its pages hold (the probability display, print colours,
// abandoned bets) and each seat's starting-bankroll choice. Kept in the game file.
#pragma once

#include <array>
#include <cstdint>

#include "core/Types.h"

struct ConfigureState {
    std::int32_t ConfigTab = 0;               // the page shown, 0..9 (0 Checks/Dice)
    std::int32_t AdvantageScroll = 0;         // Advantage page's first row shown
    std::int32_t PayoffsScroll = 0;           // Payoffs page's first row shown
    std::int32_t BankrollTabSeat = 0;         // the seat the Bankroll page shows
    std::int32_t ProbabilityDisplayMode = 0;  // 0 percent, 1 +/- true percent, 2 rolls out of N, 3 +/- true rolls
    std::array<std::int32_t, 2> PrintColors{9, 13};   // indexes into the 16-colour palette
    std::int32_t PrintLossColor = 12;
    std::int32_t ReturnAbandonedBets = 0;     // flag: bets of a player who leaves go back to the player
    // Raised while the dialog loads its controls: change handlers with side effects return.
    std::int32_t FillingControls = 0;
    // The payoff editor's left and top on the Payoffs page (pixels), so it reopens on its cell.
    std::array<std::int32_t, 2> PayoffEditorPosition{};

    // Per seat 1..8 at index seat - 1: how a new session starts the seat's bankroll (0 the
    // amount, 1 ask, 2 carry forward) and the amount.
    std::array<std::int32_t, PlayerSeatCount> BankrollInitMode{};
    std::array<Money, PlayerSeatCount> BankrollInitAmount{};
};

extern ConfigureState Configure;

void ResetConfigureState();
