// Path steps in design units (LayoutPoint) for the table's shapes and line work. Each point
// goes through the view transform and is converted once to a whole pixel; an arc's or a
// circle's circle is given by an axis-aligned box of 2r + 1 design units (the circle-box
// rule), so circles stay circles at any rotation and only their centres turn.
#pragma once

#include <cstdint>

#include "platform/canvas/Canvas.h"

struct PixelBox {
    std::int32_t Left, Top, Right, Bottom;
};

// The pixel of a design point (each coordinate rounded once).
std::int32_t MapX(double x, double y);
std::int32_t MapY(double x, double y);
// The circle box of design centre (cx, cy) and radius r.
PixelBox CircleBox(double cx, double cy, int r);

void StepMove(Canvas& c, double x, double y);
void StepLine(Canvas& c, double x, double y);
// An arc on the circle box of (cx, cy) r from the ray through A to the ray through B.
void StepArc(Canvas& c, double cx, double cy, int r, double ax, double ay, double bx, double by);
void StepCircle(Canvas& c, double cx, double cy, int r);
void StepBezier(Canvas& c, double x1, double y1, double x2, double y2, double x3, double y3);
