/*
 * Drives the dice roll file commands as a user would: a typed name goes through the file dialog's
 * OK or Delete, or a recorder button is pressed, and the tests compare the roll bytes, pointers,
 * mode and message boxes that result. Each test starts with a five-roll file open in its own
 * temporary folder. Most commands work from DiceRollFileNextRoll, the start of a selection and the
 * point of insertion, and DiceRollFileSelEnd, its last roll; both count from 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollRecorder.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/DiceRollFileCommands.h"
#include "game/FileDialog.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "platform/FileLock.h"
#include "support/OrdinaryUser.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

// A file that cannot be opened reads as empty, so a missing result shows up as a failed
// comparison.
std::vector<std::uint8_t> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the bytes are there for the
// command that follows.
void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// One byte per roll, first die * 4 + second die * 32: 36 is 1-1, 40 is 2-1, and so on to 52 for
// 5-1. With every roll different, a misplaced one shows.
const std::vector<std::uint8_t> FiveRolls = {36, 40, 44, 48, 52};

class DiceRollFileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ClearFileDialogRegistrations();
        Temp = std::make_unique<TempFolder>("rollcommands");
        Core.DataFolder = Temp->Slashed();
        Path = Temp->Slashed() + "open.rol";
        Write(Path, std::string(FiveRolls.begin(), FiveRolls.end()));
        ASSERT_TRUE(OpenDiceRollFile(Path));
    }
    void TearDown() override
    {
        // Presenters and hooks may hold references to a finished test's locals, so they are taken
        // out here before anything could call them. The folder goes last, after the state naming
        // files in it is reset.
        InstallFileDialogPresenter(nullptr);
        InstallRollHooks({});
        ClearFileDialogRegistrations();
        ResetAllState();
        Temp.reset();
    }
    // The dialog's OK with a typed name, as the window's dialog would send it.
    bool Ok(const char* caption, const std::string& typed)
    {
        RegisterDiceRollFileActions();
        FileDialogRequest request;
        request.Caption = caption;
        request.FileTypes = {"Roll files (*.rol)", "All files (*.*)"};
        return FileDialogOk(request, typed, Temp->Slashed());
    }

    ScriptedMessageBox Box;
    std::unique_ptr<TempFolder> Temp;
    std::string Path;
};

TEST_F(DiceRollFileCommands, CopyToTheOpenFileByAnyNameIsRefused)
{
    // Selects rolls 1 to 2, both ends included.
    DiceFiles.DiceRollFileNextRoll = 1;
    DiceRollWindow.DiceRollFileSelEnd = 2;
    // The same file is reached by a path with "./" and by a link, so comparing names as text would
    // not catch either.
    std::filesystem::create_symlink(Path, Temp->Slashed() + "other.rol");
    EXPECT_FALSE(Ok(CopyToRollFileCaption, Temp->Slashed() + "./open.rol"));
    EXPECT_FALSE(Ok(CopyToRollFileCaption, "other.rol"));
    EXPECT_EQ(Box.Shown.back().Title, "Copy to Dice Roll File");
    EXPECT_EQ(Box.Shown.back().Text.rfind("Can't use the \"Copy To Dice Roll File\" command", 0), 0u);
    EXPECT_EQ(Read(Path), FiveRolls);

    EXPECT_TRUE(Ok(CopyToRollFileCaption, "part"));
    EXPECT_EQ(Read(Temp->Slashed() + "part.rol"), std::vector<std::uint8_t>(FiveRolls.begin(), FiveRolls.begin() + 2));
    // part.rol exists now from the copy above, so the same command has to ask.
    Box.Answer(AnswerNo);   // "Do you want to copy over it?"
    EXPECT_FALSE(Ok(CopyToRollFileCaption, "part"));
}

TEST_F(DiceRollFileCommands, PastingTheOpenFileIntoItselfReadsItWholeFirst)
{
    // The paste goes in before roll 3: rolls 1 and 2, then all five, then the old 3 to 5. The
    // selection's end moves to the last roll pasted, 2 + 5 = 7.
    DiceFiles.DiceRollFileNextRoll = 3;
    DiceRollWindow.DiceRollFileSelEnd = 3;
    EXPECT_TRUE(Ok(PasteFromRollFileCaption, "open.rol"));
    EXPECT_EQ(Read(Path), (std::vector<std::uint8_t>{36, 40, 36, 40, 44, 48, 52, 44, 48, 52}));
    EXPECT_EQ(DiceRollFileRollCount(), 10);
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 7);

    // The first byte is a good 1-1, but 1 is no roll's code. One bad byte refuses the whole file,
    // and the open one keeps its 10 rolls.
    Write(Temp->Slashed() + "bad.rol", "\x24\x01");
    EXPECT_FALSE(Ok(PasteFromRollFileCaption, "bad.rol"));
    EXPECT_EQ(Box.Shown.back().Title, "Unable to Open Dice Roll File");
    EXPECT_EQ(DiceRollFileRollCount(), 10);
}

TEST_F(DiceRollFileCommands, TextExportNeedsADieOrTheTotal)
{
    bool dialogShown = false;
    // This presenter only notes that it was called, which shows whether the format was checked
    // before any dialog opened.
    InstallFileDialogPresenter([&](const FileDialogRequest&) { dialogShown = true; });
    DiceRollWindow.DiceRollOutputFormat = "Roll#";
    CopyToTextFileCommand();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Box.Shown.back().Title, "Copy Dice Rolls To Text File");
    EXPECT_EQ(Box.Shown.back().HelpId, 45);
    DiceRollWindow.DiceRollOutputFormat = "Roll# Total";
    CopyToTextFileCommand();
    EXPECT_TRUE(dialogShown);
}

TEST_F(DiceRollFileCommands, TextExportAsksToRenumberAndRefusesTheOpenFile)
{
    DiceFiles.DiceRollFileNextRoll = 3;
    DiceRollWindow.DiceRollFileSelEnd = 4;
    EXPECT_FALSE(Ok(CopyToTextFileCaption, "open.rol"));
    EXPECT_EQ(Box.Shown.back().Text.rfind("Can't use the \"Copy To Text File\" command", 0), 0u);
    // Yes to the renumbering question: the lines are numbered 1 and 2 although the rolls are the
    // third and fourth. 44 is 3-1, total 4, and 48 is 4-1, total 5.
    Box.Answer(AnswerYes);
    EXPECT_TRUE(Ok(CopyToTextFileCaption, "out.txt"));
    EXPECT_EQ(Box.Shown.back().Title, "Copy Dice Rolls To Text File");
    const std::vector<std::uint8_t> text = Read(Temp->Slashed() + "out.txt");
    EXPECT_EQ(std::string(text.begin(), text.end()), "1 (3.1) 4    \r\n2 (4.1) 5    \r\n");
}

TEST_F(DiceRollFileCommands, TextImportInsertsAtTheNextRoll)
{
    // Only the digits 1 to 6 count, taken in pairs: 6-6 (24 + 192 = 216) and 1-1 (36). The last 5
    // has no partner and is dropped.
    Write(Temp->Slashed() + "in.txt", "6 6, 1x1 and 5");
    DiceFiles.DiceRollFileNextRoll = 2;
    EXPECT_TRUE(Ok(PasteFromTextFileCaption, "in.txt"));
    EXPECT_EQ(Read(Path), (std::vector<std::uint8_t>{36, 216, 36, 40, 44, 48, 52}));
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 3);
    // No digit here is a die face. That is a success that adds nothing, unlike the file below that
    // does not exist.
    Write(Temp->Slashed() + "none.txt", "0789");
    EXPECT_TRUE(Ok(PasteFromTextFileCaption, "none.txt"));
    EXPECT_EQ(DiceRollFileRollCount(), 7);
    EXPECT_FALSE(Ok(PasteFromTextFileCaption, "missing.txt"));
}

TEST_F(DiceRollFileCommands, OpeningThroughTheDialogKeepsTheModeAndRewinds)
{
    // Pointers as they stand partway through playback, so the rewind to 1 and 0 can be seen.
    DiceFiles.DiceRollFileMode = RecorderPlay;
    DiceFiles.DiceRollFileNextRoll = 4;
    DiceFiles.DiceRollFileLastRoll = 3;
    EXPECT_TRUE(Ok(OpenDiceRollFileCaption, "open.rol"));
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 0);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderPlay);
    // A name with no file behind it makes a new, empty roll file and opens it.
    EXPECT_TRUE(Ok(OpenDiceRollFileCaption, "new"));
    EXPECT_TRUE(std::filesystem::exists(Temp->Slashed() + "new.rol"));
    EXPECT_EQ(DiceRollFileRollCount(), 0);
}

TEST_F(DiceRollFileCommands, RecorderButtons)
{
    int draws = 0;
    RollHookSet hooks;
    hooks.DrawTable = [&] { ++draws; };
    InstallRollHooks(hooks);
    Logs.EventsLogOn = FlagOn;
    EXPECT_TRUE(PressRecorderButton(RecorderRecord));
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderRecord);
    EXPECT_TRUE(PressRecorderButton(RecorderPlay));
    // One redraw for each accepted press.
    EXPECT_EQ(draws, 2);

    // During Auto-Roll the press is turned down even with Yes as the answer, and the mode stays at
    // Play.
    Game.AutoRollActive = FlagOn;
    Box.Answer(AnswerYes);
    EXPECT_FALSE(PressRecorderButton(RecorderOff));
    EXPECT_EQ(Box.Shown.back().Title, "Auto-Roll Active");
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderPlay);
    Game.AutoRollActive = 0;

    CloseDiceRollFile();
    EXPECT_FALSE(PressRecorderButton(RecorderRecord));
    EXPECT_EQ(Box.Shown.back().Text, "You need to open a file first.");
    EXPECT_EQ(Box.Shown.back().Title, "Record Dice Rolls During Game Play");
    // OFF needs no open file, so the number of boxes must not grow.
    const std::size_t shown = Box.Shown.size();
    EXPECT_TRUE(PressRecorderButton(RecorderOff));
    EXPECT_EQ(Box.Shown.size(), shown);
}

// Delete in the dialog on the open file: a file that goes is let go (no path, the recorder OFF);
// a file that cannot go, here as a user who may write the file but not change its folder, stays
// open as it was, with its rolls, its pointers, its mode and the recorder's lock.
TEST_F(DiceRollFileCommands, DeletingTheOpenFileInTheDialogLetsGoOfItOnlyWhenItGoes)
{
    RegisterDiceRollFileActions();
    FileDialogRequest request;
    request.Caption = OpenDiceRollFileCaption;

    // The ordinary user has to own the file to write it, while the read-only folder keeps that
    // user from removing it. Changing the owner takes root's rights.
    ASSERT_EQ(::chown(Path.c_str(), OrdinaryUser(), OrdinaryGroup()), 0);
    std::filesystem::permissions(Temp->Path(), std::filesystem::perms(0555));   // a folder the user may not change
    EXPECT_TRUE(RunAsOrdinaryUser([&] {
        DiceFiles.DiceRollFileMode = RecorderRecord;
        // One past the five rolls, so the recorded 6-6 is appended and the pointer moves on to 7.
        DiceFiles.DiceRollFileNextRoll = 6;
        RecordDiceRollStep(6, 6);                 // takes the recorder's lock
        std::vector<std::uint8_t> rolls = FiveRolls;
        rolls.push_back(DiceRollCode(6, 6));
        ASSERT_EQ(DiceFiles.DiceRollBytes, rolls);
        Box.Answer(AnswerYes);   // "Are you sure you want to delete:"
        EXPECT_FALSE(FileDialogDelete(request, Temp->Slashed(), "open.rol"));
        EXPECT_EQ(Box.Shown.back().Text, "Path, file, or device error.\r\rCheck path and file name");
        EXPECT_TRUE(std::filesystem::exists(Path));
        EXPECT_EQ(DiceFiles.DiceRollFilePath, Path);
        EXPECT_EQ(DiceFiles.DiceRollBytes, rolls);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 7);
        EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderRecord);
        // A second, separate lock on the same path finds it in use only while the recorder still
        // holds its own.
        FileLock another;
        std::string error;
        EXPECT_EQ(LockFile(another, Path, false, error), FileLockResult::InUse) << "the recorder let go of its lock";
        // Still the recorder's file: the next roll goes into it.
        RecordDiceRollStep(1, 2);
        EXPECT_TRUE(SaveDiceRollFile());
        rolls.push_back(DiceRollCode(1, 2));
        // The failed delete must not have cut the recorder off from the file: the bytes on disk
        // are the five rolls, 6-6 and then 1-2 (4 + 64 = 68).
        EXPECT_EQ(Read(Path), rolls);
    }));
    // With the folder writable again the same delete can succeed, and the temporary folder can be
    // emptied afterwards.
    std::filesystem::permissions(Temp->Path(), std::filesystem::perms(0755));

    // Starts from a mode other than OFF, so that the change to OFF below is the delete's doing.
    DiceFiles.DiceRollFileMode = RecorderPlay;
    Box.Answer(AnswerYes);
    EXPECT_TRUE(FileDialogDelete(request, Temp->Slashed(), "open.rol"));
    EXPECT_TRUE(DiceFiles.DiceRollFilePath.empty());
    EXPECT_TRUE(DiceFiles.DiceRollBytes.empty());
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    EXPECT_FALSE(std::filesystem::exists(Path));
}

} // namespace
