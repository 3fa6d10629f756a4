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

class Reports_ : public testing::Test {
protected:
    PrintRecord* record = nullptr;
    void SetUp() override
    {
        ResetAllState();
        Reports = ReportState{};
        record = &InstallRecordingPrinter();
        InstallReportHooks({nullptr, [] { return std::string("/home/ann/Games/Tuesday Night.CRP"); }, nullptr, nullptr});
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(1000));
    }
    void TearDown() override
    {
        InstallReportHooks({});
        InstallPrintDevice(nullptr);
    }
};

TEST_F(Reports_, DecliningPrintsNothing)
{
    ScriptedMessageBox box;
    box.Answer(AnswerNo);
    PrintRollTotalsReport("Current session", "0");
    EXPECT_EQ(record->DocumentsStarted, 0);
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Confirm ready to print?");
}

TEST_F(Reports_, RollTotalsPageWithHeaderPlayersAndRows)
{
    ScriptedMessageBox box;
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
    EXPECT_TRUE(record->HasText("100.00"));     // the 7's actual share
    EXPECT_TRUE(record->HasText("16.67"));
    EXPECT_FALSE(record->HasText("(skewed)"));
    EXPECT_TRUE(record->HasText("Total rolls"));
}

TEST_F(Reports_, AReportSendsAWaitingGraphPageFirstAndItsCountStartsAgain)
{
    Stats.BankrollGraphsPerPage = 3;
    Stats.BankrollGraphPlayer = 1;
    PrintBankrollGraphBlock(1);
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 1);
    EXPECT_TRUE(record->HasText("Player:  Ann      "));
    ScriptedMessageBox box;
    BuildRollTotalsRows(0, 0, 0);
    PrintRollTotalsReport("Current session", "0");
    EXPECT_EQ(record->DocumentsSent, 2);
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 0);
}

TEST_F(Reports_, GraphPagesHoldTheirBlocks)
{
    Stats.BankrollGraphsPerPage = 3;
    for (int k = 0; k < 3; ++k) PrintBankrollGraphBlock(1);
    EXPECT_EQ(record->DocumentsSent, 1);
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 0);
    int headers = 0;
    for (const PrintedText& t : record->Texts) headers += t.Text == "Kolvarin" ? 1 : 0;
    EXPECT_EQ(headers, 1);
    PrintBankrollGraphBlock(1);      // the fourth opens a new page with its header
    headers = 0;
    for (const PrintedText& t : record->Texts) headers += t.Text == "Kolvarin" ? 1 : 0;
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(Stats.AutoPrintGraph[1], TableSessionRolls());
}

TEST_F(Reports_, AReferenceLineOnTheNewestPointIsDrawn)
{
    Stats.ShowReferenceLines = FlagOn;
    for (int k = 0; k < 3; ++k) Roll(2, 2);
    Stats.RefLine1Roll = Stats.BankrollGraphCount;
    Stats.RefLine2Roll = 1;
    RefLines.Value[0] = BankrollHistoryEntry(1, Stats.RefLine1Roll);
    PrintBankrollGraphBlock(1);
    int dottedAcross = 0;
    for (const PrintedShape& s : record->Shapes) dottedAcross += s.Dotted && s.Y1 == s.Y2 ? 1 : 0;
    EXPECT_EQ(dottedAcross, 2);
    bool difference = false;
    for (const PrintedText& t : record->Texts) difference |= t.Text.rfind("Bankroll:  ", 0) == 0;
    EXPECT_TRUE(difference);
}

TEST_F(Reports_, PrintingIsNotEnteredTwice)
{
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
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[1].Text, "The printer could not be started, so nothing was printed.");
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
    box.Answer(AnswerYes);                     // print the last graph
    box.Answer(AnswerNo);                      // keep the page open
    FinishBankrollAutoPrint();
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[0].Text, "Would you like to print the last graph now?");
    EXPECT_EQ(box.Shown[1].Text, "3 graphs will fit on a page.\rSo far you've sent 1 to the current page.\r\rWould you like to finish printing now?");
    EXPECT_EQ(Reports.BankrollGraphsOnPage, 1);
    EXPECT_EQ(record->DocumentsSent, 0);
}

}  // namespace
