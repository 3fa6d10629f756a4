/*
 * Exercises the drawing canvas by painting on small in-memory surfaces and reading the pixels
 * back. Most tests follow one pattern: create a canvas in a known background colour, select a pen
 * and brush or set the picture fields, draw, then check single pixels or the bounds that InkOf
 * gathers. Checks are exact for copies and rectangles and carry a few pixels of tolerance for
 * arcs, circles and text. The text tests also need the GUI application object, which a global test
 * environment sets up before any test runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "platform/canvas/Canvas.h"

namespace {

constexpr CanvasColor Black = 0x000000;
constexpr CanvasColor White = 0xFFFFFF;
constexpr CanvasColor Red = 0x0000FF;      // red in the low byte

// Ink bounds: the smallest box holding every pixel that is not the background.
struct Ink {
    // The start values are chosen so that the first ink pixel replaces all four bounds. With no
    // ink they stay as they are, left at 1 << 30 and right at -1, so test count before trusting
    // the box.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};
Ink InkOf(const Canvas& c, CanvasColor background)
{
    Ink ink;
    for (int y = 0; y < CanvasHeight(c); ++y)
        for (int x = 0; x < CanvasWidth(c); ++x)
            if (GetPixelColor(c, x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

TEST(Canvas, StoredColoursReadBackExactly)
{
    Canvas c;
    CreateCanvas(c, 8, 6, White);
    EXPECT_EQ(GetPixelColor(c, 7, 5), White);
    // Neighbouring values around 256 and 1000 would expose rounding or a lost byte. The same pixel
    // is overwritten each time, so a stale value fails too.
    for (CanvasColor v : {0, 1, 255, 256, 996, 997, 999, 1000, 8001, 0x123456, 0xFFFFFF}) {
        SetPixelColor(c, 3, 2, v);
        EXPECT_EQ(GetPixelColor(c, 3, 2), v);
    }
    SetPixelColor(c, 0, 0, Red);
    EXPECT_EQ(qRed(c.Image.pixel(0, 0)), 255);
    // On an 8 x 6 canvas the last valid pixel is (7, 5), so x = 8 and y = 6 are the first ones
    // outside. The result -1 cannot be confused with a colour, since colours run from 0 to
    // 0xFFFFFF.
    EXPECT_EQ(GetPixelColor(c, -1, 0), -1);
    EXPECT_EQ(GetPixelColor(c, 8, 0), -1);
    EXPECT_EQ(GetPixelColor(c, 0, 6), -1);
    SetPixelColor(c, 100, 100, Black);        // outside: ignored
    // Setting the back colour repaints the whole surface: the pixels drawn at (3, 2) and (0, 0)
    // must be gone as well, or the ink count would not be 0.
    SetBackColor(c, 996);
    EXPECT_EQ(InkOf(c, 996).count, 0);
}

// Each raster operation over the four combinations of a destination and a source bit:
// destination 1100, source 1010 in every nibble of the 24 bits.
TEST(Canvas, RasterOperationTruthTables)
{
    struct Row { RasterOp op; CanvasColor want; };
    // Per nibble, with destination C (1100) and source A (1010): and gives 1000 = 8, exclusive or
    // 0110 = 6, or 1110 = E. DstInvert ignores the source and turns 1100 into 0011 = 3.
    const Row rows[] = {
        {RasterOp::SrcCopy, 0xAAAAAA},   {RasterOp::SrcAnd, 0x888888},  {RasterOp::SrcInvert, 0x666666},
        {RasterOp::SrcPaint, 0xEEEEEE},  {RasterOp::DstInvert, 0x333333},
    };
    for (const Row& r : rows) {
        Canvas dst, src;
        CreateCanvas(dst, 4, 4, 0xCCCCCC);
        CreateCanvas(src, 4, 4, 0xAAAAAA);
        BitBlt(dst, 0, 0, 4, 4, src, 0, 0, r.op);
        EXPECT_EQ(GetPixelColor(dst, 2, 2), r.want) << int(r.op);
        EXPECT_EQ(dst.Image.pixel(2, 2) >> 24, 0xFFu);   // stays opaque
    }
}

TEST(Canvas, BlockTransfersClipAtTheEdges)
{
    Canvas dst, src;
    CreateCanvas(dst, 10, 10, Black);
    CreateCanvas(src, 4, 4, White);
    // The block covers -2 to 1 on both axes, of which 0 and 1 are on the canvas: 4 pixels, the
    // rightmost at x = 1.
    BitBlt(dst, -2, -2, 4, 4, src, 0, 0, RasterOp::SrcCopy);     // only 2 x 2 lands
    Ink ink = InkOf(dst, Black);
    EXPECT_EQ(ink.count, 4);
    EXPECT_EQ(ink.right, 1);
    BitBlt(dst, 8, 8, 10, 10, src, 0, 0, RasterOp::SrcCopy);     // bottom-right corner
    EXPECT_EQ(GetPixelColor(dst, 9, 9), White);
    // The second block adds only the 2 x 2 pixels at 8 and 9, so 4 + 4 = 8.
    EXPECT_EQ(InkOf(dst, Black).count, 8);
    // Starting at (2, 2) in a 4 x 4 source leaves 2 x 2 pixels to copy. They land on 5 and 6, and
    // the destination from 7 on must keep its colour instead of being filled from beyond the
    // source.
    BitBlt(dst, 5, 5, 4, 4, src, 2, 2, RasterOp::SrcCopy);       // source runs out after 2
    EXPECT_EQ(GetPixelColor(dst, 6, 6), White);
    EXPECT_EQ(GetPixelColor(dst, 7, 5), Black);
}

TEST(Canvas, TransferWithinOneSurfaceUsesTheOldPixels)
{
    Canvas c;
    CreateCanvas(c, 6, 1, Black);
    for (int x = 0; x < 6; ++x) SetPixelColor(c, x, 0, x);
    // The row 0 1 2 3 4 5 must become 0 0 1 2 3 4. A plain left-to-right copy would read pixels it
    // had just written and smear the 0 across the row.
    BitBlt(c, 1, 0, 5, 1, c, 0, 0, RasterOp::SrcCopy);           // shift right by one
    for (int x = 1; x < 6; ++x) EXPECT_EQ(GetPixelColor(c, x, 0), x - 1);
}

TEST(Canvas, StretchedTransfer)
{
    Canvas dst, src;
    CreateCanvas(dst, 8, 8, Black);
    CreateCanvas(src, 2, 2, Black);
    SetPixelColor(src, 1, 1, White);
    // Each source pixel becomes a 4 x 4 block, so the white one at (1, 1) covers 4 to 7 on both
    // axes, 16 pixels. Blending at the seam would change the colour at (3, 3) or the count.
    StretchBlt(dst, 0, 0, 8, 8, src, 0, 0, 2, 2, RasterOp::SrcCopy);
    EXPECT_EQ(GetPixelColor(dst, 3, 3), Black);
    EXPECT_EQ(GetPixelColor(dst, 4, 4), White);
    EXPECT_EQ(GetPixelColor(dst, 7, 7), White);
    EXPECT_EQ(InkOf(dst, Black).count, 16);
}

TEST(Canvas, RectanglesAndEllipsesExcludeTheRightAndBottomEdges)
{
    Canvas c;
    CreateCanvas(c, 20, 20, Black);
    SelectPen(c, CanvasPen{1, White});
    SelectBrush(c, CanvasBrush{Red});
    DrawRectangle(c, 2, 3, 8, 9);
    Ink ink = InkOf(c, Black);
    EXPECT_EQ(ink.left, 2);
    EXPECT_EQ(ink.top, 3);
    EXPECT_EQ(ink.right, 7);
    EXPECT_EQ(ink.bottom, 8);
    EXPECT_EQ(GetPixelColor(c, 2, 3), White);     // the edge in the pen's colour
    EXPECT_EQ(GetPixelColor(c, 5, 5), Red);       // the inside in the brush's

    // Creating the canvas again clears the drawing, but the pen and brush are not selected again:
    // the red centre below relies on the brush outliving this call.
    CreateCanvas(c, 20, 20, Black);
    DrawEllipse(c, 0, 0, 11, 11);
    ink = InkOf(c, Black);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.right, 10);
    EXPECT_EQ(ink.bottom, 10);
    EXPECT_EQ(GetPixelColor(c, 5, 5), Red);

    CreateCanvas(c, 20, 20, Black);
    FillRectangle(c, 1, 1, 4, 3, White);
    // Right and bottom are excluded here too: (4 - 1) x (3 - 1) = 6 pixels.
    EXPECT_EQ(InkOf(c, Black).count, 6);
}

// A closed 1-pixel outline keeps a four-connected flood inside, at any angle.
TEST(Canvas, FloodFillStaysInsideOnePixelOutlines)
{
    for (double degrees : {0.0, 7.0, 13.0, 30.0, 37.0, 45.0, 60.0, 77.0, 90.0, 135.0}) {
        Canvas c;
        CreateCanvas(c, 120, 120, Black);
        SelectPen(c, CanvasPen{1, 996});
        const double a = degrees * M_PI / 180.0;
        // Turns a corner given relative to the centre (60, 60) by the angle and rounds it to a
        // whole pixel, so the sides run at uneven slopes where a gap in the outline would let the
        // fill leak.
        auto corner = [&](double x, double y, double& px, double& py) {
            px = std::round(60 + x * std::cos(a) + y * std::sin(a));
            py = std::round(60 - x * std::sin(a) + y * std::cos(a));
        };
        double px, py;
        BeginPath(c);
        corner(-40, -25, px, py);
        MoveTo(c, px, py);
        for (auto [x, y] : {std::pair{40.0, -25.0}, {40.0, 25.0}, {-40.0, 25.0}}) {
            corner(x, y, px, py);
            LineTo(c, px, py);
        }
        // Only three sides are drawn by hand; closing the figure supplies the fourth, back to the
        // MoveTo point. Without it the flood would escape.
        CloseFigure(c);
        EndPath(c);
        StrokePath(c);
        // 77 differs from both the background and the outline's 996, so a pixel of this colour can
        // only come from the flood.
        SelectBrush(c, CanvasBrush{77});
        ASSERT_TRUE(ExtFloodFill(c, 60, 60, Black, FloodMode::Surface)) << degrees;
        EXPECT_EQ(GetPixelColor(c, 0, 0), Black) << degrees;
        EXPECT_EQ(GetPixelColor(c, 119, 119), Black) << degrees;
        EXPECT_EQ(GetPixelColor(c, 60, 60), 77) << degrees;
        // Nothing outside the rectangle's outline got the fill.
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 120; ++x) {
                const double dx = x - 60, dy = y - 60;
                // The inverse of the turn in corner: u and v are the pixel's position along the
                // rectangle's own axes. The half sizes are 40 and 25, and the limits 42 and 27
                // leave 2 pixels for rounding and the outline itself.
                const double u = dx * std::cos(a) - dy * std::sin(a), v = dx * std::sin(a) + dy * std::cos(a);
                if (std::abs(u) > 42 || std::abs(v) > 27) {
                    ASSERT_NE(GetPixelColor(c, x, y), 77) << degrees;
                }
            }
        }
    }
}

TEST(Canvas, FloodFillStaysInsideACircleAndTheBorderFormStopsAtItsColour)
{
    Canvas c;
    CreateCanvas(c, 200, 200, Black);
    SelectPen(c, CanvasPen{1, White});
    // The inside is filled in the background's colour, so nothing but the white outline can hold
    // the flood back.
    SelectBrush(c, CanvasBrush{Black});
    DrawEllipse(c, 17, 23, 170, 176);
    SelectBrush(c, CanvasBrush{5});
    ASSERT_TRUE(FloodFill(c, 93, 99, White));
    EXPECT_EQ(GetPixelColor(c, 93, 99), 5);
    EXPECT_EQ(GetPixelColor(c, 20, 26), Black);    // outside the circle, in its box
    EXPECT_EQ(GetPixelColor(c, 0, 0), Black);
    // A start on the outline may be refused or accepted; the check fails only if the fill succeeds
    // and its colour also reaches the corner.
    EXPECT_FALSE(FloodFill(c, 93, 23, White) && GetPixelColor(c, 0, 0) == 5);
    EXPECT_FALSE(ExtFloodFill(c, -1, 5, Black, FloodMode::Surface));
}

TEST(Canvas, AlternateFillLeavesTheOverlapOfCrossingFiguresEmpty)
{
    Canvas c;
    CreateCanvas(c, 40, 40, Black);
    SelectPen(c, CanvasPen{1, White});
    SelectBrush(c, CanvasBrush{Red});
    BeginPath(c);
    // Both squares go into one path, covering 5 to 25 and 15 to 35, and overlap from 15 to 25.
    // Filling them as two separate paths would paint the overlap red.
    for (auto [l, t] : {std::pair{5, 5}, {15, 15}}) {
        MoveTo(c, l, t);
        LineTo(c, l + 20, t);
        LineTo(c, l + 20, t + 20);
        LineTo(c, l, t + 20);
        CloseFigure(c);
    }
    EndPath(c);
    StrokeAndFillPath(c);
    EXPECT_EQ(GetPixelColor(c, 10, 10), Red);      // first figure only
    EXPECT_EQ(GetPixelColor(c, 20, 20), Black);    // both: filled twice, so empty
    EXPECT_EQ(GetPixelColor(c, 30, 30), Red);      // second only
    EXPECT_EQ(GetPixelColor(c, 5, 5), White);
}

// A quarter arc from the east point to the north point: counter-clockwise on the screen it is
// the short way over the north-east; clockwise the long way round.
TEST(Canvas, ArcDirectionAsSeenOnTheScreen)
{
    for (int direction : {ArcCounterClockwise, ArcClockwise}) {
        Canvas c;
        CreateCanvas(c, 101, 101, Black);
        SelectPen(c, CanvasPen{1, White});
        SetArcDirection(c, direction);
        MoveTo(c, 90, 50);
        ArcTo(c, 10, 10, 91, 91, 90, 50, 50, 10);
        const double r = 40, d = r / std::sqrt(2.0);
        // Searches a 5 x 5 block because the diagonal points fall between pixels: with d about
        // 28.3, north-east is near (78.3, 21.7) and south-west near (21.7, 78.3).
        auto inkNear = [&](double x, double y) {
            for (int yy = int(y) - 2; yy <= int(y) + 2; ++yy)
                for (int xx = int(x) - 2; xx <= int(x) + 2; ++xx)
                    if (GetPixelColor(c, xx, yy) == White) return true;
            return false;
        };
        const bool northEast = inkNear(50 + d, 50 - d), southWest = inkNear(50 - d, 50 + d);
        EXPECT_EQ(northEast, direction == ArcCounterClockwise);
        EXPECT_EQ(southWest, direction == ArcClockwise);
        EXPECT_NEAR(c.PenX, 50, 1.0);     // the pen ends at the arc's end (north)
        EXPECT_NEAR(c.PenY, 10, 1.0);
    }
}

TEST(Canvas, ArcToJoinsThePenPositionToTheArcStart)
{
    Canvas c;
    CreateCanvas(c, 101, 101, Black);
    SelectPen(c, CanvasPen{1, White});
    MoveTo(c, 0, 50);
    // The arc's box starts at x = 60, so white at (40, 50) can only come from the line between the
    // pen at (0, 50) and the arc's start at (80, 50).
    ArcTo(c, 60, 40, 81, 61, 80, 50, 70, 40);
    EXPECT_EQ(GetPixelColor(c, 40, 50), White);    // the joining line
}

TEST(Canvas, PensOfSeveralWidths)
{
    for (int width : {1, 2, 3, 4}) {
        Canvas c;
        CreateCanvas(c, 60, 30, Black);
        SelectPen(c, CanvasPen{width, White});
        MoveTo(c, 10, 15);
        LineTo(c, 50, 15);
        int thickness = 0;
        // Counts white pixels down column 30, midway along the line, where the shape of its ends
        // has no influence.
        for (int y = 0; y < 30; ++y) thickness += GetPixelColor(c, 30, y) == White;
        EXPECT_EQ(thickness, width) << width;
    }
}

TEST(Canvas, BezierAndPictureLinesAndCircles)
{
    Canvas c;
    CreateCanvas(c, 60, 60, Black);
    SelectPen(c, CanvasPen{1, White});
    MoveTo(c, 10, 10);
    // Both control points sit at (10, 50), so the curve bows to the lower left; halfway along it
    // passes (15, 45). The point (40, 20) lies on the other side of the straight line between the
    // ends.
    PolyBezierTo(c, 10, 50, 10, 50, 50, 50);
    EXPECT_EQ(GetPixelColor(c, 10, 10), White);
    EXPECT_EQ(GetPixelColor(c, 50, 50), White);
    EXPECT_EQ(GetPixelColor(c, 40, 20), Black);

    CreateCanvas(c, 60, 60, Black);
    c.ForeColor = Red;
    c.FillSolid = true;
    c.FillColor = White;
    DrawCircle(c, 30.5, 30.5, 10.25);
    EXPECT_EQ(GetPixelColor(c, 30, 30), White);
    Ink ink = InkOf(c, Black);
    // The circle reaches from 20.25 to 40.75, which is pixels 20 to 40, a difference of 20.
    EXPECT_NEAR(ink.right - ink.left, 20, 1);
    c.DrawWidth = 3;
    DrawLine(c, 2, 2, 2, 20);
    EXPECT_EQ(GetPixelColor(c, 2, 10), Red);
    EXPECT_EQ(c.CurrentY, 20);
}

// Rotated text turns counter-clockwise about the top-left corner of its first cell.
TEST(Canvas, RotatedTextInkLiesInTheRightQuadrant)
{
    struct Row { int escapement; bool right, below; };
    // Escapement is in tenths of a degree. At 900 the text runs upwards and its cell height
    // extends to the right; at 2700 it runs downwards with the cell to the left; 3600 is a full
    // turn and must match 0.
    for (const Row& r : {Row{0, true, true}, Row{900, true, false}, Row{2700, false, true}, Row{3600, true, true}}) {
        Canvas c;
        CreateCanvas(c, 300, 300, Black);
        c.ForeColor = White;
        DrawRotatedText(c, "PASS LINE", 150, 150, RotatedFont{"Arial", 24, 400, r.escapement});
        Ink ink = InkOf(c, Black);
        // This has to stop the test when nothing was drawn, because the empty box's left and top
        // of 1 << 30 would pass the checks below.
        ASSERT_GT(ink.count, 50) << r.escapement;
        if (r.right) EXPECT_GE(ink.left, 148) << r.escapement;
        else EXPECT_LE(ink.right, 152) << r.escapement;
        if (r.below) EXPECT_GE(ink.top, 148) << r.escapement;
        else EXPECT_LE(ink.bottom, 152) << r.escapement;
        // Horizontal text is wide and short; vertical text tall and narrow.
        const bool vertical = r.escapement == 900 || r.escapement == 2700;
        EXPECT_EQ(ink.bottom - ink.top > ink.right - ink.left, vertical) << r.escapement;
        // Only the fore colour is drawn: no antialiasing shades.
        for (int y = ink.top; y <= ink.bottom; ++y)
            for (int x = ink.left; x <= ink.right; ++x) {
                const CanvasColor p = GetPixelColor(c, x, y);
                ASSERT_TRUE(p == Black || p == White) << r.escapement;
            }
    }
}

TEST(Canvas, RotatedTextCellHeightAndEmptyText)
{
    Canvas c;
    CreateCanvas(c, 400, 200, Black);
    c.ForeColor = White;
    DrawRotatedText(c, "", 10, 10, RotatedFont{"Arial", 40});
    EXPECT_EQ(InkOf(c, Black).count, 0);
    DrawRotatedText(c, "E", 10, 10, RotatedFont{"Arial", 40});
    Ink ink = InkOf(c, Black);
    // A capital stands inside its 40-pixel cell, most of the cell high.
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 50);
    EXPECT_GT(ink.bottom - ink.top, 20);
}

TEST(Canvas, PictureTextMeasuresAndPrintsAtTheCurrentPosition)
{
    Canvas c;
    CreateCanvas(c, 300, 100, White);
    c.Font = CanvasFont{"Arial", 9, true};
    const double w9 = TextWidth(c, "30 to 1");
    c.Font.Size = 30;
    // The size grows by 30 / 9, about 3.33, so asking for more than 3 times the width leaves room
    // for rounding.
    EXPECT_GT(TextWidth(c, "30 to 1"), 3 * w9);
    // 30 points at 96 dots per inch are 40 pixels; with line spacing of about 1.15 that makes 46,
    // give or take 6 for the font found.
    EXPECT_NEAR(TextHeight(c, "X"), 30 * 96 / 72.0 * 1.15, 6);
    c.CurrentX = 20;
    c.CurrentY = 10;
    c.ForeColor = Black;
    PrintText(c, "Hi");
    Ink ink = InkOf(c, White);
    EXPECT_GE(ink.left, 20);
    EXPECT_GE(ink.top, 10);
}

}  // namespace

namespace {

TEST(Canvas, PrivateFontFilesLoadForTheProcess)
{
    EXPECT_EQ(LoadPrivateFont("/nonexistent/CPF Serif Pro-Bold.otf"), "");
    const std::string path = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
    // Skips only the rest: the check above, that a missing file yields an empty name, has already
    // run.
    if (!QFile::exists(QString::fromStdString(path))) GTEST_SKIP() << "no font file to load";
    // The result is the family name from inside the font, without the style, not the name of the
    // file.
    EXPECT_EQ(LoadPrivateFont(path), "Liberation Serif");
}

}  // namespace
