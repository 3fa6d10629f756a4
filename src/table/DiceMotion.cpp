/*
 * Decides where the dice lie and tumble, which faces they show and which sound goes with a roll,
 * without drawing or playing anything. RestingDicePlaces gives the places at rest;
 * ChooseTumblePlaces then gives new places for each frame and, for normal action, keeps them off
 * the key-in box that the installed probe reports. Random places, faces and sound picks all draw
 * from one engine, so the order of the calls decides the results after a given seed.
 */
#include "table/DiceMotion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "platform/Platform.h"
#include "table/ChecksState.h"
#include "table/TableView.h"

namespace {

// In front of each shooter's seat 1..8: die 1, die 2.
constexpr std::array<std::array<DesignPoint, 2>, 8> ShooterPlaces{{
    {{{140, 91}, {100, 123}}},
    {{{84, 340}, {94, 386}}},
    {{{154, 443}, {200, 453}}},
    {{{470, 453}, {516, 453}}},
    {{{732, 453}, {778, 453}}},
    {{{1048, 453}, {1094, 443}}},
    {{{1154, 386}, {1164, 340}}},
    {{{1149, 123}, {1109, 91}}},
}};
// The two centre dice lie 46 units apart around x 624, the middle of the 1248-unit design width.
constexpr DesignPoint CentreDie1{601, 97};
constexpr DesignPoint CentreDie2{647, 97};

// A place is drawn again at most this often; the excluded areas are far smaller than the
// area drawn from, so the limit only guards against a key-in box covering everything.
constexpr int MaxRedraws = 1000;

// Created and seeded from random_device on first use, then kept for the whole run;
// SeedAnimationRandom restarts this same engine.
std::mt19937_64& AnimationEngine()
{
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

std::function<bool(PixelRect&)>& KeyInBoxProbe()
{
    static std::function<bool(PixelRect&)> probe;
    return probe;
}

// Element 0 of the list holds the count as text and the names start at index 1. Text that does not
// begin with a number, a negative count or one too large for an int gives 0. A count of 5 in a
// list of four elements gives 3.
int DiceSoundFileCount()
{
    const std::vector<std::string>& files = Core.DiceSoundFiles;
    if (files.empty()) return 0;
    int n = 0;
    const std::string& text = files[0];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || n < 0) return 0;
    // Never more than the names the list actually holds.
    return std::min(n, static_cast<int>(files.size()) - 1);
}

DesignPoint RandomFarEndPlace()
{
    // Seats 5..8 are on the right, so their dice land at x 100..504; other shooters, and nobody
    // shooting, get x 750..1154. y runs over 50..399.
    const int base = Game.Shooter >= 5 ? 100 : 750;
    const int x = static_cast<int>(std::floor(405.0 * AnimationRandom())) + base;
    const int y = static_cast<int>(std::floor(350.0 * AnimationRandom())) + 50;
    return {x, y};
}

} // namespace

void RestingDicePlaces(DesignPoint& die1, DesignPoint& die2)
{
    if (Game.Shooter >= 1 && Game.Shooter <= PlayerSeatCount && Checks.DiceAction != 2) {
        die1 = ShooterPlaces[Game.Shooter - 1][0];
        die2 = ShooterPlaces[Game.Shooter - 1][1];
    } else {
        die1 = CentreDie1;
        die2 = CentreDie2;
    }
}

std::string ChooseDiceSoundPath()
{
    // The silent returns leave Checks.SoundPath as it was, so it still names the sound last
    // chosen.
    if (Core.DiceSound <= 0 || Core.DisableAllSounds != 0) return {};
    const int n = DiceSoundFileCount();
    if (n == 0) return {};   // "< random >" or a stale choice with no files: silence
    int k = Core.DiceSound;
    // A choice beyond the count means a random file. With n = 3 a draw of 0.7 gives floor(2.1) + 1
    // = 3, so k stays within 1..n.
    if (k > n) k = static_cast<int>(std::floor(AnimationRandom() * n)) + 1;
    Checks.SoundPath = Core.ProgramFolder + Core.DiceSoundFiles[k];
    return Checks.SoundPath;
}

void InstallKeyInBoxProbe(std::function<bool(PixelRect&)> probe) { KeyInBoxProbe() = std::move(probe); }

bool KeyInBoxRect(PixelRect& rect)
{
    const auto& probe = KeyInBoxProbe();
    // An empty probe counts as a hidden box, so this works before the main window has installed
    // one.
    return probe && probe(rect);
}

bool DieSquareOverlaps(std::int32_t x, std::int32_t y, const PixelRect& rect)
{
    // The square is 32 pixels at every table size; just its centre goes through the view
    // transform.
    const std::int32_t left = Nearest(DesignToPixelX(x, y) - 16);
    const std::int32_t top = Nearest(DesignToPixelY(x, y) - 16);
    // Squares that merely touch do not overlap: with left = 100, a rectangle starting at 132 is
    // clear.
    return left < rect.Left + rect.Width && rect.Left < left + 32 && top < rect.Top + rect.Height &&
           rect.Top < top + 32;
}

void ChooseTumblePlaces(const DesignPoint& start1, const DesignPoint& start2, DesignPoint& die1, DesignPoint& die2)
{
    if (Checks.DiceAction == 1 || Checks.DiceAction == 2) {
        // Measured from the starting places and not from the previous frame, so repeated frames
        // cannot make the dice drift.
        die1 = {start1.X + 2, start1.Y - 2};
        die2 = {start2.X + 2, start2.Y - 2};
        return;
    }
    PixelRect box;
    const bool boxShown = KeyInBoxRect(box);
    // Die 1 must be final before die 2 is drawn, because refused compares against it. When the
    // redraws run out, the last place drawn is kept.
    die1 = RandomFarEndPlace();
    for (int tries = 0; boxShown && tries < MaxRedraws && DieSquareOverlaps(die1.X, die1.Y, box); ++tries)
        die1 = RandomFarEndPlace();
    auto refused = [&](const DesignPoint& p) {
        // Both distances must be under 32 to refuse: an offset of (40, 5) is accepted, (20, 5) is
        // not.
        if (std::abs(p.X - die1.X) < 32 && std::abs(p.Y - die1.Y) < 32) return true;
        return boxShown && DieSquareOverlaps(p.X, p.Y, box);
    };
    die2 = RandomFarEndPlace();
    for (int tries = 0; tries < MaxRedraws && refused(die2); ++tries) die2 = RandomFarEndPlace();
}

// The draw stays below 1, so 5 * 0.999 still floors to 4 and gives face 5.
std::int32_t TumbleFace() { return static_cast<std::int32_t>(std::floor(5.0 * AnimationRandom())) + 1; }

// 53 random bits: exactly uniform over [0, 1), never 1.
double AnimationRandom() { return static_cast<double>(AnimationEngine()() >> 11) * 0x1.0p-53; }

void SeedAnimationRandom(std::uint64_t seed) { AnimationEngine().seed(seed); }
