/*
 * Works out where the first check of each seat's bet lies and stores the point in Checks.BetSpotX
 * and BetSpotY, which the stack building in BetChecks.cpp reads. InitCheckPositions covers the
 * table bets except slot 90, whose place depends on an option, and the rail registers, whose place
 * depends on the rail map; each of these has its own setter. Rows already in the check-drop list
 * carry their own coordinates, so after a position changes the stack must be rebuilt for its
 * checks to move.
 */
#include "table/CheckPositions.h"

#include <array>

#include "core/Errors.h"
#include "core/GameState.h"
#include "table/ChecksState.h"

namespace {

using SeatPoints = std::array<DesignPoint, 8>;   // seats 1..8

// One bet's points for the eight seats; Points[0] belongs to seat 1, so lookups use seat - 1.
struct SlotPoints {
    int Slot;
    SeatPoints Points;
};

// Line bets, field, Big 6 and 8 and the centre propositions: seats 1..8 in order. In the
// small proposition boxes seats 2, 1, 8, 7 form the upper row and 3, 4, 5, 6 the lower one.
constexpr std::array<SlotPoints, 29> FixedPoints{{
    {43, {{{127, 160}, {127, 290}, {245, 410}, {425, 410}, {823, 410}, {1003, 410}, {1121, 290}, {1121, 160}}}},  // Pass Line
    {44, {{{98, 160}, {98, 290}, {245, 439}, {425, 439}, {823, 439}, {1003, 439}, {1150, 290}, {1150, 160}}}},    // Pass Line Odds
    {45, {{{206, 247}, {206, 273}, {299, 273}, {425, 273}, {823, 273}, {948, 273}, {1042, 273}, {1042, 247}}}},   // Come
    {46, {{{158, 170}, {158, 290}, {299, 379}, {425, 379}, {823, 379}, {948, 379}, {1090, 290}, {1090, 170}}}},   // Don't Pass
    {47, {{{158, 144}, {158, 264}, {268, 379}, {399, 379}, {850, 379}, {980, 379}, {1090, 263}, {1090, 144}}}},   // Don't Pass Odds
    {48, {{{213, 115}, {185, 115}, {185, 215}, {213, 215}, {1035, 215}, {1063, 215}, {1063, 115}, {1035, 115}}}}, // Don't Come
    {49, {{{239, 308}, {239, 334}, {299, 344}, {425, 344}, {823, 344}, {948, 344}, {1008, 334}, {1008, 308}}}},   // Field
    {50, {{{166, 323}, {153, 340}, {158, 361}, {181, 338}, {1034, 372}, {1052, 384}, {1073, 380}, {1048, 356}}}}, // Big 6
    {51, {{{199, 356}, {174, 380}, {196, 384}, {214, 372}, {1066, 338}, {1090, 362}, {1095, 340}, {1081, 323}}}}, // Big 8
    {52, {{{586, 270}, {573, 270}, {573, 286}, {586, 286}, {599, 286}, {612, 286}, {612, 270}, {599, 270}}}},     // Hard 4
    {53, {{{650, 270}, {637, 270}, {636, 286}, {649, 286}, {662, 286}, {675, 286}, {675, 270}, {662, 270}}}},     // Hard 6
    {54, {{{650, 309}, {637, 309}, {637, 325}, {649, 325}, {662, 325}, {675, 325}, {675, 309}, {662, 309}}}},     // Hard 8
    {55, {{{586, 309}, {573, 309}, {573, 325}, {586, 325}, {599, 325}, {612, 325}, {612, 309}, {599, 309}}}},     // Hard 10
    {56, {{{650, 348}, {637, 348}, {637, 364}, {649, 364}, {662, 364}, {675, 364}, {675, 348}, {662, 348}}}},     // Two
    {57, {{{586, 348}, {573, 348}, {573, 364}, {586, 364}, {599, 364}, {612, 364}, {612, 348}, {599, 348}}}},     // Three
    {58, {{{609, 192}, {574, 192}, {574, 207}, {609, 207}, {639, 206}, {675, 206}, {675, 192}, {639, 192}}}},     // Seven
    {59, {{{586, 387}, {573, 387}, {573, 403}, {586, 403}, {599, 403}, {612, 403}, {612, 387}, {599, 387}}}},     // Eleven
    {60, {{{650, 387}, {637, 387}, {637, 403}, {649, 403}, {662, 403}, {675, 403}, {675, 387}, {662, 387}}}},     // Twelve
    {61, {{{609, 231}, {574, 231}, {574, 246}, {609, 246}, {639, 245}, {675, 245}, {675, 231}, {639, 231}}}},     // Craps
    {62, {{{527, 259}, {527, 308}, {527, 357}, {527, 407}, {721, 407}, {721, 357}, {721, 308}, {721, 259}}}},     // C and E
    {63, {{{609, 427}, {574, 427}, {574, 440}, {609, 440}, {639, 440}, {675, 440}, {675, 427}, {639, 427}}}},     // Horn
    {64, {{{586, 418}, {573, 418}, {573, 440}, {586, 440}, {599, 440}, {612, 440}, {612, 418}, {599, 418}}}},     // World
    {84, {{{609, 167}, {573, 167}, {573, 191}, {609, 191}, {639, 191}, {675, 191}, {675, 167}, {639, 167}}}},     // All Small
    {85, {{{609, 237}, {573, 237}, {573, 261}, {609, 261}, {639, 261}, {675, 261}, {675, 237}, {639, 237}}}},     // All Tall
    {86, {{{609, 284}, {573, 284}, {573, 306}, {609, 306}, {639, 306}, {675, 306}, {675, 284}, {639, 284}}}},     // Make All
    {87, {{{609, 329}, {573, 329}, {573, 351}, {609, 351}, {639, 351}, {675, 351}, {675, 329}, {639, 329}}}},     // 4 Rolls No 7
    {88, {{{609, 419}, {573, 419}, {573, 441}, {609, 441}, {639, 441}, {675, 441}, {675, 419}, {639, 419}}}},     // Point 7
    {89, {{{609, 374}, {573, 374}, {573, 396}, {609, 396}, {639, 396}, {675, 396}, {675, 374}, {639, 374}}}},     // 7 Point 7
    {91, {{{609, 156}, {574, 156}, {574, 169}, {609, 169}, {639, 169}, {675, 169}, {675, 156}, {639, 156}}}},     // Fire
}};

// Over 7, Under 7 and the hop bets (slots 65..83): seat s at (x0 + 5(s - 1), y0).
constexpr std::array<DesignPoint, 19> OneRollRowStart{{
    {575, 193}, {638, 193},                                     // 65 Over 7, 66 Under 7
    {575, 218}, {575, 268}, {638, 218}, {638, 293},             // 67 Hop 13 .. 70 Hop 16
    {575, 243}, {575, 293}, {638, 268}, {638, 318}, {638, 393}, // 71 Hop 22 .. 75 Hop 26
    {638, 243}, {638, 343}, {638, 418}, {575, 318},             // 76 Hop 33 .. 79 Hop 36
    {638, 368}, {575, 343}, {575, 393},                         // 80 Hop 44 .. 82 Hop 46
    {575, 368},                                                 // 83 Hop 55
}};

// Number boxes: x shift of each seat's corner, and each group's upper and lower row.
constexpr std::array<int, 8> NumberBoxShift{0, -28, -28, 0, 444, 472, 472, 444};
// A run of six consecutive slots, one per number box, that share two row heights. FirstSlot + n is
// the slot of box n, so in the Buy group n = 4 is Buy 9 and n = 5 is Buy 10.
struct NumberGroup {
    int FirstSlot, UpperY, LowerY;
};
// The first slots lie six apart, so the seven groups fill slots 1..42 without gap or overlap.
// Place and Buy have equal rows and therefore share their points, apart from the two set
// separately in InitCheckPositions.
constexpr std::array<NumberGroup, 7> NumberGroups{{
    {1, 92, 117},    // Lay
    {7, 44, 67},     // Don't Come on its number
    {13, 39, 62},    // Don't Come Odds
    {19, 162, 197},  // Come on its number
    {25, 169, 191},  // Come Odds
    {31, 139, 221},  // Place
    {37, 139, 221},  // Buy
}};

// Used while the Big 6 and 8 option is on, because those bets then take up the corners.
constexpr SeatPoints MidwayInCentre{{{609, 145}, {574, 145}, {574, 168}, {609, 168},
                                     {639, 168}, {674, 168}, {674, 145}, {639, 145}}};
// These points lie among those of Big 6 and Big 8, for example (160, 355) beside Big 6's (158,
// 361), so the two layouts exclude each other. StackStepQuarters picks its lean by the same flag,
// and the two choices must stay in step.
constexpr SeatPoints MidwayInCorners{{{158, 324}, {160, 355}, {182, 377}, {213, 379},
                                      {1035, 379}, {1066, 377}, {1088, 355}, {1090, 324}}};

// Rail spots 1..4 of seats 1..8, running round the rail from the top-left corner.
constexpr std::array<std::array<DesignPoint, 4>, 8> RailPoints{{
    {{{132, 21}, {68, 55}, {26, 116}, {16, 189}}},
    {{{16, 267}, {16, 328}, {22, 391}, {50, 448}}},
    {{{99, 494}, {152, 516}, {220, 521}, {281, 521}}},
    {{{349, 521}, {405, 521}, {461, 521}, {517, 521}}},
    {{{747, 521}, {803, 521}, {859, 521}, {915, 521}}},
    {{{977, 521}, {1039, 521}, {1101, 515}, {1157, 489}}},
    {{{1204, 439}, {1228, 382}, {1232, 320}, {1232, 257}}},
    {{{1232, 188}, {1222, 116}, {1183, 57}, {1117, 21}}},
}};

// Seat and slot are checked apart before they are combined, since a bad pair could otherwise yield
// the index of a different pair. Seat 0 passes here, although the layout tables start at seat 1.
int CheckedIndex(SeatIndex seat, int slot)
{
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= SlotCount)
        throw RunTimeError(ErrSubscript);
    return SeatSlotIndex(seat, slot);
}

} // namespace

// The index is checked before either coordinate is written, so a bad pair throws with both arrays
// unchanged.
void SetBetSpot(SeatIndex seat, int slot, std::int32_t x, std::int32_t y)
{
    const int i = CheckedIndex(seat, slot);
    Checks.BetSpotX[i] = x;
    Checks.BetSpotY[i] = y;
}

std::int32_t BetSpotXOf(SeatIndex seat, int slot) { return Checks.BetSpotX[CheckedIndex(seat, slot)]; }
std::int32_t BetSpotYOf(SeatIndex seat, int slot) { return Checks.BetSpotY[CheckedIndex(seat, slot)]; }

// Reads the fixed rail table, not the stored positions, so the result does not depend on which
// register lies on the spot.
DesignPoint RailSpotPoint(SeatIndex seat, int spot)
{
    if (seat < 1 || seat > PlayerSeatCount || spot < 1 || spot > 4)
        throw RunTimeError(ErrSubscript);
    return RailPoints[seat - 1][spot - 1];
}

// Gives seat 1's point, without the shift of 5 units per seat. StackStepQuarters derives the lean
// of slots 65..83 from it: X = 575 marks the left column, and Y = 368 gives (368 - 318) / 25 = 2
// quarters. Moving a row in the table therefore changes how its stacks lean as well.
DesignPoint OneRollRowPoint(int slot)
{
    if (slot < 65 || slot > 83) throw RunTimeError(ErrSubscript);
    return OneRollRowStart[slot - 65];
}

void InitCheckPositions()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        // Seats 1, 2, 7 and 8 use the upper row. For seat 2 and slot 33, the third Place box, the
        // point is x = 267 + 54 * 2 - 28 = 347, y = 139.
        const bool upperRow = seat <= 2 || seat >= 7;
        for (const NumberGroup& group : NumberGroups)
            for (int n = 0; n < 6; ++n)
                SetBetSpot(seat, group.FirstSlot + n, 267 + 54 * n + NumberBoxShift[seat - 1],
                           upperRow ? group.UpperY : group.LowerY);
        for (const SlotPoints& row : FixedPoints)
            SetBetSpot(seat, row.Slot, row.Points[seat - 1].X, row.Points[seat - 1].Y);
        // Seat 3 on slot 70 has k = 5 and gets x = 638 + 5 * 2 = 648, y = 293.
        for (int k = 0; k < static_cast<int>(OneRollRowStart.size()); ++k)
            SetBetSpot(seat, 65 + k, OneRollRowStart[k].X + 5 * (seat - 1), OneRollRowStart[k].Y);
    }
    // Two Buy points stand one unit off the Place points they otherwise share.
    SetBetSpot(8, 41, 928, BetSpotYOf(8, 41));   // Buy 9
    // The loop's formula gives 267 + 54 * 4 + 444 = 927 for seat 8 and 267 + 54 * 5 + 0 = 537 for
    // seat 4. Both corrections must follow the loop, which would overwrite them, and they keep the
    // Y it stored.
    SetBetSpot(4, 42, 538, BetSpotYOf(4, 42));   // Buy 10
}

// Must run again whenever UseBig6And8 changes, and before RebuildMidwayStacks, which builds from
// the points stored here.
void SetMidwayCheckPositions()
{
    const SeatPoints& points = Game.UseBig6And8 != 0 ? MidwayInCentre : MidwayInCorners;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        SetBetSpot(seat, 90, points[seat - 1].X, points[seat - 1].Y);
}

// Stores each spot's point under the register that RailSlotMap puts there, so it has to run after
// the map changes and before RebuildRailStacks. A seat outside 1..8 is ignored without an error.
void SetRailStackPositions(SeatIndex seat)
{
    if (seat < 1 || seat > PlayerSeatCount) return;
    for (int spot = 1; spot <= 4; ++spot) {
        const std::int32_t reg = Game.RailSlotMap[seat + SeatCount * spot];
        // An empty or foreign map entry throws here instead of moving a table bet's position.
        // Spots handled earlier in the loop keep their new points.
        if (reg < FirstCheckStack || reg > 199) throw RunTimeError(ErrSubscript);
        const DesignPoint p = RailPoints[seat - 1][spot - 1];
        SetBetSpot(seat, reg, p.X, p.Y);
    }
}
