/*
 * Checks the texts FigureRollFrequencies gives for one dice event over the session, and the list
 * that maps positions to events and captions. Some figures come from played throws, others from
 * gap histograms written directly to reach long gaps and inconsistent counts.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "stats/RollFrequencies.h"

using namespace statstest;

namespace {

class RollFrequencies : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
    }
};

TEST_F(RollFrequencies, NoRollYet)
{
    // Nothing has been rolled, so the percentage and the average have a zero divisor and fall back
    // to 0.
    const RollFrequencyFigures f = FigureRollFrequencies(7);
    EXPECT_EQ(f.SessionRolls, "0");
    EXPECT_EQ(f.EventCount, "0");
    EXPECT_EQ(f.ActualPercent, "0");
    EXPECT_EQ(f.AverageGap, "0");
}

TEST_F(RollFrequencies, FirstAppearanceAfterFiveRolls)
{
    for (int k = 0; k < 4; ++k) Roll(1, 2);
    Roll(6, 6);                                    // the 12 comes on the fifth roll
    const RollFrequencyFigures f = FigureRollFrequencies(12);
    // The first appearance is measured from the start of the session, so roll 5 gives a gap of 5.
    EXPECT_EQ(f.Buckets[5], 1);
    EXPECT_EQ(f.AverageGap, "5.00");
    EXPECT_EQ(f.SessionRolls, "5");
    EXPECT_EQ(f.EventCount, "1");
    EXPECT_EQ(f.ActualPercent, "20.00");
    EXPECT_EQ(f.SinceLast, "0");
}

TEST_F(RollFrequencies, LongGapsEnterTheAverageWithTheirLength)
{
    // Bucket 200 counts the long gaps and bucket 0 holds their summed length, so the average is
    // (250 + 10) / 2 = 130.00.
    Stats.RollGapHistogram[RollGapIndex(7, 200)] = 1;
    Stats.RollGapHistogram[RollGapIndex(7, 0)] = 250;
    Stats.RollGapHistogram[RollGapIndex(7, 10)] = 1;
    Game.RollEventCounts[18] = 3;
    Game.RollEventCounts[RollEventIndex(18, 7)] = 1;
    const RollFrequencyFigures f = FigureRollFrequencies(7);
    EXPECT_EQ(f.AverageGap, "130.00");
    EXPECT_EQ(f.ActualPercent, "33.33");
    // Huge counts are summed in 64 bits.
    Stats.RollGapHistogram[RollGapIndex(7, 199)] = 2000000000;
    // 199 * 2000000000 is 398 billion, far past 32 bits; the two earlier gaps barely move the
    // average.
    EXPECT_EQ(FigureRollFrequencies(7).AverageGap, "199.00");
    // A damaged histogram: gaps without appearances.
    Stats.RollGapHistogram.fill(0);
    Stats.RollGapHistogram[RollGapIndex(7, 0)] = 400;
    // A length of 400 with no gap counted would divide by zero, so the average reads 0.
    EXPECT_EQ(FigureRollFrequencies(7).AverageGap, "0");
}

TEST(RollFrequencyList, EntriesAndProbabilities)
{
    EXPECT_STREQ(RollFrequencyCaption(0), "Number 2 (1.1)");
    EXPECT_EQ(RollFrequencyEvent(33), 7);
    EXPECT_STREQ(RollFrequencyCaption(33), "Any 7");
    EXPECT_EQ(RollFrequencyEvent(87), 89);
    // Positions run from 0 to 87; one past the end gives event 0.
    EXPECT_EQ(RollFrequencyEvent(88), 0);
    // Out of 36 throws: 6 / 36 for a 7 or for one face of one die, 1 / 36 for 1.1.
    EXPECT_EQ(ProbablePercentText(7, false), "16.67");
    EXPECT_EQ(ProbablePercentText(2, false), "2.78");
    EXPECT_EQ(ProbablePercentText(78, false), "16.67");
}

}  // namespace
