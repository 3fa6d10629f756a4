// The script printout: its header, numbered lines, the band rules and pages.
#include <gtest/gtest.h>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/ScriptPrint.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessageBox.h"

namespace {

class ScriptPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        record = &InstallRecordingPrinter();
        AutoBet.AutoBetWindowOpen = -1;
        AutoBet.AutoBetEditorPlayer = 2;
    }
    void TearDown() override
    {
        InstallPrintDevice(nullptr);
        ResetAllState();
    }
    // Every text printed at x, in order.
    std::vector<std::string> TextsAt(double x) const
    {
        std::vector<std::string> texts;
        for (const PrintedText& t : record->Texts)
            if (t.X == x) texts.push_back(t.Text);
        return texts;
    }
    PrintRecord* record = nullptr;
    ScriptedMessageBox boxes;
};

TEST_F(ScriptPrint, TheHeaderThenTheLinesAsStored)
{
    AutoBetEditor.EditorLines = ScriptTextOf({"if  bankroll>0 then", "   bet 5 on passline", "endif"});
    ASSERT_TRUE(PrintEditorScript("19-Dec-26, 14:05:09"));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Confirm ready to print?");
    EXPECT_EQ(record->DocumentsSent, 1);

    // The test page is 11,520 wide and a character 100: centred at (width - text) / 2.
    const PrintedText* title = record->Find("Kolvarin Auto-Bets");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, (11520 - 1800) / 2);
    EXPECT_EQ(title->Points, 15);
    const PrintedText* stamp = record->Find("19-Dec-26, 14:05:09");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->X, (11520 - 1900) / 2);
    EXPECT_EQ(stamp->Points, 10);
    // Unsaved, unnumbered, no bands: the lines exactly as typed at the left edge, no rule.
    EXPECT_EQ(TextsAt(0), (std::vector<std::string>{"Auto-Bet File:  untitled", "if  bankroll>0 then",
                                                    "   bet 5 on passline", "endif"}));
    EXPECT_FALSE(record->HasText(ScriptPrintBandRule));
}

TEST_F(ScriptPrint, NumberedLinesAndARuleAtEachChangeOfBand)
{
    AutoBetEditor.ShowLineNumbers = -1;
    AutoBet.AutoBetFileNames[2] = "/home/ann/press.bet";
    AutoBetEditor.EditorLines = ScriptTextOf({"a", "b", "c", "d"});
    const int bands[] = {1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) AutoBetEditor.EditorLines[static_cast<std::size_t>(i + 1)].Band = bands[i];
    ASSERT_TRUE(PrintEditorScript("stamp"));
    EXPECT_TRUE(record->HasText("Auto-Bet File:  /home/ann/press.bet"));
    // The text column is the width of "6666"; the numbers stand at the left edge.
    const std::string rule = ScriptPrintBandRule;
    EXPECT_EQ(TextsAt(400), (std::vector<std::string>{rule, "a", "b", rule, "c", rule, "d"}));
    const PrintedText* one = record->Find(" 1");
    const PrintedText* a = record->Find("a");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->X, 0);
    EXPECT_EQ(one->Y, a->Y);
    EXPECT_EQ(record->Find(" 4")->Y, record->Find("d")->Y);
}

TEST_F(ScriptPrint, ALongScriptRunsOnToTheNextPage)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i) lines.push_back("L" + std::to_string(i));
    AutoBetEditor.EditorLines = ScriptTextOf(lines);
    ASSERT_TRUE(PrintEditorScript("stamp"));
    // Page 15,120 high: the header takes 1,100, a line 200, so 70 lines fit on the first page.
    EXPECT_EQ(record->NewPages, 1);
    EXPECT_EQ(record->Find("L70")->Y, 1100 + 69 * 200);
    EXPECT_EQ(record->Find("L71")->Y, 0);
    EXPECT_EQ(record->Find("L100")->Y, 29 * 200);
}

TEST_F(ScriptPrint, NotReadyOrNoPrinterPrintsNothing)
{
    boxes.Answer(AnswerNo);
    EXPECT_FALSE(PrintEditorScript("stamp"));
    EXPECT_EQ(record->DocumentsStarted, 0);

    record->RefuseToStart = true;
    EXPECT_FALSE(PrintEditorScript("stamp"));
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[2].Text, "The printer could not be started, so nothing was printed.");
}

}  // namespace
