#include <gtest/gtest.h>

#include <limits>

#include "StatsTable.h"

using namespace statstest;

class RollCounting : public testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(RollCounting, GapOfTwoHundredFiftyGoesToTheLastBucketWithItsLength)
{
    Roll(1, 1);                                  // event 2, one roll after the session began
    for (int i = 0; i < 249; ++i) Roll(3, 4);    // no event 2
    Roll(1, 1);                                  // 250 rolls after the last one
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(2, 1)], 1);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(2, 200)], 1);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(2, 0)], 250);
    EXPECT_EQ(Stats.RollsSinceEvent[2], 0);
    EXPECT_EQ(Stats.RollsSinceEvent[0], 251);    // event 0 holds the session's rolls
    EXPECT_EQ(Stats.RollsSinceEvent[90], 251);
}

TEST_F(RollCounting, GapsBelowTwoHundredAreExact)
{
    Roll(3, 4);
    Roll(3, 4);                                  // consecutive: gap 1
    for (int i = 0; i < 198; ++i) Roll(1, 1);
    Roll(3, 4);                                  // gap 199
    Roll(1, 1);
    for (int i = 0; i < 199; ++i) Roll(1, 1);
    Roll(3, 4);                                  // gap 201
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(43, 1)], 2);   // the first roll and the second
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(43, 199)], 1);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(43, 200)], 1);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(43, 0)], 201);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(65, 0)], 0);     // both throws make event 65
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(65, 1)], 402);
    EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(0, 1)], 0);      // event 0 has no histogram
}

// A rolls-since count below zero (no file brings one; only a table written directly) makes a
// gap below zero, counted in bucket 0 as a gap of 0, beside the gaps at either end of the
// exact buckets.
TEST_F(RollCounting, AGapBelowZeroCountsInBucketZero)
{
    struct Case {
        std::int32_t Since;     // the count before the roll, which adds one
        int Bucket;
        std::int32_t BucketZero;
    };
    for (const Case c : {Case{-3, 0, 1}, Case{-1, 0, 1}, Case{0, 1, 0}, Case{198, 199, 0}, Case{199, 200, 200}}) {
        ResetAllState();
        Stats.RollsSinceEvent[43] = c.Since;
        Roll(3, 4);
        if (c.Bucket != 0) {
            EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(43, c.Bucket)], 1) << "since " << c.Since;
        }
        EXPECT_EQ(Stats.RollGapHistogram[RollGapIndex(43, 0)], c.BucketZero) << "since " << c.Since;
        EXPECT_EQ(Stats.RollsSinceEvent[43], 0);
    }
}

TEST_F(RollCounting, CountRollEventRefusesEventsOutsideTheTable)
{
    EXPECT_FALSE(CountRollEvent(91));
    EXPECT_FALSE(CountRollEvent(-1));
    EXPECT_NE(Game.LastErrorText.find("Count roll event"), std::string::npos);
    for (int v : Game.RollEventCounts) EXPECT_EQ(v, 0);
    EXPECT_TRUE(CountRollEvent(90));
    EXPECT_EQ(Events(0, 90), 1);
    EXPECT_FALSE(CountRollStatistics(0, 3));
    EXPECT_FALSE(CountRollStatistics(3, 7));
    EXPECT_EQ(Events(0, 0), 0);
    EXPECT_FALSE(CountRollOutcome(13, 0));
    EXPECT_FALSE(CountRollOutcome(7, 7));
    EXPECT_EQ(Stats.HandComeOutRolls, 0);
}

TEST_F(RollCounting, NobodySeatedCountsTheTableAndEveryonesRollsAtTheTable)
{
    Roll(2, 3);
    Roll(6, 6);
    EXPECT_EQ(Events(0, 0), 2);
    EXPECT_EQ(Stats.HandCount[18], 1);
    for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
        EXPECT_EQ(Game.RollsPlayed[seat + 18], 2);
        if (seat == 0) continue;
        for (int p = 0; p < PeriodCount; ++p) {
            EXPECT_EQ(Events(seat + 9 * p, 0), 0);
            EXPECT_EQ(Stats.HandCount[seat + 9 * p], 0);
            EXPECT_EQ(ComeOut(seat + 9 * p, 5, 0), 0);
        }
    }
}

TEST_F(RollCounting, ComeOutPassesMissesAndThePointCountWhereThePartsSay)
{
    Seat(1, "Ann", Dollars(100));
    Roll(3, 4);                                  // come-out 7: a pass and a come-out roll, no hand end
    EXPECT_EQ(ComeOut(18, 7, 0), 1);
    EXPECT_EQ(ComeOut(18, 7, 1), 1);
    EXPECT_EQ(Stats.HandCount[18], 1);
    Roll(3, 3);                                  // point 6
    Roll(2, 4);                                  // point made: pass at 6, no come-out roll
    EXPECT_EQ(ComeOut(18, 6, 1), 1);
    EXPECT_EQ(ComeOut(19, 6, 1), 1);
    EXPECT_EQ(ComeOut(18, 6, 0), 1);             // only the roll that set the point
    Roll(4, 5);                                  // point 9
    Roll(1, 6);                                  // seven-out: a miss at 9, not at 7
    EXPECT_EQ(ComeOut(18, 9, 2), 1);
    EXPECT_EQ(ComeOut(18, 7, 2), 0);
    EXPECT_EQ(Stats.HandMisses, 0);              // the hand ended
    Roll(1, 2);                                  // the next hand's first roll
    EXPECT_EQ(Stats.HandCount[0], 1);
    EXPECT_EQ(Stats.HandCount[18], 2);
    EXPECT_EQ(Stats.HandCount[36], 2);
    EXPECT_EQ(ComeOut(18, 3, 2), 1);
    EXPECT_GE(Stats.MostRollsInHand[18], Events(0, 0));
}

// A short game: a natural, a point made, dice passed during the hand, the credited player
// leaving, a seven-out, and the next hand.
TEST_F(RollCounting, ScriptedGameAgainstHandWorkedCounts)
{
    Seat(1, "Ann", Dollars(500));
    Seat(2, "Bob", Dollars(500));
    ASSERT_EQ(Dice.OriginalShooter, 1);

    Roll(3, 4);     // 1: come-out 7, pass
    Roll(2, 4);     // 2: point 6
    Roll(1, 5);     // 3: point made
    Roll(5, 5);     // 4: point 10
    Game.Shooter = 2;                            // Ann hands the dice to Bob mid-hand
    Roll(4, 4);     // 5: nothing; still Ann's hand
    EXPECT_EQ(Events(1, 0), 5);
    EXPECT_EQ(Events(2, 0), 0);
    Leave(1);                                    // Ann leaves: the rest counts for the table
    EXPECT_EQ(Dice.OriginalShooter, 0);
    Roll(3, 4);     // 6: seven-out at 10
    EXPECT_EQ(Dice.LastShooter, 0);
    EXPECT_EQ(Dice.OriginalShooter, 2);          // Bob held the dice: he starts the next hand
    EXPECT_EQ(Game.Shooter, 2);
    Roll(1, 2);     // 7: Bob's come-out craps 3

    // The table.
    EXPECT_EQ(Events(0, 0), 1);
    EXPECT_EQ(Events(9, 0), 6);
    EXPECT_EQ(Events(18, 0), 7);
    EXPECT_EQ(Events(36, 0), 7);
    EXPECT_EQ(Stats.HandCount[0], 1);
    EXPECT_EQ(Stats.HandCount[9], 1);
    EXPECT_EQ(Stats.HandCount[18], 2);
    EXPECT_EQ(Stats.MostRollsInHand[18], 6);
    EXPECT_EQ(Stats.MostRollsInHand[0], 0);
    EXPECT_EQ(Stats.MostPassesInHand[18], 2);
    EXPECT_EQ(Stats.MostPassesInHand[0], 2);     // not cleared by the end of a hand
    EXPECT_EQ(Stats.MostComeOutRollsInHand[18], 3);
    EXPECT_EQ(Stats.MostMissesInHand[18], 1);
    struct Cell { int Column, Total, Kind, Count; };
    const Cell cells[] = {
        {18, 7, 0, 1}, {18, 6, 0, 1}, {18, 10, 0, 1}, {18, 3, 0, 1}, {18, 7, 1, 1}, {18, 6, 1, 1},
        {18, 10, 2, 1}, {18, 3, 2, 1}, {18, 7, 2, 0}, {18, 8, 0, 0},
        {9, 7, 0, 1}, {9, 6, 0, 1}, {9, 10, 0, 1}, {9, 3, 0, 0}, {9, 10, 2, 1}, {9, 6, 1, 1},
        {0, 3, 0, 1}, {0, 3, 2, 1}, {0, 7, 0, 0}, {0, 10, 2, 0},
        // Bob: only his own hand.
        {2, 3, 0, 1}, {2, 3, 2, 1}, {20, 3, 2, 1}, {20, 7, 1, 0}, {11, 10, 2, 0}, {11, 7, 0, 0},
        // Ann left: her columns were reset.
        {1, 7, 0, 0}, {19, 6, 1, 0}, {37, 7, 1, 0},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(ComeOut(c.Column, c.Total, c.Kind), c.Count) << "column " << c.Column << " total " << c.Total << " kind " << c.Kind;

    // Bob is credited with his hand only.
    EXPECT_EQ(Events(2, 0), 1);
    EXPECT_EQ(Events(11, 0), 0);
    EXPECT_EQ(Events(20, 0), 1);
    EXPECT_EQ(Stats.HandCount[2], 1);
    EXPECT_EQ(Stats.HandCount[20], 1);
    EXPECT_EQ(Stats.MostRollsInHand[20], 1);

    // Rolls at the table: Bob every roll; Ann's empty seat since she left; a never-used seat
    // keeps counting in period 0 across the seven-out (an empty seat is not rolled over).
    EXPECT_EQ(Game.RollsPlayed[20], 7);
    EXPECT_EQ(Game.RollsPlayed[11], 6);
    EXPECT_EQ(Game.RollsPlayed[2], 1);
    EXPECT_EQ(Game.RollsPlayed[19], 2);
    EXPECT_EQ(Game.RollsPlayed[1], 2);
    EXPECT_EQ(Game.RollsPlayed[4], 7);
    EXPECT_EQ(Game.RollsPlayed[13], 0);
    EXPECT_EQ(Game.RollsPlayed[22], 7);
    // An empty seat's roll event columns are rolled over like every seat's.
    EXPECT_EQ(Events(4, 0), 0);
}

TEST_F(RollCounting, HandOfTwoRollsRollsOver)
{
    Seat(3, "Cy", Dollars(200));
    Roll(2, 2);
    Roll(5, 2);
    EXPECT_EQ(Events(9, 0), 2);
    EXPECT_EQ(Events(0, 0), 0);
    EXPECT_EQ(Stats.HandCount[9], 1);
    EXPECT_EQ(Stats.HandCount[12], 1);
    EXPECT_EQ(Dice.LastShooter, 3);
    EXPECT_EQ(Dice.OriginalShooter, 3);          // the only player shoots again
    Roll(1, 1);
    EXPECT_EQ(Stats.HandCount[0], 1);
    EXPECT_EQ(Stats.HandCount[18], 2);
    EXPECT_EQ(Stats.HandCount[36], 2);
}

// The end of a hand moves every seat's current-hand roll event counts, seated or not, to
// its last-hand column and starts them from zero; the session columns stay.
TEST_F(RollCounting, HandRollOverMovesEveryEventOfEverySeat)
{
    auto value = [](int column, int event) { return 1 + column + 45 * event; };
    for (int event = 0; event < RollEventCount; ++event)
        for (int column = 0; column < SeatPeriodCount; ++column)
            Game.RollEventCounts[RollEventIndex(column, event)] = value(column, event);
    RollOverHandStatistics();
    for (int event = 0; event < RollEventCount; ++event)
        for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat) + ", event " + std::to_string(event));
            EXPECT_EQ(Events(seat, event), 0);
            EXPECT_EQ(Events(StatColumn(seat, 1), event), value(StatColumn(seat, 0), event));
            for (StatPeriod period : {2, 3, 4})
                EXPECT_EQ(Events(StatColumn(seat, period), event), value(StatColumn(seat, period), event));
        }
}

TEST_F(RollCounting, BankrollMarksFollowTheBankrollAfterSettlement)
{
    Seat(1, "Ann", Dollars(100));
    Roll(3, 4, [] { Game.Bankroll[1] += Dollars(10); });
    Roll(2, 2, [] { Game.Bankroll[1] -= Dollars(25); });
    EXPECT_EQ(Game.HighBankroll[1], Dollars(110));
    EXPECT_EQ(Game.HighBankroll[19], Dollars(110));
    EXPECT_EQ(Game.HighBankroll[37], Dollars(110));
    EXPECT_EQ(Game.LowBankroll[19], Dollars(85));
    EXPECT_EQ(Stats.BankrollSum[1], Dollars(100 + 110 + 85));
    EXPECT_EQ(Game.HighBankroll[0], 0);          // the table's marks are not the roll's
}

TEST_F(RollCounting, AllSessionsCountsStopAtTheirLimit)
{
    constexpr auto top = std::numeric_limits<std::int32_t>::max();
    Game.RollEventCounts[RollEventIndex(36, 0)] = top;
    Game.RollEventCounts[RollEventIndex(36, 7)] = top;
    Game.RollsPlayed[36] = top;
    Stats.HandCount[36] = top;
    Stats.ComeOutStats[ComeOutIndex(36, 7, 0)] = top;
    Roll(3, 4);
    EXPECT_EQ(Events(36, 0), top);
    EXPECT_EQ(Events(36, 7), top);
    EXPECT_EQ(Game.RollsPlayed[36], top);
    EXPECT_EQ(Stats.HandCount[36], top);
    EXPECT_EQ(ComeOut(36, 7, 0), top);
    EXPECT_EQ(Events(18, 7), 1);
}
