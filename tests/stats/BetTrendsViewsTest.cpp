/*
 * Checks how runs and check stacks become what the windows show: text, color, whether a value
 * appears at all, and a usable font size. Each test resets the global state itself and then fills
 * in the few values it needs.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "stats/BetStatistics.h"
#include "stats/BetTrendsViews.h"
#include "stats/RollTotals.h"

using namespace statstest;

namespace {

TEST(BetTrendsViews, RunsAsTheListShowsThem)
{
    ResetAllState();
    for (int k = 0; k < 3; ++k) UpdateBetTrend(1, 33, -Dollars(6));
    EXPECT_EQ(BetTrendText(1, 33), "-3");
    EXPECT_EQ(BetTrendColor(1, 33), StatColor(255, 0, 0));
    EXPECT_EQ(BetTrendText(1, 34), " ");            // never decided: the blank alone
    for (int k = 0; k < 1200; ++k) UpdateBetTrend(1, 43, Dollars(10));
    EXPECT_EQ(BetTrendText(1, 43), " 1,200");
    EXPECT_EQ(BetTrendColor(1, 43), StatColor(0, 0, 255));
}

TEST(BetTrendsViews, CheckStackRows)
{
    ResetAllState();
    // Slot 105 is register #5, as the registers start at 100. A dollar is 10000 units, so the
    // extra 5000 is the half in -12.5.
    Game.BetAmounts[SeatSlotIndex(1, 105)] = -Dollars(12) - 5000;
    Game.CheckStackNames[1 + 9 * 6] = "   ";
    const CheckStackRow negative = FigureCheckStackRow(1, 5, false);
    EXPECT_TRUE(negative.ShowValue);
    EXPECT_EQ(negative.Value, "-12.5");
    EXPECT_EQ(negative.Color, StatColor(255, 0, 0));
    EXPECT_FALSE(FigureCheckStackRow(1, 6, false).ShowValue);      // blanks alone are no name
    const CheckStackRow zero = FigureCheckStackRow(1, 6, true);
    EXPECT_TRUE(zero.ShowValue);
    EXPECT_EQ(zero.Value, "0");
    EXPECT_EQ(zero.Color, 0);
    // 20 is cut to 12 and 4 is raised to 6, while 0 gives 9 and not the smallest size.
    EXPECT_EQ(UsableCheckStacksFontSize(20), 12);
    EXPECT_EQ(UsableCheckStacksFontSize(0), 9);
    EXPECT_EQ(UsableCheckStacksFontSize(4), 6);
}

}  // namespace
