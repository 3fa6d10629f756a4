// State of the checks on the layout: every seat's check position on every bet, the
// ordered list of dropped checks the live layer paints, and the dice's resting places.
// Everything here is in design units (LayoutPoint) unless a field says pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

// One row of the check-drop list. Slot 0 marks a deleted row.
struct CheckDrop {
    std::int32_t Seat = 0;     // 1..8
    std::int32_t Slot = 0;     // 1..91 a table bet, 100..200 a CheckStack register on the rail
    std::int32_t Check = 0;    // sheet cell: 1..5 a denomination, 6 the "$" check
    std::int32_t X = 0;        // design point of the check's centre
    std::int32_t Y = 0;

    bool operator==(const CheckDrop&) const = default;
};

inline constexpr int MaxCheckDrops = 2000;       // rows 1..2000; row 0 is never used
inline constexpr int MaxStackChecks = 12;        // a 13th check turns the stack into "$"
inline constexpr int DollarCheck = 6;            // sheet cell of the "$" check
inline constexpr int AutoArrangeDropCount = 900; // above this many rows checks arrange themselves

struct ChecksState {
    // Check position of each seat on each slot, element SeatSlotIndex(seat, slot).
    // Seat 0, slot 0 and slots 92..99 stay 0.
    std::array<std::int32_t, SeatCount * SlotCount> BetSpotX{};
    std::array<std::int32_t, SeatCount * SlotCount> BetSpotY{};

    // The check-drop list in painting order: rows 1..CheckDropCount.
    std::array<CheckDrop, MaxCheckDrops + 1> CheckDrops{};
    std::int32_t CheckDropCount = 0;

    // Painting ranks, element SeatSlotIndex(seat, slot): lower is painted earlier.
    std::array<std::int32_t, SeatCount * SlotCount> BetDrawOrder{};

    // The dice on the layout: design centres of die 1 and die 2. Die1X of 0 or less means
    // the saved squares under the dice do not belong to the picture (nothing to lift off).
    std::int32_t Die1X = 0, Die1Y = 0, Die2X = 0, Die2Y = 0;
    // " Dice Action: " 0 Normal, 1 Stationary, 2 Stationary Ctr. The dice sound is the
    // core's choice (Core.DiceSound of Core.DiceSoundFiles).
    std::int32_t DiceAction = 0;
    std::string SoundPath;     // the dice sound last started

    // The pucks' centres as last drawn, pixels of the live picture.
    std::int32_t Puck1X = 0, Puck1Y = 0, Puck2X = 0, Puck2Y = 0;
};

extern ChecksState Checks;

// Zero state (no positions, empty list); the built-in defaults come from InitCheckPositions,
// SetMidwayCheckPositions and FillBetDrawOrder.
void ResetChecksState();
