// What the live layer shows of the bets: which bets the current centre display shows, which
// of a seat's bets blink, which lammer a bet carries, and the size of a bet's figures.
// Pure decisions over the game state; the drawing lives in table/draw.
#pragma once

#include <cstdint>

#include "core/Types.h"

// The seat's bet on slot shows on the layout (as checks or as a number): the centre
// propositions follow PropAreaStyle, a Place bet hides behind its Buy bet, everything
// else (the rail registers included) shows.
bool BetShownOnLayout(SeatIndex seat, int slot);

// The flash phase: "Flash bets" is ticked and the timer's phase is not 0.
bool FlashPhaseOn();
// A check drop of (seat, slot) that the live layer paints: not deleted, shown by the
// display, and not one of the current player's table bets during the flash phase.
bool CheckDropPainted(SeatIndex seat, int slot);

// The bet shows a working choice: called ON or OFF, or on the come-out a working state
// other than the table's come-out default.
bool ShowsWorkingChoice(SeatIndex seat, int slot);

// One lammer to draw: the lammer cell (1 ON, 2 OFF, 3 BUY, 4 LAY) at the bet's check
// position shifted by Dx design units, 2 units down.
struct LammerPlacement {
    SeatIndex Seat = 0;
    int Slot = 0;
    int Cell = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
// Every lammer of every seat in drawing order; returns how many were written (at most
// `capacity`). Nothing while auto-betting runs.
int CollectLammers(LammerPlacement* out, int capacity);

// Font size in points of a bet shown as a number (absolute amount).
int BetNumberPointSize(Money amount);

// Menu marks and the flash phase the live layer reads; the main window keeps them.
struct LiveLayerState {
    std::int32_t FlashBetsChecked = 0;        // "&Flash bets"
    std::int32_t DisplayBetAmountsChecked = 0;  // "D&isplay bets as numbers"
    std::int32_t FlashPhase = 0;              // the ring timer's Tag: 0 or -1
    std::int32_t CheckRingFrame = 1;          // 1..4
    std::int32_t CheckRingTimerOn = 0;        // flag
    std::int32_t HotKeyRunning = 0;           // flag
    std::int32_t DiceAnimating = 0;           // flag: the roll's frames hold the dice
};
extern LiveLayerState LiveLayer;
void ResetLiveLayerState();
