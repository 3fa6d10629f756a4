// Our GDI-like drawing surface over a QImage (Format_RGB32), antialiasing off everywhere,
// so that every pixel holds an exact 24-bit colour and reads back unchanged.
//
// Colours are stored colours: 24 bits with red in bits 0-7, green 8-15, blue 16-23 (so a
// click-map code such as 996 is a colour that reads back as 996).
//
// Pixel model: integer coordinate (x, y) is the pixel in column x, row y. A 1-pixel line is
// 8-connected, so a four-connected flood never leaks through it. Rectangles and ellipses
// given by a box (left, top, right, bottom) exclude the right column and the bottom row.
//
// The surface keeps two kinds of state, as a picture box over a device context does:
//  - picture state: back colour (setting it clears), fore colour, fill colour and style,
//    draw width and style, font, current text/line position (CurrentX, CurrentY);
//  - device-context state: the selected pen and brush, the arc direction, the pen position
//    and an optional path being recorded.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <string>

using CanvasColor = std::int32_t;

QRgb ToQRgb(CanvasColor color);
CanvasColor FromQRgb(QRgb pixel);

enum class LineStyle { Solid, Dot, None };

struct CanvasPen {
    int Width = 1;                     // pixels; widths above 1 have round caps and joins
    CanvasColor Color = 0;
    LineStyle Style = LineStyle::Solid;
};

struct CanvasBrush {
    CanvasColor Color = 0xFFFFFF;
    bool Hollow = false;               // true: nothing is filled
};

enum ArcDirection : int { ArcCounterClockwise = 1, ArcClockwise = 2 };

// The picture's own font: face, size in points (fractional, at 96 dots per inch), bold, italic.
struct CanvasFont {
    std::string Name = "Arial";
    double Size = 9.0;
    bool Bold = false;
    bool Italic = false;
    // Hinted to whole-pixel advances: small bold letters drawn without antialiasing keep
    // apart ("to" would otherwise run its letters together).
    bool WholePixels = false;
};

struct Canvas {
    QImage Image;

    CanvasColor BackColor = 0xFFFFFF;
    CanvasColor ForeColor = 0;
    CanvasColor FillColor = 0;
    bool FillSolid = false;            // the picture's fill style: solid or transparent
    int DrawWidth = 1;
    LineStyle DrawStyle = LineStyle::Solid;
    CanvasFont Font;
    double CurrentX = 0.0;
    double CurrentY = 0.0;

    CanvasPen Pen;
    CanvasBrush Brush;
    int ArcDir = ArcCounterClockwise;
    double PenX = 0.0;
    double PenY = 0.0;
    QPainterPath Path;
    bool PathOpen = false;
};

// Creates (or re-creates) the surface at the size, cleared to the back colour.
void CreateCanvas(Canvas& canvas, int width, int height, CanvasColor back = 0xFFFFFF);
int CanvasWidth(const Canvas& canvas);
int CanvasHeight(const Canvas& canvas);
// Sets the back colour, which clears the whole surface to it.
void SetBackColor(Canvas& canvas, CanvasColor color);
void ClearCanvas(Canvas& canvas);

void SetPixelColor(Canvas& canvas, int x, int y, CanvasColor color);
// -1 for a point outside the surface.
CanvasColor GetPixelColor(const Canvas& canvas, int x, int y);

// Device-context objects. Each returns what was selected before.
CanvasPen SelectPen(Canvas& canvas, const CanvasPen& pen);
CanvasBrush SelectBrush(Canvas& canvas, const CanvasBrush& brush);
int SetArcDirection(Canvas& canvas, int direction);

// Paths. Between BeginPath and EndPath the steps are recorded; outside a path MoveTo sets
// the pen position and LineTo, ArcTo and PolyBezierTo draw at once with the selected pen.
void BeginPath(Canvas& canvas);
void EndPath(Canvas& canvas);
void MoveTo(Canvas& canvas, double x, double y);
void LineTo(Canvas& canvas, double x, double y);
// A line from the pen position to the arc's start, then the arc of the ellipse in the box
// from the ray through (x1, y1) to the ray through (x2, y2), in the current arc direction
// as seen on the screen; the pen position ends at the arc's end.
void ArcTo(Canvas& canvas, int left, int top, int right, int bottom, double x1, double y1, double x2,
           double y2);
// A cubic Bezier curve from the pen position with controls 1 and 2, ending at 3.
void PolyBezierTo(Canvas& canvas, double x1, double y1, double x2, double y2, double x3, double y3);
void CloseFigure(Canvas& canvas);
// Stroke with the pen, fill (alternate rule) with the brush, or both; the path is used up.
void StrokePath(Canvas& canvas);
void FillPath(Canvas& canvas);
void StrokeAndFillPath(Canvas& canvas);

// Shapes in a box, right column and bottom row excluded; filled with the brush, outlined
// with the pen. Inside a path an ellipse is recorded as one more closed figure.
void DrawEllipse(Canvas& canvas, int left, int top, int right, int bottom);
void DrawRectangle(Canvas& canvas, int left, int top, int right, int bottom);
// An arc outline with the pen, from the ray through (x1, y1) to the ray through (x2, y2).
void DrawArc(Canvas& canvas, int left, int top, int right, int bottom, double x1, double y1, double x2,
             double y2);
// A filled box in a colour, right column and bottom row excluded.
void FillRectangle(Canvas& canvas, int left, int top, int right, int bottom, CanvasColor color);

// Picture-style drawing in the fore colour and draw width (fractional coordinates).
void DrawLine(Canvas& canvas, double x1, double y1, double x2, double y2);
void DrawLineTo(Canvas& canvas, double x, double y);        // from (CurrentX, CurrentY)
// A circle of fractional centre and radius: outlined in the fore colour, filled with the
// fill colour when the fill style is solid.
void DrawCircle(Canvas& canvas, double cx, double cy, double radius);

// Four-connected flood fills with the brush colour. Border form: every pixel reachable from
// (x, y) that is not the colour. Surface form: every reachable pixel of the colour.
enum class FloodMode { Border, Surface };
bool FloodFill(Canvas& canvas, int x, int y, CanvasColor border);
bool ExtFloodFill(Canvas& canvas, int x, int y, CanvasColor color, FloodMode mode);

// Block transfers, clipped at the edges of both surfaces (source and destination may be the
// same surface).
enum class RasterOp { SrcCopy, SrcAnd, SrcInvert, SrcPaint, DstInvert };
void BitBlt(Canvas& dst, int dx, int dy, int width, int height, const Canvas& src, int sx, int sy, RasterOp op);
void StretchBlt(Canvas& dst, int dx, int dy, int dw, int dh, const Canvas& src, int sx, int sy, int sw, int sh,
                RasterOp op);

// Text in the picture's own font: measures in pixels, and printing with a transparent
// background in the fore colour, the first character cell's top-left at (CurrentX, CurrentY).
double TextWidth(const Canvas& canvas, const QString& text);
double TextHeight(const Canvas& canvas, const QString& text);
// The font's ascent (baseline to the top of its tallest letters) and descent (baseline to the
// bottom of its descenders), in pixels.
double TextAscent(const Canvas& canvas);
double TextDescent(const Canvas& canvas);
void PrintText(Canvas& canvas, const QString& text);
// The same on a fixed grid: character i at CurrentX + i * cellWidth, whatever advance the font
// itself has (a monospaced face seldom measures a whole number of pixels). CurrentX and
// CurrentY are left where they were.
void PrintTextInCells(Canvas& canvas, const QString& text, int cellWidth);

// A font made for one call: face, character-cell height in pixels, weight (100..900),
// escapement in tenths of a degree counter-clockwise, styles.
struct RotatedFont {
    std::string Face = "Arial";
    int CellHeight = 12;
    int Weight = 400;
    int Escapement = 0;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
};
// Prints the text in the fore colour, without a background, turned by the escapement about
// the top-left corner of its first character cell, which lies on (x, y).
void DrawRotatedText(Canvas& canvas, const QString& text, double x, double y, const RotatedFont& font);

// Loads a font file for this process only; returns its family name, or "" when it failed (also
// for a name that holds no regular file, which is never waited on).
std::string LoadPrivateFont(const std::string& path);
