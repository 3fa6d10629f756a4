// Every road by which the program reads a user's file, with the name holding no regular file: a
// named pipe (which would wait for a writer at the open, or at the first read), a device, a
// socket or a folder. Each refuses it with its usual message, waits on nothing, and leaves it as
// it is. Real pipes, devices, sockets and folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autobet/scripts/ScriptFiles.h"
#include "autoplay/HotKeys.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/DiceRollFileCommands.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/EventsLogView.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "platform/FileLock.h"
#include "platform/SafeFile.h"
#include "support/NotAFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

#include "FileRoads.h"

namespace fs = std::filesystem;

namespace {

std::string TenRolls()
{
    std::string rolls;
    // One character per roll: the first die runs 1 to 6 and then 1 to 4, and the second is a 3
    // throughout.
    for (int i = 0; i < 10; ++i) rolls += static_cast<char>(DiceRollCode(i % 6 + 1, 3));
    return rolls;
}

// Opens a roll file of ten rolls beside path, the next roll the third.
bool OpenRollsBeside(const std::string& path)
{
    // The paste roads need a roll file already open to paste into. It is an ordinary file under
    // its own name, so only the source of the paste is the odd one.
    const std::string open = FolderOf(path) + "open.rol";
    WriteText(open, TenRolls());
    if (!OpenDiceRollFile(open)) return false;
    DiceFiles.DiceRollFileNextRoll = 3;
    DiceRollWindow.DiceRollFileSelEnd = 3;
    return true;
}

// The Events Log window's first page, its index made ready first; " page not read" goes to
// LastErrorText when it cannot be.
bool ReadTheWindowsPage()
{
    std::int32_t top = 1, count = 0;
    std::vector<std::string> lines;
    // The && keeps the page from being read when the index could not be prepared; either failure
    // gives the same false.
    const bool read = PrepareEventsLogIndex() && ReadEventsLogPage(top, 20, lines, count);
    // Appended, so that a message the log code has already left in LastErrorText is kept.
    if (!read) Game.LastErrorText += " page not read";
    return read;
}

// One road: the name it reads, and the read, on a fresh program state; true when it took the
// name as a file of its kind. Told must then hold `told` (a box shown or LastErrorText).
struct ReadRoad {
    const char* What;
    const char* Name;
    std::function<bool(const std::string& path)> Read;
    // Searched for as a part of the text, so a row may give just the file's name where the message
    // is expected to mention it.
    const char* Told;
};

// The readers report in different ways: a bool, a number, an enum or an out string. Each lambda
// turns its result into one bool and, where the reason comes back to the caller, copies it into
// LastErrorText, where Told looks. A new road must do the same or its message will not be found.
std::vector<ReadRoad> AllReadRoads()
{
    return {
        {"a game file (Game > Open)", "night.crp", [](const std::string& path) { return OpenGame(path) == -1; },
         "not a regular file"},
        {"a probability file", "table.prb", [](const std::string& path) { return OpenProbabilityFile(path, true); },
         "The file could not be read: not a regular file"},
        {"a script file", "seat.bet",
         [](const std::string& path) {
             std::string reason;
             const bool opened = OpenAutoBets(1, path, &reason) != 0;
             // The reason comes back only through the out string, so it is put where Told will
             // find it.
             Game.LastErrorText = reason;
             return opened;
         },
         "File not found"},
        {"a dice roll file (Open)", "rolls.rol", [](const std::string& path) { return OpenDiceRollFile(path); }, "rolls.rol"},
        {"a dice roll file (Paste From Dice Roll File)", "paste.rol",
         [](const std::string& path) { return OpenRollsBeside(path) && PasteFromRollFileAction(path); }, "not a regular file"},
        {"a text file of rolls (Paste From Ascii/Text File)", "rolls.txt",
         [](const std::string& path) { return OpenRollsBeside(path) && PasteFromTextFileAction(path); }, "not a regular file"},
        {"the open dice roll file, an edit", "rolls.rol",
         [](const std::string& path) {
             // The name held a roll file when it was opened; it holds the other thing now.
             return OpenRollsThenPutBackWhatStoodThere(path, TenRolls()) && KeyDiceRoll(6, 6, 20);
         },
         "rolls.rol"},
        {"the hot-key file", "HotKeys.dta", [](const std::string& path) { return LoadHotKeys(path); }, "not a regular file"},
        {"a Sessions Log (the Sessions window)", "ann.slg",
         [](const std::string& path) {
             SessionsLogReader log;
             const SessionsLogOpen opened = log.Open(path);
             // The reader returns a code and not a text, so the refusal text is asked for
             // separately.
             if (opened != SessionsLogOpen::Ok) Game.LastErrorText = SessionsLogRefusalText(path, opened);
             return opened == SessionsLogOpen::Ok;
         },
         "cannot be read"},
        {"a Sessions Log, read whole", "ann.slg",
         [](const std::string& path) {
             std::int32_t count = 0;
             std::vector<SessionRecord> sessions;
             const bool read = ReadSessionsLog(path, count, sessions);
             // The reader gives no text here, only false. The words are the test's own, so this
             // row proves the false return and not a message.
             if (!read) Game.LastErrorText = "not read";
             return read;
         },
         "not read"},
        {"a Sessions Log, a session ended into it", "ann.slg",
         [](const std::string& path) { return AppendSessionRecord(path, SessionRecord{}) == SessionsLogWrite::Written; },
         "ann.slg"},
        {"a Sessions Log (Open Sessions Log)", "ann.slg",
         [](const std::string& path) {
             Sessions.SessionsLogPlayer = 1;
             return FileDialogOk({"Open Sessions Log", {"Sessions Logs (*.slg)"}, 105}, path, FolderOf(path));
         },
         "Path, file, or device error."},
        {"the Events Log, a line appended", "Events Log.txt",
         [](const std::string& path) {
             Core.EventsLogPath = path;
             Logs.EventsLogOn = FlagOn;
             const bool written = AppendEventsLogLine(" a line");
             // The result is taken before the log is closed. Closing here matters because Fresh
             // does not close the Events Log, and an open one would carry over into the next run.
             CloseEventsLog();
             return written;
         },
         "The Events Log could not be opened"},
        {"the Events Log, the window's page", "Events Log.txt",
         [](const std::string& path) {
             Core.EventsLogPath = path;
             return ReadTheWindowsPage();
         },
         "page not read"},
        {"the Events Log, every line (the printout)", "Events Log.txt",
         [](const std::string& path) {
             Core.EventsLogPath = path;
             // The callback throws the lines away; only whether the walk succeeded counts.
             const bool read = ForEachEventsLogLine([](const std::string&) {});
             if (!read) Game.LastErrorText += " lines not read";
             return read;
         },
         "lines not read"},
        {"the Events Log's index, the window's page", "Events Log.ref",
         [](const std::string& path) {
             // Fresh points DataFolder at the data subfolder. It is moved beside path here so that
             // the log and its index name lie in one folder.
             Core.DataFolder = FolderOf(path);
             Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
             // The log itself is a good file of two lines, so a refusal can only come from what
             // stands under the index's name.
             WriteText(Core.EventsLogPath, "first\r\nsecond\r\n");
             return ReadTheWindowsPage();
         },
         "page not read"},
        {"a file another copy may hold (the lock's look)", "held.slg",
         [](const std::string& path) {
             const FileLock none;
             // An empty lock is passed, meaning this copy holds nothing itself. Answering that
             // another copy holds the file would count as taking it, so true fails the road just
             // as a successful lock does.
             if (FileLockedElsewhere(none, path)) return true;
             FileLock lock;
             std::string error;
             const bool locked = LockFile(lock, path, false, error) == FileLockResult::Locked;
             Game.LastErrorText = error;
             return locked;
         },
         "not a regular file"},
    };
}

class ReadRoads : public ::testing::Test {
protected:
    // Files are closed before the state is reset. gtest calls TearDown before it destroys the
    // fixture's members, so Temp still exists while they close.
    void TearDown() override
    {
        if (DiceRollFileIsOpen()) CloseDiceRollFile();
        CloseEventsLog();
        ClearFileDialogRegistrations();
        ResetAllState();
    }
    // Passed to RunAtEveryNotAFile and not run as SetUp, because a single test body goes through
    // every road. The order matters: a file left open is closed first, the reset comes before the
    // folders are set since it would wipe them, and the registrations are cleared before the roll
    // file actions are added again.
    void Fresh()
    {
        if (DiceRollFileIsOpen()) CloseDiceRollFile();
        ResetAllState();
        ClearFileDialogRegistrations();
        RegisterDiceRollFileActions();
        fs::create_directories(Temp.Path() / "data");
        // Both folders lie under Temp, so a road that falls back on a default folder stays within
        // the test's own files.
        Core.DataFolder = Core.ProgramFolder = Temp.Slashed() + "data/";
        Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
        // A short wait, so that a road which does try for the Sessions Log lock gives up quickly.
        // The check puts the normal wait back.
        SetSessionsLogLockWait(50);
        // Box lives as long as the fixture, so without this a message from an earlier road could
        // satisfy a later one.
        Box.Shown.clear();
    }
    // Joins LastErrorText with the title and text of each box shown, so a road passes whichever of
    // the two it uses.
    std::string Told() const
    {
        std::string told = Game.LastErrorText;
        for (const ShownMessage& m : Box.Shown) told += "\n" + m.Title + ": " + m.Text;
        return told;
    }

    TempFolder Temp{"readroads"};
    ScriptedMessageBox Box;
};

TEST_F(ReadRoads, ANameThatHoldsNoRegularFileIsRefusedNeverWaitedOnAndLeftAsItIs)
{
    for (const ReadRoad& road : AllReadRoads()) {
        // Written by read and looked at by check, both of which capture it by reference. It is
        // declared inside the loop so that one road's result cannot reach the next.
        bool took = false;
        const auto read = [&](const std::string& path) { took = road.Read(path); };
        const auto check = [&](const std::string&) {
            // Both expectations are non-fatal, so a road that fails is reported and the remaining
            // roads are still tried.
            EXPECT_FALSE(took) << "taken as a file of its kind";
            EXPECT_NE(Told().find(road.Told), std::string::npos) << "not told \"" << road.Told << "\": " << OneLine(Told());
            SetSessionsLogLockWait(SessionsLogLockWaitMs);
        };
        // The helper is a plain function, so a fatal failure in it would only return from the
        // helper. This macro makes such a failure end the test as well. road.What names the road
        // to the helper.
        ASSERT_NO_FATAL_FAILURE(RunAtEveryNotAFile(Temp.Path(), road.What, road.Name, [this] { Fresh(); }, read, check));
    }
}

}  // namespace
