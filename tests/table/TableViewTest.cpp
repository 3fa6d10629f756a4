/*
 * Checks the table view's geometry: rounding, size limits, centring, moving, turning and zooming,
 * the arc at the table ends and the placing of status panels. The functions under test work on the
 * globals Table, Core and Game, so a test sets the window, size and seats there, calls one and
 * reads the new origin, size or panel positions back. After a call that may change the size,
 * ComputeViewTerms runs before design points are converted to pixels, so that the scale fits the
 * new size. Several tests convert a pixel back to a design point, change the view and expect that
 * point at the same pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "core/CoreState.h"
#include "table/TableState.h"
#include "table/TableView.h"

namespace {

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }

    static void Window(float w, float h, float pw, float ph, std::int32_t align)
    {
        Table.WindowWidth = w;
        Table.WindowHeight = h;
        Table.StatusPanelWidth = pw;
        Table.StatusPanelHeight = ph;
        Core.StatusBoxAlignment = align;
    }
    // Stores the angle together with its cosine and sine, which must agree, then refreshes the
    // scale and radii. The origin is left as it was, so tests that depend on it set it themselves.
    static void Size(std::int32_t size, std::int32_t angle)
    {
        Table.TableSize = size;
        Table.RotationAngle = angle;
        Table.RotationCos = std::cos(angle * DegreesToRadians);
        Table.RotationSin = std::sin(angle * DegreesToRadians);
        ComputeViewTerms();
    }
    // A non-empty name marks a seat as taken. Names set earlier stay, so a test that wants other
    // seats has to clear the old ones.
    static void Seat(std::initializer_list<int> seats)
    {
        for (int s : seats) Game.PlayerNames[s] = "P" + std::to_string(s);
    }
};

// A tie goes to the even neighbour: 236.5 gives 236 but 217.5 gives 218. Values beyond 32 bits
// stop at the limits, and NaN gives 0.
TEST(Nearest, RoundsHalvesToEvenAndSaturates)
{
    struct Row { double v; std::int32_t want; };
    const Row rows[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
        {-0.4, 0}, {-0.6, -1}, {236.5, 236}, {217.5, 218}, {1e12, std::numeric_limits<std::int32_t>::max()},
        {-1e12, std::numeric_limits<std::int32_t>::min()}, {std::nan(""), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(Nearest(r.v), r.want) << r.v;
}

// Zero passes through because it marks a table that has not been sized yet; other values, negative
// ones included, end up in 500..5000.
TEST(ClampTableSizeTest, KeepsZeroAndClampsTheRest)
{
    EXPECT_EQ(ClampTableSize(0), 0);
    EXPECT_EQ(ClampTableSize(1), 500);
    EXPECT_EQ(ClampTableSize(-7), 500);
    EXPECT_EQ(ClampTableSize(1248), 1248);
    EXPECT_EQ(ClampTableSize(99999), 5000);
}

TEST_F(TableViewTest, ViewTermsAndCheckRadii)
{
    struct Row { std::int32_t size; std::int32_t check, inner; };
    // The check radius equals 11 times size / 1248, rounded half to even: 624 gives 5.5 and so 6,
    // 1872 gives 16.5 and so 16.
    const Row rows[] = {{1248, 11, 9}, {624, 6, 5}, {1872, 16, 12}, {500, 4, 3}, {5000, 44, 34}};
    for (const Row& r : rows) {
        Size(r.size, 0);
        EXPECT_EQ(Table.CheckRadius, r.check) << r.size;
        EXPECT_EQ(Table.InnerCheckRadius, r.inner) << r.size;
        EXPECT_EQ(Table.ScaleX, Table.ScaleY);
    }
}

TEST_F(TableViewTest, CenterWithBottomPanelsFitsAndCentres)
{
    // The bottom panels leave 1000 x 530 free, with its centre at (500, 265). At size 1000 the
    // scale is 1000 / 1248, so design y 257 lies 205.9 pixels below the origin and the origin goes
    // to 265 - 205.9, rounded to 59.
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    CenterTableView(1);
    EXPECT_EQ(Table.TableSize, 1000);
    EXPECT_EQ(Table.LayoutOriginX, 0);
    EXPECT_EQ(Table.LayoutOriginY, 59);
    ComputeViewTerms();
    EXPECT_EQ(Nearest(DesignToPixelX(624, 257)), 500);
    EXPECT_EQ(Nearest(DesignToPixelY(624, 257)), 265);
}

TEST_F(TableViewTest, AutoSizeLeavesASideMargin)
{
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    AutoSizeTable();
    EXPECT_EQ(Table.TableSize, 950);
}

TEST_F(TableViewTest, CenterKeepsTheRotationWhenAskedOnlyToCentre)
{
    Window(1000, 600, 150, 70, StatusPanelsFree);
    // At 90 degrees a design point lands at origin x + scale * y and origin y - scale * x. The box
    // centre (624, 257) is thus 206 right of and 500 above the origin, which gives 500 - 206 = 294
    // and 300 + 500 = 800.
    Size(1000, 90);
    CenterTableView(0);
    EXPECT_EQ(Table.LayoutOriginX, 294);
    EXPECT_EQ(Table.LayoutOriginY, 800);
    EXPECT_EQ(Nearest(DesignToPixelX(624, 257)), 500);
    EXPECT_EQ(Nearest(DesignToPixelY(624, 257)), 300);
}

// A 300 pixel window would need a table below the minimum, so the size stops at 500. The table is
// still centred on x 150 and runs past both sides.
TEST_F(TableViewTest, NarrowWindowGivesTheSmallestTable)
{
    Window(300, 600, 150, 70, StatusPanelsFree);
    CenterTableView(1);
    EXPECT_EQ(Table.TableSize, 500);
    ComputeViewTerms();
    EXPECT_NEAR(DesignToPixelX(624, 257), 150, 1.0);
}

TEST_F(TableViewTest, StraightenAloneKeepsTheSize)
{
    Window(1000, 600, 150, 70, StatusPanelsFree);
    Size(1400, 45);
    // Argument 2 sets the angle to 0 and keeps the size; 3 also fits the size to the window, here
    // 1000.
    CenterTableView(2);
    EXPECT_EQ(Table.TableSize, 1400);
    EXPECT_EQ(Table.RotationAngle, 0);
    CenterTableView(3);
    EXPECT_EQ(Table.TableSize, 1000);
}

// The box centre lands on the free area's centre at every size, angle and docking.
TEST_F(TableViewTest, CentreHoldsOverSizesAnglesAndDocks)
{
    for (std::int32_t align : {0, 94, 95, 96, 97, 98}) {
        for (std::int32_t angle : {0, 30, 37, 90, 135, 180, 270, 359}) {
            for (float width : {700.0f, 1000.0f, 1920.0f}) {
                Window(width, 700, 150, 70, align);
                Size(1248, angle);
                CenterTableView(1);
                ComputeViewTerms();
                // Docked panels take a strip off one side, which moves the free area's centre by
                // half the strip: 94 gives (700 + 70) / 2 = 385. For 0 and 98 the whole window
                // counts.
                double cx = width / 2.0, cy = 350.0;
                if (align == 94) cy = (700 + 70) / 2.0;
                if (align == 95) cy = (700 - 70) / 2.0;
                if (align == 96) cx = (width + 150) / 2.0;
                if (align == 97) cx = (width - 150) / 2.0;
                // The origin is held in whole pixels, so the centre can miss by a fraction of a
                // pixel; the tolerance allows for that.
                EXPECT_NEAR(DesignToPixelX(624, 257), cx, 1.5) << align << " " << angle << " " << width;
                EXPECT_NEAR(DesignToPixelY(624, 257), cy, 1.5) << align << " " << angle << " " << width;
            }
        }
    }
}

TEST_F(TableViewTest, SnappingMoves)
{
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    Size(1000, 0);
    struct Row { void (*move)(std::int32_t); std::int32_t mode; bool x; std::int32_t want; };
    const Row rows[] = {
        {MoveViewLeft, 1, true, 0},   {MoveViewRight, 1, true, 0}, {MoveViewUp, 1, false, 0},
        {MoveViewUp, 2, false, 18},   {MoveViewDown, 1, false, 170}, {MoveViewLeft, 3, true, 0},
        {MoveViewUp, 3, false, 0},
    };
    for (const Row& r : rows) {
        // Starts from an origin that matches no expected value, so a move that did nothing would
        // fail.
        Table.LayoutOriginX = 123;
        Table.LayoutOriginY = -45;
        r.move(r.mode);
        EXPECT_EQ(r.x ? Table.LayoutOriginX : Table.LayoutOriginY, r.want) << r.mode;
    }
    // Mode 0 steps by 50 pixels. Moving the view left shifts the table right, so the origin grows;
    // the opposite call restores it.
    Table.LayoutOriginX = 10;
    MoveViewLeft(0);
    EXPECT_EQ(Table.LayoutOriginX, 60);
    MoveViewRight(0);
    EXPECT_EQ(Table.LayoutOriginX, 10);
    Table.LayoutOriginY = 10;
    MoveViewUp(0);
    EXPECT_EQ(Table.LayoutOriginY, 60);
    MoveViewDown(0);
    EXPECT_EQ(Table.LayoutOriginY, 10);
}

// At 90 degrees design y runs along screen x, so the table's top faces left. Mode 2 leaves the
// same 18 pixels here that MoveViewUp(2) leaves at angle 0.
TEST_F(TableViewTest, SnappingAtNinetyCountsTheBulgeOnTheLeft)
{
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    Size(1000, 90);
    MoveViewLeft(1);
    EXPECT_EQ(Table.LayoutOriginX, 0);
    MoveViewLeft(2);
    EXPECT_EQ(Table.LayoutOriginX, 18);
}

TEST_F(TableViewTest, RotationWraps)
{
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    struct Row { std::int32_t from, step, want; };
    // The result stays in 0..359: 350 + 30 wraps to 20, 10 - 45 to 325, and 270 + 90 gives 0
    // rather than 360.
    const Row rows[] = {{350, 30, 20}, {10, -45, 325}, {200, 180, 20}, {0, -180, 180}, {0, 90, 90}, {270, 90, 0}};
    for (const Row& r : rows) {
        Size(1000, r.from);
        RotateTableView(r.step);
        EXPECT_EQ(Table.RotationAngle, r.want) << r.from << " + " << r.step;
        EXPECT_DOUBLE_EQ(Table.RotationCos, std::cos(r.want * DegreesToRadians));
        EXPECT_DOUBLE_EQ(Table.RotationSin, std::sin(r.want * DegreesToRadians));
    }
}

// The design point under the pivot (the free area's centre) stays under it.
TEST_F(TableViewTest, RotationKeepsThePivotFixed)
{
    for (std::int32_t align : {0, 94, 95, 96, 97}) {
        for (std::int32_t step : {30, 90, 45, 180, -30, -90, -45, -180}) {
            Window(1280, 800, 150, 70, align);
            Size(1600, 37);
            // An origin off the centred position puts the pivot away from the table's centre, so a
            // turn about the table's own centre would not pass.
            Table.LayoutOriginX = -40;
            Table.LayoutOriginY = 120;
            double px = 640, py = 400;
            if (align == 94) py = 435;
            if (align == 95) py = 365;
            if (align == 96) px = 715;
            if (align == 97) px = 565;
            // Design point under the pivot before the turn.
            const double dx = px - Table.LayoutOriginX, dy = py - Table.LayoutOriginY;
            // Taken before the turn, since RotateTableView replaces the cosine and sine.
            const double s = Table.ScaleX, c = Table.RotationCos, sn = Table.RotationSin;
            // The inverse of DesignToPixelX and DesignToPixelY: undo the origin, then the
            // rotation, then the scale. At angle 0 it reduces to dx / s and dy / s.
            const double x = (dx * c - dy * sn) / s, y = (dx * sn + dy * c) / s;
            RotateTableView(step);
            ComputeViewTerms();
            EXPECT_NEAR(DesignToPixelX(x, y), px, 1.5) << align << " " << step;
            EXPECT_NEAR(DesignToPixelY(x, y), py, 1.5) << align << " " << step;
        }
    }
}

TEST_F(TableViewTest, ZoomExamples)
{
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    Size(1000, 0);
    Table.LayoutOriginX = 0;
    Table.LayoutOriginY = 59;
    // Grows the size by 100 about the window centre (500, 300), not the free area's centre. The
    // factor is 1.1, so x becomes 500 - 1.1 * 500 = -50 and y becomes 300 - 1.1 * 241 = 34.9,
    // rounded to 35.
    ZoomTableIn(0);
    EXPECT_EQ(Table.TableSize, 1100);
    EXPECT_EQ(Table.LayoutOriginX, -50);
    EXPECT_EQ(Table.LayoutOriginY, 35);

    Size(4950, 0);
    Table.LayoutOriginX = 0;
    Table.LayoutOriginY = 0;
    ZoomTableIn(0);
    EXPECT_EQ(Table.TableSize, 5000);
    // The shift follows the size actually reached: the step is cut from 100 to 50 at the limit of
    // 5000, so the origin moves by 500 * 50 / 4950, about 5 pixels.
    EXPECT_EQ(Table.LayoutOriginX, Nearest(-50 * 500.0 / 4950));

    Size(550, 0);
    ZoomTableOut(0);
    EXPECT_EQ(Table.TableSize, 500);
    // From here each call starts from the size the previous one left. Mode 3 goes to the limits,
    // and mode 2 fits the width.
    ZoomTableIn(3);
    EXPECT_EQ(Table.TableSize, 5000);
    ZoomTableOut(3);
    EXPECT_EQ(Table.TableSize, 500);
    ZoomTableIn(2);
    EXPECT_EQ(Table.TableSize, 1000);
    ZoomTableOut(1);                 // fit the height of the free area: may enlarge
    EXPECT_EQ(Table.TableSize, 1181);
}

// The design point under the window centre stays there.
TEST_F(TableViewTest, ZoomKeepsTheWindowCentreFixed)
{
    for (std::int32_t angle : {0, 37, 90}) {
        for (std::int32_t mode : {0, 1, 2, 3}) {
            for (bool in : {true, false}) {
                Window(1280, 800, 150, 70, StatusPanelsBottom);
                Size(1700, angle);
                Table.LayoutOriginX = 30;
                Table.LayoutOriginY = -20;
                const double s = Table.ScaleX, c = Table.RotationCos, sn = Table.RotationSin;
                // Offsets of the window centre (640, 400) from the origin (30, -20). The docked
                // panels do not move this fixed point, unlike the pivot of a turn.
                const double dx = 640 - 30, dy = 400 + 20;
                const double x = (dx * c - dy * sn) / s, y = (dx * sn + dy * c) / s;
                in ? ZoomTableIn(mode) : ZoomTableOut(mode);
                ComputeViewTerms();
                EXPECT_NEAR(DesignToPixelX(x, y), 640, 1.5) << angle << " " << mode << " " << in;
                EXPECT_NEAR(DesignToPixelY(x, y), 400, 1.5) << angle << " " << mode << " " << in;
            }
        }
    }
}

// Size 0 is first replaced by the automatic 950, then the step of 100 is added. Stepping straight
// from 0 would end at the minimum of 500.
TEST_F(TableViewTest, ZoomOnANeverSizedTableAutoSizesFirst)
{
    Window(1000, 600, 150, 70, StatusPanelsBottom);
    Table.TableSize = 0;
    ZoomTableIn(0);
    EXPECT_EQ(Table.TableSize, 1050);
}

TEST_F(TableViewTest, TableEndArcY)
{
    std::int32_t y = 0;
    Game.UseBig6And8 = 0;
    Game.UseMidwayBet = 0;
    struct Row { std::int32_t x, want; };
    // The neighbours 623 and 624 give 572 and 507, so the curve is not continuous across the
    // middle of the table.
    for (const Row& r : {Row{325, 307}, Row{200, 334}, Row{448, 333}, Row{623, 572}, Row{624, 507}, Row{25, 607}}) {
        ASSERT_TRUE(TableEndArcY(r.x, y)) << r.x;
        EXPECT_EQ(y, r.want) << r.x;
    }
    // A marker value shows that y is left untouched when there is no arc at the given x.
    y = 12345;
    EXPECT_FALSE(TableEndArcY(0, y));
    EXPECT_EQ(y, 12345);
    Game.UseMidwayBet = FlagOn;
    ASSERT_TRUE(TableEndArcY(343, y));
    EXPECT_EQ(y, 307);
    ASSERT_TRUE(TableEndArcY(889, y));
    EXPECT_EQ(y, 307);
}

TEST_F(TableViewTest, PanelsInRowsAndColumns)
{
    Window(1000, 600, 150, 70, StatusPanelsTop);
    Seat({3});
    ArrangeStatusPanels();
    // A single panel is centred: (1000 - 150) / 2 = 425 across, and in a column (600 - 70) / 2 =
    // 265 down.
    EXPECT_EQ(Table.StatusPanelLeft[3], 425);
    EXPECT_EQ(Table.StatusPanelTop[3], 0);
    Core.StatusBoxAlignment = StatusPanelsLeft;
    ArrangeStatusPanels();
    EXPECT_EQ(Table.StatusPanelLeft[3], 0);
    EXPECT_EQ(Table.StatusPanelTop[3], 265);

    // Without this, seat 3 would still count and there would be four panels instead of three.
    Game.PlayerNames[3].clear();
    Seat({2, 5, 7});
    Core.StatusBoxAlignment = StatusPanelsBottom;
    ArrangeStatusPanels();
    // The row starts at (1000 - 3 * 150) / 2 = 275 and steps by 149, one less than the panel
    // width. Places go to the taken seats in order, so the empty seats between them leave no gaps.
    EXPECT_EQ(Table.StatusPanelLeft[2], 275);
    EXPECT_EQ(Table.StatusPanelLeft[5], 424);
    EXPECT_EQ(Table.StatusPanelLeft[7], 573);
    for (int s : {2, 5, 7}) EXPECT_EQ(Table.StatusPanelTop[s], 530);
}

TEST_F(TableViewTest, EightPanelsSpreadWhenTheyDoNotFit)
{
    Window(1000, 600, 150, 70, StatusPanelsTop);
    Seat({1, 2, 3, 4, 5, 6, 7, 8});
    ArrangeStatusPanels();
    // Eight panels need 1200 pixels but have 1000, so the row starts at 0 and steps by 121; the
    // last one ends at 847 + 150 = 997. The column below needs 560 of 600, so it fits and starts
    // at 20 with a step of 69.
    const std::int32_t lefts[] = {0, 121, 242, 363, 484, 605, 726, 847};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(Table.StatusPanelLeft[s], lefts[s - 1]);
    Core.StatusBoxAlignment = StatusPanelsLeft;
    ArrangeStatusPanels();
    const std::int32_t tops[] = {20, 89, 158, 227, 296, 365, 434, 503};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(Table.StatusPanelTop[s], tops[s - 1]);
}

TEST_F(TableViewTest, StackedPanelsHangBelowTheCurrentPlayer)
{
    Window(1000, 600, 150, 70, StatusPanelsStacked);
    Seat({3});
    Table.StatusPanelLeft[3] = 100;
    Table.StatusPanelTop[3] = 50;
    ArrangeStatusPanels();                       // no current player: nothing moves
    EXPECT_EQ(Table.StatusPanelTop[4], 0);
    Game.CurrentPlayer = 3;
    ArrangeStatusPanels();
    // The order runs on from the current seat and wraps from 8 to 1, vacant seats included. The
    // first panel sits at 50 + 70 = 120, and each next one is a full panel height lower.
    const int order[] = {4, 5, 6, 7, 8, 1, 2};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Table.StatusPanelLeft[order[i]], 100);
        EXPECT_EQ(Table.StatusPanelTop[order[i]], 120 + 70 * i);
    }
}

TEST_F(TableViewTest, PanelsNearThePlayers)
{
    Window(1600, 900, 150, 70, StatusPanelsNearPlayers);
    // Size 1248 makes the scale 1, so the expected values are the origin plus unscaled offsets.
    // Negative lefts such as -55 stand: panels are not pushed back into the window.
    Size(1248, 0);
    Table.LayoutOriginX = 100;
    Table.LayoutOriginY = 50;
    PlaceStatusPanelsNearPlayers();
    const std::int32_t want[9][2] = {{0, 0},       {-55, 63},   {-80, 372},  {200, 623}, {450, 623},
                                     {845, 623},   {1095, 623}, {1380, 372}, {1355, 63}};
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(Table.StatusPanelLeft[s], want[s][0]) << s;
        EXPECT_EQ(Table.StatusPanelTop[s], want[s][1]) << s;
    }
    // With nobody seated ArrangeStatusPanels moves nothing, even for 98.
    Table.StatusPanelLeft.fill(7);
    ArrangeStatusPanels();
    EXPECT_EQ(Table.StatusPanelLeft[1], 7);
}

TEST_F(TableViewTest, DefaultsOfTheTableSettings)
{
    // Size 0 marks a table not yet sized, and a cosine of 1 goes with angle 0, so the rotation
    // terms agree from the start.
    EXPECT_EQ(Table.TableSize, 0);
    EXPECT_EQ(Table.RotationCos, 1.0);
    EXPECT_EQ(Table.TableColors[ColorFelt], RGB(0, 56, 128));
    EXPECT_EQ(Table.TableColors[ColorFloor], RGB(72, 156, 225));
    EXPECT_EQ(Table.TableColors[ColorRailInt], RGB(255, 187, 119));
    EXPECT_EQ(Table.TableColors[ColorPropDice], RGB(255, 255, 0));
    EXPECT_EQ(Table.TableColors[ColorDontCome], 0);
    EXPECT_EQ(Table.TableColors[ColorPropPayoffs], RGB(255, 255, 255));
    EXPECT_EQ(Table.TableTextures[2], 6);
    EXPECT_EQ(Table.SpotlightLevel, 1);
    EXPECT_EQ(Table.CheckStyle, 2);
    EXPECT_EQ(Table.DiceStyle, 1);
    EXPECT_EQ(Table.UseCentsSymbol, FlagOn);
}

}  // namespace
