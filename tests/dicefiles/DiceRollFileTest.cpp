#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollRecorder.h"
#include "dicefiles/DiceRollWindowState.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "support/KilledChild.h"
#include "support/ScriptedMessageBox.h"
#include "support/LongNames.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class DiceRollFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("rolls");
        Folder = Temp->Path();
        InstallClockHook([this] { return Now; });
    }
    void TearDown() override
    {
        InstallClockHook(nullptr);
        InstallWriteFaultHook(nullptr);
        InstallRollHooks({});
        ResetAllState();
        Temp.reset();
    }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = (Folder / name).string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::vector<std::uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<TempFolder> Temp;
    fs::path Folder;
    std::int64_t Now = 5000;
};

TEST_F(DiceRollFile, RollCodeLayout)
{
    EXPECT_EQ(DiceRollCode(1, 1), 36);
    EXPECT_EQ(DiceRollCode(6, 6), 216);
    EXPECT_EQ(DiceRollDie1(37), 1);
    EXPECT_EQ(DiceRollDie2(37), 1);
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            const std::uint8_t code = DiceRollCode(d1, d2);
            EXPECT_EQ(code & 3, 0);
            EXPECT_EQ(DiceRollDie1(code), d1);
            EXPECT_EQ(DiceRollDie2(code), d2);
        }
}

TEST_F(DiceRollFile, OpeningSetsThePointersAndKeepsTheMode)
{
    DiceFiles.DiceRollFileMode = RecorderRecord;
    ASSERT_TRUE(OpenDiceRollFile(Write("three.rol", {36, 72, 216})));
    EXPECT_EQ(DiceRollFileRollCount(), 3);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 1);
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 0);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderRecord);

    // A name that does not exist is created empty.
    const std::string fresh = (Folder / "fresh.rol").string();
    ASSERT_TRUE(OpenDiceRollFile(fresh));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(fs::file_size(fresh), 0u);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 0);
    EXPECT_EQ(DiceFiles.DiceRollFilePath, fresh);
}

TEST_F(DiceRollFile, ABadFileIsRefusedAndTheOldOneKept)
{
    ScriptedMessageBox box;
    const std::string good = Write("good.rol", {36, 72});
    ASSERT_TRUE(OpenDiceRollFile(good));
    DiceFiles.DiceRollFileNextRoll = 2;
    DiceFiles.DiceRollFileMode = RecorderPlay;

    // A byte with bit 0 set is no roll this program writes. 0x00 and 0xFC only fail when played.
    const std::string bad = Write("bad.rol", {36, 0x01});
    EXPECT_FALSE(OpenDiceRollFile(bad));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, bad + "\ris either from an earlier version, has been corrupted, or is not a true Kolvarin dice roll file.");
    EXPECT_EQ(box.Shown[0].Title, "Unable to Open Dice Roll File");
    EXPECT_EQ(box.Shown[0].HelpId, 210);
    EXPECT_EQ(box.Shown[0].Flags, 513);
    EXPECT_EQ(DiceFiles.DiceRollFilePath, good);
    EXPECT_EQ(DiceFiles.DiceRollBytes, (std::vector<std::uint8_t>{36, 72}));
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 2);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderPlay);

    EXPECT_TRUE(OpenDiceRollFile(Write("faces.rol", {0x00, 0xFC})));

    // A folder is not a dice roll file.
    EXPECT_FALSE(OpenDiceRollFile(Folder.string()));
}

// A new roll file under the longest name a folder allows is made, and its edits are saved
// over it, with nothing left beside it.
TEST_F(DiceRollFile, ANewFileUnderTheLongestNameIsMadeAndSaved)
{
    ScriptedMessageBox box;
    for (const LongName& row : LongFileNames(".rol")) {
        SCOPED_TRACE(row.what);
        const std::string path = (Folder / row.name).string();
        ASSERT_TRUE(OpenDiceRollFile(path)) << (box.Shown.empty() ? "" : box.Shown.back().Text);
        EXPECT_TRUE(fs::exists(path));
        DiceFiles.DiceRollBytes = {36, 72, 108};
        DiceFiles.DiceRollFileDirty = FlagOn;
        ASSERT_TRUE(SaveDiceRollFile()) << (box.Shown.empty() ? "" : box.Shown.back().Text);
        EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 72, 108}));
        CloseDiceRollFile();
        EXPECT_TRUE(box.Shown.empty());
        fs::remove(path);
        EXPECT_TRUE(fs::is_empty(Folder));
    }
}

TEST_F(DiceRollFile, RecordingTypesOverAndAppendsAtCountPlusOne)
{
    const std::string path = Write("rec.rol", {36, 36, 36});
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileNextRoll = 2;
    RecordDiceRollStep(6, 6);
    RecordDiceRollStep(2, 3);
    RecordDiceRollStep(4, 5);
    EXPECT_EQ(DiceFiles.DiceRollBytes, (std::vector<std::uint8_t>{36, 216, DiceRollCode(2, 3), DiceRollCode(4, 5)}));
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 4);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5);
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 36, 36}));     // not yet: within 100 ms
    ASSERT_TRUE(SaveDiceRollFile());
    EXPECT_EQ(Read(path), DiceFiles.DiceRollBytes);

    // A pointer far past the end appends; one below 1 types over roll 1.
    DiceFiles.DiceRollFileNextRoll = 99;
    RecordDiceRollStep(1, 2);
    EXPECT_EQ(DiceFiles.DiceRollBytes.size(), 5u);
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 5);
    DiceFiles.DiceRollFileNextRoll = -4;
    RecordDiceRollStep(3, 3);
    EXPECT_EQ(DiceFiles.DiceRollBytes[0], DiceRollCode(3, 3));
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 2);
}

TEST_F(DiceRollFile, PlaybackClampsThePointer)
{
    ASSERT_TRUE(OpenDiceRollFile(Write("p.rol", {DiceRollCode(5, 2)})));
    DiceFiles.DiceRollFileNextRoll = 0;             // as a freshly opened empty file leaves it
    std::int32_t d1 = 0, d2 = 0;
    EXPECT_EQ(PlayDiceRollStep(d1, d2), PlaybackResult::Rolled);
    EXPECT_EQ(d1, 5);
    EXPECT_EQ(d2, 2);
    EXPECT_EQ(PlayDiceRollStep(d1, d2), PlaybackResult::EndOfFile);
    DiceFiles.DiceRollFileNextRoll = 1000;
    EXPECT_EQ(PlayDiceRollStep(d1, d2), PlaybackResult::EndOfFile);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1000);
}

TEST_F(DiceRollFile, RecordedRollsReachTheFileInPlaceWithinATenthOfASecond)
{
    const std::string path = Write("live.rol", {36, 36});
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileNextRoll = 2;
    RecordDiceRollStep(6, 6);
    RecordDiceRollStep(2, 3);
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 36}));
    Now += 100;
    RecordDiceRollStep(4, 5);
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 216, DiceRollCode(2, 3), DiceRollCode(4, 5)}));
    // A roll away from the run still waiting writes the run first.
    RecordDiceRollStep(1, 1);
    DiceFiles.DiceRollFileNextRoll = 1;
    RecordDiceRollStep(3, 3);
    EXPECT_EQ(Read(path).size(), 5u);
    ASSERT_TRUE(SaveDiceRollFile());
    EXPECT_EQ(Read(path), DiceFiles.DiceRollBytes);
    EXPECT_EQ(Read(path)[0], DiceRollCode(3, 3));
}

TEST_F(DiceRollFile, AFailedRecordingWriteStopsTheRecorderAndKeepsWhatWasWritten)
{
    ScriptedMessageBox box;
    const std::string path = Write("keep.rol", {36});
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileMode = RecorderRecord;
    DiceFiles.DiceRollFileNextRoll = 2;
    for (int i = 0; i < 4; ++i) RecordDiceRollStep(6, 6);
    InstallWriteFaultHook([](const std::string&) { return true; });   // the disk takes half, then is full
    EXPECT_FALSE(SaveDiceRollFile());
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 216, 216}));
    EXPECT_EQ(DiceFiles.DiceRollBytes, Read(path));
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 4);
    EXPECT_NE(Game.LastErrorText.find("could not be written"), std::string::npos);
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Title, "Dice Roll File");
}

TEST_F(DiceRollFile, AFailedWholeFileSaveKeepsTheOldFileAndTheRolls)
{
    ScriptedMessageBox box;
    const std::string path = Write("keep.rol", {36});
    ASSERT_TRUE(OpenDiceRollFile(path));
    // An edit of the window moved bytes: the whole file is written again.
    DiceFiles.DiceRollBytes = {216, 36};
    DiceFiles.DiceRollFileDirty = FlagOn;
    InstallWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(SaveDiceRollFile());
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36}));
    EXPECT_EQ(DiceFiles.DiceRollFileDirty, FlagOn);
    EXPECT_FALSE(Game.LastErrorText.empty());
    EXPECT_EQ(box.Shown.size(), 1u);
    InstallWriteFaultHook(nullptr);
    EXPECT_TRUE(SaveDiceRollFile());
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{216, 36}));
}

TEST_F(DiceRollFile, ARecordingKilledMidwayLeavesTheRollsWrittenSoFarAsAValidFile)
{
    const std::string path = Write("killed.rol", {});
    ASSERT_TRUE(RunUntilKilled([&] {
        OpenDiceRollFile(path);
        DiceFiles.DiceRollFileMode = RecorderRecord;
        for (int roll = 1; roll <= 1000; ++roll) {
            RecordDiceRollStep(1 + roll % 6, 1 + roll / 6 % 6);
            Now += 1;   // a millisecond a roll
            if (roll == 750) KillThisProcess();
        }
    }));
    const std::vector<std::uint8_t> kept = Read(path);
    EXPECT_GE(kept.size(), 700u);   // the writes of the first 700 ms at least
    EXPECT_LE(kept.size(), 750u);
    EXPECT_TRUE(IsValidDiceRollFile(kept));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const int roll = static_cast<int>(i) + 1;
        ASSERT_EQ(kept[i], DiceRollCode(1 + roll % 6, 1 + roll / 6 % 6)) << "roll " << roll;
    }
}

TEST_F(DiceRollFile, ClosingWritesAndResets)
{
    int tableDrawn = 0;
    RollHookSet hooks;
    hooks.DrawTable = [&] { ++tableDrawn; };
    InstallRollHooks(hooks);
    const std::string path = Write("close.rol", {});
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileMode = RecorderRecord;
    RecordDiceRollStep(1, 1);
    CloseDiceRollFile();
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36}));
    EXPECT_TRUE(DiceFiles.DiceRollFilePath.empty());
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 0);
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 0);
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 0);
    EXPECT_EQ(tableDrawn, 1);
}

TEST_F(DiceRollFile, StoppingAsksWhetherToRewind)
{
    ScriptedMessageBox box;
    ASSERT_TRUE(OpenDiceRollFile(Write("stop.rol", {36, 36, 36})));
    struct Row {
        std::int32_t Answer;
        std::int32_t Mode, Next;
    };
    for (Row row : {Row{AnswerYes, RecorderPlay, 1}, Row{AnswerNo, RecorderOff, 4}, Row{AnswerCancel, RecorderPlay, 4}}) {
        DiceFiles.DiceRollFileMode = RecorderPlay;
        DiceFiles.DiceRollFileNextRoll = 4;
        box.Answer(row.Answer);
        StopDiceRollRecorder();
        EXPECT_EQ(box.Shown.back().Text, "Playback stopped.\rRewind for playback?");
        EXPECT_EQ(box.Shown.back().Title, "Dice Roll File");
        EXPECT_EQ(box.Shown.back().Flags, 5134);
        EXPECT_EQ(box.Shown.back().HelpId, 210);
        EXPECT_EQ(DiceFiles.DiceRollFileMode, row.Mode);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, row.Next);
    }
    DiceFiles.DiceRollFileMode = RecorderRecord;
    StopDiceRollRecorder();
    EXPECT_EQ(box.Shown.back().Text, "Recording stopped.\rRewind for playback?");
}

} // namespace

namespace {

// The refresh's look at the open file takes in a change someone else made on the disk as a game
// whose file has changed opens: the file read again, the recorder off at roll 1; a file that is
// now no dice roll file is closed. An unchanged file is left as it is, without a word.
TEST_F(DiceRollFile, TheRefreshTakesInAFileChangedOnTheDisk)
{
    ScriptedMessageBox box;
    const std::string path = Write("reload.rol", {36, 72, 108, 144, 180});
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileMode = RecorderPlay;
    DiceFiles.DiceRollFileNextRoll = 5;
    DiceFiles.DiceRollFileLastRoll = 4;
    EXPECT_TRUE(UpdateDiceRollFile());
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5);

    Write("reload.rol", {36, 72});            // another program cut the file
    EXPECT_FALSE(UpdateDiceRollFile());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "The following Dice Roll file has been changed since it was read:\r\r" + path +
                                     "\r\rIt has been read again as it is now, with the recorder OFF at roll 1.");
    EXPECT_EQ(box.Shown[0].Title, "Altered Dice Roll File");
    EXPECT_EQ(box.Shown[0].HelpId, 210);
    EXPECT_EQ(box.Shown[0].Flags, 513);
    EXPECT_EQ(DiceRollFileRollCount(), 2);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 0);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    EXPECT_TRUE(UpdateDiceRollFile());
    EXPECT_EQ(box.Shown.size(), 1u);

    // Emptied: read again, no rolls.
    Write("reload.rol", {});
    EXPECT_FALSE(UpdateDiceRollFile());
    EXPECT_EQ(DiceRollFileRollCount(), 0);
    EXPECT_EQ(DiceFiles.DiceRollFilePath, path);

    // Damaged meanwhile: no dice roll file now, so it is closed and left as it is.
    Write("reload.rol", {36, 0x02});
    EXPECT_FALSE(UpdateDiceRollFile());
    EXPECT_EQ(box.Shown.back().Text, "The following Dice Roll file has been changed since it was read:\r\r" + path +
                                         "\r\rIt is either from an earlier version, has been corrupted, or is not a true Kolvarin "
                                         "dice roll file. It has been closed and the recorder switched off.");
    EXPECT_EQ(box.Shown.back().Title, "Altered Dice Roll File");
    EXPECT_FALSE(DiceRollFileIsOpen());
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 0x02}));
}

} // namespace

namespace {

// Two copies of the program on one roll file: the one recording holds it; the other tells the
// user, turns its recorder off and leaves the file as it is. (An open file description lock
// of another holder in this process excludes us as one in another process does.)
TEST_F(DiceRollFile, ARollFileThatAnotherCopyRecordsIntoIsLeftAsItIs)
{
    ScriptedMessageBox box;
    const std::string path = Write("shared.rol", {36, 72});
    ASSERT_TRUE(OpenDiceRollFile(path));
    FileLock otherCopy;
    std::string error;
    ASSERT_EQ(LockFile(otherCopy, path, false, error), FileLockResult::Locked);

    EXPECT_FALSE(PressRecorderButton(RecorderRecord));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_NE(box.Shown[0].Text.find("in use by another copy of Kolvarin"), std::string::npos);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);

    // A recorder left in RECORD (a game opened so) stops at its first roll, writing nothing.
    DiceFiles.DiceRollFileMode = RecorderRecord;
    DiceFiles.DiceRollFileNextRoll = 3;
    RecordDiceRollStep(6, 6);
    ASSERT_TRUE(SaveDiceRollFile());
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    EXPECT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 72}));
    EXPECT_EQ(DiceRollFileRollCount(), 2);
    // Nor does an edit move its bytes under the other copy's recording.
    EXPECT_FALSE(InsertDiceRolls(1, {216}));
    EXPECT_EQ(box.Shown.size(), 3u);
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 72}));

    // Once the other copy lets go this one records, and holds the file while it does.
    UnlockFile(otherCopy);
    ASSERT_TRUE(PressRecorderButton(RecorderRecord));
    RecordDiceRollStep(6, 6);
    ASSERT_TRUE(SaveDiceRollFile());
    EXPECT_EQ(Read(path), (std::vector<std::uint8_t>{36, 72, 216}));
    EXPECT_EQ(LockFile(otherCopy, path, false, error), FileLockResult::InUse);
    ASSERT_TRUE(PressRecorderButton(RecorderPlay));
    EXPECT_EQ(LockFile(otherCopy, path, false, error), FileLockResult::Locked);
}

}  // namespace
