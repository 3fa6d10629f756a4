// The roll events of a roll: the stick-person's calls of the total and the counting of
// every event the dice belong to.
#include <array>
#include <cstdint>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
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

bool AnySeatHolds(BetSlot a, BetSlot b = 0)
{
    if (Dice.RollInProgress && !SlotMayHaveBetsInRoll(a) && (b == 0 || !SlotMayHaveBetsInRoll(b))) return false;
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
    const std::int32_t t = Game.DiceTotal;
    // Steps 1 to 5: the hand, event 0, rolls played, rolls since every event, and every event
    // of the dice (the statistics engine's table of the 36 throws).
    CountRollStatistics(Game.Die1, Game.Die2);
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
