/*
 * Checks the roll totals chart, from its scale and rows to its figures and notes.
 * BuildRollTotalsRows fills the shared RollTotals with the rows and colours of a mode;
 * FigureRollTotals then adds counts, percentages and the scale, and RollTotalsRowFigures turns one
 * row into text. The rows are built first, since the figures follow the row numbers of the chosen
 * mode.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "stats/RollTotals.h"

using namespace statstest;

namespace {

// RollTotals is global and keeps old entries when a smaller mode is built, so both resets run
// before each test. The masks used below rely on seats 1 and 2 being taken and seat 5 staying
// empty.
class RollTotalsFigures : public testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ResetRollTotalsTables();
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(1000));
    }
};

// A plain Money value counts ten-thousandths: 166700 is 16.67, the percentage of a 7 (6 of 36),
// and its scale is 20.
TEST(RollTotalsScale, RaisedToAWholeStep)
{
    struct Case {
        Money Largest;
        Money Scale;
    };
    const Case cases[] = {
        {Dollars(8), Dollars(10)},   {Dollars(20), Dollars(20)},  {Dollars(4), Dollars(4)},
        {76000, Dollars(12)},        {197000, Dollars(25)},       {166700, Dollars(20)},   // k rounded first
        {55600, Dollars(8)},         {27800, Dollars(4)},         {0, 0},
        {105000, Dollars(15)},       {125000, Dollars(15)},       {Dollars(100), Dollars(100)},   // halves to even
        {1, Dollars(4)},             {79999, Dollars(12)},        {Dollars(12), Dollars(15)},
    };
    for (const Case& c : cases) EXPECT_EQ(RollTotalsScale(c.Largest), c.Scale) << c.Largest;
}

TEST(RollTotalsScale, AxisLabelsAndBarsOfAScale)
{
    const std::array<std::string, 5> labels = RollTotalsAxisLabels(Dollars(10));
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(labels[1], "2.5");
    EXPECT_EQ(labels[2], "5");
    EXPECT_EQ(labels[3], "7.5");
    EXPECT_EQ(labels[4], "10");
    EXPECT_EQ(RollTotalsBarLength(10.0F, Dollars(10), 223), 223);
    // Half of 223 is 111.5, which rounds to 112.
    EXPECT_EQ(RollTotalsBarLength(5.0F, Dollars(10), 223), 112);
    // A scale of 0 draws no bars.
    EXPECT_EQ(RollTotalsBarLength(5.0F, 0, 223), 0);
}

TEST(RollTotalsRows, EveryModeHasItsRows)
{
    // Rows count from 1 and map to event numbers; in mode 0 row r is the total r + 1.
    EXPECT_EQ(BuildRollTotalsRows(0, 0, 0), 11);
    EXPECT_EQ(RollTotals.RowMap[1], 2);
    EXPECT_EQ(RollTotals.RowCaptions[11], "12");
    EXPECT_EQ(RollTotals.BarThickness, 8);
    // Mode 1 ignores which die shows which number, leaving 6 + 5 + 4 + 3 + 2 + 1 = 21 pairs.
    EXPECT_EQ(BuildRollTotalsRows(1, 0, 0), 21);
    EXPECT_EQ(RollTotals.RowMap[2], 3);          // "1.2" counts the total 3
    EXPECT_EQ(RollTotals.RowMap[20], 11);
    EXPECT_EQ(RollTotals.BarThickness, 5);
    // Mode 2 keeps the dice apart, 6 x 6 = 36, so 2.1 has its own row and event number.
    EXPECT_EQ(BuildRollTotalsRows(2, 0, 0), 36);
    EXPECT_EQ(RollTotals.RowCaptions[3], "2.1");
    EXPECT_EQ(RollTotals.RowMap[3], 23);
    // Mode 3 has six rows for each die, with event numbers from 78 to 89.
    EXPECT_EQ(BuildRollTotalsRows(3, 0, 0), 12);
    EXPECT_EQ(RollTotals.RowMap[1], 78);
    EXPECT_EQ(RollTotals.RowMap[12], 89);
    // Switching down from 36 rows leaves the rest, unread.
    BuildRollTotalsRows(2, 0, 0);
    BuildRollTotalsRows(0, 0, 0);
    EXPECT_EQ(RollTotals.RowMap[0], 11);
    // Row 12 lies beyond the 11 rows of mode 0 and still holds 34 from the build before, so
    // readers must stop at the row count.
    EXPECT_EQ(RollTotals.RowMap[12], 34);
    // A damaged mode is mode 0.
    EXPECT_EQ(BuildRollTotalsRows(7, 0, 0), 11);
}

// In scheme 0 the entry for a total is its distance from 7 plus 1: the 7 takes 1, a 4 takes 4, and
// 3 and 11 both take 5. The background matters too, as entry 3 is a different blue on black than
// on cyan.
TEST(RollTotalsRows, ColoursOfTheSchemes)
{
    const std::int32_t black = 0, cyan = StatColor(96, 255, 255), white = StatColor(255, 255, 255);
    BuildRollTotalsRows(0, 0, cyan);
    EXPECT_EQ(RollTotals.RowColors[5], StatColor(0, 128, 128));          // total 6, entry 2, on cyan
    EXPECT_EQ(RollTotals.RowColors[6], StatColor(255, 0, 0));            // the 7, entry 1
    EXPECT_EQ(RollTotals.RowColors[4], StatColor(0, 0, 255));            // total 5, entry 3
    BuildRollTotalsRows(0, 0, black);
    EXPECT_EQ(RollTotals.RowColors[4], StatColor(50, 50, 255));          // total 5, entry 3, on black
    BuildRollTotalsRows(0, 0, white);
    EXPECT_EQ(RollTotals.RowColors[3], StatColor(200, 200, 0));          // total 4, entry 4, on white
    BuildRollTotalsRows(3, 6, black);
    EXPECT_EQ(RollTotals.RowColors[1], StatColor(0, 0, 0));              // die 1 black
    EXPECT_EQ(RollTotals.RowColors[7], StatColor(0, 0, 255));            // die 2 blue
    BuildRollTotalsRows(3, 9, black);
    EXPECT_EQ(RollTotals.RowColors[1], StatColor(0, 0, 255));
    EXPECT_EQ(RollTotals.RowColors[12], StatColor(255, 255, 0));
    BuildRollTotalsRows(1, 0, black);
    EXPECT_EQ(RollTotalsColorEntry(RollTotals.RowMap[2], 0), 5);
    EXPECT_EQ(RollTotalsColorEntry(RollTotals.RowMap[20], 0), 5);
}

TEST_F(RollTotalsFigures, NoRollsShowProbableBarsOnly)
{
    BuildRollTotalsRows(0, 0, 0);
    FigureRollTotals(2, 0, false);
    EXPECT_EQ(RollTotals.TotalRolls, 0);
    EXPECT_EQ(RollTotals.ScaleMax, Dollars(20));           // largest probable 16.67
    const RollTotalsRowTexts seven = RollTotalsRowFigures(6, 2);
    EXPECT_EQ(seven.Probable, "16.67");
    EXPECT_EQ(seven.Actual, "0");
    EXPECT_EQ(seven.Count, "0");
    BuildRollTotalsRows(1, 0, 0);
    FigureRollTotals(2, 0, false);
    // The likeliest pairs of mode 1 have 2/36 = 5.56 percent, hence 8; a single throw of mode 2
    // has 1/36 = 2.78, hence 4.
    EXPECT_EQ(RollTotals.ScaleMax, Dollars(8));
    BuildRollTotalsRows(2, 0, 0);
    FigureRollTotals(2, 0, false);
    EXPECT_EQ(RollTotals.ScaleMax, Dollars(4));
}

TEST_F(RollTotalsFigures, TableAndPlayersAndTheRollsSince)
{
    BuildRollTotalsRows(0, 0, 0);
    Roll(3, 3);                    // Ann's point 6
    Roll(1, 1);
    Roll(3, 4);                    // seven-out; Bob shoots next
    Roll(5, 6);
    FigureRollTotals(2, 0, false);
    EXPECT_EQ(RollTotals.TotalRolls, 4);
    EXPECT_FLOAT_EQ(RollTotals.ActualPercent[1], 25.0F);      // one 2 in four rolls
    // The actual 25 percent exceeds the largest probable 16.67, so it sets the scale.
    EXPECT_EQ(RollTotals.ScaleMax, Dollars(25));
    // Two rolls followed the 2. Periods 0 and 3 show dashes instead of this count.
    EXPECT_EQ(RollTotalsRowFigures(1, 2).Since, "2");
    EXPECT_EQ(RollTotalsRowFigures(1, 0).Since, "---");
    EXPECT_EQ(RollTotalsRowFigures(1, 3).Since, "---");
    // The mask has one bit per seat number, and 0 means the whole table. Bob's only roll, an 11,
    // is in row 10.
    FigureRollTotals(2, 1 << 2, false);       // Bob alone: his hand of one roll
    EXPECT_EQ(RollTotals.TotalRolls, 1);
    EXPECT_EQ(RollTotals.RowCounts[10], 1.0F);
    EXPECT_EQ(RollTotalsRowFigures(10, 2).Actual, "100.00");
    FigureRollTotals(2, 1 << 5, false);       // an empty seat selects nothing: the table
    EXPECT_EQ(RollTotals.TotalRolls, 4);
}

TEST_F(RollTotalsFigures, NotesOnWhomTheHandIsCreditedTo)
{
    EXPECT_EQ(RollTotalsNote(0), "");
    Roll(2, 2);
    // The roll made Ann the hand's original shooter; changing Game.Shooter alone makes the two
    // differ, which brings the note.
    Game.Shooter = 2;              // the dice pass during the hand
    EXPECT_EQ(RollTotalsNote(0),
              "The dice were passed during the current hand.\r\rAlthough Bob is presently shooting the dice, the current "
              "hand is being credited to Ann who started the hand.");
    Dice.OriginalShooter = 0;
    EXPECT_NE(RollTotalsNote(0).find("another player who started the hand but is no longer at the table."), std::string::npos);
    EXPECT_EQ(RollTotalsNote(2), "");
    Game.RollsPlayed[9] = 3;
    Dice.LastShooter = 0;
    EXPECT_EQ(RollTotalsNote(1), "The last hand was shot by a player who is no longer at the table.");
    Dice.LastShooter = 1;
    EXPECT_EQ(RollTotalsNote(1), "");
}

}  // namespace
