/*
 * Checks the texts FigureHands builds from the shared Game and Stats tables for a period, a seat
 * mask and a counts-or-percentages switch. The tests either write counters straight into those
 * tables or play throws through Roll, then compare strings. SetUp empties the tables and seats two
 * players first.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "stats/HandsFigures.h"

using namespace statstest;

namespace {

class Hands : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(1000));
    }
};

TEST_F(Hands, AveragesAndMaxima)
{
    struct Case {
        int Rolls, Hands;
        const char* Expected;
    };
    // Rolls per hand, without trailing zeros: 10 / 4 gives 2.5 but 12 / 4 gives 3. No hands yields
    // 0 rather than a division by zero.
    const Case cases[] = {{10, 4, "2.5"}, {12, 4, "3"}, {0, 0, "0"}};
    for (const Case& c : cases) {
        Game.RollEventCounts[18] = c.Rolls;
        Stats.HandCount[18] = c.Hands;
        EXPECT_EQ(FigureHands(2, 0, false).AverageRolls, c.Expected) << c.Rolls << "/" << c.Hands;
    }
    Stats.MostRollsInHand[StatColumn(1, 2)] = 5;
    Stats.MostRollsInHand[StatColumn(2, 2)] = 9;
    Stats.HandCount[StatColumn(1, 2)] = 3;
    Stats.HandCount[StatColumn(2, 2)] = 1;
    // The mask has one bit per seat, here seats 1 and 2. Maxima combine as the larger value (5 and
    // 9 give 9), hand counts as a sum (3 + 1 = 4).
    const HandsFigures both = FigureHands(2, (1 << 1) | (1 << 2), false);
    EXPECT_EQ(both.MostRolls, "9");
    EXPECT_EQ(both.HandTotal, "4");
}

TEST_F(Hands, ComeOutTableAsCountsAndShares)
{
    Roll(1, 1);                    // a come-out 2: a miss
    Roll(3, 3);                    // point 6
    Roll(3, 4);                    // seven-out on the 6
    HandsFigures counts = FigureHands(2, 0, false);
    EXPECT_EQ(counts.ComeOutRolls[2], "1");
    EXPECT_EQ(counts.Misses[2], "1");
    EXPECT_EQ(counts.Misses[6], "1");
    EXPECT_EQ(counts.Misses[7], "");           // never written
    EXPECT_EQ(counts.Passes[2], "");
    EXPECT_EQ(counts.ComeOutRolls[13], "2");
    EXPECT_EQ(counts.Misses[15], "1");         // the seven-out counts in "Points"
    EXPECT_EQ(counts.Misses[14], "1");
    EXPECT_EQ(counts.AveragePasses, "0");
    const HandsFigures shares = FigureHands(2, 0, true);
    EXPECT_EQ(shares.ComeOutRolls[13], "100.00");
    // One of the two come-out rolls was a 2, hence 50.00.
    EXPECT_EQ(shares.ComeOutRolls[2], "50.00");
    EXPECT_EQ(shares.ComeOutRolls[3], "0");
    EXPECT_EQ(shares.TotalRolls, "3");         // the upper block stays in counts
    ResetAllState();
    EXPECT_EQ(FigureHands(2, 0, true).ComeOutRolls[13], "0");
}

TEST_F(Hands, HandPeriodsShowRolls)
{
    Roll(2, 2);
    Roll(1, 2);
    // For the current hand HandTotal gives the rolls made so far, not a number of hands, which
    // would be 1.
    EXPECT_EQ(FigureHands(0, 0, false).HandTotal, "2");
    EXPECT_EQ(FigureHands(0, 1 << 2, false).HandTotal, "0");   // Bob did not start the hand
}

}  // namespace
