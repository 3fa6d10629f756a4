#include "table/draw/SpriteRaster.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "table/TableView.h"

namespace {

// Selects a 1-pixel pen and a solid brush in the colour for the drawing, then the old ones.
template <class Draw>
void WithPenAndBrush(Canvas& c, CanvasColor colour, bool fill, Draw&& draw)
{
    const CanvasPen oldPen = SelectPen(c, CanvasPen{1, colour, LineStyle::Solid});
    const CanvasBrush oldBrush = SelectBrush(c, CanvasBrush{colour, !fill});
    draw();
    SelectPen(c, oldPen);
    SelectBrush(c, oldBrush);
}

} // namespace

void FillBox(Canvas& c, int x1, int y1, int x2, int y2, CanvasColor colour)
{
    if (x2 < x1 || y2 < y1) return;
    FillRectangle(c, x1, y1, x2 + 1, y2 + 1, colour);
}

void FillDisc(Canvas& c, double cx, double cy, double radius, CanvasColor colour)
{
    // The scan is clipped to the picture (pixels outside are never set), so a disc far off
    // the picture, up to the saturated pixel range, costs nothing and cannot overflow.
    const int xa = std::max(Nearest(cx - radius - 1), 0), xb = std::min(Nearest(cx + radius + 1), CanvasWidth(c) - 1);
    const int ya = std::max(Nearest(cy - radius - 1), 0), yb = std::min(Nearest(cy + radius + 1), CanvasHeight(c) - 1);
    for (int x = xa; x <= xb; ++x)
        for (int y = ya; y <= yb; ++y) {
            const double dx = x - cx + 0.5, dy = y - cy + 0.5;
            if (std::sqrt(dx * dx + dy * dy) <= radius) SetPixelColor(c, x, y, colour);
        }
}

namespace {

// A circle of the picture's own drawing in one colour, 1 pixel wide, filled or not; the
// picture's colours, fill style and line settings are put back afterwards.
void CircleInColour(Canvas& c, double cx, double cy, double radius, CanvasColor colour, bool fill)
{
    const CanvasColor fore = c.ForeColor, fillColour = c.FillColor;
    const bool solid = c.FillSolid;
    const int width = c.DrawWidth;
    const LineStyle style = c.DrawStyle;
    c.ForeColor = colour;
    c.FillColor = colour;
    c.FillSolid = fill;
    c.DrawWidth = 1;
    c.DrawStyle = LineStyle::Solid;
    DrawCircle(c, cx, cy, radius);
    c.ForeColor = fore;
    c.FillColor = fillColour;
    c.FillSolid = solid;
    c.DrawWidth = width;
    c.DrawStyle = style;
}

} // namespace

void FilledCircle(Canvas& c, double cx, double cy, double radius, CanvasColor colour)
{
    CircleInColour(c, cx, cy, radius, colour, true);
}

void CircleOutline(Canvas& c, double cx, double cy, double radius, CanvasColor colour)
{
    CircleInColour(c, cx, cy, radius, colour, false);
}

void FilledEllipse(Canvas& c, int left, int top, int right, int bottom, CanvasColor colour)
{
    // Every pixel whose centre lies in the ellipse inscribed in the box: symmetric about the
    // box's middle, so a ring cut from two such discs is even all round.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) SetPixelColor(c, x, y, colour);
        }
}

void FilledPolygon(Canvas& c, std::initializer_list<QPointF> points, CanvasColor colour)
{
    if (points.size() < 2) return;
    WithPenAndBrush(c, colour, true, [&] {
        BeginPath(c);
        bool first = true;
        for (const QPointF& p : points) {
            if (first) MoveTo(c, p.x(), p.y());
            else LineTo(c, p.x(), p.y());
            first = false;
        }
        CloseFigure(c);
        EndPath(c);
        StrokeAndFillPath(c);
    });
}

void LineInColour(Canvas& c, double x1, double y1, double x2, double y2, CanvasColor colour, LineStyle style)
{
    const CanvasColor fore = c.ForeColor;
    const int width = c.DrawWidth;
    const LineStyle old = c.DrawStyle;
    c.ForeColor = colour;
    c.DrawWidth = 1;
    c.DrawStyle = style;
    DrawLine(c, x1, y1, x2, y2);
    c.ForeColor = fore;
    c.DrawWidth = width;
    c.DrawStyle = old;
}

void SetPictureFont(Canvas& c, const std::string& face, double points, bool bold)
{
    c.Font.Name = face;
    c.Font.Size = points;
    c.Font.Bold = bold;
    c.Font.Italic = false;
}

double TextWidthIn(const Canvas& c, const std::string& text) { return TextWidth(c, QString::fromStdString(text)); }

double TextHeightIn(const Canvas& c, const std::string& text) { return TextHeight(c, QString::fromStdString(text)); }

void PrintTextAt(Canvas& c, double x, double y, const std::string& text, CanvasColor colour)
{
    const CanvasColor fore = c.ForeColor;
    c.ForeColor = colour;
    c.CurrentX = x;
    c.CurrentY = y;
    PrintText(c, QString::fromStdString(text));
    c.ForeColor = fore;
}
