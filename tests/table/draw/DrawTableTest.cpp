/*
 * Tests for the craps table renderer, run against the global table, game and picture state instead
 * of a separate instance. The fixture resets that state and rebuilds the sprite sheets. A test
 * then sets payoffs, colours or seats, and View places a chosen design point in the middle of a
 * square picture and normally draws the table. Checks read single pixels back through the same
 * design-to-pixel mapping, count pixels of one colour in a box, or compare hashes of whole
 * pictures. Settings changed after a draw need another DrawTable call before they show. The later
 * tests cover the label helpers, Field numbers, racks, recorder indicator and banner.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dicefiles/DiceFilesState.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/ClickMap.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"
#include "table/draw/ToolsArtwork.h"

namespace {

constexpr CanvasColor White = 0xFFFFFF;

// The fixture holds no data of its own: its helpers work on the global Table and Pictures, so
// whatever a test changes there stays in force until the next SetUp.
class DrawTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because the state is global and would otherwise carry over from
        // the test before. The sprite sheets are dropped and rebuilt after it, since several tests
        // compare the drawn table with them pixel by pixel.
        ResetAllState();
        ResetSpriteSheets();
        CreateSpriteSheets();
    }

    // Sets the view: size and angle, a square window of `side` pixels with design point
    // (cx, cy) at its centre; then draws the table (or only computes the view terms).
    static void View(std::int32_t size, std::int32_t angle, int side, double cx, double cy, bool draw = true)
    {
        // The pictures are resized before anything is drawn, and the window size is set to match
        // them, so the centring below is right for the picture as well as the window.
        SizeTablePictures(side, side);
        Table.WindowWidth = float(side);
        Table.WindowHeight = float(side);
        Core.StatusBoxAlignment = 0;
        Table.TableSize = size;
        Table.RotationAngle = angle;
        // The angle is in degrees and the cosine and sine are stored beside it. All three must be
        // set together, as the mapping would otherwise use terms from an earlier angle.
        Table.RotationCos = std::cos(angle * DegreesToRadians);
        Table.RotationSin = std::sin(angle * DegreesToRadians);
        // With the origin at zero, DesignToPixelX and DesignToPixelY give the bare scaled and
        // rotated position, which the centring needs. A leftover origin would be counted twice.
        Table.LayoutOriginX = 0;
        Table.LayoutOriginY = 0;
        ComputeViewTerms();
        // The origin is the shift that brings the design point to the centre. For WholeTable(1872,
        // 0) the side is 2060 + 8 = 2068 and x 624 maps to 936 at scale 1.5, so the x origin
        // becomes 1034 - 936 = 98.
        Table.LayoutOriginX = Nearest(side / 2.0 - DesignToPixelX(cx, cy));
        Table.LayoutOriginY = Nearest(side / 2.0 - DesignToPixelY(cx, cy));
        if (draw) DrawTable();
        // Setting this environment variable saves the table picture of each view for inspection.
        // The file name holds just size and angle, so a later view with the same pair overwrites
        // the earlier one, and a view set up with draw false is saved undrawn.
        if (const char* dir = std::getenv("KOLVARIN_DUMP_DIR"))
            Pictures.picTable.Image.save(QString::fromStdString(std::string(dir) + "/table_" + std::to_string(size) +
                                                                "_" + std::to_string(angle) + ".png"));
    }
    // The whole table in view.
    static void WholeTable(std::int32_t size, std::int32_t angle, bool draw = true)
    {
        // The ten percent and 8 pixels leave a margin of floor around the table, which the floor
        // checks at negative design coordinates rely on. At size 1248 the side is 1373 + 8 = 1381
        // pixels.
        View(size, angle, int(std::ceil(size * 1.1)) + 8, 624, 257, draw);
    }

    // The click map's background and line work alone, before any area is flooded.
    static void DrawClickMapLineWork()
    {
        // The outline must come first because mode 2 clears the click map to black. The felt, rail
        // and lines are then laid over it, and any of them drawn earlier would be wiped.
        DrawTableOutline(2, 996);
        DrawFeltShape(2, 996);
        DrawRailShape(0);
        DrawLayoutLines(2, White);
    }

    // Both mapping calls take x and y, since under rotation each pixel coordinate depends on both
    // design coordinates.
    static CanvasColor At(const Canvas& c, double x, double y) { return GetPixelColor(c, MapX(x, y), MapY(x, y)); }
    static CanvasColor At(double x, double y) { return At(Pictures.picTable, x, y); }

    // Pixels of a colour in the design box (x0..x1, y0..y1) of the unrotated view.
    static int InkIn(const Canvas& c, double x0, double y0, double x1, double y1, CanvasColor color)
    {
        int n = 0;
        // Both ends of the box are included. The loops run between two mapped corners, which span
        // the box only at angle 0; in a rotated view the corners could swap order and the count
        // would be wrong.
        for (int y = MapY(x0, y0); y <= MapY(x1, y1); ++y)
            for (int x = MapX(x0, y0); x <= MapX(x1, y1); ++x) n += GetPixelColor(c, x, y) == color;
        return n;
    }

    // Hashes the raw image buffer, so two pictures compare equal only if their bytes match, and a
    // failed check prints a short digest instead of a whole image.
    static QByteArray Hash(const Canvas& c)
    {
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(c.Image.constBits()), c.Image.sizeInBytes()),
            QCryptographicHash::Sha1);
    }
};

// The spotlight's innermost colour at level 1 over the blue-jeans felt (0, 56, 128): 71 steps.
constexpr CanvasColor LitFelt = RGB(71, 127, 199);

TEST_F(DrawTableTest, ColoursAtDesignPointsOverSizesAndAngles)
{
    // Rail texturing is switched off before the views are drawn, because a texture is ANDed into
    // the colour and would alter the exact value expected for the inner band.
    Table.TableTextures[2] = 0;     // an untextured rail reads its exact colour
    for (std::int32_t size : {624, 1248, 5000}) {
        for (std::int32_t angle : {0, 37, 90}) {
            // At size 5000 only part of the table is drawn, to keep the picture small. The scale
            // is about 4.006, so 2600 pixels reach about 324 design units from the centre (190,
            // 160). The farthest point checked, (447, 265), is about 278 units away and so stays
            // in the picture at each angle.
            if (size == 5000) View(size, angle, 2600, 190, 160);
            else WholeTable(size, angle);
            const auto where = " at size " + std::to_string(size) + ", angle " + std::to_string(angle);
            EXPECT_EQ(At(-60, 250), RGB(72, 156, 225)) << "floor" << where;
            EXPECT_EQ(At(180, 50), RGB(0, 56, 128)) << "felt outside the spotlight" << where;
            EXPECT_EQ(At(447, 265), LitFelt) << "felt under a spotlight centre" << where;
            EXPECT_EQ(At(295, 300), LitFelt) << "the Field" << where;
            EXPECT_EQ(At(43, 260), RGB(255, 187, 119)) << "the rail's inner band" << where;
            EXPECT_EQ(At(400, 228), White) << "the Come area's top line" << where;
            EXPECT_EQ(At(140, 250), White) << "the Pass Line's outer line" << where;
        }
    }
}

TEST_F(DrawTableTest, ViewTermsRadiiAndTheRingTimer)
{
    WholeTable(1872, 0);
    // The design is 1248 units wide, so a table size of 1872 gives a scale of 1872 / 1248 = 1.5.
    EXPECT_EQ(Table.ScaleX, 1.5);
    EXPECT_EQ(Table.CheckRadius, 16);
    EXPECT_EQ(Table.InnerCheckRadius, 12);
    EXPECT_EQ(Table.DrawTableBusy, 0);
    EXPECT_EQ(LiveLayer.CheckRingTimerOn, 0);          // nobody seated
    // One named seat is enough to count as a seated player, and the next DrawTable then turns the
    // ring timer on.
    Game.PlayerNames[3] = "Cy";
    DrawTable();
    EXPECT_EQ(LiveLayer.CheckRingTimerOn, FlagOn);
}

TEST_F(DrawTableTest, UnsizedOrBusyTablesDrawNothing)
{
    WholeTable(624, 0, false);
    SetBackColor(Pictures.picTable, 0x123456);
    Table.TableSize = 0;
    // The 7 is a marker: if DrawTable computed the view terms before rejecting a zero size, it
    // would be overwritten.
    Table.ScaleX = 7;
    DrawTable();
    EXPECT_EQ(At(-60, 250), 0x123456);
    EXPECT_EQ(Table.ScaleX, 7);
    EXPECT_EQ(Table.DrawTableBusy, 0);
    Table.TableSize = 624;
    // A busy flag that is already set stands for a draw in progress. The size is valid again here,
    // so the flag alone must stop the draw and leave the fill colour in place.
    Table.DrawTableBusy = FlagOn;
    DrawTable();
    EXPECT_EQ(GetPixelColor(Pictures.picTable, 0, 0), 0x123456);
}

TEST_F(DrawTableTest, ASizeFromOutsideIsClampedBeforeUse)
{
    SizeTablePictures(400, 300);
    Table.TableSize = 99999;
    DrawTable();
    // The clamped value is written back to Table.TableSize, not just used for this draw. The
    // accepted range runs from 500 to 5000.
    EXPECT_EQ(Table.TableSize, 5000);
    EXPECT_EQ(Table.CheckRadius, 44);
    Table.TableSize = 3;
    DrawTable();
    EXPECT_EQ(Table.TableSize, 500);
}

// An origin far outside the picture (a dragged or damaged view) draws only the floor.
TEST_F(DrawTableTest, HugeOriginsSaturateAndDrawNothingOfTheTable)
{
    // These origins leave 647 pixels up to the largest 32-bit value and 648 down to the smallest,
    // so mapping a point near the table's far edge has to saturate instead of wrapping round into
    // the picture.
    for (std::int32_t origin : {2147483000, -2147483000}) {
        WholeTable(1248, 37, false);
        Table.LayoutOriginX = origin;
        Table.LayoutOriginY = origin;
        DrawTable();
        EXPECT_EQ(Table.DrawTableBusy, 0);
        EXPECT_EQ(GetPixelColor(Pictures.picTable, 700, 600), Table.TableColors[ColorFloor]) << origin;
        const double far = origin > 0 ? 1247 : -1247;
        // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int, and
        // negating it would give a wider type.
        EXPECT_EQ(MapX(far, far), origin > 0 ? 2147483647 : -2147483647 - 1);
    }
}

TEST_F(DrawTableTest, SameViewSamePicture)
{
    Game.PlayerNames[2] = "Di";
    WholeTable(1248, 37);
    const QByteArray first = Hash(Pictures.picTable);
    DrawTable();
    EXPECT_EQ(Hash(Pictures.picTable), first);
    // The live layer starts as a copy: it differs only on the pucks and the dice.
    const int w = CanvasWidth(Pictures.picLayout), h = CanvasHeight(Pictures.picLayout);
    // Puck positions are used as pixels as they stand, while die positions are design points and
    // go through the mapping first.
    const int pucks[2][2] = {{Checks.Puck1X, Checks.Puck1Y}, {Checks.Puck2X, Checks.Puck2Y}};
    const double dice[2][2] = {{DesignToPixelX(Checks.Die1X, Checks.Die1Y), DesignToPixelY(Checks.Die1X, Checks.Die1Y)},
                               {DesignToPixelX(Checks.Die2X, Checks.Die2Y), DesignToPixelY(Checks.Die2X, Checks.Die2Y)}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (GetPixelColor(Pictures.picLayout, x, y) == GetPixelColor(Pictures.picTable, x, y)) continue;
            bool near = false;
            // The allowed areas are a circle of 40 pixels round each puck and a square reaching 17
            // pixels either way from each die's mapped point. A difference anywhere else means the
            // live layer was not a true copy.
            for (const auto& p : pucks) near = near || std::hypot(x - p[0], y - p[1]) < 40;
            for (const auto& d : dice) near = near || (std::abs(x - d[0]) <= 17 && std::abs(y - d[1]) <= 17);
            ASSERT_TRUE(near) << x << ", " << y;
        }
}

TEST_F(DrawTableTest, AFailingStepIsRecordedAndThePassFinishes)
{
    Game.FieldPayoffTable[3].PaysTo = 0;           // 1-3: a division by zero
    // The seated player makes the ring timer a witness that the pass went on to its end after the
    // error: the flag must be on although an earlier step failed.
    Game.PlayerNames[1] = "Al";
    WholeTable(1248, 0);
    EXPECT_NE(Game.LastErrorText.find("Division by zero, Error #11"), std::string::npos);
    EXPECT_NE(Game.LastErrorText.find(" occurred, at: DrawTable"), std::string::npos);
    EXPECT_EQ(Table.DrawTableBusy, 0);
    EXPECT_EQ(LiveLayer.CheckRingTimerOn, FlagOn);
    // The rest of the picture is there: the right end's lines and the racks' check bank.
    EXPECT_EQ(At(900, 228), White);
}

TEST_F(DrawTableTest, SpotlightLevels)
{
    Table.SpotlightLevel = 0;
    WholeTable(1248, 0);
    EXPECT_EQ(At(447, 265), RGB(0, 56, 128));
    EXPECT_EQ(At(295, 300), RGB(0, 56, 128));

    // Level 3 over a red channel of 100: 100 + 3 per even radius, up to 255.
    Table.SpotlightLevel = 3;
    // Red starts at 100 and the other channels at 0, so one pixel shows both clamping and plain
    // addition. At the centre 71 steps of 3 add 213: red would be 313 and stops at 255, while
    // green and blue read 213.
    Table.TableColors[ColorFelt] = RGB(100, 0, 0);
    DrawTable();
    EXPECT_EQ(At(447, 265), RGB(255, 213, 213));
    // At 150 units from a centre, off the axis: 21 steps (radius 150 down from 190).
    const CanvasColor c = At(447, 265 - 150);
    // The low byte of a colour is red. 21 steps of 3 on top of 100 give 163, and the tolerance of
    // 3 allows for one step more or less where the mapped pixel falls beside a disc's edge.
    EXPECT_NEAR(c & 0xFF, 100 + 3 * 21, 3);
    EXPECT_EQ((c >> 8) & 0xFF, (c >> 16) & 0xFF);
    // Beyond every disc the felt is flat.
    EXPECT_EQ(At(180, 50), RGB(100, 0, 0));
}

TEST_F(DrawTableTest, TexturesAreAndedTileByTileAndOutOfRangeEntriesClamped)
{
    Table.TableTextures[4] = 42;       // floor: clamped to the last tile, 8
    Table.TableTextures[2] = 6;        // rail: 56 x 30 blocks of tile 6
    Table.TableTextures[1] = 5;        // not read
    WholeTable(1248, 0);
    const CanvasColor floor = Table.TableColors[ColorFloor];
    for (auto [x, y] : {std::pair{-60.0, 250.0}, {-30.0, 500.0}, {700.0, -60.0}}) {
        const int px = MapX(x, y), py = MapY(x, y);
        // Tiles are stacked downwards in the sheet, 56 rows each, so tile 8 starts at row 448. The
        // pattern repeats from the picture's corner, not the table's, hence the remainder of the
        // pixel position.
        const CanvasColor tile = GetPixelColor(Sheets.picTexture, px % 56, 56 * 8 + py % 56);
        EXPECT_EQ(GetPixelColor(Pictures.picTable, px, py), floor & tile) << x << "," << y;
    }
    const int px = MapX(43, 260), py = MapY(43, 260);
    // Rail blocks are just 30 rows high, so the row repeats modulo 30 inside tile 6, which starts
    // at row 336, while the column still repeats modulo 56.
    const CanvasColor tile = GetPixelColor(Sheets.picTexture, px % 56, 56 * 6 + py % 30);
    EXPECT_EQ(GetPixelColor(Pictures.picTable, px, py), Table.TableColors[ColorRailInt] & tile);
}

TEST_F(DrawTableTest, CircleBoxes)
{
    View(1248, 0, 1400, 0, 0, false);
    Table.LayoutOriginX = 0;
    Table.LayoutOriginY = 0;
    // Right and bottom are one past the last pixel: 1078 - 169 = 909 on the left, but 1078 + 169 +
    // 1 = 1248 on the right. At scale 1 with a zero origin, design units and pixels are the same.
    const PixelBox outline = CircleBox(1078, 169, 169);
    EXPECT_EQ(outline.Left, 909);
    EXPECT_EQ(outline.Top, 0);
    EXPECT_EQ(outline.Right, 1248);
    EXPECT_EQ(outline.Bottom, 339);
    const PixelBox felt = CircleBox(1055, 344, 133);
    EXPECT_EQ(felt.Left, 922);
    EXPECT_EQ(felt.Top, 211);
    EXPECT_EQ(felt.Right, 1189);
    EXPECT_EQ(felt.Bottom, 478);
    // At 90 degrees the box stays axis-aligned and square; only the centre turns.
    View(1248, 90, 1400, 0, 0, false);
    const PixelBox turned = CircleBox(1078, 169, 169);
    EXPECT_EQ(turned.Right - turned.Left, turned.Bottom - turned.Top);
    // Since the right and bottom edges are exclusive, the middle of the box lies half a pixel
    // beyond the mapped centre. The tolerance covers rounding.
    EXPECT_NEAR((turned.Left + turned.Right) / 2.0, DesignToPixelX(1078, 169) + 0.5, 1.0);
}

TEST_F(DrawTableTest, ShapeModesClearOrKeepWhatLiesOutside)
{
    WholeTable(1248, 0, false);
    SetBackColor(Pictures.picTable, 0x010203);
    SetBackColor(Pictures.picLayoutHotspots, 0x040506);
    // The mode also picks the target: mode 1 of the outline paints the table picture and mode 2
    // the click map. DrawFeltShape, in contrast, paints the click map in both modes.
    DrawTableOutline(1, 77);
    EXPECT_EQ(At(-60, 250), 0x010203);                 // mode 1 keeps the outside
    EXPECT_EQ(At(180, 50), 77);
    DrawTableOutline(2, 88);
    EXPECT_EQ(At(Pictures.picLayoutHotspots, -60, 250), 0);   // mode 2 clears to black first
    EXPECT_EQ(At(Pictures.picLayoutHotspots, 43, 260), 88);
    DrawFeltShape(2, 99);
    EXPECT_EQ(At(Pictures.picLayoutHotspots, 180, 50), 0);    // the felt filled black
    EXPECT_EQ(At(Pictures.picLayoutHotspots, 43, 260), 88);   // the rest kept
    // In mode 1 the felt area takes the table's felt colour on a black ground and the 88 left by
    // the outline is gone, so this call cannot follow click map work that must be kept.
    DrawFeltShape(1, 99);
    EXPECT_EQ(At(Pictures.picLayoutHotspots, 43, 260), 0);    // mode 1 clears first
    EXPECT_EQ(At(Pictures.picLayoutHotspots, 180, 50), Table.TableColors[ColorFelt]);
}

TEST_F(DrawTableTest, ClickMapGeometryOfShapesAndLines)
{
    Game.PropAreaStyle = 1;
    for (std::int32_t angle : {0, 90}) {
        WholeTable(1248, angle, false);
        // Drawing without flooding keeps the bare codes visible. The click map stores codes as
        // colours, so values such as 996 and 999 are compared directly as pixel values.
        DrawClickMapLineWork();
        const Canvas& map = Pictures.picLayoutHotspots;
        EXPECT_EQ(At(map, -60, 250), 0) << angle;                   // outside the table
        EXPECT_EQ(At(map, 57.5, 260), 996) << angle;                // between felt and rail
        EXPECT_EQ(At(map, 43, 260), 0) << angle;                    // a band: black, to be filled
        EXPECT_EQ(At(map, 310, 520), 996) << angle;                 // a section line
        EXPECT_EQ(At(map, 180, 50), 0) << angle;                    // the felt
        EXPECT_EQ(At(map, 400, 228), White) << angle;               // a line
        EXPECT_EQ(At(map, 624, 466), 999) << angle;                 // the tab's outline
        EXPECT_EQ(At(map, 400, 101), 0) << angle;                   // no row top in the click map
        EXPECT_EQ(At(map, 400, 78), White) << angle;                // but its own strips
        EXPECT_EQ(At(map, 550, 60), White) << angle;                // and the row's edge up to y 32
    }
    // The table picture has the row's top line and none of the click map's strips.
    WholeTable(1248, 0);
    EXPECT_EQ(At(400, 101), White);
    EXPECT_NE(At(400, 78), White);
    EXPECT_NE(At(400, 166), White);
}

TEST_F(DrawTableTest, LineModesOutsideOneAndTwoDrawNothing)
{
    WholeTable(624, 0);
    // Both pictures are hashed because the line modes have different targets: an unknown mode must
    // touch neither the table nor the click map.
    const QByteArray table = Hash(Pictures.picTable), map = Hash(Pictures.picLayoutHotspots);
    DrawLayoutLines(0, White);
    DrawLayoutLines(3, White);
    EXPECT_EQ(Hash(Pictures.picTable), table);
    EXPECT_EQ(Hash(Pictures.picLayoutHotspots), map);
}

// Pen widths are pixels: the geometry scales, the lines do not.
TEST_F(DrawTableTest, LinesKeepTheirWidthsAtEverySize)
{
    // The length of the white run across the line through the design point's pixel.
    auto run = [](double x, double y, bool vertical) {
        const int px = MapX(x, y), py = MapY(x, y);
        auto white = [&](int d) {
            return GetPixelColor(Pictures.picTable, vertical ? px : px + d, vertical ? py + d : py) == White;
        };
        // Rounding can put the mapped pixel just before the line, so the search may move up to 2
        // pixels forward to find white. With no white at offsets 0 to 2 the width is reported as
        // 0.
        int start = 0;
        while (!white(start) && start < 2) ++start;
        if (!white(start)) return 0;
        // From the first white pixel the run is extended both ways, and both ends count: offsets
        // -1 to 1 give 1 - (-1) + 1 = 3.
        int lo = start, hi = start;
        while (white(lo - 1)) --lo;
        while (white(hi + 1)) ++hi;
        return hi - lo + 1;
    };
    for (std::int32_t size : {500, 1248, 5000}) {
        if (size == 5000) View(size, 0, 2000, 400, 170);
        else WholeTable(size, 0);
        EXPECT_EQ(run(470, 228, true), 3) << size;     // the end's outer border
        EXPECT_EQ(run(470, 131, true), 3) << size;     // the Place/Buy strip's top
        EXPECT_EQ(run(470, 146, true), 1) << size;     // the Come strip's top
        EXPECT_EQ(run(334, 120, false), 2) << size;    // a number divider
    }
}

TEST_F(DrawTableTest, DividersShiftOnlyAtExactlyOneEighty)
{
    // A 2-pixel line: white on the design point's pixel or its neighbour across the line.
    auto whiteNear = [](double x, double y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (GetPixelColor(Pictures.picTable, MapX(x, y) + dx, MapY(x, y)) == White) return true;
        return false;
    };
    // At exactly 180 degrees the first divider is expected at x 225, one design unit left of the
    // 226 used one degree to either side.
    for (auto [angle, x] : {std::pair{180, 225.0}, {179, 226.0}, {181, 226.0}}) {
        WholeTable(1248, angle);
        EXPECT_TRUE(whiteNear(x, 200)) << angle;
        // Dividers are 54 units apart, so this checks the one five places on, at 225 + 270 = 495
        // in the shifted case, and shows that the whole row moves together.
        EXPECT_TRUE(whiteNear(x + 54 * 5, 200)) << angle;
        // The negative probe lies on the far side of the expected position, beyond the reach of
        // the one-pixel tolerance, so a line drawn too wide or shifted the wrong way is noticed.
        EXPECT_FALSE(whiteNear(x == 225 ? 228.5 : 223.5, 200)) << angle;
    }
}

// At the largest size a four-connected flood from inside an area must stay inside it.
TEST_F(DrawTableTest, ClickMapAreasStayClosedAtTheLargestSize)
{
    Game.UseMidwayBet = 0;                 // style 2 with the box's top at y 179
    Game.PropAreaStyle = 2;
    View(5000, 0, 2600, 430, 150, false);
    DrawClickMapLineWork();
    Canvas& map = Pictures.picLayoutHotspots;
    SelectBrush(map, CanvasBrush{48});
    // The flood starts on black and spreads over connected black pixels, so the drawn lines are
    // its only walls. A single gap lets the code run into the neighbouring area, where the
    // following checks look for it.
    ASSERT_TRUE(ExtFloodFill(map, MapX(198, 160), MapY(198, 160), 0, FloodMode::Surface));
    EXPECT_NE(At(map, 198, 90), 48) << "the Don't Come box leaks upward";
    EXPECT_NE(At(map, 253, 160), 48) << "the Don't Come box leaks into the 4";
    SelectBrush(map, CanvasBrush{65});
    ASSERT_TRUE(ExtFloodFill(map, MapX(590, 192), MapY(590, 192), 0, FloodMode::Surface));
    EXPECT_NE(At(map, 655, 192), 65) << "Over 7 leaks into Under 7";
    EXPECT_NE(At(map, 590, 160), 65) << "Over 7 leaks out of the box";
}

TEST(LabelText, PayoffTextsAndGeneralNumbers)
{
    struct Row { Money toFlag, pays, paysTo; const char* want; };
    // Money has 10000 units to the dollar, as 75000 reads 7.5. A ToFlag of 0 gives the "for" form,
    // which adds the stake back: 12345 over one dollar is 1.2345, shown as 2.2345 for 1. Any other
    // flag here, -1 or 1, gives the "to" form unchanged.
    const Row rows[] = {
        {-1, Dollars(30), Dollars(1), "30 to 1"},   {0, Dollars(7), Dollars(1), "8 for 1"},
        {-1, 75000, Dollars(1), "7.5 to 1"},        {0, Dollars(29), Dollars(1), "30 for 1"},
        {1, Dollars(29), Dollars(1), "29 to 1"},    {-1, Dollars(1000), Dollars(1), "1000 to 1"},
        {-1, Dollars(1), Dollars(2), "1 to 2"},     {-1, -Dollars(1), Dollars(1), "-1 to 1"},
        {0, 12345, Dollars(1), "2.2345 for 1"},
    };
    for (const Row& r : rows) {
        PayoffRecord p;
        p.ToFlag = r.toFlag;
        p.Pays = r.pays;
        p.PaysTo = r.paysTo;
        EXPECT_EQ(PayoffText(p), r.want);
    }
}

TEST_F(DrawTableTest, LabelEscapements)
{
    struct Row { std::int32_t rotation; int angle; std::int32_t want; };
    // The result is in tenths of a degree, and a full turn comes off only when the sum exceeds
    // 360. So 90 + 270 stays 3600 instead of becoming 0, while 300 + 90 = 390 becomes 30 degrees,
    // or 300.
    const Row rows[] = {{0, 0, 0},       {0, 270, 2700}, {90, 270, 3600}, {300, 90, 300}, {270, 90, 3600},
                        {0, 13, 130},    {0, 45, 450},   {350, 0, 3500},  {350, 13, 30},  {359, 315, 3140}};
    for (const Row& r : rows) {
        Table.RotationAngle = r.rotation;
        EXPECT_EQ(LabelEscapement(r.angle), r.want) << r.rotation << " + " << r.angle;
    }
}

class FieldNumbersTest : public DrawTableTest {
protected:
    static constexpr CanvasColor FieldInk = RGB(0, 255, 0);
    void SetUp() override
    {
        // The base SetUp runs first because it resets the state; called later it could undo the
        // two overrides below.
        DrawTableTest::SetUp();
        // InkIn counts exact matches, so the Field's ink needs a colour that neither the white
        // lines nor the blue felt share.
        Table.TableColors[ColorField] = FieldInk;
        Table.SpotlightLevel = 0;
    }
    // Ink of the Field colour in a number's cell at (x, y - 5) on the arc at x.
    static int NumberInk(std::int32_t x, int dx = 0)
    {
        std::int32_t y = 0;
        // TableEndArcY fills in the arc's height for this x, and the number's cell hangs from it.
        // The counted box is 14 units wide and runs from 5 above the arc to 17 below.
        EXPECT_TRUE(TableEndArcY(x, y));
        return InkIn(Pictures.picTable, x + dx, y - 5, x + dx + 14, y + 17, FieldInk);
    }
};

TEST_F(FieldNumbersTest, DefaultPayoffsShowSevenNumbersWithDoubles)
{
    WholeTable(1248, 0);
    // The right Field repeats the left one 546 units further on. The first five positions are 35
    // apart and the last two steps are 37; the boxes of the last three numbers are moved left by 6
    // or 4 units to cover their ink.
    const std::int32_t left[] = {236, 271, 306, 341, 376, 413, 450};
    const std::int32_t right[] = {782, 817, 852, 887, 922, 959, 996};
    for (std::int32_t x : left) EXPECT_GT(NumberInk(x, x == 376 ? -6 : (x >= 413 ? -4 : 0)), 10) << x;
    for (std::int32_t x : right) EXPECT_GT(NumberInk(x, x == 922 ? -6 : (x >= 959 ? -4 : 0)), 10) << x;
    // "Double" above the 2 and the 12 of both Fields.
    for (double x : {216.0, 435.0, 762.0, 981.0}) EXPECT_GT(InkIn(Pictures.picTable, x, 297, x + 30, 309, FieldInk), 5) << x;
}

TEST_F(FieldNumbersTest, WithoutCornerBetsTheLeftFieldStartsFurtherLeft)
{
    Game.UseBig6And8 = 0;
    Game.UseMidwayBet = 0;
    WholeTable(1248, 0);
    // Without the corner bets the Fields spread apart: the left one starts at 218 instead of 236
    // and the right one at 798 instead of 782, with the spacing still 35.
    for (std::int32_t x : {218, 253, 288, 323}) EXPECT_GT(NumberInk(x), 10) << x;
    for (std::int32_t x : {798, 833, 868, 903}) EXPECT_GT(NumberInk(x), 10) << x;
}

TEST_F(FieldNumbersTest, TripleOnlyAtThreeAndOnlyWithSevenTotals)
{
    auto doubleInk = [] { return InkIn(Pictures.picTable, 210, 295, 265, 312, FieldInk); };
    // Entry 1 is the 1-1 roll, so this changes what the total 2 pays and with it the mark above
    // that number.
    Game.FieldPayoffTable[1].Pays = Dollars(3);
    WholeTable(1248, 0);
    EXPECT_GT(doubleInk(), 5);                      // "Triple"
    Game.FieldPayoffTable[1].Pays = Dollars(4);
    DrawTable();
    EXPECT_EQ(doubleInk(), 0);                      // no mark at 4 to 1
    // The 2 goes back to 2 to 1, a payoff that shows a mark when seven totals win. Its absence
    // below is therefore due to the eighth total and not to the payoff.
    Game.FieldPayoffTable[1].Pays = Dollars(2);
    Game.FieldPayoffTable[5].Pays = Dollars(1);     // 1-4 and 2-3 win: eight totals
    Game.FieldPayoffTable[6].Pays = Dollars(1);
    DrawTable();
    EXPECT_EQ(InkIn(Pictures.picTable, 205, 290, 260, 305, FieldInk), 0);
}

TEST_F(FieldNumbersTest, TagsWhenTheCombinationsPayDifferentlyAndNothingWhenNothingWins)
{
    Game.FieldPayoffTable[4].Pays = Dollars(2);     // 2-2 pays 2 to 1, 1-3 pays 1 to 1
    WholeTable(1248, 0);
    std::int32_t y = 0;
    // The expected tag positions are taken from the arc, as the two tags are stacked relative to
    // its height at the third number: one box from y - 3 to y + 6, the other from y + 8 to y + 18.
    ASSERT_TRUE(TableEndArcY(306, y));
    EXPECT_GT(InkIn(Pictures.picTable, 306, y - 3, 322, y + 6, FieldInk), 5);    // "13"
    EXPECT_GT(InkIn(Pictures.picTable, 306, y + 8, 322, y + 18, FieldInk), 5);   // "22" below it

    // Two dice have 21 combinations when order is ignored, 6 pairs and 15 mixed rolls, so the loop
    // makes every Field roll lose.
    for (int c = 1; c <= 21; ++c) Game.FieldPayoffTable[c].Pays = -Dollars(1);
    DrawTable();
    EXPECT_EQ(InkIn(Pictures.picTable, 200, 285, 470, 332, FieldInk), 0);
    EXPECT_EQ(InkIn(Pictures.picTable, 760, 285, 1030, 332, FieldInk), 0);
}

TEST_F(DrawTableTest, RacksOnlyForSeatedPlayersAndTheBankAlways)
{
    // With the rail untextured, a pixel that differs from the plain rail colour must come from a
    // rack or tag and not from a texture.
    Table.TableTextures[2] = 0;
    WholeTable(1248, 0);
    const CanvasColor railAtRack = At(98, 66);
    const CanvasColor bank = At(624, -3);
    EXPECT_NE(bank, Table.TableColors[ColorFelt]);      // the check bank's middle check
    Game.PlayerNames[1] = "Ed";
    DrawTable();
    EXPECT_NE(At(98, 66), railAtRack);                  // seat 1's first rack check
    EXPECT_NE(At(157, 17), Table.TableColors[ColorRailInt]);   // its first tag
    // The tag's number is printed in black over the disc.
    EXPECT_GT(InkIn(Pictures.picTable, 150, 10, 164, 24, 0), 0);
}

TEST_F(DrawTableTest, RecorderIndicatorKeepsItsSizeAndIsNeverRotated)
{
    for (std::int32_t mode : {RecorderRecord, RecorderPlay}) {
        DiceFiles.DiceRollFileMode = mode;
        View(1248, 0, 1400, 624, 257, false);
        // Size 1248 gives scale 1, and the zero origin replaces the centring done by View, so
        // design point (598, 479) is also pixel (598, 479). Any scaling of the cell would break
        // the pixel-by-pixel match.
        Table.LayoutOriginX = 0;
        Table.LayoutOriginY = 0;
        DrawTable();
        const int cellY = mode == RecorderRecord ? RecorderRecordY : RecorderPlayY;
        for (int y = 0; y < RecorderCellHeight; ++y)
            for (int x = 0; x < RecorderCellWidth; ++x)
                ASSERT_EQ(GetPixelColor(Pictures.picTable, 598 + x, 479 + y),
                          GetPixelColor(Sheets.picTools, RecorderCellX + x, cellY + y));
    }
    DiceFiles.DiceRollFileMode = RecorderOff;
    DrawTable();
    EXPECT_NE(GetPixelColor(Pictures.picTable, 598, 479), GetPixelColor(Sheets.picTools, RecorderCellX, RecorderPlayY));
}

TEST_F(DrawTableTest, RotatedLabelsGoToTheChosenPictureAndLeaveItsFontAlone)
{
    // Any nonzero flag selects the live layer, so -1 and 1 must behave alike, and 0 selects the
    // table picture.
    for (std::int32_t toLayout : {1, -1, 0}) {
        SizeTablePictures(200, 100);
        Pictures.picTable.ForeColor = White;
        Pictures.picLayout.ForeColor = White;
        PrintRotatedText(toLayout, "COME", 20.5f, 30.25f, "Arial", 30, 400, 0, 0, 0, 0);
        const Canvas& target = toLayout != 0 ? Pictures.picLayout : Pictures.picTable;
        const Canvas& other = toLayout != 0 ? Pictures.picTable : Pictures.picLayout;
        auto ink = [](const Canvas& c) {
            int n = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x) n += GetPixelColor(c, x, y) == White;
            return n;
        };
        EXPECT_GT(ink(target), 50) << toLayout;
        EXPECT_EQ(ink(other), 0) << toLayout;
        EXPECT_EQ(target.Font.Name, "Arial");
        // The call passed 30 for its own text, yet the picture's font must still read 9 and bold,
        // so text printed on it later is not affected.
        EXPECT_EQ(target.Font.Size, 9.0);
        EXPECT_TRUE(target.Font.Bold);
    }
}

TEST_F(DrawTableTest, BannerIsShadowedThreeRightAndOneDown)
{
    SizeTablePictures(800, 400);
    // A white ground leaves the black text and its grey shadow as the only pixels counted below.
    SetBackColor(Pictures.picLayout, White);
    DrawBannerText("Hyper-Drive Active");
    int blackRight = -1, greyRight = -1, blackBottom = -1, greyBottom = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 800; ++x) {
            const CanvasColor p = GetPixelColor(Pictures.picLayout, x, y);
            // The comma keeps both updates under the one condition. The extremes start at -1, so
            // if nothing were printed the differences would be 0 and the checks for 3 and 1 would
            // fail.
            if (p == 0) blackRight = std::max(blackRight, x), blackBottom = std::max(blackBottom, y);
            if (p == RGB(128, 128, 128)) greyRight = std::max(greyRight, x), greyBottom = std::max(greyBottom, y);
        }
    EXPECT_EQ(greyRight - blackRight, 3);
    EXPECT_EQ(greyBottom - blackBottom, 1);
    // The black text is centred on the 800-pixel picture and then moved 3 pixels left, so its
    // right edge is near 400 plus half the text width minus 3. The tolerance allows for blank
    // space at the end of the last letter.
    EXPECT_NEAR(blackRight, 400 + TextWidth(Pictures.picLayout, "Hyper-Drive Active") / 2 - 3, 8);
    EXPECT_EQ(Pictures.picLayout.Font.Size, 30);
    EXPECT_EQ(Pictures.picLayout.ForeColor, 0);
}

}  // namespace
