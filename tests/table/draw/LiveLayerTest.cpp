/*
 * Checks the live table picture, picLayout, by comparing it pixel by pixel with the bare table
 * picture, picTable, that it is drawn over. The fixture resets the global state, builds the sprite
 * sheets and makes the two pictures equal, so a later difference is something the code under test
 * drew. A test then sets fields of the shared Game, Table, LiveLayer or Rules objects, calls a
 * drawing routine such as RedrawLayout, and reads back pixels, computed positions or hook
 * counters. The printed dice tests look at picTable and the die work picture instead. Setting a
 * field shows nothing until the next drawing call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "table/BetChecks.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"
#include "rules/RulesState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

// Neither colour is black, white, pure red or pure blue, the colours the tests look for, so a bare
// table pixel is not mistaken for a drawn one.
constexpr CanvasColor ColourA = RGB(10, 120, 40);
constexpr CanvasColor ColourB = RGB(200, 30, 90);

// A table at scale 1, unrotated, origin (0, 0): design points are pixels. The table picture
// is a two-colour fixture (alternating columns), so a sprite that touches a pixel outside
// its mask shows at once.
class LiveLayerDrawing : public ::testing::Test {
protected:
    // The reset comes first because it would undo the settings that follow. TableSize must be set
    // before ComputeViewTerms, which works from it. The closing copy makes picLayout equal to
    // picTable, so ChangedBox finds nothing until a test draws.
    void SetUp() override
    {
        ResetAllState();
        ResetSpriteSheets();
        InstallLiveLayerHooks({});
        SizeTablePictures(1260, 560);
        Table.TableSize = 1248;
        ComputeViewTerms();
        DrawChecksNDice();
        PaintFixture(Pictures.picTable);
        BitBlt(Pictures.picLayout, 0, 0, 1260, 560, Pictures.picTable, 0, 0, RasterOp::SrcCopy);
    }
    // Several tests install hooks that capture their local counters by reference. Emptying the
    // hooks here keeps a later redraw from calling into variables that no longer exist.
    void TearDown() override { InstallLiveLayerHooks({}); }

    static void PaintFixture(Canvas& c)
    {
        // FillBox includes both corners, so each call paints one full column. Neighbouring columns
        // differ, so pixels copied back one column off show up as changes.
        for (int x = 0; x < CanvasWidth(c); ++x) FillBox(c, x, 0, x, CanvasHeight(c) - 1, x % 2 ? ColourA : ColourB);
    }
    static CanvasColor Layout(int x, int y) { return GetPixelColor(Pictures.picLayout, x, y); }
    static CanvasColor TablePx(int x, int y) { return GetPixelColor(Pictures.picTable, x, y); }
    // Pixels of picLayout that differ from picTable, as a bounding box; false when none.
    static bool ChangedBox(int& x0, int& y0, int& x1, int& y1, int ax = 0, int ay = 0, int bx = 1260, int by = 560)
    {
        // The box starts inside out, so the first differing pixel sets all four sides. The limits
        // bx and by are exclusive, but the returned x1 and y1 are the last changed pixels
        // themselves. When nothing differs x1 stays at -1 and the result is false, and the box
        // must not be used.
        x0 = y0 = 1 << 30;
        x1 = y1 = -1;
        for (int y = ay; y < by; ++y)
            for (int x = ax; x < bx; ++x)
                if (Layout(x, y) != TablePx(x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        return x1 >= 0;
    }
    static void Bet(SeatIndex seat, int slot, Money amount)
    {
        // The amount goes straight into the state, so UpdateBetChecks has to follow before the
        // stack is drawn as checks. Tests that show bets as numbers, or only need the guide lines,
        // set BetAmounts without it.
        Game.BetAmounts[SeatSlotIndex(seat, slot)] = amount;
        UpdateBetChecks(seat, slot);
    }
};

TEST_F(LiveLayerDrawing, SpritesLeaveEverythingOutsideTheirMaskUnchanged)
{
    struct Sprite {
        const char* Name;
        const Canvas* Sheet;
        int MaskX, MaskY, ImageX, ImageY, Side;
        std::function<void(int, int)> Draw;   // draws with the square's top-left at (x, y)
    };
    const int r = Table.CheckRadius;
    // Check cells are 2r wide and start at pixel 1, with the mask in cell 0; at r = 14, check 3
    // starts at 2 * 14 * 3 + 1 = 85. Dice cells are 32 wide from pixel 0, so face 3 starts at 64
    // and the mask column, after six faces, at 192. Checks are placed by their centre, hence the
    // added r, while a die is placed by its top-left corner.
    const std::vector<Sprite> sprites{
        {"check", &Sheets.picChecks, 1, 1, 2 * r * 3 + 1, 1, 2 * r,
         [r](int x, int y) { DrawCheckAtPixel(Pictures.picLayout, x + r, y + r, 3); }},
        {"dollar check", &Sheets.picChecks, 1, 1, 2 * r * 6 + 1, 1, 2 * r,
         [r](int x, int y) { DrawCheck(Pictures.picLayout, x + r, y + r, 6); }},
        {"die", &Sheets.picDice, 192, 0, 64, 0, 32,
         [](int x, int y) { DrawDieFaceAtPixel(Pictures.picLayout, x, y, 3, 1); }},
    };
    for (const Sprite& s : sprites) {
        SCOPED_TRACE(s.Name);
        // Each sprite lands on the same spot, so the previous one has to be wiped before the
        // margin is compared.
        BitBlt(Pictures.picLayout, 0, 0, 1260, 560, Pictures.picTable, 0, 0, RasterOp::SrcCopy);
        const int x = 301, y = 200;
        s.Draw(x, y);
        // Three extra pixels on every side catch a sprite that spills over its square.
        for (int j = -3; j < s.Side + 3; ++j)
            for (int i = -3; i < s.Side + 3; ++i) {
                // Tested before the mask is read: outside the square, the sheet coordinates would
                // fall in a neighbouring cell or off the sheet.
                const bool inside = i >= 0 && j >= 0 && i < s.Side && j < s.Side;
                const bool masked = inside && GetPixelColor(*s.Sheet, s.MaskX + i, s.MaskY + j) == 0;
                if (masked) {
                    ASSERT_EQ(Layout(x + i, y + j), GetPixelColor(*s.Sheet, s.ImageX + i, s.ImageY + j)) << i << ", " << j;
                } else {
                    ASSERT_EQ(Layout(x + i, y + j), TablePx(x + i, y + j)) << i << ", " << j;
                }
            }
    }
}

TEST_F(LiveLayerDrawing, TurningADieByQuarterTurnsMovesEveryPixelWhole)
{
    // An upright 12-pixel picture with every pixel different.
    SetBackColor(Sheets.picDiceBuild, 0);
    // Red encodes the column and green the row, up to 20 * 11 + 5 = 225, so a pixel that lands in
    // the wrong place cannot pass for another.
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i) SetPixelColor(Sheets.picDiceBuild, i, j, RGB(20 * i + 5, 20 * j + 5, 77));
    // The offsets tell where source pixel (0, 0) lands in the 86-pixel square, whose middle is 43.
    // Unturned, the die starts at 43 - 6 = 37; after a half turn that corner is on the opposite
    // side, at 43 + 6 = 49.
    struct Turn {
        int Angle, OffsetX, OffsetY;
    } turns[] = {{0, 37, 37}, {90, 37, 49}, {180, 49, 49}, {270, 49, 37}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.Angle);
        Table.RotationAngle = t.Angle;
        // Sine and cosine are set by hand because changing the angle field does not update them.
        Table.RotationCos = std::cos(t.Angle * DegreesToRadians);
        Table.RotationSin = std::sin(t.Angle * DegreesToRadians);
        std::int32_t ox = 0, oy = 0;
        RotateDieImage(ox, oy, 12);
        EXPECT_EQ(ox, t.OffsetX);
        EXPECT_EQ(oy, t.OffsetY);
        // The computed cosine of 90 degrees is a tiny fraction, not exactly 0. Rounding gives
        // whole 0, 1 or -1, so the conversion to int below cannot cut a coordinate down by one.
        const double c = std::round(Table.RotationCos), s = std::round(Table.RotationSin);
        int black = 0;
        // Two source pixels falling on one target would leave fewer than 12 * 12 black mask
        // pixels, and smearing would leave more.
        for (int y = 0; y < 86; ++y)
            for (int x = 0; x < 86; ++x) black += GetPixelColor(Sheets.picDiceMask, x, y) == 0;
        EXPECT_EQ(black, 144);   // one target pixel per source pixel
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                // Where (i, j) goes under the quarter turn.
                const int x = static_cast<int>(j * s + i * c) + ox;
                // At 90 degrees c is 0 and s is 1, so pixel (11, 0) goes to x = 0 + 37 = 37 and y
                // = -11 + 49 = 38.
                const int y = static_cast<int>(j * c - i * s) + oy;
                ASSERT_EQ(GetPixelColor(Sheets.picDiceRotate, x, y), GetPixelColor(Sheets.picDiceBuild, i, j))
                    << i << ", " << j;
            }
    }
}

TEST_F(LiveLayerDrawing, TurningByOtherAnglesGivesTheListedOffsets)
{
    // The values fit x = 43 - 6(cos + sin) and y = 43 - 6(cos - sin), rounded. At 30 degrees that
    // is 34.8 and 40.8, giving 35 and 41; at 45 degrees 34.5 and 43, giving 35 and 43.
    for (auto [angle, ox, oy] : {std::tuple{45, 35, 43}, std::tuple{30, 35, 41}}) {
        Table.RotationCos = std::cos(angle * DegreesToRadians);
        Table.RotationSin = std::sin(angle * DegreesToRadians);
        std::int32_t x = 0, y = 0;
        RotateDieImage(x, y, 12);
        EXPECT_EQ(x, ox) << angle;
        EXPECT_EQ(y, oy) << angle;
    }
}

TEST_F(LiveLayerDrawing, FlashPhaseHidesTheCurrentPlayersTableChecksButNotTheRail)
{
    Game.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
    Game.CurrentPlayer = 2;
    Bet(2, 49, Dollars(25));    // Field at (239, 334)
    Bet(2, 102, Dollars(25));   // rail spot 2 at (16, 328)
    Bet(3, 49, Dollars(25));    // another seat's Field at (299, 344)
    LiveLayer.FlashBetsChecked = FlagOn;
    // Phase -1 is the hidden half of the flash and 0 the shown half.
    LiveLayer.FlashPhase = -1;
    RedrawLayout();
    int x0, y0, x1, y1;
    // The box runs from 14 pixels left of and above the stack's centre (239, 334) to 14 beyond it,
    // since the upper limits are exclusive. The other boxes are laid out the same way.
    EXPECT_FALSE(ChangedBox(x0, y0, x1, y1, 225, 320, 254, 349));   // seat 2's Field: hidden
    EXPECT_TRUE(ChangedBox(x0, y0, x1, y1, 2, 314, 31, 343));       // its rail stack: shown
    EXPECT_TRUE(ChangedBox(x0, y0, x1, y1, 285, 330, 314, 359));    // seat 3's Field: shown
    LiveLayer.FlashPhase = 0;
    RedrawLayout();
    EXPECT_TRUE(ChangedBox(x0, y0, x1, y1, 225, 320, 254, 349));
}

TEST_F(LiveLayerDrawing, HyperDriveLeavesTheLayerAndPanelsAlone)
{
    int panels = 0, refreshes = 0;
    // Hooks are given by position: the first counts refreshes, the second panel updates, and the
    // third stays empty.
    InstallLiveLayerHooks({[&] { ++refreshes; }, [&] { ++panels; }, {}});
    // A normal redraw lays the table picture down again, so a flat colour that survives proves the
    // layer was not touched.
    FillBox(Pictures.picLayout, 0, 0, 1259, 559, RGB(1, 2, 3));
    Game.HyperDriveActive = FlagOn;
    RedrawLayout();
    EXPECT_EQ(Layout(600, 300), RGB(1, 2, 3));
    EXPECT_EQ(Layout(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(refreshes, 0);
    // The same call with the mode off must reach both hooks once; without this, the zeros above
    // would also pass if the hooks were never connected.
    Game.HyperDriveActive = 0;
    RedrawLayout();
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LiveLayerDrawing, ARedrawNeverBringsBackPixelsFromUnderTheOldDice)
{
    Game.Die1 = 3;
    Game.Die2 = 4;
    RedrawLayout();   // dice at the top centre (601, 97) and (647, 97)
    // The table picture changes, and the dice pass to seat 5.
    for (int x = 0; x < 1260; ++x) FillBox(Pictures.picTable, x, 0, x, 559, x % 2 ? ColourB : ColourA);
    Game.Shooter = 5;
    RedrawLayout();
    // Covers both 32-pixel squares and the gap between them.
    for (int y = 97 - 16; y < 97 + 16; ++y)
        for (int x = 601 - 16; x < 647 + 16; ++x) ASSERT_EQ(Layout(x, y), TablePx(x, y)) << x << ", " << y;
    int x0, y0, x1, y1;
    EXPECT_TRUE(ChangedBox(x0, y0, x1, y1, 700, 420, 800, 480));   // the dice in front of seat 5
}

TEST_F(LiveLayerDrawing, DiceRestInFrontOfTheShooter)
{
    Game.Die1 = 6;
    Game.Die2 = 6;
    Game.Shooter = 3;
    RedrawLayout();
    EXPECT_EQ(Checks.Die1X, 154);
    EXPECT_EQ(Checks.Die2Y, 453);
    int x0, y0, x1, y1;
    ASSERT_TRUE(ChangedBox(x0, y0, x1, y1, 120, 410, 240, 490));
    // The dice are 32 pixels wide with centres 46 apart, at 154 and 200. They fill columns 138 to
    // 169 and 184 to 215, which is why the right limit adds 15 and not 16.
    EXPECT_GE(x0, 154 - 16);
    EXPECT_LE(x1, 200 + 15);
}

TEST_F(LiveLayerDrawing, RingFramesGoRoundTheSelectedItem)
{
    Game.PlayerNames[5] = "Eve";
    Game.PlayerNames[2] = "Bo";
    LiveLayer.CheckRingTimerOn = FlagOn;
    int refreshes = 0;
    InstallLiveLayerHooks({[&] { ++refreshes; }, {}, {}});
    // One selection can ring several places: item 991 marks three for seat 2, the last being the
    // spot that item 6 marks alone. The radius tells whether the ring fits a full-size or an inner
    // check.
    struct Case {
        std::int32_t Selected;
        SeatIndex Player;
        std::vector<DesignPoint> Centres;
        int Radius;
    } cases[] = {
        {3, 5, {{823, 493}}, Table.CheckRadius},
        {8, 1, {{88, 40}}, Table.CheckRadius},
        {991, 2, {{388, 16}, {859, 16}, {44, 255}}, Table.InnerCheckRadius},
        {6, 2, {{44, 255}}, Table.InnerCheckRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Selected);
        BitBlt(Pictures.picLayout, 0, 0, 1260, 560, Pictures.picTable, 0, 0, RasterOp::SrcCopy);
        Game.SelectedCheck = c.Selected;
        Game.CurrentPlayer = c.Player;
        DrawCheckRing();
        int total = 0, x0, y0, x1, y1;
        for (const DesignPoint& p : c.Centres) {
            // The ring lies just outside the check and is two pixels wide.
            const int reach = c.Radius + 2;
            ASSERT_TRUE(ChangedBox(x0, y0, x1, y1, p.X - reach - 1, p.Y - reach - 1, p.X + reach + 1, p.Y + reach + 1));
            EXPECT_GE(x0, p.X - reach);
            EXPECT_LE(x1, p.X + reach);
            ++total;
        }
        // Nothing changed anywhere else.
        int changed = 0;
        for (int y = 0; y < 560; ++y)
            for (int x = 0; x < 1260; ++x) {
                // Counts changed pixels that are near none of the centres, so a ring drawn at a
                // further, unlisted place is caught.
                if (Layout(x, y) == TablePx(x, y)) continue;
                bool near = false;
                for (const DesignPoint& p : c.Centres)
                    near = near || (std::abs(x - p.X) <= c.Radius + 3 && std::abs(y - p.Y) <= c.Radius + 3);
                changed += !near;
            }
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(total, static_cast<int>(c.Centres.size()));
    }
    // With nothing selected the call must neither draw nor ask for a refresh, so the counter is
    // compared with its value from before.
    const int before = refreshes;
    BitBlt(Pictures.picLayout, 0, 0, 1260, 560, Pictures.picTable, 0, 0, RasterOp::SrcCopy);
    Game.SelectedCheck = 0;
    DrawCheckRing();
    int x0, y0, x1, y1;
    EXPECT_FALSE(ChangedBox(x0, y0, x1, y1));
    EXPECT_EQ(refreshes, before);
}

TEST_F(LiveLayerDrawing, TimerTicksAdvanceTheFrameAndFlipTheFlashPhase)
{
    LiveLayer.CheckRingTimerOn = FlagOn;
    LiveLayer.FlashBetsChecked = FlagOn;
    LiveLayer.CheckRingFrame = 1;
    std::vector<int> frames;
    std::vector<int> phases;
    for (int i = 0; i < 8; ++i) {
        CheckRingTimerTick();
        frames.push_back(LiveLayer.CheckRingFrame);
        phases.push_back(LiveLayer.FlashPhase);
    }
    // The frame runs 1 to 4 and wraps. The phase flips only on the tick that brings the frame back
    // to 1, so the bets stay shown or hidden for four ticks at a time.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1}));
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, -1, -1, -1, -1, 0}));
}

TEST_F(LiveLayerDrawing, BetsShownAsNumbers)
{
    LiveLayer.DisplayBetAmountsChecked = FlagOn;
    Game.BetAmounts[SeatSlotIndex(1, 101)] = -Dollars(30);   // rail spot 1 at (132, 21)
    Game.BetAmounts[SeatSlotIndex(2, 43)] = Dollars(10);     // Pass Line at (127, 290)
    Game.BetAmounts[SeatSlotIndex(2, 102)] = 0;              // nothing for an empty stack
    Game.WorkingState[SeatSlotIndex(2, 43)] = -1;            // no lammer with numbers
    RedrawLayout();
    // Negative amounts are written in red and positive ones in blue, on a white ground. The limits
    // are low because the exact number of pixels depends on how the font is rendered.
    int reds = 0, blues = 0, whites = 0;
    for (int y = 5; y < 40; ++y)
        for (int x = 100; x < 165; ++x) reds += Layout(x, y) == RGB(255, 0, 0);
    for (int y = 275; y < 305; ++y)
        for (int x = 100; x < 155; ++x) {
            blues += Layout(x, y) == RGB(0, 0, 255);
            whites += Layout(x, y) == RGB(255, 255, 255);
        }
    EXPECT_GT(reds, 5);
    EXPECT_GT(blues, 5);
    EXPECT_GT(whites, 20);
    // The font and text colour belong to the picture and carry over to whatever is written next,
    // so the red and blue must not remain set.
    EXPECT_EQ(Pictures.picLayout.Font.Size, 9);
    EXPECT_EQ(Pictures.picLayout.ForeColor, 0);
    int x0, y0, x1, y1;
    EXPECT_FALSE(ChangedBox(x0, y0, x1, y1, 2, 314, 31, 343));   // seat 2's empty rail stack
}

TEST_F(LiveLayerDrawing, PucksFollowThePoint)
{
    Game.Point = 10;
    RedrawLayout();
    EXPECT_EQ(Checks.Puck1X, 523);
    EXPECT_EQ(Checks.Puck1Y, 179);
    EXPECT_EQ(Checks.Puck2X, 994);
    EXPECT_EQ(Layout(523 + 19, 179), RGB(255, 0, 0));   // the red rim
    // Puck positions are worked out during the redraw, so the new point takes effect only after
    // the next call.
    Game.Point = 0;
    RedrawLayout();
    EXPECT_EQ(Checks.Puck1X, 199);
    EXPECT_EQ(Checks.Puck2X, 1048);
    EXPECT_EQ(Checks.Puck2Y, 165);
    EXPECT_EQ(Layout(1048 + 19, 165), RGB(255, 0, 0));
}

TEST_F(LiveLayerDrawing, TheRollPlaysItsSoundAndEndsAtRest)
{
    std::vector<std::string> played;
    int stops = 0;
    // The backend takes a play function and a stop function; the play function's bool is ignored
    // here.
    InstallSoundBackend({[&](const std::string& p, bool) { played.push_back(p); }, [&] { ++stops; }});
    Core.ProgramFolder = "/snd/";
    // DiceSound indexes this list, so 1 picks the second entry, and the program folder is put in
    // front of it.
    Core.DiceSoundFiles = {"1", "rattle.dce"};
    Core.DiceSound = 1;
    Game.Die1 = 2;
    Game.Die2 = 5;
    RedrawLayout();
    AnimateDiceRoll();
    EXPECT_EQ(played, (std::vector<std::string>{"/snd/rattle.dce"}));
    EXPECT_EQ(stops, 1);
    // With no shooter set, the dice come to rest at the top centre, where a plain redraw puts
    // them.
    EXPECT_EQ(Checks.Die1X, 601);
    EXPECT_EQ(Checks.Die2X, 647);
    EXPECT_EQ(LiveLayer.DiceAnimating, 0);

    played.clear();
    // Index 1 now lies past the end of the list, and the roll must run silently.
    Core.DiceSoundFiles = {"0"};
    Core.DiceSound = 1;
    AnimateDiceRoll();
    EXPECT_TRUE(played.empty());
    // TearDown does not clear the sound backend, whose functions refer to this test's locals. The
    // checks above are EXPECTs, which let the test go on after a failure, so this line is still
    // reached.
    InstallSoundBackend({});
}

TEST_F(LiveLayerDrawing, PrintedDiceFollowTheSizeRules)
{
    Game.PropAreaStyle = 3;
    Table.TableSize = 500;
    // Has to follow every change of TableSize, or the dice would be built for the previous size.
    ComputeViewTerms();
    DrawLayoutDicePictures();
    // The last picture built: the bar die of the table ends, six in rows, 9 pixels square.
    const Canvas& b = Sheets.picDiceBuild;
    // Pixels 8 are the far border of the 9-pixel die. Pips at (2, 2) and (4, 2) with white at (2,
    // 4) show the six lying in rows; in columns, (2, 4) would be black.
    EXPECT_EQ(GetPixelColor(b, 8, 0), 0);
    EXPECT_EQ(GetPixelColor(b, 0, 8), 0);
    EXPECT_EQ(GetPixelColor(b, 2, 2), 0);
    EXPECT_EQ(GetPixelColor(b, 4, 2), 0);
    EXPECT_EQ(GetPixelColor(b, 4, 4), RGB(255, 255, 255));
    EXPECT_EQ(GetPixelColor(b, 2, 4), RGB(255, 255, 255));

    // World dice below size 800 take the 9-pixel die, whose far pips lie on it.
    Game.PropAreaStyle = 2;
    Table.TableSize = 700;
    ComputeViewTerms();
    DrawLayoutDicePictures();
    EXPECT_EQ(GetPixelColor(b, 8, 8), 0);
    EXPECT_EQ(GetPixelColor(b, 6, 6), 0);
    // A black pixel halfway down the right side means this six stands in columns.
    EXPECT_EQ(GetPixelColor(b, 6, 4), 0);
    EXPECT_EQ(GetPixelColor(b, 5, 5), RGB(255, 255, 255));

    // At size 5000 the prop dice are 59 pixels with discs of 17.
    Game.PropAreaStyle = 1;
    Table.TableSize = 5000;
    ComputeViewTerms();
    DrawLayoutDicePictures();
    // The last picture: the Horn's six in columns, bar rule o 10, side 40, discs of 10.
    EXPECT_EQ(GetPixelColor(b, 39, 39), 0);
    EXPECT_EQ(GetPixelColor(b, 3 + 5, 3 + 5), 0);    // inside the near pip's disc
    EXPECT_EQ(GetPixelColor(b, 20, 20), RGB(255, 255, 255));
}

TEST_F(LiveLayerDrawing, PrintedDiceAtAngleZeroAreStampedPixelForPixel)
{
    Game.PropAreaStyle = 3;
    // One solid colour replaces the striped fixture, so a hole in the stamped die or a pixel
    // beyond its edge has a known colour.
    FillBox(Pictures.picTable, 0, 0, 1259, 559, ColourA);
    DrawLayoutDicePictures();
    // Size 1248: bar rule o 2, a 12-pixel die; Bar 12 shows six in columns at (186, 193).
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i) {
            const CanvasColor p = GetPixelColor(Pictures.picTable, 186 + i, 193 + j);
            ASSERT_TRUE(p == 0 || p == RGB(255, 255, 255)) << i << ", " << j;
        }
    EXPECT_EQ(GetPixelColor(Pictures.picTable, 186 + 12, 193 + 5), ColourA);
    EXPECT_EQ(GetPixelColor(Pictures.picTable, 186 + 2, 193 + 2), 0);        // a pip square of 2
    EXPECT_EQ(GetPixelColor(Pictures.picTable, 186 + 5, 193 + 5), RGB(255, 255, 255));
}

TEST_F(LiveLayerDrawing, DontComeGuidesOnlyForTheEndsWithDontComeBetsOnNumbers)
{
    const CanvasColor lines = Table.TableColors[ColorLines];
    // Counts pixels of row 32 that have the line colour now but not in the table picture, so
    // printed lines do not count. The two ranges used are the left and right table ends, 325
    // pixels each; a dotted line fills about 162, well within the limits of 100 and 250.
    auto linePixels = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) n += Layout(x, 32) == lines && TablePx(x, 32) != lines;
        return n;
    };
    RedrawLayout();
    EXPECT_EQ(linePixels(226, 550), 0);
    EXPECT_EQ(linePixels(697, 1021), 0);
    Game.BetAmounts[SeatSlotIndex(2, 8)] = Dollars(10);
    RedrawLayout();
    EXPECT_GT(linePixels(226, 550), 100);   // dotted: about every other pixel
    EXPECT_LT(linePixels(226, 550), 250);
    EXPECT_EQ(linePixels(697, 1021), 0);
    Game.BetAmounts[SeatSlotIndex(7, 11)] = Dollars(10);
    RedrawLayout();
    EXPECT_GT(linePixels(697, 1021), 100);
}

TEST_F(LiveLayerDrawing, BannersFollowTheClickMode)
{
    Game.PlayerNames[3] = "Cy";
    Game.CurrentPlayer = 3;
    // Redraws before counting, so each call reflects the fields just set. Only black pixels that
    // are not black in the table picture count as lettering.
    auto bannerPixels = [&] {
        RedrawLayout();
        int n = 0;
        for (int y = 250; y < 310; ++y)
            for (int x = 200; x < 1060; ++x) n += Layout(x, y) == 0 && TablePx(x, y) != 0;
        return n;
    };
    Rules.PendingTableAction = 7;
    EXPECT_EQ(bannerPixels(), 0);
    Rules.PendingTableAction = 12;
    const int seatMove = bannerPixels();
    EXPECT_GT(seatMove, 200);
    Rules.PendingTableAction = 1;
    const int callOn = bannerPixels();
    EXPECT_GT(callOn, 200);
    EXPECT_LT(callOn, seatMove);   // "Click the bet to call ON" is shorter than the seat move
    // Cleared so that the next banner can only come from auto betting, which a running hot key
    // then suppresses.
    Rules.PendingTableAction = 0;
    Game.AutoBettingRunning = FlagOn;
    EXPECT_GT(bannerPixels(), 100);
    LiveLayer.HotKeyRunning = -1;
    EXPECT_EQ(bannerPixels(), 0);
}

TEST_F(LiveLayerDrawing, ADroppedCheckShowsAtOnceUnlessBetsAreNumbers)
{
    Game.SelectedCheck = 4;
    LiveLayer.DisplayBetAmountsChecked = FlagOn;
    DrawDroppedCheck(1, 49, 400, 300);
    int x0, y0, x1, y1;
    EXPECT_FALSE(ChangedBox(x0, y0, x1, y1));
    LiveLayer.DisplayBetAmountsChecked = 0;
    DrawDroppedCheck(1, 49, 400, 300);
    ASSERT_TRUE(ChangedBox(x0, y0, x1, y1));
    const int r = Table.CheckRadius;
    // The check is 2r pixels wide and starts r left of its centre: at r = 14 it covers 386 to 413,
    // so the last pixel is 400 + r - 1.
    EXPECT_EQ(x0, 400 - r);
    EXPECT_EQ(y0, 300 - r);
    EXPECT_EQ(x1, 400 + r - 1);
    EXPECT_EQ(y1, 300 + r - 1);
}

} // namespace

