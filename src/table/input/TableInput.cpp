/*
 * Turns pointer positions, clicks and keys into bet slots, amounts and view settings. A raw
 * click-map code first passes AdjustHotspot, which picks the slot that fits the seat's bets; the
 * press and hover functions then turn that code into a BetPress or a text. The press functions
 * only describe what was asked for and change no bets. TableInput keeps what must last between
 * events, while the view and display commands write to Table, Core and Game directly.
 */
#include "table/input/TableInput.h"

#include <cmath>
#include <cstdio>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "table/ChecksState.h"
#include "table/TableState.h"

TableInputState TableInput;

void ResetTableInputState() { TableInput = TableInputState{}; }

namespace {
// Out-of-range seats and slots count as no bet, so the functions below can pass unchecked codes.
Money BetOf(SeatIndex seat, int slot)
{
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= SlotCount) return 0;
    return Game.BetAmounts[SeatSlotIndex(seat, slot)];
}

std::int32_t RailRegister(SeatIndex seat, int spot)
{
    // Outside the map the answer is the spot's default register, 101 to 104 for spots 1 to 4.
    if (seat < 0 || seat >= SeatCount || spot < 1 || spot > 4) return 100 + spot;
    return Game.RailSlotMap[seat + SeatCount * spot];
}

std::int32_t Nearest(double value) { return static_cast<std::int32_t>(std::lround(value)); }

// A money amount in the plain general form: no separators, no trailing zeros.
std::string PlainAmount(Money amount)
{
    const bool negative = amount < 0;
    // Negating in unsigned arithmetic also works for the lowest Money value, whose positive
    // counterpart does not fit the signed type.
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / MoneyScale);
    std::uint64_t fraction = magnitude % MoneyScale;
    if (fraction != 0) {
        char digits[8];
        // The leading zeros must be kept: a fraction of 500 is written as 0500 and trimmed to 05,
        // whereas without them it would read as 5.
        std::snprintf(digits, sizeof digits, "%04llu", static_cast<unsigned long long>(fraction));
        std::string f(digits);
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return text;
}
} // namespace

// --- Pointer ----------------------------------------------------------------------------

HotspotCode AdjustHotspot(HotspotCode raw, SeatIndex s)
{
    if (raw == 0xFFFFFF) return 0;
    if (raw >= 13 && raw <= 18) {
        // With neither a flat nor an odds bet there, the pointer means the flat slot 6 lower: 13
        // becomes 7.
        if (BetOf(s, raw - 6) == 0 && BetOf(s, raw) == 0) return raw - 6;
        return raw;
    }
    if (raw == 46) return BetOf(s, 46) > 0 && Game.Point > 0 ? 47 : 46;
    if (raw >= 31 && raw <= 36) return BetOf(s, raw + 6) > 0 ? raw + 6 : raw;
    // Rail codes are the seat times 1000 plus 11 to 14. For seat 3, code 3012 gives k = 12 and
    // becomes 102; another seat's rail code stays as it is.
    if (raw >= 1000 && raw <= 8999 && s > 0 && raw / 1000 == s) {
        const int k = raw - 1000 * s;
        if (k >= 11 && k <= 14) return k + 90;
    }
    return raw;
}

// Stores the spot under the pointer and returns true when the amount label belongs to another spot
// and must be hidden.
bool ResolvePointerMove(HotspotCode raw, double x, double y, bool keyInBoxShown)
{
    const HotspotCode code = AdjustHotspot(raw, Game.CurrentPlayer);
    TableInput.HotspotUnderPointer = code;
    bool hide = false;
    if (code != TableInput.AmountLabelCode) {
        TableInput.AmountLabelCode = 0;
        hide = true;
    }
    // With the key-in box open the dice are not tested, so the spot beneath them stays reported.
    if (keyInBoxShown) return hide;
    // Over a die (strictly inside its 32-pixel square) the pointer is on no spot.
    const std::int32_t dice[2][2] = {{Checks.Die1X, Checks.Die1Y}, {Checks.Die2X, Checks.Die2Y}};
    for (const auto& die : dice) {
        if (die[0] <= 0) continue;
        double sx = 0, sy = 0;
        DesignToPixel(die[0], die[1], sx, sy);
        if (x > sx - 16 && x < sx + 16 && y > sy - 16 && y < sy + 16) {
            TableInput.HotspotUnderPointer = 0;
            break;
        }
    }
    return hide;
}

// An odds slot without a bet leads to its flat bet, so a take-down on 47 without odds takes from
// 46.
BetSlot ResolveTakeDownSlot(HotspotCode a, SeatIndex s)
{
    if (a == 47 && BetOf(s, 47) == 0) return 46;
    if (a >= 13 && a <= 18 && BetOf(s, a) == 0) return a - 6;
    return RailCodeToSlot(a, s);
}

BetSlot RailCodeToSlot(HotspotCode a, SeatIndex s)
{
    if (a >= 101 && a <= 104) return RailRegister(s, a - 100);
    return a;
}

void PixelToDesign(double x, double y, std::int32_t& designX, std::int32_t& designY)
{
    // Before ScaleX is set, the scale is derived from the table size. If that is 0 too, the result
    // is the origin and not a division by zero.
    const double scale = Table.ScaleX != 0.0 ? Table.ScaleX : Table.TableSize / TableDesignWidth;
    if (scale == 0.0) {
        designX = designY = 0;
        return;
    }
    const double dx = x - Table.LayoutOriginX, dy = y - Table.LayoutOriginY;
    // Undoes the rotation, then the scale. With cos 0, sin 1 and scale 0.5, an offset of (10, -20)
    // gives design point (40, 20).
    designX = Nearest((dx * Table.RotationCos - dy * Table.RotationSin) / scale);
    designY = Nearest((dx * Table.RotationSin + dy * Table.RotationCos) / scale);
}

void DesignToPixel(double x, double y, double& pixelX, double& pixelY)
{
    pixelX = x * Table.ScaleCosX + y * Table.ScaleSinY + Table.LayoutOriginX;
    pixelY = y * Table.ScaleCosY - x * Table.ScaleSinX + Table.LayoutOriginY;
}

// Keeps seats on their own half of the table. The strip from 559 to 688 is open to both halves,
// and seat 0 is not limited.
bool SeatMayBetAt(SeatIndex seat, std::int32_t designX)
{
    if (seat >= 5 && designX < 559) return false;
    if (seat >= 1 && seat <= 4 && designX > 688) return false;
    return true;
}

BetPress DecideBetPress(HotspotCode a, std::int32_t modifiers, SeatIndex s, std::int32_t w)
{
    BetPress press;
    if (!((a >= 1 && a <= 91) || (a >= 101 && a <= 104))) return press;
    // Compares the whole modifier value, so a combination such as Shift with Ctrl counts as none
    // of the three.
    const bool shift = modifiers == ModShift, ctrl = modifiers == ModCtrl, alt = modifiers == ModAlt;
    if (!shift && w == ToolBuy) {
        press.Kind = BetPressKind::Buy;
        press.Slot = RailCodeToSlot(a, s);
        return press;
    }
    // Shift skips both tool branches, so it takes a bet down whatever tool is selected. Tools
    // other than Buy, On and Off leave the press as constructed.
    if (!shift && w > 10) {
        if (w != ToolOn && w != ToolOff) return press;
        press.Kind = BetPressKind::CallOnOff;
        press.Slot = RailCodeToSlot(a, s);
        press.Command = w;
        return press;
    }
    press.Kind = BetPressKind::Change;
    if (shift || alt) {
        press.Slot = ResolveTakeDownSlot(a, s);
        // The negative of the whole bet clears the slot; with Alt the bet is also marked to be
        // carried.
        press.Amount = -BetOf(s, press.Slot);
        press.CarryBet = alt;
        return press;
    }
    Money amount = 0;
    // Selections 1 to 5 are check values, and 7 to 10 stand for rail spots 1 to 4 with the amount
    // lying there. Anything else adds 0.
    if (w >= 1 && w <= 5) amount = Game.CheckDenominations[w];
    else if (w >= 7 && w <= 10) amount = BetOf(s, RailRegister(s, w - 6));
    press.Slot = ctrl ? ResolveTakeDownSlot(a, s) : RailCodeToSlot(a, s);
    press.Amount = ctrl ? -amount : amount;
    return press;
}

SeatPress DecodeSeatPress(HotspotCode code)
{
    SeatPress press;
    // Integer division splits the code: 3012 is seat 3, area 12.
    press.Seat = code / 1000;
    press.Area = code - 1000 * press.Seat;
    return press;
}

std::int32_t CarryRailTag(std::int32_t tag, SeatIndex from, SeatIndex to)
{
    if (tag <= 99) return tag;
    // Spot 4 is the default, so a tag found on none of the first three spots also goes to the new
    // seat's spot 4.
    int spot = 4;
    for (int i = 1; i <= 3; ++i)
        if (RailRegister(from, i) == tag) {
            spot = i;
            break;
        }
    return RailRegister(to, spot);
}

// --- Hover amount box -------------------------------------------------------------------

std::string FormatHoverAmount(Money amount)
{
    if (amount % MoneyScale == 0) return PlainAmount(amount);
    // "#.00": two decimals, no leading zero, no separators.
    const bool negative = amount < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    // Adding 50 rounds half up: 1.9999 is 19999 units and prints as 2.00, while 0.5 prints as .50.
    const std::uint64_t cents = (magnitude + 50) / 100;   // ten-thousandths to cents, rounded
    const std::uint64_t whole = cents / 100;
    char text[40];
    std::snprintf(text, sizeof text, "%s%s.%02llu", negative ? "-" : "",
                  whole == 0 ? "" : std::to_string(whole).c_str(), static_cast<unsigned long long>(cents % 100));
    return text;
}

// Sets b to the slot whose amount is shown, also when the text is empty because there is no bet.
// Flat and odds slots lie 6 apart, so each can show the other's amount.
std::string HoverAmountText(HotspotCode c, SeatIndex s, BetSlot& b)
{
    b = 0;
    if (!((c >= 1 && c <= 91) || (c >= 101 && c <= 104))) return {};
    if (c == 47 && BetOf(s, 47) == 0) b = 46;
    else if (c >= 13 && c <= 18 && BetOf(s, c) == 0) b = c - 6;
    else b = RailCodeToSlot(c, s);
    const Money amount = BetOf(s, b);
    if (amount == 0) return {};
    const auto fmt = [](Money m) { return FormatHoverAmount(m); };
    // The vig arrays start at 0 for the first slot of their group, hence b - 1 here and b - 37 for
    // the Buy bets.
    if (b >= 1 && b <= 6) return fmt(amount) + "  vig " + fmt(Rules.LayVigPaid[s + SeatCount * (b - 1)]);
    if (b >= 13 && b <= 18) return "Flat " + fmt(BetOf(s, b - 6)) + "  Odds " + fmt(amount);
    if (b >= 19 && b <= 24) {
        std::string text = "Flat " + fmt(amount);
        if (BetOf(s, b + 6) > 0) text += "  Odds " + fmt(BetOf(s, b + 6));
        return text;
    }
    if (b >= 25 && b <= 30) return "Flat " + fmt(BetOf(s, b - 6)) + "  Odds " + fmt(amount);
    if (b >= 37 && b <= 42) return fmt(amount) + "  vig " + fmt(Rules.BuyVigPaid[s + SeatCount * (b - 37)]);
    if (b == 47) return "Flat " + fmt(BetOf(s, 46)) + "  Odds " + fmt(amount);
    if (b >= 100) return PlainAmount(amount);
    return fmt(amount);
}

// --- Commands on the view and the display -----------------------------------------------

std::int32_t KeyInTagForDisplay(std::int32_t t, std::int32_t display)
{
    const bool big68 = Game.UseBig6And8 != 0;
    switch (display) {
    case 1:
        if ((t >= 64 && t <= 89) || (t == 90 && big68)) return 63;
        break;
    case 2:
        if ((t >= 52 && t <= 61) || t == 63 || (t >= 84 && t <= 89) || t == 91) return 64;
        break;
    case 3:
        if ((t >= 52 && t <= 61) || (t >= 63 && t <= 83) || t == 91 || (t == 90 && big68)) return 88;
        break;
    default: break;
    }
    return t;
}

std::int32_t CycleCentreDisplay()
{
    std::int32_t next = Game.PropAreaStyle + 1;
    // The cycle is 1, 2, 3, 1, without 3 while the special proposition bets are off. A style out
    // of range starts again at 1.
    if (next > 3 || next < 1 || (next == 3 && Rules.UseSpecialPropBets == 0)) next = 1;
    Game.PropAreaStyle = next;
    TableInput.EnterBetTag = KeyInTagForDisplay(TableInput.EnterBetTag, next);
    Game.GameModified = FlagOn;
    return next;
}

void SaveTableView(int n)
{
    if (n < 0 || n > 9) return;
    Table.SavedTableViews[n] = {Table.TableSize, Table.RotationAngle, Table.LayoutOriginX, Table.LayoutOriginY};
}

bool RestoreTableView(int n)
{
    // A stored size below the minimum marks a slot without a usable view, and nothing is changed.
    if (n < 0 || n > 9 || Table.SavedTableViews[n][0] < MinTableSize) return false;
    // A view read from a game file is outside input: size, angle and origin are kept in range.
    constexpr std::int32_t originLimit = 100000;
    const auto clamp = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo ? lo : v > hi ? hi : v; };
    const auto& view = Table.SavedTableViews[n];
    Table.TableSize = clamp(view[0], MinTableSize, MaxTableSize);
    Table.RotationAngle = ((view[1] % 360) + 360) % 360;
    Table.LayoutOriginX = clamp(view[2], -originLimit, originLimit);
    Table.LayoutOriginY = clamp(view[3], -originLimit, originLimit);
    // The sine and cosine must match the new angle in both Table and Core. The scale products
    // DesignToPixel reads are not set here.
    Table.RotationCos = std::cos(Table.RotationAngle * DegreesToRadians);
    Table.RotationSin = std::sin(Table.RotationAngle * DegreesToRadians);
    Core.RotationCos = Table.RotationCos;
    Core.RotationSin = Table.RotationSin;
    return true;
}

// --- Keyboard ---------------------------------------------------------------------------

std::int32_t StepSelectedCheck(std::int32_t w, bool left)
{
    const bool known = (w >= 1 && w <= 5) || (w >= 7 && w <= 10) || (w >= ToolBuy && w <= ToolOn);
    if (!known) return 1;
    if (left) {
        if (w == 1) return 7;
        if (w == 10) return 5;
        if (w == ToolOn) return ToolBuy;
        return w <= 5 ? w - 1 : w + 1;
    }
    if (w == 7) return 1;
    if (w == 5) return 10;
    if (w == ToolBuy) return ToolOn;
    return w <= 5 ? w + 1 : w - 1;
}

SeatIndex NextSeatedSeat(SeatIndex current, bool forward)
{
    // Without a valid current seat the start lies just outside the range, so the first step
    // reaches seat 1 going forward or seat 8 going back.
    SeatIndex seat = current < 1 || current > 8 ? (forward ? 0 : 9) : current;
    // Eight steps reach a valid current seat last, so a lone player is found again; with no
    // players the result is 0.
    for (int i = 0; i < 8; ++i) {
        seat = forward ? (seat >= 8 ? 1 : seat + 1) : (seat <= 1 ? 8 : seat - 1);
        if (!Game.PlayerNames[seat].empty()) return seat;
    }
    return current >= 1 && current <= 8 && !Game.PlayerNames[current].empty() ? current : 0;
}
