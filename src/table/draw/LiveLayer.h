// The live layer over the table picture: every seat's bets as checks (or as numbers), the
// lammers, the pucks, the hit markers, the dice with their roll animation, the banners, the
// tool marker and the selected-check ring, all copied from the sprite sheets.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/canvas/Canvas.h"

// What the live layer asks of the main window: show picLayout on screen, redraw the
// players' status panels, put the key-in box on its bet. Unset hooks do nothing.
struct LiveLayerHooks {
    std::function<void()> RefreshLayout;
    std::function<void()> ShowPlayerStatus;
    std::function<void()> PositionBetEntryBox;
};
void InstallLiveLayerHooks(LiveLayerHooks hooks);
// Sets the screen refresh alone (the other hooks stay as they are).
void InstallLayoutRefreshHook(std::function<void()> refresh);
void RefreshLayoutOnScreen();

// picTable onto picLayout and everything that lies on the table over it; nothing at all
// while Hyper-Drive runs.
void RedrawLayout();

// Checks: sheet cell `index` (1..5 a denomination, 6 "$", 7 the tag disc) centred on the
// design point (x, y), or on the pixel (x, y) of the surface.
void DrawCheck(Canvas& target, std::int32_t x, std::int32_t y, int index);
void DrawCheckAtPixel(Canvas& target, std::int32_t x, std::int32_t y, int index);

// One check just dropped on a bet at the design point: drawn at once on picLayout with every
// lammer again over it (nothing while bets are shown as numbers); the next redraw takes
// over from the check-drop list.
void DrawDroppedCheck(std::int32_t seat, std::int32_t slot, std::int32_t x, std::int32_t y);

// Lammers on picLayout (nothing while auto-betting runs).
void DrawAllLammers();
void DrawBuyLammer(std::int32_t seat, std::int32_t slot);
void DrawLayLammer(std::int32_t seat, std::int32_t slot);
void DrawOnOffLammer(std::int32_t seat, std::int32_t slot);

// The two pucks of the point, their centres kept in Checks.Puck1X .. Puck2Y.
void DrawPucks();

// Every bet as its amount on a white label at the seat's check position.
void DisplayBetsAsNumbers();

// Dice: both dice in their resting place with the rolled faces; the roll's five frames with
// the dice sound; the squares under the dice kept and laid back; one face drawn.
void DrawDice();
void AnimateDiceRoll();
void SaveDiceBackground();
void EraseDice();
void DrawDieFace(Canvas& target, std::int32_t x, std::int32_t y, int face, int die);
void DrawDieFaceAtPixel(Canvas& target, std::int32_t x, std::int32_t y, int face, int row);

// The die-face pictures printed on the table picture (called by DrawTable).
void DrawLayoutDicePictures();
// Turns the upright picture of picDiceBuild (side x side) with the table into picDiceRotate
// and picDiceMask; the offsets give where its top-left source pixel landed.
void RotateDieImage(std::int32_t& offsetX, std::int32_t& offsetY, std::int32_t side);

// The selected-check ring: one frame at the current CheckRingFrame.
void DrawCheckRing();
// One tick of the main window's 100 ms ring timer: advances the frame, flips the flash
// phase and redraws the layer every fourth tick while "Flash bets" is ticked, then draws
// the ring.
void CheckRingTimerTick();
