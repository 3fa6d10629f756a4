// Shape helpers of the sprite sheets and the live layer over the canvas: a box with both
// corners included, the pixel-exact disc, and circles, ellipses and polygons outlined and
// filled in one colour (pen 1 pixel, solid brush), each leaving the picture's own pens,
// brushes and colours as they were.
#pragma once

#include <initializer_list>
#include <string>

#include <QPointF>

#include "platform/canvas/Canvas.h"

// Every pixel with x1 <= x <= x2 and y1 <= y <= y2 (clipped).
void FillBox(Canvas& c, int x1, int y1, int x2, int y2, CanvasColor colour);

// Pixels (x, y) with sqrt((x - cx + 0.5)^2 + (y - cy + 0.5)^2) <= radius: the disc centred on
// the corner point (cx, cy); scans nearest(cx - radius - 1) .. nearest(cx + radius + 1).
void FillDisc(Canvas& c, double cx, double cy, double radius, CanvasColor colour);

// A circle, outline and interior in the colour.
void FilledCircle(Canvas& c, double cx, double cy, double radius, CanvasColor colour);
// The outline of a circle, 1 pixel wide.
void CircleOutline(Canvas& c, double cx, double cy, double radius, CanvasColor colour);
// An ellipse in the box (right column and bottom row excluded): every pixel whose centre
// lies inside it.
void FilledEllipse(Canvas& c, int left, int top, int right, int bottom, CanvasColor colour);
// A closed path through the points, outlined and filled (both lobes of a crossing path).
void FilledPolygon(Canvas& c, std::initializer_list<QPointF> points, CanvasColor colour);
// A 1-pixel line in the colour, solid or dotted.
void LineInColour(Canvas& c, double x1, double y1, double x2, double y2, CanvasColor colour,
                  LineStyle style = LineStyle::Solid);

// Text in a face and point size (the picture's font is set to it), measured in pixels and
// printed with its top-left corner at (x, y).
void SetPictureFont(Canvas& c, const std::string& face, double points, bool bold = false);
double TextWidthIn(const Canvas& c, const std::string& text);
double TextHeightIn(const Canvas& c, const std::string& text);
void PrintTextAt(Canvas& c, double x, double y, const std::string& text, CanvasColor colour);
