/*
 * Checks where the arrow keys take the key-in spot on the table. A spot is a number: bets run from
 * 1 to 91 and the rail registers from 100 to 199. The tests start from a reset game, set the few
 * Game fields a rule depends on, and ask NextKeyInSpot for the next spot, AimKeyInTag for the spot
 * really meant, or ArrowForRotation for the arrow as seen on a turned table. NextKeyInSpot also
 * depends on earlier moves, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/input/KeyInNavigation.h"
#include "table/input/TableInput.h"

namespace {

class KeyInNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    static std::int32_t Move(std::int32_t tag, Arrow arrow, SeatIndex seat) { return NextKeyInSpot(tag, arrow, seat); }
};

// Out and back: each row goes from a spot by one arrow and comes back by another.
struct RoundTrip {
    const char* Name;
    SeatIndex Seat;
    std::int32_t From;
    Arrow Out;
    std::int32_t Via;
    Arrow Back;
};

TEST_F(KeyInNavigationTest, RoundTripsComeBackToWhereTheyStarted)
{
    const RoundTrip rows[] = {
        {"seat 1 Place 4 left to Don't Come, right back", 1, 31, Arrow::Left, 48, Arrow::Right},
        {"seat 6 Lay 4 left to Fire, right back", 6, 1, Arrow::Left, 91, Arrow::Right},
        {"seat 3 Place 8 down to Come, up back", 3, 34, Arrow::Down, 45, Arrow::Up},
        {"seat 1 Come Odds 5 down to Come, up back", 1, 26, Arrow::Down, 45, Arrow::Up},
        {"seat 1 Don't Come down to Come, up back", 1, 48, Arrow::Down, 45, Arrow::Up},
        {"seat 4 Place 10 right to Fire, left back", 4, 36, Arrow::Right, 91, Arrow::Left},
        {"seat 7 Come 10 right to Don't Come, left back", 7, 24, Arrow::Right, 48, Arrow::Left},
        {"seat 1 Place 6 up to Lay 6, down back", 1, 33, Arrow::Up, 3, Arrow::Down},
        {"seat 5 Come Odds 9 up to Lay 9, down back", 5, 29, Arrow::Up, 5, Arrow::Down},
        {"seat 2 Come 8 left, right back", 2, 22, Arrow::Left, 21, Arrow::Right},
        {"Pass Line and its odds, seat 1", 1, 43, Arrow::Left, 44, Arrow::Right},
        {"Hard 4 and Hard 6", 3, 52, Arrow::Right, 53, Arrow::Left},
        {"Hop 14 and Hop 24", 2, 68, Arrow::Right, 73, Arrow::Left},
        {"Big 6 and Big 8", 2, 50, Arrow::Right, 51, Arrow::Left},
        {"Field up to Come, seat 3", 3, 49, Arrow::Up, 45, Arrow::Down},
    };
    for (const RoundTrip& row : rows) {
        // The way back depends on the spot last left: for seat 1, Up from 45 must give 26 in one
        // row and 48 in the next. The reset keeps one row's walk from steering another's.
        SetUp();
        const std::int32_t via = Move(row.From, row.Out, row.Seat);
        EXPECT_EQ(via, row.Via) << row.Name;
        // The way back starts from the spot really reached, not from row.Via, so a wrong first
        // step can fail both checks.
        EXPECT_EQ(Move(via, row.Back, row.Seat), row.From) << row.Name;
    }
}

TEST_F(KeyInNavigationTest, FireOrSevenAndTheLinesByTheirRules)
{
    // With the flag as the reset leaves it, the same press reaches Fire at 91, as the seat 6 row
    // of the round trips shows.
    Game.UseFireBet = 0;
    EXPECT_EQ(Move(1, Arrow::Left, 6), 58);              // without Fire: Seven
    EXPECT_EQ(Move(58, Arrow::Right, 6), 1);             // and back to the row left
    EXPECT_EQ(Move(58, Arrow::Up, 6), 58);               // Seven up stays without Fire
    Game.Point = 0;
    EXPECT_EQ(Move(43, Arrow::Right, 1), 46);            // DP on the come-out
    Game.Point = 8;
    EXPECT_EQ(Move(43, Arrow::Right, 1), 47);            // with a point
    Game.UseBig6And8 = 0;
    Game.UseMidwayBet = FlagOn;
    EXPECT_EQ(Move(46, Arrow::Down, 1), 90);             // 51/90/stay
    Game.UseMidwayBet = 0;
    EXPECT_EQ(Move(46, Arrow::Down, 1), 46);
    // Midway is off by now, so this step does not tell which bet wins when both are on.
    Game.UseBig6And8 = FlagOn;
    EXPECT_EQ(Move(46, Arrow::Down, 1), 51);
    Game.PropAreaStyle = 2;
    EXPECT_EQ(Move(62, Arrow::Right, 1), 68);            // display 2
    Game.PropAreaStyle = 3;
    EXPECT_EQ(Move(62, Arrow::Right, 1), 85);            // display 3
}

TEST_F(KeyInNavigationTest, RailSpotsCycleAndRememberTheSpotLeft)
{
    // The map is flat, with SeatCount entries to a spot. It gives the register a seat shows at
    // that spot, so the checks hold whatever registers the reset puts there.
    const auto rail = [](SeatIndex seat, int spot) { return Game.RailSlotMap[seat + SeatCount * spot]; };
    EXPECT_EQ(Move(rail(2, 3), Arrow::Up, 2), rail(2, 2));
    EXPECT_EQ(Move(rail(2, 1), Arrow::Up, 2), rail(2, 4));
    const std::int32_t odds = Move(rail(2, 3), Arrow::Right, 2);
    EXPECT_EQ(odds, 44);
    // Left from 44 must return to spot 3, the one left, and not to a fixed end of the rail.
    EXPECT_EQ(Move(odds, Arrow::Left, 2), rail(2, 3));
    EXPECT_EQ(Move(rail(4, 4), Arrow::Right, 4), rail(4, 1));
    EXPECT_EQ(Move(rail(8, 1), Arrow::Down, 8), rail(8, 4));
}

TEST_F(KeyInNavigationTest, BuySpotsMoveAsTheirPlaceSpots)
{
    EXPECT_EQ(Move(41, Arrow::Right, 1), 36);
    // A bet on 42 makes the Buy spot the one meant for seat 1, where the bare move from 41 gave
    // Place 10 at 36.
    Game.BetAmounts[SeatSlotIndex(1, 42)] = Dollars(10);
    EXPECT_EQ(AimKeyInTag(Move(41, Arrow::Right, 1), 1), 42);
    EXPECT_EQ(AimKeyInTag(42, 2), 36);                     // seat 2 has no Buy 10
    Game.PropAreaStyle = 1;
    EXPECT_EQ(AimKeyInTag(90, 1), 51);                     // Midway is not on the table
    Game.PropAreaStyle = 2;
    EXPECT_EQ(AimKeyInTag(90, 1), 90);
}

TEST_F(KeyInNavigationTest, ArrowsFollowTheScreenAtEveryRotation)
{
    // A table turned by 90 shifts the pressed arrow one step clockwise, so Left moves Up and Up
    // moves Right. The rows at 45 and 315 still count as upright.
    struct Row {
        std::int32_t Angle;
        Arrow Pressed, Moves;
    } rows[] = {{0, Arrow::Left, Arrow::Left},   {45, Arrow::Up, Arrow::Up},     {90, Arrow::Left, Arrow::Up},
                {90, Arrow::Up, Arrow::Right},   {90, Arrow::Down, Arrow::Left}, {180, Arrow::Left, Arrow::Right},
                {180, Arrow::Up, Arrow::Down},   {270, Arrow::Left, Arrow::Down}, {270, Arrow::Down, Arrow::Right},
                {315, Arrow::Left, Arrow::Left}, {359, Arrow::Right, Arrow::Right}};
    for (const Row& row : rows) EXPECT_EQ(ArrowForRotation(row.Pressed, row.Angle), row.Moves) << row.Angle;
}

TEST_F(KeyInNavigationTest, NoWalkEverLeavesTheTableBetsAndRegisters)
{
    // The Game fields serve as loop counters, so the rules see each setting directly. Nothing is
    // reset between walks, so the spots remembered from earlier ones must not lead off the table
    // either. That makes 2 x 3 x 8 x 191 x 4 = 36672 moves.
    for (Game.UseBig6And8 = 0; Game.UseBig6And8 >= -1; --Game.UseBig6And8)
        for (Game.PropAreaStyle = 1; Game.PropAreaStyle <= 3; ++Game.PropAreaStyle)
            for (SeatIndex seat = 1; seat <= 8; ++seat)
                for (std::int32_t tag = 1; tag <= 199; ++tag) {
                    // 92 to 99 are neither bets nor registers, so they are no valid start, and the
                    // check below refuses them as a result too.
                    if (tag >= 92 && tag <= 99) continue;
                    for (Arrow arrow : {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down}) {
                        const std::int32_t next = Move(tag, arrow, seat);
                        EXPECT_TRUE((next >= 1 && next <= 91) || (next >= 100 && next <= 199))
                            << "seat " << seat << " tag " << tag << " -> " << next;
                    }
                }
}

} // namespace
