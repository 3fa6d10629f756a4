// The two dice on the live picture: 32-pixel sprites from the dice sheet, each with the
// square of the picture under it kept so that it can be lifted off again, and the roll's
// five tumbling frames.
#include <algorithm>

#include "core/GameState.h"
#include "platform/Platform.h"
#include "table/ChecksState.h"
#include "table/DiceMotion.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

constexpr int DieSide = 32;
constexpr int FrameCount = 5;
constexpr std::int64_t FrameMilliseconds = 100;

// The top-left pixel of a die's square at the design centre (x, y).
void DieSquare(std::int32_t x, std::int32_t y, std::int32_t& left, std::int32_t& top)
{
    left = Nearest(DesignToPixelX(x, y) - 16);
    top = Nearest(DesignToPixelY(x, y) - 16);
}

int ValidFace(int face) { return std::clamp(face, 1, 6); }

void PlaceDice(const DesignPoint& die1, const DesignPoint& die2)
{
    Checks.Die1X = die1.X;
    Checks.Die1Y = die1.Y;
    Checks.Die2X = die2.X;
    Checks.Die2Y = die2.Y;
}

// Waits out the rest of a frame on the clock, letting window events run.
void WaitForFrameEnd(std::int64_t start)
{
    while (MillisecondClock() - start < FrameMilliseconds && MillisecondClock() >= start) YieldToEvents();
}

} // namespace

void DrawDieFace(Canvas& target, std::int32_t x, std::int32_t y, int face, int die)
{
    std::int32_t left, top;
    DieSquare(x, y, left, top);
    const int style = std::clamp(Table.DiceStyle, 1, 5);
    BitBlt(target, left, top, DieSide, DieSide, Sheets.picDice, 192, 32 * (style - 1), RasterOp::SrcAnd);
    BitBlt(target, left, top, DieSide, DieSide, Sheets.picDice, 32 * (ValidFace(face) - 1), 32 * die + 224,
           RasterOp::SrcInvert);
}

void DrawDieFaceAtPixel(Canvas& target, std::int32_t x, std::int32_t y, int face, int row)
{
    row = std::clamp(row, 1, 5);
    BitBlt(target, x, y, DieSide, DieSide, Sheets.picDice, 192, 32 * (row - 1), RasterOp::SrcAnd);
    BitBlt(target, x, y, DieSide, DieSide, Sheets.picDice, 32 * (ValidFace(face) - 1), 32 * (row - 1),
           RasterOp::SrcInvert);
}

void SaveDiceBackground()
{
    std::int32_t left, top;
    DieSquare(Checks.Die1X, Checks.Die1Y, left, top);
    BitBlt(Sheets.DiceSave1, 0, 0, DieSide, DieSide, Pictures.picLayout, left, top, RasterOp::SrcCopy);
    DieSquare(Checks.Die2X, Checks.Die2Y, left, top);
    BitBlt(Sheets.DiceSave2, 0, 0, DieSide, DieSide, Pictures.picLayout, left, top, RasterOp::SrcCopy);
}

void EraseDice()
{
    std::int32_t left, top;
    DieSquare(Checks.Die1X, Checks.Die1Y, left, top);
    BitBlt(Pictures.picLayout, left, top, DieSide, DieSide, Sheets.DiceSave1, 0, 0, RasterOp::SrcCopy);
    DieSquare(Checks.Die2X, Checks.Die2Y, left, top);
    BitBlt(Pictures.picLayout, left, top, DieSide, DieSide, Sheets.DiceSave2, 0, 0, RasterOp::SrcCopy);
}

void DrawDice()
{
    CreateSpriteSheets();
    // Step 1. Lift the dice off where they lie, when the kept squares belong to the picture.
    if (Checks.Die1X > 0) EraseDice();
    // Steps 2 to 4.
    DesignPoint die1, die2;
    RestingDicePlaces(die1, die2);
    PlaceDice(die1, die2);
    SaveDiceBackground();
    DrawDieFace(Pictures.picLayout, Checks.Die1X, Checks.Die1Y, Game.Die1, 1);
    DrawDieFace(Pictures.picLayout, Checks.Die2X, Checks.Die2Y, Game.Die2, 2);
}

void AnimateDiceRoll()
{
    if (Game.HyperDriveActive != 0) return;
    CreateSpriteSheets();
    // Step 1. The sound, not waited for.
    const std::string sound = ChooseDiceSoundPath();
    if (!sound.empty()) {
        StopSound();
        PlaySoundFile(sound, false);
    }
    // Step 2. Where the dice lay at the start (their resting place when not drawn yet).
    DesignPoint start1{Checks.Die1X, Checks.Die1Y}, start2{Checks.Die2X, Checks.Die2Y};
    if (Checks.Die1X <= 0) RestingDicePlaces(start1, start2);
    // Step 3. Five frames a tenth of a second apart; the ring does not draw meanwhile.
    LiveLayer.DiceAnimating = FlagOn;
    for (int frame = 1; frame <= FrameCount; ++frame) {
        const std::int64_t t0 = MillisecondClock();
        if (Checks.Die1X > 0) EraseDice();
        DesignPoint die1, die2;
        ChooseTumblePlaces(start1, start2, die1, die2);
        PlaceDice(die1, die2);
        SaveDiceBackground();
        const int face1 = frame < FrameCount ? TumbleFace() : Game.Die1;
        const int face2 = frame < FrameCount ? TumbleFace() : Game.Die2;
        DrawDieFace(Pictures.picLayout, Checks.Die1X, Checks.Die1Y, face1, 1);
        DrawDieFace(Pictures.picLayout, Checks.Die2X, Checks.Die2Y, face2, 2);
        RefreshLayoutOnScreen();
        WaitForFrameEnd(t0);
    }
    LiveLayer.DiceAnimating = 0;
    // Step 4. Back to the resting place with the rolled faces.
    DrawDice();
    RefreshLayoutOnScreen();
}
