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
    EXPECT_EQ(Logs.EventsLogTopLine, 2);
    Logs.KeepLatestRollOnTop = 0;
    AppendEventsLogLine(" Roll #4:  2 (1.1) from roll file");
    EXPECT_EQ(Logs.EventsLogTopLine, 2);
}

TEST_F(EventsLog, ALastLineWithoutTerminatorIsEndedFirst)
{
    WriteLog("first\r\ndangling");
    ASSERT_TRUE(AppendEventsLogLine("next"));
    EXPECT_EQ(Log(), "first\r\ndangling\r\nnext\r\n");
    // The index was rebuilt (it was missing) and the new line has a line of its own.
    EXPECT_EQ(Index(), (std::vector<std::int32_t>{1, 8, 18}));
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
