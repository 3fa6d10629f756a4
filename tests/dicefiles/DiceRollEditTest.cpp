#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/StateReset.h"
#include "platform/SafeFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::uint8_t> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Rolls 1..n, each a different code, so that moves show where every roll went.
std::vector<std::uint8_t> Rolls(int n)
{
    std::vector<std::uint8_t> rolls;
    for (int i = 0; i < n; ++i) rolls.push_back(DiceRollCode(i % 6 + 1, (i / 6) % 6 + 1));
    return rolls;
}

class DiceRollEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("rolledit");
        Core.DataFolder = Temp->Slashed();
        Path = Temp->Slashed() + "game.rol";
    }
    void TearDown() override
    {
        InstallWriteFaultHook(nullptr);
        ResetAllState();
        Temp.reset();
    }
    // Opens a file of the rolls with the next roll and selection end set.
    void Open(const std::vector<std::uint8_t>& rolls, std::int32_t next, std::int32_t selEnd)
    {
        Write(Path, rolls);
        ASSERT_TRUE(OpenDiceRollFile(Path));
        DiceFiles.DiceRollFileNextRoll = next;
        DiceRollWindow.DiceRollFileSelEnd = selEnd;
    }

    ScriptedMessageBox Box;
    std::unique_ptr<TempFolder> Temp;
    std::string Path;
};

TEST_F(DiceRollEdit, SelectedCountFollowsBothEnds)
{
    struct Case {
        std::int32_t Next, SelEnd, Total, Count;
    } cases[] = {
        {5, 5, 10, 1},    // the next roll alone inside the file
        {11, 11, 10, 0},  // after the last roll: nothing
        {10, 5, 10, 6},   // backwards
        {5, 10, 10, 6},   // forwards
        {11, 5, 10, 6},   // from 5 to the place after the last roll: 5..10
        {1, 1, 0, 0},     // an empty file
        {0, 0, 0, 0},     // no file
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountSelectedDiceRolls(c.Next, c.SelEnd, c.Total), c.Count) << c.Next << " " << c.SelEnd << " of " << c.Total;
}

TEST_F(DiceRollEdit, KeyedRollTypesOverOrInsertsByTheOption)
{
    for (const std::int32_t option : {1, 0}) {
        Open(Rolls(10), 5, 5);
        DiceRollWindow.DiceRollInsertOption = option;
        ASSERT_TRUE(KeyDiceRoll(3, 4, 20));
        std::vector<std::uint8_t> expected = Rolls(10);
        if (option == 1) expected[4] = 140;
        else expected.insert(expected.begin() + 4, 140);
        EXPECT_EQ(Read(Path), expected) << "option " << option;
        EXPECT_EQ(DiceRollFileRollCount(), option == 1 ? 10 : 11);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 6);
        EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 6);
        EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 0);
        CloseDiceRollFile();
    }
}

TEST_F(DiceRollEdit, KeyedRollAppendsAfterTheLastRollInEitherMode)
{
    for (const std::int32_t option : {0, 1}) {
        Open(Rolls(3), 4, 4);
        DiceRollWindow.DiceRollInsertOption = option;
        ASSERT_TRUE(KeyDiceRoll(6, 6, 20));
        EXPECT_EQ(Read(Path).size(), 4u);
        EXPECT_EQ(Read(Path).back(), 216);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5);
        CloseDiceRollFile();
    }
}

TEST_F(DiceRollEdit, KeyedRollNeedsAFileAndWaitsForAutomaticPlay)
{
    EXPECT_FALSE(KeyDiceRoll(1, 1, 20));
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "You need to open a file first.");
    EXPECT_EQ(Box.Shown[0].Title, "Record Dice Rolls");

    Open(Rolls(3), 1, 1);
    Game.AutoRollActive = FlagOn;
    Box.Answer(AnswerNo);
    EXPECT_FALSE(KeyDiceRoll(1, 1, 20));
    EXPECT_EQ(Box.Shown.back().Title, "Auto-Roll Active");
    EXPECT_EQ(Read(Path), Rolls(3));
}

TEST_F(DiceRollEdit, KeyedRollsKeepTheNextRollOnThePage)
{
    Open({}, 1, 1);
    DiceRollWindow.DiceRollFirstShown = 1;
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(KeyDiceRoll(2, 2, 4));
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 7);
    EXPECT_EQ(DiceRollWindow.DiceRollFirstShown, 3);
}

TEST_F(DiceRollEdit, DeleteRemovesTheSelectionAndKeepsTheNextRollNumber)
{
    Open(Rolls(20), 10, 5);
    ASSERT_EQ(CountSelectedDiceRolls(), 6);
    ASSERT_TRUE(DeleteSelectedDiceRolls());
    std::vector<std::uint8_t> expected = Rolls(20);
    expected.erase(expected.begin() + 4, expected.begin() + 10);
    EXPECT_EQ(Read(Path), expected);
    EXPECT_EQ(DiceRollFileRollCount(), 14);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 10);   // now the roll that was 16
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 10);

    // A file that became shorter than the next roll: the next roll goes after the last one.
    Open(Rolls(10), 10, 5);
    ASSERT_TRUE(DeleteSelectedDiceRolls());
    EXPECT_EQ(DiceRollFileRollCount(), 4);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5);
}

TEST_F(DiceRollEdit, CopyThenPasteInsertsAtTheNextRollAndSelectsThePastedRolls)
{
    Open(Rolls(10), 2, 4);   // rolls 2..4
    ASSERT_TRUE(CopySelectedDiceRolls());
    const std::vector<std::uint8_t> all = Rolls(10);
    const std::vector<std::uint8_t> copied(all.begin() + 1, all.begin() + 4);
    EXPECT_EQ(Read(DiceRollClipboardPath()), copied);
    EXPECT_TRUE(DiceRollClipboardHasRolls());

    DiceFiles.DiceRollFileNextRoll = 4;
    DiceRollWindow.DiceRollFileSelEnd = 4;
    ASSERT_TRUE(PasteCopiedDiceRolls());
    std::vector<std::uint8_t> expected = Rolls(10);
    expected.insert(expected.begin() + 3, copied.begin(), copied.end());
    EXPECT_EQ(Read(Path), expected);
    EXPECT_EQ(DiceRollFileRollCount(), 13);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 4);
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 6);
    EXPECT_EQ(CountSelectedDiceRolls(), 3);
}

TEST_F(DiceRollEdit, SelectAllMarksEveryRoll)
{
    Open(Rolls(50), 7, 7);
    SelectAllDiceRolls();
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 1);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 50);
    EXPECT_EQ(CountSelectedDiceRolls(), 50);
    ASSERT_TRUE(CopySelectedDiceRolls());
    EXPECT_EQ(Read(DiceRollClipboardPath()), Rolls(50));
}

TEST_F(DiceRollEdit, CopyIntoTheClipboardFileWhileItIsTheOpenFileIsRefused)
{
    Path = DiceRollClipboardPath();
    Open(Rolls(5), 1, 3);
    EXPECT_FALSE(CopySelectedDiceRolls());
    EXPECT_EQ(Read(Path), Rolls(5));
    ASSERT_FALSE(Box.Shown.empty());
}

TEST_F(DiceRollEdit, AMoveLargerThanOneChunkEqualsASingleMove)
{
    const std::vector<std::uint8_t> original = Rolls(1000);
    const std::vector<std::uint8_t> insert = Rolls(77);
    struct Case {
        std::int64_t Position, Remove;
    } cases[] = {{1, 0}, {500, 0}, {1001, 0}, {3, 250}, {900, 101}, {1, 1000}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> expected = original;
        expected.erase(expected.begin() + (c.Position - 1), expected.begin() + (c.Position - 1 + c.Remove));
        expected.insert(expected.begin() + (c.Position - 1), insert.begin(), insert.end());
        for (const std::size_t chunk : {std::size_t{7}, std::size_t{64}, std::size_t{30000}}) {
            Write(Path, original);
            std::string error;
            ASSERT_TRUE(SpliceDiceRollFile(Path, c.Position, c.Remove, insert, chunk, error)) << error;
            EXPECT_EQ(Read(Path), expected) << "at " << c.Position << " chunk " << chunk;
        }
    }
    std::string error;
    EXPECT_FALSE(SpliceDiceRollFile(Path, 1000, 500, {}, 64, error));   // beyond the end: refused
}

TEST_F(DiceRollEdit, AFailedWriteLeavesFileAndMemoryAsTheyWere)
{
    Open(Rolls(10), 4, 4);
    InstallWriteFaultHook([](const std::string&) { return true; });
    DiceRollWindow.DiceRollInsertOption = 0;
    EXPECT_FALSE(KeyDiceRoll(3, 4, 20));
    EXPECT_EQ(Read(Path), Rolls(10));
    EXPECT_EQ(DiceFiles.DiceRollBytes, Rolls(10));
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 4);
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_NE(Box.Shown.back().Text.find("could not be written"), std::string::npos);
    EXPECT_FALSE(Game.LastErrorText.empty());
}

TEST_F(DiceRollEdit, AFileThatVanishedIsReportedAndNotMadeAgain)
{
    Open(Rolls(10), 4, 4);
    DiceFiles.DiceRollFileMode = RecorderRecord;
    std::filesystem::remove(Path);
    EXPECT_FALSE(KeyDiceRoll(3, 4, 20));
    EXPECT_FALSE(std::filesystem::exists(Path));
    EXPECT_TRUE(DiceFiles.DiceRollFilePath.empty());
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_NE(Box.Shown.back().Text.find("has been removed or renamed"), std::string::npos);
}

TEST_F(DiceRollEdit, ARecordedRollIntoAVanishedFileIsReported)
{
    Open(Rolls(3), 4, 4);
    DiceFiles.DiceRollFileMode = RecorderRecord;
    RecordDiceRollStep(1, 2);
    std::filesystem::remove(Path);
    EXPECT_FALSE(SaveDiceRollFile());
    EXPECT_FALSE(std::filesystem::exists(Path));
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
}

} // namespace
