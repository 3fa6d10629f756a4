/*
 * Paints everything that changes during play onto picLayout, over a copy of the finished table
 * picture. RedrawLayout drives the full pass: it copies picTable, then lays down guides, pucks,
 * hit markers, bets, dice, banners and the tool marker, each covering what came before, and
 * finally calls the window's hooks. Places are given in design units and pass through Px and Py,
 * so the layer follows the table's size and turn. The smaller drawing functions also add single
 * checks or lammers to the current layer between full redraws.
 */
#include "table/draw/LiveLayer.h"

#include <array>
#include <string>

#include <QString>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "rules/RulesState.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"

namespace {

// The static local is built on the first call, so a hook can be installed even from another file's
// start-up code.
LiveLayerHooks& Hooks()
{
    static LiveLayerHooks hooks;
    return hooks;
}

constexpr CanvasColor Black = RGB(0, 0, 0);
constexpr CanvasColor White = RGB(255, 255, 255);
constexpr CanvasColor Red = RGB(255, 0, 0);
constexpr CanvasColor Blue = RGB(0, 0, 255);

// Each pixel coordinate needs both design coordinates, because on a turned table x and y mix.
double Px(double x, double y) { return DesignToPixelX(x, y); }
double Py(double x, double y) { return DesignToPixelY(x, y); }

std::string LayoutFace() { return Core.LayoutFontName.empty() ? std::string("Arial") : Core.LayoutFontName; }

Money Amount(SeatIndex seat, int slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

// A lammer cell of picLammers centred on the design point (x, y) of picLayout.
void DrawLammerAt(double x, double y, int cell)
{
    // Cell 0 of the sheet is the mask. The SrcAnd blit clears the lammer's shape to black, then
    // SrcInvert puts the picture into the hole, so the order of the two matters. Cells are 2 * r
    // wide after a 1-pixel margin: with r = 7, cell 3 starts at 2 * 7 * 3 + 1 = 43.
    const int r = Table.InnerCheckRadius;
    const std::int32_t left = Nearest(Px(x, y) - r), top = Nearest(Py(x, y) - r);
    Canvas& layout = Pictures.picLayout;
    BitBlt(layout, left, top, 2 * r, 2 * r, Sheets.picLammers, 1, 1, RasterOp::SrcAnd);
    BitBlt(layout, left, top, 2 * r, 2 * r, Sheets.picLammers, 2 * r * cell + 1, 1, RasterOp::SrcInvert);
}

// Where the current player's tool marker stands, by seat 1..8.
constexpr std::array<DesignPoint, 8> ToolPlaces{{
    {134, 48}, {44, 255}, {110, 468}, {338, 493}, {739, 493}, {966, 493}, {1180, 424}, {1203, 193}}};

// Step 3 of the redraw: the dotted boxes of the Don't Come bets on the numbers.
void DrawDontComeGuides()
{
    const CanvasColor lines = Table.TableColors[ColorLines];
    for (int group = 0; group < 2; ++group) {
        // Group 0 is seats 1 to 4 at the left end, group 1 is seats 5 to 8 at the right. One bet
        // above zero in slots 7 to 12 is enough to show the whole grid of that end.
        bool any = false;
        for (SeatIndex seat = 1 + 4 * group; seat <= 4 + 4 * group && !any; ++seat)
            for (int slot = 7; slot <= 12 && !any; ++slot) any = Amount(seat, slot) > 0;
        if (!any) continue;
        const double x0 = group == 0 ? 226 : 697;
        Canvas& layout = Pictures.picLayout;
        auto line = [&](double xa, double ya, double xb, double yb) {
            LineInColour(layout, Px(xa, ya), Py(xa, ya), Px(xb, yb), Py(xb, yb), lines, LineStyle::Dot);
        };
        line(x0, 32, x0 + 324, 32);
        line(x0, 78, x0 + 324, 78);
        // Seven uprights close six boxes of 54 units: at the left end they run from 226 to 226 +
        // 324 = 550.
        for (int k = 0; k <= 6; ++k) line(x0 + 54 * k, 32, x0 + 54 * k, 78);
    }
}

// Step 5: the marks of the centre area's running bets.
void DrawHitMarkers()
{
    const CanvasColor lines = Table.TableColors[ColorLines];
    auto marker = [&](double x, double y, double radius) {
        CircleOutline(Pictures.picLayout, Nearest(Px(x, y)), Nearest(Py(x, y)), radius, lines);
    };
    // Bits 0 to 5 stand for six circles, 21 units apart: bit 0 is at x = 571, bit 5 at 676.
    if (Game.PropAreaStyle == 1 && Game.UseFireBet != 0)
        for (int k = 0; k <= 5; ++k)
            if (Dice.FirePointsMade & (1 << k)) marker(571 + 21 * k, 142, 10 * Table.ScaleX);
    if (Game.PropAreaStyle == 3) {
        // The bit number is the roll total itself. Totals 2 to 6 fill the upper row from x = 573
        // to 673, and 8 to 12 the lower row from 573.5 to 673.5; bit 7 is not read here.
        for (int t = 2; t <= 6; ++t)
            if (Dice.AllSmallTallHits & (1 << t)) marker(523 + 25 * t, 144, 10 * Table.ScaleX);
        for (int t = 8; t <= 12; ++t)
            if (Dice.AllSmallTallHits & (1 << t)) marker(25 * t + 373.5, 214, 10 * Table.ScaleX);
        // The row of dots stops at four however long the run gets, and a count of zero draws none.
        for (int n = 1; n <= Dice.RollsWithoutSeven && n <= 4; ++n) marker(557 + 33 * n, 322, 2 * Table.ScaleX);
    }
}

// Step 6: the check drops in list order, then the lammers.
void DrawCheckDrops()
{
    // The list counts from 1, and a later drop covers an earlier one where they overlap.
    for (int i = 1; i <= Checks.CheckDropCount; ++i) {
        const CheckDrop& d = Checks.CheckDrops[i];
        if (CheckDropPainted(d.Seat, d.Slot)) DrawCheck(Pictures.picLayout, d.X, d.Y, d.Check);
    }
    // Lammers come after the last check, otherwise a check dropped later could hide the lammer of
    // a neighbouring bet.
    DrawAllLammers();
}

// Step 9: the banners of the click modes.
void DrawBanners()
{
    if (Game.AutoBettingRunning != 0 && LiveLayer.HotKeyRunning != -1) DrawBannerText("Auto-Betting");
    const std::int32_t action = Rules.PendingTableAction;
    std::string prompt;
    switch (action) {
    case 1: prompt = "Click the bet to call ON"; break;
    case 2: prompt = "Click the bet to call OFF"; break;
    case 3: prompt = "Click the bet to buy"; break;
    case 4: prompt = "Click the bet to remove"; break;
    default:
        // Only actions above 10 ask for a rail place. The range test must come before the name
        // lookup, since CurrentPlayer is used as an index.
        if (action > 10 && Game.CurrentPlayer >= 0 && Game.CurrentPlayer < SeatCount)
            prompt = "Click the rail where you want " + Game.PlayerNames[Game.CurrentPlayer];
        break;
    }
    if (!prompt.empty()) DrawBannerText(prompt);
}

// Step 10: the selected tool's lammer in front of the current player.
void DrawToolMarker()
{
    const SeatIndex seat = Game.CurrentPlayer;
    if (seat < 1 || seat > PlayerSeatCount) return;
    int cell = 0;
    switch (Game.SelectedCheck) {
    case 990: cell = 3; break;   // BUY
    case 991: cell = 2; break;   // OFF
    case 992: cell = 1; break;   // ON
    // Any other selection, such as a check denomination, shows no marker.
    default: return;
    }
    DrawLammerAt(ToolPlaces[seat - 1].X, ToolPlaces[seat - 1].Y, cell);
}

// One bet's label: the amount on a white box centred on the check position.
void PrintBetLabel(SeatIndex seat, int slot, Money amount)
{
    Canvas& layout = Pictures.picLayout;
    // The size has to be set before the text is measured, because the box and the centring both
    // depend on it. The text takes whatever ForeColor the caller has set.
    layout.Font.Size = BetNumberPointSize(amount);
    const std::string text = FormatNumberWithCommas(amount);
    const double x = Checks.BetSpotX[SeatSlotIndex(seat, slot)], y = Checks.BetSpotY[SeatSlotIndex(seat, slot)];
    const double w = TextWidthIn(layout, text), h = TextHeightIn(layout, text);
    const std::int32_t left = Nearest(Px(x, y) - w / 2), top = Nearest(Py(x, y) - h / 2);
    FillBox(layout, left - 1, top, Nearest(left + w), Nearest(top + h - 2), White);
    PrintTextAt(layout, left, top, text, layout.ForeColor);
}

} // namespace

// Replaces all three hooks together, so a refresh set earlier through InstallLayoutRefreshHook is
// lost unless it is passed in again.
void InstallLiveLayerHooks(LiveLayerHooks hooks) { Hooks() = std::move(hooks); }

void InstallLayoutRefreshHook(std::function<void()> refresh) { Hooks().RefreshLayout = std::move(refresh); }

void RefreshLayoutOnScreen()
{
    // Calling an empty std::function throws, hence the test.
    if (Hooks().RefreshLayout) Hooks().RefreshLayout();
}

void DrawCheck(Canvas& target, std::int32_t x, std::int32_t y, int index)
{
    const int r = Table.CheckRadius;
    const std::int32_t left = Nearest(Px(x, y) - r), top = Nearest(Py(x, y) - r);
    BitBlt(target, left, top, 2 * r, 2 * r, Sheets.picChecks, 1, 1, RasterOp::SrcAnd);
    BitBlt(target, left, top, 2 * r, 2 * r, Sheets.picChecks, 2 * r * index + 1, 1, RasterOp::SrcInvert);
}

// Takes x and y as surface pixels, without the table's scale or turn; the stamping is that of
// DrawCheck.
void DrawCheckAtPixel(Canvas& target, std::int32_t x, std::int32_t y, int index)
{
    const int r = Table.CheckRadius;
    BitBlt(target, x - r, y - r, 2 * r, 2 * r, Sheets.picChecks, 1, 1, RasterOp::SrcAnd);
    BitBlt(target, x - r, y - r, 2 * r, 2 * r, Sheets.picChecks, 2 * r * index + 1, 1, RasterOp::SrcInvert);
}

void DrawDroppedCheck(std::int32_t, std::int32_t, std::int32_t x, std::int32_t y)
{
    if (LiveLayer.DisplayBetAmountsChecked != 0) return;
    // A selected tool, such as 990 for BUY, is no denomination, so the plain dollar check is drawn
    // instead.
    const std::int32_t check = Game.SelectedCheck >= 1 && Game.SelectedCheck <= 5 ? Game.SelectedCheck : DollarCheck;
    DrawCheck(Pictures.picLayout, x, y, check);
    DrawAllLammers();
    RefreshLayoutOnScreen();
}

void DrawAllLammers()
{
    std::array<LammerPlacement, 8 * 100> lammers;
    // The array's size goes along as the limit, and only the n entries reported back are read.
    const int n = CollectLammers(lammers.data(), static_cast<int>(lammers.size()));
    for (int i = 0; i < n; ++i) DrawLammerAt(lammers[i].X, lammers[i].Y, lammers[i].Cell);
}

void DrawBuyLammer(std::int32_t seat, std::int32_t slot)
{
    if (Game.AutoBettingRunning != 0 || seat < 1 || seat > PlayerSeatCount || slot < 37 || slot > 42) return;
    const int i = SeatSlotIndex(seat, slot);
    // When the bet also shows an ON/OFF lammer, this one moves 7 units right and DrawOnOffLammer's
    // moves 7 left, which puts the centres 14 apart.
    DrawLammerAt(Checks.BetSpotX[i] + (ShowsWorkingChoice(seat, slot) ? 7 : 0), Checks.BetSpotY[i] + 2, 3);
}

// The counterpart of DrawBuyLammer for slots 1 to 6, with the same sideways shift but sheet cell
// 4.
void DrawLayLammer(std::int32_t seat, std::int32_t slot)
{
    if (Game.AutoBettingRunning != 0 || seat < 1 || seat > PlayerSeatCount || slot < 1 || slot > 6) return;
    const int i = SeatSlotIndex(seat, slot);
    DrawLammerAt(Checks.BetSpotX[i] + (ShowsWorkingChoice(seat, slot) ? 7 : 0), Checks.BetSpotY[i] + 2, 4);
}

void DrawOnOffLammer(std::int32_t seat, std::int32_t slot)
{
    if (Game.AutoBettingRunning != 0 || seat < 1 || seat > PlayerSeatCount || slot < 1 || slot > 100) return;
    const int i = SeatSlotIndex(seat, slot);
    const int cell = Game.WorkingState[i] >= 1 ? 1 : 2;
    // These two slot ranges are the ones that can carry a Lay or Buy lammer too; elsewhere the
    // ON/OFF lammer stays centred.
    const bool beside = (slot >= 1 && slot <= 6) || (slot >= 37 && slot <= 42);
    DrawLammerAt(Checks.BetSpotX[i] + (beside ? -7 : 0), Checks.BetSpotY[i] + 2, cell);
}

void DrawPucks()
{
    const std::int32_t p = Game.Point;
    const bool on = p == 4 || p == 5 || p == 6 || p == 8 || p == 9 || p == 10;
    // The whole-number division p / 7 is 0 up to 6 and 1 from 8 on, which closes the gap at 7.
    // Point 6 gives 6 * 54 = 324 and point 8 gives 7 * 54 = 378, the next column. For point 4 the
    // left puck lands at 216 + 37 = 253, the middle of the box from 226 to 280.
    const double column = on ? (p - p / 7) * 54.0 : 0.0;
    const DesignPoint left = on ? DesignPoint{static_cast<int>(column) + 37, 179} : DesignPoint{199, 165};
    const DesignPoint right = on ? DesignPoint{static_cast<int>(column) + 508, 179} : DesignPoint{1048, 165};
    const double wordLeftX = on ? column + 24 : 184, wordRightX = on ? column + 495 : 1033;
    const double wordY = on ? 169 : 155;
    const std::int32_t x1 = Nearest(Px(left.X, left.Y)), y1 = Nearest(Py(left.X, left.Y));
    const std::int32_t x2 = Nearest(Px(right.X, right.Y)), y2 = Nearest(Py(right.X, right.Y));
    Canvas& layout = Pictures.picLayout;
    const double outer = 21 * Table.ScaleX, inner = 17 * Table.ScaleX;
    FillDisc(layout, x1, y1, outer, Red);
    FillDisc(layout, x2, y2, outer, Red);
    FillDisc(layout, x1, y1, inner, on ? White : Black);
    FillDisc(layout, x2, y2, inner, on ? White : Black);
    if (!on) layout.ForeColor = White;
    const std::string word = on ? "On" : "Off";
    const std::int32_t height = Nearest(19 * Table.ScaleX);
    // Font angles count in tenths of a degree, so a table turned by 90 gives 900.
    const std::int32_t escapement = Table.RotationAngle * 10;
    PrintRotatedText(1, word, static_cast<float>(Px(wordLeftX, wordY)), static_cast<float>(Py(wordLeftX, wordY)),
                     LayoutFace(), height, 400, escapement, 0, 0, 0);
    PrintRotatedText(1, word, static_cast<float>(Px(wordRightX, wordY)), static_cast<float>(Py(wordRightX, wordY)),
                     LayoutFace(), height, 400, escapement, 0, 0, 0);
    // The colour belongs to the shared canvas, so the white used for "Off" must not stay behind
    // for later text.
    if (!on) layout.ForeColor = Black;
    Checks.Puck1X = x1;
    Checks.Puck1Y = y1;
    Checks.Puck2X = x2;
    Checks.Puck2Y = y2;
}

void DisplayBetsAsNumbers()
{
    Canvas& layout = Pictures.picLayout;
    layout.ForeColor = Blue;
    layout.Font.Size = 10;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        // In the flash phase the current player's bets are left out, which makes them blink; the
        // rail stacks below are still printed.
        if (!(FlashPhaseOn() && seat == Game.CurrentPlayer))
            for (int slot = 1; slot <= LastTableBet; ++slot)
                if (BetShownOnLayout(seat, slot) && Amount(seat, slot) > 0) {
                    layout.ForeColor = Blue;
                    PrintBetLabel(seat, slot, Amount(seat, slot));
                }
        for (int spot = 1; spot <= 4; ++spot) {
            const std::int32_t slot = Game.RailSlotMap[seat + SeatCount * spot];
            // A map entry outside the check-stack slots means there is no stack to label at this
            // spot.
            if (slot < FirstCheckStack || slot >= SlotCount) continue;
            const Money a = Amount(seat, slot);
            if (a == 0) continue;
            // A negative stack is printed in red, and a zero one was already skipped above.
            layout.ForeColor = a < 0 ? Red : Blue;
            PrintBetLabel(seat, slot, a);
        }
        layout.ForeColor = Blue;
    }
    // Puts back the canvas's usual text size and colour, which the labels changed.
    layout.Font.Size = 9;
    layout.ForeColor = Black;
}

void RedrawLayout()
{
    // Step 1. Nothing is drawn while Hyper-Drive runs.
    if (Game.HyperDriveActive != 0) return;
    Canvas& layout = Pictures.picLayout;
    // Step 2. The table picture.
    BitBlt(layout, 0, 0, CanvasWidth(Pictures.picTable), CanvasHeight(Pictures.picTable), Pictures.picTable, 0, 0,
           RasterOp::SrcCopy);
    // The squares kept under the dice belong to the old layer: laying them back would bring
    // its pixels back around the dice.
    Checks.Die1X = 0;
    // Steps 3 to 5.
    DrawDontComeGuides();
    // Pucks and hit markers go down before the bets, so checks and labels lie over them.
    DrawPucks();
    DrawHitMarkers();
    // Step 6. The bets.
    if (LiveLayer.DisplayBetAmountsChecked != 0) {
        // This branch draws no lammers; they belong to the check view only.
        DisplayBetsAsNumbers();
    } else {
        DrawCheckDrops();
    }
    // Steps 7 to 10.
    DrawDice();
    if (Hooks().PositionBetEntryBox) Hooks().PositionBetEntryBox();
    DrawBanners();
    DrawToolMarker();
    // Steps 11 and 12.
    RefreshLayoutOnScreen();
    if (Hooks().ShowPlayerStatus) Hooks().ShowPlayerStatus();
}
