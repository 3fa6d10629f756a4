/*
 * Edits a seat's CheckStack registers and works out how their grid scrolls. Amounts lie in
 * Game.BetAmounts from slot FirstCheckStack on, names in Game.CheckStackNames, and four spots of
 * Game.RailSlotMap pick the registers shown as checks on the rail. An edit is stored and marks the
 * game modified only when it changes something, and a changed amount on the rail has its checks
 * rebuilt. The grid functions are plain arithmetic: FigureCheckStacksRows gives the limits that
 * MoveCheckStackCursor keeps to.
 */
#include "stats/CheckStackRegisters.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/ChangeBet.h"
#include "table/BetChecks.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"

namespace {

constexpr int LastRegister = 99;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
bool ValidSeat(SeatIndex seat) { return seat >= 0 && seat < SeatCount; }
bool RailSeat(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount; }
bool ValidRegister(int reg) { return reg >= 0 && reg <= LastRegister; }

// Gives a reference into the game state without a range check, so callers test the seat and the
// register first.
Money& ValueOf(SeatIndex seat, int reg) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, FirstCheckStack + reg))]; }
std::string& NameOf(SeatIndex seat, int reg) { return Game.CheckStackNames[Ix(seat + SeatCount * reg)]; }

// The register's checks on the rail follow its value; a list too full for them keeps the
// value and records why the checks are missing.
void RebuildRailChecks(SeatIndex seat, int reg)
{
    if (!RailSeat(seat) || !IsRailRegister(seat, reg)) return;
    try {
        UpdateBetChecks(seat, FirstCheckStack + reg);
    } catch (const RunTimeError&) {
        RecordCurrentException("CheckStacks");
    }
}

// A register holds either sign up to its size; text that is no number is 0.
Money StoredValueOf(const std::string& text)
{
    return std::clamp(ConvertToCurrency(text), -MaxCheckStackValue, MaxCheckStackValue);
}

void RefuseRailChoice(const std::string& text)
{
    AskUser(text, "Set Visible CheckStacks", 0, MbOk);
}

// A box's register number: empty is 0; anything but one or two digits (a pasted sign, other
// text, a third digit) is none.
int RailBoxNumber(const std::string& text)
{
    const std::string t = TrimBlanks(text);
    if (t.empty()) return 0;
    if (t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    // Two digits at most keep stoi within 0..99, so it cannot throw; "07" gives 7.
    return std::stoi(t);
}

}  // namespace

// A page step is one row less than the view, so one row stays in sight. With a grid of 200 and
// rows of 18 there are 11 whole rows, a step of 10 and a Maximum of 89, where the view ends at
// register 99.
CheckStacksRows FigureCheckStacksRows(int gridHeight, int rowHeight)
{
    CheckStacksRows r;
    r.Rows = rowHeight > 0 ? std::max(gridHeight, 0) / rowHeight : 0;
    r.LargeStep = r.Rows < 2 ? 1 : r.Rows - 1;
    r.Maximum = std::max(0, 100 - r.Rows);
    return r;
}

int CheckStackRegisterAt(int y, int rowHeight, int topRow)
{
    const int row = rowHeight > 0 ? y / rowHeight : 0;
    return std::clamp(row + topRow, 0, LastRegister);
}

CheckStackCursor MoveCheckStackCursor(CheckStackCursor at, CheckStackMove move, const CheckStacksRows& rows,
                                      int rowHeight, int gridHeight)
{
    const int H = std::max(rowHeight, 1);
    // Reads `at` afresh on each call, so a change of TopRow below moves the box's point as well.
    auto boxTop = [&at, H] { return (at.Register - at.TopRow) * H; };
    // The box is placed again at a point of its column, which picks its register.
    auto place = [&at, H](int y) { at.Register = CheckStackRegisterAt(y, H, at.TopRow); };
    switch (move) {
    case CheckStackMove::PageUp:
        at.TopRow = std::max(at.TopRow - rows.LargeStep, 0);
        at.Register = std::max(at.Register - rows.LargeStep, 0);
        place(boxTop());
        break;
    case CheckStackMove::PageDown:
        // The top row and the register are limited separately, so near the end the box moves
        // within the view: top row 85 and register 88, with a step of 10 and a Maximum of 89,
        // become 89 and 98.
        at.TopRow = std::min(at.TopRow + rows.LargeStep, rows.Maximum);
        at.Register = std::min(at.Register + rows.LargeStep, LastRegister);
        place(boxTop());
        break;
    case CheckStackMove::Up:
        if (boxTop() <= 0 && at.TopRow <= 0) break;
        // Scrolling first puts the box one row lower in the view, and the step up then cancels
        // that: top row 5 and register 5 become 4 and 4.
        if (boxTop() <= 0) --at.TopRow;
        place(boxTop() - H);
        break;
    case CheckStackMove::Down: {
        // The last row shown whole (a part row below it never takes the box).
        const bool lastRow = boxTop() >= (gridHeight / H - 1) * H;
        if (lastRow && at.TopRow >= rows.Maximum) break;
        if (lastRow) ++at.TopRow;
        place(boxTop() + H);
        break;
    }
    }
    return at;
}

bool IsRailRegister(SeatIndex seat, int reg)
{
    if (!RailSeat(seat) || !ValidRegister(reg)) return false;
    // The map holds BetAmounts slots, not register numbers, hence the offset in the comparison.
    for (int spot = 1; spot <= 4; ++spot)
        if (Game.RailSlotMap[Ix(SeatSlotIndex(seat, spot))] == FirstCheckStack + reg) return true;
    return false;
}

std::string CheckStackBoxText(SeatIndex seat, int reg, bool nameColumn, bool showZero)
{
    if (!ValidSeat(seat) || !ValidRegister(reg)) return std::string();
    if (nameColumn) return NameOf(seat, reg);
    const Money value = ValueOf(seat, reg);
    return value != 0 || showZero ? PlainMoneyText(value) : std::string();
}

std::string CheckStackValueText(const std::string& text) { return PlainMoneyText(StoredValueOf(text)); }

void StoreCheckStackValue(SeatIndex seat, int reg, const std::string& text)
{
    if (!ValidSeat(seat) || !ValidRegister(reg)) return;
    const Money value = StoredValueOf(text);
    // Compared after parsing and clamping, so the same amount typed another way does not mark the
    // game modified.
    if (ValueOf(seat, reg) == value) return;
    ValueOf(seat, reg) = value;
    Game.GameModified = FlagOn;
    RebuildRailChecks(seat, reg);
}

void StoreCheckStackName(SeatIndex seat, int reg, const std::string& text)
{
    if (!ValidSeat(seat) || !ValidRegister(reg) || NameOf(seat, reg) == text) return;
    NameOf(seat, reg) = text;
    Game.GameModified = FlagOn;
}

void ClearCheckStacks(SeatIndex seat, bool values, bool names)
{
    if (!ValidSeat(seat)) return;
    for (int reg = 0; reg <= LastRegister; ++reg) {
        if (names && !NameOf(seat, reg).empty()) {
            NameOf(seat, reg).clear();
            Game.GameModified = FlagOn;
        }
        if (values && ValueOf(seat, reg) != 0) {
            ValueOf(seat, reg) = 0;
            Game.GameModified = FlagOn;
            RebuildRailChecks(seat, reg);
        }
    }
}

// Returns the box (1..4) that was refused, or 0 when there is none; element 0 of `boxes` is not
// read. All checks come before the first change, so a refusal leaves the rail as it was.
int AcceptRailStacks(SeatIndex seat, const std::array<std::string, 5>& boxes)
{
    if (!RailSeat(seat)) return 0;
    // From the top box (spot 4) down, as the user reads them.
    std::array<int, 5> number{};
    for (int k = 4; k >= 1; --k) {
        number[Ix(k)] = RailBoxNumber(boxes[Ix(k)]);
        if (number[Ix(k)] < 0) {
            RefuseRailChoice("Each CheckStack entry should be a number from 0 to 99.");
            return k;
        }
    }
    // Empty boxes count as 0 here, so two of them clash: "", "5", "", "7" is refused at box 3.
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (number[Ix(i)] == number[Ix(j)]) {
                RefuseRailChoice("Each CheckStack entry should be a different number.");
                return j;
            }

    // Must run while the map still names the old registers, since the next loop overwrites them.
    for (int spot = 1; spot <= 4; ++spot) DeleteCheckDrops(seat, Game.RailSlotMap[Ix(SeatSlotIndex(seat, spot))]);
    for (int spot = 1; spot <= 4; ++spot) {
        std::int32_t& slot = Game.RailSlotMap[Ix(SeatSlotIndex(seat, spot))];
        if (slot != FirstCheckStack + number[Ix(spot)]) Game.GameModified = FlagOn;
        slot = FirstCheckStack + number[Ix(spot)];
        // The name is filed by spot, not by register: register 17 on spot 2 is written at
        // FirstCheckStack + 2.
        Core.BetNames[Ix(FirstCheckStack + spot)] = "CheckStack #" + std::to_string(number[Ix(spot)]);
    }
    SetRailStackPositions(seat);
    // Comes after the map is stored, because RebuildRailChecks passes over a register that is not
    // in it.
    for (int spot = 1; spot <= 4; ++spot) RebuildRailChecks(seat, number[Ix(spot)]);
    return 0;
}
