/*
 * Turns path steps given in design units into whole-pixel canvas calls: MapX and MapY convert the
 * points, CircleBox supplies the box for arcs and circles, and each step draws on from the
 * position the previous one left.
 */
#include "table/draw/TablePaths.h"

#include "table/TableState.h"
#include "table/TableView.h"

std::int32_t MapX(double x, double y) { return Nearest(DesignToPixelX(x, y)); }
std::int32_t MapY(double x, double y) { return Nearest(DesignToPixelY(x, y)); }

// Right and Bottom are measured from the rounded Left and Top, which keeps the size steady: r = 24
// at scale 1 gives 49 pixels.
PixelBox CircleBox(double cx, double cy, int r)
{
    PixelBox b;
    b.Left = Nearest(DesignToPixelX(cx, cy) - r * Table.ScaleX);
    b.Top = Nearest(DesignToPixelY(cx, cy) - r * Table.ScaleY);
    b.Right = Nearest(b.Left + (2 * r + 1) * Table.ScaleX);
    b.Bottom = Nearest(b.Top + (2 * r + 1) * Table.ScaleY);
    return b;
}

void StepMove(Canvas& c, double x, double y) { MoveTo(c, MapX(x, y), MapY(x, y)); }
void StepLine(Canvas& c, double x, double y) { LineTo(c, MapX(x, y), MapY(x, y)); }

void StepArc(Canvas& c, double cx, double cy, int r, double ax, double ay, double bx, double by)
{
    const PixelBox b = CircleBox(cx, cy, r);
    ArcTo(c, b.Left, b.Top, b.Right, b.Bottom, MapX(ax, ay), MapY(ax, ay), MapX(bx, by), MapY(bx, by));
}

void StepCircle(Canvas& c, double cx, double cy, int r)
{
    const PixelBox b = CircleBox(cx, cy, r);
    DrawEllipse(c, b.Left, b.Top, b.Right, b.Bottom);
}

void StepBezier(Canvas& c, double x1, double y1, double x2, double y2, double x3, double y3)
{
    PolyBezierTo(c, MapX(x1, y1), MapY(x1, y1), MapX(x2, y2), MapY(x2, y2), MapX(x3, y3), MapY(x3, y3));
}
