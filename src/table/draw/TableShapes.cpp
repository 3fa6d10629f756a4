#include "table/draw/TableShapes.h"

#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"

namespace {

// Selects a pen and a brush for the length of one shape and puts the old ones back.
class ShapeTools {
public:
    ShapeTools(Canvas& c, CanvasPen pen, CanvasBrush brush)
        : c_(c), oldPen_(SelectPen(c, pen)), oldBrush_(SelectBrush(c, brush))
    {
    }
    ~ShapeTools()
    {
        SelectPen(c_, oldPen_);
        SelectBrush(c_, oldBrush_);
    }

private:
    Canvas& c_;
    CanvasPen oldPen_;
    CanvasBrush oldBrush_;
};

}  // namespace

void DrawTableOutline(std::int32_t mode, CanvasColor color)
{
    Canvas& c = mode == 2 ? Pictures.picLayoutHotspots : Pictures.picTable;
    if (mode == 2) SetBackColor(c, 0);
    ShapeTools tools(c, CanvasPen{1, color}, CanvasBrush{color});
    BeginPath(c);
    StepMove(c, 169, 0);
    // The top edge with the dealers' bulge.
    for (auto [x, y] : {std::pair{376, 0}, {388, -2}, {436, -21}, {448, -23}, {799, -23}, {811, -21}, {859, -2}, {871, 0}})
        StepLine(c, x, y);
    SetArcDirection(c, ArcClockwise);
    StepArc(c, 1078, 169, 169, 1078, 0, 1247, 169);     // top-right corner
    StepArc(c, 1055, 344, 192, 1247, 344, 1055, 536);   // right edge, bottom-right corner
    StepArc(c, 192, 344, 192, 192, 536, 0, 342);        // bottom edge, bottom-left corner
    StepArc(c, 169, 169, 169, 0, 169, 169, 0);          // left edge, top-left corner
    CloseFigure(c);
    EndPath(c);
    StrokeAndFillPath(c);
}

void DrawFeltShape(std::int32_t mode, CanvasColor color)
{
    Canvas& c = Pictures.picLayoutHotspots;
    if (mode == 1) SetBackColor(c, 0);
    const CanvasColor fill = mode == 1 ? Table.TableColors[ColorFelt] : 0;
    ShapeTools tools(c, CanvasPen{1, color}, CanvasBrush{fill});
    BeginPath(c);
    StepMove(c, 172, 31);
    StepLine(c, 418, 31);                                   // top edge, left part
    SetArcDirection(c, ArcCounterClockwise);
    StepArc(c, 418, 7, 24, 425, 31, 442, 7);                // bend up into the dealers' tongue
    SetArcDirection(c, ArcClockwise);
    StepArc(c, 456, -3, 14, 442, -5, 456, -17);             // tongue's top-left corner
    StepArc(c, 792, -3, 14, 792, -17, 806, -5);             // tongue's top edge, top-right corner
    SetArcDirection(c, ArcCounterClockwise);
    StepArc(c, 830, 7, 24, 806, 7, 823, 31);                // bend back down
    StepLine(c, 830, 31);
    StepLine(c, 1075, 31);                                  // top edge, right part
    StepArc(c, 1103, 33, 28, 1075, 31, 1099, 61);           // bend before the top-right corner
    SetArcDirection(c, ArcClockwise);
    StepArc(c, 1078, 169, 110, 1110, 59, 1188, 169);        // top-right corner
    StepArc(c, 1055, 344, 133, 1188, 344, 1055, 477);       // right edge, bottom-right corner
    SetArcDirection(c, ArcCounterClockwise);
    StepArc(c, 734, 505, 28, 734, 477, 706, 505);           // bend down into the players' tongue
    StepArc(c, 513, 505, 28, 541, 505, 513, 477);           // tongue's bottom edge, bend back up
    SetArcDirection(c, ArcClockwise);
    StepArc(c, 192, 344, 133, 192, 477, 59, 344);           // bottom edge, bottom-left corner
    StepArc(c, 169, 169, 110, 59, 169, 137, 59);            // left edge, top-left corner
    SetArcDirection(c, ArcCounterClockwise);
    StepArc(c, 144, 33, 28, 148, 61, 172, 31);              // bend to the top edge
    CloseFigure(c);
    EndPath(c);
    StrokeAndFillPath(c);
}

void DrawRailShape(std::int32_t mode)
{
    Canvas& c = Pictures.picLayoutHotspots;
    const CanvasColor edge = mode == 1 ? Table.TableColors[ColorRailExt] : 996;
    const CanvasColor fill = mode == 1 ? Table.TableColors[ColorRailInt] : 0;
    {
        ShapeTools tools(c, CanvasPen{1, edge}, CanvasBrush{fill});
        BeginPath(c);
        // Outer band of the left half, from the dealers' side round the left end.
        StepMove(c, 169, 28);
        SetArcDirection(c, ArcCounterClockwise);
        StepArc(c, 169, 169, 141, 169, 28, 28, 169);
        StepLine(c, 28, 169);
        StepLine(c, 28, 344);
        StepArc(c, 192, 344, 164, 28, 364, 172, 508);
        for (auto [x, y] : {std::pair{192, 508}, {538, 508}, {538, 533}, {192, 533}}) StepLine(c, x, y);
        SetArcDirection(c, ArcClockwise);
        StepArc(c, 192, 344, 189, 172, 533, 3, 364);
        StepLine(c, 3, 344);
        StepLine(c, 3, 169);
        StepArc(c, 169, 169, 166, 3, 149, 169, 3);
        CloseFigure(c);
        // Inner band of the left half, 3 units outside the felt.
        StepMove(c, 169, 31);
        SetArcDirection(c, ArcCounterClockwise);
        StepArc(c, 169, 169, 138, 169, 31, 31, 149);
        StepLine(c, 31, 169);
        StepLine(c, 31, 344);
        StepArc(c, 192, 344, 161, 31, 364, 172, 505);
        StepLine(c, 192, 505);
        StepLine(c, 538, 505);
        StepArc(c, 513, 505, 25, 538, 505, 513, 480);
        StepLine(c, 513, 480);
        StepLine(c, 192, 480);
        SetArcDirection(c, ArcClockwise);
        StepArc(c, 192, 344, 136, 172, 480, 56, 364);
        StepLine(c, 56, 344);
        StepLine(c, 56, 169);
        StepArc(c, 169, 169, 113, 56, 149, 137, 59);
        SetArcDirection(c, ArcCounterClockwise);
        StepArc(c, 144, 33, 25, 148, 61, 172, 31);
        CloseFigure(c);
        // Outer band of the right half.
        StepMove(c, 1078, 3);
        SetArcDirection(c, ArcClockwise);
        StepArc(c, 1078, 169, 166, 1078, 3, 1244, 149);
        StepLine(c, 1244, 169);
        StepLine(c, 1244, 344);
        StepArc(c, 1055, 344, 189, 1244, 364, 1075, 533);
        for (auto [x, y] : {std::pair{1055, 533}, {709, 533}, {709, 508}, {1055, 508}}) StepLine(c, x, y);
        SetArcDirection(c, ArcCounterClockwise);
        StepArc(c, 1055, 344, 164, 1075, 508, 1219, 364);
        StepLine(c, 1219, 344);
        StepLine(c, 1219, 169);
        StepArc(c, 1078, 169, 141, 1219, 149, 1078, 28);
        StepLine(c, 1078, 28);
        StepLine(c, 1078, 3);
        CloseFigure(c);
        // Inner band of the right half.
        StepMove(c, 1078, 31);
        SetArcDirection(c, ArcClockwise);
        StepArc(c, 1078, 169, 138, 1078, 31, 1216, 149);
        StepLine(c, 1216, 169);
        StepLine(c, 1216, 344);
        StepArc(c, 1055, 344, 161, 1216, 364, 1075, 505);
        StepLine(c, 1055, 505);
        StepLine(c, 709, 505);
        StepArc(c, 734, 505, 25, 709, 505, 734, 480);
        StepLine(c, 734, 480);
        StepLine(c, 1055, 480);
        SetArcDirection(c, ArcCounterClockwise);
        StepArc(c, 1055, 344, 136, 1075, 480, 1191, 364);
        StepLine(c, 1191, 344);
        StepLine(c, 1191, 169);
        StepArc(c, 1078, 169, 113, 1191, 149, 1110, 59);
        SetArcDirection(c, ArcClockwise);
        StepArc(c, 1103, 33, 25, 1099, 61, 1075, 31);
        CloseFigure(c);
        EndPath(c);
        StrokeAndFillPath(c);
    }
    // The six section lines, 4 pixels wide, across both bands of their half.
    CanvasPen old = SelectPen(c, CanvasPen{4, edge});
    static constexpr int lines[6][4] = {{97, 440, 58, 479},   {1, 228, 58, 228},    {1189, 228, 1246, 228},
                                        {1151, 440, 1190, 479}, {310, 478, 310, 535}, {938, 478, 938, 535}};
    for (const auto& l : lines) {
        StepMove(c, l[0], l[1]);
        StepLine(c, l[2], l[3]);
    }
    SelectPen(c, old);
}

void DrawCheckBankBox(Canvas& c)
{
    auto X = [](double x, double y) { return float(DesignToPixelX(x, y)); };
    auto Y = [](double x, double y) { return float(DesignToPixelY(x, y)); };
    DrawLine(c, X(599, 53), Y(599, 53), X(648, 53), Y(648, 53));
    DrawLineTo(c, X(648, 63), Y(648, 63));
    DrawLineTo(c, X(599, 63), Y(599, 63));
    DrawLineTo(c, X(599, 53), Y(599, 53));
}

void PrintRotatedText(std::int32_t toLayout, const std::string& text, float x, float y, const std::string& fontName,
                      std::int32_t height, std::int32_t weight, std::int32_t escapement, std::int16_t italic,
                      std::int16_t underline, std::int16_t strikeout)
{
    Canvas& c = toLayout != 0 ? Pictures.picLayout : Pictures.picTable;
    RotatedFont font{fontName, height, weight, escapement, italic != 0, underline != 0, strikeout != 0};
    DrawRotatedText(c, QString::fromStdString(text), x, y, font);
    c.CurrentX = x;
    c.CurrentY = y;
}
