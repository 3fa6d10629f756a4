// The animated ring round the selected rack check, rail-stack tag or lammer tool: frame
// CheckRingFrame of the ring row of picChecks (large ring) or picLammers (small ring).
#include <array>

#include "core/GameState.h"
#include "table/CheckPositions.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

using SeatPoints = std::array<DesignPoint, 8>;

// Large ring: rack checks 1..5 and rail-stack tags 7..10 of each seat 1..8.
constexpr std::array<SeatPoints, 9> LargeRingPoints{{
    {{{98, 66}, {44, 290}, {145, 485}, {375, 493}, {773, 493}, {1003, 493}, {1197, 390}, {1203, 151}}},
    {{{79, 83}, {44, 315}, {170, 491}, {400, 493}, {798, 493}, {1028, 493}, {1202, 365}, {1196, 126}}},
    {{{63, 103}, {44, 340}, {195, 493}, {425, 493}, {823, 493}, {1053, 493}, {1204, 340}, {1185, 103}}},
    {{{52, 126}, {45, 365}, {220, 493}, {450, 493}, {848, 493}, {1078, 491}, {1204, 315}, {1169, 83}}},
    {{{45, 151}, {51, 390}, {245, 493}, {475, 493}, {873, 493}, {1103, 485}, {1204, 290}, {1149, 66}}},
    {{{157, 17}, {16, 242}, {78, 479}, {324, 521}, {722, 521}, {952, 521}, {1189, 459}, {1232, 213}}},
    {{{88, 40}, {16, 303}, {128, 509}, {380, 521}, {778, 521}, {1014, 521}, {1221, 407}, {1229, 141}}},
    {{{37, 93}, {17, 366}, {195, 521}, {436, 521}, {834, 521}, {1076, 520}, {1232, 345}, {1200, 75}}},
    {{{16, 164}, {36, 426}, {256, 521}, {492, 521}, {890, 521}, {1135, 502}, {1232, 282}, {1141, 29}}},
}};

// Small ring: the tools at the dealers' side (left end, right end) and each seat's tool place.
struct ToolPair {
    DesignPoint Left, Right;
};
constexpr std::array<ToolPair, 3> DealerTools{{
    {{408, 16}, {879, 16}},   // 990 BUY
    {{388, 16}, {859, 16}},   // 991 OFF
    {{368, 16}, {839, 16}},   // 992 ON
}};
constexpr SeatPoints ToolPlaces{{{134, 48}, {44, 255}, {110, 468}, {338, 493}, {739, 493}, {966, 493}, {1180, 424}, {1203, 193}}};

// One ring of radius r from the sheet's ring row, centred on the design point.
void DrawRing(const Canvas& sheet, int r, const DesignPoint& p)
{
    const int side = 2 * r + 4;
    const std::int32_t x = Nearest(p.X * Table.ScaleCosX + p.Y * Table.ScaleSinY - r - 2 + Table.LayoutOriginX);
    const std::int32_t y = Nearest(p.Y * Table.ScaleCosY - p.X * Table.ScaleSinX - r - 2 + Table.LayoutOriginY);
    const int frame = LiveLayer.CheckRingFrame >= 1 && LiveLayer.CheckRingFrame <= 4 ? LiveLayer.CheckRingFrame : 1;
    BitBlt(Pictures.picLayout, x, y, side, side, sheet, 1, 2 * r + 1, RasterOp::SrcAnd);
    BitBlt(Pictures.picLayout, x, y, side, side, sheet, 1 + frame * side, 2 * r + 1, RasterOp::SrcInvert);
}

} // namespace

void DrawCheckRing()
{
    // Step 1. Only while the timer runs and something is selected; never over the tumbling dice.
    if (LiveLayer.CheckRingTimerOn == 0 || Game.SelectedCheck == 0 || LiveLayer.DiceAnimating != 0) return;
    const std::int32_t selected = Game.SelectedCheck;
    const SeatIndex seat = Game.CurrentPlayer;
    const bool seated = seat >= 1 && seat <= PlayerSeatCount;
    if ((selected >= 1 && selected <= 5) || (selected >= 7 && selected <= 10)) {
        // Step 2. Rack check or rail-stack tag: one large ring (defined for seated players).
        if (seated) DrawRing(Sheets.picChecks, Table.CheckRadius, LargeRingPoints[selected <= 5 ? selected - 1 : selected - 2][seat - 1]);
    } else {
        // Step 3. A tool: small rings at both ends of the dealers' side.
        if (selected >= 990 && selected <= 992) {
            const ToolPair& t = DealerTools[selected - 990];
            DrawRing(Sheets.picLammers, Table.InnerCheckRadius, t.Left);
            DrawRing(Sheets.picLammers, Table.InnerCheckRadius, t.Right);
        }
        // Step 4. And one at the current player's tool place.
        if (seated) DrawRing(Sheets.picLammers, Table.InnerCheckRadius, ToolPlaces[seat - 1]);
    }
    // Step 6.
    RefreshLayoutOnScreen();
}

void CheckRingTimerTick()
{
    if (LiveLayer.CheckRingTimerOn == 0) return;
    LiveLayer.CheckRingFrame = LiveLayer.CheckRingFrame >= 4 || LiveLayer.CheckRingFrame < 1 ? 1 : LiveLayer.CheckRingFrame + 1;
    if (LiveLayer.CheckRingFrame == 1 && LiveLayer.FlashBetsChecked != 0) {
        LiveLayer.FlashPhase = LiveLayer.FlashPhase == 0 ? -1 : 0;
        RedrawLayout();
    }
    DrawCheckRing();
}
