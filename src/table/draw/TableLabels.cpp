// The lettering of the table picture (both ends, the centre proposition area, the "Prop
// Bets" tab, the Fields' numbers), the racks and rail stacks, and the dealers' tools. Every
// label is a design point (the top-left corner of its text cell in its own frame), a size
// in design units, a weight, an angle relative to the table and a colour slot.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "dicefiles/DiceFilesState.h"
#include "table/ChecksState.h"
#include "table/TablePoints.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"
#include "table/draw/ToolsArtwork.h"

// The result is in tenths of a degree, and the table's own rotation is added to the label's angle.
// With the table at 90, an angle of 315 gives 405, which wraps to 45 and returns 450. A sum of
// exactly 360 is not wrapped, and with angle 0 the table's rotation passes through unchanged.
std::int32_t LabelEscapement(int angle)
{
    int d = Table.RotationAngle + angle;
    if (angle != 0 && d > 360) d -= 360;
    return d * 10;
}

// The "to" form gives the win alone, while the "for" form adds the stake to the first number: Pays
// 9 and PaysTo 1 read "9 to 1" or "10 for 1".
std::string PayoffText(const PayoffRecord& record)
{
    if (record.ToFlag != 0) return PlainMoneyText(record.Pays) + " to " + PlainMoneyText(record.PaysTo);
    return PlainMoneyText(record.Pays + record.PaysTo) + " for " + PlainMoneyText(record.PaysTo);
}

namespace {

// Layout follows the configurable font; Arial stays fixed whatever that setting is.
enum class Face { Layout, Arial };

// With no layout font configured, both faces come out as Arial.
std::string FaceName(Face face)
{
    if (face == Face::Arial || Core.LayoutFontName.empty()) return "Arial";
    return Core.LayoutFontName;
}


// The colour stays on picTable until the next change, so the Label overload without a slot prints
// in whatever colour was set last. Moving a Colour call or a coloured Label therefore recolours
// the plain labels after it.
void Colour(ColorSlot slot)
{
    Pictures.picTable.ForeColor = Table.TableColors[slot];
}

// Each pixel coordinate needs both x and y because the view may be rotated. The text height is
// scaled by ScaleX alone and rounded, and the leading 0 sends the text to picTable rather than
// picLayout.
void Label(const std::string& text, double x, double y, double size, int weight = 400, int angle = 0,
           Face face = Face::Layout)
{
    PrintRotatedText(0, text, float(DesignToPixelX(x, y)), float(DesignToPixelY(x, y)), FaceName(face),
                     Nearest(size * Table.ScaleX), weight, LabelEscapement(angle), 0, 0, 0);
}

// Label in a colour.
void Label(ColorSlot slot, const std::string& text, double x, double y, double size, int weight = 400, int angle = 0,
           Face face = Face::Layout)
{
    Colour(slot);
    Label(text, x, y, size, weight, angle, face);
}

// Width of a text in the measuring picture's font, used as design units.
double Measured(const std::string& text)
{
    // The result depends on the font that picDiceRotate has at the moment of the call, and no
    // table scale is applied to it.
    return TextWidth(Sheets.picDiceRotate, QString::fromStdString(text));
}

// Bet spots sit in flat arrays, so seat and slot are first folded into one index.
std::int32_t SpotX(int seat, int slot) { return Checks.BetSpotX[SeatSlotIndex(seat, slot)]; }
std::int32_t SpotY(int seat, int slot) { return Checks.BetSpotY[SeatSlotIndex(seat, slot)]; }

// True when something occupies the corner of each end, which makes the Field and Don't Pass
// lettering take other positions.
bool CornerBets() { return Game.UseBig6And8 != 0 || Game.UseMidwayBet != 0; }

// The common lettering of one end: everything but the corner variant.
struct EndLetters {
    // passX and passY place the horizontal PASS LINE; passVX and passVY place the one along the
    // end of the table, turned by passAngle.
    double passX, passY, passVX, passVY; int passAngle;
    double comeX;
    double cX[4], cY[4], eX[4], eY[4];
    double pointX[4];                     // 4, 5, 8, 10
    double sixX, nineX;
    double dcX[3];                        // "Don't", "Come", "Bar"
};

// Both ends share the heights and sizes written here, so a change of y moves the lettering at both
// ends; the caller supplies mainly the x positions.
void DrawEndLetters(const EndLetters& e)
{
    Label(ColorPassline, "PASS LINE", e.passX, e.passY, 26);
    Label("PASS LINE", e.passVX, e.passVY, 26, 400, e.passAngle);
    Label(ColorCome, "COME", e.comeX, 238, 47);
    // One Colour call serves the whole loop that follows, as it does for the E's and the three
    // Don't Come words below.
    Colour(ColorCraps);
    for (int i = 0; i < 4; ++i) Label("C", e.cX[i], e.cY[i], 24);
    Colour(ColorEleven);
    for (int i = 0; i < 4; ++i) Label("E", e.eX[i], e.eY[i], 22);
    Label(ColorPoint4, "4", e.pointX[0], 162, 36);
    Label(ColorPoint5, "5", e.pointX[1], 162, 36);
    Label(ColorPoint8, "8", e.pointX[2], 162, 36);
    Label(ColorPoint10, "10", e.pointX[3], 162, 36);
    Label(ColorPoint6, "SIX", e.sixX, 174, 21, 400, 13);
    Label(ColorPoint9, "NINE", e.nineX, 174, 20, 400, 13);
    Colour(ColorDontCome);
    Label("Don't", e.dcX[0], 125, 18);
    Label("Come", e.dcX[1], 143, 18);
    Label("Bar", e.dcX[2], 168, 18);
}

// A payoff text centred on design x `centre` (rounded), its cell starting at design y.
void CentredPayoff(const std::string& text, double centre, double y, bool dropWide)
{
    // Half the measured width is taken off the centre: a text 40 wide centred on 656 starts at
    // 636. With dropWide set, a text wider than 57 is replaced by an empty one, so it cannot run
    // into the neighbouring column.
    const double w = Measured(text);
    const std::string shown = dropWide && w > 57 ? std::string() : text;
    Label(shown, Nearest(centre - w / 2), y, 14, 400, 0, Face::Arial);
}

}  // namespace

// The left end comes first, then the centre for proposition styles 1 and 2. Style 3 has its centre
// lettered by DrawSpecialPropLabels.
void DrawLeftAndCentreLabels()
{
    // The values are matched to the fields of EndLetters by position alone, so reordering that
    // struct would silently move letters.
    DrawEndLetters(EndLetters{267, 397, 140, 187, 270, 270,
                              {507, 505, 505, 507}, {239, 292, 347, 402},
                              {531, 532, 532, 531}, {254, 300, 343, 389},
                              {243, 297, 405, 502}, 339, 440, {175, 174, 182}});
    // Big 6 and 8 take the corner when both options are on; Midway gets it only when they are off.
    if (Game.UseBig6And8 != 0) {
        Label(ColorBig6, "6", 173, 311, 48, 400, 315);
        Label(ColorBig8, "8", 206, 344, 48, 400, 315);
    } else if (Game.UseMidwayBet != 0) {
        Label(ColorMidway, "Midway", 169, 313, 22, 400, 315);
        Label("6 7 8", 162, 339, 22, 400, 315);
    }
    // With a corner bet in place, FIELD and the lower Don't Pass start further right, for example
    // FIELD at 311 instead of 293, and the vertical Don't Pass is a size smaller.
    if (CornerBets()) {
        Label(ColorField, "FIELD", 311, 335, 26);
        Label(ColorDontPass, "Don't Pass  Bar", 270, 368, 22);
        Label("Don't Pass Bar", 169, 124, 21, 400, 270);
    } else {
        Label(ColorField, "FIELD", 293, 335, 26);
        Label(ColorDontPass, "Don't Pass  Bar", 236, 368, 22);
        Label("Don't Pass Bar", 170, 152, 22, 400, 270);
    }

    if (Game.PropAreaStyle == 1) {
        if (Game.UseFireBet != 0) {
            Colour(ColorFire);
            const std::pair<const char*, double> digits[] = {{"4", 567}, {"5", 588}, {"6", 609}, {"8", 630}, {"9", 651}, {"10", 667}};
            for (auto [text, x] : digits) Label(text, x, 135, 15, 300);
            Label("Fire", 599, 151, 26);
        }
        Label(ColorSeven, "Seven", 587, 182, 26);
        Label(ColorAnyCraps, "Any Craps", 566, 219, 24, 100);
        Label(ColorHorn, "Horn", 593, 420, 24);
        // This must come before the payoffs below, since CentredPayoff measures with this font.
        Sheets.picDiceRotate.Font.Size = 8;     // stays 8 for the rest of the run
        Colour(ColorPropPayoffs);
        // The payoffs fall into three columns: 58 and 61 in the middle at 624, 52, 55, 57 and 59
        // on the left at 593, and the remaining 53, 54, 56 and 60 on the right at 656.
        for (int slot = 52; slot <= 61; ++slot) {
            double centre = 656;
            if (slot == 58 || slot == 61) centre = 624;
            else if (slot == 52 || slot == 55 || slot == 57 || slot == 59) centre = 593;
            CentredPayoff(PayoffText(Game.Payoffs[slot]), centre, SpotY(1, slot) + 13, true);
        }
    } else if (Game.PropAreaStyle == 2) {
        // With both options on, the corner shows Big 6 and 8, so Midway is lettered here in the
        // centre instead.
        if (Game.UseMidwayBet != 0 && Game.UseBig6And8 != 0) {
            Label(ColorMidway, "Midway", 583, 135, 22);
            Label("6 7 8", 597, 155, 22);
        }
        Label(ColorOver7, "Over 7", 570, 180, 14);
        Label(ColorUnder7, "Under 7", 629, 180, 14);
        Colour(ColorLines);
        // Names are centred 22 units right of the spot's x and sit 12 units above it, which leaves
        // the spot's own height free for the payoff printed by the next loop.
        for (int slot = 67; slot <= 83; ++slot) {
            const std::string& name = Core.BetNames[slot];
            const double w = Measured(name);
            Label(name, Nearest(SpotX(1, slot) + 22 - w / 2), SpotY(1, slot) - 12, 12, 400, 0, Face::Arial);
        }
        Label(ColorWorld, "World", 568, 417, 18);
        Colour(ColorPropPayoffs);
        // This range starts two slots earlier than the names: 65 and 66 get a payoff but no name
        // from BetNames.
        for (int slot = 65; slot <= 83; ++slot) {
            const std::string text = PayoffText(Game.Payoffs[slot]);
            const double w = Measured(text);
            // The same 57 unit limit as in CentredPayoff applies, but at size 12 and with the
            // centre taken from the spot.
            Label(w > 57 ? std::string() : text, Nearest(SpotX(1, slot) + 22 - w / 2), SpotY(1, slot), 12, 400, 0,
                  Face::Arial);
        }
    }
}

// Only style 3 has centre lettering here, yet the tab's label at the end is printed for every
// style, so the call is needed whatever the style.
void DrawSpecialPropLabels()
{
    if (Game.PropAreaStyle == 3) {
        Colour(ColorAllSmall);
        const std::pair<const char*, double> small[] = {{"2", 569}, {"3", 594}, {"4", 619}, {"5", 644}, {"6", 669}};
        for (auto [text, x] : small) Label(text, x, 137, 15, 300);
        Label("All Small", 581, 160, 20);
        Colour(ColorAllTall);
        const std::pair<const char*, double> tall[] = {{"8", 569}, {"9", 594}, {"10", 614}, {"11", 640}, {"12", 665}};
        for (auto [text, x] : tall) Label(text, x, 207, 15, 300);
        Label("All Tall", 589, 230, 20);
        Label(ColorMakeAll, "Make All", 581, 280, 20);
        Label(Color4RollsNo7, "4 Rolls No 7", 566, 325, 20);
        Label(Color7Point7, "7 Point 7", 581, 370, 20);
        Label(ColorPoint7, "Point 7", 591, 415, 20);
        Colour(ColorPropPayoffs);
        // These spots are looked up under seat 4, not seat 1 as in the other styles, and no payoff
        // is dropped for its width.
        for (int slot = 84; slot <= 88; ++slot)
            CentredPayoff(PayoffText(Game.Payoffs[slot]), 625, SpotY(4, slot) - 3, false);
        // Slot 89 carries two payoffs side by side, from entries 1 and 2 of its own table. Each
        // has only half the width, so texts that are too wide are dropped.
        CentredPayoff(PayoffText(Game.SevenPoint7PayoffTable[1]), 593, SpotY(4, 89) - 3, true);
        CentredPayoff(PayoffText(Game.SevenPoint7PayoffTable[2]), 656, SpotY(4, 89) - 3, true);
    }
    // Every style ends in the payoffs' colour, which the tab's label takes.
    Colour(ColorPropPayoffs);
    Label("Prop Bets", 602, 454, 12, 400, 0, Face::Arial);
}

// The counterpart of the left end, without any centre lettering. Angles turn the other way: 90 in
// place of 270 and 45 in place of 315.
void DrawRightHalfLabels()
{
    DrawEndLetters(EndLetters{848, 397, 1108, 320, 90, 850,
                              {724, 726, 726, 724}, {239, 292, 347, 402},
                              {702, 701, 701, 702}, {254, 300, 343, 389},
                              {715, 769, 877, 974}, 811, 912, {1025, 1024, 1032}});
    if (CornerBets()) {
        if (Game.UseBig6And8 != 0) {
            Label(ColorBig6, "6", 1022, 364, 48, 400, 45);
            Label(ColorBig8, "8", 1056, 330, 48, 400, 45);
        } else {
            // CornerBets is true here and Big 6 and 8 are off, so Midway must be on.
            Label(ColorMidway, "Midway", 1023, 368, 22, 400, 45);
            Label("6 7 8", 1050, 375, 22, 400, 45);
        }
        Label(ColorField, "FIELD", 857, 335, 26);
        Label(ColorDontPass, "Don't Pass  Bar", 790, 368, 22);
        Label("Don't Pass Bar", 1079, 304, 21, 400, 90);
    } else {
        Label(ColorField, "FIELD", 875, 335, 26);
        Label(ColorDontPass, "Don't Pass  Bar", 815, 368, 22);
        Label("Don't Pass Bar", 1078, 336, 22, 400, 90);
    }
}

namespace {

// The Field's combinations of each total (indexes into FieldPayoffTable) and their tags.
struct FieldTotal {
    // Only the first count entries of combo and tag are valid; the rest are zero or null and must
    // not be read.
    int count;
    int combo[3];
    const char* tag[3];
};
// The row index is the total itself, so rows 0 and 1 are empty fillers. Where a total has several
// combinations, a tag gives the two dice: "13" is 1 and 3, making 4. The tags of
// single-combination totals are not printed, because WalkField shows those as numbers.
constexpr FieldTotal FieldTotals[13] = {
    {}, {},
    {1, {1}, {"2"}},
    {1, {2}, {"3"}},
    {2, {3, 4}, {"13", "22"}},
    {2, {5, 6}, {"14", "23"}},
    {3, {7, 8, 9}, {"15", "24", "33"}},
    {3, {10, 11, 12}, {"16", "25", "34"}},
    {3, {13, 14, 15}, {"26", "35", "44"}},
    {2, {16, 17}, {"36", "45"}},
    {2, {18, 19}, {"46", "55"}},
    {1, {20}, {"11"}},
    {1, {21}, {"12"}},
};

// A combination's payoff ratio. A zero denominator is the division's run-time error: it
// is recorded, and the test that needed the ratio counts as passed (nullopt).
std::optional<double> Ratio(int combo)
{
    // The error is recorded without being thrown, so drawing goes on.
    const PayoffRecord& r = Game.FieldPayoffTable[combo];
    if (r.PaysTo == 0) {
        RecordError(ErrorDescription(ErrDivisionByZero), ErrDivisionByZero, "DrawTable");
        return std::nullopt;
    }
    return double(r.Pays) / double(r.PaysTo);
}

// A payoff of 0 to 1 does not win; an undefined ratio does.
bool Wins(int combo)
{
    const auto r = Ratio(combo);
    return !r || *r > 0;
}

// Ratios are compared, not records, so 2 to 1 equals 4 to 2. Both are worked out first, so two
// zero denominators record two errors.
bool SameRatio(int a, int b)
{
    const auto ra = Ratio(a), rb = Ratio(b);
    return !ra || !rb || *ra == *rb;
}

// A total appears in the Field as soon as one of its combinations wins; the search stops there.
bool Shown(int total)
{
    const FieldTotal& t = FieldTotals[total];
    for (int i = 0; i < t.count; ++i)
        if (Wins(t.combo[i])) return true;
    return false;
}

// One run of the walk over the totals from the starting x.
void WalkField(std::int32_t x, int n, std::int32_t s)
{
    // Hidden totals are skipped before x moves, so they leave no gap. The height at each x comes
    // from the arc of the table's end, and an x without a point on that arc ends the drawing with
    // an error.
    for (int total = 2; total <= 12; ++total) {
        if (!Shown(total)) continue;
        const FieldTotal& t = FieldTotals[total];
        std::int32_t y = 0;
        if (!TableEndArcY(x, y)) throw RunTimeError(ErrInvalidCall);
        bool asNumber = true;
        // A total is printed as one number only if all its combinations pay alike; otherwise each
        // winning combination gets its own small tag. For three combinations, comparing the first
        // with the other two is enough.
        if (t.count == 2) asNumber = SameRatio(t.combo[0], t.combo[1]);
        if (t.count == 3) asNumber = SameRatio(t.combo[0], t.combo[1]) && SameRatio(t.combo[0], t.combo[2]);
        if (asNumber) {
            // Two-digit totals are wider, so they are moved left to stay near their place.
            const int dx = total == 10 ? -6 : (total >= 11 ? -4 : 0);
            Label(std::to_string(total), x + dx, y - 5, 27);
        } else {
            // The offset uses the combination's own index, so a losing one leaves its row blank:
            // if only the third of three wins, its tag stands 20 units down.
            for (int i = 0; i < t.count; ++i)
                if (Wins(t.combo[i])) Label(t.tag[i], x, y - 3 + 10 * i, 15);
        }
        if (total == 2 || total == 12) {
            const auto r = Ratio(t.combo[0]);
            const bool two = total == 2;
            const char* mark = nullptr;
            int markDx = 0;
            // Ratios of 2 and 3 are marked only when exactly seven totals are shown, but an
            // undefined ratio is marked "Double" whatever n is.
            if (!r || (n == 7 && *r == 2)) {
                mark = "Double";
                markDx = two ? -20 : -15;
            } else if (n == 7 && *r == 3) {
                mark = "Triple";
                markDx = two ? -16 : -11;
            }
            if (mark != nullptr) {
                Label(mark, x + markDx, y - 30, 16);
                // The ring's centre lies further right for 12 than for 2, as the number is wider.
                const double cx = x + (two ? 7 : 12), cy = y + 8;
                Canvas& table = Pictures.picTable;
                table.DrawWidth = 1;
                // The fill is switched off so the ring does not cover the number already printed
                // inside it, and then restored for later drawing on the same picture.
                const bool fill = table.FillSolid;
                table.FillSolid = false;
                DrawCircle(table, float(DesignToPixelX(cx, cy)), float(DesignToPixelY(cx, cy)), float(20 * Table.ScaleX));
                table.FillSolid = fill;
            }
        }
        if (total == 12) break;
        // The two units extra give the wide numbers room: with s = 35, the total after 11 starts
        // 37 further on. After 10 this holds only if it was printed as a number.
        if (total == 10 && asNumber) x += 2 + s;
        else if (total == 11) x += s + 2;
        else x += s;
    }
}

}  // namespace

// The shown totals are counted first because their number sets the spacing. With none, the return
// comes before the division by n.
void DrawFieldNumbers()
{
    int n = 0;
    for (int total = 2; total <= 12; ++total) n += Shown(total);
    Colour(ColorField);
    if (n == 0) return;
    // The totals share 248 units: four of them give s = 62, and without corner bets the walks
    // start half a step in, at 231 and 811.
    const std::int32_t s = Nearest(248.0 / n);
    const bool corner = CornerBets();
    WalkField(Nearest(s / 2.0 + (corner ? 219 : 200)), n, s);
    WalkField(Nearest(s / 2.0 + (corner ? 765 : 780)), n, s);
}

void DrawRacksAndRailStacks()
{
    Canvas& table = Pictures.picTable;
    table.ForeColor = 0;
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (Game.PlayerNames[seat].empty()) continue;
        for (int i = 1; i <= 5; ++i) {
            // k chooses both the point and the check, so seats from 7 up get the same checks in
            // the same places, only drawn in reverse order. That matters just where checks
            // overlap.
            const int k = seat >= 7 ? 6 - i : i;
            DrawCheck(table, RackCheckPoints[seat][k].X, RackCheckPoints[seat][k].Y, k);
        }
        for (int spot = 1; spot <= 4; ++spot) {
            const DesignPoint p = RailTagPoints[seat][spot];
            DrawCheck(table, p.X, p.Y, 7);
            // The map is stored seat by seat within each spot. Its values are 100 above the number
            // printed: 105 shows "5" in the larger font, 112 shows "12" in the smaller one so that
            // two digits fit.
            const std::int32_t v = Game.RailSlotMap[seat + SeatCount * spot];
            const QString text = QString::number(v - 100);
            table.Font.Size = v > 109 ? Table.CheckRadius : Table.CheckRadius * 1.2;
            // The font size must be set before this, since the halves that centre the text on the
            // check are measured with it.
            const std::int32_t hw = Nearest(TextWidth(table, text) / 2);
            const std::int32_t hh = Nearest(TextHeight(table, text) / 2);
            table.CurrentX = float(DesignToPixelX(p.X, p.Y) - hw);
            table.CurrentY = float(DesignToPixelY(p.X, p.Y) - hh);
            PrintText(table, text);
        }
    }
    // The bank is drawn whether or not any seat is taken, with the same fifteen denominations in
    // each row.
    for (std::int32_t y : CheckBankRowsY)
        for (int m = 0; m < 15; ++m) DrawCheck(table, CheckBankX(m), y, CheckBankDenominations[m]);
}

void DrawTableTools()
{
    Canvas& table = Pictures.picTable;
    const int r = Table.InnerCheckRadius;
    for (int set = 0; set < 2; ++set) {
        for (const LammerTool& tool : LammerToolPoints) {
            const DesignPoint p = set == 0 ? tool.Left : tool.Right;
            // The point is rotated and scaled, then r is taken off to turn the centre into the
            // cell's top-left corner before the single rounding.
            const std::int32_t left = Nearest(p.X * Table.ScaleCosX + p.Y * Table.ScaleSinY - r + Table.LayoutOriginX);
            const std::int32_t top = Nearest(p.Y * Table.ScaleCosY - p.X * Table.ScaleSinX - r + Table.LayoutOriginY);
            // The shared mask in the first cell is ANDed in before the tool's own cell is XORed
            // over it; swapping the two would spoil the picture. With r = 10, Image 3 is read from
            // x = 61.
            BitBlt(table, left, top, 2 * r, 2 * r, Sheets.picLammers, 1, 1, RasterOp::SrcAnd);
            BitBlt(table, left, top, 2 * r, 2 * r, Sheets.picLammers, 2 * r * tool.Image + 1, 1, RasterOp::SrcInvert);
        }
    }
    // In any other mode no recorder is drawn. Its cell is copied upright and at fixed size, so
    // only its position follows the table's rotation and scale.
    const std::int32_t mode = DiceFiles.DiceRollFileMode;
    if (mode == RecorderRecord || mode == RecorderPlay) {
        const std::int32_t cx = Nearest(DesignToPixelX(624, 492));
        const std::int32_t cy = Nearest(DesignToPixelY(624, 492));
        BitBlt(table, cx - 26, cy - 13, RecorderCellWidth, RecorderCellHeight, Sheets.picTools, RecorderCellX,
               mode == RecorderRecord ? RecorderRecordY : RecorderPlayY, RasterOp::SrcCopy);
    }
}
