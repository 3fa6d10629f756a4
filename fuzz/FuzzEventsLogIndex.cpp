// The Events Log and its line index on any bytes: the first byte says how many index records
// the input holds and whether the index carries the log's time (as one the program wrote would);
// the records follow, the log's bytes take the rest. The index is known to belong to its log by
// the time (to the second) and its last record alone, so an index that carries the log's time
// is trusted for its count; one that does not is older than its log by a minute. Reading a page,
// a line or a search through the index gives lines of the log only, as text (valid UTF-8,
// whatever the log's code page); the rebuild gives one record
// per line; appending a line after a damaged index leaves the two in step. An unended last line
// is cut (by the reads, the rebuild or the append, whichever meets it first) only when the index
// ends in the mark of a write of ours that the line is a shortened line of, and every line before
// it starts where the index says; every other one is kept.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "core/CodePage.h"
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

std::int64_t RecordAt(const std::vector<std::uint8_t>& records, std::size_t n)
{
    const std::size_t at = 4 * n;
    return static_cast<std::int32_t>(std::uint32_t{records[at]} | std::uint32_t{records[at + 1]} << 8 |
                                     std::uint32_t{records[at + 2]} << 16 | std::uint32_t{records[at + 3]} << 24);
}

// Whether the log's unended last line is the piece of a killed write of ours: the index ends in
// a well-formed mark (-lines, -end, the mark; the lines' records before it rising from 1 and
// below the end), the piece starts at one of those lines' records and ends before the next one
// (or the end), and the log's line starts up to the piece are the index's first records.
bool PieceOfAKilledWrite(const std::vector<std::uint8_t>& records, const std::vector<std::uint8_t>& log)
{
    if (log.empty() || log.back() == '\n' || records.size() % 4 != 0 || records.size() < 16) return false;
    const std::size_t count = records.size() / 4;
    if (RecordAt(records, count - 1) != EventsLogPendingWriteMark) return false;
    const std::int64_t lines = -RecordAt(records, count - 3), end = -RecordAt(records, count - 2);
    if (lines < 1 || lines > static_cast<std::int64_t>(count) - 3 || end < 2) return false;
    const std::size_t first = count - 3 - static_cast<std::size_t>(lines);
    for (std::size_t n = first; n < count - 3; ++n)
        if (RecordAt(records, n) < 1 || RecordAt(records, n) >= end || (n > first && RecordAt(records, n) <= RecordAt(records, n - 1)))
            return false;
    std::vector<std::int64_t> starts{1};
    for (std::size_t i = 0; i + 1 < log.size(); ++i)
        if (log[i] == '\n') starts.push_back(static_cast<std::int64_t>(i) + 2);
    const std::int64_t piece = starts.back();
    std::size_t j = first;
    while (j < count - 3 && RecordAt(records, j) != piece) ++j;
    if (j == count - 3) return false;
    const std::int64_t meantEnd = j + 1 < count - 3 ? RecordAt(records, j + 1) : end;
    if (static_cast<std::int64_t>(log.size()) + 1 >= meantEnd || starts.size() != j + 1) return false;
    for (std::size_t n = 0; n <= j; ++n)
        if (starts[n] != RecordAt(records, n)) return false;
    return true;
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
    // The log's lines, less the piece of a killed write of ours (which the first read cuts).
    const bool pieceCut = recordCount != NoIndexFile && PieceOfAKilledWrite(records, log);
    std::vector<std::string> lines = LinesOfLog();
    if (pieceCut) lines.pop_back();
    const auto lineCount = static_cast<std::int32_t>(lines.size());

    // A page from the top: whatever the index says, the lines shown are the log's, in order.
    std::int32_t top = 1, count = 0;
    std::vector<std::string> page;
    FUZZ_CHECK(ReadEventsLogPage(top, LinesLooked, page, count), "the first page could not be read: " + Game.LastErrorText);
    FUZZ_CHECK(IsRunOf(page, lines), "the first page is not a run of the log's lines");
    for (const std::string& line : page) FUZZ_CHECK(IsValidUtf8(line), "a line of the page is not UTF-8");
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
