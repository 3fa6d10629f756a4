// The small die faces printed on the felt: the barred come-out roll in the Don't Come Bar
// box and the Don't Pass Bar strips, and the dice of the centre propositions. Each picture
// is built upright at a size that steps with the table size, turned with the table, and
// stamped through its mask at its design points.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/GameState.h"
#include "game/RollNeighbours.h"
#include "table/CheckPositions.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

constexpr CanvasColor Black = RGB(0, 0, 0);
constexpr CanvasColor White = RGB(255, 255, 255);

enum class SizeRule { Bar, World, Prop };
enum class Face { One, Two, ThreeFalling, ThreeRising, Four, Five, SixColumns, SixRows };

struct DieColours {
    CanvasColor Pen, Brush, Pips;
};

// o of the rule at the current table size. World dice below size 800 would get o = 0, a
// 6-pixel die whose single-pixel pips at 2, 4 and 6 fall off it: they take the 9-pixel die
// of o = 1 instead.
int PipSize(SizeRule rule)
{
    const int size = Table.TableSize;
    switch (rule) {
    case SizeRule::Bar: return size / 500;
    case SizeRule::World: return std::max(1, size / 800);
    default: return size / 280;
    }
}

int DieSide(SizeRule rule, int o)
{
    if (rule == SizeRule::Prop) return o <= 8 ? 3 * o + 4 : 3 * o + 8;
    return o <= 8 ? 3 * o + 6 : 3 * o + 10;
}

// The near, middle and far pip positions.
std::array<int, 3> PipGrid(SizeRule rule, int o)
{
    if (rule == SizeRule::Prop) {
        if (o >= 9) return {2, o + 4, 2 * o + 6};
        if (o >= 2) return {1, o + 2, 2 * o + 3};
        return {1, 3, 5};
    }
    if (o >= 9) return {3, o + 5, 2 * o + 7};
    if (o >= 2) return {2, o + 3, 2 * o + 4};
    return {2, 4, 6};
}

std::vector<std::array<int, 2>> FacePips(Face face)
{
    switch (face) {
    case Face::One: return {{1, 1}};
    case Face::Two: return {{0, 0}, {2, 2}};
    case Face::ThreeFalling: return {{0, 0}, {1, 1}, {2, 2}};
    case Face::ThreeRising: return {{0, 2}, {1, 1}, {2, 0}};
    case Face::Four: return {{0, 0}, {2, 2}, {0, 2}, {2, 0}};
    case Face::Five: return {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}};
    case Face::SixColumns: return {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}};
    default: return {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}};
    }
}

// Builds the upright die in picDiceBuild; returns its side.
int BuildDie(SizeRule rule, const DieColours& colours, Face face)
{
    Canvas& build = Sheets.picDiceBuild;
    const int o = PipSize(rule);
    const int side = DieSide(rule, o);
    // The body: a box with a 1-pixel border in the pen colour, the inside in the brush colour.
    FillBox(build, 0, 0, side - 1, side - 1, colours.Pen);
    FillBox(build, 1, 1, side - 2, side - 2, colours.Brush);
    const std::array<int, 3> at = PipGrid(rule, o);
    for (const auto& pip : FacePips(face)) {
        const int x = at[pip[0]], y = at[pip[1]];
        if (o >= 4) FilledEllipse(build, x, y, x + o, y + o, colours.Pips);
        else if (o >= 2) FillBox(build, x, y, x + o - 1, y + o - 1, colours.Pips);
        else SetPixelColor(build, x, y, colours.Pips);
    }
    return side;
}

// Half to even, as every stored pixel value of the turn is rounded.
double RoundHalfEven(double v) { return std::nearbyint(v); }

struct Turned {
    std::int32_t OffsetX = 0, OffsetY = 0;
};

Turned BuildAndTurn(SizeRule rule, const DieColours& colours, Face face)
{
    const int side = BuildDie(rule, colours, face);
    Turned t;
    RotateDieImage(t.OffsetX, t.OffsetY, side);
    return t;
}

void Stamp(const Turned& t, std::initializer_list<DesignPoint> points)
{
    for (const DesignPoint& p : points) {
        const std::int32_t X = Nearest(Table.ScaleCosX * p.X + Table.ScaleSinY * p.Y + Table.LayoutOriginX - t.OffsetX);
        const std::int32_t Y = Nearest(Table.ScaleCosY * p.Y - Table.ScaleSinX * p.X + Table.LayoutOriginY - t.OffsetY);
        BitBlt(Pictures.picTable, X, Y, 86, 86, Sheets.picDiceMask, 0, 0, RasterOp::SrcAnd);
        BitBlt(Pictures.picTable, X, Y, 86, 86, Sheets.picDiceRotate, 0, 0, RasterOp::SrcInvert);
    }
}

} // namespace

void RotateDieImage(std::int32_t& offsetX, std::int32_t& offsetY, std::int32_t side)
{
    const double c = Table.RotationCos, s = Table.RotationSin;
    Canvas& build = Sheets.picDiceBuild;
    Canvas& turned = Sheets.picDiceRotate;
    Canvas& mask = Sheets.picDiceMask;
    // Step 1.
    SetBackColor(turned, Black);
    SetBackColor(mask, White);
    // Steps 2 and 3. The source pixel (b, b) lands near (43, 43).
    const double b = Nearest(side / 2.0);
    offsetX = Nearest(43 - (b * s + b * c));
    offsetY = Nearest(43 - (b * c - b * s));
    // Step 4. Each source pixel spread over up to four target pixels by its fractions.
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            double u = j * s + (i * c + offsetX);
            double v = j * c + (offsetY - i * s);
            // The cosine and sine of a quarter turn are not exact in floating point: a
            // position a rounding error off a whole pixel is that pixel, so the turned
            // picture stays an exact permutation instead of gaining a fringe of
            // zero-weight pixels in its mask.
            if (std::abs(u - std::round(u)) < 1e-9) u = std::round(u);
            if (std::abs(v - std::round(v)) < 1e-9) v = std::round(v);
            const int x = static_cast<int>(std::floor(u)), y = static_cast<int>(std::floor(v));
            const double fx = u - x, fy = v - y;
            const CanvasColor src = GetPixelColor(build, i, j);
            if (src < 0) continue;
            const int sr = src & 0xFF, sg = (src >> 8) & 0xFF, sb = (src >> 16) & 0xFF;
            auto spread = [&](int tx, int ty, double w1, double w2) {
                const CanvasColor dst = GetPixelColor(turned, tx, ty);
                if (dst < 0) return;
                auto channel = [&](int sc, int dc) {
                    return static_cast<int>(std::min(255.0, RoundHalfEven(sc * w1 * w2 + dc)));
                };
                SetPixelColor(turned, tx, ty,
                              RGB(channel(sr, dst & 0xFF), channel(sg, (dst >> 8) & 0xFF), channel(sb, (dst >> 16) & 0xFF)));
                SetPixelColor(mask, tx, ty, Black);
            };
            if (1 - fx > 0.01 && 1 - fy > 0.01) spread(x, y, 1 - fx, 1 - fy);
            if (fx > 0.01) spread(x + 1, y, fx, 1 - fy);
            if (fy > 0.01) spread(x, y + 1, 1 - fx, fy);
            if (fx > 0.01 && fy > 0.01) spread(x + 1, y + 1, fx, fy);
        }
}

void DrawLayoutDicePictures()
{
    CreateSpriteSheets();
    const DieColours blackOnWhite{Black, White, Black};
    const auto& colours = Table.TableColors;
    const DieColours hardway{colours[ColorHardwayDice], colours[ColorHardwayDice], colours[ColorHardwayPips]};
    const DieColours oneRoll{colours[ColorPropDice], colours[ColorPropDice], colours[ColorPropPips]};
    const bool midwayOrBig = Game.UseMidwayBet != 0 || Game.UseBig6And8 != 0;
    const bool barTwo = TableBarredNumber() == 2;

    // 1. The bar dice of the Don't Come Bar boxes and along the pass line.
    Turned t = BuildAndTurn(SizeRule::Bar, blackOnWhite, barTwo ? Face::One : Face::SixColumns);
    Stamp(t, {{186, 193}, {200, 193}, {1036, 193}, {1050, 193}});
    if (midwayOrBig) Stamp(t, {{440, 374}, {454, 374}, {960, 374}, {974, 374}});
    else Stamp(t, {{406, 374}, {420, 374}, {985, 374}, {999, 374}});

    // 2. The bar dice up the table ends: six in rows for Bar 12, the same single pip for Bar 2.
    if (!barTwo) BuildDie(SizeRule::Bar, blackOnWhite, Face::SixRows);
    RotateDieImage(t.OffsetX, t.OffsetY, DieSide(SizeRule::Bar, PipSize(SizeRule::Bar)));
    if (midwayOrBig) Stamp(t, {{1084, 135}, {1084, 121}, {152, 280}, {152, 294}});
    else Stamp(t, {{152, 316}, {152, 330}, {1084, 162}, {1084, 148}});

    if (Game.PropAreaStyle == 2) {
        // 3. The World bet's rolls.
        Stamp(BuildAndTurn(SizeRule::World, blackOnWhite, Face::One), {{570, 408}, {579, 408}, {565, 433}, {577, 433}});
        Stamp(BuildAndTurn(SizeRule::World, blackOnWhite, Face::ThreeRising), {{601, 433}});
        Stamp(BuildAndTurn(SizeRule::World, blackOnWhite, Face::Two), {{565, 442}, {589, 433}});
        Stamp(BuildAndTurn(SizeRule::World, blackOnWhite, Face::Four), {{601, 442}});
        Stamp(BuildAndTurn(SizeRule::World, blackOnWhite, Face::Five), {{589, 442}, {613, 433}});
        Stamp(BuildAndTurn(SizeRule::World, blackOnWhite, Face::SixColumns), {{599, 408}, {608, 408}, {577, 442}, {613, 442}});
    } else if (Game.PropAreaStyle == 1) {
        // 4. The hardways, the one-roll bets and the Horn.
        Stamp(BuildAndTurn(SizeRule::Prop, hardway, Face::Two), {{573, 264}, {596, 264}});
        Stamp(BuildAndTurn(SizeRule::Prop, hardway, Face::ThreeFalling), {{636, 264}, {659, 264}});
        Stamp(BuildAndTurn(SizeRule::Prop, hardway, Face::Five), {{573, 303}, {596, 303}});
        Stamp(BuildAndTurn(SizeRule::Prop, hardway, Face::Four), {{636, 303}, {659, 303}});
        Stamp(BuildAndTurn(SizeRule::Prop, oneRoll, Face::One), {{573, 342}, {636, 342}, {659, 342}});
        Stamp(BuildAndTurn(SizeRule::Prop, oneRoll, Face::Five), {{573, 381}});
        Stamp(BuildAndTurn(SizeRule::Prop, oneRoll, Face::Two), {{596, 342}});
        Stamp(BuildAndTurn(SizeRule::Prop, oneRoll, Face::SixColumns), {{596, 381}, {636, 381}, {659, 381}});
        Stamp(BuildAndTurn(SizeRule::Bar, blackOnWhite, Face::One), {{565, 419}, {657, 419}, {671, 419}});
        Stamp(BuildAndTurn(SizeRule::Bar, blackOnWhite, Face::Two), {{579, 419}});
        Stamp(BuildAndTurn(SizeRule::Bar, blackOnWhite, Face::Five), {{565, 436}});
        Stamp(BuildAndTurn(SizeRule::Bar, blackOnWhite, Face::SixColumns), {{579, 436}, {657, 436}, {671, 436}});
    }
    // 5. Any other display: no centre dice.
}
