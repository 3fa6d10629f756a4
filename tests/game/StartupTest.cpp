/*
 * These tests cover what happens between program start and the first table: choosing folders,
 * clearing up interrupted saves, opening a game from the command line, checking support libraries,
 * seeding generators and running the whole sequence. The fixture works in a temporary folder and
 * replaces the game opener and the message box, so a test can read which paths were tried and
 * which messages were shown. Hooks, folders and the journal path are global, so what a test
 * installs has to be taken out again before its fixture goes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"
#include "game/Startup.h"
#include "logs/EventsLog.h"
#include "platform/Mt19937.h"
#include "platform/SafeFile.h"
#include "support/KilledChild.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string NotRecognized = "\r\rThis is not recognized as a Kolvarin game filename.";
const std::string OpeningDefault = "\rThe last default game file will be opened instead.";

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.DataFolder = folder.Slashed();
        // The opener only notes the path and returns openSucceeds, so no game file is read and a
        // test can make every open fail.
        InstallGameOpener([this](const std::string& path) {
            opened.push_back(path);
            return openSucceeds;
        });
    }
    void TearDown() override
    {
        // The installed functions capture the fixture or a test's local variables by reference.
        // They must be removed here, before those calls could reach objects that no longer exist.
        InstallGameOpener(nullptr);
        InstallGeneratorSeeder(nullptr);
        InstallRngLibraryPresence(nullptr);
    }
    void Touch(const std::string& name) { folder.Touch(name); }
    bool OpenWith(const std::string& commandLine)
    {
        // The callback counts how often a fresh table is started, which the tests expect once when
        // no game opens and not at all when one does.
        return OpenStartupGame(commandLine, [this] { ++freshTables; });
    }

    // Points XDG_DATA_HOME at a folder while the test runs and puts the caller's back after.
    void SetUserDataHome(const fs::path& home) { setenv("XDG_DATA_HOME", home.c_str(), 1); }

    TempFolder folder{"startup"};
    // The value is read when the fixture is built, before any test changes it, and put back when
    // the fixture is destroyed, even if the test stopped early at a failed ASSERT.
    struct SavedUserDataHome {
        const char* previous = std::getenv("XDG_DATA_HOME");
        std::string saved = previous ? previous : "";
        ~SavedUserDataHome()
        {
            // The old pointer serves only to tell whether the variable existed, since setenv may
            // make its text invalid. The text comes from the copy, so a variable that was set but
            // empty comes back as empty and not as unset.
            if (previous)
                setenv("XDG_DATA_HOME", saved.c_str(), 1);
            else
                unsetenv("XDG_DATA_HOME");
        }
    } userDataHome;
    std::vector<std::string> opened;
    bool openSucceeds = true;
    int freshTables = 0;
    ScriptedMessageBox box;
};

TEST_F(StartupTest, ProgramFolderKeepsItsCaseAndGetsOneSlash)
{
    fs::create_directories(folder.Path() / "Mixed Case");
    SetStartupFolders((folder.Path() / "Mixed Case").string());
    EXPECT_EQ(Core.ProgramFolder, (folder.Path() / "Mixed Case").string() + "/");
    // A path that already ends in a slash must not get a second one, because file names are
    // appended directly to these folders.
    SetStartupFolders((folder.Path() / "Mixed Case").string() + "/");
    EXPECT_EQ(Core.ProgramFolder, (folder.Path() / "Mixed Case").string() + "/");
    EXPECT_EQ(Core.DataFolder, Core.ProgramFolder);
    EXPECT_EQ(Core.FileDialogFolder, Core.ProgramFolder);
    EXPECT_EQ(Core.EventsLogPath, Core.ProgramFolder + "Events Log.txt");
}

TEST_F(StartupTest, StartRemovesTheTemporaryFileOfASaveKilledInAnEarlierRun)
{
    const fs::path data = folder.Path() / "Program";
    fs::create_directories(data);
    const std::string game = (data / "default.crp").string();
    // The save is cut off in a process that is killed, so none of its own cleanup can run and the
    // temporary file stays on disk as after a real crash.
    ASSERT_TRUE(RunUntilKilled([&] {
        // The journal lies where SetStartupFolders will look for it below, in the data folder
        // under the same name. With another path the start would not learn of the interrupted
        // save.
        SetAtomicWriteJournal((data / "Saves in progress.jnl").string());
        InstallWriteStepHook([](const std::string&, const char* step) {
            if (std::string(step) == "renamed") KillThisProcess();
            return false;
        });
        std::string error;
        WriteFileAtomically(game, std::vector<std::uint8_t>(4096, 1), error);
    }));
    auto leftovers = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().rfind("default.crp.kvtmp-", 0) == 0) ++n;
        return n;
    };
    // One leftover must exist first, or finding none after the start would prove nothing.
    ASSERT_EQ(leftovers(), 1);
    SetStartupFolders(data.string());
    EXPECT_EQ(AtomicWriteJournal(), Core.DataFolder + "Saves in progress.jnl");
    EXPECT_EQ(leftovers(), 0);
    SetAtomicWriteJournal(std::string());
}

TEST_F(StartupTest, UnwritableProgramFolderUsesTheUsersDataFolder)
{
    SetUserDataHome(folder.Path() / "xdg");
    // A folder that does not exist cannot be written to, which sends the data to the kolvarin
    // folder under XDG_DATA_HOME. That folder does not exist either and must be created on the
    // way.
    SetStartupFolders((folder.Path() / "no such folder").string());
    EXPECT_EQ(Core.DataFolder, (folder.Path() / "xdg" / "kolvarin").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "xdg" / "kolvarin"));
    EXPECT_EQ(Core.EventsLogPath, Core.DataFolder + "Events Log.txt");
    // The log and its index lie together in the data folder, and lines are written there.
    EXPECT_EQ(EventsLogIndexFile(), Core.DataFolder + "Events Log.ref");
    Logs.EventsLogOn = FlagOn;
    EXPECT_TRUE(AppendEventsLogLine(" Roll #1:  7 (3.4) from RNG #4"));
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_TRUE(EventsLogIndexBelongs());
    EXPECT_EQ(EventsLogLineCount(), 1);
    // The log state is global and now refers to files in this test's temporary folder, so it is
    // reset before the folder goes.
    ResetLogsState();
}

// A folder the program was built in is deleted by a clean or a rebuild: the build marks it, and
// the user's games, settings and logs go to the user's data folder though the folder is writable.
TEST_F(StartupTest, ABuildTreeIsNeverTheDataFolder)
{
    // This looks at the real program folder of the build, while the rest of the test uses an
    // imitation of one.
    EXPECT_TRUE(fs::is_regular_file(fs::path(KOLVARIN_PROGRAM_DIR) / BuildTreeMark))
        << "the build writes the mark beside the program it builds";
    const fs::path built = folder.Path() / "build" / "src";
    fs::create_directories(built);
    SetUserDataHome(folder.Path() / "xdg");
    // The same folder is tried without the mark and then with it, so the mark alone accounts for
    // the change of data folder. The help files stay beside the program in both cases.
    SetStartupFolders(built.string());
    EXPECT_EQ(Core.DataFolder, Core.ProgramFolder) << "a writable program folder holds the data";
    Touch("build/src/" + std::string(BuildTreeMark));
    SetStartupFolders(built.string());
    EXPECT_EQ(Core.ProgramFolder, built.string() + "/");
    EXPECT_EQ(Core.HelpFilePath, Core.ProgramFolder + "help/");
    EXPECT_EQ(Core.DataFolder, (folder.Path() / "xdg" / "kolvarin").string() + "/");
    EXPECT_EQ(Core.FileDialogFolder, Core.DataFolder);
    EXPECT_EQ(Core.EventsLogPath, Core.DataFolder + "Events Log.txt");
    EXPECT_EQ(AtomicWriteJournal(), Core.DataFolder + "Saves in progress.jnl");
    EXPECT_TRUE(box.Shown.empty());
    SetAtomicWriteJournal(std::string());
}

TEST_F(StartupTest, ADataFolderThatCannotBeCreatedIsToldOnceAtStartup)
{
    Touch("a file");   // no folder can be made under a file
    SetUserDataHome(folder.Path() / "a file" / "xdg");
    SetStartupFolders((folder.Path() / "no such folder").string());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Title, "Data Folder");
    // Core.DataFolder keeps the path that could not be created, and the message quotes it from
    // there.
    EXPECT_EQ(box.Shown[0].Text, "Kolvarin's data folder could not be created:\r\r" + Core.DataFolder +
                                     "\r\rThe game, the hot keys and the logs cannot be saved there while Kolvarin runs.");
    EXPECT_EQ(box.Shown[0].Flags, 513);
    // A folder that can be made is made without a word.
    SetUserDataHome(folder.Path() / "xdg");
    SetStartupFolders((folder.Path() / "no such folder").string());
    // The count is still 1 because the box keeps the earlier message; the second start added none.
    EXPECT_EQ(box.Shown.size(), 1u);
}

TEST_F(StartupTest, TextFileOnTheCommandLineIsNotRecognized)
{
    EXPECT_FALSE(OpenWith("notes.txt "));
    ASSERT_EQ(box.Shown.size(), 1u);
    // The message repeats the command line exactly as given, including the trailing space here and
    // the quotes in the next test.
    EXPECT_EQ(box.Shown[0].Text, "notes.txt " + NotRecognized);
    EXPECT_EQ(box.Shown[0].Title, "Unable to Open Kolvarin Game File");
    EXPECT_EQ(box.Shown[0].HelpId, 105);
    EXPECT_EQ(box.Shown[0].Flags, 513);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(freshTables, 1);
}

TEST_F(StartupTest, NotRecognizedThenTheDefaultGame)
{
    Touch("default.crp");
    EXPECT_TRUE(OpenWith("\"my notes.txt\""));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "\"my notes.txt\"" + NotRecognized + OpeningDefault);
    // The text file never reaches the opener; only the default game does. Since that one opens,
    // the result is true and no fresh table is started.
    EXPECT_EQ(opened, std::vector<std::string>{Core.DataFolder + "default.crp"});
    EXPECT_EQ(freshTables, 0);
}

TEST_F(StartupTest, GameFileNamesOpen)
{
    // Blanks outside and inside the quotes are removed, as are the quotes themselves. The
    // extension is accepted in capitals, but the path goes to the opener with its case unchanged.
    EXPECT_TRUE(OpenWith("  \" /home/Games/Night.CRP \"  "));
    EXPECT_EQ(opened, std::vector<std::string>{"/home/Games/Night.CRP"});
    EXPECT_TRUE(box.Shown.empty());
}

TEST_F(StartupTest, FailedOpenOfAGameFileIsAlsoReported)
{
    openSucceeds = false;
    EXPECT_FALSE(OpenWith("/x/broken.crp"));
    ASSERT_EQ(box.Shown.size(), 1u);
    // There is no default game in the folder, so the message lacks the line about opening it and a
    // fresh table follows.
    EXPECT_EQ(box.Shown[0].Text, "/x/broken.crp" + NotRecognized);
    EXPECT_EQ(opened, std::vector<std::string>{"/x/broken.crp"});
    EXPECT_EQ(freshTables, 1);
}

TEST_F(StartupTest, NoArgumentAndNoDefaultGameStartsAFreshTable)
{
    EXPECT_FALSE(OpenWith(""));
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(freshTables, 1);
}

TEST_F(StartupTest, SupportFilesPresent)
{
    TestSupportFiles();
    EXPECT_EQ(Core.MissingRngDlls, 0);
    EXPECT_TRUE(box.Shown.empty());
}

TEST_F(StartupTest, BothLibrariesMissing)
{
    InstallRngLibraryPresence([](const std::string&) { return false; });
    TestSupportFiles();
    // The value is a sum of bits: 1 for the first library and 2 for COKUS.DLL, as the next test
    // shows by getting 2 when only that one is missing. Both are reported in a single box.
    EXPECT_EQ(Core.MissingRngDlls, 3);
    ASSERT_EQ(box.Shown.size(), 1u);
    const std::string& text = box.Shown[0].Text;
    // Searching backwards from position 0 can only match at the start, so this compares the
    // beginning of the message and leaves the rest unchecked.
    EXPECT_EQ(text.rfind("Unable to locate a support file called MT19937AR.DLL\r"
                         "This file is needed to operate random number generators #1, #6, and #8.\r\r"
                         "Unable to locate a support file called COKUS.DLL\r"
                         "This file is needed to operate random number generators #2 and #7.\r\r"
                         "This problem usually happens when a user drags Kolvarin' main game file out of its installed",
                         0),
              0u);
    EXPECT_EQ(box.Shown[0].Title, "Missing Support File");
    EXPECT_EQ(box.Shown[0].Flags, 1);
    EXPECT_EQ(box.Shown[0].HelpId, 0);
}

TEST_F(StartupTest, OnlyTheVariantLibraryMissing)
{
    // The check is asked for the library by its lower-case name, though the message shows it in
    // capitals.
    InstallRngLibraryPresence([](const std::string& name) { return name != "cokus.dll"; });
    TestSupportFiles();
    EXPECT_EQ(Core.MissingRngDlls, 2);
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text.rfind("Unable to locate a support file called COKUS.DLL\r", 0), 0u);
}

TEST_F(StartupTest, SeedingOrder)
{
    std::vector<RngKind> seeded;
    InstallGeneratorSeeder([&](RngKind kind) { seeded.push_back(kind); });
    SeedGeneratorsAtStartup();
    // The order matters because the generator seeded last is remembered. Generators 0 and 1 come
    // at the end and are left out when the libraries are missing, so the last one is then 3 and
    // not 1.
    EXPECT_EQ(seeded, (std::vector<RngKind>{2, 4, 3, 0, 1}));
    EXPECT_EQ(LastSeededGenerator(), 1);
    seeded.clear();
    InstallRngLibraryPresence([](const std::string&) { return false; });
    SeedGeneratorsAtStartup();
    EXPECT_EQ(seeded, (std::vector<RngKind>{2, 4, 3}));
    EXPECT_EQ(LastSeededGenerator(), 3);
}

TEST_F(StartupTest, SpeedUnitIsATenthOfThePasses)
{
    // The measured number depends on the machine and its load, so only its being above zero can be
    // tested.
    EXPECT_GT(MeasureLoopsPer10Ms(), 0);
}

// The whole sequence with a failing step: the question, then No ends at once / Yes goes on.
class StartupSequenceTest : public StartupTest {
protected:
    StartupHooks HooksFailingAtMainWindow()
    {
        // The main window step always throws, while the later steps only count their calls.
        // EndProgram is a counter too, so the test goes on after the program would have ended.
        StartupHooks hooks;
        hooks.ProgramFolder = folder.Path().string();
        hooks.CreateMainWindow = [] { throw RunTimeError(ErrDeviceIo); };
        hooks.StartFreshTable = [this] { ++freshTables; };
        hooks.ShowMainWindow = [this] { ++mainShown; };
        hooks.ShowAboutWindow = [this] { ++aboutShown; };
        hooks.EndProgram = [this] { ++ended; };
        return hooks;
    }
    int mainShown = 0;
    int aboutShown = 0;
    int ended = 0;
};

TEST_F(StartupSequenceTest, NoToTheErrorQuestionEndsTheProgram)
{
    // The answer must be given beforehand, because the question is asked and answered inside
    // RunStartupSequence.
    box.Answer(AnswerNo);
    EXPECT_FALSE(RunStartupSequence(HooksFailingAtMainWindow()));
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text,
              "The following error occurred while initilizing Kolvarin.\r\r"
              "Device I/O error, Error #57 occurred, at: Sub Main\r\r"
              "Would you like to continue initialization?\r");
    EXPECT_EQ(box.Shown[0].Title, "Warning");
    EXPECT_EQ(box.Shown[0].Flags, 518);
    // The error text is also kept in the game state, without the question around it.
    EXPECT_EQ(Game.LastErrorText, "Device I/O error, Error #57 occurred, at: Sub Main");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(freshTables, 0);
    EXPECT_EQ(mainShown, 0);
}

TEST_F(StartupSequenceTest, YesGoesOnWithTheNextStep)
{
    box.Answer(AnswerYes);
    EXPECT_TRUE(RunStartupSequence(HooksFailingAtMainWindow()));
    EXPECT_EQ(ended, 0);
    // The hooks name no game file and the folder has no default game, so going on leads to a fresh
    // table before the windows are shown.
    EXPECT_EQ(freshTables, 1);
    EXPECT_EQ(mainShown, 1);
    EXPECT_EQ(aboutShown, 1);
    // The defaults are in place and the fonts fell back to Arial.
    EXPECT_EQ(Game.PlayerNames[0], "House");
    EXPECT_EQ(Core.NoticeMask, 15);
    EXPECT_EQ(Core.LayoutFontName, "Arial");
    EXPECT_EQ(Core.UnitsPerPixelX, 15);
    EXPECT_EQ(Core.RotationCos, 1.0);
    EXPECT_GT(Core.LoopsPer10Ms, 0);
}

} // namespace
