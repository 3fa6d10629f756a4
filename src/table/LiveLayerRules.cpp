/*
 * Answers what the live layer shows of each bet by reading Game, Checks and the LiveLayer flags.
 * CheckDropPainted combines the display rule of BetShownOnLayout with the flash phase, while
 * CollectLammers uses ShowsWorkingChoice to decide which bets carry ON or OFF. Apart from the
 * reset, nothing here changes state, so the answers follow the current values at each call.
 */
#include "table/LiveLayerRules.h"

#include "core/GameState.h"
#include "table/ChecksState.h"

LiveLayerState LiveLayer;

// Assigning a fresh object restores the member defaults, so CheckRingFrame returns to 1, not 0.
void ResetLiveLayerState() { LiveLayer = LiveLayerState{}; }

namespace {

Money Amount(SeatIndex seat, int slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

// The display groups; the groups do not overlap.
bool CentreDisplayShows(int slot)
{
    const bool midwayInCentre = Game.UseBig6And8 != 0;
    // Must come before the range tests: slot 62 shows in every style although it lies within
    // 52..63, and slot 90 needs style 2 only while Big 6 and 8 are on.
    if (slot == 62 || (slot == 90 && !midwayInCentre)) return true;
    if ((slot >= 52 && slot <= 63) || slot == 91) return Game.PropAreaStyle == 1;
    if ((slot >= 64 && slot <= 83) || slot == 90) return Game.PropAreaStyle == 2;
    if (slot >= 84 && slot <= 89) return Game.PropAreaStyle == 3;
    return true;
}

} // namespace

bool BetShownOnLayout(SeatIndex seat, int slot)
{
    // The Buy bet on the same number is six slots higher: a Place bet on slot 33 is hidden while
    // slot 39 holds money.
    if (slot >= 31 && slot <= 36) return Amount(seat, slot + 6) <= 0;
    return CentreDisplayShows(slot);
}

bool FlashPhaseOn() { return LiveLayer.FlashBetsChecked != 0 && LiveLayer.FlashPhase != 0; }

bool CheckDropPainted(SeatIndex seat, int slot)
{
    if (slot == 0) return false;
    // Checked before any lookup, since seat and slot become an array index.
    if (seat < 1 || seat > PlayerSeatCount || slot < 0 || slot >= SlotCount) return false;
    if (!BetShownOnLayout(seat, slot)) return false;
    // Rail stacks start at FirstCheckStack, so the current player's rail stays visible while the
    // table bets blink.
    return !(FlashPhaseOn() && slot < FirstCheckStack && seat == Game.CurrentPlayer);
}

bool ShowsWorkingChoice(SeatIndex seat, int slot)
{
    if (slot < 0 || slot > 100) return false;
    const std::int32_t state = Game.WorkingState[SeatSlotIndex(seat, slot)];
    // States 2 and -1 are explicit calls and show at any time; other states matter just on the
    // come-out, when Point is 0. Row 0 of WorksOnComeOut holds the table's default for each slot.
    if (state == 2 || state == -1) return true;
    return Game.Point == 0 && state != Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
}

int CollectLammers(LammerPlacement* out, int capacity)
{
    if (Game.AutoBettingRunning != 0) return 0;
    int n = 0;
    auto put = [&](SeatIndex seat, int slot, int cell, int dx) {
        // Lammers beyond the capacity are dropped, so out needs room for no more than capacity
        // entries.
        if (n >= capacity) return;
        const int i = SeatSlotIndex(seat, slot);
        out[n++] = LammerPlacement{seat, slot, cell, Checks.BetSpotX[i] + dx, Checks.BetSpotY[i] + 2};
    };
    auto onOff = [&](SeatIndex seat, int slot) {
        if (Amount(seat, slot) <= 0 || !ShowsWorkingChoice(seat, slot)) return;
        const int cell = Game.WorkingState[SeatSlotIndex(seat, slot)] >= 1 ? 1 : 2;
        // These slots also carry a BUY or LAY lammer. ON/OFF moves 7 left and the other 7 right,
        // leaving them 14 units apart; a lone lammer stays centred.
        const bool besideAnother = (slot >= 1 && slot <= 6) || (slot >= 37 && slot <= 42);
        put(seat, slot, cell, besideAnother ? -7 : 0);
    };
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (FlashPhaseOn() && seat == Game.CurrentPlayer) continue;
        // BUY and LAY go in before ON/OFF, and the order of the list is the drawing order.
        for (int slot = 37; slot <= 42; ++slot)
            if (Amount(seat, slot) > 0) put(seat, slot, 3, ShowsWorkingChoice(seat, slot) ? 7 : 0);
        for (int slot = 1; slot <= 6; ++slot)
            if (Amount(seat, slot) > 0) put(seat, slot, 4, ShowsWorkingChoice(seat, slot) ? 7 : 0);
        for (int slot = 1; slot <= 51; ++slot) onOff(seat, slot);
        // Slot 90 lies outside the ranges looped over here, so it gets its own test, matching the
        // one in CentreDisplayShows.
        if (Game.PropAreaStyle == 2 || Game.UseBig6And8 == 0) onOff(seat, 90);
        if (Game.PropAreaStyle == 1)
            for (int slot = 52; slot <= 63; ++slot) onOff(seat, slot);
        else if (Game.PropAreaStyle == 2)
            for (int slot = 64; slot <= 83; ++slot) onOff(seat, slot);
    }
    return n;
}

int BetNumberPointSize(Money amount)
{
    const Money a = amount < 0 ? -amount : amount;
    // Limits are tested from the largest down, so the first match decides: -2500 dollars becomes
    // 2500, passes the first two and gives 9.
    if (a > Dollars(99999)) return 7;
    if (a > Dollars(9999)) return 8;
    if (a > Dollars(999)) return 9;
    return 10;
}
