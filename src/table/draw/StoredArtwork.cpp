// The stored pictures of the sheets, drawn by code: the dice faces of the five styles with
// their masks and pip rows, the tools picture (button ground, slider images and the recorder
// indicators of ToolsArtwork) and the sixteen frames of the tumbling die.
//
// Dice conventions the dice sheet build relies on: masks black on white; styles 2..5 drawn
// in white and greys with pure black pips; the pip rows light pips on pure black at exactly
// the pixels of those pips.
#include <algorithm>
#include <array>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "table/TableState.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/ToolsArtwork.h"

namespace {

constexpr std::int32_t Black = RGB(0, 0, 0);
constexpr std::int32_t White = RGB(255, 255, 255);

// The die's outline inside its 32 x 32 cell, per style 1..5.
struct DieShape {
    double Inset;     // distance of the body's edge from the cell edge
    double Corner;    // corner radius
};
constexpr std::array<DieShape, 5> Shapes{{{1, 5}, {1, 4}, {1.5, 7}, {1, 9}, {2, 12}}};

// Pip centres on one axis and the pip radius, per style; styles 2 and 3 share their pips.
struct PipGrid {
    double Near, Middle, Far, Radius;
};
constexpr std::array<PipGrid, 5> Pips{{{8.5, 16, 23.5, 3.0}, {8.5, 16, 23.5, 3.2}, {8.5, 16, 23.5, 3.2},
                                       {9, 16, 23, 3.6}, {10, 16, 22, 2.6}}};

bool InsideShape(int style, double x, double y)
{
    const DieShape& s = Shapes[style - 1];
    const double lo = s.Inset, hi = 32 - s.Inset;
    if (x < lo || x > hi || y < lo || y > hi) return false;
    const double cx = std::clamp(x, lo + s.Corner, hi - s.Corner);
    const double cy = std::clamp(y, lo + s.Corner, hi - s.Corner);
    return std::hypot(x - cx, y - cy) <= s.Corner;
}

// The pips of face 1..6 as (column, row) of the grid, 0 near, 1 middle, 2 far.
int PipCount(int face) { return face; }
std::array<std::array<int, 2>, 6> FacePips(int face)
{
    switch (face) {
    case 1: return {{{1, 1}}};
    case 2: return {{{0, 0}, {2, 2}}};
    case 3: return {{{0, 0}, {1, 1}, {2, 2}}};
    case 4: return {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}};
    case 5: return {{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}};
    default: return {{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}};
    }
}

// Distance from the pixel centre to the nearest pip of the face, in pip radii (< 1 inside).
double PipDistance(int style, int face, int x, int y)
{
    const PipGrid& g = Pips[style - 1];
    const double at[3] = {g.Near, g.Middle, g.Far};
    double best = 1e9;
    const auto pips = FacePips(face);
    for (int k = 0; k < PipCount(face); ++k) {
        const double d = std::hypot(x + 0.5 - at[pips[k][0]], y + 0.5 - at[pips[k][1]]);
        best = std::min(best, d / g.Radius);
    }
    return best;
}

int Grey(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Body colour of a style at a pixel of the face (styles 2..5 in white and greys).
std::int32_t BodyColour(int style, int x, int y)
{
    // Distance inside the edge, for the rims and bevels.
    double edge = 99;
    for (double d = 0; d < 4; d += 0.5)
        if (!InsideShape(style, x + 0.5 - d, y + 0.5) || !InsideShape(style, x + 0.5 + d, y + 0.5) ||
            !InsideShape(style, x + 0.5, y + 0.5 - d) || !InsideShape(style, x + 0.5, y + 0.5 + d)) {
            edge = d;
            break;
        }
    switch (style) {
    case 1: {   // an ivory die with a grey rim
        const int v = edge < 1 ? 150 : edge < 2 ? 215 : 250;
        return RGB(v, v, Grey(v * 0.94));
    }
    case 2: return edge < 1 ? RGB(150, 150, 150) : White;
    case 3: {   // bevelled: light top-left edges, darker bottom-right ones
        if (edge >= 3) return White;
        const bool lit = x + y < 32;
        const int v = lit ? Grey(255 - 10 * (3 - edge)) : Grey(255 - 35 * (3 - edge));
        return RGB(v, v, v);
    }
    case 4: {   // shaded from the upper left
        const int v = Grey(255 - (x + y) * 1.6 - (edge < 1 ? 30 : 0));
        return RGB(v, v, v);
    }
    default: {   // soft rim
        const int v = edge < 1 ? 170 : edge < 2.5 ? 215 : 250;
        return RGB(v, v, v);
    }
    }
}

void DrawDieCell(Canvas& c, int left, int top, int style, int face)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::int32_t colour = Black;
            if (InsideShape(style, x + 0.5, y + 0.5)) {
                if (PipDistance(style, face, x, y) < 1.0) {
                    colour = style == 1 ? RGB(20, 20, 20) : Black;
                } else {
                    colour = BodyColour(style, x, y);
                }
            }
            SetPixelColor(c, left + x, top + y, colour);
        }
}

void DrawMaskCell(Canvas& c, int left, int top, int style)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            SetPixelColor(c, left + x, top + y, InsideShape(style, x + 0.5, y + 0.5) ? Black : White);
}

// Light pips on black, at the pip pixels of the style (shaded for style 4).
void DrawPipCell(Canvas& c, int left, int top, int style, int face)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::int32_t colour = Black;
            const double d = PipDistance(style, face, x, y);
            if (InsideShape(style, x + 0.5, y + 0.5) && d < 1.0) {
                const int v = style == 4 ? Grey(255 - 110 * d) : 255;
                colour = RGB(v, v, v);
            }
            SetPixelColor(c, left + x, top + y, colour);
        }
}

} // namespace

void MakeStoredDicePicture(Canvas& picture)
{
    SetBackColor(picture, Black);
    for (int style = 1; style <= 5; ++style) {
        for (int face = 1; face <= 6; ++face) DrawDieCell(picture, 32 * (face - 1), 32 * (style - 1), style, face);
        DrawMaskCell(picture, 192, 32 * (style - 1), style);
    }
    // Pip rows: 6 for style 5, 7 for styles 2 and 3, 8 for style 4.
    for (int face = 1; face <= 6; ++face) {
        DrawPipCell(picture, 32 * (face - 1), 160, 5, face);
        DrawPipCell(picture, 32 * (face - 1), 192, 2, face);
        DrawPipCell(picture, 32 * (face - 1), 224, 4, face);
    }
}

void MakeStoredToolsPicture(Canvas& picture)
{
    SetBackColor(picture, Black);
    // The recorder buttons' face: a dark key, lighter at the top, on which their white and
    // green captions stand out.
    for (int y = 0; y < 30; ++y) {
        const double t = y / 29.0;
        FillBox(picture, 302, 424 + y, 401, 424 + y, RGB(Grey(96 - 72 * t), Grey(96 - 72 * t), Grey(108 - 78 * t)));
    }
    // The histogram sliders: three colours of one pointer shape, and its mask.
    auto inPointer = [](int x, int y) { return y >= 6 ? true : std::abs(x - 3) <= y / 2; };
    const std::array<std::int32_t, 3> sliderColours{RGB(255, 64, 64), RGB(64, 200, 64), RGB(64, 96, 255)};
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 7; ++x)
                SetPixelColor(picture, 299 + 7 * k + x, 173 + y, inPointer(x, y) ? sliderColours[k] : Black);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 7; ++x) SetPixelColor(picture, 320 + x, 173 + y, inPointer(x, y) ? Black : White);
    // The recorder indicators.
    PaintToolsArtwork(picture);
}

void MakeRotatingDicePicture(Canvas& picture)
{
    SetBackColor(picture, Black);
    QPainter p(&picture.Image);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int a = 0; a < 16; ++a) {
        p.save();
        p.translate(47 * a + 23.5, 20.5);
        p.rotate(22.5 * a);
        QPainterPath body;
        body.addRoundedRect(QRectF(-13, -13, 26, 26), 5, 5);
        p.fillPath(body, QColor(245, 245, 240));
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        // Face 5 on the turning die: four corners and the centre.
        for (const QPointF& pip : {QPointF(-7, -7), QPointF(7, -7), QPointF(0, 0), QPointF(-7, 7), QPointF(7, 7)})
            p.drawEllipse(pip, 2.6, 2.6);
        p.restore();
    }
}
