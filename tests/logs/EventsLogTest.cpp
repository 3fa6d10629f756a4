#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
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
    EXPECT_EQ(EventsLogIndexFile(), Core.ProgramFolder + "Events Log.ref");
    ASSERT_TRUE(AppendEventsLogLine(" Roll #1:  7 (3.4) from RNG #4"));
    ASSERT_TRUE(AppendEventsLogLine("    Pass (natural)"));
    EXPECT_EQ(Log(), " Roll #1:  7 (3.4) from RNG #4\r\n    Pass (natural)\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 33}));
    EXPECT_EQ(EventsLogLineCount(), 2);
    EXPECT_TRUE(EventsLogIndexBelongs());
}

TEST_F(EventsLog, LatestRollOnTopOnlyForRollLines)
{
    Logs.KeepLatestRollOnTop = FlagOn;
    Logs.EventsLogTopLine = 0;
    AppendEventsLogLine("    Bets:");
    EXPECT_EQ(Logs.EventsLogTopLine, 0);
    AppendEventsLogLine(" Roll #1:  7 (3.4) from RNG #4");
    EXPECT_EQ(Logs.EventsLogTopLine, 2);
    AppendEventsLogLine(" roll #2:  7 (3.4)");          // lower case
    AppendEventsLogLine("    The Roll #3");              // "Roll" after other text
    AppendEventsLogLine(" Rolling on");                  // a word that only begins with "Roll"
    AppendEventsLogLine("Roll");
    EXPECT_EQ(Logs.EventsLogTopLine, 2);
    Logs.KeepLatestRollOnTop = 0;
    AppendEventsLogLine(" Roll #4:  2 (1.1) from roll file");
    EXPECT_EQ(Logs.EventsLogTopLine, 2);
}

TEST_F(EventsLog, ALastLineWithoutTerminatorIsEndedWhenTheIndexKnowsItAndCutWhenNot)
{
    // A whole line the index knows, only its terminator missing: ended, then the new line.
    WriteLog("first\r\ndangling");
    ASSERT_TRUE(BuildEventsLogRef());
    ASSERT_TRUE(AppendEventsLogLine("next"));
    EXPECT_EQ(Log(), "first\r\ndangling\r\nnext\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 8, 18}));

    // What a killed write leaves: a piece of a line the index never recorded. It goes.
    WriteLog("first\r\nsecond\r\nthe third li");
    {
        std::ofstream index(EventsLogIndexFile(), std::ios::binary);
        index.write("\x01\0\0\0\x08\0\0\0", 8);
    }
    ASSERT_TRUE(AppendEventsLogLine("next"));
    EXPECT_EQ(Log(), "first\r\nsecond\r\nnext\r\n");
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 8, 16}));
    EXPECT_TRUE(EventsLogIndexBelongs());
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
