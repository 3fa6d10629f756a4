#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CodePage.h"
#include "core/CoreState.h"
#include "core/LetterCase.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/EventsLogView.h"
#include "support/TempFolder.h"
#include "support/UserNames.h"

namespace {

namespace fs = std::filesystem;

TEST(EventsLogScrolling, MapsOneHundredThousandLinesOntoThirtyThousandSteps)
{
    constexpr std::int32_t n = 100000;
    struct Case {
        std::int32_t Top, Value;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{50000, 15000}, Case{99999, 29999}, Case{100000, 30000}})
        EXPECT_EQ(ScrollValueOfTopLine(c.Top, n), c.Value) << c.Top;
    // An arrow moves exactly one line, a page click one page, whatever the mapping says.
    EXPECT_EQ(TopLineAfterScrollChange(2, n, 3, 2), 3);
    EXPECT_EQ(TopLineAfterScrollChange(50000, n, 15000, 15001), 49999);
    EXPECT_EQ(TopLineAfterScrollChange(50000, n, 15017, 15000), 50017);
    EXPECT_EQ(TopLineAfterScrollChange(99999, n, 30000, 29999), 100000);
    EXPECT_EQ(TopLineAfterScrollChange(100000, n, 30000, 29999), 100000);   // kept inside the log
    EXPECT_EQ(TopLineAfterScrollChange(1, n, 1, 2), 1);
    // Dragging the thumb.
    EXPECT_EQ(TopLineOfThumb(1, n), 1);
    EXPECT_EQ(TopLineOfThumb(2, n), 7);
    EXPECT_EQ(TopLineOfThumb(15000, n), 50000);
    EXPECT_EQ(TopLineOfThumb(30000, n), 100000);
}

TEST(EventsLogScrolling, ShortLogsScrollLineByLine)
{
    for (std::int32_t top : {1, 2, 57, 100}) EXPECT_EQ(ScrollValueOfTopLine(top, 100), top);
    EXPECT_EQ(TopLineAfterScrollChange(10, 100, 11, 10), 11);
    EXPECT_EQ(TopLineOfThumb(42, 100), 42);
    EXPECT_EQ(ScrollValueOfTopLine(30000, 30000), 30000);
}

TEST(EventsLogLines, KindsAndTheRollTotal)
{
    EXPECT_EQ(KindOfEventsLogLine(" Roll #12:  7 (3,4)"), EventsLogLineKind::Roll);
    EXPECT_EQ(KindOfEventsLogLine(" New session started 1/2/2026 @ 1:00:00 PM"), EventsLogLineKind::SessionStart);
    EXPECT_EQ(KindOfEventsLogLine("    Rolled"), EventsLogLineKind::Plain);
    EXPECT_EQ(KindOfEventsLogLine(" roll #1"), EventsLogLineKind::Plain);
    std::size_t b = 0, e = 0;
    const std::string roll = " Roll #12:  11 (5,6)";
    ASSERT_TRUE(RollTotalSpan(roll, b, e));
    EXPECT_EQ(roll.substr(b, e - b), "11");
    const std::string last = " Roll #3:  8";
    ASSERT_TRUE(RollTotalSpan(last, b, e));
    EXPECT_EQ(e, last.size());   // a total at the end of the line runs to its end
    EXPECT_EQ(last.substr(b, e - b), "8");
    EXPECT_FALSE(RollTotalSpan("no colon", b, e));
    EXPECT_EQ(EventsLogCaption("/data/Events Log.txt"), "Events Log");
    EXPECT_EQ(EventsLogCaption("/data/Tuesday.TXT"), "Events Log (tuesday.txt)");
}

class EventsLogViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("eventslog-view");
        fs::create_directories(Temp->Path() / "program");
        Core.ProgramFolder = (Temp->Path() / "program").string() + "/";
        Core.EventsLogPath = (Temp->Path() / "Events Log.txt").string();
    }
    void TearDown() override { ResetAllState(); }
    void Append(const std::vector<std::string>& lines)
    {
        BeginEventsLogBatch();
        for (const auto& l : lines) ASSERT_TRUE(AppendEventsLogLine(l));
        ASSERT_TRUE(EndEventsLogBatch());
    }
    // The log holds these lines as they are given, each ended by CR LF, and has no index.
    void WriteRawLog(const std::vector<std::string>& lines)
    {
        fs::remove(Core.EventsLogPath);
        fs::remove(EventsLogIndexFile());
        std::ofstream log(Core.EventsLogPath, std::ios::binary);
        for (const std::string& line : lines) log << line << "\r\n";
    }
    std::unique_ptr<TempFolder> Temp;
};

TEST_F(EventsLogViewTest, APageIsReadFromItsTopLineThroughTheIndex)
{
    Append({"one", " Roll #1:  7", "three", "four", "five"});
    std::int32_t top = 2, count = 0;
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadEventsLogPage(top, 3, lines, count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(lines, (std::vector<std::string>{" Roll #1:  7", "three", "four"}));
    top = 99;   // brought into the log
    ASSERT_TRUE(ReadEventsLogPage(top, 10, lines, count));
    EXPECT_EQ(top, 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"five"}));
}

TEST_F(EventsLogViewTest, ARecordThatIsNoLineStartRebuildsTheIndex)
{
    Append({"alpha", "beta", "gamma", "delta"});
    // The index keeps its last record and date but its second record points into a line.
    const std::string index = EventsLogIndexFile();
    const auto time = fs::last_write_time(index);
    {
        std::fstream f(index, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        const char wrong[4] = {3, 0, 0, 0};
        f.write(wrong, 4);
    }
    fs::last_write_time(index, time);
    ASSERT_TRUE(EventsLogIndexBelongs());
    std::int32_t top = 2, count = 0;
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadEventsLogPage(top, 1, lines, count));
    EXPECT_EQ(lines, (std::vector<std::string>{"beta"}));
    // A record beyond the log is caught as well.
    {
        std::fstream f(index, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(8);
        const char beyond[4] = {0, 0, 0, 1};
        f.write(beyond, 4);
    }
    fs::last_write_time(index, fs::last_write_time(Core.EventsLogPath));
    std::string text;
    EXPECT_FALSE(ReadEventsLogLine(3, text));
    EXPECT_EQ(FindInEventsLog(1, 1, "gamma"), 3);   // the search rebuilt the index and went on
    EXPECT_TRUE(ReadEventsLogLine(3, text));
    EXPECT_EQ(text, "gamma");
}

TEST_F(EventsLogViewTest, FindWrapsAndTestsTheTopLineLast)
{
    Append({"Shooter", " Roll #1:  7", "bets", " Roll #2:  4", "only here"});
    EXPECT_EQ(FindInEventsLog(1, 1, "roll"), 2);        // ignores case
    EXPECT_EQ(FindInEventsLog(2, 1, "roll"), 4);
    EXPECT_EQ(FindInEventsLog(4, 1, "roll"), 2);        // wraps from the last line to line 1
    EXPECT_EQ(FindInEventsLog(2, -1, "roll"), 4);       // and from line 1 to the last
    EXPECT_EQ(FindInEventsLog(5, 1, "only here"), 5);   // the top line itself, after all others
    EXPECT_EQ(FindInEventsLog(3, 1, ""), 4);            // every line holds the empty text
    EXPECT_EQ(FindInEventsLog(1, 1, "missing"), 0);
    fs::remove(Core.EventsLogPath);
    EXPECT_EQ(FindInEventsLog(1, 1, "roll"), 0);
}

// Find ignores the case of every letter, not of A..Z alone: a name typed in the other case finds
// its line, in a log this program wrote and in an older program's Windows-1252 log, while a
// letter that differs by more than its case (u for ü) finds nothing.
TEST_F(EventsLogViewTest, FindFoldsTheCaseOfEveryLetterWhateverTheLogsCodePage)
{
    for (const TextBytes kind : {TextBytes::Utf8, TextBytes::Windows1252}) {
        SCOPED_TRACE(TextBytesName(kind));
        std::vector<const NameInOtherCase*> logged;
        std::vector<std::string> lines = {" New session started 1/2/2026 @ 1:00:00 PM"};
        for (const NameInOtherCase& name : NamesInOtherCase()) {
            std::string bytes = name.Text;
            if (kind == TextBytes::Windows1252 && !Windows1252FromUtf8(name.Text, bytes)) continue;
            lines.push_back("      " + bytes + " made a $5 Pass Line bet");
            logged.push_back(&name);
        }
        WriteRawLog(lines);
        ASSERT_GE(logged.size(), 5u);
        for (std::size_t k = 0; k < logged.size(); ++k) {
            SCOPED_TRACE(logged[k]->Text);
            EXPECT_EQ(FindInEventsLog(1, 1, logged[k]->Typed), static_cast<std::int32_t>(k + 2)) << logged[k]->Typed;
        }
    }
    EXPECT_EQ(FindInEventsLog(1, 1, "JURGEN"), 0);
}

// Every reader of the log's lines gives them as text: a line this program wrote (UTF-8) as it
// stands, a line an older program wrote in Windows-1252 as its characters, so the names read
// as they were typed on the page, through a line read, in Find and in the printout's pass; a
// log of the older program that this program has gone on writing holds both kinds.
TEST_F(EventsLogViewTest, EveryReaderGivesTheLinesAsTheirTextWhateverTheirCodePage)
{
    struct LogKind {
        const char* Name;
        TextBytes Older;      // the lines already in the log
        bool Appended;        // then this program's own lines after them
    };
    const LogKind kinds[] = {
        {"written by this program", TextBytes::Utf8, false},
        {"written by an older program in Windows-1252", TextBytes::Windows1252, false},
        {"an older program's log this program went on writing", TextBytes::Windows1252, true},
    };
    for (const LogKind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        std::vector<std::string> older, expected;
        for (const NameInFile& name : NamesAs(kind.Older)) {
            older.push_back("      " + name.Bytes + " made a $5 Pass Line bet");
            expected.push_back("      " + name.Utf8 + " made a $5 Pass Line bet");
        }
        WriteRawLog(older);
        if (kind.Appended) {
            std::vector<std::string> lines;
            for (const NameInFile& name : NamesAs(TextBytes::Utf8)) lines.push_back("      " + name.Utf8 + " won $10");
            Logs.EventsLogOn = FlagOn;
            Append(lines);
            expected.insert(expected.end(), lines.begin(), lines.end());
        }
        const auto n = static_cast<std::int32_t>(expected.size());

        std::int32_t top = 1, count = 0;
        std::vector<std::string> page;
        ASSERT_TRUE(ReadEventsLogPage(top, n, page, count));
        EXPECT_EQ(page, expected) << "the window's page";
        std::vector<std::string> visited;
        ASSERT_TRUE(ForEachEventsLogLine([&](const std::string& l) { visited.push_back(l); }));
        EXPECT_EQ(visited, expected) << "the printout's pass";
        for (std::int32_t line = 1; line <= n; ++line) {
            const std::string& text = expected[static_cast<std::size_t>(line - 1)];
            SCOPED_TRACE(text);
            std::string read;
            EXPECT_TRUE(ReadEventsLogLine(line, read));
            EXPECT_EQ(read, text) << "a line read through the index";
            // Find looks for the line as the user types it, lower-cased as Find does.
            const std::string typed = LowerCase(text.substr(6));
            EXPECT_EQ(FindInEventsLog(1, 1, typed), line) << "Find";
        }
    }
}

TEST_F(EventsLogViewTest, EveryLineIsVisitedFromTheStart)
{
    Append({"a", "b"});
    { std::ofstream(Core.EventsLogPath, std::ios::app | std::ios::binary) << "tail"; }
    std::vector<std::string> seen;
    ASSERT_TRUE(ForEachEventsLogLine([&](const std::string& l) { seen.push_back(l); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "tail"}));
}

}  // namespace
