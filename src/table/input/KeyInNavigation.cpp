/*
 * Works out where the key-in box goes for an arrow key, from the current tag, the seat and the
 * bets in use. NextKeyInSpot sorts the tag into rail, number rows, Come, Don't Come, a few special
 * spots or the successor tables, whose cells Resolve turns into a slot. Leaving a number row or
 * the rail stores the place left, and later moves read it to return there, so these functions
 * change state as well as answer. ArrowForRotation turns the pressed key to match the turned
 * table, and AimKeyInTag corrects a tag by the bets on it.
 */
#include "table/input/KeyInNavigation.h"

#include "core/CoreState.h"
#include "core/GameState.h"
#include "table/input/TableInput.h"

namespace {
// Cell values of the successor tables besides plain slots.
constexpr int Stay = -1;
constexpr int DP = -2;      // Don't Pass Odds with a point on, else Don't Pass
constexpr int Fr = -3;      // Fire when used, else Seven
constexpr int R4 = -4;      // the remembered number row's 4 spot
constexpr int R10 = -5;     // ... and its 10 spot
constexpr int Rail = -6;    // the rail spot last left, else the seat's rail spot 2
// a/90/c: a with Big 6 & 8, else Midway when used, else c (Stay allowed).
constexpr int Corner(int a, int c) { return -(10000 + a * 100 + (c < 0 ? 99 : c)); }
// By the centre display 1, 2, 3.
constexpr int Display(int a, int b, int c) { return -(1000000 + a * 10000 + b * 100 + c); }

// One row of cells by seat 1..8.
struct BySeat {
    // Index 0 is a filler, so that a seat number 1..8 indexes the row directly.
    int Cell[9];
};
constexpr BySeat All(int v) { return {{0, v, v, v, v, v, v, v, v}}; }
// The near value goes to seats 1 to 4, the far value to seats 5 to 8.
constexpr BySeat Halves(int near, int far) { return {{0, near, near, near, near, far, far, far, far}}; }
// Seats 1-2, 3-4, 5-6, 7-8.
constexpr BySeat Pairs(int a, int b, int c, int d) { return {{0, a, a, b, b, c, c, d, d}}; }
constexpr BySeat Seats(int s1, int s2, int s3, int s4, int s5, int s6, int s7, int s8)
{
    return {{0, s1, s2, s3, s4, s5, s6, s7, s8}};
}

// The successors of one slot, a row of cells for each arrow. For slot 43, Up and seat 3 the cell
// is DP, which becomes 47 with a point on and 46 without.
struct Moves {
    int Slot;
    BySeat Left, Up, Right, Down;
};

Money BetOf(SeatIndex seat, int slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

// The map is stored spot by spot, with SeatCount entries for each. Neither index is checked here,
// so callers pass a seat 1..8 and a spot 1..4.
std::int32_t RailRegister(SeatIndex seat, int spot) { return Game.RailSlotMap[seat + SeatCount * spot]; }

// The line bets, the corner bets, C and E, and the centre propositions. Midway (90), Come
// (45) and Don't Come (48) have their own rules below.
const Moves LineAndCentre[] = {
    {43, Pairs(44, Stay, 62, DP), Pairs(Stay, DP, DP, Stay), Pairs(DP, 62, Stay, 44), Pairs(Stay, 44, 44, Stay)},
    {44, Pairs(Rail, Stay, 62, 43), Pairs(Stay, 43, 43, Stay), Pairs(43, 62, Stay, Rail), Pairs(Stay, Rail, Rail, Stay)},
    {46, Seats(43, 43, 47, 47, 62, 62, 45, 48), Pairs(47, 49, 49, 47), Seats(48, 45, 62, 62, 47, 47, 43, 43),
     Pairs(Corner(51, Stay), 43, 43, Corner(51, Stay))},
    {47, Seats(43, 43, Corner(51, Stay), Corner(51, Stay), 46, 46, 45, 48), Pairs(Stay, 49, 49, Stay),
     Seats(48, 45, 46, 46, Corner(50, Stay), Corner(50, Stay), 43, 43), Pairs(46, 43, 43, 46)},
    {49, Pairs(Corner(50, 46), Corner(50, Stay), 62, 62), All(45), Pairs(62, 62, Corner(51, Stay), Corner(51, 46)),
     Pairs(Stay, DP, DP, Stay)},
    {50, Pairs(43, Stay, DP, 49), Pairs(DP, Stay, 51, 51), All(51), Pairs(51, 51, 43, Stay)},
    {51, All(50), Pairs(50, 50, Stay, DP), Pairs(49, DP, Stay, 43), Pairs(Stay, 43, 50, 50)},
    {62, Seats(45, 49, 49, 43, Display(60, 78, 88), Display(56, 80, 87), Display(54, 74, 86), Display(53, 73, 85)),
     Halves(36, 31),
     Seats(Display(52, 68, 85), Display(55, 79, 86), Display(57, 83, 87), Display(63, 64, 88), 43, 49, 49, 45),
     All(Stay)},
    {52, Halves(62, Stay), All(61), All(53), All(55)},
    {53, All(52), All(61), Halves(Stay, 62), All(54)},
    {54, All(55), All(53), Halves(Stay, 62), All(56)},
    {55, Halves(62, Stay), All(52), All(54), All(57)},
    {56, All(57), All(54), Halves(Stay, 62), All(60)},
    {57, Halves(62, Stay), All(55), All(56), All(59)},
    {59, Halves(62, Stay), All(57), All(60), All(63)},
    {60, All(59), All(56), Halves(Stay, 62), All(63)},
    {61, Halves(62, Stay), All(58), Halves(Stay, 62), All(52)},
    {63, Halves(62, Stay), All(59), Halves(Stay, 62), All(Stay)},
    {91, Halves(R10, Stay), All(Stay), Halves(Stay, R4), All(58)},
    {64, Halves(62, Stay), All(82), All(78), All(Stay)},
    {67, Halves(R10, Stay), All(65), All(69), All(71)},
    {68, Halves(62, Stay), All(71), All(73), All(72)},
    {69, All(67), All(66), Halves(Stay, R4), All(76)},
    {70, All(72), All(73), Halves(Stay, 62), All(74)},
    {71, Halves(62, Stay), All(67), All(76), All(68)},
    {72, Halves(62, Stay), All(68), All(70), All(79)},
    {73, All(68), All(76), Halves(Stay, 62), All(70)},
    {74, All(79), All(70), Halves(Stay, 62), All(77)},
    {75, All(82), All(80), Halves(Stay, 62), All(78)},
    {76, All(71), All(69), Halves(Stay, 62), All(73)},
    {77, All(81), All(74), Halves(Stay, 62), All(80)},
    {78, All(64), All(75), Halves(Stay, 62), All(Stay)},
    {79, Halves(62, Stay), All(72), All(74), All(81)},
    {80, All(83), All(77), Halves(Stay, 62), All(75)},
    {81, Halves(62, Stay), All(79), All(77), All(83)},
    {82, Halves(62, Stay), All(83), All(75), All(64)},
    {83, Halves(62, Stay), All(81), All(80), All(82)},
    {84, Halves(R10, Stay), All(Stay), Halves(Stay, R4), All(85)},
    {85, Halves(62, Stay), All(84), Halves(Stay, 62), All(86)},
    {86, Halves(62, Stay), All(85), Halves(Stay, 62), All(87)},
    {87, Halves(62, Stay), All(86), Halves(Stay, 62), All(89)},
    {88, Halves(62, Stay), All(89), Halves(Stay, 62), All(Stay)},
    {89, Halves(62, Stay), All(87), Halves(Stay, 62), All(88)},
};

// Midway has two places: in the centre display when Big 6 & 8 are in use, and in their corner when
// they are not. Each place has its own neighbours.
const Moves MidwayCentre = {90, Halves(R10, Stay), All(Stay), Halves(Stay, R4), All(65)};
const Moves MidwayCorner = {90, Pairs(43, Stay, DP, 49), Pairs(DP, Stay, Stay, DP), Pairs(49, DP, Stay, 43),
                            Pairs(Stay, 43, 43, Stay)};

const BySeat& CellsOf(const Moves& moves, Arrow arrow)
{
    switch (arrow) {
    case Arrow::Left: return moves.Left;
    case Arrow::Up: return moves.Up;
    case Arrow::Right: return moves.Right;
    default: return moves.Down;
    }
}

// A cell's slot (Stay: the tag itself).
int Resolve(int cell, int tag, SeatIndex seat)
{
    // Plain slots are not negative, the tags are -1 to -6, Corner cells lie between -10000 and
    // -19999 and Display cells at -1000000 or below, so the ranges tell the kinds apart. A new tag
    // must stay clear of them.
    if (cell >= 0) return cell;
    switch (cell) {
    case Stay: return tag;
    case DP: return Game.Point != 0 ? 47 : 46;
    case Fr: return Game.UseFireBet != 0 ? 91 : 58;
    case R4: return Core.KeyInReturnRow;
    // A row's six slots are consecutive, so its last one is the first plus 5.
    case R10: return Core.KeyInReturnRow + 5;
    case Rail: return TableInput.KeyInReturnRailSpot > 0 ? TableInput.KeyInReturnRailSpot : RailRegister(seat, 2);
    default: break;
    }
    if (cell <= -1000000) {
        // Display(60, 78, 88) is stored as -1607888, which gives v = 607888: 60 for display 1, 78
        // for display 2 and 88 for display 3. Any style other than 2 or 3 takes the first.
        const int v = -cell - 1000000;
        const int display = Game.PropAreaStyle;
        return display == 2 ? (v / 100) % 100 : display == 3 ? v % 100 : v / 10000;
    }
    // Corner(51, Stay) is stored as -15199, which gives v = 5199: slot 51 with Big 6 & 8, and 99
    // as the mark for staying.
    const int v = -cell - 10000;
    if (Game.UseBig6And8 != 0) return v / 100;
    if (Game.UseMidwayBet != 0) return 90;
    return v % 100 == 99 ? tag : v % 100;
}

// Number rows from the top of the seat's view; row k holds its "4" slot.
int RowIndex(int rowFour, SeatIndex seat, const int*& order)
{
    static const int nearRows[6] = {13, 7, 1, 31, 19, 25};   // seats 1, 2, 7, 8
    static const int farRows[6] = {13, 7, 1, 25, 19, 31};    // seats 3 to 6
    order = (seat >= 3 && seat <= 6) ? farRows : nearRows;
    for (int i = 0; i < 6; ++i)
        if (order[i] == rowFour) return i;
    // Not reached for tags 1 to 36, since both orders hold all six row starts.
    return 0;
}

int NumberRowMove(int tag, Arrow arrow, SeatIndex seat)
{
    // Splits the tag into its row's first slot and a column 0..5: tag 22 gives row 19 and column
    // 3.
    const int rowFour = (tag - 1) / 6 * 6 + 1;
    const int column = (tag - 1) % 6;
    const bool nearHalf = seat <= 4;
    switch (arrow) {
    case Arrow::Left:
        if (column > 0) return tag - 1;
        // The rows starting at 7 and 13 have no neighbour at their ends, so the box stays. The
        // other rows lead out sideways and are remembered first: seat 2 going Left from 19 lands
        // on 48, and Right from there comes back to 19.
        if (rowFour == 7 || rowFour == 13) return tag;
        Core.KeyInReturnRow = rowFour;
        return nearHalf ? 48 : Resolve(Fr, tag, seat);
    case Arrow::Right:
        if (column < 5) return tag + 1;
        if (rowFour == 7 || rowFour == 13) return tag;
        Core.KeyInReturnRow = rowFour;
        return nearHalf ? Resolve(Fr, tag, seat) : 48;
    case Arrow::Up: {
        const int* order = nullptr;
        const int i = RowIndex(rowFour, seat, order);
        // Keeps the column while changing rows, so the box moves straight up; the top row stays
        // put.
        return i == 0 ? tag : order[i - 1] + column;
    }
    case Arrow::Down: {
        const int* order = nullptr;
        const int i = RowIndex(rowFour, seat, order);
        if (i < 5) return order[i + 1] + column;
        // Below the last row lies the Come area. The exact spot is stored so that Up from 45 can
        // return to it.
        Core.KeyInReturnSpot = tag;
        return 45;
    }
    }
    return tag;
}

int ComeAreaMove(int tag, Arrow arrow, SeatIndex seat)
{
    switch (arrow) {
    case Arrow::Left: return seat <= 4 ? 46 : 62;
    case Arrow::Right: return seat <= 4 ? 62 : seat <= 6 ? tag : Resolve(DP, tag, seat);
    case Arrow::Down: return 49;
    case Arrow::Up: {
        const int back = Core.KeyInReturnSpot;
        const bool nearSeat = seat <= 2 || seat >= 7;
        // The bottom row starts at 25 for seats 1, 2, 7 and 8 but at 31 for seats 3 to 6. A spot
        // remembered in row 31 is moved to the same column of row 25: 33 becomes 27.
        if (nearSeat && back >= 31 && back <= 36) return back - 6;
        // A remembered value outside the table bets falls back to 31.
        return back >= 1 && back <= 91 ? back : 31;
    }
    }
    return tag;
}

int DontComeMove(int tag, Arrow arrow, SeatIndex seat)
{
    switch (arrow) {
    case Arrow::Left: return seat <= 4 ? 46 : Resolve(R10, tag, seat);
    case Arrow::Right: return seat <= 4 ? Resolve(R4, tag, seat) : seat <= 6 ? tag : Resolve(DP, tag, seat);
    case Arrow::Up: return tag;
    // Stores 48 itself, so that Up from the Come area returns here and not to an older number
    // spot.
    case Arrow::Down: Core.KeyInReturnSpot = 48; return 45;
    }
    return tag;
}

// Each seat group sees its rail from another side. Seats 1 and 2 step through the spots with Up
// and Down, seats 3 to 6 with Left and Right, and seats 7 and 8 with Up and Down reversed. One
// arrow leads onto the layout at 44 and the opposite one stays.
int RailMove(int spot, Arrow arrow, SeatIndex seat)
{
    // The four spots form a ring: before spot 1 comes 4, and after 4 comes 1.
    const auto prev = [&] { return RailRegister(seat, spot == 1 ? 4 : spot - 1); };
    const auto next = [&] { return RailRegister(seat, spot == 4 ? 1 : spot + 1); };
    const int here = RailRegister(seat, spot);
    if (seat <= 2) {
        switch (arrow) {
        case Arrow::Left: return here;
        case Arrow::Right: return 44;
        case Arrow::Up: return prev();
        case Arrow::Down: return next();
        }
    } else if (seat <= 6) {
        switch (arrow) {
        case Arrow::Left: return prev();
        case Arrow::Right: return next();
        case Arrow::Up: return 44;
        case Arrow::Down: return here;
        }
    } else {
        switch (arrow) {
        case Arrow::Left: return 44;
        case Arrow::Right: return here;
        case Arrow::Up: return next();
        case Arrow::Down: return prev();
        }
    }
    return here;
}
} // namespace

Arrow ArrowForRotation(Arrow pressed, std::int32_t rotation)
{
    // The double remainder brings negative angles into 0..359: -90 becomes 270, which counts as
    // three turns.
    const int angle = ((rotation % 360) + 360) % 360;
    // Quarter turns counter-clockwise: 46..135 one, 136..225 two, 226..314 three.
    int turns = 0;
    if (angle >= 46 && angle <= 135) turns = 1;
    else if (angle >= 136 && angle <= 225) turns = 2;
    else if (angle >= 226 && angle <= 314) turns = 3;
    // One turn: Left becomes Up, Up Right, Right Down, Down Left.
    int k = static_cast<int>(pressed);
    // Relies on the enum order Left, Up, Right, Down being a cycle: Left (0) with three turns
    // gives 3, Down.
    return static_cast<Arrow>((k + turns) % 4);
}

std::int32_t NextKeyInSpot(std::int32_t tag, Arrow arrow, SeatIndex seat)
{
    if (seat < 1 || seat > 8) return tag;
    // Buy spots share the moves of their Place spots, so 39 is handled as 33 from here on.
    if (tag >= 37 && tag <= 42) tag -= 6;
    // The rail spots, tested 4, 3, 2, 1.
    if (tag >= 100) {
        for (int spot = 4; spot >= 1; --spot)
            if (RailRegister(seat, spot) == tag) {
                // Stored on each move from the seat's rail, even one that stays, because the Rail
                // cells of slot 44 lead back to it.
                TableInput.KeyInReturnRailSpot = tag;
                return RailMove(spot, arrow, seat);
            }
        // A register no longer on the seat's rail steps among the registers only.
        if (arrow == Arrow::Left) return tag > 100 ? tag - 1 : tag;
        if (arrow == Arrow::Right) return tag < 199 ? tag + 1 : tag;
        return tag;
    }
    if (tag >= 1 && tag <= 36) return NumberRowMove(tag, arrow, seat);
    if (tag == 45) return ComeAreaMove(tag, arrow, seat);
    if (tag == 48) return DontComeMove(tag, arrow, seat);
    if (tag == 58) {
        switch (arrow) {
        case Arrow::Left: return seat <= 4 ? Resolve(R10, tag, seat) : tag;
        case Arrow::Right: return seat <= 4 ? tag : Resolve(R4, tag, seat);
        case Arrow::Up: return Game.UseFireBet != 0 ? 91 : tag;
        case Arrow::Down: return 61;
        }
    }
    if (tag == 65 || tag == 66) {
        // Midway lies above these two only when it is in the centre display, which takes both
        // options.
        if (arrow == Arrow::Up) return Game.UseBig6And8 != 0 && Game.UseMidwayBet != 0 ? 90 : tag;
        if (tag == 65)
            return arrow == Arrow::Left ? (seat <= 4 ? Resolve(R10, tag, seat) : tag) : arrow == Arrow::Right ? 66 : 67;
        return arrow == Arrow::Left ? 65 : arrow == Arrow::Right ? (seat <= 4 ? tag : Resolve(R4, tag, seat)) : 69;
    }
    const Moves* moves = nullptr;
    // The search below cannot replace this choice, as the table has no entry for slot 90.
    if (tag == 90) moves = Game.UseBig6And8 != 0 ? &MidwayCentre : &MidwayCorner;
    for (const Moves& m : LineAndCentre)
        if (m.Slot == tag) moves = &m;
    if (moves == nullptr) {
        // Nothing else is a spot; step along the table bets without leaving 1..91.
        if (arrow == Arrow::Left) return tag > 1 ? tag - 1 : tag;
        if (arrow == Arrow::Right) return tag >= 1 && tag < 91 ? tag + 1 : tag;
        return tag;
    }
    return Resolve(CellsOf(*moves, arrow).Cell[seat], tag, seat);
}

std::int32_t AimKeyInTag(std::int32_t tag, SeatIndex seat)
{
    if (seat < 0 || seat >= SeatCount) return tag;
    // Place and Buy slots of one number are 6 apart: with a bet on 39, tag 33 becomes 39, and once
    // 39 is empty the next line leads back to 33.
    if (tag >= 31 && tag <= 36 && BetOf(seat, tag + 6) > 0) return tag + 6;
    if (tag >= 37 && tag <= 42 && BetOf(seat, tag) == 0) return tag - 6;
    // With Big 6 & 8 in use Midway is reachable in centre display 2 only, so in the others the box
    // goes to slot 51.
    if (tag == 90 && Game.UseBig6And8 != 0 && Game.PropAreaStyle != 2) return 51;
    return tag;
}
