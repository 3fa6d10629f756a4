#include "table/draw/SpriteSheets.h"

#include <cmath>

#include "table/TableState.h"
#include "table/draw/TextureTiles.h"
#include "table/draw/ToolsArtwork.h"

SpriteSheets Sheets;

void CreateSpriteSheets()
{
    if (Sheets.Created) return;
    CreateCanvas(Sheets.picChecks, 801, 210, 0xFFFFFF);
    CreateCanvas(Sheets.picLammers, 400, 170, 0xFFFFFF);
    CreateCanvas(Sheets.picTools, 537, 465, 0);
    PaintToolsArtwork(Sheets.picTools);
    CreateCanvas(Sheets.picTexture, 56, 504, 0);
    PaintTextureTiles(Sheets.picTexture);
    CreateCanvas(Sheets.picDiceRotate, 86, 86, 0);
    Sheets.picDiceRotate.Font = CanvasFont{"Arial", 9.0, true, false};
    Sheets.Created = true;
}

void ResetSpriteSheets()
{
    Sheets = SpriteSheets{};
}

namespace {

// Pixels of the cell (2r x 2r at left, top) whose centres lie within r of the cell's centre.
void Disc(Canvas& sheet, int left, int top, int r, CanvasColor color)
{
    for (int y = 0; y < 2 * r; ++y)
        for (int x = 0; x < 2 * r; ++x) {
            const double dx = x + 0.5 - r, dy = y + 0.5 - r;
            if (dx * dx + dy * dy <= double(r) * r) SetPixelColor(sheet, left + x, top + y, color);
        }
}

// A row of cells: the mask (black disc on white) in cell 0, each image a disc on black.
void BuildRow(Canvas& sheet, int r, const CanvasColor* colors, int count)
{
    SetBackColor(sheet, 0xFFFFFF);
    if (r <= 0) return;
    const int side = 2 * r;
    Disc(sheet, 1, 1, r, 0);
    for (int cell = 1; cell < count; ++cell) {
        if (colors[cell] < 0) continue;
        FillRectangle(sheet, side * cell + 1, 1, side * cell + 1 + side, 1 + side, 0);
        Disc(sheet, side * cell + 1, 1, r, colors[cell]);
        if (r >= 3) Disc(sheet, side * cell + 1 + r / 3, 1 + r / 3, r - r / 3, colors[cell] ^ 0x202020);
    }
}

}  // namespace

void DrawChecksNDice()
{
    CreateSpriteSheets();
    // White 1, red 5, green 25, black 100 (drawn dark grey), purple 500; grey tag disc.
    static constexpr CanvasColor checks[] = {-1, RGB(240, 240, 240), RGB(200, 20, 20), RGB(20, 150, 40),
                                             RGB(40, 40, 40), RGB(120, 30, 150), -1, RGB(160, 160, 160)};
    BuildRow(Sheets.picChecks, Table.CheckRadius, checks, 8);
    static constexpr CanvasColor lammers[] = {-1, RGB(250, 250, 250), RGB(60, 60, 60), RGB(230, 200, 30),
                                              RGB(230, 120, 30)};
    BuildRow(Sheets.picLammers, Table.InnerCheckRadius, lammers, 5);
}
