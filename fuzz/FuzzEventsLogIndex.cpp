// The Events Log and its line index on any bytes: the first byte says how many index records
// the input holds and whether the index carries the log's time (as one the program wrote would);
// the records follow, the log's bytes take the rest. The index is known to belong to its log by
// the time (to the second) and its last record alone, so an index that carries the log's time
// is trusted for its count; one that does not is older than its log by a minute. Reading a page, a line or a search through
// the index gives lines of the log only; the rebuild gives one record per line; appending a
// line after a damaged index leaves the two in step.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "logs/EventsLog.h"
#include "logs/EventsLogView.h"

namespace fs = std::filesystem;

namespace {

constexpr int NoIndexFile = 127;
constexpr std::int32_t LinesLooked = 300;

std::string WithoutCr(std::string line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The log's lines as a plain reader from its start sees them (a line's CR LF taken off; a last
// line without a line feed as it stands).
std::vector<std::string> LinesOfLog()
{
    std::vector<std::string> lines;
    ForEachEventsLogLine([&](const std::string& line) { lines.push_back(line); });
    return lines;
}

// A line read through the index: the same, but for the CR a last line without a line feed may end in.
bool SameLine(const std::string& read, const std::string& line) { return read == line || read == WithoutCr(line); }

void PlaceIndex(const std::vector<std::uint8_t>& records, int recordCount, bool matchTime)
{
    std::error_code ec;
    fs::remove(EventsLogIndexFile(), ec);
    if (recordCount == NoIndexFile) return;
    WriteFuzzFile("Events Log.ref", records);
    const auto logTime = fs::last_write_time(Core.EventsLogPath, ec);
    fs::last_write_time(EventsLogIndexFile(), matchTime ? logTime : logTime - std::chrono::minutes(1), ec);
}

bool Contains(const std::vector<std::string>& lines, const std::string& read)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return SameLine(read, line); });
}

// The page is lines i, i + 1, ... of the log for some i, up to the log's end or a full page.
bool IsRunOf(const std::vector<std::string>& page, const std::vector<std::string>& lines)
{
    if (page.size() > lines.size()) return false;
    for (std::size_t i = 0; i + page.size() <= lines.size(); ++i)
        if (std::equal(page.begin(), page.end(), lines.begin() + static_cast<std::ptrdiff_t>(i), SameLine) &&
            (i + page.size() == lines.size() || page.size() == static_cast<std::size_t>(LinesLooked)))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    ResetFuzzState();
    const bool matchTime = (data[0] & 1) != 0;
    const int recordCount = data[0] >> 1;
    const std::size_t indexBytes = recordCount == NoIndexFile ? 0 : std::min<std::size_t>(size - 1, 4u * static_cast<std::size_t>(recordCount));
    const std::vector<std::uint8_t> records(data + 1, data + 1 + indexBytes);
    const std::vector<std::uint8_t> log(data + 1 + indexBytes, data + size);
    WriteFuzzFile("Events Log.txt", log);
    PlaceIndex(records, recordCount, matchTime);
    const std::vector<std::string> lines = LinesOfLog();
    const auto lineCount = static_cast<std::int32_t>(lines.size());

    // A page from the top: whatever the index says, the lines shown are the log's, in order.
    std::int32_t top = 1, count = 0;
    std::vector<std::string> page;
    FUZZ_CHECK(ReadEventsLogPage(top, LinesLooked, page, count), "the first page could not be read: " + Game.LastErrorText);
    FUZZ_CHECK(IsRunOf(page, lines), "the first page is not a run of the log's lines");
    for (std::int32_t n = 1; n <= std::min(count, LinesLooked); ++n) {
        std::string text;
        if (ReadEventsLogLine(n, text)) FUZZ_CHECK(Contains(lines, text), "line " + std::to_string(n) + " is not a line of the log");
    }
    const std::int32_t found = FindInEventsLog(1, 1, "roll");
    FUZZ_CHECK(found >= 0 && found <= std::max(count, lineCount), "Find gave line " + std::to_string(found));

    // The rebuilt index: one record per line, each at its line.
    FUZZ_CHECK(BuildEventsLogRef(), "the index could not be rebuilt: " + Game.LastErrorText);
    FUZZ_CHECK(EventsLogLineCount() == lineCount, "the rebuilt index counts " + std::to_string(EventsLogLineCount()) +
                                                      " lines of " + std::to_string(lineCount));
    FUZZ_CHECK(lineCount == 0 || EventsLogIndexBelongs(), "the rebuilt index does not belong to its log");
    for (std::int32_t n = 1; n <= std::min(lineCount, LinesLooked); ++n) {
        std::string text;
        FUZZ_CHECK(ReadEventsLogLine(n, text) && SameLine(text, lines[static_cast<std::size_t>(n - 1)]),
                   "line " + std::to_string(n) + " through the rebuilt index");
    }

    // A line appended over the damaged index: the log keeps its whole lines and ends with the
    // new one, and the index knows every line.
    WriteFuzzFile("Events Log.txt", log);
    PlaceIndex(records, recordCount, matchTime);
    Logs.EventsLogOn = -1;
    FUZZ_CHECK(AppendEventsLogLine("Appended line"), "a line could not be appended: " + Game.LastErrorText);
    const std::vector<std::string> after = LinesOfLog();
    std::vector<std::string> expected = lines;
    const bool lastCut = !log.empty() && log.back() != '\n' && after.size() == lines.size();
    // Only a piece past the last line of an intact index with the log's time is cut (what a
    // killed write leaves); every other unended line stays.
    bool cutAllowed = false;
    if (!log.empty() && log.back() != '\n' && matchTime && recordCount != NoIndexFile && !records.empty() &&
        records.size() % 4 == 0) {
        const std::size_t at = records.size() - 4;
        const auto r = static_cast<std::int64_t>(static_cast<std::int32_t>(
            std::uint32_t{records[at]} | std::uint32_t{records[at + 1]} << 8 | std::uint32_t{records[at + 2]} << 16 |
            std::uint32_t{records[at + 3]} << 24));
        std::int64_t afterBreak = 0;
        for (std::size_t i = log.size(); i > 0; --i)
            if (log[i - 1] == '\n') {
                afterBreak = static_cast<std::int64_t>(i);
                break;
            }
        cutAllowed = r >= 1 && r <= static_cast<std::int64_t>(log.size()) &&
                     (r == 1 || log[static_cast<std::size_t>(r - 2)] == '\n') && r - 1 < afterBreak;
    }
    FUZZ_CHECK(lastCut == cutAllowed, lastCut ? "an unended last line was cut" : "a piece of a line past the index was kept");
    if (lastCut) expected.pop_back();
    expected.push_back("Appended line");
    FUZZ_CHECK(after == expected, "the log after appending a line (" + std::to_string(after.size()) + " lines)");
    FUZZ_CHECK(EventsLogIndexBelongs(), "the index does not belong to the log after appending");
    FUZZ_CHECK((matchTime && recordCount != NoIndexFile) || EventsLogLineCount() == static_cast<std::int32_t>(after.size()),
               "the index after appending counts " +
                                                                                 std::to_string(EventsLogLineCount()) + " lines of " +
                                                                                 std::to_string(after.size()));
    std::string last;
    FUZZ_CHECK(ReadEventsLogLine(EventsLogLineCount(), last) && last == "Appended line", "the appended line through the index");
    return 0;
}
