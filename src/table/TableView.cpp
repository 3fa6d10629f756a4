/*
 * Maps the table's design units to window pixels and changes the state behind that mapping: size,
 * rotation and layout origin, held in Table. The view commands write those base values,
 * ComputeViewTerms turns size and rotation into scaled cosine and sine terms, and the two
 * DesignToPixel functions combine the terms with the origin. Edge snapping and the near-player
 * panel placement read the terms too, so ComputeViewTerms has to run after a change of size or
 * angle before either gives matching results. Computed positions pass through Nearest, which gives
 * one rounding rule for the whole view. The status panel routines fill per-seat positions from the
 * window size and the taken seats.
 */
#include "table/TableView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameState.h"
#include "core/CoreState.h"
#include "table/TableState.h"

std::int32_t Nearest(double v)
{
    // NaN fails each comparison below and would reach the cast, which is undefined for it; the two
    // range tests guard the cast in the same way.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    double whole = std::floor(v);
    double frac = v - whole;
    // The floor of -2.5 is -3 with frac 0.5, and fmod(-3, 2) is -1, so the parity test compares
    // with 0 instead of 1 and the result becomes -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int32_t>(whole);
}

std::int32_t ClampTableSize(std::int32_t size)
{
    // Zero has to leave before the clamp, which would otherwise turn the "never sized" mark into
    // the minimum size.
    if (size == 0) return 0;
    return std::clamp(size, MinTableSize, MaxTableSize);
}

void ComputeViewTerms()
{
    Table.ScaleX = Table.TableSize / TableDesignWidth;
    Table.ScaleY = Table.ScaleX;
    Table.ScaleCosX = Table.ScaleX * Table.RotationCos;
    Table.ScaleSinX = Table.ScaleX * Table.RotationSin;
    Table.ScaleCosY = Table.ScaleY * Table.RotationCos;
    Table.ScaleSinY = Table.ScaleY * Table.RotationSin;
    // The inner radius is taken from the rounded and capped check radius, not from the scale, so
    // the two keep their proportion at large sizes: at the cap of 50 the inner one is 39.
    Table.CheckRadius = std::min(Nearest(11.0 * Table.ScaleX), 50);
    Table.InnerCheckRadius = Nearest(Table.CheckRadius * 0.78);
}

double DesignToPixelX(double x, double y)
{
    // Screen y grows downwards, so this sign pattern turns counter-clockwise: at 90 degrees a
    // point 100 units along design x lands straight above the origin.
    return x * Table.ScaleCosX + y * Table.ScaleSinY + Table.LayoutOriginX;
}

double DesignToPixelY(double x, double y)
{
    return y * Table.ScaleCosY - x * Table.ScaleSinX + Table.LayoutOriginY;
}

namespace {

// The main window's inner area and the size of status panel 1, in double precision.
struct Area {
    // Kept as doubles so that halving an odd size keeps its fraction until Nearest decides: 801 /
    // 2 is 400.5, which becomes 400.
    double W, H, pw, ph;
    std::int32_t align;
};

Area CurrentArea()
{
    return {Table.WindowWidth, Table.WindowHeight, Table.StatusPanelWidth, Table.StatusPanelHeight,
            Core.StatusBoxAlignment};
}

// A docked row takes height from the free area and a docked column takes width; the remaining
// alignments count as neither.
bool DockedRow(std::int32_t a) { return a == StatusPanelsTop || a == StatusPanelsBottom; }
bool DockedColumn(std::int32_t a) { return a == StatusPanelsLeft || a == StatusPanelsRight; }

void SetRotation(std::int32_t angle)
{
    // Angle, cosine and sine change together here, but the scaled terms made from them stay as
    // they were until ComputeViewTerms runs.
    Table.RotationAngle = angle;
    Table.RotationCos = std::cos(angle * DegreesToRadians);
    Table.RotationSin = std::sin(angle * DegreesToRadians);
}

// Shared by CenterTableView and AutoSizeTable: `width` is the fitted width before the
// height limit (step 1a), or < 0 when the size is kept.
void FitAndCenter(const Area& a, double width, bool straighten)
{
    if (width >= 0.0) {
        Table.TableSize = Nearest(width);
        // Width and height limits are both expressed as a table width, so the smaller one fits
        // both ways.
        std::int32_t limit = DockedRow(a.align) ? Nearest((a.H - a.ph) / TableHeightFactor)
                                                : Nearest(a.H / TableHeightFactor);
        if (limit < Table.TableSize) Table.TableSize = limit;
        // The clamp comes after the height limit, so in a very small window the minimum size wins
        // and the table may be larger than the free area.
        Table.TableSize = std::clamp(Table.TableSize, MinTableSize, MaxTableSize);
        // The scale is refreshed at once because the origin corrections further down multiply by
        // it.
        Table.ScaleX = Table.TableSize / TableDesignWidth;
        Table.ScaleY = Table.ScaleX;
    }
    // Straightening must precede the origin calculation, which reads the cosine and sine.
    if (straighten) SetRotation(0);
    if (Table.ScaleX == 0.0) {   // never drawn: the scale follows the size as a drawing would set it
        Table.ScaleX = Table.TableSize / TableDesignWidth;
        Table.ScaleY = Table.ScaleX;
    }

    const double size = Table.TableSize;
    Table.LayoutOriginX = Nearest(a.W / 2 - size / 2);
    Table.LayoutOriginY = Nearest(a.H / 2 - size * TableHeightFactor / 2);
    // Docked panels shift the centre along one axis by half their size: with a height of 1000 and
    // panels 100 high, the centre lies at 550 for the top row and at 450 for the bottom row.
    switch (a.align) {
    case StatusPanelsTop:
        Table.LayoutOriginY = Nearest(a.ph / 2 + a.H / 2 - size * TableHeightFactor / 2);
        break;
    case StatusPanelsBottom:
        Table.LayoutOriginY = Nearest((a.H - a.ph) / 2 - size * TableHeightFactor / 2);
        break;
    case StatusPanelsLeft: Table.LayoutOriginX = Nearest((a.W + a.pw) / 2 - size / 2); break;
    case StatusPanelsRight: Table.LayoutOriginX = Nearest((a.W - a.pw) / 2 - size / 2); break;
    default: break;
    }
    // Keep the box centre (624, 257) where the unrotated view has it.
    const double c = Table.RotationCos, s = Table.RotationSin;
    // Rotation turns about the design origin, which would swing the box centre away. The
    // correction is zero at angle 0 (624 - 624); at 180 degrees it moves the origin 1248 units to
    // the right.
    Table.LayoutOriginX = Nearest((624 - (s * 257 + c * 624)) * Table.ScaleX + Table.LayoutOriginX);
    Table.LayoutOriginY = Nearest((257 - (c * 257 - s * 624)) * Table.ScaleY + Table.LayoutOriginY);
    // The design origin lies 23 units below the top of the rack bulge.
    Table.LayoutOriginY = Nearest(Table.ScaleY * 23 + Table.LayoutOriginY);
}

}  // namespace

void CenterTableView(std::int32_t flags)
{
    const Area a = CurrentArea();
    // A negative width tells FitAndCenter to keep the present size, so without flag 1 the table is
    // just recentred.
    double width = -1.0;
    if (flags & 1) width = DockedColumn(a.align) ? a.W - a.pw : a.W;
    FitAndCenter(a, width, (flags & 2) != 0);
}

void AutoSizeTable()
{
    const Area a = CurrentArea();
    // Near-player panels stand on both sides, so two panel widths come off there: 1200 wide with
    // panels of 100 leaves 1200 - 200 - 50 = 950. A docked column takes off one.
    double width = a.W - 50;
    if (DockedColumn(a.align)) width = a.W - a.pw - 50;
    else if (a.align == StatusPanelsNearPlayers) width = a.W - 2 * a.pw - 50;
    FitAndCenter(a, width, false);
}

namespace {

struct Circle { double x, y, r; };
// The corner circles of the table outline: its extent at any rotation.
constexpr Circle CornerCircles[] = {{169, 169, 169}, {192, 344, 192}, {1055, 344, 192}, {1078, 169, 169}};
// The top corners of the dealers' rack bulge (counted in mode 2).
constexpr double BulgeX[] = {448, 799};
constexpr double BulgeY = -23;

// Offsets from the origin of the table's extreme points along screen x (horizontal) or y.
// sign -1 takes the near edge (smallest), +1 the far edge (largest).
std::int32_t Extreme(bool horizontal, int sign, std::int32_t mode)
{
    std::int32_t best = 0;
    bool first = true;
    // The first candidate is taken unconditionally; otherwise the starting 0 would win as the
    // smallest value when the real ones are positive.
    auto take = [&](std::int32_t v) {
        if (first || (sign < 0 ? v < best : v > best)) best = v;
        first = false;
    };
    for (const Circle& c : CornerCircles) {
        double centre = horizontal ? c.x * Table.ScaleCosX + c.y * Table.ScaleSinY
                                   : c.y * Table.ScaleCosY - c.x * Table.ScaleSinX;
        // A circle looks the same at any angle, so just its centre is rotated and the radius is
        // added along the screen axis. Unrotated at scale 1, the near x is 169 - 169 = 0 and the
        // far x is 1055 + 192 = 1247.
        take(Nearest(centre + sign * c.r * Table.ScaleX));
    }
    if (mode == 2) {
        for (double bx : BulgeX) {
            take(horizontal ? Nearest(bx * Table.ScaleCosX + BulgeY * Table.ScaleSinY)
                            : Nearest(BulgeY * Table.ScaleCosY - bx * Table.ScaleSinX));
        }
    }
    return best;
}

}  // namespace

void MoveViewLeft(std::int32_t mode)
{
    // Moving the view left pushes the table right, hence the plus. Snapping negates the near
    // extreme, which puts that edge on pixel 0.
    if (mode == 0) Table.LayoutOriginX += 50;
    else Table.LayoutOriginX = -Extreme(true, -1, mode);
}

void MoveViewRight(std::int32_t mode)
{
    // The final -1 aims at the last visible column: a window of 1000 and an extreme of 1247 give
    // an origin of -248, and the edge falls on 999.
    if (mode == 0) Table.LayoutOriginX -= 50;
    else Table.LayoutOriginX = Nearest(double(Table.WindowWidth) - Extreme(true, +1, mode) - 1);
}

void MoveViewUp(std::int32_t mode)
{
    if (mode == 0) Table.LayoutOriginY += 50;
    else Table.LayoutOriginY = -Extreme(false, -1, mode);
}

void MoveViewDown(std::int32_t mode)
{
    if (mode == 0) Table.LayoutOriginY -= 50;
    else Table.LayoutOriginY = Nearest(double(Table.WindowHeight) - Extreme(false, +1, mode) - 1);
}

void RotateTableView(std::int32_t degrees)
{
    std::int32_t angle = Table.RotationAngle + degrees;
    // One correction each way is enough for steps of up to a full turn from an angle in 0..359:
    // 350 + 15 becomes 5.
    if (angle >= 360) angle -= 360;
    if (angle < 0) angle += 360;
    SetRotation(angle);

    const Area a = CurrentArea();
    double px = Nearest(a.W / 2), py = Nearest(a.H / 2);
    switch (a.align) {
    case StatusPanelsTop: py = Nearest((a.ph + a.H) / 2); break;
    case StatusPanelsBottom: py = Nearest((a.H - a.ph) / 2); break;
    case StatusPanelsLeft: px = Nearest((a.W + a.pw) / 2); break;
    case StatusPanelsRight: px = Nearest((a.W - a.pw) / 2); break;
    default: break;
    }
    const double step = degrees * DegreesToRadians;
    // Both offsets are saved first, because the next statement overwrites LayoutOriginX while the
    // y formula still needs the old dx.
    const double dx = Table.LayoutOriginX - px, dy = Table.LayoutOriginY - py;
    // The origin is turned by the step, not by the total angle. With a step of 90, an origin 100
    // pixels left of the pivot ends up 100 pixels below it.
    Table.LayoutOriginX = Nearest(dy * std::sin(step) + dx * std::cos(step) + px);
    Table.LayoutOriginY = Nearest(dy * std::cos(step) - dx * std::sin(step) + py);
}

namespace {

void Zoom(std::int32_t mode, bool in)
{
    // A size from outside (0 or out of range) is put right before it is divided by.
    if (Table.TableSize == 0) AutoSizeTable();
    Table.TableSize = ClampTableSize(Table.TableSize);
    const Area a = CurrentArea();
    const std::int32_t old = Table.TableSize;
    // The window centre as a fraction of the table size, measured from the origin. Width 1000,
    // origin 100 and size 1000 give 0.4; growing to 1100 moves the origin to 60, and 440 / 1100 is
    // 0.4 again, so the centre point stays put.
    const double gx = (a.W / 2 - Table.LayoutOriginX) / old;
    const double gy = (a.H / 2 - Table.LayoutOriginY) / old;
    std::int32_t size;
    switch (mode) {
    case 3: size = in ? MaxTableSize : MinTableSize; break;
    // Both fit modes ignore the direction, so zooming in and zooming out give the same size.
    case 2: size = DockedColumn(a.align) ? Nearest(a.W - a.pw) : Nearest(a.W); break;
    case 1:
        size = DockedRow(a.align) ? Nearest((a.H - a.ph) / TableHeightFactor) : Nearest(a.H / TableHeightFactor);
        break;
    default: size = in ? old + 100 : old - 100; break;
    }
    // The origin shift below uses the clamped size, so a zoom that is already at its limit moves
    // nothing.
    Table.TableSize = std::clamp(size, MinTableSize, MaxTableSize);
    Table.LayoutOriginX = Nearest(Table.LayoutOriginX - double(Table.TableSize - old) * gx);
    Table.LayoutOriginY = Nearest(Table.LayoutOriginY - double(Table.TableSize - old) * gy);
}

}  // namespace

void ZoomTableIn(std::int32_t mode) { Zoom(mode, true); }
void ZoomTableOut(std::int32_t mode) { Zoom(mode, false); }

bool TableEndArcY(std::int32_t x, std::int32_t& y)
{
    const bool corner = Game.UseBig6And8 != 0 || Game.UseMidwayBet != 0;
    const std::int64_t centre = x <= 623 ? (corner ? 343 : 325) : (corner ? 889 : 907);
    // Widened to 64 bits so that neither the difference nor its square overflows for an extreme x.
    const std::int64_t d = std::abs(std::int64_t(x) - centre);
    const std::int64_t square = 90000 - d * d;
    if (square < 0) return false;
    // The arc has radius 300 (90000 squared out). With the centre at 343, x = 163 gives d = 180, a
    // root of 240 and y = 367; at d = 300 the arc ends at y = 607.
    y = 607 - Nearest(std::sqrt(double(square)));
    return true;
}

namespace {

bool SeatTaken(int seat) { return !Game.PlayerNames[seat].empty(); }

int SeatedCount()
{
    int n = 0;
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) n += SeatTaken(seat);
    return n;
}

}  // namespace

void ArrangeStatusPanels()
{
    const int n = SeatedCount();
    if (n == 0) return;
    const double W = Table.WindowWidth, H = Table.WindowHeight;
    const double w = Table.StatusPanelWidth, h = Table.StatusPanelHeight;
    std::int32_t x0, y0, sx, sy;
    // A single panel is handled apart because the spacing below divides by n - 1.
    if (n == 1) {
        x0 = Nearest((W - w) / 2);
        y0 = Nearest((H - h) / 2);
        sx = sy = 0;
    } else {
        x0 = Nearest((W - w * n) / 2);
        // When the row is too wide, the panels overlap evenly from edge to edge: eight panels of
        // 200 in 1000 pixels step by 114. Three of them fit, starting at 200 with a step of 199,
        // so neighbours share one pixel.
        if (x0 < 1) {
            sx = Nearest((W - w) / (n - 1));
            x0 = 0;
        } else {
            sx = Nearest(w - 1);
        }
        y0 = Nearest((H - h * n) / 2);
        if (y0 < 1) {
            sy = Nearest((H - h) / (n - 1));
            y0 = 0;
        } else {
            sy = Nearest(h - 1);
        }
    }
    auto& left = Table.StatusPanelLeft;
    auto& top = Table.StatusPanelTop;
    switch (Core.StatusBoxAlignment) {
    case StatusPanelsTop:
    case StatusPanelsBottom:
    case StatusPanelsLeft:
    case StatusPanelsRight: {
        // Counts taken seats alone, so an empty seat leaves no gap in the row or column.
        int k = 0;
        for (int seat = 1; seat <= PlayerSeatCount; ++seat) {
            if (!SeatTaken(seat)) continue;
            switch (Core.StatusBoxAlignment) {
            case StatusPanelsTop: left[seat] = x0 + sx * k; top[seat] = 0; break;
            case StatusPanelsBottom: left[seat] = x0 + sx * k; top[seat] = Nearest(H - h); break;
            case StatusPanelsLeft: left[seat] = 0; top[seat] = y0 + sy * k; break;
            default: left[seat] = Nearest(W - w); top[seat] = y0 + sy * k; break;
            }
            ++k;
        }
        break;
    }
    case StatusPanelsNearPlayers: PlaceStatusPanelsNearPlayers(); break;
    case StatusPanelsStacked: {
        const int current = Game.CurrentPlayer;
        if (current < 1 || current > PlayerSeatCount) break;
        std::int32_t t = top[current];
        for (int i = 1; i < PlayerSeatCount; ++i) {
            // Walks the seats after the current one and wraps round: from seat 7 of eight come 8,
            // then 1. Empty seats get a place too, and the current player's panel stays where it
            // is.
            const int seat = (current - 1 + i) % PlayerSeatCount + 1;
            t = Nearest(t + h);
            left[seat] = left[current];
            top[seat] = t;
        }
        break;
    }
    default: break;
    }
}

void PlaceStatusPanelsNearPlayers()
{
    struct Anchor { double x, y; };
    // Indexed by seat number, so entry 0 is a filler; the points are panel centres in design
    // units.
    static constexpr Anchor anchors[PlayerSeatCount + 1] = {
        {0, 0}, {-65, 48}, {-90, 357}, {175, 610}, {425, 610}, {820, 610}, {1070, 610}, {1340, 357}, {1315, 48}};
    const double T = Table.TableSize;
    const double ws = Table.StatusPanelWidth, hs = Table.StatusPanelHeight;
    const double c = Table.RotationCos, s = Table.RotationSin;
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) {
        const Anchor& a = anchors[seat];
        const double bx = DesignToPixelX(a.x, a.y) - ws * 0.5;
        const double by = DesignToPixelY(a.x, a.y) - hs * 0.5;
        std::int32_t left, top;
        if (seat <= 2 || seat >= 7) {
            // Seats at the table's ends slide along its long axis as the size changes: unrotated
            // at 2000, seats 1 and 2 move 30 pixels right and seats 7 and 8 move 30 left.
            const double ox = (T - 1500) * 0.06, oy = (1000 - T) * 0.06;
            if (seat <= 2) {
                left = Nearest(bx + c * ox);
                top = Nearest(by + s * oy);
            } else {
                left = Nearest(bx - c * ox);
                top = Nearest(by - s * oy);
            }
        } else {
            // Seats along the player side shift mainly in y: unrotated at size 2000 they rise by
            // 36 pixels, at 1000 they drop by 9.
            const double ox = (2000 - T) * 0.05, oy = (1200 - T) * 0.045;
            left = Nearest(bx + s * ox);
            top = Nearest(by + c * oy);
        }
        Table.StatusPanelLeft[seat] = left;
        Table.StatusPanelTop[seat] = top;
    }
}
