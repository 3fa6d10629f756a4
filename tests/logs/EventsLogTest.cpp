#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "support/KilledChild.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class EventsLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("eventslog");
        Folder = Temp->Path();
        fs::create_directories(Folder / "program");
        Core.ProgramFolder = (Folder / "program").string() + "/";
        Core.DataFolder = Temp->Slashed();
        Core.EventsLogPath = (Folder / "Events Log.txt").string();
    }
    void TearDown() override
    {
        ResetAllState();
        Temp.reset();
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Log() const { return Read(Core.EventsLogPath); }
    std::vector<std::int32_t> Index() const
    {
        const std::string bytes = Read(EventsLogIndexFile());
        std::vector<std::int32_t> records;
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            std::uint32_t v = 0;
            for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(b)]);
            records.push_back(static_cast<std::int32_t>(v));
        }
        return records;
    }
    void WriteLog(const std::string& text) const
    {
        std::ofstream out(Core.EventsLogPath, std::ios::binary);
        out << text;
    }

    std::unique_ptr<TempFolder> Temp;
    fs::path Folder;
};

TEST_F(EventsLog, TheFirstLineCreatesTheLogAndItsIndex)
{
    EXPECT_EQ(EventsLogIndexFile(), Core.DataFolder + "Events Log.ref");
    ASSERT_TRUE(AppendEventsLogLine(" Roll #1:  7 (3.4) from RNG #4"));
    ASSERT_TRUE(AppendEventsLogLine("    Pass (natural)"));
    EXPECT_EQ(Log(), " Roll #1:  7 (3.4) from RNG #4\r\n    Pass (natural)\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 33}));
    EXPECT_EQ(EventsLogLineCount(), 2);
    EXPECT_TRUE(EventsLogIndexBelongs());
}

// A line moves the top line when, with its blanks at both ends removed, it begins with "Roll"
// (exact case).
TEST_F(EventsLog, LatestRollOnTopOnlyForRollLines)
{
    struct Row {
        const char* Line;
        bool Moves;
    };
    const Row rows[] = {
        {"    Bets:", false},
        {" Roll #1:  7 (3.4) from RNG #4", true},
        {" roll #2:  7 (3.4)", false},              // lower case
        {"    The Roll #3", false},                 // "Roll" after other text
        {"Roll #4:  2 (1.1)", true},                // no leading blank
        {"      Rolling on", true},                 // the word only has to begin with "Roll"
        {"   Roll   ", true},
        {"ROLL #5:  3 (1.2)", false},
        {"", false},
    };
    Logs.KeepLatestRollOnTop = FlagOn;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].Line);
        Logs.EventsLogTopLine = 0;
        ASSERT_TRUE(AppendEventsLogLine(rows[i].Line));
        EXPECT_EQ(Logs.EventsLogTopLine, rows[i].Moves ? static_cast<std::int32_t>(i + 1) : 0);
    }
    Logs.KeepLatestRollOnTop = 0;
    Logs.EventsLogTopLine = 2;
    AppendEventsLogLine(" Roll #6:  2 (1.1) from roll file");
    EXPECT_EQ(Logs.EventsLogTopLine, 2);
}

// A last line without its terminator is cut only when it lies past the last line of an intact,
// fresh index (what a killed write of ours leaves); every other one is kept, ended and indexed.
TEST_F(EventsLog, ALastLineWithoutTerminatorIsKeptUnlessAKilledWriteOfOursLeftIt)
{
    enum IndexKind { NoIndex, Rebuilt, KnowsTwoLinesFresh, KnowsTwoLinesStale, PointsIntoALine };
    const std::string longLine(70000, 'L');
    struct Case {
        const char* Name;
        std::string Log;
        IndexKind Index;
        std::string After;
    };
    const Case cases[] = {
        {"no index", "first\r\nsecond\r\nthe third li", NoIndex, "first\r\nsecond\r\nthe third li\r\nnext\r\n"},
        {"the index knows the line", "first\r\ndangling", Rebuilt, "first\r\ndangling\r\nnext\r\n"},
        {"a line over 64 KiB, right after a rebuild", "first\r\n" + longLine, Rebuilt,
         "first\r\n" + longLine + "\r\nnext\r\n"},
        {"a line over 64 KiB, no index", longLine, NoIndex, longLine + "\r\nnext\r\n"},
        {"a stale index", "first\r\nsecond\r\nthe third li", KnowsTwoLinesStale,
         "first\r\nsecond\r\nthe third li\r\nnext\r\n"},
        {"an index that is not the log's", "first\r\nsecond\r\nthe third li", PointsIntoALine,
         "first\r\nsecond\r\nthe third li\r\nnext\r\n"},
        {"a piece past the lines of a fresh index", "first\r\nsecond\r\nthe third li", KnowsTwoLinesFresh,
         "first\r\nsecond\r\nnext\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetLogsState();
        fs::remove(EventsLogIndexFile());
        WriteLog(c.Log);
        const auto logTime = fs::last_write_time(Core.EventsLogPath);
        auto writeIndex = [&](const char* bytes, std::size_t size, fs::file_time_type time) {
            std::ofstream(EventsLogIndexFile(), std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
            fs::last_write_time(EventsLogIndexFile(), time);
        };
        switch (c.Index) {
        case NoIndex: break;
        case Rebuilt: ASSERT_TRUE(BuildEventsLogRef()); break;
        case KnowsTwoLinesFresh: writeIndex("\x01\0\0\0\x08\0\0\0", 8, logTime); break;
        case KnowsTwoLinesStale: writeIndex("\x01\0\0\0\x08\0\0\0", 8, logTime - std::chrono::seconds(10)); break;
        case PointsIntoALine: writeIndex("\x01\0\0\0\x0A\0\0\0", 8, logTime); break;
        }
        ASSERT_TRUE(AppendEventsLogLine("next"));
        ASSERT_EQ(Log().size(), c.After.size());
        EXPECT_TRUE(Log() == c.After);
        const auto index = Index();
        ASSERT_FALSE(index.empty());
        EXPECT_EQ(index.back(), static_cast<std::int32_t>(c.After.size() - 5));
        EXPECT_TRUE(EventsLogIndexBelongs());
    }
}

TEST_F(EventsLog, LineBreaksInsideALineBecomeBlanks)
{
    AppendEventsLogLine("      Bad\r\nName won $5 on Field");
    EXPECT_EQ(Log(), "      Bad  Name won $5 on Field\r\n");
    EXPECT_EQ(Index().size(), 1u);
}

TEST_F(EventsLog, AStaleIndexIsRebuiltBeforeAppending)
{
    AppendEventsLogLine("one");
    AppendEventsLogLine("two");
    // Another program appends to the log behind the index's back.
    {
        std::ofstream out(Core.EventsLogPath, std::ios::binary | std::ios::app);
        out << "three\r\n";
    }
    EXPECT_FALSE(EventsLogIndexBelongs());
    AppendEventsLogLine("four");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 6, 11, 18}));
    EXPECT_TRUE(EventsLogIndexBelongs());

    // An index left over with its log gone belongs to nothing.
    fs::remove(Core.EventsLogPath);
    AppendEventsLogLine("fresh");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1}));
}

TEST_F(EventsLog, RebuildingTheIndex)
{
    WriteLog("");
    ASSERT_TRUE(BuildEventsLogRef());
    EXPECT_TRUE(Index().empty());
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(EventsLogIndexBelongs());

    WriteLog("ab");                          // shorter than four bytes, no terminator
    ASSERT_TRUE(BuildEventsLogRef());
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Log(), "ab");

    WriteLog("a\r\n\r\nccc\r\nlast");
    ASSERT_TRUE(BuildEventsLogRef());
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 4, 6, 11}));
    EXPECT_TRUE(EventsLogIndexBelongs());
}

TEST_F(EventsLog, ABatchKeepsTheFilesOpenUntilItEnds)
{
    BeginEventsLogBatch();
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(AppendEventsLogLine("line " + std::to_string(i)));
    EXPECT_EQ(EventsLogLineCount(), 1000);
    ASSERT_TRUE(EndEventsLogBatch());
    const auto index = Index();
    ASSERT_EQ(index.size(), 1000u);
    EXPECT_EQ(index[999], static_cast<std::int32_t>(Log().size() - std::string("line 999\r\n").size() + 1));
    EXPECT_TRUE(EventsLogIndexBelongs());
}

TEST_F(EventsLog, AFailedWriteIsReportedNotTakenAsSuccess)
{
    Core.EventsLogPath = (Folder / "no such folder" / "Events Log.txt").string();
    Core.ProgramFolder.clear();
    EXPECT_FALSE(AppendEventsLogLine("lost"));
    EXPECT_FALSE(Game.LastErrorText.empty());
    Core.EventsLogPath.clear();
    EXPECT_FALSE(AppendEventsLogLine("nowhere"));
}

TEST(MoneyTextTest, PlainDecimalText)
{
    struct Row {
        Money Amount;
        const char* Text;
    };
    const Row rows[] = {{Dollars(1500), "1500"}, {Dollars(12) + 5000, "12.5"}, {-Dollars(40), "-40"},
                        {0, "0"},                {1, "0.0001"},              {-Dollars(250) - 2500, "-250.25"},
                        {Dollars(1000000), "1000000"}};
    for (const Row& row : rows) EXPECT_EQ(MoneyText(row.Amount), row.Text);
}

} // namespace

// --- Lines on disk, a killed write, a full disk ----------------------------------------------

class EventsLogWrites : public EventsLog {
protected:
    void SetUp() override
    {
        EventsLog::SetUp();
        Now = 1000;
        InstallClockHook([this] { return Now; });
        Logs.EventsLogOn = FlagOn;
    }
    void TearDown() override
    {
        InstallEventsLogFaultHooks(nullptr, nullptr);
        InstallClockHook(nullptr);
        EventsLog::TearDown();
    }
    // Every record of the index starts a line of the log, and none points past it.
    void ExpectIndexWithinTheLog() const
    {
        const std::string log = Log();
        for (std::int32_t record : Index()) {
            ASSERT_GE(record, 1);
            ASSERT_LE(record, static_cast<std::int32_t>(log.size()));
            if (record > 1) {
                EXPECT_EQ(log[static_cast<std::size_t>(record - 2)], '\n');
            }
        }
    }
    std::int64_t Now = 0;
    ScriptedMessageBox Box;
};

TEST_F(EventsLogWrites, ALineOfABatchIsOnDiskWithinATenthOfASecond)
{
    BeginEventsLogBatch();
    ASSERT_TRUE(AppendEventsLogLine("one"));
    Now += 40;
    ASSERT_TRUE(AppendEventsLogLine("two"));
    EXPECT_EQ(EventsLogLineCount(), 2);
    Now += 60;
    ASSERT_TRUE(AppendEventsLogLine("three"));   // 100 ms after the batch's first line
    EXPECT_EQ(Log(), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 6, 11}));
    EXPECT_TRUE(EventsLogIndexBelongs());
    ASSERT_TRUE(AppendEventsLogLine("four"));
    ASSERT_TRUE(FlushEventsLog());
    EXPECT_EQ(Index().size(), 4u);
    ASSERT_TRUE(EndEventsLogBatch());
    EXPECT_EQ(Log(), "one\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST_F(EventsLogWrites, AKillBetweenTheLinesAndTheirRecordsLeavesNoRecordPastTheLog)
{
    const std::string logPath = Core.EventsLogPath;
    ASSERT_TRUE(RunUntilKilled([] {
        BeginEventsLogBatch();
        for (int i = 1; i <= 3; ++i) AppendEventsLogLine("line " + std::to_string(i));
        FlushEventsLog();
        InstallEventsLogFaultHooks(nullptr, [](const char* step) {
            if (std::string(step) == "log written") KillThisProcess();
        });
        AppendEventsLogLine("line 4");
        AppendEventsLogLine("line 5");
        FlushEventsLog();
    }));
    EXPECT_EQ(Log(), "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\n");
    EXPECT_EQ(Index().size(), 3u);
    ExpectIndexWithinTheLog();
    EXPECT_FALSE(EventsLogIndexBelongs());   // the lines without records are found again

    ASSERT_TRUE(AppendEventsLogLine("line 6"));
    EXPECT_EQ(Index().size(), 6u);
    ExpectIndexWithinTheLog();
    EXPECT_TRUE(EventsLogIndexBelongs());
}

TEST_F(EventsLogWrites, AFullDiskCutsTheLogBackTellsTheUserOnceAndStopsRecording)
{
    ASSERT_TRUE(AppendEventsLogLine("kept 1"));
    ASSERT_TRUE(AppendEventsLogLine("kept 2"));
    const std::string before = Log();
    InstallEventsLogFaultHooks([](std::size_t wanted) { return wanted / 2; }, nullptr);

    BeginEventsLogBatch();
    const std::string longLine(6014, 'x');
    EXPECT_TRUE(AppendEventsLogLine(longLine));     // held for the next flush
    Now += 200;
    EXPECT_FALSE(AppendEventsLogLine("the flush of this one fails"));
    EXPECT_EQ(Log(), before);                       // no piece of the line stays
    EXPECT_FALSE(fs::exists(EventsLogIndexFile())); // the index is not trusted any more
    EXPECT_EQ(Logs.EventsLogOn, 0);
    EXPECT_NE(Game.LastErrorText.find("AppendEventsLogLine"), std::string::npos);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Events Log");

    // Later lines of the same roll are not tried, and not reported again.
    EXPECT_FALSE(AppendEventsLogLine("after"));
    EXPECT_TRUE(EndEventsLogBatch());
    EXPECT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Log(), before);

    // The user turns recording on again once there is room.
    InstallEventsLogFaultHooks(nullptr, nullptr);
    Logs.EventsLogOn = FlagOn;
    ASSERT_TRUE(AppendEventsLogLine("back"));
    EXPECT_EQ(Log(), before + "back\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 9, 17}));
}

TEST_F(EventsLogWrites, InHyperDriveTheFailureIsTheStopReason)
{
    Game.HyperDriveActive = FlagOn;
    InstallEventsLogFaultHooks([](std::size_t) { return std::size_t{0}; }, nullptr);
    EXPECT_FALSE(AppendEventsLogLine("lost"));
    EXPECT_TRUE(Box.Shown.empty());
    EXPECT_NE(Game.AutoRollStopReason.find("The Events Log could not be written"), std::string::npos);
    EXPECT_EQ(Logs.EventsLogOn, 0);
    Game.HyperDriveActive = 0;
}

// A program killed in the middle of writing lines leaves a piece of a line past the lines its
// index knows; the next start cuts that piece away and keeps the whole lines.
TEST_F(EventsLogWrites, APieceOfALineThatAKilledWriteLeftIsCutAndTheWholeLinesStay)
{
    // Start at the beginning of a second, so that the kill falls in the second of the write.
    while (std::chrono::system_clock::now().time_since_epoch() % std::chrono::seconds(1) > std::chrono::milliseconds(100))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(RunUntilKilled([] {
        AppendEventsLogLine("line 1");
        AppendEventsLogLine("line 2");
        InstallEventsLogFaultHooks([](std::size_t wanted) { return wanted - 5; }, [](const char* step) {
            if (std::string(step) == "log partly written") KillThisProcess();
        });
        BeginEventsLogBatch();
        AppendEventsLogLine("line 3");
        AppendEventsLogLine("line 4 is long");
        EndEventsLogBatch();
    }));
    EXPECT_EQ(Log(), "line 1\r\nline 2\r\nline 3\r\nline 4 is l");
    ASSERT_TRUE(AppendEventsLogLine("line 5"));
    EXPECT_EQ(Log(), "line 1\r\nline 2\r\nline 3\r\nline 5\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 9, 17, 25}));
    EXPECT_TRUE(EventsLogIndexBelongs());
}

// A second copy of the program finds the log locked: it tells the user once, turns its Events
// Log off and changes nothing in either file; it can record again once the first copy lets go.
// (An open file description lock of another holder in this process excludes us as one in
// another process does.)
TEST_F(EventsLogWrites, ALogInUseByAnotherCopyIsLeftAsItIs)
{
    WriteLog("first\r\nunended");
    const std::string logBefore = Log();
    FileLock otherCopy;
    std::string error;
    ASSERT_EQ(LockFile(otherCopy, Core.EventsLogPath, false, error), FileLockResult::Locked);

    EXPECT_FALSE(AppendEventsLogLine("mine"));
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_NE(Box.Shown[0].Text.find("in use by another copy of Kolvarin"), std::string::npos);
    EXPECT_EQ(Logs.EventsLogOn, 0);
    EXPECT_FALSE(AppendEventsLogLine("not tried"));
    EXPECT_EQ(Box.Shown.size(), 1u);
    EXPECT_FALSE(BuildEventsLogRef());                 // the window's rebuild leaves it too
    std::string failure;
    EXPECT_FALSE(RemoveEventsLogFiles(failure));       // and so do New and a clearing new session
    EXPECT_EQ(Log(), logBefore);
    EXPECT_FALSE(fs::exists(EventsLogIndexFile()));

    // The copy that holds the log keeps it while it records; this one is kept out meanwhile.
    UnlockFile(otherCopy);
    Logs.EventsLogOn = FlagOn;
    ASSERT_TRUE(AppendEventsLogLine("mine"));
    EXPECT_EQ(Log(), "first\r\nunended\r\nmine\r\n");
    EXPECT_EQ(LockFile(otherCopy, Core.EventsLogPath, false, error), FileLockResult::InUse);
}

// A log that cannot be opened (its folder is gone) is reported once and recording stops.
TEST_F(EventsLogWrites, ALogThatCannotBeOpenedIsReportedOnce)
{
    Core.EventsLogPath = (Folder / "gone" / "Events Log.txt").string();
    EXPECT_FALSE(AppendEventsLogLine("lost"));
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Events Log");
    EXPECT_NE(Box.Shown[0].Text.find(Core.EventsLogPath), std::string::npos);
    EXPECT_EQ(Logs.EventsLogOn, 0);
    EXPECT_FALSE(AppendEventsLogLine("lost too"));
    EXPECT_EQ(Box.Shown.size(), 1u);
}

// A log whose next line would lie past the reach of its index's 32-bit records is told once and
// recording stops (a sparse file of almost 2 GB stands for it).
TEST_F(EventsLogWrites, ALogTooLongForItsIndexIsToldOnce)
{
    const std::int64_t size = INT32_MAX - 10;
    {
        std::ofstream out(Core.EventsLogPath, std::ios::binary);
        out.seekp(size - 8);
        out << "\r\nlast\r\n";
    }
    ASSERT_EQ(static_cast<std::int64_t>(fs::file_size(Core.EventsLogPath)), size);
    const std::int32_t lastLine = static_cast<std::int32_t>(size - 6 + 1);
    const char record[4] = {static_cast<char>(lastLine), static_cast<char>(lastLine >> 8), static_cast<char>(lastLine >> 16),
                            static_cast<char>(lastLine >> 24)};
    std::ofstream(EventsLogIndexFile(), std::ios::binary).write(record, 4);
    fs::last_write_time(EventsLogIndexFile(), fs::last_write_time(Core.EventsLogPath));
    ASSERT_TRUE(EventsLogIndexBelongs());

    EXPECT_FALSE(AppendEventsLogLine("one line too many"));
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_NE(Box.Shown[0].Text.find("too long"), std::string::npos);
    EXPECT_EQ(Logs.EventsLogOn, 0);
    EXPECT_FALSE(AppendEventsLogLine("not tried"));
    EXPECT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Core.EventsLogPath)), size);
}
