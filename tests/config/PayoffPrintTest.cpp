/*
 * Prints the payoff and advantage tables into a recording printer and checks the texts, colours,
 * positions and boxes that reach it. A test fills the global Configure, Game, Dice and Rules
 * state, calls a print function with the fixture's context and then searches the record. Because
 * that state is global, it is reset and the recorder installed before a test starts, and the print
 * device is removed afterwards. Message boxes are answered by a script, so a test can also refuse
 * the printing.
 */
#include <gtest/gtest.h>

#include "config/ConfigureState.h"
#include "config/pages/AdvantageTable.h"
#include "config/pages/ConfigValidation.h"
#include "config/pages/PayoffPrint.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessageBox.h"

namespace {

class PayoffPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        record = &InstallRecordingPrinter();
        // The callback holds this, so the context must not outlive the fixture. The order of the
        // values in busyCalls shows whether the pointer was set busy and then restored.
        context.SetBusyPointer = [this](bool busy) { busyCalls.push_back(busy); };
    }
    void TearDown() override { InstallPrintDevice(nullptr); }
    // The texts printed on the line of the first text that reads so, left to right.
    std::vector<const PrintedText*> LineOf(const std::string& text, double fromX = -1) const
    {
        // The first match is the first one printed, not the leftmost. The strict comparison with
        // fromX is why the default is -1: a text at X 0 still counts.
        const PrintedText* first = nullptr;
        for (const PrintedText& t : record->Texts)
            if (t.Text == text && t.X > fromX) {
                first = &t;
                break;
            }
        std::vector<const PrintedText*> line;
        if (!first) return line;
        // Y is compared exactly, so a text belongs to the line when it was printed at the very
        // same height. The result keeps the order of printing, and it is empty when the label was
        // not found.
        for (const PrintedText& t : record->Texts)
            if (t.Y == first->Y && t.X >= first->X) line.push_back(&t);
        return line;
    }
    PrintRecord* record = nullptr;
    PayoffPrintContext context;
    std::vector<bool> busyCalls;
    ScriptedMessageBox box;
};

TEST_F(PayoffPrint, PayoffsBesideTheFieldPayoffs)
{
    Configure.ConfigTab = PagePayoffs;
    // Both amounts are 1 and the figure printed is their sum, " 2", because "for" odds count the
    // returned stake.
    Game.Payoffs[53] = {0, Dollars(1), FlagOff, Dollars(1)};   // Hard 6: 2 for 1
    // Money counts ten-thousandths, so 75000 is 7.5 while Dollars(1) is 10000.
    Game.Payoffs[31].Pays = 75000;                             // Place 4: 7.5 to 5
    context.GameFilePath = "/home/ann/tables/big.crp";
    ASSERT_TRUE(PrintAdvantageOrPayoffs(context));
    EXPECT_EQ(record->DocumentsSent, 1);
    // Exactly two calls: busy before the work and back to normal after it.
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(record->HasText("Kolvarin"));
    EXPECT_TRUE(record->HasText("Game File:  /home/ann/tables/big.crp"));

    const auto hard6 = LineOf("Hard 6");
    // The label, the amount, the word between and the unit. The assertion stops the test before a
    // shorter line is indexed.
    ASSERT_EQ(hard6.size(), 4u);
    EXPECT_EQ(hard6[1]->Text, " 2");
    EXPECT_EQ(hard6[1]->X, 1500);
    EXPECT_EQ(hard6[1]->Color, PaletteColor(9));
    EXPECT_EQ(hard6[2]->Text, "for");
    EXPECT_EQ(hard6[2]->Color, PaletteColor(13));
    EXPECT_EQ(hard6[3]->Text, " 1");
    EXPECT_EQ(LineOf("Place 4")[1]->Text, " 7.5");
    // Headings print alone on their line; the sub-rows follow.
    EXPECT_EQ(LineOf("Midway").size(), 1u);
    const auto fire6 = LineOf("  -- 6 points");
    ASSERT_EQ(fire6.size(), 4u);
    EXPECT_EQ(fire6[1]->Text, " 999");

    // The Field block stands at the top of the payoff block, beside it.
    const PrintedText* lay4 = record->Find("Lay 4");
    const PrintedText* snake = record->Find("2    (1.1)");
    ASSERT_TRUE(lay4 && snake);
    EXPECT_EQ(snake->Y, lay4->Y);
    EXPECT_EQ(snake->X, 4050);
    const auto seven = LineOf("7    (1.6) (6.1)");
    ASSERT_EQ(seven.size(), 4u);
    // A losing total shows a negative amount in the loss colour 12, and its "to" is in colour 0,
    // not in the 13 used for "for" above.
    EXPECT_EQ(seven[1]->Text, "-1");
    EXPECT_EQ(seven[1]->Color, PaletteColor(12));
    EXPECT_EQ(seven[2]->Text, "to");
    EXPECT_EQ(seven[2]->Color, PaletteColor(0));
    // The boxes: heads and both blocks 3000 wide.
    int boxes = 0;
    for (const PrintedShape& s : record->Shapes)
        if (s.Box) {
            ++boxes;
            EXPECT_EQ(s.X2 - s.X1, 3000);
        }
    EXPECT_EQ(boxes, 4);
}

TEST_F(PayoffPrint, PlainPrintingAndNoGameFile)
{
    Configure.ConfigTab = PagePayoffs;
    // With the pair and the loss colour all 0, every text has to come out in colour 0.
    Configure.PrintColors = {0, 0};
    Configure.PrintLossColor = 0;
    // 2 plus the stake of 1 is printed as "3".
    Game.FieldPayoffTable[1] = {0, Dollars(2), FlagOff, Dollars(1)};
    ASSERT_TRUE(PrintPayoffTables(context));
    for (const PrintedText& t : record->Texts) EXPECT_EQ(t.Color, PaletteColor(0)) << t.Text;
    EXPECT_EQ(LineOf("2    (1.1)")[1]->Text, "3");
    EXPECT_FALSE(record->HasText("Game File:  "));
    // Without a game file the date stands alone, a line below the empty line.
    const PrintedText* title = record->Find("Kolvarin");
    ASSERT_NE(title, nullptr);
    const PrintedText* date = nullptr;
    // The date is taken to be the first text recorded below the title, so this relies on the
    // header being printed before the tables.
    for (const PrintedText& t : record->Texts)
        if (t.Y > title->Y && !date) date = &t;
    ASSERT_NE(date, nullptr);
    EXPECT_NE(date->Text.find(", "), std::string::npos);
    // At 20 units a point, the title line is 300 and one and a half 10-point lines are another
    // 300. One line below would give 500 and fail; two give 700 and pass.
    EXPECT_GT(date->Y - title->Y, 15 * 20 + 10 * 20 * 1.5);   // the title line, then two 10-point lines
}

TEST_F(PayoffPrint, AdvantageTableOfEveryBet)
{
    Configure.ConfigTab = PageAdvantage;
    Dice.UseSkewedProbabilities = -1;
    Rules.RollsPerHour = 1205000;                               // 120.5
    ASSERT_TRUE(PrintAdvantageOrPayoffs(context));
    EXPECT_TRUE(record->HasText("Probability File:  untitled"));
    EXPECT_TRUE(record->HasText("Sim roll rate/hour:  120.5"));
    for (const char* head : {"EV/Roll", "StDev/Roll", "Rolls/Dec", "Dec/Roll", "Dec/Hour", "Dec/Min", "Time/Dec"})
        EXPECT_TRUE(record->HasText(head)) << head;
    EXPECT_TRUE(record->HasText("These columns given in percent"));

    // Every row holds the label and ten figures, the same as the page's.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        const auto line = LineOf(AdvantageRowLabel(slot));
        ASSERT_EQ(line.size(), 11u) << slot;
        // The expected texts come from the same functions as the page's, so this checks which
        // figure lands in which column, not the arithmetic. Texts 1 to 5 are the standard figures
        // and 6 to 10 the others.
        const AdvantageFigures f = FigureAdvantageOf(slot);
        const auto standard = StandardFigureTexts(f, Rules.RollsPerHour, true);
        const auto misc = MiscFigureTexts(f, Rules.RollsPerHour, 2);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(line[1 + k]->Text, standard[k].Text) << slot;
            EXPECT_EQ(line[6 + k]->Text, misc[k].Text) << slot;
        }
    }
    const auto pass = LineOf("Passline/Come");
    EXPECT_EQ(pass[1]->Color, PaletteColor(12));               // the house's edge
    EXPECT_EQ(pass[1]->X, 1500);
    EXPECT_EQ(pass[10]->X, 10500);

    // The rectangles reach 50 short of the page's width.
    bool wide = false;
    for (const PrintedShape& s : record->Shapes) wide = wide || (s.Box && s.X2 == 11520 - 50);
    EXPECT_TRUE(wide);
    // With the flag at 0 the header names the true probabilities as the source.
    Dice.UseSkewedProbabilities = 0;
    ASSERT_TRUE(PrintAdvantageTable(context));
    EXPECT_TRUE(record->HasText("Figured using true probabilities"));
}

TEST_F(PayoffPrint, NoAndAFailedPrinter)
{
    // A No ends the call before a document is started or the pointer turns busy.
    box.Answer(AnswerNo);
    EXPECT_FALSE(PrintPayoffTables(context));
    EXPECT_EQ(record->DocumentsStarted, 0);
    EXPECT_TRUE(busyCalls.empty());

    record->RefuseToStart = true;
    EXPECT_FALSE(PrintAdvantageTable(context));
    ASSERT_FALSE(box.Shown.empty());
    EXPECT_EQ(box.Shown.back().Text, "The printer could not be started, so nothing was printed.");
    // busyCalls was empty until this call, so both entries are its own: the pointer is restored
    // even when the printer refuses to start.
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));
}

}  // namespace
