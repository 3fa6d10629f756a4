/*
 * Prints the dice probability table into a recording printer and checks its header lines, grid
 * positions, colours and filled shapes. A test sets the display mode, print colours, table or file
 * path in the global state, passes the roll count as text and reads the record. The state is reset
 * before a test, so settings do not carry over.
 */
#include <gtest/gtest.h>

#include "config/ConfigureState.h"
#include "config/pages/ProbabilityPrint.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "game/StateReset.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessageBox.h"

namespace {

class ProbabilityPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        record = &InstallRecordingPrinter();
    }
    void TearDown() override { InstallPrintDevice(nullptr); }
    PrintRecord* record = nullptr;
    ScriptedMessageBox box;
};

TEST_F(ProbabilityPrint, HeaderGridAndColours)
{
    Dice.ProbabilityTable[5][2].Value = 1544;          // the outcome 1.5 below its true share
    Configure.ProbabilityDisplayMode = 1;
    ASSERT_TRUE(PrintProbabilityTable("36"));
    EXPECT_EQ(record->DocumentsSent, 1);
    EXPECT_TRUE(record->HasText("Kolvarin"));
    EXPECT_TRUE(record->HasText("Probability File:  untitled"));
    EXPECT_TRUE(record->HasText("Shown as +/- from true percentages"));
    EXPECT_TRUE(record->HasText("1st Die"));
    EXPECT_TRUE(record->HasText("6.1"));
    // The value counts thousandths of a percent and the true share of one outcome in 36 is 2.778,
    // so 1.544 - 2.778 gives -1.234.
    const PrintedText* below = record->Find("-1.234");
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->Color, PaletteColor(Configure.PrintLossColor));
    EXPECT_DOUBLE_EQ(below->X, 1600.0 * 2 - 920);
    const PrintedText* fair = record->Find("+0.000");
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(fair->Color, PaletteColor(0));
    // The die rows stand 660 below the rule of the totals.
    const PrintedText* seven = record->Find(" 7 ");
    const PrintedText* die1 = record->Find("1st Die");
    ASSERT_NE(seven, nullptr);
    // Six row steps of 420 and the gap of 660 make 3180 units.
    EXPECT_DOUBLE_EQ(die1->Y - seven->Y, 420.0 * 6 + 660);
    bool filled = false;
    for (const PrintedShape& s : record->Shapes) filled = filled || s.Filled;
    EXPECT_TRUE(filled);
}

TEST_F(ProbabilityPrint, ModeLinesFileNameAndPlainPrinting)
{
    Configure.ProbabilityDisplayMode = 2;
    Configure.PrintColors = {0, 0};
    Configure.PrintLossColor = 0;
    Dice.ProbabilityFilePath = "/home/ann/tuned.prb";
    ASSERT_TRUE(PrintProbabilityTable("36"));
    EXPECT_TRUE(record->HasText("Shown as number of rolls out of 36"));
    EXPECT_TRUE(record->HasText("Probability File:  /home/ann/tuned.prb"));
    // Zeroed print colours drop the shading as well as the text colours.
    for (const PrintedShape& s : record->Shapes) EXPECT_FALSE(s.Filled);
    for (const PrintedText& t : record->Texts) EXPECT_EQ(t.Color, PaletteColor(0)) << t.Text;
}

TEST_F(ProbabilityPrint, WideTextIsCutAndNoPrintsNothing)
{
    Configure.ProbabilityDisplayMode = 2;
    // The share is rounded to 16.667 percent before it is multiplied, which gives 6,000,120 where
    // an exact sixth would be 6,000,000.
    Dice.RollsOutOf = 36000000;   // total 7: "6,000,120.000", wider than 880 units
    ASSERT_TRUE(PrintProbabilityTable("36000000"));
    // The text is cut at its end to the eight characters that fit, with no mark to show it.
    EXPECT_TRUE(record->HasText("6,000,12"));
    EXPECT_FALSE(record->HasText("6,000,120.000"));

    // The first print already sent a document, so the refusal is checked against the count so far,
    // not against zero.
    const int sent = record->DocumentsSent;
    box.Answer(AnswerNo);
    EXPECT_FALSE(PrintProbabilityTable("36"));
    EXPECT_EQ(record->DocumentsSent, sent);
}

}  // namespace
