/*
 * Tests the paper printing of dice rolls against a fake printer that records drawing calls instead
 * of producing pages. Its fixed text sizes make column, line and page counts exact, so the
 * estimates can be worked out by hand. The fixture writes a roll file of 300 known rolls and opens
 * it through the program's global state; a test then marks a range, queues the answers to the
 * message boxes and calls PrintDiceRolls. Answers must be queued before that call, in the order in
 * which the questions appear. The results are read from the recorded calls, the boxes shown and
 * the printer's end flags.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollPrint.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

// A page of 10000 x 5000 twips; every character 100 wide at 10 points, every text as high
// as its size x 20.
class FakePrinter : public DiceRollPrinter {
public:
    // One recorded drawing call. For lines and boxes just the starting corner is kept, so tests
    // can check their number, order and colour but not their extent.
    struct Call {
        std::string What;
        double X = 0, Y = 0;
        std::string Text;
        std::int32_t Color = 0;
    };
    double Width = 10000, Height = 5000;
    bool StartWorks = true;
    std::vector<Call> Calls;
    // A job ends in one of two ways, and separate flags let a test check that a failed job was
    // discarded and not also finished.
    bool Finished = false, Discarded = false;

    bool Start() override { return StartWorks; }
    double PageWidth() override { return Width; }
    double PageHeight() override { return Height; }
    // Grows with both length and point size: 20 characters at 6 points give 20 x 10 x 6 = 1200.
    double TextWidth(const std::string& text, double points) override { return static_cast<double>(text.size()) * 10 * points; }
    double TextHeight(const std::string&, double points) override { return points * 20; }
    void PrintText(double x, double y, const std::string& text, double, std::int32_t color) override
    {
        Calls.push_back({"text", x, y, text, color});
    }
    void DrawLine(double x1, double y1, double, double, std::int32_t color) override { Calls.push_back({"line", x1, y1, {}, color}); }
    void DrawBox(double x1, double y1, double, double, std::int32_t color) override { Calls.push_back({"box", x1, y1, {}, color}); }
    void NewPage() override { Calls.push_back({"page", 0, 0, {}, 0}); }
    // The assignment is intended: it records the end of the job and returns true as the result.
    bool Finish() override { return Finished = true; }
    void Discard() override { Discarded = true; }

    // Keeps the printing order but leaves out boxes, lines and page breaks, so an index here
    // differs from one into Calls. Entries 0 and 1 are the two header texts, and the first roll
    // starts at 2.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const Call& c : Calls)
            if (c.What == "text") out.push_back(c.Text);
        return out;
    }
};

TEST(DiceRollPrintEstimate, MeasuringLineAndPages)
{
    // The measuring line puts wide values in place of the tokens, seven nines for the roll number
    // and 99 for the total, so a column sized by it also holds the shorter real lines.
    EXPECT_EQ(DiceRollMeasuringLine("Roll# (Die1.Die2) Total"), "9999999 (6.6) 99    ");
    // Page counts round up: 11 rolls at 10 a page need a second page, while no rolls need no page.
    EXPECT_EQ(DiceRollPrintPages(0, 10), 0);
    EXPECT_EQ(DiceRollPrintPages(10, 10), 1);
    EXPECT_EQ(DiceRollPrintPages(11, 10), 2);

    FakePrinter printer;
    // At 6 points: CW = 20 chars x 60 = 1200, LH = 120, HH = 600;
    // columns (10000 - 100) \ 1200 = 8, lines (5000 - 600) \ 120 = 36: 288 rolls a page.
    const DiceRollPrintEstimate e = EstimateDiceRollPrint(printer, "Roll# (Die1.Die2) Total", 6, 288);
    EXPECT_EQ(e.ColumnWidth, 1200);
    EXPECT_EQ(e.ColumnsPerPage, 8);
    EXPECT_EQ(e.LinesPerColumn, 36);
    // 288 is exactly 8 x 36, so it tests the full page, and 289 below is the first count that
    // spills over.
    EXPECT_EQ(e.Pages, 1);
    EXPECT_EQ(EstimateDiceRollPrint(printer, "Roll# (Die1.Die2) Total", 6, 289).Pages, 2);
    // The 200 letters alone take 200 x 60 = 12000, more than the 9900 usable width, so not even
    // one column fits.
    EXPECT_FALSE(EstimateDiceRollPrint(printer, std::string(200, 'x') + "total", 6, 1).Fits);
}

TEST(DiceRollPrintEstimate, TheQuestionSpeaksOfOnePageOrOfPages)
{
    EXPECT_EQ(DiceRollPrintQuestion(288, 1),
              "Number of rolls to be printed:  288\r\rBased on the options you've selected,\r"
              "this should result in 1 page.\r\rAre you ready to begin printing?");
    EXPECT_NE(DiceRollPrintQuestion(289, 2).find("result in 2 pages."), std::string::npos);
}

class DiceRollPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests share global state, so each one starts from a reset, whatever ran before it.
        ResetAllState();
        Temp = std::make_unique<TempFolder>("rollprint");
        const std::string path = Temp->Slashed() + "Print Me.rol";
        std::ofstream out(path, std::ios::binary);
        // One byte a roll: die 1 runs through 1 to 6 and die 2 stays 1. Roll n therefore shows (n
        // - 1) % 6 + 1 on die 1, which makes roll 3 a (3.1) and roll 14 a (2.1).
        for (int i = 0; i < 300; ++i) out.put(static_cast<char>(DiceRollCode(i % 6 + 1, 1)));
        // Closing flushes the buffered bytes, so the file is complete on disk before it is opened
        // for reading.
        out.close();
        EXPECT_TRUE(OpenDiceRollFile(path));
    }
    void TearDown() override
    {
        ResetAllState();
        Temp.reset();
    }
    // Marks the rolls from next to end, counted from 1 with both ends included: 13 to 300 is 288
    // rolls.
    void Select(std::int32_t next, std::int32_t end)
    {
        DiceFiles.DiceRollFileNextRoll = next;
        DiceRollWindow.DiceRollFileSelEnd = end;
    }
    ScriptedMessageBox Box;
    FakePrinter Printer;
    std::unique_ptr<TempFolder> Temp;
};

TEST_F(DiceRollPrinting, RefusalsComeBeforeAnyQuestion)
{
    // With 300 rolls in the file, 301 is the position after the last one, so nothing is selected.
    Select(301, 301);
    EXPECT_FALSE(PrintDiceRolls(Printer, "6", "stamp"));
    EXPECT_EQ(Box.Shown.back().Text, "You haven't selected any dice rolls to print.");
    // A valid selection, so that the refusal below can come only from the format, which names
    // neither a die nor the total.
    Select(1, 1);
    DiceRollWindow.DiceRollOutputFormat = "Roll#";
    EXPECT_FALSE(PrintDiceRolls(Printer, "6", "stamp"));
    EXPECT_EQ(Box.Shown.back().HelpId, 45);
    EXPECT_TRUE(Printer.Calls.empty());
    CloseDiceRollFile();
    EXPECT_FALSE(PrintDiceRolls(Printer, "6", "stamp"));
    EXPECT_EQ(Box.Shown.back().Text, "There are no dice rolls to print.");
}

TEST_F(DiceRollPrinting, OneMarkedRollPrintsOneLineUnderTheHeader)
{
    Select(3, 3);
    Box.Answer(AnswerNo);    // keep the roll's own number
    Box.Answer(AnswerYes);   // the estimate question
    ASSERT_TRUE(PrintDiceRolls(Printer, "6", "Dec 19, 2026, 10:00:00"));
    EXPECT_TRUE(Printer.Finished);
    const auto texts = Printer.Texts();
    // Two header texts, then two for the single roll, because its number is printed apart from the
    // rest of the line.
    ASSERT_EQ(texts.size(), 4u);
    // The file was created as "Print Me.rol"; the header shows its name in lower case and without
    // the folder.
    EXPECT_EQ(texts[0], "Kolvarin Dice Roll File:  print me.rol    Dec 19, 2026, 10:00:00");
    EXPECT_EQ(texts[1], "Page  1 ");
    EXPECT_EQ(texts[2], "3");
    EXPECT_EQ(texts[3], " (3.1) 4    ");
    EXPECT_EQ(Printer.Calls[2].What, "box");
    EXPECT_EQ(Printer.Calls[3].Color, 8);   // the roll number in grey
    EXPECT_EQ(Printer.Calls[4].Color, 0);
}

TEST_F(DiceRollPrinting, PagesColumnsRenumberingAndHighlights)
{
    Select(13, 300);   // 288 rolls: one page of 8 columns of 36
    // The index is die 2 times 7 plus die 1, so (2.1) is entry 9, while (1.2) would be entry 15.
    DiceRollWindow.DiceRollHighlights[1 * 7 + 2] = -1;   // die 1 = 2, die 2 = 1
    Configure.PrintLossColor = 12;
    Box.Answer(AnswerYes);   // renumber
    Box.Answer(AnswerCancel);   // the estimate's box closed: prints
    ASSERT_TRUE(PrintDiceRolls(Printer, "6", "s"));
    // Shown[0] is the renumbering question, so the estimate is the second box.
    EXPECT_NE(Box.Shown[1].Text.find("result in 1 page."), std::string::npos);
    int pages = 0, separators = 0;
    for (const auto& c : Printer.Calls) {
        pages += c.What == "page";
        separators += c.What == "line";
    }
    // The first page is there from the start of the job; NewPage is called only for later ones.
    // Eight columns have seven gaps, hence seven separators.
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(separators, 7);
    const auto texts = Printer.Texts();
    EXPECT_EQ(texts[2], "1");   // renumbered from 1
    // Roll 14 (die 1 = 2) is the second line: highlighted in the loss colour.
    EXPECT_EQ(Printer.Calls[6].Text, " (2.1) 3    ");
    // Two header texts and the box take calls 0 to 2, roll 13 takes 3 and 4, and roll 14 takes 5
    // and 6, its number first.
    EXPECT_EQ(Printer.Calls[6].Color, 12);

    // One roll more: a second page under its own header.
    Printer = FakePrinter{};
    // The fresh printer above drops the first job's calls, so the second header found below must
    // come from this job.
    Select(12, 300);
    Box.Answer(AnswerNo);    // no renumbering
    Box.Answer(AnswerYes);
    ASSERT_TRUE(PrintDiceRolls(Printer, "6", "s"));
    EXPECT_NE(Box.Shown.back().Text.find("result in 2 pages."), std::string::npos);
    bool secondHeader = false;
    for (const auto& t : Printer.Texts()) secondHeader |= t == "Page  2 ";
    EXPECT_TRUE(secondHeader);
}

TEST_F(DiceRollPrinting, NoAtTheEstimatePrintsNothing)
{
    Select(1, 5);
    // A selection that starts at roll 1 already counts from 1, so the one queued answer goes to
    // the estimate.
    Box.Answer(AnswerNo);
    EXPECT_FALSE(PrintDiceRolls(Printer, "6", "s"));
    EXPECT_TRUE(Printer.Calls.empty());
}

TEST_F(DiceRollPrinting, ADamagedRollOrAFormatTooWideEndsInTheErrorAndTheJobIsDiscarded)
{
    // Roll 2 is damaged but roll 1 is good, and the job must still be discarded as a whole.
    DiceFiles.DiceRollBytes[1] = 0xFC;   // faces 7 and 7
    Select(1, 3);
    Box.Answer(AnswerYes);
    EXPECT_FALSE(PrintDiceRolls(Printer, "6", "s"));
    EXPECT_EQ(Box.Shown.back().Text, "An error has occurred which prevents printing.");
    EXPECT_TRUE(Printer.Discarded);
    EXPECT_FALSE(Printer.Finished);
    EXPECT_NE(Game.LastErrorText.find("Dice Roll File Print"), std::string::npos);

    Printer = FakePrinter{};
    DiceRollWindow.DiceRollOutputFormat = std::string(150, 'x') + " total";
    EXPECT_FALSE(PrintDiceRolls(Printer, "6", "s"));
    EXPECT_EQ(Box.Shown.back().Text, "An error has occurred which prevents printing.");
    EXPECT_FALSE(PrintDiceRolls(Printer, "", "s"));
    EXPECT_EQ(Box.Shown.back().Text, "An error has occurred which prevents printing.");
}

} // namespace
