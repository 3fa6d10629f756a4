/*
 * Checks the bankroll graph's vertical scale and band, its labels, reference lines, figures panel
 * and segment drawing. Most tests set the shared Stats, Game and Rules directly, call one graph
 * function and read back the state or text it produced. AdjustBankrollGraph is driven through its
 * three adjust types: 0 recentres the band, 1 shifts it and 2 widens the scale. The ladder and
 * segment tests need no seated player and use no fixture.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "rules/RulesState.h"
#include "stats/BankrollGraph.h"
#include "stats/RollTotals.h"

using namespace statstest;

namespace {

class BankrollGraph : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // The bankroll of 1,000 set below is the value that the band tests keep in view.
        RefLines = RefLineState{};
        Seat(1, "Ann", Dollars(1000));
        Stats.BankrollGraphPlayer = 1;
    }
};

TEST(BankrollScaleLadder, StepsAndEnds)
{
    struct Case {
        Money Scale, Up, Down;
    };
    // Money counts ten-thousandths, so a raw 200 is 0.02, the lowest step. A scale between steps
    // moves to the nearest step on the side asked for, and one beyond an end goes to that end in
    // both directions.
    const Case cases[] = {
        {400, Dollars(0) + 1000, 200},                  // 0.04: up 0.1, down 0.02
        {200, 400, 200},                                // 0.02 stays at the bottom
        {Dollars(1), Dollars(2), 4000},                 // 1: up 2, down 0.4
        {Dollars(40000), Dollars(100000), Dollars(20000)},
        {Dollars(100000), Dollars(100000), Dollars(40000)},   // 100,000 stays at the top
        {Dollars(3), Dollars(4), Dollars(2)},           // off the ladder: to its neighbours
        {Dollars(1000000), Dollars(100000), Dollars(100000)},
        {1, 200, 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleStepUp(c.Scale), c.Up) << c.Scale;
        EXPECT_EQ(ScaleStepDown(c.Scale), c.Down) << c.Scale;
    }
}

TEST(BankrollScaleLadder, RecentringPutsTheValueInTheUpperHalf)
{
    // The band is 300 scale units high and its top lies 150 above the value taken down to a
    // multiple of 50. So 1,020 counts as 1,000 and gives 1,150, while -10 counts as -50 and gives
    // 100.
    EXPECT_EQ(CentredGraphTop(Dollars(1000), Dollars(1)), Dollars(1150));
    EXPECT_EQ(CentredGraphTop(Dollars(1020), Dollars(1)), Dollars(1150));
    EXPECT_EQ(CentredGraphTop(-Dollars(10), Dollars(1)), Dollars(100));
}

TEST_F(BankrollGraph, RecentredBandAndItsLabels)
{
    Stats.BankrollGraphAdjustType = 0;
    SetBankrollHistoryEntry(1, 0, Dollars(1));     // the session's first roll is point 1
    AdjustBankrollGraph(-1);
    EXPECT_EQ(Stats.BankrollGraphTop, Dollars(1150));
    const std::array<std::string, 7> labels = BankrollScaleLabels();
    EXPECT_EQ(labels[0], "1,150");
    EXPECT_EQ(labels[1], "1,100");
    EXPECT_EQ(labels[6], "850");
    EXPECT_EQ(BankrollRollsLeftText(), "1");
    EXPECT_EQ(BankrollRollsRightText(), "525");
    // Entry 0 holds the roll number of the page's first point. With 525 points to a page, the last
    // is 526 + 524 = 1,050, and point 175 is 526 + 174 = 700.
    SetBankrollHistoryEntry(1, 0, Dollars(526));   // the second page
    EXPECT_EQ(BankrollRollsLeftText(), "526");
    EXPECT_EQ(BankrollRollsRightText(), "1,050");
    EXPECT_EQ(GraphPointRollText(175), "700");
}

TEST_F(BankrollGraph, AutoShiftAtTheEdges)
{
    Stats.BankrollGraphAdjustType = 1;
    // A value lying on an edge counts as outside, so the band moves one step of 50, just enough to
    // bring the bankroll inside.
    Stats.BankrollGraphTop = Dollars(1000);       // the bankroll exactly at the top
    AdjustBankrollGraph(0);
    EXPECT_EQ(Stats.BankrollGraphTop, Dollars(1050));
    Stats.BankrollGraphTop = Dollars(1300);       // exactly at the bottom edge
    AdjustBankrollGraph(0);
    EXPECT_EQ(Stats.BankrollGraphTop, Dollars(1250));
    Stats.BankrollGraphTop = Dollars(1000000);    // far off: moved in whole steps at once
    AdjustBankrollGraph(0);
    // Only the bounds are checked: the bankroll must end strictly between the top and the bottom,
    // 300 below it.
    EXPECT_GT(Stats.BankrollGraphTop, Dollars(1000));
    EXPECT_LT(Stats.BankrollGraphTop - Dollars(300), Dollars(1000));
}

TEST_F(BankrollGraph, ExpandingScaleEndsOffTheLadderToo)
{
    Stats.BankrollGraphAdjustType = 2;
    // A range of 251 is too wide for scale 1 and moves it up to 2, while the range of 250 below
    // still fits.
    Stats.GraphHigh[1] = Dollars(1251);
    Stats.GraphLow[1] = Dollars(1000);
    AdjustBankrollGraph(0);
    EXPECT_EQ(Stats.BankrollGraphScale, Dollars(2));
    // The scale has to be put back, since the adjustment above left it at 2.
    Stats.BankrollGraphScale = Dollars(1);
    Stats.GraphHigh[1] = Dollars(1250);
    AdjustBankrollGraph(0);
    EXPECT_EQ(Stats.BankrollGraphScale, Dollars(1));
    // A damaged scale snaps to the ladder and the loop ends, however wide the range.
    Stats.BankrollGraphScale = Dollars(3);
    // Even the top scale spans only 300 times 100,000, or 30 million, so this range never fits and
    // the end of the ladder has to stop the loop.
    Stats.GraphHigh[1] = Dollars(900000000);
    AdjustBankrollGraph(0);
    EXPECT_EQ(Stats.BankrollGraphScale, Dollars(100000));
}

TEST_F(BankrollGraph, ReferenceLineDifferenceOfTheLabelledValues)
{
    Stats.RefLine1Roll = 175;
    Stats.RefLine2Roll = 350;
    // Only 200 points are drawn, so the second line at 350 has no value yet and the bankroll
    // difference stays blank. The roll difference needs no points.
    Stats.BankrollGraphCount = 200;
    EXPECT_EQ(RefLineRollsDifference(), "Rolls:  175");
    EXPECT_EQ(RefLineBankrollDifference(), "Bankroll:");
    Stats.BankrollGraphCount = 400;
    // The difference of the values as their labels show them, halves to even.
    struct Case {
        Money One, Two;
        const char* LabelOne;
        const char* LabelTwo;
        const char* Difference;
    };
    // In the first row the bankrolls differ by exactly 1, but 1,000.5 shows as 1,000 and 1,001.5
    // as 1,002, so the text must say 2. The swapped row shows that the sign is dropped.
    const Case cases[] = {
        {Dollars(1000) + 5000, Dollars(1001) + 5000, "1,000", "1,002", "Bankroll:  2"},
        {Dollars(1001) + 5000, Dollars(1000) + 5000, "1,002", "1,000", "Bankroll:  2"},
        {Dollars(1000) + 4999, Dollars(1000) + 5001, "1,000", "1,001", "Bankroll:  1"},
        {-Dollars(2) - 5000, Dollars(1) + 5000, "-2", "2", "Bankroll:  4"},
        {Dollars(5), Dollars(5), "5", "5", "Bankroll:  0"},
    };
    for (const Case& c : cases) {
        SetBankrollHistoryEntry(1, 175, c.One);
        SetBankrollHistoryEntry(1, 350, c.Two);
        EXPECT_EQ(RefLineValueText(c.One), c.LabelOne);
        EXPECT_EQ(RefLineValueText(c.Two), c.LabelTwo);
        EXPECT_EQ(RefLineBankrollDifference(), c.Difference) << c.One << " " << c.Two;
    }
}

TEST_F(BankrollGraph, FiguresPanel)
{
    Rules.RollsPerHour = Dollars(120);
    Game.RollEventCounts[18] = 120;
    BankrollPanelFigures f = FigureBankrollPanel(1);
    EXPECT_EQ(f.SimHours, "1");
    EXPECT_EQ(f.Current, "1,000");
    // One roll at 36 million an hour is far below 0.0001 hours, so the panel shows a limit instead
    // of a rounded 0.
    Rules.RollsPerHour = Dollars(36000000);
    Game.RollEventCounts[18] = 1;
    EXPECT_EQ(FigureBankrollPanel(1).SimHours, "< 0.0001");
    Game.CheckDenominations[1] = 2500;           // a unit of 0.25
    EXPECT_EQ(FigureBankrollPanel(1).Current, "1,000.00");
    Game.Bankroll[1] = -Dollars(5);
    f = FigureBankrollPanel(1);
    EXPECT_EQ(f.CurrentColor, StatColor(192, 0, 0));
}

TEST(BankrollGraphSegments, StripedPlainAndSolid)
{
    const BankrollGraphColors colors = BankrollGraphColorsOf(0);
    // The counters run on through all the calls, so each expected value includes what earlier
    // calls drew.
    int bars = 0, pixels = 0, lines = 0;
    GraphSegmentSink sink{[&](int, int, int, std::int32_t) { ++bars; }, [&](int, int, std::int32_t) { ++pixels; },
                          [&](int, int, int, int) { ++lines; }};
    DrawGraphSegment(0, 10, 20, 4, 12, 20, 3, 1, colors, true, sink);      // striped, odd point
    EXPECT_EQ(bars, 0);
    DrawGraphSegment(0, 10, 20, 4, 12, 20, 4, 1, colors, true, sink);      // striped, even point
    EXPECT_EQ(bars, 1);
    DrawGraphSegment(0, 10, 20, 4, 12, 20, 4, 0, colors, true, sink);      // plain: one pixel a column
    EXPECT_EQ(pixels, 4);
    // Columns 0 to 4 add four bars to the one already counted.
    DrawGraphSegment(0, 10, 20, 4, 12, 20, 4, 2, colors, false, sink);     // solid: a bar a column
    EXPECT_EQ(bars, 5);
    DrawGraphSegment(4, 10, 20, 4, 12, 20, 4, 2, colors, false, sink);     // the same column: nothing
    EXPECT_EQ(bars, 5);
    EXPECT_EQ(lines, 3);
    // An unknown colour set falls back to the background of set 0.
    EXPECT_EQ(BankrollGraphColorsOf(42).Background, BankrollGraphColorsOf(0).Background);
}

}  // namespace
