/*
 * Checks the printed statistics reports by sending them to a recording printer and comparing the
 * texts, shapes and document counts it collects. Full-page reports ask for confirmation through a
 * scripted message box, print one document and send it. Bankroll graphs are different: their
 * blocks gather on a page that stays open between calls, with the count kept in the shared Reports
 * state, until the page is full or something else sends it. The same state holds the Printing flag
 * that keeps a second print from starting inside the first.
 */
#include <gtest/gtest.h>

#include "StatsTable.h"
#include "config/ConfigureState.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessageBox.h"
#include "stats/BankrollGraph.h"
#include "stats/RollTotals.h"
#include "stats/StatisticsReports.h"

using namespace statstest;

namespace {

// Gives each test a recording printer, two seated players and a fixed game file path. The reports
// print only the file name of that path, in lower case.
class Reports_ : public testing::Test {
protected:
    PrintRecord* record = nullptr;
    void SetUp() override
    {
        ResetAllState();
        // Tests here leave Printing set or a graph page half filled, so the report state starts
        // afresh each time.
        Reports = ReportState{};
        record = &InstallRecordingPrinter();
        InstallReportHooks({nullptr, [] { return std::string("/home/ann/Games/Tuesday Night.CRP"); }, nullptr, nullptr});
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(1000));
    }
    void TearDown() override
    {
        // The hooks and the device are global, so they are removed before another fixture can
        // print through them.
        InstallReportHooks({});
        InstallPrintDevice(nullptr);
    }
};

TEST_F(Reports_, DecliningPrintsNothing)
{
    ScriptedMessageBox box;
    // Without a scripted answer the box confirms, as the tests that print without one show; only a
    // refusal has to be queued.
    box.Answer(AnswerNo);
    PrintRollTotalsReport("Current session", "0");
    EXPECT_EQ(record->DocumentsStarted, 0);
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Confirm ready to print?");
}

TEST_F(Reports_, RollTotalsPageWithHeaderPlayersAndRows)
{
    ScriptedMessageBox box;
    // Bits 1 and 2 select Ann and Bob. The same mask goes to FigureRollTotals below, so the
    // printed names match the players whose rolls are counted.
    Stats.RollTotalsPlayerMask = (1 << 1) | (1 << 2);
    BuildRollTotalsRows(0, 0, 0);
    Roll(3, 4);
    FigureRollTotals(2, Stats.RollTotalsPlayerMask, false);
    PrintRollTotalsReport("Current session", "1");
    EXPECT_EQ(record->DocumentsStarted, 1);
    EXPECT_EQ(record->DocumentsSent, 1);
    EXPECT_TRUE(record->HasText("Kolvarin Roll Totals"));
    EXPECT_TRUE(record->HasText("Game file:  tuesday night.crp"));
    EXPECT_TRUE(record->HasText("Data for the following players:"));
    const PrintedText* ann = record->Find("Ann");
    const PrintedText* bob = record->Find("Bob");
    ASSERT_TRUE(ann && bob);
    EXPECT_LT(ann->Y, bob->Y);
    // The single roll was a 7, so its actual share is 100 percent against a probable 6/36 = 16.67.
    EXPECT_TRUE(record->HasText("100.00"));     // the 7's actual share
    EXPECT_TRUE(record->HasText("16.67"));
    EXPECT_FALSE(record->HasText("(skewed)"));
    EXPECT_TRUE(record->HasText("Total rolls"));
}

TEST_F(Reports_, AReportSendsAWaitingGraphPageFirstAndItsCountStartsAgain)
{
    // With room for three, a single block leaves the page open and unsent.
    Stats.BankrollGraphsPerPage = 3;
    Stats.BankrollGraphPlayer = 1;
    PrintBankrollGraphBlock(1);
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 1);
    EXPECT_TRUE(record->HasText("Player:  Ann      "));
    ScriptedMessageBox box;
    BuildRollTotalsRows(0, 0, 0);
    PrintRollTotalsReport("Current session", "0");
    // Two documents: the page holding one graph, sent although not full, and then the report
    // itself.
    EXPECT_EQ(record->DocumentsSent, 2);
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 0);
}

TEST_F(Reports_, GraphPagesHoldTheirBlocks)
{
    Stats.BankrollGraphsPerPage = 3;
    for (int k = 0; k < 3; ++k) PrintBankrollGraphBlock(1);
    // The third block fills the page, which sends it and puts the count back to 0.
    EXPECT_EQ(record->DocumentsSent, 1);
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 0);
    int headers = 0;
    // The recorder keeps the texts of all pages, so counting this exact text counts the page
    // headers printed so far.
    for (const PrintedText& t : record->Texts) headers += t.Text == "Kolvarin" ? 1 : 0;
    EXPECT_EQ(headers, 1);
    PrintBankrollGraphBlock(1);      // the fourth opens a new page with its header
    headers = 0;
    for (const PrintedText& t : record->Texts) headers += t.Text == "Kolvarin" ? 1 : 0;
    EXPECT_EQ(headers, 2);
    // Entry 1 keeps the session roll at which a graph was last printed; entry 0 is the on/off flag
    // of auto-print.
    EXPECT_EQ(Stats.AutoPrintGraph[1], TableSessionRolls());
}

// The graph block numbers its rolls from the first point's session roll number, which entry 0
// of the history keeps as a whole amount: the second page runs from roll 526 to roll 1,050.
TEST_F(Reports_, TheGraphBlockNumbersItsRollsFromTheFirstPoint)
{
    SetBankrollHistoryEntry(1, 0, Dollars(526));
    Stats.ShowReferenceLines = FlagOn;
    // Reference lines are given as positions on the page, counted from 1: position 175 is roll 526
    // + 175 - 1 = 700, and position 1 is roll 526 itself.
    Stats.RefLine1Roll = 175;
    Stats.RefLine2Roll = 1;
    PrintBankrollGraphBlock(1);
    auto printed = [&](const std::string& text) {
        for (const PrintedText& t : record->Texts)
            if (t.Text == text) return true;
        return false;
    };
    EXPECT_TRUE(printed("526"));       // the first point, and reference line 2 on it
    EXPECT_TRUE(printed("1,050"));     // the last point of the page
    EXPECT_TRUE(printed("700"));       // reference line 1
    // Dollars(526) is stored as 5,260,000, which would appear if the entry were printed without
    // turning it back into a whole number.
    EXPECT_FALSE(printed("5,260,000"));
}

TEST_F(Reports_, AReferenceLineOnTheNewestPointIsDrawn)
{
    Stats.ShowReferenceLines = FlagOn;
    for (int k = 0; k < 3; ++k) Roll(2, 2);
    // The graph count is also the position of the newest point, so this is the highest position a
    // line can take and still lie on the graph.
    Stats.RefLine1Roll = Stats.BankrollGraphCount;
    Stats.RefLine2Roll = 1;
    RefLines.Value[0] = BankrollHistoryEntry(1, Stats.RefLine1Roll);
    PrintBankrollGraphBlock(1);
    int dottedAcross = 0;
    // Only dotted lines that run level are counted, one for each reference line; the upright ones
    // have differing Y values.
    for (const PrintedShape& s : record->Shapes) dottedAcross += s.Dotted && s.Y1 == s.Y2 ? 1 : 0;
    EXPECT_EQ(dottedAcross, 2);
    bool difference = false;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the amount open.
    for (const PrintedText& t : record->Texts) difference |= t.Text.rfind("Bankroll:  ", 0) == 0;
    EXPECT_TRUE(difference);
}

TEST_F(Reports_, PrintingIsNotEnteredTwice)
{
    // Setting the flag by hand stands for a print already under way. Both calls must return at
    // once, the report even before its confirmation box.
    Reports.Printing = true;
    PrintBankrollGraphBlock(1);
    EXPECT_EQ(record->DocumentsStarted, 0);
    ScriptedMessageBox box;
    PrintRollTotalsReport("Current session", "0");
    EXPECT_EQ(record->DocumentsStarted, 0);
    EXPECT_TRUE(box.Shown.empty());
}

TEST_F(Reports_, AFailingPrinterIsReported)
{
    ScriptedMessageBox box;
    record->RefuseToStart = true;
    BuildRollTotalsRows(0, 0, 0);
    PrintRollTotalsReport("Current session", "0");
    // The first box is the confirmation and the second the failure message.
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[1].Text, "The printer could not be started, so nothing was printed.");
    // The flag must be cleared on failure too, or every later print would be turned away as a
    // second entry.
    EXPECT_FALSE(Reports.Printing);
}

TEST_F(Reports_, FinishAutoPrintOffersTheLastGraphAndThePage)
{
    ScriptedMessageBox box;
    FinishBankrollAutoPrint();                 // auto-print off: nothing
    EXPECT_TRUE(box.Shown.empty());
    Stats.AutoPrintGraph[0] = FlagOn;
    Stats.BankrollGraphsPerPage = 3;
    Roll(2, 2);
    // Answers are used up in the order they are queued, one for each question asked below.
    box.Answer(AnswerYes);                     // print the last graph
    box.Answer(AnswerNo);                      // keep the page open
    FinishBankrollAutoPrint();
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[0].Text, "Would you like to print the last graph now?");
    // The count of 1 already includes the graph printed by the first answer.
    EXPECT_EQ(box.Shown[1].Text, "3 graphs will fit on a page.\rSo far you've sent 1 to the current page.\r\rWould you like to finish printing now?");
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 1);
    EXPECT_EQ(record->DocumentsSent, 0);
}

}  // namespace

namespace {

TEST_F(Reports_, RollFrequenciesGapTable)
{
    ScriptedMessageBox box;
    // Two gaps of 5 rolls and one of 200 were recorded for the 7; index 200 also stands for longer
    // gaps.
    Stats.RollGapHistogram[RollGapIndex(7, 5)] = 2;
    Stats.RollGapHistogram[RollGapIndex(7, 200)] = 1;
    const std::array<std::string, 6> captions = {"Total session rolls:", "Total rolls this selection:", "# rolls since last rolled:",
                                                 "Actual % rolled:", "True probable %:", "Average # of rolls to achieve:"};
    // These values are handed over as finished text and copied to the page, not worked out again
    // from the histogram.
    const std::array<std::string, 6> values = {"300", "3", "1", "1.00", "16.67", "68.33"};
    // Selection 33 is printed as Any 7, and its gaps come from the histogram entries of total 7.
    PrintRollFrequenciesReport(33, captions, values);
    EXPECT_TRUE(record->HasText("Roll Frequencies for Any 7"));
    EXPECT_TRUE(record->HasText("True probable %:  16.67"));
    const PrintedText* caption = record->Find("Average # of rolls to achieve:  68.33");
    ASSERT_NE(caption, nullptr);
    // The caption without its value has 30 characters of 100 units, so a left edge of 400 puts its
    // right end at 3400.
    EXPECT_DOUBLE_EQ(caption->X + 100.0 * 30, 100.0 * 34);      // right-aligned on the width of the longest caption
    EXPECT_TRUE(record->HasText("+"));
    // The count of gap 5 beside its number, the count of 200+ 450 right of its column.
    const PrintedText* five = nullptr;
    int twos = 0, ones = 0;
    for (const PrintedText& t : record->Texts) {
        // The spaces are part of the printed text and the match is exact. The pointer refers into
        // the recorder's list, so it holds only while nothing more is printed.
        if (t.Text == " 2 ") ++twos, five = &t;
        if (t.Text == " 1 " && t.X > 400) ++ones;
    }
    ASSERT_NE(five, nullptr);
    EXPECT_GE(twos, 1);
    EXPECT_GE(ones, 1);
}

TEST_F(Reports_, SummaryPageCopiesTheWindowsTexts)
{
    ScriptedMessageBox box;
    Stats.SummaryPlayerMask = 1 << 2;
    // The fields filled here are finished texts, so the report has to choose the sign colours from
    // the text itself.
    SummaryReportTexts t;
    t.PlayerCaption = "1 player selected";
    t.PeriodName = "Last hand";
    t.TableTitle = "Table";
    t.PlayerTitle = "Player";
    t.Percent = "25.0%";
    t.TableRolls = {"8", "120", "0.0667", "1"};
    t.PlayerRolls = {"2", "120", "0.0167", "1"};
    t.LastBankrollCaption = "Ending bankroll";
    t.Bankroll = {"1,000", "1,010", "990", "---", "-5"};
    t.TheoreticalVigCaption = "* Theoretical vig $";
    t.Comps = {"10", "1", "10", "0.17", "0.14", "30", "0.04"};
    t.DecisionCaptions = {"Decisions", "Total #", "Total $"};
    t.DecisionHeadings = {"Wagers", "Wins", "Losses", "Net", "Net %"};
    t.CountRow = {"1", "0", "1", "-1", "-100"};
    t.AmountRow = {"10", "0", "10", "-10", "-100"};
    PrintSummaryReport(t);
    EXPECT_TRUE(record->HasText("Kolvarin Summary"));
    EXPECT_TRUE(record->HasText("Bob"));
    EXPECT_TRUE(record->HasText("Rolls/hour"));
    EXPECT_TRUE(record->HasText("* Theoretical vig $"));
    const PrintedText* ending = record->Find("Ending bankroll");
    ASSERT_NE(ending, nullptr);
    // Sign colours: a negative value in the loss colour, "---" and zero in black.
    EXPECT_EQ(record->Find("-5")->Color, PaletteColor(Configure.PrintLossColor));
    EXPECT_EQ(record->Find("---")->Color, PaletteColor(0));
    EXPECT_EQ(record->Find("1,010")->Color, PaletteColor(Configure.PrintColors[0]));
    // The rolls section is in the win colour whatever the sign.
    EXPECT_EQ(record->Find("25.0%")->Color, PaletteColor(Configure.PrintColors[0]));
}

}  // namespace

namespace {

// The CheckStacks report: the range is asked first, then the confirmation.
TEST_F(Reports_, CheckStacksRangeAndRows)
{
    // Register n of a seat lies in slot 100 + n, so these are registers 5 and 3. The amount
    // -Dollars(12) - 5000 is -12.5.
    Game.BetAmounts[SeatSlotIndex(2, 105)] = -Dollars(12) - 5000;
    Game.BetAmounts[SeatSlotIndex(2, 103)] = Dollars(40);
    // Names are laid out by register and then seat: the index is the seat plus SeatCount times the
    // register number.
    Game.CheckStackNames[2 + SeatCount * 5] = "owed";
    Game.CheckStackNames[2 + SeatCount * 6] = "named, empty";
    ScriptedMessageBox box;
    // The defaults: every register, one row each, framed under the header.
    PrintCheckStacksReport(2, false);
    // With nothing scripted, both boxes are accepted and the preset range stands, which covers
    // registers 0 to 99.
    ASSERT_EQ(box.Shown.size(), 2U);
    EXPECT_EQ(box.Shown[0].Text, "Enter the beginning and ending checkstacks that you'd like to print\r");
    EXPECT_EQ(box.Shown[0].Title, "Print Range");
    EXPECT_EQ(box.Shown[0].Flags, 233);
    EXPECT_EQ(box.Shown[0].Preset1, "0");
    EXPECT_EQ(box.Shown[1].Text, "Confirm ready to print?");
    EXPECT_EQ(record->DocumentsSent, 1);
    EXPECT_TRUE(record->HasText("Kolvarin CheckStack values and names for Bob"));
    EXPECT_TRUE(record->HasText("Game File:  tuesday night.crp"));
    int rows = 0;
    // Each row has one level line, and the frame is a box, so unboxed level lines count the rows.
    for (const PrintedShape& s : record->Shapes) rows += !s.Box && s.Y1 == s.Y2 ? 1 : 0;
    EXPECT_EQ(rows, 100);
    // Zero values are left out in this call, so the text 0 can only be the number of the first
    // register.
    EXPECT_TRUE(record->HasText(" 0 ") && record->HasText(" 99 "));
    // Colours with colour printing: #1..#4 and values of 0 or more blue, negative values red.
    const PrintColor blue = PaletteColor(9), red = PaletteColor(12), black = PaletteColor(0);
    EXPECT_EQ(record->Find(" 3 ")->Color, blue);
    EXPECT_EQ(record->Find(" 5 ")->Color, black);
    // A negative value has its sign where other values have a leading space.
    EXPECT_EQ(record->Find("-12.5 ")->Color, red);
    EXPECT_EQ(record->Find(" 40 ")->Color, blue);
    EXPECT_EQ(record->Find("owed")->Y, record->Find("-12.5 ")->Y);
    // A named register at 0 prints its number and name only.
    auto rowTexts = [this](const std::string& name) {
        std::vector<std::string> texts;
        for (const PrintedText& t : record->Texts)
            if (t.Y == record->Find(name)->Y) texts.push_back(t.Text);
        return texts;
    };
    EXPECT_EQ(rowTexts("named, empty"), (std::vector<std::string>{" 6 ", "named, empty"}));
    // The frame is drawn after the rows, so it is the last shape.
    const PrintedShape& frame = record->Shapes.back();
    EXPECT_TRUE(frame.Box);
    EXPECT_EQ(frame.X2, PrinterPageWidth() - 50);

    // A single register, with zero values shown, and without colours.
    Configure.PrintColors[0] = 0;
    Configure.PrintLossColor = 0;
    // The recorder adds to its lists across documents, so the first report is cleared before the
    // second is examined.
    record->Texts.clear();
    record->Shapes.clear();
    box.Shown.clear();
    box.AnswerInputs(AnswerOk, "6", "6");
    PrintCheckStacksReport(2, true);
    EXPECT_FALSE(record->HasText(" 5 "));
    EXPECT_EQ(rowTexts("named, empty"), (std::vector<std::string>{" 6 ", " 0 ", "named, empty"}));
    // Register 0 is outside the range now, so this text is the value of register 6.
    EXPECT_EQ(record->Find(" 0 ")->Color, black);
}

TEST_F(Reports_, CheckStacksRangesOutsideTheRegistersAreRefused)
{
    ScriptedMessageBox box;
    // The pairs cover a beginning too low, an ending too high, and both ends beyond the same side.
    const std::pair<const char*, const char*> ranges[] = {{"-1", "99"}, {"0", "100"}, {"250", "300"}, {"-5", "-1"}};
    for (const auto& [first, last] : ranges) {
        box.Shown.clear();
        box.AnswerInputs(AnswerOk, first, last);
        PrintCheckStacksReport(1, false);
        // The refusal takes the place of the confirmation, so there are two boxes and no document.
        ASSERT_EQ(box.Shown.size(), 2U) << first << ".." << last;
        EXPECT_EQ(box.Shown[1].Text, "The beginning and ending checkstacks must lie between 0 and 99.");
        EXPECT_EQ(box.Shown[1].Title, "Print Range");
    }
    EXPECT_EQ(record->DocumentsStarted, 0);
    // Cancel, and nobody seated: nothing.
    box.Shown.clear();
    box.Answer(AnswerCancel);
    PrintCheckStacksReport(1, false);
    EXPECT_EQ(box.Shown.size(), 1U);
    // Seat 0 returns before asking for a range, so the count stays at the one box of the cancelled
    // call.
    PrintCheckStacksReport(0, false);
    EXPECT_EQ(box.Shown.size(), 1U);
    EXPECT_EQ(record->DocumentsStarted, 0);
    // A beginning above the ending: the header and an empty frame.
    box.AnswerInputs(AnswerOk, "9", "3");
    PrintCheckStacksReport(1, false);
    EXPECT_EQ(record->DocumentsSent, 1);
    ASSERT_FALSE(record->Shapes.empty());
    EXPECT_EQ(record->Shapes.back().Y1, record->Shapes.back().Y2);
}

}  // namespace
