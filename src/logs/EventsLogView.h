// What the Events Log window needs of the log without any drawing: the scroll bar's mapping
// for logs longer than its range, the lines of a page read through the line index, the search,
// the colour of a line and the place of a roll's total. Every record read from the index is
// checked against the log (inside it, at the start of a line); a record that is not sends the
// index through a rebuild.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Lists longer than this use the fixed scroll range 1..30000 mapped onto them.
inline constexpr std::int32_t ScrollRangeLimit = 30000;

// The scroll bar's value for a top line (the bar's range is 1..count up to 30000 lines, else
// 1..30000): only the first line gives 1 and only the last gives 30000.
std::int32_t ScrollValueOfTopLine(std::int32_t topLine, std::int32_t lineCount);
// An arrow, page or key change of the bar from `tag` (the value last set) to `value`: with up
// to 30000 lines the value is the line; with more the top line moves by the difference, so an
// arrow moves one line and a page click one page. Kept inside 1..lineCount.
std::int32_t TopLineAfterScrollChange(std::int32_t topLine, std::int32_t lineCount, std::int32_t value, std::int32_t tag);
// Dragging the thumb to `value`.
std::int32_t TopLineOfThumb(std::int32_t value, std::int32_t lineCount);

// Every line these read comes as text: a line that is valid UTF-8 as it stands, any other (an
// older program's log, in Windows-1252) as its characters in UTF-8 (core/CodePage.h). Each line
// is taken on its own, since one log may hold lines of both kinds.

// True when the log is longer than any index can reach (EventsLogLengthLimit), told from its
// size alone: the window shows, finds and prints nothing of it.
bool EventsLogPastItsReach();

// Makes sure the index belongs to the log (rebuilding it when it does not); false when the
// log does not exist or the index cannot be rebuilt.
bool PrepareEventsLogIndex();

// Up to maxLines lines from topLine on (topLine is brought into 1..lineCount first), read
// from the log at the position the index gives. lineCount is the index's record count. A
// record that does not point at a line start of the log rebuilds the index once.
bool ReadEventsLogPage(std::int32_t& topLine, std::int32_t maxLines, std::vector<std::string>& lines,
                       std::int32_t& lineCount);

// Line n (1-based) read through its index record; false when it cannot be.
bool ReadEventsLogLine(std::int32_t line, std::string& text);

// From `from`, steps by direction (+1 / -1) with wrapping up to lineCount times, so `from`
// itself is tested last; returns the first line that holds `what`, the case of every letter
// ignored (core/LetterCase.h), 0 when none does.
std::int32_t FindInEventsLog(std::int32_t from, std::int32_t direction, const std::string& what);

// Every line of the log from the start, without its terminator; false when it cannot be read.
// A log past the index's reach is refused from its size before any line is read, and one that
// grows past it while it is read stops there (false, the lines up to there visited).
bool ForEachEventsLogLine(const std::function<void(const std::string& line)>& visit);

enum class EventsLogLineKind { Plain, SessionStart, Roll };
// By the line with its leading blanks removed: "New session started" and "Roll #" lines.
EventsLogLineKind KindOfEventsLogLine(const std::string& line);

// The roll's total in a roll line: from after the first ':' and the blanks that follow it up
// to the next blank or the end; false when the line has no ':'. begin..end are byte offsets in
// the line's text, end exclusive.
bool RollTotalSpan(const std::string& line, std::size_t& begin, std::size_t& end);

// "Events Log", or "Events Log (" + file name + ")" for a log other than the default one.
std::string EventsLogCaption(const std::string& logPath);
// True when the log's file name is the default "events log.txt".
bool IsDefaultEventsLog(const std::string& logPath);
