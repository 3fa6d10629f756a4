#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/EventsLogView.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "support/KilledChild.h"
#include "support/ReadCount.h"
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

// A last line without its terminator is cut only when it is the piece of a line that a killed
// write of ours left: the index marks the write (the records of its lines, then the mark), the
// piece starts where one of its lines was to start and is shorter than that line, and every
// line before it starts where the index says. Every other one is kept, ended and indexed,
// whatever the index's time says.
TEST_F(EventsLog, ALastLineWithoutTerminatorIsKeptUnlessAKilledWriteOfOursLeftIt)
{
    const std::string longLine(70000, 'L');
    const std::string three = "first\r\nsecond\r\nthe third li";   // lines at 1, 8 and 16
    const std::string threeKept = three + "\r\nnext\r\n";
    const std::string threeCut = "first\r\nsecond\r\nnext\r\n";
    constexpr std::int32_t Mark = EventsLogPendingWriteMark;
    enum IndexTime { NoIndex, Rebuilt, Fresh, Stale };
    struct Case {
        const char* Name;
        std::string Log;
        IndexTime Time;
        std::vector<std::int32_t> Records;
        std::string After;
    };
    const Case cases[] = {
        {"no index", three, NoIndex, {}, threeKept},
        {"the index knows the line", "first\r\ndangling", Rebuilt, {}, "first\r\ndangling\r\nnext\r\n"},
        {"a line over 64 KiB, right after a rebuild", "first\r\n" + longLine, Rebuilt, {},
         "first\r\n" + longLine + "\r\nnext\r\n"},
        {"a line over 64 KiB, no index", longLine, NoIndex, {}, longLine + "\r\nnext\r\n"},
        {"a stale index", three, Stale, {1, 8}, threeKept},
        {"an index that is not the log's", three, Fresh, {1, 10}, threeKept},
        // Another program's text after our last line, written in the second of that line.
        {"text past the lines of a fresh index", three, Fresh, {1, 8}, threeKept},
        {"a damaged fresh index whose last record alone is right", "first\r\nsecond\r\nthird\r\nthe fourth li", Fresh,
         {1, 3, 16}, "first\r\nsecond\r\nthird\r\nthe fourth li\r\nnext\r\n"},
        // The third line was to be "the third line" and its CR LF, up to position 32.
        {"a write of ours cut short", three, Fresh, {1, 8, 16, -1, -32, Mark}, threeCut},
        {"a write of ours cut short, the index of another second", three, Stale, {1, 8, 16, -1, -32, Mark}, threeCut},
        {"a write of two lines cut short in its second", three, Fresh, {1, 8, 16, -2, -32, Mark}, threeCut},
        {"a marked write the piece is longer than", three, Fresh, {1, 8, 16, -1, -20, Mark}, threeKept},
        {"a marked write none of whose lines starts at the piece", three, Fresh, {1, 8, 10, -1, -40, Mark}, threeKept},
        {"a marked write after lines that are not where the index says", three, Fresh, {1, 9, 16, -1, -32, Mark}, threeKept},
        {"a mark without the records of its lines", three, Fresh, {1, 8, 16, -4, -32, Mark}, threeKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetLogsState();
        fs::remove(EventsLogIndexFile());
        WriteLog(c.Log);
        const auto logTime = fs::last_write_time(Core.EventsLogPath);
        if (c.Time == Rebuilt) {
            ASSERT_TRUE(BuildEventsLogRef());
        }
        if (c.Time == Fresh || c.Time == Stale) {
            std::string bytes;
            for (const std::int32_t r : c.Records)
                for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(r) >> (8 * b)));
            std::ofstream(EventsLogIndexFile(), std::ios::binary) << bytes;
            fs::last_write_time(EventsLogIndexFile(), c.Time == Fresh ? logTime : logTime - std::chrono::seconds(10));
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

// A kill when the lines are in the log but the mark of their write is still on the index: the
// index knows the lines before the write, and the next line finds the others again.
TEST_F(EventsLogWrites, AKillBeforeTheMarkComesOffLeavesNoLineUnknownForLong)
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
    EXPECT_EQ(EventsLogLineCount(), 3);
    std::string text;
    EXPECT_TRUE(ReadEventsLogLine(3, text));
    EXPECT_EQ(text, "line 3");
    EXPECT_FALSE(EventsLogIndexBelongs());   // the lines of the marked write are found again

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

// A program killed in the middle of writing a batch of lines (as Hyper-Drive writes them)
// leaves a piece of a line; the next start cuts that piece away and keeps the whole lines,
// whether or not the write crossed into another second, and whether the window or the next line
// meets the piece first.
TEST_F(EventsLogWrites, APieceOfALineThatAKilledWriteLeftIsCutAndTheWholeLinesStay)
{
    enum Pause { None, AtTheStartOfASecond, IntoTheNextSecond };
    struct Row {
        const char* Name;
        std::size_t Reaching;   // bytes of the batch's write that reach the log
        Pause When;
        bool WindowFirst;       // the window reads the log before the next line is written
        std::string Left;
        std::string After;
    };
    const std::string whole = "line 1\r\nline 2\r\n";
    const Row rows[] = {
        {"within one second", 19, AtTheStartOfASecond, false, whole + "line 3\r\nline 4 is l", whole + "line 3\r\nline 5\r\n"},
        {"across a second", 19, IntoTheNextSecond, false, whole + "line 3\r\nline 4 is l", whole + "line 3\r\nline 5\r\n"},
        {"read by the window first", 19, None, true, whole + "line 3\r\nline 4 is l", whole + "line 3\r\nline 5\r\n"},
        {"across a second, read by the window first", 19, IntoTheNextSecond, true, whole + "line 3\r\nline 4 is l",
         whole + "line 3\r\nline 5\r\n"},
        {"inside the batch's first line", 3, None, false, whole + "lin", whole + "line 5\r\n"},
        {"before any byte of the batch", 0, None, false, whole, whole + "line 5\r\n"},
    };
    using Clock = std::chrono::system_clock;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        ResetLogsState();
        fs::remove(Core.EventsLogPath);
        fs::remove(EventsLogIndexFile());
        Logs.EventsLogOn = FlagOn;
        // Begin at the start of a second, so that the whole write falls in it.
        if (row.When == AtTheStartOfASecond)
            while (Clock::now().time_since_epoch() % std::chrono::seconds(1) > std::chrono::milliseconds(100))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::size_t reaching = row.Reaching;
        const bool pause = row.When == IntoTheNextSecond;
        ASSERT_TRUE(RunUntilKilled([reaching, pause] {
            AppendEventsLogLine("line 1");
            AppendEventsLogLine("line 2");
            InstallEventsLogFaultHooks(
                [reaching, pause](std::size_t) {
                    // Held just before the bytes go out, until the clock has passed into another second.
                    const auto second = std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch());
                    while (pause && std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()) == second)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    return reaching;
                },
                [](const char* step) {
                    if (std::string(step) == "log partly written") KillThisProcess();
                });
            BeginEventsLogBatch();
            AppendEventsLogLine("line 3");
            AppendEventsLogLine("line 4 is long");
            EndEventsLogBatch();
        }));
        ASSERT_EQ(Log(), row.Left);
        if (row.WindowFirst) {
            std::int32_t top = 1, count = 0;
            std::vector<std::string> page;
            ASSERT_TRUE(ReadEventsLogPage(top, 10, page, count));
            EXPECT_EQ(page, (std::vector<std::string>{"line 1", "line 2", "line 3"}));
        }
        ASSERT_TRUE(AppendEventsLogLine("line 5"));
        EXPECT_EQ(Log(), row.After);
        const auto index = Index();
        ASSERT_FALSE(index.empty());
        EXPECT_EQ(index.back(), static_cast<std::int32_t>(row.After.size() - 7));
        ExpectIndexWithinTheLog();
        EXPECT_TRUE(EventsLogIndexBelongs());
    }
}

// Another program's text, appended without a line end in the same second as our last line, is
// not ours to cut: the window shows it as a line and the next line of ours follows it.
TEST_F(EventsLogWrites, AnotherProgramsUnendedTextIsKeptThoughWrittenInTheSecondOfOurLastLine)
{
    ASSERT_TRUE(AppendEventsLogLine("ours 1"));
    ASSERT_TRUE(AppendEventsLogLine("ours 2"));
    {
        std::ofstream out(Core.EventsLogPath, std::ios::binary | std::ios::app);
        out << "theirs, unended";
    }
    // Both files in one second, as they are when the text follows our line at once.
    fs::last_write_time(EventsLogIndexFile(), fs::last_write_time(Core.EventsLogPath));

    std::int32_t top = 1, count = 0;
    std::vector<std::string> page;
    ASSERT_TRUE(ReadEventsLogPage(top, 10, page, count));
    EXPECT_EQ(page, (std::vector<std::string>{"ours 1", "ours 2", "theirs, unended"}));
    ASSERT_TRUE(AppendEventsLogLine("ours 3"));
    EXPECT_EQ(Log(), "ours 1\r\nours 2\r\ntheirs, unended\r\nours 3\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 9, 17, 34}));
    EXPECT_TRUE(EventsLogIndexBelongs());

    // And so when the next line of ours meets it before the window does.
    ASSERT_TRUE(CloseEventsLog());
    {
        std::ofstream out(Core.EventsLogPath, std::ios::binary | std::ios::app);
        out << "theirs again";
    }
    fs::last_write_time(EventsLogIndexFile(), fs::last_write_time(Core.EventsLogPath));
    ASSERT_TRUE(AppendEventsLogLine("ours 4"));
    EXPECT_EQ(Log(), "ours 1\r\nours 2\r\ntheirs, unended\r\nours 3\r\ntheirs again\r\nours 4\r\n");
    EXPECT_EQ(Index().size(), 6u);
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

// --- A log longer than its index can reach ---------------------------------------------------

// Sparse files of about 2 GB stand for such logs: only their last bytes take room on the disk.
class EventsLogTooLong : public EventsLogWrites {
protected:
    enum IndexKind { NoIndex, StaleIndex, IndexOfItsTime };
    struct LogShape {
        const char* Name;
        std::int64_t Size;
        std::string Tail;          // the log's last bytes; zeros before them
        IndexKind Index;
    };
    // What a road may change of a file: whether it is there, its size, its blocks on the disk
    // (a byte written into the hole takes one), its time and its first and last bytes.
    struct FileState {
        bool Exists = false;
        std::int64_t Size = 0, Blocks = 0, TimeNs = 0;
        std::string Head, Tail;
        bool operator==(const FileState&) const = default;
    };

    // The log afresh, with no file of the program open and recording as it was.
    void MakeLog(const LogShape& shape) const
    {
        const std::int32_t recording = Logs.EventsLogOn;
        ResetLogsState();
        Logs.EventsLogOn = recording;
        fs::remove(EventsLogIndexFile());
        fs::remove(Core.EventsLogPath);
        std::ofstream(Core.EventsLogPath, std::ios::binary).close();
        fs::resize_file(Core.EventsLogPath, static_cast<std::uintmax_t>(shape.Size));
        {
            std::fstream out(Core.EventsLogPath, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(shape.Size - static_cast<std::int64_t>(shape.Tail.size()));
            out << shape.Tail;
        }
        ASSERT_EQ(static_cast<std::int64_t>(fs::file_size(Core.EventsLogPath)), shape.Size);
        if (shape.Index == NoIndex) return;
        // A stale index knows the first line; one of the log's time knows its last line.
        const auto record = static_cast<std::uint32_t>(shape.Index == StaleIndex ? 1 : shape.Size - 6 + 1);
        const char bytes[4] = {static_cast<char>(record), static_cast<char>(record >> 8), static_cast<char>(record >> 16),
                               static_cast<char>(record >> 24)};
        std::ofstream(EventsLogIndexFile(), std::ios::binary).write(bytes, 4);
        const auto logTime = fs::last_write_time(Core.EventsLogPath);
        fs::last_write_time(EventsLogIndexFile(), shape.Index == StaleIndex ? logTime - std::chrono::seconds(10) : logTime);
    }

    static FileState StateOf(const std::string& path)
    {
        FileState state;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return state;
        state.Exists = true;
        state.Size = info.st_size;
        state.Blocks = info.st_blocks;
        state.TimeNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
        std::ifstream in(path, std::ios::binary);
        const std::int64_t part = std::min<std::int64_t>(state.Size, 4096);
        state.Head.resize(static_cast<std::size_t>(part));
        in.read(state.Head.data(), part);
        state.Tail.resize(static_cast<std::size_t>(part));
        in.seekg(state.Size - part);
        in.read(state.Tail.data(), part);
        return state;
    }

    static constexpr std::int64_t JustOver = std::int64_t{INT32_MAX} + 1;
    // Logs past the reach of any index.
    static std::vector<LogShape> PastTheReach()
    {
        return {
            {"just over 2 GB, its last line unended, no index", JustOver, "", NoIndex},
            {"just over 2 GB, its last line unended, a stale index", JustOver, "unended", StaleIndex},
            {"just over 2 GB, ended, a stale index", JustOver, "\r\nlast\r\n", StaleIndex},
            {"just over 2 GB, ended, an index of its time", JustOver, "\r\nlast\r\n", IndexOfItsTime},
            {"over 4 GB, ended, no index", (std::int64_t{1} << 32) + 1, "\r\nlast\r\n", NoIndex},
        };
    }
    static constexpr std::int64_t ReadAtMost = 1 << 20;   // of a log of 2 GB
    static constexpr const char* RollLine = " Roll #1:  7 (3.4)";   // 18 bytes and its CR LF

    // Makes the log afresh and runs the road over it, which must refuse it, read next to nothing
    // and leave the log and its index as they were; what it told is for the caller to test.
    void ExpectRefusedUnreadAndUnchanged(const LogShape& shape, const std::function<bool()>& road)
    {
        MakeLog(shape);
        const FileState logBefore = StateOf(Core.EventsLogPath);
        const FileState indexBefore = StateOf(EventsLogIndexFile());
        Box.Shown.clear();
        Game.LastErrorText.clear();
        const std::int64_t readBefore = BytesReadSoFar();
        EXPECT_FALSE(road());
        EXPECT_LT(BytesReadSoFar() - readBefore, ReadAtMost);
        EXPECT_TRUE(StateOf(Core.EventsLogPath) == logBefore);
        EXPECT_TRUE(StateOf(EventsLogIndexFile()) == indexBefore);
    }
};

// Every road that appends to the log refuses a log that cannot take the line, from its size and
// its last byte, before any byte of it is written or read beyond that: no CR LF for an unended
// last line, no rebuilt index, the user told once why recording stopped.
TEST_F(EventsLogTooLong, EveryRoadThatAppendsRefusesItUnchangedFromItsSize)
{
    std::vector<LogShape> logs = PastTheReach();
    logs.insert(logs.end(), {
        // Room for the line and its CR LF, but not for the CR LF that ends the last line first.
        {"2 GB less 22 bytes, its last line unended", std::int64_t{INT32_MAX} - 22, "unended", NoIndex},
        // No room for the line: its stale index is not rebuilt first.
        {"2 GB less 10 bytes, ended, a stale index", std::int64_t{INT32_MAX} - 10, "\r\nlast\r\n", StaleIndex},
    });
    struct Road {
        const char* Name;
        std::function<bool()> Append;
    };
    const Road roads[] = {
        {"the first event", [] { return AppendEventsLogLine(RollLine); }},
        {"the first event of a roll's batch",
         [] {
             BeginEventsLogBatch();
             const bool written = AppendEventsLogLine(RollLine);
             return EndEventsLogBatch() && written;
         }},
    };
    for (const LogShape& shape : logs) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(shape.Name) + ", " + road.Name);
            Logs.EventsLogOn = FlagOn;
            ExpectRefusedUnreadAndUnchanged(shape, road.Append);
            ASSERT_EQ(Box.Shown.size(), 1u);
            EXPECT_EQ(Box.Shown[0].Title, "Events Log");
            EXPECT_EQ(Box.Shown[0].Text, "The Events Log\r\r" + Core.EventsLogPath +
                                             "\r\ris too long for its index (2 GB).\r\rRecording events has been turned "
                                             "off; start a new log to record again.");
            EXPECT_NE(Game.LastErrorText.find("is too long for its index"), std::string::npos);
            EXPECT_EQ(Logs.EventsLogOn, 0);
        }
    }
    fs::remove(Core.EventsLogPath);
}

// The window's roads (its page, Find, a line read through the index, the printout's pass over
// every line, the rebuild and the freshness test before it) refuse a log longer than an index
// can reach, by its size, without reading it: nothing to show, find or print, the reason in
// LastErrorText where the index would be rebuilt, both files as they were.
TEST_F(EventsLogTooLong, TheWindowRefusesItUnreadAndUnchanged)
{
    const std::vector<LogShape> logs = PastTheReach();
    struct Road {
        const char* Name;
        std::function<bool()> Reads;   // true when the road read something of the log
        bool TellsWhy;
    };
    const Road roads[] = {
        {"the window's page",
         [] {
             std::int32_t top = 1, count = -1;
             std::vector<std::string> lines;
             return ReadEventsLogPage(top, 40, lines, count) || count != 0 || !lines.empty();
         },
         true},
        {"Find", [] { return FindInEventsLog(1, 1, "last") != 0; }, true},
        {"a line read through the index",
         [] {
             std::string text;
             return ReadEventsLogLine(1, text);
         },
         false},
        {"the printout's pass over every line",
         [] {
             bool visited = false;
             return ForEachEventsLogLine([&](const std::string&) { visited = true; }) || visited;
         },
         false},
        {"the rebuild", [] { return BuildEventsLogRef(); }, true},
        {"the index's freshness test", [] { return EventsLogIndexBelongs(); }, false},
    };
    Logs.EventsLogOn = 0;
    for (const LogShape& shape : logs) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(shape.Name) + ", " + road.Name);
            ExpectRefusedUnreadAndUnchanged(shape, road.Reads);
            if (road.TellsWhy) {
                EXPECT_EQ(Game.LastErrorText, "The Events Log \"" + Core.EventsLogPath +
                                                  "\" is too long for its index\r occurred, at: BuildEventsLogRef");
            }
            EXPECT_TRUE(Box.Shown.empty());
        }
    }
    fs::remove(Core.EventsLogPath);
}
