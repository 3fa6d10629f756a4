#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/CoreState.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "game/DiceRollFileCommands.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "support/AnotherCopy.h"
#include "support/NotAFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> BytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A log of the given sessions, each told by its figure 1.
void WriteLog(const fs::path& path, const std::vector<Money>& sessions)
{
    std::vector<std::uint8_t> bytes(256 * (sessions.size() + 1), 0);
    FillSessionsLogHeader(bytes.data(), static_cast<std::int32_t>(sessions.size()));
    for (std::size_t s = 0; s < sessions.size(); ++s) WriteInt64(bytes.data() + 256 * (s + 1) + 8, sessions[s]);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        dir = folder.Path().string();
    }
    void TearDown() override
    {
        SetSessionsLogLockWait(SessionsLogLockWaitMs);
        ClearFileDialogRegistrations();
    }
    void Touch(const std::string& name) { folder.Touch(name); }
    // The names in the test's folder.
    std::set<std::string> FolderEntries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename().string());
        return names;
    }
    FileDialogRequest Request(const std::string& caption)
    {
        return {caption, {"Session files (*.crp)", "All files (*.*)"}, 105};
    }
    // A fresh program state over the table's files in the folder: player 1, the current one,
    // with the Sessions Log ann.slg, the Events Log events.txt, and with rollsOpen the dice roll
    // file open.rol open.
    void OpenTheTablesFiles(bool rollsOpen)
    {
        if (DiceRollFileIsOpen()) CloseDiceRollFile();
        ResetAllState();
        if (rollsOpen) {
            folder.Touch("open.rol", "$(,");
            ASSERT_TRUE(OpenDiceRollFile(dir + "/open.rol"));
        }
        folder.Touch("ann.slg", "Kolvarin Sessions Log, Data Format 5.0");
        Sessions.SessionsLogPlayer = Game.CurrentPlayer = 1;
        Sessions.SessionsLogPaths[1] = dir + "/ann.slg";
        folder.Touch("events.txt", "line\r\n");
        Core.EventsLogPath = dir + "/events.txt";
    }
    // The files OpenTheTablesFiles opened are still the program's, and no game file was opened.
    void ExpectTheTablesFilesKept(bool rollsOpen) const
    {
        EXPECT_EQ(GameFiles.GameFilePath, "");
        EXPECT_EQ(DiceFiles.DiceRollFilePath, rollsOpen ? dir + "/open.rol" : "");
        EXPECT_EQ(Sessions.SessionsLogPaths[1], dir + "/ann.slg");
        EXPECT_EQ(Core.EventsLogPath, dir + "/events.txt");
    }

    TempFolder folder{"filedialog"};
    std::string dir;
    ScriptedMessageBox box;
};

TEST_F(FileDialogTest, FileTypes)
{
    EXPECT_EQ(DefaultExtensionOf("Roll files (*.rol)"), ".rol");
    EXPECT_EQ(DefaultExtensionOf("Auto-bet & text files (*.bet;*.txt)"), ".bet");
    EXPECT_EQ(PatternOfFileType("Roll files (*.rol)"), "*.rol");
    EXPECT_EQ(PatternOfFileType("Auto-bet & text files (*.bet;*.txt)"), "*.bet;*.txt");
}

TEST_F(FileDialogTest, EmptyNameKeepsTheDialogOpen)
{
    EXPECT_FALSE(FileDialogOk(Request("Save Session File As"), "   ", dir));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Please enter a file name.");
    EXPECT_EQ(box.Shown[0].Title, "Missing Filename");
    EXPECT_EQ(box.Shown[0].Flags, 513);
}

// A name that names a folder only (a path ending in '/', "." or ".."), or only an extension,
// is no name: on every caption's road the dialog stays open with the empty name's message, and
// nothing is created, opened or chosen. A file already there under such a name may still be
// opened.
TEST_F(FileDialogTest, AFolderOrAnExtensionAloneIsNoName)
{
    RegisterDiceRollFileActions();
    fs::create_directories(folder.Path() / "sub");
    OpenTheTablesFiles(false);
    const std::set<std::string> before = FolderEntries();
    const auto fresh = [&] {
        OpenTheTablesFiles(false);
        for (const std::string& name : FolderEntries())
            if (!before.count(name)) fs::remove_all(folder.Path() / name);
        fs::remove_all(folder.Path() / "sub");
        fs::create_directories(folder.Path() / "sub");
    };
    const char* captions[] = {OpenDiceRollFileCaption, CopyToRollFileCaption,  CopyToTextFileCaption,
                              "Save Session File As",  "Save Auto-Bet File As", "Copy Auto-Bets To File",
                              "Save Events Log As",    "Save Sessions Log As",  "Rename Sessions Log",
                              "Open Session File",     "Open Events Log",       "Some Other Caption"};
    const std::string names[] = {dir + "/sub/", dir + "/sub//", "sub/", dir + "/gone/", "/", dir + "/sub/.", "..",
                                 ".rol", " .rol ", dir + "/sub/.crp", ".", "sub/ .bet"};
    for (const char* caption : captions)
        for (const std::string& typed : names) {
            SCOPED_TRACE(std::string(caption) + ": \"" + typed + "\"");
            fresh();
            box.Shown.clear();
            box.Answer(AnswerYes);   // were a question asked, it would be answered Yes
            EXPECT_FALSE(FileDialogOk({caption, {"Roll files (*.rol)", "All files (*.*)"}, 210}, typed, dir)) << Core.FileDialogResult;
            EXPECT_EQ(box.Shown.size(), 1u);
            if (!box.Shown.empty()) {
                EXPECT_EQ(box.Shown[0].Text, "Please enter a file name.");
                EXPECT_EQ(box.Shown[0].Title, "Missing Filename");
                EXPECT_EQ(box.Shown[0].Flags, 513);
            }
            EXPECT_EQ(FolderEntries(), before);
            EXPECT_TRUE(fs::is_empty(folder.Path() / "sub"));
            ExpectTheTablesFilesKept(false);
        }
    // A dice roll file an older run left under the name ".rol" opens.
    fresh();
    folder.Touch(".rol", std::string(1, static_cast<char>(36)));
    box.Shown.clear();
    EXPECT_TRUE(FileDialogOk({OpenDiceRollFileCaption, {"Roll files (*.rol)"}, 210}, ".rol", dir));
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_EQ(DiceFiles.DiceRollFilePath, dir + "/.rol");
    CloseDiceRollFile();
}

// Where the window can, a name that names a folder opens that folder: the folder a typed name
// names, or "" when it names none.
TEST_F(FileDialogTest, TheFolderANameNames)
{
    fs::create_directories(folder.Path() / "sub");
    const struct {
        std::string Typed;
        std::string Folder;
    } rows[] = {
        {dir + "/sub/", dir + "/sub/"},
        {"sub/", dir + "/sub/"},
        {" sub// ", dir + "/sub/"},
        {dir + "/sub/.", dir + "/sub/"},
        {"..", fs::path(dir).parent_path().string() + "/"},
        {"sub/..", dir + "/"},
        {"/", "/"},
        {dir + "/gone/", ""},    // no such folder
        {"sub", ""},             // a name: "sub.rol"
        {".rol", ""},            // an extension alone: no folder
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("\"" + row.Typed + "\"");
        EXPECT_EQ(FolderNamedByFileDialogName(row.Typed, dir), row.Folder);
    }
}

TEST_F(FileDialogTest, NamesAreCompleted)
{
    const struct {
        const char* Typed;
        std::string Expected;
    } rows[] = {
        {" Game1 ", dir + "/Game1.crp"},
        {"night.v2", dir + "/night.v2"},
        {"ends.", dir + "/ends."},
        {"/tmp/Other/Best", "/tmp/Other/Best.crp"},
        {"/tmp/a.b/plain", "/tmp/a.b/plain.crp"},
        {"saves/night", dir + "/saves/night.crp"},   // in the folder shown, not the program's working folder
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(FileDialogOk(Request("Some Other Caption"), row.Typed, dir));
        EXPECT_EQ(Core.FileDialogResult, row.Expected);
        EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
    }
}

// A file whose name on disk is not UTF-8 (an older program's Windows-1252 "J\xFCrgen alt.crp")
// is named in the program's texts as it reads ("Jürgen alt.crp"), and a name typed as it reads
// finds that file: opening, writing over, renaming onto and deleting it all act on the file
// there, and none makes a second file under the UTF-8 name.
TEST_F(FileDialogTest, ANameNotInUtf8IsTheFileItReadsAs)
{
    const std::string onDisk = "J\xFCrgen alt";         // Windows-1252
    const std::string shown = "J\xC3\xBCrgen alt";      // UTF-8
    const struct {
        const char* Caption;
        const char* Extension;
        std::string Typed;
        bool AlsoUtf8File;      // a file under the UTF-8 name stands beside it
        bool Asks;              // the overwrite question, answered Yes
        std::string Chosen;     // the file the dialog hands on
    } rows[] = {
        {"Open Session File", ".crp", shown, false, false, onDisk},
        {"Open Session File", ".crp", shown + ".crp", false, false, onDisk},
        {"Open Session File", ".crp", onDisk + ".crp", false, false, onDisk},
        {"Open Session File", ".crp", shown, true, false, shown},
        {"Open Session File", ".crp", onDisk, true, false, onDisk},
        {"Save Session File As", ".crp", shown, false, true, onDisk},
        {"Rename Sessions Log", ".slg", shown, false, true, onDisk},
        {"Save Sessions Log As", ".slg", shown, false, true, onDisk},
        {"Save Auto-Bet File As", ".bet", shown, false, true, onDisk},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Caption) + ": " + row.Typed + (row.AlsoUtf8File ? ", both files there" : ""));
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        ResetAllState();
        const std::string ext = row.Extension;
        WriteLog(dir + "/ann.slg", {1, 2});
        WriteLog(dir + "/" + onDisk + ext, {9});
        if (row.AlsoUtf8File) WriteLog(dir + "/" + shown + ext, {8});
        std::set<std::string> before = FolderEntries();
        Sessions.SessionsLogPlayer = Game.CurrentPlayer = 1;
        Sessions.SessionsLogPaths[1] = dir + "/ann.slg";
        box.Shown.clear();
        if (row.Asks) box.Answer(AnswerYes);
        EXPECT_TRUE(FileDialogOk({row.Caption, {std::string("Files (*") + ext + ")"}, 105}, row.Typed, dir)) << Game.LastErrorText;
        EXPECT_EQ(Core.FileDialogResult, dir + "/" + row.Chosen + ext);
        EXPECT_EQ(box.Shown.size(), row.Asks ? 1u : 0u);
        if (row.Asks && !box.Shown.empty()) {
            EXPECT_EQ(box.Shown[0].Text, dir + "/" + shown + ext + "\ris already on file.\r\rDo you want to overwrite it?");
        }
        if (std::string(row.Caption) == "Rename Sessions Log") before.erase("ann.slg");
        EXPECT_EQ(FolderEntries(), before) << "no file under another name";
    }

    // Delete names the file as it reads, and deletes it.
    folder.Touch(onDisk + ".crp");
    box.Shown.clear();
    box.Answer(AnswerYes);
    EXPECT_TRUE(FileDialogDelete(Request("Open Session File"), dir, onDisk + ".crp"));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Are you sure you want to delete:\r" + shown + ".crp");
    EXPECT_FALSE(fs::exists(folder.Path() / (onDisk + ".crp")));
}

// A name that holds no regular file (a named pipe, a device, a socket, a folder) is refused by
// every caption's OK with the path error, before any action opens, replaces or waits on it; a
// name that holds anything else (a file, a link, also one to nothing) is asked about before a
// save writes over it.
TEST_F(FileDialogTest, ANameThatHoldsNoRegularFileIsRefusedAndAnythingAtTheNameIsAsked)
{
    RegisterDiceRollFileActions();
    const char* captions[] = {"Open Session File",     "Save Session File As",  OpenDiceRollFileCaption,
                              CopyToRollFileCaption,   CopyToTextFileCaption,   PasteFromRollFileCaption,
                              PasteFromTextFileCaption, "Open Auto-Bet File",   "Save Auto-Bet File As",
                              "Copy Auto-Bets To File", "Open Sessions Log",    "Save Sessions Log As",
                              "Rename Sessions Log",   "Open Events Log",       "Save Events Log As",
                              "Some Other Caption"};
    const std::string path = dir + "/named.crp";
    for (NotAFile kind : EveryKindOfNotAFile())
        for (const char* caption : captions) {
            SCOPED_TRACE(std::string(caption) + ", the name holding " + NameOf(kind));
            ASSERT_NO_FATAL_FAILURE(OpenTheTablesFiles(true));
            std::error_code ec;
            fs::remove_all(path, ec);
            std::string error;
            ASSERT_TRUE(MakeNotAFile(kind, path, error)) << error;
            box.Shown.clear();
            box.Answer(AnswerYes);   // were it asked about, the answer would be Yes
            {
                const HangGuard guard(std::string(caption) + " at " + NameOf(kind));
                EXPECT_FALSE(FileDialogOk(Request(caption), "named.crp", dir));
            }
            EXPECT_EQ(box.Shown.size(), 1u);
            if (!box.Shown.empty()) {
                EXPECT_EQ(box.Shown.back().Text, "Path, file, or device error.\r\rCheck path and file name");
                EXPECT_EQ(box.Shown.back().Title, "Error");
            }
            EXPECT_EQ(Game.LastErrorText, "Path/File access error, Error #75\r occurred, at: Form File Command OK");
            EXPECT_EQ(WhatStandsAt(path), WhatWasMade(kind));
            ExpectTheTablesFilesKept(true);
        }
    if (DiceRollFileIsOpen()) CloseDiceRollFile();

    // A link that names nothing yet stands at the name: asked about, and No keeps it.
    fs::remove_all(path);
    fs::create_symlink(dir + "/nothing yet.crp", path);
    for (const char* caption : {"Save Session File As", "Save Auto-Bet File As", "Copy Auto-Bets To File", "Save Events Log As"}) {
        SCOPED_TRACE(std::string(caption) + ", a link to nothing");
        box.Shown.clear();
        box.Answer(AnswerNo);
        EXPECT_FALSE(FileDialogOk(Request(caption), "named.crp", dir));
        ASSERT_EQ(box.Shown.size(), 1u);
        EXPECT_EQ(box.Shown[0].Text, path + "\ris already on file.\r\rDo you want to overwrite it?");
        EXPECT_TRUE(fs::is_symlink(path));
    }
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirst)
{
    Touch("game1.crp");
    box.Answer(AnswerNo);
    EXPECT_FALSE(FileDialogOk(Request("Save Session File As"), "game1", dir));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, dir + "/game1.crp\ris already on file.\r\rDo you want to overwrite it?");
    EXPECT_EQ(box.Shown[0].Title, "Save Session File As");
    EXPECT_EQ(box.Shown[0].Flags, 9222);
    EXPECT_EQ(GameFiles.GameFilePath, "");
    box.Answer(AnswerYes);
    EXPECT_TRUE(FileDialogOk(Request("Save Session File As"), "game1", dir));
    EXPECT_EQ(GameFiles.GameFilePath, dir + "/game1.crp");
}

TEST_F(FileDialogTest, AFileThatMustExistIsLookedForFirst)
{
    fs::create_directories(folder.Path() / "saves.crp");
    const std::string fileNotFound = "File not found\r\rCheck path and file name";
    const std::string pathError = "Path, file, or device error.\r\rCheck path and file name";
    const struct {
        const char* Caption;
        std::string Typed;
        std::string Told;
        std::string Error;    // LastErrorText
    } rows[] = {
        {"Open Session File", "nothing", fileNotFound, "File not found, Error #53\r occurred, at: Form File Command OK"},
        {"Open Session File", dir + "/no such folder/game1", pathError,
         "Path not found, Error #76\r occurred, at: Form File Command OK"},
        {"Open Session File", "saves.crp", pathError, "Path/File access error, Error #75\r occurred, at: Form File Command OK"},
        {"Open Auto-Bet File", dir + "/gone/script", pathError, "Path not found, Error #76\r occurred, at: Form File Command OK"},
        {"Paste From Auto-Bet File", "nothing", fileNotFound, "File not found, Error #53\r occurred, at: Form File Command OK"},
        {"Open Sessions Log", dir + "/gone/ann", pathError, "Path not found, Error #76\r occurred, at: Form File Command OK"},
        {"Open Events Log", dir + "/gone/log", pathError, "Path not found, Error #76\r occurred, at: Form File Command OK"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Caption) + ": " + row.Typed);
        box.Shown.clear();
        EXPECT_FALSE(FileDialogOk(Request(row.Caption), row.Typed, dir));
        ASSERT_EQ(box.Shown.size(), 1u);
        EXPECT_EQ(box.Shown[0].Text, row.Told);
        EXPECT_EQ(box.Shown[0].Title, "Error");
        EXPECT_EQ(box.Shown[0].Flags, 513);
        EXPECT_EQ(Game.LastErrorText, row.Error);
    }
}

TEST_F(FileDialogTest, WritingIntoAFolderThatIsNotThereIsAPathError)
{
    RegisterDiceRollFileActions();
    Sessions.SessionsLogPlayer = 1;
    folder.Touch("ann.slg", "Kolvarin Sessions Log, Data Format 5.0");
    Sessions.SessionsLogPaths[1] = dir + "/ann.slg";
    Core.EventsLogPath = dir + "/events log.txt";
    folder.Touch("events log.txt", "line\r\n");
    for (const char* caption : {"Save Sessions Log As", "Save Events Log As", OpenDiceRollFileCaption, CopyToRollFileCaption,
                                CopyToTextFileCaption}) {
        SCOPED_TRACE(caption);
        box.Shown.clear();
        EXPECT_FALSE(FileDialogOk(Request(caption), dir + "/gone/copy", dir));
        ASSERT_EQ(box.Shown.size(), 1u);
        EXPECT_EQ(box.Shown[0].Text, "Path, file, or device error.\r\rCheck path and file name");
        EXPECT_EQ(box.Shown[0].Title, "Error");
        EXPECT_NE(Game.LastErrorText.find("\r occurred, at: Form File Command OK"), std::string::npos) << Game.LastErrorText;
    }
    EXPECT_EQ(Sessions.SessionsLogPaths[1], dir + "/ann.slg");
    EXPECT_EQ(Core.EventsLogPath, dir + "/events log.txt");
    EXPECT_TRUE(fs::exists(folder.Path() / "events log.txt"));
    EXPECT_EQ(DiceFiles.DiceRollFilePath, "");
}

TEST_F(FileDialogTest, ANameTheFileSystemCannotTakeIsRefused)
{
    // The name box takes any name of up to 255 bytes; one that the default extension makes
    // longer, or a folder that makes the path longer than the system takes, is refused at OK
    // with the dialog open, before anything is created, chosen or written.
    RegisterDiceRollFileActions();
    const std::string pathError = "Path, file, or device error.\r\rCheck path and file name";
    std::string deep = dir;   // 4,093 bytes, 4,097 with ".bet"
    while (deep.size() < 4093) deep += deep.size() + 2 <= 4093 ? "/d" : "x";
    const struct {
        const char* Caption;
        std::string Typed;
        bool Refused;
    } rows[] = {
        {"Save Session File As", std::string(251, 'n'), false},   // 255 bytes with ".crp"
        {"Save Session File As", std::string(252, 'n'), true},
        {"Save Session File As", std::string(250, 'n') + "\xC3\xBC", true},
        {"Open Session File", std::string(252, 'n'), true},
        {OpenDiceRollFileCaption, std::string(252, 'n'), true},
        {"Save Auto-Bet File As", deep, true},
        {"Save Events Log As", std::string(252, 'n'), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Caption) + ", " + std::to_string(row.Typed.size()) + " bytes");
        box.Shown.clear();
        GameFiles.GameFilePath.clear();
        EXPECT_EQ(FileDialogOk(Request(row.Caption), row.Typed, dir), !row.Refused);
        if (!row.Refused) {
            EXPECT_EQ(GameFiles.GameFilePath, dir + "/" + row.Typed + ".crp");
            continue;
        }
        EXPECT_EQ(GameFiles.GameFilePath, "");
        EXPECT_EQ(DiceFiles.DiceRollFilePath, "");
        EXPECT_EQ(box.Shown.size(), 1u);
        if (box.Shown.size() != 1u) continue;
        EXPECT_EQ(box.Shown[0].Text, pathError);
        EXPECT_EQ(box.Shown[0].Title, "Error");
        EXPECT_EQ(Game.LastErrorText, "Bad file name or number, Error #52\r occurred, at: Form File Command OK");
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(FileDialogTest, RegisteredActionsRunAndMayStay)
{
    std::vector<std::string> ran;
    RegisterFileDialogAction("Open Probability File", {true, [&](const std::string& path) {
                                                            ran.push_back(path);
                                                            return false;
                                                        }});
    Touch("skew.prb");
    FileDialogRequest request{"Open Probability File", {"Probability files (*.prb)"}, 600};
    EXPECT_FALSE(FileDialogOk(request, "skew", dir));
    EXPECT_EQ(ran, std::vector<std::string>{dir + "/skew.prb"});
}

TEST_F(FileDialogTest, DeleteAsksFirstAndKeepsHoldOfAFileThatStays)
{
    Touch("old.rol");
    FileDialogRequest request{"Open Dice Roll File  or  Enter Name For A New File", {"Roll files (*.rol)"}, 210};
    box.Answer(AnswerNo);
    EXPECT_FALSE(FileDialogDelete(request, dir, "old.rol"));
    EXPECT_TRUE(fs::exists(folder.Path() / "old.rol"));
    box.Answer(AnswerYes);
    EXPECT_TRUE(FileDialogDelete(request, dir, "old.rol"));
    EXPECT_FALSE(fs::exists(folder.Path() / "old.rol"));
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[0].Text, "Are you sure you want to delete:\rold.rol");
    EXPECT_EQ(box.Shown[0].Title, "Delete File");
    EXPECT_EQ(box.Shown[0].Flags, 9222);

    // What cannot be deleted (here a folder with a file in it) stays the program's.
    fs::create_directories(folder.Path() / "held.prb");
    Touch("held.prb/inside");
    Dice.ProbabilityFilePath = dir + "/held.prb";
    Dice.ProbabilityModified = 0;
    box.Answer(AnswerYes);
    EXPECT_FALSE(FileDialogDelete({"Open Probability File", {"Probability files (*.prb)"}, 600}, dir, "held.prb"));
    EXPECT_EQ(box.Shown.back().Text, "Path, file, or device error.\r\rCheck path and file name");
    EXPECT_EQ(box.Shown.back().Title, "Error");
    EXPECT_EQ(Dice.ProbabilityFilePath, dir + "/held.prb");
    EXPECT_EQ(Dice.ProbabilityModified, 0);
}

TEST_F(FileDialogTest, ClosingKeepsPlaceNameAndFolder)
{
    FileDialogClosed(100, 200, 7000, 4000, "night", dir);
    EXPECT_EQ(Core.FileDialogWidth, 7000);
    EXPECT_EQ(Core.FileDialogPresetName, "night");
    EXPECT_EQ(Core.FileDialogFolder, dir + "/");
}

TEST_F(FileDialogTest, SessionsLogs)
{
    Sessions.SessionsLogPlayer = 2;
    FileDialogRequest open{"Open Sessions Log", {"Sessions Logs (*.slg)"}, 105};
    folder.Touch("old.slg", "Kolvarin Sessions Log, Data Format 4.0");
    EXPECT_FALSE(FileDialogOk(open, "old", dir));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, dir + "/old.slg\ris either from an older version, has been corrupted, or is not a true "
                                       "Kolvarin Sessions Log.");
    EXPECT_EQ(box.Shown[0].Title, "Unable to Open Kolvarin Sessions Log");
    folder.Touch("bob.slg", "Kolvarin Sessions Log, Data Format 5.0");
    EXPECT_TRUE(FileDialogOk(open, "bob", dir));
    EXPECT_EQ(Sessions.SessionsLogPaths[2], dir + "/bob.slg");

    // Save As copies the log and follows the copy.
    FileDialogRequest saveAs{"Save Sessions Log As", {"Sessions Logs (*.slg)"}, 105};
    EXPECT_TRUE(FileDialogOk(saveAs, "bob2", dir));
    EXPECT_TRUE(fs::exists(folder.Path() / "bob2.slg"));
    EXPECT_TRUE(fs::exists(folder.Path() / "bob.slg"));
    EXPECT_EQ(Sessions.SessionsLogPaths[2], dir + "/bob2.slg");
    // A player whose log does not exist yet: only the path changes.
    Sessions.SessionsLogPlayer = 3;
    Sessions.SessionsLogPaths[3] = dir + "/nobody.slg";
    EXPECT_TRUE(FileDialogOk(saveAs, "carol", dir));
    EXPECT_FALSE(fs::exists(folder.Path() / "carol.slg"));
    EXPECT_EQ(Sessions.SessionsLogPaths[3], dir + "/carol.slg");

    // Rename moves the current player's log.
    Game.CurrentPlayer = 2;
    EXPECT_TRUE(FileDialogOk({"Rename Sessions Log", {"Sessions Logs (*.slg)"}, 105}, "renamed", dir));
    EXPECT_FALSE(fs::exists(folder.Path() / "bob2.slg"));
    EXPECT_TRUE(fs::exists(folder.Path() / "renamed.slg"));
    EXPECT_EQ(Sessions.SessionsLogPaths[2], dir + "/renamed.slg");
}

// While another copy holds a log, the dialog's changes of it (Delete, Rename of it or over it,
// Save As of it or over it) wait a short while, then leave every file and path as they were and
// say the log is in use; once the other copy lets go, each is made.
TEST_F(FileDialogTest, ALogAnotherCopyHoldsIsLeftAsItIs)
{
    const FileDialogRequest rename{"Rename Sessions Log", {"Sessions Logs (*.slg)"}, 105};
    const FileDialogRequest saveAs{"Save Sessions Log As", {"Sessions Logs (*.slg)"}, 105};
    const std::string ann = dir + "/ann.slg";      // the player's log
    const std::string bob = dir + "/bob.slg";      // another log
    const std::string copy = dir + "/copy.slg";    // a name no file has
    const std::string inUse = "\ris in use by another copy of Kolvarin, so it has not been ";
    const struct {
        const char* What;
        std::string Held;
        std::function<bool()> Change;
        bool Asks;                         // a question comes before the change
        std::string Told;
        std::string Title;
        std::vector<std::string> Gone;     // once the change is made: the files gone
        std::vector<std::string> Made;     // and those holding the player's log
    } rows[] = {
        {"Delete of the log the Sessions window shows", ann, [&] { return FileDialogDelete(saveAs, dir, "ann.slg"); },
         true, ann + inUse + "deleted.", "Delete File", {ann}, {}},
        {"Rename of it", ann, [&] { return FileDialogOk(rename, "copy", dir); }, false, ann + inUse + "renamed.",
         "Save Sessions Log As", {ann}, {copy}},
        {"Rename of it over another log", bob, [&] { return FileDialogOk(rename, "bob", dir); }, true,
         bob + inUse + "written over.", "Save Sessions Log As", {ann}, {bob}},
        {"Save As of it", ann, [&] { return FileDialogOk(saveAs, "copy", dir); }, false, ann + inUse + "copied.",
         "Save Sessions Log As", {}, {ann, copy}},
        {"Save As over another log", bob, [&] { return FileDialogOk(saveAs, "bob", dir); }, true,
         bob + inUse + "written over.", "Save Sessions Log As", {}, {ann, bob}},
    };
    SetSessionsLogLockWait(50);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        fs::remove(copy);
        WriteLog(ann, {1, 2, 3});
        WriteLog(bob, {7});
        ResetAllState();
        Sessions.SessionsLogPlayer = 1;
        Game.CurrentPlayer = 1;
        Sessions.SessionsLogPaths[1] = ann;
        const auto annBefore = BytesOf(ann), bobBefore = BytesOf(bob);
        AnotherCopy otherCopy = AnotherCopy::HoldingTheLockOf(row.Held);
        ASSERT_TRUE(otherCopy.Holds());
        box.Shown.clear();
        if (row.Asks) box.Answer(AnswerYes);
        EXPECT_FALSE(row.Change());
        ASSERT_EQ(box.Shown.size(), row.Asks ? 2u : 1u);
        EXPECT_EQ(box.Shown.back().Text, row.Told);
        EXPECT_EQ(box.Shown.back().Title, row.Title);
        EXPECT_EQ(box.Shown.back().Flags, 513);
        EXPECT_EQ(BytesOf(ann), annBefore);
        EXPECT_EQ(BytesOf(bob), bobBefore);
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_EQ(Sessions.SessionsLogPaths[1], ann);

        otherCopy.LetGo();
        if (row.Asks) box.Answer(AnswerYes);
        EXPECT_TRUE(row.Change()) << Game.LastErrorText;
        for (const std::string& gone : row.Gone) EXPECT_FALSE(fs::exists(gone)) << gone;
        for (const std::string& made : row.Made) EXPECT_EQ(BytesOf(made), annBefore) << made;
    }
}

// Delete in every dialog, whatever its caption and its file types, takes the lock copies of the
// program take on the files they share: a file another copy holds (a Sessions Log it is
// changing, the Events Log it records into, a dice roll file it records) stays as it is and the
// user is told it is in use; once that copy lets go, Delete deletes it. A file this copy holds
// itself is its own to delete.
TEST_F(FileDialogTest, DeleteInAnyDialogLeavesAFileAnotherCopyHolds)
{
    SetSessionsLogLockWait(50);
    const std::vector<std::string> allFiles = {"Session files (*.crp)", "All files (*.*)"};
    const char* captions[] = {"Open Session File", "Save Session File As", OpenDiceRollFileCaption, "Open Auto-Bet File",
                              "Open Events Log", "Open Sessions Log", "Open Probability File"};
    const struct {
        const char* What;
        const char* Name;
        std::string Content;
        std::function<bool(const std::string& path)> Take;   // in the other copy
    } files[] = {
        {"a Sessions Log another copy is changing", "ann.slg", {}, TakeFileLock},
        {"the Events Log another copy records into", "events.txt", " a line\r\n",
         [](const std::string& path) {
             Core.EventsLogPath = path;
             Logs.EventsLogOn = FlagOn;
             return AppendEventsLogLine(" a line of the other copy");
         }},
        {"a dice roll file another copy records", "night.rol", "$(,",
         [](const std::string& path) {
             if (!OpenDiceRollFile(path)) return false;
             DiceFiles.DiceRollFileMode = RecorderRecord;
             RecordDiceRollStep(3, 4);
             return LockForRecording();
         }},
    };
    for (const auto& file : files)
        for (const char* caption : captions) {
            SCOPED_TRACE(std::string(file.What) + ", from \"" + caption + "\"");
            ResetAllState();
            const std::string path = dir + "/" + file.Name;
            if (file.Content.empty()) WriteLog(path, {1, 2});
            else folder.Touch(file.Name, file.Content);
            AnotherCopy otherCopy([&] { return file.Take(path); });
            ASSERT_TRUE(otherCopy.Holds());
            const auto held = BytesOf(path);
            box.Shown.clear();
            box.Answer(AnswerYes);
            EXPECT_FALSE(FileDialogDelete({caption, allFiles, 105}, dir, file.Name));
            EXPECT_EQ(box.Shown.size(), 2u);
            if (box.Shown.size() == 2u) {
                EXPECT_EQ(box.Shown[1].Text, path + "\ris in use by another copy of Kolvarin, so it has not been deleted.");
                EXPECT_EQ(box.Shown[1].Title, "Delete File");
                EXPECT_EQ(box.Shown[1].Flags, 513);
            }
            EXPECT_EQ(BytesOf(path), held);
            if (!fs::exists(path)) continue;

            otherCopy.LetGo();
            box.Answer(AnswerYes);
            EXPECT_TRUE(FileDialogDelete({caption, allFiles, 105}, dir, file.Name)) << Game.LastErrorText;
            EXPECT_FALSE(fs::exists(path));
        }

    // The Events Log and the dice roll file this copy records, taken as the other copy takes
    // them: deleted, not "in use".
    ResetAllState();
    ASSERT_TRUE(files[1].Take(dir + "/own.txt"));
    ASSERT_TRUE(files[2].Take(dir + "/own.rol"));
    for (const char* name : {"own.txt", "own.rol"}) {
        SCOPED_TRACE(name);
        box.Answer(AnswerYes);
        EXPECT_TRUE(FileDialogDelete({"Open Session File", allFiles, 105}, dir, name)) << box.Shown.back().Text;
        EXPECT_FALSE(fs::exists(folder.Path() / name));
    }
    CloseDiceRollFile();
}

// Another copy of the program ends sessions into a log while this one renames the log again and
// again: each session is in exactly one of the files afterwards, in the log under its old name
// (made again by the next session) or in one of the renamed copies; none is lost between a
// copy and the removal of the old name.
TEST_F(FileDialogTest, SessionsEndedIntoALogWhileItIsRenamedAreKept)
{
    constexpr int EndedSessions = 150;
    const std::string log = dir + "/ann.slg";
    SetSessionsLogLockWait(60000);   // the copies take turns here; neither is to give up
    const pid_t otherCopy = ::fork();
    ASSERT_GE(otherCopy, 0);
    if (otherCopy == 0) {
        int unwritten = 0;
        for (int k = 1; k <= EndedSessions; ++k) {
            SessionRecord r{};
            r[1] = k;
            if (AppendSessionRecord(log, r) != SessionsLogWrite::Written) ++unwritten;
        }
        ::_exit(unwritten > 100 ? 100 : unwritten);
    }
    const FileDialogRequest rename{"Rename Sessions Log", {"Sessions Logs (*.slg)"}, 105};
    Game.CurrentPlayer = 1;
    int renames = 0, status = 0;
    for (pid_t done = 0; done == 0; ++renames) {
        Sessions.SessionsLogPaths[1] = log;
        EXPECT_TRUE(FileDialogOk(rename, "moved" + std::to_string(renames), dir)) << Game.LastErrorText;
        done = ::waitpid(otherCopy, &status, WNOHANG);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "sessions the other copy could not write";

    std::map<Money, int> found;   // session -> the files it is in
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        SessionsLogReader reader;
        ASSERT_EQ(reader.Open(entry.path().string()), SessionsLogOpen::Ok) << entry.path();
        SessionRecord r{};
        while (reader.Next(r)) ++found[r[1]];
        EXPECT_FALSE(reader.Failed());
    }
    std::vector<Money> lost, twice;
    for (Money k = 1; k <= EndedSessions; ++k) {
        if (found[k] == 0) lost.push_back(k);
        if (found[k] > 1) twice.push_back(k);
    }
    EXPECT_EQ(lost, std::vector<Money>{}) << "after " << renames << " renames";
    EXPECT_EQ(twice, std::vector<Money>{});
    EXPECT_EQ(found.size(), static_cast<std::size_t>(EndedSessions));
}

TEST_F(FileDialogTest, SavingALogAsItselfIsRefused)
{
    // A Sessions Log onto its own file.
    Sessions.SessionsLogPlayer = 1;
    folder.Touch("ann.slg", "Kolvarin Sessions Log, Data Format 5.0");
    Sessions.SessionsLogPaths[1] = dir + "/ann.slg";
    FileDialogRequest saveAs{"Save Sessions Log As", {"Sessions Logs (*.slg)"}, 105};
    EXPECT_FALSE(FileDialogOk(saveAs, "ann", dir));
    ASSERT_FALSE(box.Shown.empty());
    EXPECT_EQ(box.Shown.back().Title, "Save Sessions Log As");
    EXPECT_NE(box.Shown.back().Text.find("is the Sessions Log itself"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder.Path() / "ann.slg"));

    // The Events Log onto itself, then moved to another name: the old file goes.
    Core.EventsLogPath = dir + "/events log.txt";
    folder.Touch("events log.txt", "line\r\n");
    FileDialogRequest eventsAs{"Save Events Log As", {"Text files (*.txt)", "All files (*.*)"}, 600};
    EXPECT_FALSE(FileDialogOk(eventsAs, "events log", dir));
    EXPECT_NE(box.Shown.back().Text.find("is the Events Log itself"), std::string::npos);
    EXPECT_TRUE(FileDialogOk(eventsAs, "tuesday", dir));
    EXPECT_EQ(Core.EventsLogPath, dir + "/tuesday.txt");
    EXPECT_TRUE(fs::exists(folder.Path() / "tuesday.txt"));
    EXPECT_FALSE(fs::exists(folder.Path() / "events log.txt"));
}

TEST_F(FileDialogTest, DiceFromText)
{
    const std::vector<std::uint8_t> rolls = DiceRollBytesFromText("1 2,347 5");
    EXPECT_EQ(rolls, (std::vector<std::uint8_t>{1 * 4 + 2 * 32, 3 * 4 + 4 * 32}));
    EXPECT_TRUE(DiceRollBytesFromText("0789").empty());
}

TEST_F(FileDialogTest, WithoutAPresenterNothingIsChosen)
{
    EXPECT_EQ(ShowFileDialog(Request("Open Session File")), AnswerCancel);
}

} // namespace
