// STAND-IN for the live layer (see LiveLayer.h).
#include "core/GameState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

void DrawLayoutDicePictures()
{
}

// Rotates and scales the layout point, then steps back r to the square's corner. Cells are located
// from the present CheckRadius, so DrawChecksNDice must have run since it last changed.
void DrawCheck(Canvas& target, std::int32_t x, std::int32_t y, int index)
{
    const int r = Table.CheckRadius;
    const std::int32_t left = Nearest(x * Table.ScaleCosX + y * Table.ScaleSinY - r + Table.LayoutOriginX);
    const std::int32_t top = Nearest(y * Table.ScaleCosY - x * Table.ScaleSinX - r + Table.LayoutOriginY);
    BitBlt(target, left, top, 2 * r, 2 * r, Sheets.picChecks, 1, 1, RasterOp::SrcAnd);
    // The AND pass has blacked out the disc, so XOR lays the face in unchanged. With r = 10, index
    // 3 starts at column 61.
    BitBlt(target, left, top, 2 * r, 2 * r, Sheets.picChecks, index * 2 * r + 1, 1, RasterOp::SrcInvert);
}

namespace {
std::function<void()> LayoutRefresh;
}

void InstallLayoutRefreshHook(std::function<void()> refresh)
{
    LayoutRefresh = std::move(refresh);
}

void RedrawLayout()
{
    if (Game.HyperDriveActive != 0) return;
    BitBlt(Pictures.picLayout, 0, 0, CanvasWidth(Pictures.picTable), CanvasHeight(Pictures.picTable), Pictures.picTable,
           0, 0, RasterOp::SrcCopy);
    // Runs after the copy, so the hook finds picLayout already refreshed.
    if (LayoutRefresh) LayoutRefresh();
}
