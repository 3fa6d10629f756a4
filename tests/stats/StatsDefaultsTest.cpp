#include <gtest/gtest.h>

#include "game/StateReset.h"
#include "stats/BankrollHistory.h"
#include "stats/StatsState.h"

// What a first start shows before any game file is read.
TEST(StatsDefaults, FirstStartSettings)
{
    ResetAllState();
    EXPECT_EQ(Stats.SummaryPeriod, 2);
    EXPECT_EQ(Stats.HandsPeriod, 2);
    EXPECT_EQ(Stats.RollTotalsPeriod, 2);
    EXPECT_EQ(Stats.BetResultsPeriod, 2);
    EXPECT_EQ(Stats.RollTotalsBackColor, 0);
    EXPECT_EQ(Stats.BankrollGraphScale, Dollars(1));
    EXPECT_EQ(Stats.BankrollGraphBaseScale, Dollars(1));
    EXPECT_EQ(Stats.BankrollGraphTop, Dollars(150));
    EXPECT_EQ(Stats.BankrollGraphAdjustType, 3);
    EXPECT_EQ(Stats.BankrollGraphStyle, 1);
    EXPECT_EQ(Stats.BankrollGridLines, -1);
    EXPECT_EQ(Stats.RefLine1Roll, 174);
    EXPECT_EQ(Stats.RefLine2Roll, 349);
    EXPECT_EQ(Stats.MovingAverageRolls, 120);
    EXPECT_EQ(Stats.ShowMovingAverage, -1);
    EXPECT_EQ(Stats.BankrollGraphPlotType, 0);
    EXPECT_EQ(Stats.ShowReferenceLines, 0);
    EXPECT_EQ(Stats.AutoPrintGraph[0], 0);
    EXPECT_EQ(BankrollHistoryEntry(1, 0), Dollars(1));     // the roll number as a whole amount
    EXPECT_EQ(BankrollHistoryEntry(8, 0), Dollars(1));
    EXPECT_EQ(BankrollHistoryEntry(0, 0), 0);
    EXPECT_EQ(Stats.BankrollGraphsPerPage, 3);
}

// A page too low for one block still takes one, so that a full page is always sent.
TEST(StatsDefaults, GraphBlocksPerPrintedPage)
{
    struct Row { double Height; std::int32_t Blocks; };
    const Row rows[] = {{660, 1}, {5359.4, 1}, {5360, 1}, {10058.5, 1}, {10059.5, 2}, {10060.5, 2}, {15360, 3}, {100, 1}};
    for (const Row& row : rows) EXPECT_EQ(BankrollGraphsPerPageFor(row.Height), row.Blocks) << row.Height;
}
