/*
 * Tests the conversion between dice rolls and text in both directions. For output, a format is
 * turned into a template, and the template with a roll number and two faces gives one line; export
 * writes such lines for the marked range. For import, the digits 1 to 6 are taken from any text
 * and paired into roll codes. The first tests call the text functions directly, while the fixture
 * at the end works with real files in a temporary folder and with the global selection.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

// Binary mode keeps the \r\n line ends as written, so the tests can compare them exactly. A file
// that can't be opened gives an empty string.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DiceRollText, LinesFollowTheTemplate)
{
    struct Case {
        const char* Format;
        std::int64_t Roll;
        int Die1, Die2;
        const char* Line;
    } cases[] = {
        {"Roll# (Die1.Die2) Total", 12, 3, 4, "12 (3.4) 7    "},
        {"DIE1-DIE2", 1, 3, 4, "3-4    "},
        {"  Total of Roll#  ", 99, 6, 6, "12 of 99    "},   // trimmed, lower-cased
        {"roll#roll#", 7, 1, 1, "77    "},
        {"Die 1", 1, 2, 3, "die 1    "},                     // not a token: copied, lower-cased
    };
    // Four spaces end each line, after the format itself has been trimmed: "  Total of Roll#  "
    // with 6 and 6 at roll 99 becomes "12 of 99" plus those four.
    for (const Case& c : cases)
        EXPECT_EQ(DiceRollLine(DiceRollTemplate(c.Format), c.Roll, c.Die1, c.Die2), c.Line) << c.Format;
}

TEST(DiceRollText, AFormatMustNameADieOrTheTotal)
{
    EXPECT_TRUE(FormatShowsDiceRollInfo("Roll# (Die1.Die2) Total"));
    EXPECT_TRUE(FormatShowsDiceRollInfo("TOTAL"));
    // A roll number alone says nothing about the dice, so it doesn't count as roll information.
    EXPECT_FALSE(FormatShowsDiceRollInfo("Roll#"));
    EXPECT_FALSE(FormatShowsDiceRollInfo("dice"));
    EXPECT_TRUE(FormatShowsRollNumber(" ROLL# "));
}

TEST(DiceRollText, ThePrintedRollNumberIsAPieceOfItsOwn)
{
    // Joined together, the pieces give the ordinary line "40 (2.5) 7    ". The split lets printing
    // give the number a colour of its own.
    const auto pieces = DiceRollLinePieces(DiceRollTemplate("Roll# (Die1.Die2) Total"), 40, 2, 5);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[0].RollNumber);
    EXPECT_EQ(pieces[0].Text, "40");
    EXPECT_EQ(pieces[1].Text, " (2.5) 7    ");
}

TEST(DiceRollText, EmptyingTheFormatBoxRestoresTheDefault)
{
    ResetAllState();
    // Blanks alone count as empty. Any other text is stored with its spaces, as " Die1 " shows;
    // trimming waits until the template is made.
    EXPECT_EQ(SetDiceRollOutputFormat("   "), "Roll# (Die1.Die2) Total");
    EXPECT_EQ(DiceRollWindow.DiceRollOutputFormat, "Roll# (Die1.Die2) Total");
    EXPECT_EQ(SetDiceRollOutputFormat(" Die1 "), " Die1 ");
    EXPECT_EQ(DiceRollWindow.DiceRollOutputFormat, " Die1 ");
}

TEST(DiceRollText, ImportPairsTheDigitsOneToSix)
{
    struct Case {
        const char* Text;
        std::vector<std::uint8_t> Rolls;
    } cases[] = {
        {"1 2 3 4 5", {DiceRollCode(1, 2), DiceRollCode(3, 4)}},
        {"16, 61", {DiceRollCode(1, 6), DiceRollCode(6, 1)}},
        {"1x2", {DiceRollCode(1, 2)}},
        {"0789 9870", {}},
        {"1 (3.4) 7    \r\n", {DiceRollCode(1, 3)}},   // an exported line is not read back as its roll
        {"\xb1\x31\xff\x32", {DiceRollCode(1, 2)}},   // bytes outside ASCII are skipped
    };
    // Characters other than 1 to 6 are skipped, and a digit left without a partner is dropped. "1
    // (3.4) 7" yields 1, 3 and 4: the first two form a roll, the 4 is left over and the 7 is no
    // die face.
    for (const Case& c : cases) EXPECT_EQ(DiceRollsFromText(c.Text), c.Rolls) << c.Text;
}

class DiceRollTextFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("rolltext");
        Core.DataFolder = Temp->Slashed();
    }
    void TearDown() override
    {
        ResetAllState();
        Temp.reset();
    }
    ScriptedMessageBox Box;
    std::unique_ptr<TempFolder> Temp;
};

TEST_F(DiceRollTextFiles, ExportWritesTheSelectionLineByLine)
{
    const std::string rolls = Temp->Slashed() + "r.rol";
    {
        // The inner block destroys the stream, which flushes and closes the file before it is
        // opened below.
        std::ofstream out(rolls, std::ios::binary);
        for (int i = 1; i <= 8; ++i) out.put(static_cast<char>(DiceRollCode(i % 6 + 1, 4)));
    }
    ASSERT_TRUE(OpenDiceRollFile(rolls));
    // The selection runs backwards here, from 7 to 5, and the export must still write rolls 5, 6
    // and 7 in rising order.
    DiceFiles.DiceRollFileNextRoll = 7;
    DiceRollWindow.DiceRollFileSelEnd = 5;
    const std::string out = Temp->Slashed() + "out.txt";
    ASSERT_TRUE(CopyDiceRollsToTextFile(out, false));
    EXPECT_EQ(ReadText(out), "5 (6.4) 10    \r\n6 (1.4) 5    \r\n7 (2.4) 6    \r\n");
    ASSERT_TRUE(CopyDiceRollsToTextFile(out, true));
    // Renumbering changes only the roll numbers, not the dice. Three lines in all also show that
    // the second export replaced the first instead of being added to it.
    EXPECT_EQ(ReadText(out), "1 (6.4) 10    \r\n2 (1.4) 5    \r\n3 (2.4) 6    \r\n");
}

TEST_F(DiceRollTextFiles, ImportReadsAFileInPiecesAndRefusesTooManyRolls)
{
    const std::string text = Temp->Slashed() + "in.txt";
    {
        std::ofstream out(text, std::ios::binary);
        // 100000 lines of 4 bytes make 400000 bytes. If a digit were lost or repeated where two
        // pieces meet, the later pairs would turn into (4.3) and the comparison would fail.
        for (int i = 0; i < 100000; ++i) out << "3 4\n";
    }
    std::vector<std::uint8_t> rolls;
    std::string error;
    ASSERT_TRUE(ReadDiceRollsFromTextFile(text, 100000, rolls, error)) << error;
    EXPECT_EQ(rolls, std::vector<std::uint8_t>(100000, DiceRollCode(3, 4)));
    // The limit itself is allowed, one roll more is not. The refusal also empties the vector,
    // which still held the 100000 rolls of the call before, so no partial or old result remains.
    EXPECT_FALSE(ReadDiceRollsFromTextFile(text, 99999, rolls, error));
    EXPECT_TRUE(rolls.empty());
    EXPECT_FALSE(ReadDiceRollsFromTextFile(Temp->Slashed() + "none.txt", 10, rolls, error));
}

} // namespace
