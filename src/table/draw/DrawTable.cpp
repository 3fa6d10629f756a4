#include "table/draw/DrawTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/Errors.h"
#include "core/GameState.h"
#include "core/CoreState.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/ClickMap.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"
#include "table/draw/TextureTiles.h"

namespace {

const char* const PassLabel = "DrawTable";

// Runs one step of the pass; a failure is recorded and the pass goes on.
template <class Body>
void Step(Body&& body)
{
    TrapErrors(PassLabel, std::forward<Body>(body));
}

// A texture entry as a tile number: 0 none, 1..8 a tile (entries beyond are clamped).
int TextureTile(int slot)
{
    return std::clamp(Table.TableTextures[slot], 0, TextureTileCount - 1);
}

// Lays tile n over the whole surface with AND, in blocks of 56 x rowHeight.
void TileTexture(Canvas& target, int n, int rowHeight)
{
    const int w = CanvasWidth(target), h = CanvasHeight(target);
    for (int y = 0; y <= h; y += rowHeight)
        for (int x = 0; x <= w; x += TextureTileSide)
            BitBlt(target, x, y, TextureTileSide, rowHeight, Sheets.picTexture, 0, TextureTileSide * n, RasterOp::SrcAnd);
}

// The spotlight: nine overlapping radial gradients along the felt's long axis. Painting
// the discs of radius 190 down to 50 one over the other leaves each pixel the colour of the
// smallest disc that holds it, so each pixel is given that colour directly: the nearest of
// the nine collinear centres decides, and the radius is the distance rounded up.
constexpr int SpotOuter = 190, SpotInner = 50, SpotPitch = 88;

void PaintSpotlight(Canvas& scratch, int level)
{
    const int Outer = SpotOuter, Inner = SpotInner, Pitch = SpotPitch;
    const CanvasColor felt = Table.TableColors[ColorFelt];
    int r = felt & 0xFF, g = (felt >> 8) & 0xFF, b = (felt >> 16) & 0xFF;
    std::array<QRgb, SpotOuter + 1> colour{};
    for (int radius = Outer; radius >= Inner; --radius) {
        if (radius % 2 == 0) {
            r = std::min(255, r + level);
            g = std::min(255, g + level);
            b = std::min(255, b + level);
        }
        colour[radius] = ToQRgb(RGB(r, g, b));
    }
    // The colour by squared distance (design units), in steps of one unit squared.
    static const std::array<std::uint8_t, SpotOuter * SpotOuter + 1> radiusOfSquare = [] {
        std::array<std::uint8_t, SpotOuter * SpotOuter + 1> t{};
        for (int i = 0; i <= SpotOuter * SpotOuter; ++i)
            t[i] = std::uint8_t(std::clamp(int(std::ceil(std::sqrt(i + 0.5) - 1e-9)), SpotInner, SpotOuter));
        return t;
    }();

    const double s = Table.ScaleX;
    if (s <= 0) return;
    // Pixel centres in design units along the axis (a, from the first centre) and across it (b).
    const double c0x = DesignToPixelX(271, 265), c0y = DesignToPixelY(271, 265);
    const double ux = Table.ScaleCosX / s, uy = -Table.ScaleSinX / s;
    const double da = ux / s, db = -uy / s;       // per pixel step in x
    const int w = CanvasWidth(scratch), h = CanvasHeight(scratch);
    for (int py = 0; py < h; ++py) {
        const double qy = py + 0.5 - c0y, qx0 = 0.5 - c0x;
        const double a0 = (qx0 * ux + qy * uy) / s, b0 = (-qx0 * uy + qy * ux) / s;
        QRgb* row = reinterpret_cast<QRgb*>(scratch.Image.scanLine(py));
        // Each centre k owns the columns whose projection on the axis lies nearer to it than
        // to its neighbours; within them only |b| <= 190 and |a - 88k| <= 190 can be lit.
        for (int k = 0; k <= 8; ++k) {
            const double centre = double(Pitch) * k;
            double lo = 0, hi = w - 1;
            auto limit = [&](double v0, double dv, double vmin, double vmax) {
                if (std::abs(dv) < 1e-12) {
                    if (v0 < vmin || v0 > vmax) hi = -1;
                    return;
                }
                double t1 = (vmin - v0) / dv, t2 = (vmax - v0) / dv;
                if (t1 > t2) std::swap(t1, t2);
                lo = std::max(lo, std::ceil(t1 - 1e-9));
                hi = std::min(hi, std::floor(t2 + 1e-9));
            };
            limit(a0, da, centre - (k == 0 ? Outer : Pitch / 2.0), centre + (k == 8 ? Outer : Pitch / 2.0));
            limit(b0, db, -Outer, Outer);
            if (hi < lo) continue;
            const int first = int(lo), last = int(hi);
            double along = a0 + first * da - centre, across = b0 + first * db;
            for (int px = first; px <= last; ++px, along += da, across += db) {
                const double d2 = along * along + across * across;
                if (d2 <= double(Outer) * Outer) row[px] = colour[radiusOfSquare[std::size_t(d2)]];
            }
        }
    }
}

void PaintBackground()
{
    Canvas& table = Pictures.picTable;
    Canvas& scratch = Pictures.picLayoutHotspots;
    // Floor, then the whole table blackened.
    Step([&] { SetBackColor(table, Table.TableColors[ColorFloor]); });
    Step([&] {
        if (TextureTile(4) > 0) TileTexture(table, TextureTile(4), TextureTileSide);
    });
    Step([] { DrawTableOutline(1, 0); });
    // The felt with its spotlight and texture, dropped into the black table with XOR.
    Step([] { DrawFeltShape(1, 0); });
    Step([&] {
        if (Table.SpotlightLevel != 0) PaintSpotlight(scratch, Table.SpotlightLevel);
    });
    Step([&] {
        if (TextureTile(0) > 0) TileTexture(scratch, TextureTile(0), TextureTileSide);
    });
    Step([&] { BitBlt(table, 0, 0, CanvasWidth(scratch), CanvasHeight(scratch), scratch, 0, 0, RasterOp::SrcInvert); });
    // The small box at the middle of the dealers' side.
    Step([&] {
        table.ForeColor = Table.TableColors[ColorLines];
        table.DrawWidth = 1;
        DrawCheckBankBox(table);
        table.DrawWidth = 3;
        DrawLine(table, float(DesignToPixelX(604, 58)), float(DesignToPixelY(604, 58)), float(DesignToPixelX(643, 58)),
                 float(DesignToPixelY(643, 58)));
        table.DrawWidth = 1;
    });
    // The rail, dropped into its black band with OR.
    Step([] { DrawTableOutline(2, Table.TableColors[ColorRailExt]); });
    Step([] { DrawFeltShape(2, Table.TableColors[ColorRailExt]); });
    Step([] { DrawRailShape(1); });
    Step([&] {
        if (TextureTile(2) > 0) TileTexture(scratch, TextureTile(2), 30);
    });
    Step([&] { BitBlt(table, 0, 0, CanvasWidth(scratch), CanvasHeight(scratch), scratch, 0, 0, RasterOp::SrcPaint); });
}

int SeatedPlayers()
{
    int n = 0;
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) n += !Game.PlayerNames[seat].empty();
    return n;
}

}  // namespace

void DrawTable()
{
    if (Table.TableSize == 0 || Table.DrawTableBusy != 0) return;
    Table.DrawTableBusy = FlagOn;
    // A size from outside is forced into range before anything is divided by it.
    Table.TableSize = ClampTableSize(Table.TableSize);
    // Line work, labels and click map must agree on the centre box.
    NormalizeCentreDisplay();
    Step([] { ComputeViewTerms(); });
    Step([] { DrawChecksNDice(); });
    LiveLayer.CheckRingTimerOn = 0;
    PaintBackground();
    Step([] { DrawLayoutDicePictures(); });
    Step([] { DrawLayoutLines(1, Table.TableColors[ColorLines]); });
    Step([] { DrawTableHotspots(); });
    Step([] { DrawLeftAndCentreLabels(); });
    Step([] { DrawSpecialPropLabels(); });
    Step([] { DrawRightHalfLabels(); });
    Step([] { DrawFieldNumbers(); });
    Step([] { DrawRacksAndRailStacks(); });
    Step([] { DrawTableTools(); });
    Step([] {
        if (Core.StatusBoxAlignment == StatusPanelsNearPlayers || Core.StatusBoxAlignment == StatusPanelsStacked)
            PlaceStatusPanelsNearPlayers();
    });
    Checks.Die1X = 0;   // the dice's saved squares no longer match the picture
    Step([] { RedrawLayout(); });
    Table.DrawTableBusy = 0;
    if (SeatedPlayers() > 0) LiveLayer.CheckRingTimerOn = FlagOn;
}

void DrawBannerText(const std::string& text)
{
    Canvas& layout = Pictures.picLayout;
    layout.Font.Size = 30;
    const QString t = QString::fromStdString(text);
    const double x = (CanvasWidth(layout) - TextWidth(layout, t)) / 2;
    const double y = (CanvasHeight(layout) - TextHeight(layout, t)) / 2;
    layout.ForeColor = RGB(128, 128, 128);
    layout.CurrentX = float(x);
    layout.CurrentY = float(y);
    PrintText(layout, t);
    layout.ForeColor = 0;
    layout.CurrentX = float(x - 3);
    layout.CurrentY = float(y - 1);
    PrintText(layout, t);
}
