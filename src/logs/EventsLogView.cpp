/*
 * Turns the log and its line index into what a viewer asks for: scroll bar arithmetic, a page of
 * lines, a search, a full read and the classing of a line's text. Page reads and searches first
 * match the index to the log, then go from a line number through its index record to a byte offset
 * and read from there. A record that fails its check leads to one rebuild and one more try. The
 * full read goes straight through the log without the index, and the scroll and text helpers touch
 * no file.
 */
#include "logs/EventsLogView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/Amounts.h"
#include "core/LetterCase.h"
#include "core/CodePage.h"
#include "core/CoreState.h"
#include "logs/EventsLog.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

std::int32_t RoundHalfEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// The two files open for reading, closed when the object goes.
class LogFiles {
public:
    bool Open()
    {
        // Must come before the size is taken, so that logSize_ counts the lines a batch was still
        // holding.
        CloseEventsLog();   // a batch of the writers may still hold them
        std::error_code ec;
        logSize_ = static_cast<std::int64_t>(fs::file_size(Core.EventsLogPath, ec));
        if (ec || logSize_ > EventsLogLengthLimit) return false;   // no index reaches it
        log_ = OpenFileStreamToRead(Core.EventsLogPath);
        index_ = OpenFileStreamToRead(EventsLogIndexFile());
        // If just one of the two opened, the destructor closes it.
        if (!log_ || !index_) return false;
        lineCount_ = static_cast<std::int32_t>(std::min<std::int64_t>(IndexedLineCount(index_), INT32_MAX));
        return true;
    }
    ~LogFiles()
    {
        if (log_) std::fclose(log_);
        if (index_) std::fclose(index_);
    }
    std::int32_t LineCount() const { return lineCount_; }

    // The byte offset (0-based) of line n; false unless the record points at a line start
    // inside the log.
    bool Offset(std::int32_t line, std::int64_t& offset)
    {
        // Records past lineCount_ may belong to a write in progress, so they are not used as
        // lines.
        if (line < 1 || line > lineCount_) return false;
        unsigned char r[4];
        if (std::fseek(index_, static_cast<long>(line - 1) * 4, SEEK_SET) != 0 || std::fread(r, 1, 4, index_) != 4) return false;
        const auto position = static_cast<std::int32_t>(std::uint32_t{r[0]} | std::uint32_t{r[1]} << 8 |
                                                        std::uint32_t{r[2]} << 16 | std::uint32_t{r[3]} << 24);
        // Positions are 1-based, so 0 and the negative records of a write mark are refused here.
        if (position < 1 || position > logSize_) return false;
        // The byte before a line start must be LF. For position 11 that is the byte at offset 9,
        // and the line begins at offset 10. Position 1 has no byte before it. This proves that
        // some line starts there, not that it is line n.
        if (position > 1) {
            if (std::fseek(log_, static_cast<long>(position - 2), SEEK_SET) != 0 || std::fgetc(log_) != '\n') return false;
        }
        offset = position - 1;
        return true;
    }
    bool Seek(std::int64_t offset) { return std::fseek(log_, static_cast<long>(offset), SEEK_SET) == 0; }
    // The next line without its CR LF; false at the end of the log.
    bool NextLine(std::string& text)
    {
        text.clear();
        int c;
        // Tells a blank line (true, empty text) from the end of the log (false, empty text). A
        // last line without a terminator still counts as a line.
        bool any = false;
        while ((c = std::fgetc(log_)) != EOF) {
            any = true;
            if (c == '\n') break;
            text.push_back(static_cast<char>(c));
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        text = TextFromFileBytes(text);
        return any;
    }

private:
    std::FILE* log_ = nullptr;
    std::FILE* index_ = nullptr;
    std::int64_t logSize_ = 0;
    std::int32_t lineCount_ = 0;
};

}  // namespace

std::int32_t ScrollValueOfTopLine(std::int32_t topLine, std::int32_t lineCount)
{
    if (lineCount <= ScrollRangeLimit) return topLine;
    std::int32_t v = RoundHalfEven(static_cast<double>(topLine) / static_cast<double>(lineCount) * ScrollRangeLimit);
    if (v == 0) v = 1;
    if (v == 1 && topLine != 1) v = 2;
    if (v == ScrollRangeLimit && topLine != lineCount) v = ScrollRangeLimit - 1;
    return v;
}

std::int32_t TopLineAfterScrollChange(std::int32_t topLine, std::int32_t lineCount, std::int32_t value, std::int32_t tag)
{
    const std::int64_t top = lineCount <= ScrollRangeLimit ? value : static_cast<std::int64_t>(topLine) + value - tag;
    // An empty log gives 1, since the upper bound is never below the lower.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(top, 1, std::max(1, lineCount)));
}

std::int32_t TopLineOfThumb(std::int32_t value, std::int32_t lineCount)
{
    if (lineCount <= ScrollRangeLimit) return std::clamp(value, 1, std::max(1, lineCount));
    if (value == 1) return 1;
    return std::clamp(RoundHalfEven(static_cast<double>(lineCount) * value / ScrollRangeLimit), 1, lineCount);
}

bool PrepareEventsLogIndex()
{
    CloseEventsLog();
    std::error_code ec;
    if (Core.EventsLogPath.empty() || !fs::exists(Core.EventsLogPath, ec)) return false;
    if (!EventsLogIndexBelongs()) return BuildEventsLogRef();
    return true;
}

bool ReadEventsLogPage(std::int32_t& topLine, std::int32_t maxLines, std::vector<std::string>& lines,
                       std::int32_t& lineCount)
{
    lines.clear();
    lineCount = 0;
    if (!PrepareEventsLogIndex()) return false;
    // Each try makes its own LogFiles, so the second one opens and counts the rebuilt index.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogFiles files;
        if (!files.Open()) return false;
        lineCount = files.LineCount();
        // An empty log is a success with no lines, and topLine is left as it came.
        if (lineCount == 0) return true;
        topLine = std::clamp(topLine, 1, lineCount);
        std::int64_t offset = 0;
        if (!files.Offset(topLine, offset)) {
            // An index can pass the belonging test, which looks at the modification time and the
            // last record, and still hold a wrong record further up.
            if (attempt == 0 && BuildEventsLogRef()) continue;   // the index does not fit the log
            return false;
        }
        files.Seek(offset);
        std::string text;
        while (static_cast<std::int32_t>(lines.size()) < maxLines && files.NextLine(text)) lines.push_back(text);
        return true;
    }
    return false;
}

// Unlike the page read, this neither prepares nor rebuilds the index, so a record that fails its
// check simply gives false.
bool ReadEventsLogLine(std::int32_t line, std::string& text)
{
    LogFiles files;
    std::int64_t offset = 0;
    return files.Open() && files.Offset(line, offset) && files.Seek(offset) && files.NextLine(text);
}

std::int32_t FindInEventsLog(std::int32_t from, std::int32_t direction, const std::string& what)
{
    if (direction != 1 && direction != -1) return 0;
    if (!PrepareEventsLogIndex()) return 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogFiles files;
        if (!files.Open()) return 0;
        const std::int32_t n = files.LineCount();
        std::int32_t line = std::clamp(from, 1, std::max(1, n));
        bool indexFits = true;
        std::string text;
        for (std::int32_t k = 0; k < n && indexFits; ++k) {
            // Steps before testing: with 3 lines, from 2 and direction 1, the order is 3, 1, 2.
            line += direction;
            if (line > n) line = 1;
            if (line < 1) line = n;
            std::int64_t offset = 0;
            if (!files.Offset(line, offset)) {
                indexFits = false;
                break;
            }
            files.Seek(offset);
            files.NextLine(text);
            if (FindFoldedText(text, what).Found()) return line;
        }
        // A complete pass without a match is final. Only a bad record leads to a rebuild, after
        // which the search starts again at from.
        if (indexFits || attempt > 0 || !BuildEventsLogRef()) return 0;
    }
    return 0;
}

bool EventsLogPastItsReach()
{
    std::error_code ec;
    const auto size = fs::file_size(Core.EventsLogPath, ec);
    // A missing or unreadable log also gives false, so false does not mean that the log can be
    // opened.
    return !ec && static_cast<std::int64_t>(size) > EventsLogLengthLimit;
}

bool ForEachEventsLogLine(const std::function<void(const std::string& line)>& visit)
{
    CloseEventsLog();
    if (EventsLogPastItsReach()) return false;
    std::FILE* log = OpenFileStreamToRead(Core.EventsLogPath);
    if (!log) return false;
    std::string text;
    int c;
    // True while bytes have been read since the last LF, so an unended last line is still visited
    // and an empty log visits nothing.
    bool pending = false;
    std::int64_t read = 0;
    while ((c = std::fgetc(log)) != EOF) {
        if (++read > EventsLogLengthLimit) {   // it grew past the reach while it was read
            std::fclose(log);
            return false;
        }
        pending = true;
        if (c != '\n') {
            text.push_back(static_cast<char>(c));
            continue;
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        text = TextFromFileBytes(text);
        visit(text);
        text.clear();
        pending = false;
    }
    if (pending) {
        text = TextFromFileBytes(text);
        visit(text);
    }
    // fgetc returns EOF for a read error as well as for the end, so a failed read gives false even
    // though earlier lines were visited.
    const bool ok = !std::ferror(log);
    std::fclose(log);
    return ok;
}

EventsLogLineKind KindOfEventsLogLine(const std::string& line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return EventsLogLineKind::Plain;
    // 19 and 6 are the lengths of the two texts. A shorter line is compared with what it has and
    // does not match.
    if (line.compare(first, 19, "New session started") == 0) return EventsLogLineKind::SessionStart;
    if (line.compare(first, 6, "Roll #") == 0) return EventsLogLineKind::Roll;
    return EventsLogLineKind::Plain;
}

bool RollTotalSpan(const std::string& line, std::size_t& begin, std::size_t& end)
{
    const auto colon = line.find(':');
    if (colon == std::string::npos) return false;
    begin = line.find_first_not_of(' ', colon + 1);
    // With only blanks or nothing after the colon the span is empty at the line's end, and the
    // result is still true. In "Roll #12: 7 (4-3)" begin is 10 and end is 11.
    if (begin == std::string::npos) begin = line.size();
    end = line.find(' ', begin);
    if (end == std::string::npos) end = line.size();
    return true;
}

bool IsDefaultEventsLog(const std::string& logPath) { return FileNameOfPath(logPath) == "events log.txt"; }

std::string EventsLogCaption(const std::string& logPath)
{
    if (IsDefaultEventsLog(logPath)) return "Events Log";
    return "Events Log (" + FileNameOfPath(logPath) + ")";
}
