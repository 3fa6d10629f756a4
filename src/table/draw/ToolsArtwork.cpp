/*
 * Draws the two recorder indicators from filled rectangles and ellipses, one PaintRecorder call
 * per cell, and leaves the sheet's pen and brush as they were.
 */
#include "table/draw/ToolsArtwork.h"

namespace {

// A grey tape deck with two reels; the RECORD picture has a red lamp between the reels.
void PaintRecorder(Canvas& sheet, int left, int top, bool recording)
{
    const CanvasColor body = 0x909090, edge = 0x404040, window = 0x202020, reel = 0xE0E0E0, hub = 0x505050;
    FillRectangle(sheet, left, top, left + RecorderCellWidth, top + RecorderCellHeight, edge);
    FillRectangle(sheet, left + 1, top + 1, left + RecorderCellWidth - 1, top + RecorderCellHeight - 1, body);
    FillRectangle(sheet, left + 8, top + 6, left + 43, top + 21, window);
    // Only these first two selections return the sheet's own pen and brush; the later ones drop
    // their result, and both are put back at the end.
    CanvasPen oldPen = SelectPen(sheet, CanvasPen{1, reel});
    CanvasBrush oldBrush = SelectBrush(sheet, CanvasBrush{reel});
    for (int cx : {left + 16, left + 35}) {
        DrawEllipse(sheet, cx - 6, top + 8, cx + 7, top + 21);
        SelectBrush(sheet, CanvasBrush{hub});
        SelectPen(sheet, CanvasPen{1, hub});
        DrawEllipse(sheet, cx - 2, top + 12, cx + 3, top + 17);
        // Back to the rim colour, because the next reel starts with its outer disc.
        SelectBrush(sheet, CanvasBrush{reel});
        SelectPen(sheet, CanvasPen{1, reel});
    }
    if (recording) {
        SelectPen(sheet, CanvasPen{1, 0x0000FF});
        SelectBrush(sheet, CanvasBrush{0x0000FF});
        DrawEllipse(sheet, left + 23, top + 1, left + 29, top + 7);
    }
    SelectPen(sheet, oldPen);
    SelectBrush(sheet, oldBrush);
}

}  // namespace

void PaintToolsArtwork(Canvas& sheet)
{
    PaintRecorder(sheet, RecorderCellX, RecorderPlayY, false);
    // The cells overlap by one row, 403 + 26 being one past 428; both paint it in the edge colour.
    PaintRecorder(sheet, RecorderCellX, RecorderRecordY, true);
}
