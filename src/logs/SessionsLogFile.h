// Reading and editing a Sessions Log as the Sessions window does: record by record, never the
// whole log in memory. A log is untrusted input: its header text and its session count are
// checked against the file's length before any record is read, and a file that is not a
// Sessions Log is refused, never written into.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "logs/SessionsLog.h"

// What opening a log found.
enum class SessionsLogOpen {
    Ok,            // a log (a missing or empty file reads as a log of no sessions)
    NotALog,       // too short for its header, or another file's header
    BadCount,      // a negative count, or more sessions than the file holds
    Unreadable,    // the file exists but cannot be read
};

// The figures of a session record by name (field numbers of SessionRecord).
inline constexpr int SessionStatHandle = 5;       // "$ Bets Decided (Handle)"
inline constexpr int SessionStatNet = 8;          // "$ Bets Won/Lost (Net)"

// The session classes, by the net against the break points (both ends Broke-even).
enum : std::int32_t { SessionWon = 0, SessionBrokeEven = 1, SessionLost = 2 };
std::int32_t SessionClassOf(const SessionRecord& session, Money breakPointLow, Money breakPointHigh);
// Include mask bits 1 Won, 2 Broke-even, 4 Lost.
inline bool SessionIncluded(std::int32_t sessionClass, std::int32_t includeMask)
{
    return (includeMask & (1 << sessionClass)) != 0;
}

// The names of the 32 session figures, in field order, as the statistic list shows them.
const std::vector<std::string>& SessionStatNames();

// A log opened for reading; closed when the reader goes. Sessions are numbered from 1.
class SessionsLogReader {
public:
    SessionsLogReader() = default;
    ~SessionsLogReader();
    SessionsLogReader(const SessionsLogReader&) = delete;
    SessionsLogReader& operator=(const SessionsLogReader&) = delete;

    SessionsLogOpen Open(const std::string& path);
    void Close();
    // The header's count, once opened (0 for a missing or empty file).
    std::int32_t Count() const { return count_; }
    // The header's count as it stood in the file, also when it was refused.
    std::int32_t CountAsRead() const { return countAsRead_; }
    // Session s (1..Count()); false when it cannot be read.
    bool Read(std::int32_t session, SessionRecord& record);
    // Sessions in order from the first; false at the end or on a read failure (Failed()).
    bool Rewind();
    bool Next(SessionRecord& record);
    bool Failed() const { return failed_; }

private:
    bool Fill(std::int32_t first);

    std::FILE* file_ = nullptr;
    std::int32_t count_ = 0;
    std::int32_t countAsRead_ = 0;
    std::int32_t next_ = 1;             // the next session Next() returns
    std::int32_t bufferFirst_ = 0;      // session in buffer_[0]
    std::int32_t bufferCount_ = 0;
    bool failed_ = false;
    std::vector<std::uint8_t> buffer_;
};

// The message for a log that was refused: the path, then why.
std::string SessionsLogRefusalText(const std::string& path, SessionsLogOpen why);

// Writes a log of no sessions at path (header only), replacing the log that stands there; a
// file there that is not a Sessions Log is refused. False with the reason in LastErrorText
// when it is refused, another copy of the program holds it, or it cannot be written.
bool WriteEmptySessionsLog(const std::string& path);

// How a change of a whole log (deleted, or copied to another name) came out.
enum class SessionsLogChange {
    Made,     // done, also when there was nothing to do
    InUse,    // another copy of the program holds a log the change would write or remove
    Failed,   // a file could not be read, written or deleted
    Grew,     // the log holds more sessions than the change was agreed for: nothing was changed
};

// Deletes the log at path under its lock (a missing file is nothing to delete), or any other file
// that copies of the program lock as they use it (the Events Log, a dice roll file being
// recorded): the lock is the same, and another holder of it, in this program or another, keeps
// the file. InUse or Failed, with the path and the reason in failure,
// when another copy of the program holds it or it cannot be deleted; it then stays as it is.
SessionsLogChange RemoveSessionsLog(const std::string& path, std::string& failure);
// The same for a log the user agreed to empty as it held `agreed` sessions: its count is read
// under the lock, and a log that holds more by then (sessions another copy of the program ended
// into it since) is left as it is: Grew, with the count in found.
SessionsLogChange RemoveSessionsLogHoldingAtMost(const std::string& path, std::int32_t agreed, std::int32_t& found,
                                                 std::string& failure);

// Copies the log at from to the name to, written whole and atomically, and with removeFrom
// deletes it under its old name then (the log is renamed). Both are locked for the change, so
// that a session another copy of the program ends into either meanwhile is neither left out of
// the copy nor written into a file on its way out. A log that has no file yet, or that stands at
// to already (the same file by another name), is nothing to copy. InUse when another copy holds
// either of them: nothing is changed, and failure gives the path and says it is in use. Failed
// when from cannot be read or to written (nothing is changed), or from cannot be deleted after
// the copy (the copy then stays at to); failure gives the path and the reason.
SessionsLogChange CopySessionsLog(const std::string& from, const std::string& to, bool removeFrom, std::string& failure);

// The range "Delete selected" takes from the two typed amounts: each rounded to a whole
// number (halves to even), the smaller first; one of them 0 stands for the other. False when
// the range does not lie in 1..count.
bool SessionsDeleteRange(Money first, Money second, std::int32_t count, std::int32_t& lo, std::int32_t& hi);

// Removes sessions lo..hi from the log: the later sessions move down, the count falls by the
// number removed; records behind the new count stay in the file. The count is read again, under
// the log's lock, and the range checked against it; the log is written whole and atomically.
// False, with the reason in LastErrorText, when the range is out of the log, another copy of the
// program holds it, or the file is refused or cannot be written (the log is then unchanged).
bool DeleteSessions(const std::string& path, std::int32_t lo, std::int32_t hi);

// The session Find moves to: from session `from`, stepping by direction (+1 / -1) with
// wrapping, up to count times (so `from` itself is examined last), the first included session
// whose figure equals target. 0 when none does or the log cannot be read.
std::int32_t FindSession(const std::string& path, std::int32_t from, std::int32_t direction, std::int32_t statistic,
                         double target, std::int32_t includeMask, Money breakPointLow, Money breakPointHigh);

// Up to `rows` included sessions from session `from` on, as (session number, figure).
struct SessionRow {
    std::int32_t Session = 0;
    Money Value = 0;
};
std::vector<SessionRow> ReadIncludedSessions(const std::string& path, std::int32_t from, std::int32_t rows,
                                             std::int32_t statistic, std::int32_t includeMask, Money breakPointLow,
                                             Money breakPointHigh);
