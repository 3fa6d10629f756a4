/*
 * Draws lines, paths, shapes, flood fills, block transfers and text into a 32-bit image whose
 * pixels hold exact 24-bit colours. Vector work and text go through a short-lived QPainter with
 * smoothing off, while rectangle fills, flood fills and transfers write scan lines directly and
 * rely on the pixel format that CreateCanvas sets, so CreateCanvas comes first. Canvas carries two
 * sets of state: path, ellipse and flood calls use the selected pen or brush, while DrawLine,
 * DrawCircle and text use the picture's own colours and current position. A path runs from
 * BeginPath through its steps to EndPath, then one stroke or fill call empties it.
 */
#include "platform/canvas/Canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/SafeFile.h"

// Red sits in the low byte here but in the third byte of a QRgb, so the ends swap: 996 is
// 0x0003E4, red 228 and green 3, and becomes 0xFFE40300. Bits above 23 are dropped and alpha is
// set to 255.
QRgb ToQRgb(CanvasColor color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Alpha is dropped, so the result lies in 0..0xFFFFFF and cannot be mistaken for the -1 that
// GetPixelColor returns outside the surface.
CanvasColor FromQRgb(QRgb pixel)
{
    return qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16);
}

namespace {

// 96 dots per inch, so that a point is 4/3 of a pixel.
constexpr int DotsPerMeter96 = 3780;

QColor ToQColor(CanvasColor color)
{
    return QColor(ToQRgb(color));
}

QPen ToQPen(const CanvasPen& pen)
{
    if (pen.Style == LineStyle::None) return QPen(Qt::NoPen);
    QPen p(ToQColor(pen.Color));
    // Zero and negative widths count as 1.
    const int width = std::max(1, pen.Width);
    p.setWidth(width);
    p.setCosmetic(width == 1);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    if (pen.Style == LineStyle::Dot) p.setStyle(Qt::DotLine);
    return p;
}

// A painter with antialiasing off, as every drawing here needs.
class AliasedPainter : public QPainter {
public:
    explicit AliasedPainter(QImage& image) : QPainter(&image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
};

// The painter ends with this call, so the image is free again before other routines write its scan
// lines themselves.
void StrokeWith(Canvas& canvas, const QPainterPath& path, const CanvasPen& pen)
{
    if (pen.Style == LineStyle::None || path.isEmpty()) return;
    AliasedPainter p(canvas.Image);
    p.setBrush(Qt::NoBrush);
    p.setPen(ToQPen(pen));
    p.drawPath(path);
}

// The path is taken by value because its fill rule is changed here; the caller's copy stays as it
// was for a later stroke. With the odd-even rule, a figure inside another leaves a hole.
void FillWith(Canvas& canvas, QPainterPath path, const CanvasBrush& brush)
{
    if (brush.Hollow || path.isEmpty()) return;
    path.setFillRule(Qt::OddEvenFill);
    AliasedPainter p(canvas.Image);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(brush.Color));
    p.drawPath(path);
}

// The ellipse of a box with the right column and bottom row excluded.
QRectF BoxEllipse(int left, int top, int right, int bottom)
{
    // The path runs through pixel coordinates, so a box from 0 to 10 gets width 9 and its outline
    // ends on column 9, the last one included.
    return QRectF(left, top, right - left - 1, bottom - top - 1);
}

// Start angle and sweep (degrees, Qt's sense: counter-clockwise on the screen) of the arc of
// the box's ellipse from the ray through (x1, y1) to the ray through (x2, y2).
void ArcAngles(const QRectF& box, double x1, double y1, double x2, double y2, int direction, double& start,
               double& sweep)
{
    const QPointF c = box.center();
    // Dividing by the radii gives the angle on the ellipse's parameter circle, the same measure
    // EllipsePoint uses. With centre (10, 5) and radii 10 and 5, the ray through (20, 10) gives
    // -45 degrees, not the -26.6 seen on the screen. The tiny minimum prevents division by zero
    // for a flat box.
    const double rx = std::max(box.width() / 2, 1e-9), ry = std::max(box.height() / 2, 1e-9);
    auto angle = [&](double x, double y) { return std::atan2(-(y - c.y()) / ry, (x - c.x()) / rx) * 180.0 / M_PI; };
    start = angle(x1, y1);
    const double end = angle(x2, y2);
    sweep = end - start;
    // The sweep ends in (0, 360] counter-clockwise or [-360, 0) clockwise. From 90 to 0 degrees
    // the raw difference is -90, which becomes 270 or stays -90. Two equal rays give a full turn,
    // not an empty arc.
    if (direction == ArcCounterClockwise) {
        while (sweep <= 0) sweep += 360;
        while (sweep > 360) sweep -= 360;
    } else {
        while (sweep >= 0) sweep -= 360;
        while (sweep < -360) sweep += 360;
    }
}

QPointF EllipsePoint(const QRectF& box, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    // The sine is subtracted because y grows downwards while the angle grows counter-clockwise.
    return QPointF(box.center().x() + box.width() / 2 * std::cos(a), box.center().y() - box.height() / 2 * std::sin(a));
}

void AppendArc(QPainterPath& path, const QRectF& box, double start, double sweep)
{
    // A box one pixel wide or high has a zero side after BoxEllipse. The arc then shrinks to a
    // straight line to its end point, which keeps the path's end equal to the pen position that
    // ArcTo stores.
    if (box.width() <= 0 || box.height() <= 0) {
        path.lineTo(EllipsePoint(box, start + sweep));
        return;
    }
    // arcTo first joins the current point to the arc's start with a line, which gives ArcTo its
    // connecting segment.
    path.arcTo(box, start, sweep);
}

}  // namespace

// Pen, brush, font and the other drawing settings survive a re-creation; the path is dropped.
// Sizes below 1 become 1, so the image is not a null one for such input.
void CreateCanvas(Canvas& canvas, int width, int height, CanvasColor back)
{
    canvas.Image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    canvas.Image.setDotsPerMeterX(DotsPerMeter96);
    canvas.Image.setDotsPerMeterY(DotsPerMeter96);
    canvas.BackColor = back;
    canvas.Path = QPainterPath();
    canvas.PathOpen = false;
    // A new QImage holds undefined pixels, so it must be cleared, and only after BackColor is set.
    ClearCanvas(canvas);
}

int CanvasWidth(const Canvas& canvas) { return canvas.Image.width(); }
int CanvasHeight(const Canvas& canvas) { return canvas.Image.height(); }

void SetBackColor(Canvas& canvas, CanvasColor color)
{
    canvas.BackColor = color;
    ClearCanvas(canvas);
}

// The current position returns to the top left, but the pen position and a recorded path are left
// alone.
void ClearCanvas(Canvas& canvas)
{
    canvas.Image.fill(ToQRgb(canvas.BackColor));
    canvas.CurrentX = 0;
    canvas.CurrentY = 0;
}

void SetPixelColor(Canvas& canvas, int x, int y, CanvasColor color)
{
    if (x < 0 || y < 0 || x >= canvas.Image.width() || y >= canvas.Image.height()) return;
    // The cast relies on four bytes per pixel, as Format_RGB32 has.
    reinterpret_cast<QRgb*>(canvas.Image.scanLine(y))[x] = ToQRgb(color);
}

CanvasColor GetPixelColor(const Canvas& canvas, int x, int y)
{
    if (x < 0 || y < 0 || x >= canvas.Image.width() || y >= canvas.Image.height()) return -1;
    // constScanLine reads without detaching the image's shared data, which scanLine could copy.
    return FromQRgb(reinterpret_cast<const QRgb*>(canvas.Image.constScanLine(y))[x]);
}

// The old pen is returned by value, so a caller can put it back later with a second call.
CanvasPen SelectPen(Canvas& canvas, const CanvasPen& pen)
{
    CanvasPen old = canvas.Pen;
    canvas.Pen = pen;
    return old;
}

CanvasBrush SelectBrush(Canvas& canvas, const CanvasBrush& brush)
{
    CanvasBrush old = canvas.Brush;
    canvas.Brush = brush;
    return old;
}

int SetArcDirection(Canvas& canvas, int direction)
{
    int old = canvas.ArcDir;
    // A value other than ArcClockwise is stored as counter-clockwise, so 0 becomes 1.
    canvas.ArcDir = direction == ArcClockwise ? ArcClockwise : ArcCounterClockwise;
    return old;
}

void BeginPath(Canvas& canvas)
{
    canvas.Path = QPainterPath();
    // Starting at the pen position lets a LineTo directly after BeginPath continue from the last
    // point drawn.
    canvas.Path.moveTo(canvas.PenX, canvas.PenY);
    canvas.PathOpen = true;
}

// Recording stops but the path is kept, ready for StrokePath, FillPath or StrokeAndFillPath.
void EndPath(Canvas& canvas)
{
    canvas.PathOpen = false;
}

void MoveTo(Canvas& canvas, double x, double y)
{
    canvas.PenX = x;
    canvas.PenY = y;
    if (canvas.PathOpen) canvas.Path.moveTo(x, y);
}

void LineTo(Canvas& canvas, double x, double y)
{
    if (canvas.PathOpen) {
        canvas.Path.lineTo(x, y);
    } else {
        QPainterPath line(QPointF(canvas.PenX, canvas.PenY));
        line.lineTo(x, y);
        StrokeWith(canvas, line, canvas.Pen);
    }
    // The pen position moves in both modes, so the next segment joins on whether this one was
    // recorded or drawn.
    canvas.PenX = x;
    canvas.PenY = y;
}

void ArcTo(Canvas& canvas, int left, int top, int right, int bottom, double x1, double y1, double x2, double y2)
{
    const QRectF box = BoxEllipse(left, top, right, bottom);
    double start = 0, sweep = 0;
    ArcAngles(box, x1, y1, x2, y2, canvas.ArcDir, start, sweep);
    // The second ray's point need not lie on the ellipse, so the end is computed. For the box (0,
    // 0, 21, 11) a ray through (100, 5) ends the arc at (20, 5).
    const QPointF end = EllipsePoint(box, start + sweep);
    if (canvas.PathOpen) {
        AppendArc(canvas.Path, box, start, sweep);
    } else {
        QPainterPath arc(QPointF(canvas.PenX, canvas.PenY));
        AppendArc(arc, box, start, sweep);
        StrokeWith(canvas, arc, canvas.Pen);
    }
    canvas.PenX = end.x();
    canvas.PenY = end.y();
}

void PolyBezierTo(Canvas& canvas, double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (canvas.PathOpen) {
        canvas.Path.cubicTo(x1, y1, x2, y2, x3, y3);
    } else {
        QPainterPath curve(QPointF(canvas.PenX, canvas.PenY));
        curve.cubicTo(x1, y1, x2, y2, x3, y3);
        StrokeWith(canvas, curve, canvas.Pen);
    }
    canvas.PenX = x3;
    canvas.PenY = y3;
}

void CloseFigure(Canvas& canvas)
{
    if (!canvas.PathOpen) return;
    canvas.Path.closeSubpath();
    // The pen position is taken back from the path, so that it agrees with the recording after the
    // closing line.
    const QPointF p = canvas.Path.currentPosition();
    canvas.PenX = p.x();
    canvas.PenY = p.y();
}

void StrokePath(Canvas& canvas)
{
    StrokeWith(canvas, canvas.Path, canvas.Pen);
    // With the path emptied, a second stroke or fill call finds nothing to draw.
    canvas.Path = QPainterPath();
}

void FillPath(Canvas& canvas)
{
    FillWith(canvas, canvas.Path, canvas.Brush);
    canvas.Path = QPainterPath();
}

void StrokeAndFillPath(Canvas& canvas)
{
    // The fill comes first; in the other order it would paint over the inner part of a wide
    // outline.
    FillWith(canvas, canvas.Path, canvas.Brush);
    StrokeWith(canvas, canvas.Path, canvas.Pen);
    canvas.Path = QPainterPath();
}

void DrawEllipse(Canvas& canvas, int left, int top, int right, int bottom)
{
    if (canvas.PathOpen) {      // inside a path: one more closed figure
        // Nothing is painted yet: pen and brush are applied when the path is stroked or filled.
        canvas.Path.addEllipse(BoxEllipse(left, top, right, bottom));
        return;
    }
    QPainterPath e;
    e.addEllipse(BoxEllipse(left, top, right, bottom));
    FillWith(canvas, e, canvas.Brush);
    StrokeWith(canvas, e, canvas.Pen);
}

// For the box (2, 2, 6, 5) the fill covers columns 2 to 5 and rows 2 to 4, and the outline runs
// from (2, 2) to (5, 4) over the fill's outer pixels. It is drawn at once, even while a path is
// open.
void DrawRectangle(Canvas& canvas, int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) return;
    if (!canvas.Brush.Hollow) FillRectangle(canvas, left, top, right, bottom, canvas.Brush.Color);
    QPainterPath r;
    r.addRect(QRectF(left, top, right - left - 1, bottom - top - 1));
    StrokeWith(canvas, r, canvas.Pen);
}

void DrawArc(Canvas& canvas, int left, int top, int right, int bottom, double x1, double y1, double x2, double y2)
{
    const QRectF box = BoxEllipse(left, top, right, bottom);
    double start = 0, sweep = 0;
    ArcAngles(box, x1, y1, x2, y2, canvas.ArcDir, start, sweep);
    QPainterPath arc;
    // arcMoveTo jumps to the arc's start, so unlike ArcTo no line leads to it. The pen position is
    // neither used nor changed.
    arc.arcMoveTo(box, start);
    AppendArc(arc, box, start, sweep);
    StrokeWith(canvas, arc, canvas.Pen);
}

void FillRectangle(Canvas& canvas, int left, int top, int right, int bottom, CanvasColor color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, canvas.Image.width());
    bottom = std::min(bottom, canvas.Image.height());
    const QRgb value = ToQRgb(color);
    for (int y = top; y < bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(canvas.Image.scanLine(y));
        // The inner maximum makes the range empty when nothing is left after clipping: columns 120
        // to 130 on a surface 100 wide become left 120 and right 100, and std::fill gets 120 to
        // 120.
        std::fill(row + left, row + std::max(left, right), value);
    }
}

void DrawLine(Canvas& canvas, double x1, double y1, double x2, double y2)
{
    CanvasPen pen{canvas.DrawWidth, canvas.ForeColor, canvas.DrawStyle};
    QPainterPath line(QPointF(x1, y1));
    line.lineTo(x2, y2);
    // A line without length sets one pixel, whatever the draw width and style. Rounding down maps
    // (3.7, 2.2) to pixel (3, 2) and -0.5 to -1, which is outside; a plain cast would pull -0.5
    // onto column 0.
    if (x1 == x2 && y1 == y2) {
        // A point beyond the int range lies outside every picture: nothing to set.
        const double px = std::floor(x1), py = std::floor(y1);
        if (px >= 0 && py >= 0 && px < canvas.Image.width() && py < canvas.Image.height())
            SetPixelColor(canvas, int(px), int(py), canvas.ForeColor);
    } else {
        StrokeWith(canvas, line, pen);
    }
    // Storing the end point lets DrawLineTo continue from here.
    canvas.CurrentX = x2;
    canvas.CurrentY = y2;
}

void DrawLineTo(Canvas& canvas, double x, double y)
{
    DrawLine(canvas, canvas.CurrentX, canvas.CurrentY, x, y);
}

void DrawCircle(Canvas& canvas, double cx, double cy, double radius)
{
    QPainterPath e;
    e.addEllipse(QPointF(cx, cy), radius, radius);
    if (canvas.FillSolid) FillWith(canvas, e, CanvasBrush{canvas.FillColor, false});
    StrokeWith(canvas, e, CanvasPen{canvas.DrawWidth, canvas.ForeColor, canvas.DrawStyle});
    // The current position becomes the centre, not a point on the circle.
    canvas.CurrentX = cx;
    canvas.CurrentY = cy;
}

namespace {

// Scan-line flood fill, four-connected: fills every pixel reachable from the seed for which
// inside() holds, with the colour; each pixel is visited once. When a filled pixel no longer
// passes inside() (Track false) the picture itself records what is done, and no mark array
// the size of the picture is needed.
template <bool Track, typename Inside>
bool ScanFill(Canvas& canvas, int x, int y, QRgb fill, Inside inside)
{
    const int w = canvas.Image.width(), h = canvas.Image.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(canvas.Image.scanLine(yy)); };
    // A seed that fails the test paints nothing and returns false.
    if (!inside(row(y)[x])) return false;
    // The size is computed as size_t, so a large picture does not overflow an int.
    std::vector<std::uint8_t> done(Track ? std::size_t(w) * h : 0, 0);
    auto open = [&](const QRgb* line, int yy, int i) {
        if constexpr (Track) {
            if (done[std::size_t(yy) * w + i]) return false;
        }
        return inside(line[i]);
    };
    // An explicit stack replaces recursion, so a large region cannot exhaust the call stack.
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        QRgb* line = row(sy);
        // A position can be stacked more than once, for instance when two runs turn out to join in
        // one span, so it is tested again before use.
        if (!open(line, sy, sx)) continue;
        // The seed widens to the whole open span l..r of its row, which is then filled in one
        // pass.
        int l = sx, r = sx;
        while (l > 0 && open(line, sy, l - 1)) --l;
        while (r < w - 1 && open(line, sy, r + 1)) ++r;
        for (int i = l; i <= r; ++i) {
            if constexpr (Track) done[std::size_t(sy) * w + i] = 1;
            line[i] = fill;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            bool run = false;
            // One seed per open run is enough, since it widens when popped: with l..r = 4..9 and
            // columns 4, 5, 8 and 9 open, 4 and 8 are stacked. Looking beyond l or r here would
            // add diagonal steps and leak through one-pixel lines.
            for (int i = l; i <= r; ++i) {
                const bool o = open(next, ny, i);
                if (o && !run) stack.emplace_back(i, ny);
                run = o;
            }
        }
    }
    return true;
}

}  // namespace

bool FloodFill(Canvas& canvas, int x, int y, CanvasColor border)
{
    return ExtFloodFill(canvas, x, y, border, FloodMode::Border);
}

bool ExtFloodFill(Canvas& canvas, int x, int y, CanvasColor color, FloodMode mode)
{
    // Comparisons use the 24 colour bits only; the fill value keeps its opaque alpha byte.
    const QRgb key = ToQRgb(color) & 0xFFFFFF;
    const QRgb fill = ToQRgb(canvas.Brush.Color);
    // This decides whether marks are needed. With a black border and a white brush, a filled pixel
    // still passes notBorder, so without marks neighbouring rows would stack each other for ever.
    // Filling a surface with its own colour has the same problem.
    const bool fillIsKey = (fill & 0xFFFFFF) == key;
    if (mode == FloodMode::Border) {
        auto notBorder = [key](QRgb p) { return (p & 0xFFFFFF) != key; };
        // Filled in the border colour, the filled pixels stop the fill themselves.
        return fillIsKey ? ScanFill<false>(canvas, x, y, fill, notBorder) : ScanFill<true>(canvas, x, y, fill, notBorder);
    }
    auto ofColour = [key](QRgb p) { return (p & 0xFFFFFF) == key; };
    // Filled in any other colour, a filled pixel leaves the region.
    return fillIsKey ? ScanFill<true>(canvas, x, y, fill, ofColour) : ScanFill<false>(canvas, x, y, fill, ofColour);
}

namespace {

// One raster operation on the 24 colour bits; the alpha byte stays opaque.
inline QRgb Combine(RasterOp op, QRgb d, QRgb s)
{
    QRgb v;
    switch (op) {
    case RasterOp::SrcCopy: v = s; break;
    case RasterOp::SrcAnd: v = d & s; break;
    case RasterOp::SrcInvert: v = d ^ s; break;
    case RasterOp::SrcPaint: v = d | s; break;
    case RasterOp::DstInvert: v = ~d; break;
    default: v = d; break;
    }
    // Exclusive-or of two opaque pixels clears the alpha byte, and so does inverting one, so it is
    // set again here.
    return 0xFF000000u | (v & 0xFFFFFFu);
}

// The operation is a template argument, so the choice in Combine can be settled at compile time
// instead of per pixel. No bounds are checked here; BitBlt must clip first.
template <RasterOp Op>
void BlitRows(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy)
{
    for (int y = 0; y < h; ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(dy + y)) + dx;
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy + y)) + sx;
        for (int x = 0; x < w; ++x) d[x] = Combine(Op, d[x], s[x]);
    }
}

}  // namespace

void BitBlt(Canvas& dst, int dx, int dy, int width, int height, const Canvas& src, int sx, int sy, RasterOp op)
{
    // Clip against the destination and the source.
    if (dx < 0) { sx -= dx; width += dx; dx = 0; }
    if (dy < 0) { sy -= dy; height += dy; dy = 0; }
    // Both origins move together, so pixels stay paired: dx = -3 with width 10 and sx = 0 becomes
    // dx = 0, sx = 3, width 7. This second pair of clips can only raise dx and dy, so the first
    // pair stays valid.
    if (sx < 0) { dx -= sx; width += sx; sx = 0; }
    if (sy < 0) { dy -= sy; height += sy; sy = 0; }
    width = std::min({width, dst.Image.width() - dx, src.Image.width() - sx});
    height = std::min({height, dst.Image.height() - dy, src.Image.height() - sy});
    // Clipping can drive a size to zero or below when the blocks miss a surface.
    if (width <= 0 || height <= 0) return;
    // A transfer within one surface works from a copy of the source block.
    QImage copy;
    const QImage* from = &src.Image;
    // Without the copy, moving a block down one row would read rows already overwritten and repeat
    // the first one. The copy starts at its own origin, hence the reset of sx and sy.
    if (&dst == &src) {
        copy = src.Image.copy(sx, sy, width, height);
        from = &copy;
        sx = sy = 0;
    }
    switch (op) {
    case RasterOp::SrcCopy: BlitRows<RasterOp::SrcCopy>(dst.Image, dx, dy, width, height, *from, sx, sy); break;
    case RasterOp::SrcAnd: BlitRows<RasterOp::SrcAnd>(dst.Image, dx, dy, width, height, *from, sx, sy); break;
    case RasterOp::SrcInvert: BlitRows<RasterOp::SrcInvert>(dst.Image, dx, dy, width, height, *from, sx, sy); break;
    case RasterOp::SrcPaint: BlitRows<RasterOp::SrcPaint>(dst.Image, dx, dy, width, height, *from, sx, sy); break;
    case RasterOp::DstInvert: BlitRows<RasterOp::DstInvert>(dst.Image, dx, dy, width, height, *from, sx, sy); break;
    }
}

void StretchBlt(Canvas& dst, int dx, int dy, int dw, int dh, const Canvas& src, int sx, int sy, int sw, int sh,
                RasterOp op)
{
    // Negative sizes draw nothing; they do not mirror the block.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (dw == sw && dh == sh) {
        BitBlt(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    // Nearest source pixel for each destination pixel (colour on colour).
    Canvas scaled;
    CreateCanvas(scaled, dw, dh, 0);
    for (int y = 0; y < dh; ++y) {
        // Sampling at pixel centres keeps the index inside the block: shrinking 4 rows to 2 takes
        // rows 1 and 3, and stretching 2 to 4 takes 0, 0, 1, 1.
        const int yy = sy + int(std::floor((y + 0.5) * sh / dh));
        for (int x = 0; x < dw; ++x) {
            const int xx = sx + int(std::floor((x + 0.5) * sw / dw));
            const CanvasColor c = GetPixelColor(src, xx, yy);
            if (c >= 0) SetPixelColor(scaled, x, y, c);
        }
    }
    // The raster operation runs after scaling, so it combines final pixels. The separate scaled
    // surface also covers a source that is the destination.
    BitBlt(dst, dx, dy, dw, dh, scaled, 0, 0, op);
}

namespace {

QFont PictureFont(const Canvas& canvas)
{
    QFont f(QString::fromStdString(canvas.Font.Name));
    // 3780 dots per metre is 96.012 dots per inch, so the size is scaled by 96 / 96.012: 9 points
    // become about 8.9989. The minimum keeps out zero and negative sizes, which Qt does not
    // accept.
    f.setPointSizeF(std::max(0.1, canvas.Font.Size * 96.0 / (DotsPerMeter96 * 0.0254)));
    f.setBold(canvas.Font.Bold);
    f.setItalic(canvas.Font.Italic);
    f.setStyleStrategy(QFont::NoAntialias);
    if (canvas.Font.WholePixels) f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The ratio of character-cell height (ascent + descent) to pixel size, per face and style.
double CellRatio(const QString& face, int weight, bool italic)
{
    // Ratios stay for the life of the process, so a private font must be loaded before its face is
    // first measured, or the substitute font's ratio is kept.
    static std::map<std::tuple<QString, int, bool>, double> cache;
    auto key = std::make_tuple(face, weight, italic);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QFont f(face);
    // A large size makes rounding in the metrics small. A measured height of 230 gives a ratio of
    // 1.15.
    f.setPixelSize(200);
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(italic);
    QFontMetricsF m(f);
    double ratio = m.height() > 0 ? m.height() / 200.0 : 1.0;
    cache[key] = ratio;
    return ratio;
}

}  // namespace

double TextWidth(const Canvas& canvas, const QString& text)
{
    // Passing the image makes the metrics use its resolution, the one the painter will draw with.
    QFontMetricsF m(PictureFont(canvas), &canvas.Image);
    return m.horizontalAdvance(text);
}

double TextHeight(const Canvas& canvas, const QString& text)
{
    QFontMetricsF m(PictureFont(canvas), &canvas.Image);
    (void)text;
    // The height is that of one line and does not depend on the text, even when it is empty.
    return m.height();
}

double TextAscent(const Canvas& canvas) { return QFontMetricsF(PictureFont(canvas), &canvas.Image).ascent(); }

double TextDescent(const Canvas& canvas) { return QFontMetricsF(PictureFont(canvas), &canvas.Image).descent(); }

void PrintText(Canvas& canvas, const QString& text)
{
    const QFont f = PictureFont(canvas);
    QFontMetricsF m(f, &canvas.Image);
    if (!text.isEmpty()) {
        AliasedPainter p(canvas.Image);
        p.setFont(f);
        p.setPen(ToQColor(canvas.ForeColor));
        // drawText places the baseline, so the ascent is added to bring the cell's top to
        // CurrentY.
        p.drawText(QPointF(canvas.CurrentX, canvas.CurrentY + m.ascent()), text);
    }
    // The position moves to the start of the next line, for empty text too, which gives a blank
    // line.
    canvas.CurrentX = 0;
    canvas.CurrentY += m.height();
}

void PrintTextInCells(Canvas& canvas, const QString& text, int cellWidth)
{
    if (text.isEmpty()) return;
    const QFont f = PictureFont(canvas);
    QFontMetricsF m(f, &canvas.Image);
    AliasedPainter p(canvas.Image);
    p.setFont(f);
    p.setPen(ToQColor(canvas.ForeColor));
    const double baseline = canvas.CurrentY + m.ascent();
    int column = 0;
    // Going through UCS-4 gives a character stored as a surrogate pair one cell instead of two.
    for (const uint u : text.toUcs4()) {
        const char32_t c = u;
        // The offset is worked out from the column, so the font's own advances do not add up along
        // the line.
        p.drawText(QPointF(canvas.CurrentX + static_cast<double>(column) * cellWidth, baseline),
                   QString::fromUcs4(&c, 1));
        ++column;
    }
}

void DrawRotatedText(Canvas& canvas, const QString& text, double x, double y, const RotatedFont& font)
{
    if (text.isEmpty() || font.CellHeight == 0) return;
    const QString face = QString::fromStdString(font.Face);
    QFont f(face);
    // A weight of 0 means the default, 400.
    const int weight = std::clamp(font.Weight == 0 ? 400 : font.Weight, 1, 1000);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikeout);
    f.setStyleStrategy(QFont::NoAntialias);
    // The sign of the height is ignored, so -24 draws like 24.
    const double cell = std::abs(font.CellHeight);
    // Qt sizes by pixel size, not by cell, so the height is divided by the ratio: a cell of 24 at
    // 1.15 gives 20.87, rounded to 21.
    f.setPixelSize(std::max(1, int(std::lround(cell / CellRatio(face, weight, font.Italic)))));
    QFontMetricsF m(f, &canvas.Image);
    AliasedPainter p(canvas.Image);
    p.setFont(f);
    p.setPen(ToQColor(canvas.ForeColor));
    // Moving before turning makes (x, y) the pivot; in the other order the point itself would be
    // swung about the surface's origin.
    p.translate(x, y);
    // Qt turns clockwise for positive angles with y downwards, hence the minus: 900 gives -90
    // degrees and text running upwards. Whole turns are skipped.
    if (font.Escapement % 3600 != 0) p.rotate(-font.Escapement / 10.0);
    p.drawText(QPointF(0, m.ascent()), text);
}

std::string LoadPrivateFont(const std::string& path)
{
    // Read as every file of the program is read (a name that holds no regular file is refused
    // unread), then handed over whole.
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, 64u << 20, bytes, error)) return {};
    // This QByteArray constructor copies the data, so the font does not depend on the local
    // vector.
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // The first family name is returned, in UTF-8, and can be used directly as CanvasFont::Name or
    // RotatedFont::Face.
    return families.isEmpty() ? std::string() : families.first().toStdString();
}
