// The Events Log: a plain text narrative of the game, one event per line ended by CR LF,
// and its line index, a file of 4-byte little-endian records where record n is the 1-based
// byte position of line n in the log. Every writer tests EventsLogOn and its group's
// option, builds the whole line and hands it to AppendEventsLogLine.
//
// While lines are being written the index ends in a mark of the write: first the records of
// the lines about to be written (where each is to start), then three records that no line can
// have (a line's record is 1 or more): minus the number of those lines, minus the position just
// past the last of them, and EventsLogPendingWriteMark. The mark comes off when the lines are
// in the log, and their records stay. A reader counts the lines an index knows without a mark
// and the records before it (IndexedLineCount); an index with a mark does not belong to its log
// (it is rebuilt before use). A program killed in the middle of a write leaves the mark, which
// tells the next start that a piece of a line at the end of the log is ours.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "core/Types.h"

struct LogsState {
    // Recording gates (-1 on): the master switch and the eight groups.
    std::int32_t EventsLogOn = 0;
    std::int32_t RecordRolls = 0;
    std::int32_t RecordPassesMisses = 0;
    std::int32_t RecordBetsWon = 0;
    std::int32_t RecordBetsLost = 0;
    std::int32_t RecordBetChanges = 0;
    std::int32_t RecordBankrollChanges = 0;
    std::int32_t RecordCheckStackChanges = 0;
    std::int32_t RecordShooterChanges = 0;
    std::int32_t KeepLatestRollOnTop = 0;       // each new roll line becomes the window's top line
    std::int32_t ClearEventsLogOnNewSession = 0;
    // -1 while another copy of the program, writing the log, keeps this one from recording:
    // EventsLogOn is 0 for the rest of this run, and the game saved keeps it on.
    std::int32_t EventsLogOnRefused = 0;

    std::int32_t EventsLogTopLine = 0;
    std::int32_t EventsLogOffset = 0;
    std::int32_t EventsLogWindowOpen = 0;
    // The Events Log window's place (window units) and font, kept in the game file.
    std::int32_t EventsLogWindowTop = 0, EventsLogWindowLeft = 0, EventsLogWindowHeight = 0, EventsLogWindowWidth = 0;
    std::int32_t EventsLogFontSize = 0, EventsLogFontBold = 0, EventsLogFontItalic = 0;
    std::string EventsLogLine;                  // scratch line of the writers
    std::string EventsLogGroupHeader;           // heading written last in the current group
};

extern LogsState Logs;

inline constexpr std::int32_t EventsLogPendingWriteMark = INT32_MIN + 0x4B565057;

// The longest log an index can reach: its records are signed 32-bit positions, so no byte past
// 2 GB - 1 has one. A longer log is refused from its size, before anything of it is read: no
// line is appended to it, no index built for it, and the window shows nothing of it.
inline constexpr std::int64_t EventsLogLengthLimit = INT32_MAX;

// The number of lines an open index knows: its records, less a write in progress (the records
// of its lines and its mark).
std::int64_t IndexedLineCount(std::FILE* index);

void ResetLogsState();

// Appends one line (no terminator; CR and LF inside it are written as blanks) and its
// position as the next index record: the write marked in the index, then the line, flushed to
// disk, then the mark taken off. A last line left without a terminator is cut away only when
// it is the piece of a line a killed write of ours left (below); any other is kept and ended
// with CR LF. An index that is missing or does not match the log is rebuilt first.
//
// The piece of a killed write: the index marks a write, the unended last line starts exactly
// where one of its lines was to start and is shorter than that line was to be, and every line
// of the log before it starts where the index says. The same rule holds wherever an unended
// last line is met: appending, and rebuilding the index (the window's reads and Find), which
// cuts such a piece too and indexes any other unended line as it stands.
// The first line written to a log locks it against other copies of the program (held while it
// is the log). Returns false, with LastErrorText set, whenever the line is not written (no log
// is set, a file cannot be opened or written, another copy holds the log, the log is too long
// for its index): the user is told once, here (the stop reason in Hyper-Drive), EventsLogOn is
// turned off, and nothing more is written until it is turned on again. Turned off because
// another copy holds the log, it is off for this run only (EventsLogOnRefused): the game saved
// keeps it on. A failed write cuts the log back to its last whole line and leaves the index to
// be rebuilt; a log in use by another copy is not changed at all, nor is one too long to take
// the line and its CR LF (the one its unended last line would get first included), which is
// told from the log's size and last byte before anything else of it is read or written.
bool AppendEventsLogLine(const std::string& line);

// The user's "Record events". Turned on, the log is asked for at once: while another copy of the
// program holds it, the user is told now (not at the next event) and recording stays off for
// this run, as at a refused line.
void SetEventsLogRecording(bool on);

// What a saved game keeps of EventsLogOn: the user's setting, on while another copy keeps this
// one from recording.
std::int32_t EventsLogOnToSave();

// While a batch is open the two files stay open between lines (the roll cycle holds one over a
// whole RollDice call) and lines reach the disk at least every 100 ms; ending the batch writes
// the rest and closes them. Batches nest. Outside a batch every line is written at once.
void BeginEventsLogBatch();
bool EndEventsLogBatch();

// Writes the lines of an open batch to disk now (for a reader of the files).
bool FlushEventsLog();

// Writes out and closes the log and its index now (before another file becomes the log);
// a batch still open reopens them at its next line.
bool CloseEventsLog();

// Tests: limitLogWrite, when set, lets only that many bytes of a log write reach the file
// (fewer than asked stand for a full disk); atStep is called at "write marked" (the index
// marks the write, no byte of it is in the log yet), "log partly written" (a write cut short),
// "log written" (the lines are in the log, the mark still on the index) and "index written".
void InstallEventsLogFaultHooks(std::function<std::size_t(std::size_t wanted)> limitLogWrite,
                                std::function<void(const char* step)> atStep);

// True when the index belongs to the log: both exist, carry the same modification time to
// the second, and the index's last record is the start of the log's last line. Never for a log
// longer than EventsLogLengthLimit, which is not read.
bool EventsLogIndexBelongs();

// Rebuilds the index from the log, written atomically, after cutting the piece a killed write
// of ours left (the rule above); returns false, with LastErrorText set, when it cannot be (a
// log longer than EventsLogLengthLimit is refused unread and left as it is, its index too).
bool BuildEventsLogRef();

// The log is Core.EventsLogPath; its index is "Events Log.ref" in the data folder, where the
// default log lies too (beside the log while no data folder is known).
std::string EventsLogIndexFile();
// The default log: "Events Log.txt" in the data folder.
std::string DefaultEventsLogFile();

// Deletes the log and its index (a new session that clears the log, the window's New). A log
// that another copy of the program writes is left as it is and the user told: false, failure
// empty. A file that cannot be deleted: false, with the path and the reason in failure.
bool RemoveEventsLogFiles(std::string& failure);

// Number of lines the index knows (IndexedLineCount); 0 when it is missing.
std::int32_t EventsLogLineCount();

// Money as plain decimal text: no thousands separators, no trailing zeros, a leading minus.
std::string MoneyText(Money amount);
