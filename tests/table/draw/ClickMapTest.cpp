#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "dicefiles/DiceFilesState.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/ClickMap.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"

namespace {

constexpr CanvasColor White = 0xFFFFFF;

struct DesignXY {
    double X, Y;
};

// The view terms for the size and angle with the table's origin at the map's corner.
void ViewTermsAtOrigin(std::int32_t size, std::int32_t angle)
{
    Table.TableSize = size;
    Table.RotationAngle = angle;
    Table.RotationCos = std::cos(angle * DegreesToRadians);
    Table.RotationSin = std::sin(angle * DegreesToRadians);
    Table.LayoutOriginX = 0;
    Table.LayoutOriginY = 0;
    ComputeViewTerms();
}

// Sets the view terms for the size and angle and sizes the click map so that the whole
// table (design x -6..1253, y -30..542) fits with a small margin; nothing is drawn.
void WholeTableView(std::int32_t size, std::int32_t angle)
{
    ViewTermsAtOrigin(size, angle);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (DesignXY c : {DesignXY{-6, -30}, {1253, -30}, {-6, 542}, {1253, 542}}) {
        x0 = std::min(x0, DesignToPixelX(c.X, c.Y));
        x1 = std::max(x1, DesignToPixelX(c.X, c.Y));
        y0 = std::min(y0, DesignToPixelY(c.X, c.Y));
        y1 = std::max(y1, DesignToPixelY(c.X, c.Y));
    }
    Table.LayoutOriginX = Nearest(4 - x0);
    Table.LayoutOriginY = Nearest(4 - y0);
    CreateCanvas(Pictures.picLayoutHotspots, int(std::ceil(x1 - x0)) + 8, int(std::ceil(y1 - y0)) + 8, 0);
    Pictures.picLayoutHotspots.FillSolid = true;
}

// A small map of `side` pixels centred on a design point.
void WindowView(std::int32_t size, std::int32_t angle, int side, double cx, double cy)
{
    ViewTermsAtOrigin(size, angle);
    Table.LayoutOriginX = Nearest(side / 2.0 - DesignToPixelX(cx, cy));
    Table.LayoutOriginY = Nearest(side / 2.0 - DesignToPixelY(cx, cy));
    CreateCanvas(Pictures.picLayoutHotspots, side, side, 0);
    Pictures.picLayoutHotspots.FillSolid = true;
}

HotspotCode Read(double x, double y) { return ReadHotspot(MapX(x, y), MapY(x, y)); }

// Raw pixel of the map (white kept), for line-work checks.
CanvasColor Raw(double x, double y) { return GetPixelColor(Pictures.picLayoutHotspots, MapX(x, y), MapY(x, y)); }

HotspotCode CheckPositionCode(SeatIndex seat, int slot)
{
    const int i = SeatSlotIndex(seat, slot);
    return Read(Checks.BetSpotX[i], Checks.BetSpotY[i]);
}

// Whether the code at a design point's pixel matches; with a slack, also a match within
// `slack` pixels, or the pixel on the line work. At the smallest size a design unit is 0.4
// pixels: a check position two units from a line (the lower seats' Come odds) can round on
// to the line or just across it, a strip two pixels wide can have every check position on
// its border (the lower Place strips at 45 degrees, which then stay unpainted), and a rail
// point beside a seat divider can lie under the divider's four-pixel pen. The pointer then
// reads no area or the area one pixel off, never a far one.
template <class Match>
::testing::AssertionResult AreaAt(double x, double y, Match match, int slack)
{
    const int px = MapX(x, y), py = MapY(x, y);
    const HotspotCode got = ReadHotspot(px, py);
    const CanvasColor raw = GetPixelColor(Pictures.picLayoutHotspots, px, py);
    if (match(got)) return ::testing::AssertionSuccess();
    if (slack > 0) {
        if (raw == White || raw == HotspotTableSurface) return ::testing::AssertionSuccess();
        for (int dy = -slack; dy <= slack; ++dy)
            for (int dx = -slack; dx <= slack; ++dx)
                if (match(ReadHotspot(px + dx, py + dy))) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") reads " << got << " (raw " << raw << ")";
}

::testing::AssertionResult CodeAt(double x, double y, HotspotCode want, int slack = 0)
{
    return AreaAt(x, y, [want](HotspotCode c) { return c == want; }, slack) << ", wanted " << want;
}

// Every distinct value in the map.
std::set<CanvasColor> CodesInMap()
{
    std::set<CanvasColor> codes;
    const QImage& image = Pictures.picLayoutHotspots.Image;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        CanvasColor last = -1;
        for (int x = 0; x < image.width(); ++x) {
            const CanvasColor c = FromQRgb(row[x]);
            if (c != last) codes.insert(last = c);
        }
    }
    return codes;
}

QByteArray MapHash()
{
    const QImage& image = Pictures.picLayoutHotspots.Image;
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// The design points the seats' areas are read at.
const DesignXY RailPoints[9][7] = {
    {},
    {{160, 44}, {63, 103}, {52, 222}, {165, 24}, {37, 93}, {24, 223}},
    {{52, 232}, {44, 340}, {89, 439}, {24, 232}, {17, 366}, {69, 459}},
    {{97, 448}, {194, 493}, {304, 484}, {78, 467}, {195, 521}, {304, 511}},
    {{315, 484}, {424, 493}, {528, 491}, {315, 511}, {436, 521}, {534, 511}},
    {{719, 490}, {823, 493}, {932, 484}, {713, 511}, {834, 521}, {932, 511}},
    {{943, 484}, {1051, 493}, {1150, 446}, {943, 511}, {1076, 520}, {1169, 466}},
    {{1157, 439}, {1204, 340}, {1193, 232}, {1177, 459}, {1232, 345}, {1222, 232}},
    {{1193, 223}, {1185, 103}, {1149, 66}, {1222, 223}, {1229, 141}, {1200, 75}, {1082, 13}},
};
constexpr int RailPointCount(int seat) { return seat == 8 ? 7 : 6; }

// Discs of a seat: rack checks +1..+5 and rail-stack tags +7..+10, indexed by k.
const DesignXY SeatDiscs[9][11] = {
    {},
    {{}, {98, 66}, {79, 83}, {63, 103}, {52, 126}, {45, 151}, {}, {157, 17}, {88, 40}, {37, 93}, {16, 164}},
    {{}, {44, 290}, {44, 315}, {44, 340}, {45, 365}, {51, 390}, {}, {16, 242}, {16, 303}, {17, 366}, {36, 426}},
    {{}, {144, 485}, {169, 491}, {194, 493}, {219, 493}, {243, 493}, {}, {78, 479}, {128, 509}, {195, 521}, {256, 521}},
    {{}, {374, 493}, {399, 493}, {424, 493}, {449, 493}, {474, 493}, {}, {324, 521}, {380, 521}, {436, 521}, {492, 521}},
    {{}, {773, 493}, {798, 493}, {823, 493}, {848, 493}, {873, 493}, {}, {722, 521}, {778, 521}, {834, 521}, {890, 521}},
    {{}, {1003, 493}, {1028, 493}, {1051, 493}, {1078, 491}, {1103, 485}, {}, {952, 521}, {1014, 521}, {1076, 520},
     {1135, 502}},
    {{}, {1197, 390}, {1202, 365}, {1204, 340}, {1204, 315}, {1204, 290}, {}, {1189, 459}, {1221, 407}, {1232, 345},
     {1232, 282}},
    {{}, {1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}, {}, {1232, 213}, {1229, 141}, {1200, 75},
     {1141, 29}},
};

// The flood points of the four rail CheckStack areas (+11..+14) of each seat.
const DesignXY StackPoints[9][4] = {
    {},
    {{120, 22}, {58, 62}, {22, 124}, {16, 204}},
    {{17, 270}, {18, 333}, {25, 395}, {54, 452}},
    {{102, 494}, {161, 517}, {227, 520}, {291, 520}},
    {{354, 520}, {409, 520}, {464, 520}, {522, 520}},
    {{750, 520}, {806, 520}, {861, 520}, {926, 520}},
    {{984, 520}, {1045, 520}, {1106, 512}, {1163, 483}},
    {{1206, 434}, {1228, 375}, {1232, 312}, {1232, 248}},
    {{1232, 175}, {1218, 106}, {1172, 47}, {1103, 16}},
};

// The slots whose every seat's check position lies inside the bet's own area.
std::vector<int> EndBetSlots()
{
    std::vector<int> list;
    for (int k = 1; k <= 6; ++k) list.push_back(k);
    for (int k = 13; k <= 36; ++k) list.push_back(k);
    for (int k : {43, 44, 45, 46, 48, 49, 50, 51}) list.push_back(k);
    return list;
}

// Display 1's cells, read away from the points that flood them.
struct Cell {
    HotspotCode Code;
    DesignXY At;
};
const Cell DisplayOneCells[] = {
    {91, {600, 150}}, {58, {600, 195}}, {61, {660, 240}}, {52, {570, 285}}, {53, {670, 270}}, {55, {600, 330}},
    {54, {640, 305}}, {57, {575, 345}}, {56, {675, 365}}, {59, {610, 380}}, {60, {640, 405}}, {63, {600, 440}},
};
const DesignXY CandECentres[] = {{515, 251}, {513, 304}, {513, 359}, {515, 414}, {538, 265}, {539, 311},
                                 {539, 354}, {538, 400}, {731, 251}, {733, 304}, {733, 359}, {731, 414},
                                 {708, 265}, {707, 311}, {707, 354}, {708, 400}};

struct View {
    std::int32_t Size, Angle;
};

class ClickMapViewTest : public ::testing::TestWithParam<View> {
protected:
    void SetUp() override
    {
        ResetAllState();
        // Odd seats taken, even seats vacant.
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; seat += 2) Game.PlayerNames[seat] = "Player " + std::to_string(seat);
        WholeTableView(GetParam().Size, GetParam().Angle);
        DrawTableHotspots();
    }
};

// One painting per view, read at every area: a flood that leaked from one area into a
// neighbour would leave the neighbour's check position reading the wrong code.
TEST_P(ClickMapViewTest, EveryAreaReadsItsOwnCode)
{
    const int slack = GetParam().Size < 1248 ? 1 : 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot : EndBetSlots()) {
            const int i = SeatSlotIndex(seat, slot);
            EXPECT_TRUE(CodeAt(Checks.BetSpotX[i], Checks.BetSpotY[i], slot, slack)) << "seat " << seat << " slot " << slot;
        }

    for (const DesignXY& p : CandECentres) EXPECT_EQ(Read(p.X, p.Y), 62) << p.X << "," << p.Y;
    for (const Cell& cell : DisplayOneCells) EXPECT_EQ(Read(cell.At.X, cell.At.Y), cell.Code) << cell.Code;

    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const bool taken = seat % 2 == 1;
        for (int i = 0; i < RailPointCount(seat); ++i) {
            // A taken seat's discs and CheckStack areas cover some of its rail points.
            auto seatArea = [seat, taken](HotspotCode c) {
                return taken ? c / 1000 == seat : c == SeatHotspot(seat, 0);
            };
            EXPECT_TRUE(AreaAt(RailPoints[seat][i].X, RailPoints[seat][i].Y, seatArea, slack))
                << "seat " << seat << " rail point " << i;
        }
        for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10})
            EXPECT_EQ(Read(SeatDiscs[seat][k].X, SeatDiscs[seat][k].Y), taken ? SeatHotspot(seat, k) : SeatHotspot(seat, 0))
                << "seat " << seat << " disc " << k;
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(Read(StackPoints[seat][n].X, StackPoints[seat][n].Y),
                      taken ? SeatHotspot(seat, 11 + n) : SeatHotspot(seat, 0))
                << "seat " << seat << " rail stack " << n + 1;
    }

    EXPECT_EQ(Read(623, 460), HotspotPropSwitch);
    EXPECT_EQ(Read(300, 15), HotspotTableSurface);
    EXPECT_EQ(Read(950, 12), HotspotTableSurface);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Read(368 + 20 * i, 16), HotspotOnTool - i) << i;
        EXPECT_EQ(Read(879 - 20 * i, 16), HotspotBuyTool + i) << i;
    }
    for (double y : {-3.0, 21.0})
        for (int m = 0; m < 15; ++m) EXPECT_EQ(Read(456 + 24 * m, y), HotspotCheckBank) << m << "," << y;
    for (DesignXY p : {DesignXY{620, 58}, {602, 56}, {645, 61}}) EXPECT_EQ(Read(p.X, p.Y), HotspotCheckBank);

    // Felt that no flood may reach: between the ends above the centre box, and the corners
    // above the Don't Come boxes.
    for (DesignXY p : {DesignXY{624, 100}, {624, 42}, {180, 50}, {1067, 50}, {624, 470}})
        EXPECT_EQ(Raw(p.X, p.Y), 0) << p.X << "," << p.Y;
    // The recorder is off: no indicator.
    EXPECT_EQ(CodesInMap().count(HotspotRecorder), 0u);
}

INSTANTIATE_TEST_SUITE_P(SizesAndRotations, ClickMapViewTest,
                         ::testing::Values(View{500, 0}, View{500, 30}, View{500, 45}, View{500, 90}, View{500, 180},
                                           View{1248, 0}, View{1248, 30}, View{1248, 45}, View{1248, 90},
                                           View{1248, 180}, View{5000, 0}, View{5000, 30}, View{5000, 45},
                                           View{5000, 90}, View{5000, 180}),
                         [](const ::testing::TestParamInfo<View>& info) {
                             return "Size" + std::to_string(info.param.Size) + "Angle" + std::to_string(info.param.Angle);
                         });

class ClickMapTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(ClickMapTest, ReadingOutsideThePictureOrOnLinesIsNoArea)
{
    WholeTableView(1248, 0);
    DrawTableHotspots();
    const Canvas& map = Pictures.picLayoutHotspots;
    EXPECT_EQ(ReadHotspot(-1, 10), HotspotNone);
    EXPECT_EQ(ReadHotspot(10, -1), HotspotNone);
    EXPECT_EQ(ReadHotspot(CanvasWidth(map), 10), HotspotNone);
    EXPECT_EQ(ReadHotspot(10, CanvasHeight(map)), HotspotNone);
    EXPECT_EQ(ReadHotspot(0, 0), HotspotNone);                  // outside the table
    // The number row's line at y 228 is white in the map and reads as no area.
    ASSERT_EQ(Raw(400, 228), White);
    EXPECT_EQ(Read(400, 228), HotspotNone);
    // A code is the pixel value: red the low byte.
    SetPixelColor(Pictures.picLayoutHotspots, 5, 5, 0x011F43);
    EXPECT_EQ(ReadHotspot(5, 5), 0x011F43);
    EXPECT_EQ(FromQRgb(Pictures.picLayoutHotspots.Image.pixel(5, 5)), 0x011F43);
    EXPECT_EQ(qRed(Pictures.picLayoutHotspots.Image.pixel(5, 5)), 0x43);
    EXPECT_EQ(qBlue(Pictures.picLayoutHotspots.Image.pixel(5, 5)), 0x01);
}

TEST_F(ClickMapTest, VacantSeatsStillPaintTheBetAreas)
{
    WholeTableView(1248, 0);
    DrawTableHotspots();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot : EndBetSlots()) EXPECT_EQ(CheckPositionCode(seat, slot), slot) << seat << " " << slot;
    // Every rail point of an empty seat reads the seat's rail section.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int i = 0; i < RailPointCount(seat); ++i)
            EXPECT_TRUE(CodeAt(RailPoints[seat][i].X, RailPoints[seat][i].Y, SeatHotspot(seat, 0))) << seat << " " << i;
    const std::set<CanvasColor> codes = CodesInMap();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        EXPECT_EQ(codes.count(SeatHotspot(seat, 0)), 1u) << seat;
        for (int k = 1; k <= 14; ++k) EXPECT_EQ(codes.count(SeatHotspot(seat, k)), 0u) << seat << " " << k;
    }
}

TEST_F(ClickMapTest, ABlankNameCountsAsTaken)
{
    Game.PlayerNames[4] = " ";
    WholeTableView(1248, 0);
    DrawTableHotspots();
    EXPECT_EQ(Read(SeatDiscs[4][1].X, SeatDiscs[4][1].Y), SeatHotspot(4, 1));
    EXPECT_EQ(Read(StackPoints[4][3].X, StackPoints[4][3].Y), SeatHotspot(4, 14));
    EXPECT_EQ(Read(SeatDiscs[3][1].X, SeatDiscs[3][1].Y), SeatHotspot(3, 0));
}

TEST_F(ClickMapTest, CornerBetsFollowTheOptions)
{
    struct Row {
        std::int32_t Big6And8, Midway;
        HotspotCode LeftCorner6, LeftCorner8;   // codes at seat 1's Big 6 and Big 8 positions
    };
    const Row rows[] = {{-1, -1, 50, 51}, {-1, 0, 50, 51}, {0, -1, 90, 90}};
    for (const Row& r : rows) {
        ResetAllState();
        Game.UseBig6And8 = r.Big6And8;
        Game.UseMidwayBet = r.Midway;
        SetMidwayCheckPositions();
        for (std::int32_t angle : {0, 45}) {
            WholeTableView(1248, angle);
            DrawTableHotspots();
            SCOPED_TRACE("big6/8 " + std::to_string(r.Big6And8) + " midway " + std::to_string(r.Midway) + " angle " +
                         std::to_string(angle));
            for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
                EXPECT_EQ(CheckPositionCode(seat, 50), r.LeftCorner6) << seat;
                EXPECT_EQ(CheckPositionCode(seat, 51), r.LeftCorner8) << seat;
            }
            const std::set<CanvasColor> codes = CodesInMap();
            if (r.LeftCorner6 == 90) {
                EXPECT_EQ(Read(144, 314), 90);
                EXPECT_EQ(Read(1086, 380), 90);
                EXPECT_EQ(codes.count(50) + codes.count(51), 0u);
            } else {
                EXPECT_EQ(codes.count(90), 0u);    // display 1: Midway is not in the centre
            }
        }
    }
}

TEST_F(ClickMapTest, CentreDisplays)
{
    struct Probe {
        DesignXY At;
        HotspotCode Code;
    };
    struct Row {
        std::int32_t Style, Fire, Midway, Big6And8;
        std::vector<Probe> Probes;
    };
    const Row rows[] = {
        {1, 0, -1, -1, {{{600, 150}, 0}, {{600, 195}, 58}, {{600, 440}, 63}}},
        {2, -1, -1, -1, {{{600, 150}, 90}, {{590, 192}, 65}, {{655, 192}, 66}, {{590, 430}, 64}, {{655, 417}, 78},
                         {{655, 441}, 0}}},
        {2, -1, -1, 0, {{{600, 150}, 0}, {{590, 192}, 65}, {{655, 192}, 66}}},
        {3, -1, -1, -1, {{{600, 150}, 84}, {{600, 240}, 85}, {{600, 300}, 86}, {{600, 340}, 87}, {{600, 390}, 89},
                         {{600, 430}, 88}}},
        // Outside 1..3: the default display 1.
        {0, -1, -1, -1, {{{600, 150}, 91}, {{600, 195}, 58}, {{570, 285}, 52}}},
        {7, -1, -1, -1, {{{600, 150}, 91}, {{600, 440}, 63}}},
    };
    for (const Row& r : rows) {
        ResetAllState();
        Game.PropAreaStyle = r.Style;
        Game.UseFireBet = r.Fire;
        Game.UseMidwayBet = r.Midway;
        Game.UseBig6And8 = r.Big6And8;
        SetMidwayCheckPositions();
        for (std::int32_t size : {500, 1248}) {
            WholeTableView(size, 30);
            DrawTableHotspots();
            SCOPED_TRACE("style " + std::to_string(r.Style) + " size " + std::to_string(size));
            for (const Probe& p : r.Probes) EXPECT_EQ(Read(p.At.X, p.At.Y), p.Code) << p.At.X << "," << p.At.Y;
            for (const DesignXY& p : CandECentres) EXPECT_EQ(Read(p.X, p.Y), 62);
            if (r.Style == 2) {
                for (int slot = 64; slot <= 83; ++slot) EXPECT_EQ(CheckPositionCode(4, slot), slot) << slot;
            }
            // The felt above the box never takes a code from the cells.
            EXPECT_EQ(Raw(624, 100), 0);
        }
    }
}

TEST_F(ClickMapTest, RecorderIndicatorIsAnUnturnedBoxOfFixedPixels)
{
    struct Row {
        std::int32_t Mode;
        bool Shown;
    };
    for (Row r : {Row{RecorderOff, false}, Row{RecorderRecord, true}, Row{RecorderPlay, true}}) {
        DiceFiles.DiceRollFileMode = r.Mode;
        for (std::int32_t size : {500, 1248, 5000}) {
            for (std::int32_t angle : {0, 30, 45, 90, 180}) {
                WindowView(size, angle, 400, 624, 492);
                DrawTableHotspots();
                SCOPED_TRACE("mode " + std::to_string(r.Mode) + " size " + std::to_string(size) + " angle " +
                             std::to_string(angle));
                const int x = MapX(624, 492), y = MapY(624, 492);
                int inside = 0, edge = 0;
                for (int dy = -14; dy <= 14; ++dy)
                        for (int dx = -27; dx <= 27; ++dx) {
                        const bool in = std::abs(dx) <= 26 && std::abs(dy) <= 13;
                        const bool is = ReadHotspot(x + dx, y + dy) == HotspotRecorder;
                        (in ? inside : edge) += is;
                    }
                EXPECT_EQ(inside, r.Shown ? 53 * 27 : 0);
                EXPECT_EQ(edge, 0);
            }
        }
    }
}

TEST_F(ClickMapTest, LammerToolsReadTheirCodeToTheRim)
{
    for (auto [size, angle] : {std::pair{500, 0}, {1248, 0}, {5000, 0}, {1248, 30}, {5000, 45}}) {
        WindowView(size, angle, int(size * 0.8), 624, 16);
        DrawTableHotspots();
        const int r = Table.InnerCheckRadius;
        for (int i = 0; i < 3; ++i)
            for (double x : {368.0 + 20 * i, 879.0 - 20 * i}) {
                const HotspotCode code = x < 624 ? HotspotOnTool - i : HotspotBuyTool + i;
                const int px = MapX(x, 16), py = MapY(x, 16);
                for (auto [dx, dy] : {std::pair{0, 0}, {r - 1, 0}, {1 - r, 0}, {0, r - 1}, {0, 1 - r}})
                    EXPECT_EQ(ReadHotspot(px + dx, py + dy), code)
                        << size << " " << angle << " " << x << " " << dx << "," << dy;
            }
    }
}

// With the table moved so that seat 1's check position of a bet lies outside the picture,
// the next seat's position inside it paints the visible part of the area.
TEST_F(ClickMapTest, AnAreaCutByThePictureEdgeTakesItsCodeFromASeatInside)
{
    // A window on the left end's Pass Line and Don't Pass: seat 1's points at y 160 and 170
    // lie above the window's top edge, seat 2's at y 290 inside it.
    WindowView(1248, 0, 240, 140, 300);
    ASSERT_LT(MapY(127, 160), 0);
    DrawTableHotspots();
    EXPECT_EQ(CheckPositionCode(2, 43), 43);
    EXPECT_EQ(CheckPositionCode(2, 46), 46);
    EXPECT_EQ(ReadHotspot(MapX(127, 200), 0), 43);   // the area runs to the picture's edge
}

// The hop cells of display 2 are found through seat 4's check positions; a position moved
// out of its cell leaves the cell to its fixed point, and the position paints nothing.
TEST_F(ClickMapTest, AHopCellWithoutItsCheckPositionTakesItsFixedPoint)
{
    struct Row {
        bool MoveHop15;                  // also move Hop 15's position into Hop 13's cell
        HotspotCode Hop13Cell, Hop15Cell;
    };
    for (Row r : {Row{false, 67, 69}, Row{true, 69, 69}}) {
        ResetAllState();
        Game.PropAreaStyle = 2;
        SetBetSpot(4, 67, -500, -500);                 // Hop 13's position off the picture
        if (r.MoveHop15) SetBetSpot(4, 69, 575, 218);
        WholeTableView(1248, 0);
        DrawTableHotspots();
        EXPECT_EQ(Read(590, 217), r.Hop13Cell) << r.MoveHop15;
        EXPECT_EQ(Read(655, 217), r.Hop15Cell) << r.MoveHop15;
    }
}

// Through the whole table pass: the map is what DrawTable leaves, and a centre display
// outside 1..3 is put back to display 1 for the lines, the labels and the map alike.
TEST_F(ClickMapTest, DrawTableLeavesTheMapWithTheDefaultDisplayForAStyleOutOfRange)
{
    ResetSpriteSheets();
    CreateSpriteSheets();
    Game.PlayerNames[2] = "Ann";
    Game.PropAreaStyle = 9;
    WholeTableView(1248, 0);
    const int w = CanvasWidth(Pictures.picLayoutHotspots), h = CanvasHeight(Pictures.picLayoutHotspots);
    SizeTablePictures(w, h);
    Table.WindowWidth = float(w);
    Table.WindowHeight = float(h);
    DrawTable();
    EXPECT_EQ(Game.PropAreaStyle, 1);
    EXPECT_EQ(Read(600, 150), 91);
    EXPECT_EQ(Read(600, 440), 63);
    EXPECT_EQ(Read(SeatDiscs[2][3].X, SeatDiscs[2][3].Y), SeatHotspot(2, 3));
    EXPECT_EQ(CheckPositionCode(5, 44), 44);
    EXPECT_EQ(Raw(400, 228), White);
}

// The map is rebuilt whole: what the picture held before (masks, old maps, anything) leaves
// no trace.
TEST_F(ClickMapTest, PaintingOverGarbageGivesTheSameMap)
{
    for (SeatIndex seat : {1, 4, 6}) Game.PlayerNames[seat] = "P";
    DiceFiles.DiceRollFileMode = RecorderRecord;
    WholeTableView(1248, 30);
    DrawTableHotspots();
    const QByteArray clean = MapHash();
    std::mt19937 random(7);
    for (int pass = 0; pass < 2; ++pass) {
        QImage& image = Pictures.picLayoutHotspots.Image;
        for (int y = 0; y < image.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
        }
        Pictures.picLayoutHotspots.ForeColor = 0x123456;
        Pictures.picLayoutHotspots.DrawWidth = 5;
        SelectBrush(Pictures.picLayoutHotspots, CanvasBrush{0x654321});
        DrawTableHotspots();
        EXPECT_EQ(MapHash(), clean) << pass;
    }
}

// Only the codes of the table of areas, black and white ever occur.
TEST_F(ClickMapTest, OnlyKnownCodesArePainted)
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) Game.PlayerNames[seat] = "P";
    DiceFiles.DiceRollFileMode = RecorderPlay;
    WholeTableView(1248, 45);
    DrawTableHotspots();
    std::set<CanvasColor> allowed{0, White, 990, 991, 992, 996, 997, 998, 999};
    for (int k = 1; k <= 91; ++k)
        if ((k < 7 || k > 12) && (k < 37 || k > 42) && k != 47) allowed.insert(k);
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int k : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}) allowed.insert(SeatHotspot(seat, k));
    const std::set<CanvasColor> codes = CodesInMap();
    for (CanvasColor c : codes) EXPECT_EQ(allowed.count(c), 1u) << c;
    for (HotspotCode c : {990, 991, 992, 996, 997, 998, 999, 43, 44, 62, 1000, 8014}) EXPECT_EQ(codes.count(c), 1u) << c;
}

}  // namespace
