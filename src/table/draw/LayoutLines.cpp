// The line work of the layout: the two table ends, the centre proposition box and its tab.
// Mode 1 draws the table picture's lines; mode 2 the click map's, which close a few more
// areas so that each bet's flood stays in its own box.
#include <cstdint>

#include "core/GameState.h"
#include "table/TableState.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"

namespace {

struct Lines {
    Canvas& c;
    CanvasColor color;
    bool clickMap;

    void Pen(int width) { SelectPen(c, CanvasPen{width, color}); }
    void PenIn(int width, CanvasColor penColor) { SelectPen(c, CanvasPen{width, penColor}); }
    void Move(double x, double y) { StepMove(c, x, y); }
    void Line(double x, double y) { StepLine(c, x, y); }
    void Segment(double x1, double y1, double x2, double y2)
    {
        Move(x1, y1);
        Line(x2, y2);
    }
    void Arc(double cx, double cy, int r, double ax, double ay, double bx, double by) { StepArc(c, cx, cy, r, ax, ay, bx, by); }
    void Begin() { BeginPath(c); }
    void Stroke()
    {
        EndPath(c);
        StrokePath(c);
    }
};

bool CornerBets() { return Game.UseBig6And8 != 0 || Game.UseMidwayBet != 0; }

void DrawLeftEnd(Lines& l)
{
    SetArcDirection(l.c, ArcCounterClockwise);
    // 1. The outer border of the end: Come, Field, the Pass Line's inner edge, the number row.
    l.Begin();
    l.Move(171, 228);
    l.Line(550, 228);
    if (!l.clickMap) {
        l.Line(550, 101);
    } else {
        l.Line(550, 32);
        l.Move(226, 101);      // reaches the first number divider, so the Don't Come box stays closed
    }
    l.Line(171, 101);
    l.Line(113, 150);
    l.Line(113, 344);
    l.Arc(192, 344, 79, 113, 357, 179, 423);
    l.Line(192, 423);
    l.Line(496, 423);
    l.Line(496, 228);
    l.Stroke();
    // 2. The Pass Line's outer edge.
    l.Begin();
    l.Move(140, 127);
    l.Line(140, 344);
    l.Arc(192, 344, 52, 140, 354, 182, 396);
    l.Line(192, 396);
    l.Line(496, 396);
    l.Stroke();
    if (CornerBets()) {
        // 3a-3e. The corner bet between the two Don't Pass strips.
        l.Begin();
        l.Move(171, 101);
        l.Line(171, 310);
        l.Line(226, 365);
        l.Line(496, 365);
        l.Stroke();
        l.Segment(140, 310, 171, 310);
        l.Segment(226, 365, 226, 396);
        if (Game.UseBig6And8 != 0) l.Segment(155, 381, 198.3, 337.7);
        l.Move(496, 294);
        l.Line(222, 294);
        l.Arc(240, 439, 146, 220, 294, 171, 309);
        l.Pen(2);
        l.Segment(145, 123, 145, 310);
        l.Segment(496, 392, 226, 392);
    } else {
        // 4a-4c. The plain corner.
        l.Begin();
        l.Move(171, 101);
        l.Line(171, 344);
        l.Arc(192, 344, 21, 113, 351, 185, 365);
        l.Line(192, 365);
        l.Line(496, 365);
        l.Stroke();
        l.Segment(171, 294, 496, 294);
        l.Pen(2);
        l.Move(145, 123);
        l.Line(145, 344);
        l.Arc(192, 344, 47, 145, 354, 182, 392);
        l.Line(192, 392);
        l.Line(496, 392);
    }
    // 5. The six number dividers.
    l.Pen(2);
    for (int k = 0; k < 6; ++k) {
        const double x = (Table.RotationAngle == 180 ? 225 : 226) + 54 * k;
        l.Segment(x, l.clickMap ? 32 : 101, x, 228);
    }
    // 6, 7. The Place/Buy strips and the Come strip of the number boxes.
    l.Pen(3);
    l.Segment(226, 131, 550, 131);
    l.Pen(1);
    l.Segment(226, 146, 550, 146);
    l.Segment(226, 213, 550, 213);
    if (l.clickMap) {
        // 8. The click map's own strips: Don't Come numbers above the row, Come odds inside.
        l.Segment(550, 32, 225, 32);
        l.Segment(550, 78, 225, 78);
        l.Segment(226, 166, 550, 166);
        l.Segment(226, 193, 550, 193);
    }
    // 9. The C and E circles.
    l.Begin();
    for (auto [x, y] : {std::pair{515, 251}, {513, 304}, {513, 359}, {515, 414}, {538, 265}, {539, 311}, {539, 354}, {538, 400}})
        StepCircle(l.c, x, y, 11);
    l.Stroke();
}

void DrawRightEnd(Lines& l)
{
    SetArcDirection(l.c, ArcClockwise);
    l.Begin();
    l.Move(1076, 228);
    l.Line(697, 228);
    if (!l.clickMap) {
        l.Line(697, 101);
    } else {
        l.Line(697, 32);
        l.Move(1022, 101);
    }
    l.Line(1076, 101);
    l.Line(1134, 150);
    l.Line(1134, 344);
    l.Arc(1055, 344, 79, 1134, 357, 1068, 423);
    l.Line(1055, 423);
    l.Line(751, 423);
    l.Line(751, 228);
    l.Stroke();
    l.Begin();
    l.Move(1107, 127);
    l.Line(1107, 344);
    l.Arc(1055, 344, 52, 1107, 354, 1065, 396);
    l.Line(1055, 396);
    l.Line(751, 396);
    l.Stroke();
    if (CornerBets()) {
        l.Begin();
        l.Move(1076, 101);
        l.Line(1076, 310);
        l.Line(1021, 365);
        l.Line(751, 365);
        l.Stroke();
        l.Segment(1076, 310, 1107, 310);
        l.Segment(1021, 365, 1021, 396);
        if (Game.UseBig6And8 != 0) l.Segment(1048.5, 337.5, 1092, 381);
        SetArcDirection(l.c, ArcClockwise);
        l.Move(751, 294);
        l.Line(1025, 294);
        l.Arc(1007, 439, 146, 1028, 294, 1076, 310);
        l.Pen(2);
        l.Segment(1103, 124, 1103, 310);
        l.Segment(751, 392, 1021, 392);
    } else {
        l.Begin();
        l.Move(1076, 101);
        l.Line(1076, 344);
        l.Arc(1055, 344, 21, 1076, 351, 1062, 365);
        l.Line(1055, 365);
        l.Line(751, 365);
        l.Stroke();
        l.Segment(751, 294, 1076, 294);
        l.Pen(2);
        l.Move(1103, 124);
        l.Line(1103, 344);
        l.Arc(1055, 344, 47, 1103, 354, 1065, 392);
        l.Line(1055, 392);
        l.Line(751, 392);
    }
    l.Pen(2);
    for (int k = 0; k < 6; ++k) {
        const double x = (Table.RotationAngle == 180 ? 751 : 752) + 54 * k;
        l.Segment(x, l.clickMap ? 32 : 101, x, 228);
    }
    l.Pen(3);
    l.Segment(1021.5, 131, 697, 131);
    l.Pen(1);
    l.Segment(697, 146, 1022, 146);
    l.Segment(697, 213, 1022, 213);
    if (l.clickMap) {
        l.Segment(696, 32, 1022, 32);
        l.Segment(696, 78, 1022, 78);
        l.Segment(697, 166, 1022, 166);
        l.Segment(697, 193, 1022, 193);
    }
    l.Begin();
    for (auto [x, y] : {std::pair{732, 251}, {734, 304}, {734, 359}, {732, 414}, {709, 265}, {708, 311}, {708, 354}, {709, 400}})
        StepCircle(l.c, x, y, 11);
    l.Stroke();
}

// The box's outline (pen 3) from `top` to 453.
void CentreBox(Lines& l, double top)
{
    l.Begin();
    l.Move(560, top);
    l.Line(687, top);
    l.Line(687, 453);
    l.Line(560, 453);
    CloseFigure(l.c);
    l.Stroke();
}

void DrawCentreBox(Lines& l)
{
    switch (Game.PropAreaStyle) {
    case 1: {
        const bool fire = Game.UseFireBet != 0;
        CentreBox(l, fire ? 131 : 179);
        l.Pen(1);
        for (int y : {180, 219, 258, 297, 336, 375, 414})
            if (fire || y != 180) l.Segment(560, y, 687, y);
        l.Pen(2);
        l.Segment(624, 258, 624, 414);
        break;
    }
    case 2: {
        const bool midway = Game.UseBig6And8 != 0 && Game.UseMidwayBet != 0;
        CentreBox(l, midway ? 131 : 179);
        l.Pen(1);
        for (int y : {180, 205, 230, 255, 280, 305, 330, 355, 380, 405})
            if (midway || y != 180) l.Segment(560, y, 687, y);
        l.Segment(624, 430, 687, 430);
        l.Pen(2);
        // Starts on the box's top edge when that edge is at 179, so Over 7 and Under 7 stay apart.
        l.Segment(624, midway ? 180 : 179, 624, 453);
        break;
    }
    case 3:
        CentreBox(l, 131);
        l.Pen(1);
        l.Segment(560, 202, 687, 202);
        for (int y : {272, 317, 362, 407}) l.Segment(560, y, 687, y);
        break;
    default: break;
    }
}

void DrawPropTab(Lines& l)
{
    l.PenIn(1, l.clickMap ? 999 : l.color);
    l.Begin();
    l.Move(589, 453);
    StepBezier(l.c, 589, 465, 589, 465, 597, 466);
    l.Line(650, 466);
    StepBezier(l.c, 658, 465, 658, 465, 658, 453);
    l.Stroke();
}

}  // namespace

void DrawLayoutLines(std::int32_t mode, CanvasColor color)
{
    if (mode != 1 && mode != 2) return;
    Canvas& c = mode == 1 ? Pictures.picTable : Pictures.picLayoutHotspots;
    const CanvasPen oldPen = SelectPen(c, CanvasPen{3, color});
    Lines l{c, color, mode == 2};
    DrawLeftEnd(l);
    l.Pen(3);
    DrawCentreBox(l);
    DrawPropTab(l);
    l.Pen(3);
    DrawRightEnd(l);
    SelectPen(c, oldPen);
}
