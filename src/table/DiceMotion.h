// The dice on the layout, as positions and choices: where they rest, where they tumble to
// during a roll, which faces the tumbling dice show and which sound the roll plays. The
// drawing of the frames is table/draw/DiceSprites.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "table/CheckPositions.h"

// Resting places: in front of the shooter, or at the top centre with nobody shooting or
// with " Stationary Ctr".
void RestingDicePlaces(DesignPoint& die1, DesignPoint& die2);

// The full path of the dice sound the roll plays, or "" for none (no choice, sounds off,
// or no sound files at all).
std::string ChooseDiceSoundPath();

// A rectangle in pixels of the live picture (the key-in box while it is visible).
struct PixelRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};
// The main window reports the key-in box: returns false while it is hidden.
void InstallKeyInBoxProbe(std::function<bool(PixelRect&)> probe);
bool KeyInBoxRect(PixelRect& rect);

// The die's 32-pixel square at the design centre (x, y) lies on the rectangle.
bool DieSquareOverlaps(std::int32_t x, std::int32_t y, const PixelRect& rect);

// One frame's places. " Normal": random places at the far end from the shooter, die 2 never
// within 32 units of die 1 in both directions, neither on the visible key-in box;
// " Stationary" and " Stationary Ctr": a small jolt from where the dice lay at the start.
void ChooseTumblePlaces(const DesignPoint& start1, const DesignPoint& start2, DesignPoint& die1, DesignPoint& die2);

// A tumbling die's face: 1..5 (the tumbling dice never show a 6).
std::int32_t TumbleFace();

// The animation's own uniform random numbers in [0, 1) (not the dice generators).
double AnimationRandom();
void SeedAnimationRandom(std::uint64_t seed);
