#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "support/OutsideChanges.h"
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
        InstallClockHook(nullptr);   // a test's clock over its own local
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

// Every road that reads, plays or writes the open file's rolls: each returns whether it went
// ahead, and names the file it would write with the rolls it holds, if any.
struct RollFileRoad {
    const char* What;
    std::function<bool()> Take;
    const char* Written = nullptr;
};

std::vector<RollFileRoad> RollFileRoads(const std::string& folder)
{
    const std::string copied = folder + "copied.rol";
    return {
        {"a roll played", [] {
             DiceFiles.DiceRollFileMode = RecorderPlay;
             std::int32_t d1 = 0, d2 = 0;
             return PlayDiceRollStep(d1, d2) == PlaybackResult::Rolled;
         }},
        {"a roll recorded", [] {
             DiceFiles.DiceRollFileMode = RecorderRecord;
             RecordDiceRollStep(6, 6);
             return SaveDiceRollFile() && DiceFiles.DiceRollFileMode == RecorderRecord;
         }},
        {"a keyed roll inserted", [] {
             DiceRollWindow.DiceRollInsertOption = 0;
             return KeyDiceRoll(6, 6, 100);
         }},
        {"a keyed roll typed over", [] {
             DiceRollWindow.DiceRollInsertOption = 1;
             return KeyDiceRoll(6, 6, 100);
         }},
        {"the selection deleted", [] { return DeleteSelectedDiceRolls(); }},
        {"the copied rolls pasted", [] {
             Write(DiceRollClipboardPath(), {DiceRollCode(6, 6)});
             return PasteCopiedDiceRolls();
         }},
        {"the whole file written from memory", [] {
             DiceFiles.DiceRollFileDirty = FlagOn;
             return SaveDiceRollFile() && DiceFiles.DiceRollFileDirty == 0;
         }},
        {"the selection copied", [] { return CopySelectedDiceRolls(); }, DiceRollClipboardName},
        {"the selection copied to a roll file", [copied] { return SaveDiceRollSelection(copied); }, "copied.rol"},
    };
}

// A dice roll file changed on the disk by another program while it is open (the 29,948 rolls
// of a long run) is noticed before its rolls are next played, recorded, edited or copied,
// whatever the change: the user is told ("Altered Dice Roll File") and the file is read again as
// it now is, with the recorder off at roll 1, as when a game whose file has changed is opened.
// None of the old rolls in memory is played, copied or written over what the other program
// wrote. Read again, the file is this copy's once more and the same road goes ahead.
TEST_F(DiceRollEdit, AFileChangedOnTheDiskIsReadAgainBeforeItsRollsAreUsed)
{
    for (const OutsideChange& change : OutsideRollFileChanges())
        for (const RollFileRoad& road : RollFileRoads(Temp->Slashed())) {
            SCOPED_TRACE(std::string(change.What) + ", then " + road.What);
            Box.Shown.clear();
            Open(Rolls(29948), 20, 25);
            DiceFiles.DiceRollFileLastRoll = 19;
            for (const char* name : {DiceRollClipboardName, "copied.rol"}) std::filesystem::remove(Temp->Slashed() + name);

            const std::vector<std::uint8_t> theirs = change.Make(Path);
            EXPECT_FALSE(road.Take());
            const std::vector<std::string> titles = Box.Titles();
            EXPECT_EQ(titles, std::vector<std::string>{"Altered Dice Roll File"});
            if (!Box.Shown.empty()) {
                EXPECT_EQ(Box.Shown[0].Text.find("The following Dice Roll file has been changed since it was read:\r\r" + Path), 0u)
                    << Box.Shown[0].Text;
            }
            EXPECT_EQ(Read(Path), theirs);
            EXPECT_EQ(DiceFiles.DiceRollBytes, theirs);
            EXPECT_EQ(DiceRollFileRollCount(), static_cast<std::int32_t>(theirs.size()));
            EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
            EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
            EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 0);
            EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 1);
            if (road.Written) {
                EXPECT_FALSE(std::filesystem::exists(Temp->Slashed() + road.Written));
            }

            Box.Shown.clear();
            DiceFiles.DiceRollFileNextRoll = 5;
            DiceRollWindow.DiceRollFileSelEnd = 6;
            EXPECT_TRUE(road.Take());
            EXPECT_EQ(Box.Shown.size(), 0u);
            EXPECT_TRUE(SaveDiceRollFile());
            EXPECT_EQ(Read(Path), DiceFiles.DiceRollBytes);
            CloseDiceRollFile();
        }
}

// What this copy writes into its open file is no change from outside: rolls recorded and
// written in place run after run, keyed, inserted, typed over, deleted and pasted rolls, and
// the whole file written again, each followed by a look at the file and a roll played, bring
// no box and leave the rolls in memory those of the file.
TEST_F(DiceRollEdit, ThisCopysOwnWritesAreNoChangeFromOutside)
{
    std::int64_t now = 1000;
    InstallClockHook([&now] { return now; });
    Open(Rolls(50), 51, 51);
    const auto looked = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(CheckDiceRollFileOnDisk());
        EXPECT_TRUE(UpdateDiceRollFile());
        EXPECT_EQ(Read(Path), DiceFiles.DiceRollBytes);
        const std::int32_t next = DiceFiles.DiceRollFileNextRoll, mode = DiceFiles.DiceRollFileMode;
        DiceFiles.DiceRollFileMode = RecorderPlay;
        DiceFiles.DiceRollFileNextRoll = 1;
        std::int32_t d1 = 0, d2 = 0;
        EXPECT_EQ(PlayDiceRollStep(d1, d2), PlaybackResult::Rolled);
        DiceFiles.DiceRollFileNextRoll = next;
        DiceFiles.DiceRollFileMode = mode;
    };
    DiceFiles.DiceRollFileMode = RecorderRecord;
    for (int roll = 1; roll <= 300; ++roll) {
        RecordDiceRollStep(1 + roll % 6, 1 + roll / 6 % 6);
        now += 7;   // a write in place every 100 ms or so
        if (roll % 50 == 0) looked("recorded rolls");
    }
    ASSERT_TRUE(SaveDiceRollFile());
    looked("the last recorded rolls");
    DiceFiles.DiceRollFileMode = RecorderOff;
    DiceFiles.DiceRollFileNextRoll = 10;
    DiceRollWindow.DiceRollInsertOption = 0;
    ASSERT_TRUE(KeyDiceRoll(3, 4, 100));
    looked("a keyed roll inserted");
    DiceRollWindow.DiceRollInsertOption = 1;
    ASSERT_TRUE(KeyDiceRoll(5, 6, 100));
    looked("a keyed roll typed over");
    DiceRollWindow.DiceRollFileSelEnd = 20;
    ASSERT_TRUE(CopySelectedDiceRolls());
    ASSERT_TRUE(DeleteSelectedDiceRolls());
    looked("the selection cut");
    ASSERT_TRUE(PasteCopiedDiceRolls());
    looked("the cut rolls pasted");
    DiceFiles.DiceRollFileDirty = FlagOn;
    ASSERT_TRUE(SaveDiceRollFile());
    looked("the whole file written");
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown[0].Title << ": " << Box.Shown[0].Text;
    InstallClockHook(nullptr);
}

} // namespace
