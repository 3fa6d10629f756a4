/*
 * Checks the table of dice probabilities and the expected roll frequencies. The shared
 * Dice.ProbabilityTable holds thousandths of a percent, so 2778 means 2.778%.
 * ExpectedFrequencyPercent takes a roll code and a switch: 0 gives the fair percentage to two
 * decimals, while -1 works from the table's current cells. Some tests write to the table, so each
 * one relies on the reset in SetUp to bring the fair values back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/Probability.h"

namespace {

class Probability : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(Probability, FairTableValues)
{
    const auto& table = Dice.ProbabilityTable;
    std::int64_t combinations = 0, totals = 0, die1 = 0, die2 = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            const auto cell = CombinationCell(d1, d2);
            // One outcome of 36 is 100000 / 36 = 2777.8, rounded up to 2778, which is why 36 cells
            // add up to 100008.
            EXPECT_EQ(table[cell.Row][cell.Column].Value, 2778);
            combinations += table[cell.Row][cell.Column].Value;
        }
    // Each total is rounded from its own share, not added up from combination cells: 3 of 36 gives
    // 8333, while 3 * 2778 would be 8334.
    const std::int32_t expectedTotals[] = {2778, 5556, 8333, 11111, 13889, 16667, 13889, 11111, 8333, 5556, 2778};
    for (int t = 2; t <= 12; ++t) {
        EXPECT_EQ(table[t - 1][1].Value, expectedTotals[t - 2]) << t;
        totals += table[t - 1][1].Value;
    }
    for (int c = 2; c <= 7; ++c) {
        die1 += table[12][c].Value;
        die2 += table[13][c].Value;
    }
    // Rounded values: they do not add up to 100000.
    EXPECT_EQ(combinations, 100008);
    EXPECT_EQ(totals, 100001);
    EXPECT_EQ(die1, 100002);
    EXPECT_EQ(die2, 100002);
}

TEST_F(Probability, CombinationCellsFollowTheTableLayout)
{
    // Totals up to 7 by die 1 (column = die 1 + 1), higher totals by die 2 (column = 8 - die 2).
    EXPECT_EQ(CombinationCell(1, 1).Row, 1);
    EXPECT_EQ(CombinationCell(1, 1).Column, 2);
    EXPECT_EQ(CombinationCell(6, 1).Column, 7);
    EXPECT_EQ(CombinationCell(2, 6).Row, 7);
    EXPECT_EQ(CombinationCell(2, 6).Column, 2);
    EXPECT_EQ(CombinationCell(6, 6).Row, 11);
    EXPECT_EQ(CombinationCell(6, 6).Column, 2);
    EXPECT_EQ(CombinationCell(6, 2).Column, 6);
}

TEST_F(Probability, SettingFairValuesKeepsFlagsAndOtherCells)
{
    auto& table = Dice.ProbabilityTable;
    table[0][0].Flags = 3;              // the editor's mode
    // Row 7 is total 8 and column 3 is die 2 showing 5, so this is the cell of 3 and 5. The flag
    // does not keep its value from being set back to 2778.
    table[7][3].Flags = 0x80;           // a locked cell
    table[7][3].Value = 1;
    table[0][5].Value = 55;             // a cell outside the table's meaning
    SetFairDiceProbabilities();
    EXPECT_EQ(table[0][0].Flags, 3);
    EXPECT_EQ(table[7][3].Flags, 0x80);
    EXPECT_EQ(table[7][3].Value, 2778);
    EXPECT_EQ(table[0][5].Value, 55);
}

TEST_F(Probability, FairExpectedFrequencies)
{
    struct Row {
        RollEvent Code;
        float Percent;
    };
    const Row rows[] = {
        {2, 2.78f},  {3, 5.56f},  {4, 8.33f},  {5, 11.11f}, {6, 13.89f}, {7, 16.67f}, {8, 13.89f},
        {9, 11.11f}, {10, 8.33f}, {11, 5.56f}, {12, 2.78f}, {13, 2.78f}, {16, 2.78f}, {17, 66.67f},
        {18, 50.0f}, {19, 38.89f}, {20, 11.11f}, {21, 44.44f}, {22, 2.78f}, {26, 5.56f}, {31, 5.56f},
        {32, 5.56f}, {44, 2.78f}, {45, 5.56f}, {47, 5.56f}, {62, 5.56f}, {64, 2.78f}, {65, 33.33f},
        {66, 16.67f}, {67, 33.33f}, {68, 33.33f}, {69, 5.56f}, {70, 11.11f}, {71, 16.67f}, {72, 22.22f},
        {73, 27.78f}, {74, 8.33f}, {75, 8.33f}, {76, 22.22f}, {77, 8.33f}, {78, 16.67f}, {89, 16.67f},
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(row.Code, 0), row.Percent) << row.Code;
}

TEST_F(Probability, WeightedFrequenciesSumTheTableCells)
{
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(7, -1), 16.667f);
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(45, -1), 5.556f);
    // The sum matches the total cells 8333, 11111 and 13889 taken twice; 24 combination cells of
    // 2778 would give 66.672.
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(17, -1), 66.666f);
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(78, -1), 16.667f);
    // A total is its own cell even when its name lists combinations.
    Dice.ProbabilityTable[1][1].Value = 5000;
    // The combination cell of 1 and 1 still holds 2778, so 5.0 has to come from the total's own
    // cell.
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(2, -1), 5.0f);
    // A single combination and its pair with the reverse.
    auto cell = CombinationCell(3, 4);
    Dice.ProbabilityTable[cell.Row][cell.Column].Value = 10000;
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(43, -1), 10.0f);
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(44, -1), 2.778f);
    // Both orders of 3 and 4 are added: 10000 + 2778 = 12778, or 12.778%.
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(47, -1), 12.778f);
    // Faces of die 2 are row 13.
    Dice.ProbabilityTable[13][7].Value = 50000;
    EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(89, -1), 50.0f);
}

TEST_F(Probability, CodesOutsideTheCategoriesGiveZero)
{
    for (RollEvent code : {-1, 0, 1, 90, 91})
        for (std::int32_t skewed : {0, -1}) EXPECT_EQ(ExpectedFrequencyPercent(code, skewed), 0.0f) << code;
}

TEST_F(Probability, EveryFairCategoryCountsItsCombinations)
{
    // Perft over the 36 outcomes: a category's fair percentage is its share of the 36.
    // Each code's combinations are the ones the roll's counting credits.
    std::array<int, 90> counts{};
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            const int t = d1 + d2;
            counts[static_cast<std::size_t>(t)]++;
            // Doubles totalling 4, 6, 8 and 10 land on codes 13 to 16. Totals 2 and 12 are left
            // out, since 11 + t / 2 would give 12, already the code of a total, and 17.
            if (d1 == d2 && t >= 4 && t <= 10) counts[static_cast<std::size_t>(11 + t / 2)]++;
            counts[static_cast<std::size_t>(77 + d1)]++;
            counts[static_cast<std::size_t>(83 + d2)]++;
        }
    for (int t = 2; t <= 12; ++t)
        EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(t, 0), static_cast<float>(std::nearbyint(counts[static_cast<std::size_t>(t)] * 10000.0 / 36) / 100));
    // Each face has 6 of the 36 outcomes: 60000 / 36 = 1666.67 rounds to 1667, giving 16.67.
    for (int code : {13, 14, 15, 16, 78, 83, 84, 89})
        EXPECT_FLOAT_EQ(ExpectedFrequencyPercent(code, 0), static_cast<float>(std::nearbyint(counts[static_cast<std::size_t>(code)] * 10000.0 / 36) / 100));
}

} // namespace
