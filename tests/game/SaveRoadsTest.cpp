// Every road by which the program puts a user's file in place with a rename (a temporary file
// written whole, or the Events Log moved to a new name): a save to a symbolic link goes to the
// file the link names and leaves the link, and a file the user made read-only is refused with
// the path/file access error and left as it was. Every road that writes, also into a file in
// place, refuses a name that holds no regular file (a named pipe, a device, a socket, a
// folder) with its usual message, and neither waits on it nor replaces it. Real files, real
// links, real pipes and real permissions; the read-only cases run as an ordinary user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "autoplay/HotKeys.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/AutoBetFileCommands.h"
#include "game/DiceRollFileCommands.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "platform/SafeFile.h"
#include "support/NotAFile.h"
#include "support/OrdinaryUser.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

#include "FileRoads.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary files of a write (".kvtmp-") left in a folder.
std::string TemporaryFilesIn(const fs::path& folder)
{
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".kvtmp-") != std::string::npos) names += entry.path().filename().string() + " ";
    return names;
}

// What a file holds, told short: the old file, the save, or how long it is.
std::string Holding(const fs::path& path, const std::string& old, const std::string& saved)
{
    const std::string held = ReadText(path);
    if (held == old) return "the old file";
    if (held == saved) return "the save";
    return std::to_string(held.size()) + " other bytes";
}

unsigned ModeOf(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A Sessions Log of three sessions, with nets 10, 20 and 30 dollars.
std::string ThreeSessionLog()
{
    std::string bytes(4 * 256, '\0');
    FillSessionsLogHeader(reinterpret_cast<std::uint8_t*>(bytes.data()), 3);
    for (int s = 1; s <= 3; ++s) WriteInt64(reinterpret_cast<std::uint8_t*>(bytes.data()) + 256 * s + 8 * 8, Dollars(10 * s));
    return bytes;
}

std::string RollsText(int n)
{
    std::string rolls;
    for (int i = 0; i < n; ++i) rolls += static_cast<char>(DiceRollCode(i % 6 + 1, (i / 6) % 6 + 1));
    return rolls;
}

// Opens a roll file of ten rolls at path with rolls 3 to 5 selected.
bool OpenTenRolls(const std::string& path)
{
    if (!OpenDiceRollFile(path)) return false;
    DiceFiles.DiceRollFileNextRoll = 3;
    DiceRollWindow.DiceRollFileSelEnd = 5;
    return true;
}

// The Auto-Bet window shows seat 3 with a two-line script, saved under path.
void ShowScript(const std::string& path)
{
    Game.PlayerNames[3] = "Ann";
    AutoBet.ScriptLines[3] = ScriptTextOf({"abc = 1", "def = 2"});
    AutoBet.AutoBetWindowOpen = -1;
    SwitchEditorSeat(3);
    AutoBet.AutoBetFileNames[3] = path;
}

// One road: the name of the file it saves (the Events Log's index and the default game's
// probability file have their own), what a good old file of its kind holds, and the save
// itself, run on a fresh program state. A refusal must reach the user or LastErrorText with
// the text given.
struct SaveRoad {
    const char* what;
    const char* name;
    std::string old;
    std::function<void(const std::string& path)> save;
    const char* refusal = "Path/File access error";
    // The refusal when the name holds no regular file, where it is not the same: a road that
    // opens the file first is refused by the opening.
    const char* notAFile = nullptr;
};

std::vector<SaveRoad> AllSaveRoads(const fs::path& scratch)
{
    const std::string eventsLog = (scratch / "Events Log.txt").string();
    const std::string sourceLog = (scratch / "source.slg").string();
    const std::string movedLog = (scratch / "current log.txt").string();
    return {
        {"the game file (Save)", "game.crp", "old game",
         [](const std::string& path) {
             std::string p = path;
             SaveGame(p);
         },
         "Path/File access error, Error #75"},
        {"the default game's probability file", "default.prb", "old table",
         [](const std::string& path) {
             Core.DataFolder = FolderOf(path);
             Dice.ProbabilityModified = FlagOn;
             std::string game = Core.DataFolder + "default.crp";
             SaveGame(game);
         },
         "Path/File access error, Error #75"},
        {"a probability file (Configure's Save)", "table.prb", "old table",
         [](const std::string& path) {
             std::string error;
             if (!SaveProbabilityFile(path, error)) AskUser(error, "Save Probability File", 600, 513);
         }},
        {"the hot-key file", "HotKeys.dta", "old keys",
         [](const std::string& path) {
             HotKeyRow row;
             row.Key = "A", row.Path = "/s/a.bet", row.Description = "row a";
             HotKeyTable.HotKeys = {row};
             SaveHotKeys(path);
         }},
        {"a script (the Auto-Bet window's Save)", "seat.bet", "old script\r\n",
         [](const std::string& path) {
             ShowScript(path);
             SaveShownScript();
         },
         "Path/File access error, Error #75"},
        {"a script selection (Copy Auto-Bets To File)", "copy.bet", "old copy\r\n",
         [](const std::string& path) {
             ShowScript(FolderOf(path) + "seat.bet");
             ScriptViewState& v = AutoBetEditor.EditorView;
             v.SelStartY = 1, v.SelStartX = 1, v.SelEndY = 2, v.SelEndX = 2;
             InstallFileDialogPresenter([path](const FileDialogRequest& request) { FileDialogOk(request, path, FolderOf(path)); });
             CopySelectionToFile();
             InstallFileDialogPresenter(nullptr);
         }},
        {"the open roll file, a keyed roll inserted", "rolls.rol", RollsText(10),
         [](const std::string& path) {
             if (!OpenTenRolls(path)) return;
             DiceRollWindow.DiceRollInsertOption = 0;
             KeyDiceRoll(6, 6, 20);
         },
         "Path/File access error", "is not a file."},
        {"the open roll file, the selected rolls deleted", "rolls.rol", RollsText(10),
         [](const std::string& path) {
             if (OpenTenRolls(path)) DeleteSelectedDiceRolls();
         },
         "Path/File access error", "is not a file."},
        {"the open roll file, written whole", "rolls.rol", RollsText(10),
         [](const std::string& path) {
             if (!OpenTenRolls(path)) return;
             DiceFiles.DiceRollBytes.push_back(DiceRollCode(1, 1));
             DiceFiles.DiceRollFileDirty = FlagOn;
             SaveDiceRollFile();
         },
         "Path/File access error", "is not a file."},
        {"a roll file (Copy To Dice Roll File)", "copy.rol", RollsText(4),
         [](const std::string& path) {
             WriteText(FolderOf(path) + "open.rol", RollsText(10));
             if (OpenTenRolls(FolderOf(path) + "open.rol")) CopyToRollFileAction(path);
         }},
        {"a text file of rolls (Copy Dice Rolls To Text File)", "rolls.txt", "old text\r\n",
         [](const std::string& path) {
             WriteText(FolderOf(path) + "open.rol", RollsText(10));
             if (OpenTenRolls(FolderOf(path) + "open.rol")) CopyToTextFileAction(path);
         }},
        {"a Sessions Log emptied", "player.slg", ThreeSessionLog(),
         [](const std::string& path) { WriteEmptySessionsLog(path); }, "Error #75"},
        {"a Sessions Log, sessions deleted", "player.slg", ThreeSessionLog(),
         [](const std::string& path) { DeleteSessions(path, 1, 2); }, "Error #75"},
        {"an empty Sessions Log, its first session", "player.slg", "",
         [](const std::string& path) {
             SessionRecord record{};
             record[8] = Dollars(5);
             AppendSessionRecord(path, record);
         },
         "Error #75"},
        {"a Sessions Log (Save Sessions Log As)", "copy.slg", ThreeSessionLog(),
         [sourceLog](const std::string& path) {
             WriteText(sourceLog, ThreeSessionLog().substr(0, 2 * 256));
             Sessions.SessionsLogPlayer = 1;
             Sessions.SessionsLogPaths[1] = sourceLog;
             FileDialogOk({"Save Sessions Log As", {"Sessions Logs (*.slg)"}, 105}, path, FolderOf(path));
         },
         "Path/File access error, Error #75"},
        {"a Sessions Log (Rename Sessions Log)", "copy.slg", ThreeSessionLog(),
         [sourceLog](const std::string& path) {
             WriteText(sourceLog, ThreeSessionLog().substr(0, 2 * 256));
             Game.CurrentPlayer = 1;
             Sessions.SessionsLogPaths[1] = sourceLog;
             FileDialogOk({"Rename Sessions Log", {"Sessions Logs (*.slg)"}, 105}, path, FolderOf(path));
         },
         "Path/File access error, Error #75"},
        {"the Events Log (Save Events Log As)", "moved.txt", "old text\r\n",
         [movedLog](const std::string& path) {
             WriteText(movedLog, "first\r\nsecond\r\n");
             Core.EventsLogPath = movedLog;
             FileDialogOk({"Save Events Log As", {"Text files (*.txt)", "All files (*.*)"}, 600}, path, FolderOf(path));
         },
         "Path/File access error, Error #75"},
        {"the Events Log's index, rebuilt", "Events Log.ref", "old index",
         [eventsLog](const std::string& path) {
             Core.DataFolder = FolderOf(path);
             Core.EventsLogPath = eventsLog;
             WriteText(eventsLog, "first\r\nsecond\r\n");
             BuildEventsLogRef();
         }},
    };
}

class SaveRoads : public ::testing::Test {
protected:
    void TearDown() override
    {
        InstallFileDialogPresenter(nullptr);
        ClearFileDialogRegistrations();
        ResetAllState();
    }
    // A fresh program state whose folders lie in the test's own folder.
    void Fresh()
    {
        ResetAllState();
        ClearFileDialogRegistrations();
        fs::create_directories(Temp.Path() / "data");
        Core.DataFolder = Core.ProgramFolder = Temp.Slashed() + "data/";
        Box.Shown.clear();
    }
    // What a save told: every box shown and LastErrorText.
    std::string Told() const
    {
        std::string told = Game.LastErrorText;
        for (const ShownMessage& m : Box.Shown) told += "\n" + m.Text;
        return told;
    }

    TempFolder Temp{"saveroads"};
    ScriptedMessageBox Box;
};

TEST_F(SaveRoads, ASaveToALinkGoesToTheFileItNamesAndLeavesTheLink)
{
    fs::create_directories(Temp.Path() / "scratch");
    for (const SaveRoad& road : AllSaveRoads(Temp.Path() / "scratch")) {
        SCOPED_TRACE(road.what);
        // The same save to a plain file gives what the linked file must hold.
        const fs::path plain = Temp.Path() / "plain";
        const fs::path real = Temp.Path() / "real";
        const fs::path links = Temp.Path() / "links";
        for (const fs::path& folder : {plain, real, links}) fs::create_directories(folder);
        Fresh();
        WriteText(plain / road.name, road.old);
        road.save((plain / road.name).string());
        const std::string expected = ReadText(plain / road.name);
        ASSERT_NE(expected, road.old) << "the save to a plain file changed nothing: " << Told();

        // The link, relative, names a file in another folder.
        Fresh();
        WriteText(real / road.name, road.old);
        const fs::path target = fs::path("../real") / road.name;
        fs::create_symlink(target, links / road.name);
        road.save((links / road.name).string());
        EXPECT_EQ(Holding(real / road.name, road.old, expected), "the save") << Told();
        EXPECT_TRUE(fs::is_symlink(links / road.name)) << "the link was replaced";
        if (fs::is_symlink(links / road.name)) {
            EXPECT_EQ(fs::read_symlink(links / road.name), target);
        }
        EXPECT_EQ(TemporaryFilesIn(links) + TemporaryFilesIn(real), "");
        for (const fs::path& folder : {plain, real, links}) fs::remove_all(folder);
    }
}

TEST_F(SaveRoads, AFileTheUserMadeReadOnlyIsRefusedAndLeftAsItWas)
{
    fs::create_directories(Temp.Path() / "scratch");
    for (const SaveRoad& road : AllSaveRoads(Temp.Path() / "scratch")) {
        SCOPED_TRACE(road.what);
        // The user's own folder, which they may write, holds the file they made read-only, also
        // reached through a link.
        const fs::path mine = Temp.Path() / "mine";
        fs::create_directories(mine / "real");
        fs::create_directories(mine / "links");
        WriteText(mine / "real" / road.name, road.old);
        fs::create_symlink(fs::path("../real") / road.name, mine / "links" / road.name);
        fs::permissions(mine / "real" / road.name, static_cast<fs::perms>(0444));
        ASSERT_TRUE(GiveToOrdinaryUser(Temp.Path()));
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(throughLink ? "through a link" : "by its own name");
            Fresh();
            const std::string path = (mine / (throughLink ? "links" : "real") / road.name).string();
            EXPECT_TRUE(RunAsOrdinaryUser([&] {
                road.save(path);
                EXPECT_NE(Told().find(road.refusal), std::string::npos) << "not told \"" << road.refusal << "\": " << OneLine(Told());
            }));
            EXPECT_EQ(Holding(mine / "real" / road.name, road.old, ""), "the old file");
            EXPECT_EQ(ModeOf(mine / "real" / road.name), 0444u);
            EXPECT_TRUE(fs::is_symlink(mine / "links" / road.name));
            EXPECT_EQ(TemporaryFilesIn(mine / "real") + TemporaryFilesIn(mine / "links"), "");
        }
        fs::remove_all(mine);
    }
}

// The roads that write into a file in place, or append to it: what they need set up, and the
// write, which must be refused (the refusal reaching the user or LastErrorText).
std::vector<SaveRoad> InPlaceWriteRoads()
{
    return {
        {"the recorder, a roll recorded", "rolls.rol", RollsText(10),
         [](const std::string& path) {
             // The name held a roll file when it was opened; it holds the other thing now.
             if (!OpenRollsThenPutBackWhatStoodThere(path, RollsText(10))) return;
             DiceFiles.DiceRollFileMode = RecorderRecord;
             RecordDiceRollStep(2, 5);
             WriteBeforeWaitingForUser();
             CloseDiceRollFile();
         },
         "Dice Roll File"},
        {"the Events Log, a line", "Events Log.txt", "first\r\n",
         [](const std::string& path) {
             Core.EventsLogPath = path;
             Logs.EventsLogOn = FlagOn;
             AppendEventsLogLine(" a line");
             CloseEventsLog();
         },
         "The Events Log could not be opened"},
        {"the Events Log's index, a line", "Events Log.ref", "old index",
         [](const std::string& path) {
             Core.DataFolder = FolderOf(path);
             Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
             WriteText(Core.EventsLogPath, "first\r\nsecond\r\n");
             Logs.EventsLogOn = FlagOn;
             AppendEventsLogLine(" a line");
             CloseEventsLog();
         },
         "Events Log index"},
        {"a Sessions Log, a session ended", "player.slg", ThreeSessionLog(),
         [](const std::string& path) {
             SessionRecord record{};
             AppendSessionRecord(path, record);
         },
         "player.slg"},
        // The journal is the program's own: without it a write goes ahead all the same, silently.
        {"the journal of temporary files", "Saves in progress.jnl", "",
         [](const std::string& path) {
             SetAtomicWriteJournal(path);
             std::string error;
             const bool written = WriteFileAtomically(FolderOf(path) + "some.dat", {1, 2, 3}, error);
             RemoveAbandonedTemporaryFiles();
             SetAtomicWriteJournal("");
             Game.LastErrorText = written ? "written without its journal" : error;
         },
         "written without its journal"},
    };
}

TEST_F(SaveRoads, ANameThatHoldsNoRegularFileIsRefusedNeverWaitedOnAndLeftAsItIs)
{
    fs::create_directories(Temp.Path() / "scratch");
    std::vector<SaveRoad> roads = AllSaveRoads(Temp.Path() / "scratch");
    for (SaveRoad& road : InPlaceWriteRoads()) roads.push_back(std::move(road));
    for (const SaveRoad& road : roads) {
        const auto save = [&](const std::string& path) {
            // A dialog's action refuses by throwing the path error, which the dialog reports.
            try {
                road.save(path);
            } catch (const std::exception& refused) {
                Game.LastErrorText += refused.what();
            }
        };
        const char* refusal = road.notAFile != nullptr ? road.notAFile : road.refusal;
        const auto check = [&](const std::string& path) {
            EXPECT_NE(Told().find(refusal), std::string::npos) << "not told \"" << refusal << "\": " << OneLine(Told());
            EXPECT_EQ(TemporaryFilesIn(fs::path(path).parent_path()), "");
        };
        ASSERT_NO_FATAL_FAILURE(RunAtEveryNotAFile(Temp.Path(), road.what, road.name, [this] { Fresh(); }, save, check));
    }
}

}  // namespace
