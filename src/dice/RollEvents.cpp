// The roll events of a roll: the stick-person's calls of the total and the counting of
// every event the dice belong to.
#include <array>
#include <cstdint>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "dice/Neighbours.h"
#include "dice/RollHooks.h"
#include "dice/RollStages.h"

namespace {

// A stick-person call: never during Hyper-Drive (the set and the sound switch are tested by
// the player of the calls).
void CallOut(int entry)
{
    if (!Game.HyperDriveActive) PlayStickCall(entry);
}

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The ordered pair of faces -> its event (die 1 down, die 2 across).
constexpr std::int8_t PairEvent[7][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 2, 22, 24, 27, 33, 39},
    {0, 23, 13, 29, 35, 41, 48},
    {0, 25, 30, 14, 43, 50, 54},
    {0, 28, 36, 44, 15, 56, 60},
    {0, 34, 42, 51, 57, 16, 63},
    {0, 40, 49, 55, 61, 64, 12},
};

// The events counted by total, in order. A negative entry -e is the pair event e, counted
// only when die 1 shows one of the two faces named in PairFaces.
struct TotalEvents {
    std::int8_t Count;
    std::array<std::int8_t, 10> Events;
};
constexpr std::array<TotalEvents, 13> EventsOfTotal = {{
    {0, {}},
    {0, {}},
    {6, {21, 65, 66, 20, 69, 74}},
    {8, {3, 21, 65, 66, 20, 70, 74, 75}},
    {7, {4, -26, 21, 17, 19, 67, 71}},
    {8, {5, -31, -32, 17, 18, 19, 67, 72}},
    {7, {6, -37, -38, 17, 18, 67, 73}},
    {6, {7, -45, -46, -47, 65, 76}},
    {7, {8, -52, -53, 17, 18, 68, 73}},
    {9, {9, -58, -59, 21, 17, 18, 19, 68, 72}},
    {7, {10, -62, 21, 17, 19, 68, 71}},
    {7, {11, 21, 65, 66, 70, 76, 77}},
    {7, {21, 65, 66, 20, 69, 75, 77}},
}};
static_assert(EventsOfTotal[9].Count == 9 && EventsOfTotal[9].Events[8] == 72, "9 names nine events");

// The first face of each pair event (the other is total - face).
constexpr std::int8_t PairFace(int event)
{
    switch (event) {
    case 26: return 1;  case 31: return 1;  case 32: return 2;
    case 37: return 1;  case 38: return 2;
    case 45: return 1;  case 46: return 2;  case 47: return 3;
    case 52: return 2;  case 53: return 3;
    case 58: return 3;  case 59: return 4;
    case 62: return 4;
    default: return 0;
    }
}

bool AnySeatHolds(BetSlot a, BetSlot b = 0)
{
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        if (Game.BetAmounts[Ix(SeatSlotIndex(seat, a))] > 0) return true;
        if (b && Game.BetAmounts[Ix(SeatSlotIndex(seat, b))] > 0) return true;
    }
    return false;
}

} // namespace

void PlayRollCalls()
{
    const std::int32_t t = Game.DiceTotal;
    if (t < 2 || t > 12) return;
    CallOut(t);
    if (Game.Die1 == Game.Die2 && (t == 4 || t == 6 || t == 8 || t == 10)) CallOut(16);
}

void CountRoll()
{
    const std::int32_t d1 = Game.Die1, d2 = Game.Die2, t = Game.DiceTotal;
    // Steps 1 to 4: the hand, event 0, rolls played, rolls since every event.
    CountEveryRoll();
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return;
    // Step 5. The faces, the ordered pair, the total's events.
    CountRollEvent(77 + d1);
    CountRollEvent(83 + d2);
    CountRollEvent(PairEvent[d1][d2]);
    const TotalEvents& list = EventsOfTotal[Ix(t)];
    for (int i = 0; i < list.Count; ++i) {
        const int e = list.Events[Ix(i)];
        if (e > 0) {
            CountRollEvent(e);
        } else {
            const int face = PairFace(-e);
            if (d1 == face || d1 == t - face) CountRollEvent(-e);
        }
    }
    // Step 6. The dice pad follows the roll.
    if (AutoPlay.DicePadWindowOpen) CallHook(RollHooks.RepaintDicePad);
    // Step 7. The trackers of the multi-roll propositions.
    if (!TableUseSpecialPropBets()) return;
    if (!AnySeatHolds(86, 84)) Dice.AllSmallTallHits &= ~0x7C;
    else if (t < 7) Dice.AllSmallTallHits |= 1 << t;
    if (!AnySeatHolds(86, 85)) Dice.AllSmallTallHits &= ~0x1F00;
    else if (t > 7) Dice.AllSmallTallHits |= 1 << t;
    if (t == 7 || !AnySeatHolds(87)) Dice.RollsWithoutSeven = 0;
    else ++Dice.RollsWithoutSeven;
}
