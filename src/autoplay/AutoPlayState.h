// Auto-play, hot-keys and dice pad: each player's automatic play options, the windows of
// the subsystem and the dice pad's settings. Kept in the game file.
#pragma once

#include <array>
#include <cstdint>

#include "core/Types.h"

struct AutoPlayState {
    // The Auto-Play window and the players selected in it (bit 2^seat).
    std::int32_t AutoPlayWindowOpen = 0;
    std::int32_t AutoPlayWindowTop = 0;
    std::int32_t AutoPlayWindowLeft = 0;
    std::int32_t AutoPlayPlayerMask = 0;

    // Per seat (element seat). A player joining gets 2, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0.
    std::array<std::int32_t, SeatCount> AutoAdjustBetAmounts{};   // 0 manual, 1 minor, 2 colour correction
    std::array<std::int32_t, SeatCount> AutoTakeFullOdds{};       // flags
    std::array<std::int32_t, SeatCount> AutoLayFullOdds{};
    std::array<std::int32_t, SeatCount> AutoDownPlaceBets{};
    std::array<std::int32_t, SeatCount> AutoPassDice{};           // -1: the player does not shoot
    std::array<std::int32_t, SeatCount> WinningBetRule{};         // 0 the Winner dialog, 1..7 a rule
    std::array<std::int32_t, SeatCount> LosingBetRule{};
    std::array<std::int32_t, SeatCount> LayBetsBias{};            // 0 nearest, 1 increase, 2 decrease
    std::array<std::int32_t, SeatCount> PlaceBetsBias{};
    std::array<std::int32_t, SeatCount> DoOddsBias{};
    std::array<std::int32_t, SeatCount> DontOddsBias{};

    // The Hot-Keys window.
    std::int32_t HotKeysWindowOpen = 0;
    std::int32_t HotKeysWindowTop = 0;
    std::int32_t HotKeysWindowLeft = 0;

    // The dice pad (its first place, DicePadWindowLeft/Top, is a core setting).
    std::int32_t DicePadWindowOpen = 0;
    std::int32_t DicePadWindowHeight = 0;
    std::int32_t DicePadWindowWidth = 0;
    std::int32_t DicePadOptions = 4;          // bits: the 36 combinations as a box, no counter, no extra buttons
    std::int32_t DicePadButtonColor = 0;      // 0xRRGGBB

    // The dice pad's hand-over to the roll: set just before the pad starts a roll, so that
    // the roll uses its faces (1..6); the roll clears PadRollPending.
    std::int32_t PadRollPending = 0;
    std::int32_t PadDie1 = 0;
    std::int32_t PadDie2 = 0;

    // Milliseconds of MillisecondClock(), moved by mouse moves over the layout and the dice
    // pad and by key presses: the Auto-Roll delay counts from it.
    std::int64_t LastActivityTime = 0;
};

extern AutoPlayState AutoPlay;

void ResetAutoPlayState();
