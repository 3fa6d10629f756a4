#include <gtest/gtest.h>

#include "core/Errors.h"

#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"

namespace {

struct SpotCase {
    SeatIndex Seat;
    int Slot;
    int X, Y;
};

class CheckPositions : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

// Points read off the layout tables, including the odd ones out.
TEST_F(CheckPositions, TablePointsIncludingExceptions)
{
    const SpotCase cases[] = {
        {1, 1, 267, 92},     // Lay 4, seat 1 in the upper row of the left end
        {3, 6, 509, 117},    // Lay 10, seat 3: 267 + 270 - 28, lower row
        {5, 19, 711, 197},   // Come 4, right end, lower row
        {7, 30, 1009, 169},  // Come Odds 10, upper row
        {8, 35, 927, 139},   // Place 9
        {8, 41, 928, 139},   // Buy 9 sits one unit right of Place 9
        {4, 36, 537, 221},   // Place 10
        {4, 42, 538, 221},   // Buy 10 sits one unit right of Place 10
        {2, 37, 239, 139},   // Buy 4 otherwise shares Place 4's point
        {3, 53, 636, 286},   // Hard 6, seat 3: one unit left of its Hard 8
        {3, 54, 637, 325},
        {3, 56, 637, 364},
        {3, 60, 637, 403},
        {1, 43, 127, 160},   // Pass Line
        {8, 91, 639, 156},   // Fire
        {4, 62, 527, 407},   // C and E
        {1, 65, 575, 193},   // Over 7, seats in a row 5 units apart
        {8, 65, 610, 193},
        {6, 83, 600, 368},   // Hop 55
        {2, 89, 573, 374},   // 7 Point 7
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.Seat << " slot " << c.Slot);
        EXPECT_EQ(BetSpotXOf(c.Seat, c.Slot), c.X);
        EXPECT_EQ(BetSpotYOf(c.Seat, c.Slot), c.Y);
    }
}

TEST_F(CheckPositions, EverySeatHasAPointOnEveryTableBetAndSeatZeroNone)
{
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        for (int slot = 1; slot <= 91; ++slot) {
            SCOPED_TRACE(testing::Message() << "seat " << seat << " slot " << slot);
            EXPECT_GT(BetSpotXOf(seat, slot), 0);
            EXPECT_GT(BetSpotYOf(seat, slot), 0);
            // Seats 1..4 at the left end, 5..8 at the right, outside the centre area.
            if (slot <= 51 && slot != 90) {
                EXPECT_EQ(BetSpotXOf(seat, slot) < 624, seat <= 4);
            }
        }
    for (int slot = 0; slot < SlotCount; ++slot) EXPECT_EQ(BetSpotXOf(0, slot), 0);
    for (int slot = 92; slot <= 99; ++slot) EXPECT_EQ(BetSpotXOf(1, slot), 0);
}

TEST_F(CheckPositions, MidwayFollowsBigSixAndEightOnly)
{
    Game.UseBig6And8 = FlagOff;
    SetMidwayCheckPositions();
    EXPECT_EQ(BetSpotXOf(1, 90), 158);
    EXPECT_EQ(BetSpotYOf(1, 90), 324);
    const ChecksState before = Checks;

    Game.UseBig6And8 = FlagOn;
    Game.UseMidwayBet = FlagOff;
    SetMidwayCheckPositions();
    EXPECT_EQ(BetSpotXOf(1, 90), 609);
    EXPECT_EQ(BetSpotYOf(1, 90), 145);
    EXPECT_EQ(BetSpotXOf(6, 90), 674);
    for (SeatIndex seat = 0; seat <= 8; ++seat)
        for (int slot = 0; slot < SlotCount; ++slot)
            if (slot != 90) {
                EXPECT_EQ(Checks.BetSpotX[SeatSlotIndex(seat, slot)], before.BetSpotX[SeatSlotIndex(seat, slot)]);
            }
}

TEST_F(CheckPositions, RailPointBelongsToTheSpotNotTheRegister)
{
    const std::int32_t oldX = BetSpotXOf(1, 102);
    Game.RailSlotMap[1 + 9 * 2] = 107;
    SetRailStackPositions(1);
    EXPECT_EQ(BetSpotXOf(1, 107), 68);
    EXPECT_EQ(BetSpotYOf(1, 107), 55);
    EXPECT_EQ(BetSpotXOf(1, 102), oldX);   // the register taken off keeps its point
    EXPECT_EQ(BetSpotXOf(6, 104), 1157);   // default map: spot 4 shows register 104
    EXPECT_EQ(BetSpotYOf(6, 104), 489);
}

TEST_F(CheckPositions, RailForSeatsOutsideOneToEightStoresNothing)
{
    const ChecksState before = Checks;
    Game.RailSlotMap[0 + 9 * 1] = 150;
    SetRailStackPositions(0);
    SetRailStackPositions(9);
    SetRailStackPositions(-1);
    EXPECT_EQ(Checks.BetSpotX, before.BetSpotX);
    EXPECT_EQ(Checks.BetSpotY, before.BetSpotY);
}

TEST_F(CheckPositions, RailValuesOutsideTheRegistersAreRefusedAfterEarlierSpots)
{
    for (int bad : {99, 200, 0, -5, 5000}) {
        SCOPED_TRACE(bad);
        ResetAllState();
        Game.RailSlotMap[2 + 9 * 1] = 150;
        Game.RailSlotMap[2 + 9 * 3] = bad;
        Game.RailSlotMap[2 + 9 * 4] = 160;
        EXPECT_THROW(SetRailStackPositions(2), RunTimeError);
        EXPECT_EQ(BetSpotXOf(2, 150), 16);    // spot 1 was already stored
        EXPECT_EQ(BetSpotYOf(2, 150), 267);
        EXPECT_EQ(BetSpotXOf(2, 160), 0);     // spot 4, after the bad one, was not
    }
}

TEST_F(CheckPositions, WritesAndReadsOutsideTheTableThrow)
{
    EXPECT_THROW(SetBetSpot(9, 1, 1, 1), RunTimeError);
    EXPECT_THROW(SetBetSpot(1, 201, 1, 1), RunTimeError);
    EXPECT_THROW(SetBetSpot(-1, 1, 1, 1), RunTimeError);
    EXPECT_THROW(BetSpotXOf(1, -1), RunTimeError);
    EXPECT_NO_THROW(SetBetSpot(8, 200, 5, 6));
    EXPECT_EQ(BetSpotYOf(8, 200), 6);
}

} // namespace
