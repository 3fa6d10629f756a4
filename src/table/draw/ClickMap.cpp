// The click map's painting: background and line work, the bet areas of both ends, the
// centre proposition display, the seats' rail areas, the check bank, the lammer tools and
// the recorder indicator, in that order. Every area is a surface flood of the still-black
// region around a fixed or check point, so the first flood into a region decides its code.
#include "table/draw/ClickMap.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/Errors.h"
#include "core/GameState.h"
#include "dicefiles/DiceFilesState.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"

namespace {

const char* const PaintLabel = "DrawTableHotspots";
constexpr CanvasColor White = 0xFFFFFF;
constexpr CanvasColor Black = 0;

// Design-unit radius of the rack checks, the rail-stack tags and the check-bank discs.
constexpr double DiscRadius = 10.5;
// Half the recorder indicator's box, in pixels at every zoom.
constexpr int RecorderHalfWidth = 26, RecorderHalfHeight = 13;

struct Point {
    double X, Y;
};

// Runs one drawing call; a failure is recorded and painting goes on with the next call.
template <class Body>
void Trap(Body&& body)
{
    TrapErrors(PaintLabel, std::forward<Body>(body));
}

Canvas& Map() { return Pictures.picLayoutHotspots; }

// The flood's colour is the brush's; the picture's fill colour follows it.
void SetFill(CanvasColor code)
{
    Map().FillColor = code;
    SelectBrush(Map(), CanvasBrush{code, false});
}

// Fills the region of colour `over` holding the design point's pixel with the fill colour.
void SurfaceFloodAtPixel(int px, int py, CanvasColor over)
{
    Trap([&] { ExtFloodFill(Map(), px, py, over, FloodMode::Surface); });
}

void SurfaceFlood(CanvasColor code, double x, double y, CanvasColor over = Black)
{
    SetFill(code);
    SurfaceFloodAtPixel(MapX(x, y), MapY(x, y), over);
}

// Floods with the code at each of the points, in order (the fill colour set once).
void SurfaceFloods(CanvasColor code, std::initializer_list<Point> points)
{
    SetFill(code);
    for (const Point& p : points) SurfaceFloodAtPixel(MapX(p.X, p.Y), MapY(p.X, p.Y), Black);
}

// Floods with the slot number at the seat's check position of the slot.
void FloodAtCheckPosition(SeatIndex seat, int slot)
{
    const int i = SeatSlotIndex(seat, slot);
    SurfaceFlood(slot, Checks.BetSpotX[i], Checks.BetSpotY[i]);
}

// A one-pixel line in the colour between two design points, unrounded.
void Line(CanvasColor color, double x1, double y1, double x2, double y2)
{
    Trap([&] {
        Canvas& c = Map();
        c.ForeColor = color;
        c.DrawWidth = 1;
        c.DrawStyle = LineStyle::Solid;
        DrawLine(c, float(DesignToPixelX(x1, y1)), float(DesignToPixelY(x1, y1)), float(DesignToPixelX(x2, y2)),
                 float(DesignToPixelY(x2, y2)));
    });
}

// A disc of the code, outline and interior, at a design centre with a pixel radius.
void Disc(CanvasColor code, double x, double y, double radius)
{
    Trap([&] {
        Canvas& c = Map();
        c.FillColor = code;
        c.FillSolid = true;
        c.ForeColor = code;
        c.DrawWidth = 1;
        c.DrawStyle = LineStyle::Solid;
        DrawCircle(c, float(DesignToPixelX(x, y)), float(DesignToPixelY(x, y)), float(radius));
    });
}

// ---- Steps 1 to 6: background, table surface and line work ----

void PaintBackgroundAndLines()
{
    Trap([] { SetBackColor(Map(), Black); });
    Trap([] { DrawTableOutline(2, HotspotTableSurface); });
    Trap([] { DrawFeltShape(2, HotspotTableSurface); });
    Trap([] { DrawRailShape(0); });
    Trap([] { DrawLayoutLines(2, White); });
    // The outer area of each end is open towards the felt between the ends (bottom) and
    // towards the corner above the Don't Come box (top); these close it.
    Line(White, 496, 423, 496, 478);
    Line(White, 140, 127, 140, 62);
    Line(White, 751, 423, 751, 478);
    Line(White, 1107, 127, 1107, 62);
    // Turned by exactly 180 degrees the number dividers stand one unit to the left, off the
    // ends of the lines that meet them: the first divider of the left end no longer reaches
    // the strip lines starting at x 226, and the line along the top of the right end's
    // Don't Come box (from x 1022) no longer reaches the last divider. At large sizes that
    // unit is several pixels, through which the strips of the 4 run into each other and the
    // right Don't Come box floods the felt. Short bridges close both.
    if (Table.RotationAngle == 180) {
        for (double y : {131.0, 146.0, 166.0, 193.0, 213.0}) Line(White, 225, y, 226, y);
        Line(White, 1021, 101, 1022, 101);
    }
}

// ---- Steps 7 to 9: the bet areas of both ends, found through every seat's check positions ----

void PaintEndBets()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        for (int slot : {43, 44, 46, 48, 45, 49}) FloodAtCheckPosition(seat, slot);
        if (Game.UseBig6And8 != 0) {
            FloodAtCheckPosition(seat, 50);
            FloodAtCheckPosition(seat, 51);
        } else if (Game.UseMidwayBet != 0) {
            SurfaceFloods(90, {{144, 314}, {1086, 380}});
        }
    }
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot = 1; slot <= 6; ++slot) FloodAtCheckPosition(seat, slot);
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot = 13; slot <= 36; ++slot) FloodAtCheckPosition(seat, slot);
}

// ---- Step 10: C and E and the centre proposition display ----

void PaintDisplayOne()
{
    if (Game.UseFireBet != 0) SurfaceFloods(91, {{563, 134}, {684, 134}, {563, 178}, {684, 178}, {623, 156}});
    SurfaceFloods(58, {{563, 182}, {684, 182}, {563, 217}, {684, 217}, {623, 200}});
    SurfaceFloods(61, {{563, 221}, {684, 221}, {563, 256}, {684, 256}, {623, 238}});
    SurfaceFloods(52, {{563, 260}, {621, 295}, {590, 277}});
    SurfaceFloods(53, {{626, 260}, {684, 295}, {655, 277}});
    SurfaceFloods(55, {{563, 299}, {621, 334}, {590, 316}});
    SurfaceFloods(54, {{626, 299}, {684, 334}, {655, 316}});
    SurfaceFloods(57, {{563, 338}, {621, 373}, {590, 355}});
    SurfaceFloods(56, {{626, 338}, {684, 373}, {655, 355}});
    SurfaceFloods(59, {{563, 377}, {621, 412}, {590, 394}});
    SurfaceFloods(60, {{626, 377}, {684, 412}, {655, 394}});
    SurfaceFloods(63, {{564, 416}, {683, 416}, {564, 449}, {683, 449}, {623, 433}});
}

void PaintDisplayTwo()
{
    // The hop cells are found through seat 4's check positions, which sit in them.
    for (int slot = 64; slot <= 83; ++slot) FloodAtCheckPosition(4, slot);
    if (Game.UseMidwayBet != 0 && Game.UseBig6And8 != 0) SurfaceFloods(90, {{563, 134}, {684, 179}, {623, 156}});
    struct Cell {
        CanvasColor Code;
        Point At;
    };
    static constexpr Cell Cells[] = {
        {65, {563, 182}}, {66, {626, 182}}, {67, {563, 207}}, {69, {626, 207}}, {71, {563, 232}},
        {76, {626, 232}}, {68, {563, 257}}, {73, {626, 257}}, {72, {563, 282}}, {70, {626, 282}},
        {79, {563, 307}}, {74, {626, 307}}, {81, {563, 332}}, {77, {626, 332}}, {83, {563, 357}},
        {80, {626, 357}}, {82, {563, 382}}, {75, {626, 382}}, {64, {563, 407}}, {78, {626, 407}},
    };
    for (const Cell& cell : Cells) SurfaceFlood(cell.Code, cell.At.X, cell.At.Y);
}

void PaintDisplayThree()
{
    SurfaceFloods(84, {{563, 134}, {563, 200}, {684, 134}, {684, 200}, {623, 166}});
    SurfaceFloods(85, {{563, 204}, {563, 270}, {684, 204}, {684, 270}, {623, 238}});
    SurfaceFloods(86, {{563, 274}, {563, 315}, {684, 274}, {684, 315}, {623, 294}});
    SurfaceFloods(87, {{563, 319}, {563, 360}, {684, 319}, {684, 360}, {623, 339}});
    SurfaceFloods(89, {{563, 364}, {563, 405}, {684, 364}, {684, 405}, {623, 385}});
    SurfaceFloods(88, {{563, 409}, {563, 450}, {684, 409}, {684, 450}, {623, 431}});
}

void PaintPropositions()
{
    SurfaceFloods(62, {{515, 251}, {513, 304}, {513, 359}, {515, 414}, {538, 265}, {539, 311}, {539, 354}, {538, 400},
                       {731, 251}, {733, 304}, {733, 359}, {731, 414}, {708, 265}, {707, 311}, {707, 354}, {708, 400}});
    switch (Game.PropAreaStyle) {
    case 2: PaintDisplayTwo(); break;
    case 3: PaintDisplayThree(); break;
    default: PaintDisplayOne(); break;
    }
}

// ---- Steps 11 to 15: label, seats, check bank, tools, recorder ----

// Flood points of each seat's rail section, in order (seat 8 has seven).
struct RailPoints {
    int Count;
    std::array<Point, 7> At;
};
const std::array<RailPoints, 9> SeatRailPoints = {{
    {0, {}},
    {6, {{{160, 44}, {63, 103}, {52, 222}, {165, 24}, {37, 93}, {24, 223}}}},
    {6, {{{52, 232}, {44, 340}, {89, 439}, {24, 232}, {17, 366}, {69, 459}}}},
    {6, {{{97, 448}, {194, 493}, {304, 484}, {78, 467}, {195, 521}, {304, 511}}}},
    {6, {{{315, 484}, {424, 493}, {528, 491}, {315, 511}, {436, 521}, {534, 511}}}},
    {6, {{{719, 490}, {823, 493}, {932, 484}, {713, 511}, {834, 521}, {932, 511}}}},
    {6, {{{943, 484}, {1051, 493}, {1150, 446}, {943, 511}, {1076, 520}, {1169, 466}}}},
    {6, {{{1157, 439}, {1204, 340}, {1193, 232}, {1177, 459}, {1232, 345}, {1222, 232}}}},
    {7, {{{1193, 223}, {1185, 103}, {1149, 66}, {1222, 223}, {1229, 141}, {1200, 75}, {1082, 13}}}},
}};

// Disc centres of each seat's rack checks (+1..+5) and rail-stack tags (+7..+10), by k.
const std::array<std::array<Point, 11>, 9> SeatDiscPoints = {{
    {},
    {{{}, {98, 66}, {79, 83}, {63, 103}, {52, 126}, {45, 151}, {}, {157, 17}, {88, 40}, {37, 93}, {16, 164}}},
    {{{}, {44, 290}, {44, 315}, {44, 340}, {45, 365}, {51, 390}, {}, {16, 242}, {16, 303}, {17, 366}, {36, 426}}},
    {{{}, {144, 485}, {169, 491}, {194, 493}, {219, 493}, {243, 493}, {}, {78, 479}, {128, 509}, {195, 521}, {256, 521}}},
    {{{}, {374, 493}, {399, 493}, {424, 493}, {449, 493}, {474, 493}, {}, {324, 521}, {380, 521}, {436, 521}, {492, 521}}},
    {{{}, {773, 493}, {798, 493}, {823, 493}, {848, 493}, {873, 493}, {}, {722, 521}, {778, 521}, {834, 521}, {890, 521}}},
    {{{}, {1003, 493}, {1028, 493}, {1051, 493}, {1078, 491}, {1103, 485}, {}, {952, 521}, {1014, 521}, {1076, 520},
      {1135, 502}}},
    {{{}, {1197, 390}, {1202, 365}, {1204, 340}, {1204, 315}, {1204, 290}, {}, {1189, 459}, {1221, 407}, {1232, 345},
      {1232, 282}}},
    {{{}, {1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}, {}, {1232, 213}, {1229, 141}, {1200, 75},
      {1141, 29}}},
}};

// A rail CheckStack area: its border lines (the second may be absent) and its flood point.
// FirstX2 is the design x the first line's first end uses for its pixel row (one end of one
// area is placed with x 136 across and 137 down); elsewhere it equals the end's x.
struct StackArea {
    std::array<double, 4> First;
    double FirstX2;
    bool HasSecond;
    std::array<double, 4> Second;
    Point FloodAt;
};
constexpr StackArea Area(std::array<double, 4> a, std::array<double, 4> b, Point p) { return {a, a[0], true, b, p}; }
constexpr StackArea Area(std::array<double, 4> a, Point p) { return {a, a[0], false, {}, p}; }

const std::array<std::array<StackArea, 4>, 9> RailStackAreas = {{
    {},
    {{Area({142, 4, 145, 31}, {94, 20, 107, 44}, {120, 22}), Area({68, 35, 85, 59}, {32, 72, 56, 88}, {58, 62}),
      Area({17, 98, 42, 111}, {3, 148, 31, 149}, {22, 124}), Area({3, 177, 29, 177}, {16, 204})}},
    {{Area({3, 255, 29, 255}, {3, 287, 29, 287}, {17, 270}), Area({3, 316, 29, 316}, {3, 352, 29, 350}, {18, 333}),
      Area({7, 383, 33, 375}, {17, 419, 42, 407}, {25, 395}), Area({31, 445, 55, 429}, {54, 452})}},
    {{Area({79, 499, 97, 475}, {109, 516, 122, 490}, {102, 494}),
      StackArea{{136, 527, 145, 499}, 137, true, {181, 533, 182, 506}, {161, 517}},
      Area({208, 533, 208, 507}, {242, 533, 242, 507}, {227, 520}), Area({269, 533, 269, 507}, {291, 520})}},
    {{Area({337, 533, 337, 507}, {365, 533, 365, 507}, {354, 520}),
      Area({393, 533, 393, 507}, {423, 533, 423, 507}, {409, 520}),
      Area({449, 533, 449, 507}, {478, 533, 478, 507}, {464, 520}), Area({505, 533, 505, 507}, {522, 520})}},
    {{Area({735, 533, 735, 507}, {764, 533, 764, 507}, {750, 520}),
      Area({791, 533, 791, 507}, {820, 533, 820, 507}, {806, 520}),
      Area({847, 533, 847, 507}, {876, 533, 876, 507}, {861, 520}), Area({903, 533, 903, 507}, {926, 520})}},
    {{Area({965, 533, 965, 507}, {1000, 533, 1000, 507}, {984, 520}),
      Area({1027, 533, 1027, 507}, {1062, 533, 1062, 506}, {1045, 520}),
      Area({1092, 530, 1085, 502}, {1127, 518, 1116, 493}, {1106, 512}), Area({1154, 505, 1139, 481}, {1163, 483})}},
    {{Area({1208, 456, 1186, 439}, {1227, 425, 1202, 412}, {1206, 434}),
      Area({1237, 397, 1211, 388}, {1244, 359, 1217, 358}, {1228, 375}),
      Area({1219, 331, 1245, 331}, {1219, 296, 1245, 296}, {1232, 312}), Area({1219, 269, 1245, 269}, {1232, 248})}},
    {{Area({1219, 200, 1245, 200}, {1218, 156, 1244, 152}, {1232, 175}),
      Area({1213, 130, 1239, 124}, {1196, 94, 1219, 78}, {1218, 106}),
      Area({1180, 74, 1201, 55}, {1146, 47, 1161, 22}, {1172, 47}), Area({1124, 36, 1134, 10}, {1103, 16})}},
}};

void PaintStackArea(SeatIndex seat, int k, const StackArea& a)
{
    const CanvasColor code = SeatHotspot(seat, k);
    SetFill(code);
    Trap([&] {
        Canvas& c = Map();
        c.ForeColor = code;
        c.DrawWidth = 1;
        c.DrawStyle = LineStyle::Solid;
        DrawLine(c, float(DesignToPixelX(a.First[0], a.First[1])), float(DesignToPixelY(a.FirstX2, a.First[1])),
                 float(DesignToPixelX(a.First[2], a.First[3])), float(DesignToPixelY(a.First[2], a.First[3])));
    });
    if (a.HasSecond) Line(code, a.Second[0], a.Second[1], a.Second[2], a.Second[3]);
    SurfaceFlood(code, a.FloodAt.X, a.FloodAt.Y, SeatHotspot(seat, 0));
}

void PaintSeats()
{
    const double discRadius = DiscRadius * Table.ScaleX;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const RailPoints& rail = SeatRailPoints[seat];
        SetFill(SeatHotspot(seat, 0));
        for (int i = 0; i < rail.Count; ++i)
            SurfaceFloodAtPixel(MapX(rail.At[i].X, rail.At[i].Y), MapY(rail.At[i].X, rail.At[i].Y), Black);
        // A seat counts as taken for any name that is not empty, blanks included.
        if (Game.PlayerNames[seat].empty()) continue;
        for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10})
            Disc(SeatHotspot(seat, k), SeatDiscPoints[seat][k].X, SeatDiscPoints[seat][k].Y, discRadius);
        for (int spot = 1; spot <= 4; ++spot) PaintStackArea(seat, 10 + spot, RailStackAreas[seat][spot - 1]);
    }
}

void PaintCheckBank()
{
    SetFill(HotspotCheckBank);
    const double discRadius = DiscRadius * Table.ScaleX;
    for (int row = 1; row <= 2; ++row)
        for (int column = 0; column <= 14; ++column)
            Disc(HotspotCheckBank, 456 + 24 * column, 24 * row - 27, discRadius);
    // The box below the bank, filled whole whatever crosses it.
    Trap([] {
        Canvas& c = Map();
        c.ForeColor = HotspotCheckBank;
        c.DrawWidth = 1;
        c.DrawStyle = LineStyle::Solid;
        DrawCheckBankBox(c);
    });
    SetFill(HotspotCheckBank);
    Trap([] { ExtFloodFill(Map(), MapX(620, 58), MapY(620, 58), HotspotCheckBank, FloodMode::Border); });
}

void PaintLammerTools()
{
    const double radius = Table.InnerCheckRadius;
    for (int i = 0; i <= 2; ++i) {
        Disc(HotspotOnTool - i, 368 + 20 * i, 16, radius);
        Disc(HotspotBuyTool + i, 879 - 20 * i, 16, radius);
    }
}

void PaintRecorderIndicator()
{
    if (DiceFiles.DiceRollFileMode <= 0) return;
    Trap([] {
        const int x = MapX(624, 492), y = MapY(624, 492);
        // Corners (x - 26, y - 13) and (x + 26, y + 13), both included.
        FillRectangle(Map(), x - RecorderHalfWidth, y - RecorderHalfHeight, x + RecorderHalfWidth + 1,
                      y + RecorderHalfHeight + 1, HotspotRecorder);
    });
}

// What the steps change on the picture and put back afterwards.
struct SavedTools {
    CanvasColor ForeColor, FillColor;
    bool FillSolid;
    int DrawWidth;
    LineStyle DrawStyle;
    CanvasBrush Brush;
};

}  // namespace

void NormalizeCentreDisplay()
{
    if (Game.PropAreaStyle < 1 || Game.PropAreaStyle > 3) Game.PropAreaStyle = 1;
}

void DrawTableHotspots()
{
    NormalizeCentreDisplay();
    Canvas& c = Map();
    const SavedTools saved{c.ForeColor, c.FillColor, c.FillSolid, c.DrawWidth, c.DrawStyle, c.Brush};
    PaintBackgroundAndLines();
    PaintEndBets();
    PaintPropositions();
    SurfaceFlood(HotspotPropSwitch, 623, 460);
    PaintSeats();
    PaintCheckBank();
    PaintLammerTools();
    PaintRecorderIndicator();
    c.ForeColor = saved.ForeColor;
    c.FillColor = saved.FillColor;
    c.FillSolid = saved.FillSolid;
    c.DrawWidth = saved.DrawWidth;
    c.DrawStyle = saved.DrawStyle;
    c.Brush = saved.Brush;
}

HotspotCode ReadHotspot(int x, int y)
{
    const QImage& image = Pictures.picLayoutHotspots.Image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return HotspotNone;
    const HotspotCode code = FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
    return code == White ? HotspotNone : code;
}
