/*
 * Reads, checks and rewrites files of fixed 256-byte slots, the first holding the header and each
 * later one a session. Readers go through SessionsLogReader, whose Open validates the header
 * before Read or Next serves records out of a buffered window that Fill loads. Functions that
 * change a log take its lock first and hold it until they return, so what they check under the
 * lock still stands, for any copy that respects the lock, when they write. Replacements are built
 * whole and then put in place. Outcomes come back as return values, with the reason either
 * recorded through RecordError or handed back in a failure string.
 */
#include "logs/SessionsLogFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/Errors.h"
#include "logs/SessionsLog.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {

// One slot is 32 figures of 8 bytes. The header fills slot 0, so session s starts at byte s x 256
// with no further adjustment.
constexpr std::int64_t RecordBytes = 256;
constexpr std::int32_t BufferRecords = 256;       // 64 KiB read at a time

void DecodeRecord(const std::uint8_t* p, SessionRecord& record)
{
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = ReadInt64(p + 8 * i);
}

// The header of a checked log in bytes: its count, validated against the file's length.
SessionsLogOpen CheckHeader(const std::uint8_t* header, std::int64_t fileBytes, std::int32_t& count)
{
    // The count is stored before either check, so the caller can still report it when the log is
    // refused.
    count = ReadInt32(header + 92);
    if (!IsSessionsLogHeaderText(header)) return SessionsLogOpen::NotALog;
    // The subtraction takes off the header's slot: 1024 bytes give 4 - 1 = 3, so a count of 3
    // passes and 4 is refused. A file shorter than one slot gives -1, which refuses even a count
    // of 0.
    if (count < 0 || count > fileBytes / RecordBytes - 1) return SessionsLogOpen::BadCount;
    return SessionsLogOpen::Ok;
}

void RecordRefusal(const std::string& path, SessionsLogOpen why, const std::string& label)
{
    const std::int32_t number = why == SessionsLogOpen::Unreadable ? ErrPathFileAccess : ErrBadFileFormat;
    RecordError(SessionsLogRefusalText(path, why), number, label);
}

// A log copied to another name is read whole: one this long is refused.
constexpr std::size_t MaxCopiedLogBytes = 1u << 30;

// The lock for a change that deletes or replaces the whole file at path: false, with failure
// saying what was not done, when another copy of the program holds it. A file this copy cannot
// open for writing cannot be written by another either: the change goes ahead without the lock.
bool LockForWholeChange(FileLock& lock, const std::string& path, const char* notDone, std::string& failure)
{
    // Only InUse stops the change; every other result, a failed lock included, counts as
    // permission to go on.
    if (LockSessionsLog(lock, path, false, nullptr) != FileLockResult::InUse) return true;
    failure = path + "\ris in use by another copy of Kolvarin, so it has not been " + notDone;
    return false;
}

}  // namespace

// Both break points belong to the middle class because the comparisons are strict: with -500 and
// 500, a net of 500 is broke-even and 501 is won.
std::int32_t SessionClassOf(const SessionRecord& session, Money breakPointLow, Money breakPointHigh)
{
    const Money net = session[SessionStatNet];
    if (net > breakPointHigh) return SessionWon;
    if (net < breakPointLow) return SessionLost;
    return SessionBrokeEven;
}

const std::vector<std::string>& SessionStatNames()
{
    // The list is built on the first call and kept, so the returned reference stays valid.
    // Positions must match the record's field numbers, for example 5 for the handle and 8 for the
    // net.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"# Rolls",
                                      "# Bets Decided",
                                      "# Bets Won",
                                      "# Bets Lost",
                                      "# Bets Won/Lost (Net)",
                                      "$ Bets Decided (Handle)",
                                      "$ Bets Won",
                                      "$ Bets Lost",
                                      "$ Bets Won/Lost (Net)",
                                      "% Won or Lost (HA)",
                                      "Invested bankroll",
                                      "Ending bankroll"};
        // These follow the twelve names above, so CheckStack #0 is field 12 and CheckStack #19 is
        // field 31.
        for (int k = 0; k < 20; ++k) n.push_back("CheckStack #" + std::to_string(k));
        return n;
    }();
    return names;
}

SessionsLogReader::~SessionsLogReader() { Close(); }

// Zeroing the counts makes Read and Next refuse and empties the buffered window, so no record of
// the old file can be served. failed_ and countAsRead_ are left alone, which lets a caller ask for
// them after a refusal.
void SessionsLogReader::Close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
    count_ = 0;
    bufferCount_ = 0;
    next_ = 1;
}

SessionsLogOpen SessionsLogReader::Open(const std::string& path)
{
    Close();
    failed_ = false;
    countAsRead_ = 0;
    std::error_code ec;
    // The reader then has no open file and a count of 0, so reads simply return false without
    // setting failed_.
    if (path.empty() || !std::filesystem::exists(path, ec)) return SessionsLogOpen::Ok;   // no sessions yet
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return SessionsLogOpen::Unreadable;
    if (size == 0) return SessionsLogOpen::Ok;
    // The checks need 96 bytes, since the count occupies bytes 92 to 95.
    if (size < 96) return SessionsLogOpen::NotALog;
    file_ = OpenFileStreamToRead(path);
    if (!file_) return SessionsLogOpen::Unreadable;
    std::uint8_t header[96];
    if (std::fread(header, 1, sizeof header, file_) != sizeof header) {
        Close();
        return SessionsLogOpen::Unreadable;
    }
    std::int32_t count = 0;
    const SessionsLogOpen check = CheckHeader(header, static_cast<std::int64_t>(size), count);
    countAsRead_ = count;
    if (check != SessionsLogOpen::Ok) {
        Close();
        return check;
    }
    count_ = count;
    return SessionsLogOpen::Ok;
}

// Loads a window starting at the asked session, cut short at the end of the log: with 300
// sessions, Fill(1) takes 256 records and Fill(257) the remaining 44.
bool SessionsLogReader::Fill(std::int32_t first)
{
    // The window is emptied first, because a read that fails partway may already have overwritten
    // buffer_.
    bufferCount_ = 0;
    if (!file_ || first < 1 || first > count_) return false;
    const std::int32_t n = std::min(BufferRecords, count_ - first + 1);
    buffer_.resize(static_cast<std::size_t>(n * RecordBytes));
    if (std::fseek(file_, static_cast<long>(static_cast<std::int64_t>(first) * RecordBytes), SEEK_SET) != 0 ||
        std::fread(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        // This stays set until the next Open, so a caller whose Next loop has ended can tell a
        // read failure from the end of the log.
        failed_ = true;
        return false;
    }
    bufferFirst_ = first;
    bufferCount_ = n;
    return true;
}

bool SessionsLogReader::Read(std::int32_t session, SessionRecord& record)
{
    if (session < 1 || session > count_) return false;
    // A session outside the window moves it. Since the window begins at the asked session, reading
    // upwards refills once in 256 sessions, while stepping down refills at each step.
    if (session < bufferFirst_ || session >= bufferFirst_ + bufferCount_) {
        if (!Fill(session)) return false;
    }
    DecodeRecord(buffer_.data() + static_cast<std::size_t>(session - bufferFirst_) * RecordBytes, record);
    return true;
}

// Moves only the position: an earlier read failure is not cleared, and makes this return false.
bool SessionsLogReader::Rewind()
{
    next_ = 1;
    return !failed_;
}

bool SessionsLogReader::Next(SessionRecord& record)
{
    // next_ advances only after a successful read, so calling again after a failure tries the same
    // session.
    if (next_ > count_ || !Read(next_, record)) return false;
    ++next_;
    return true;
}

std::string SessionsLogRefusalText(const std::string& path, SessionsLogOpen why)
{
    switch (why) {
    case SessionsLogOpen::Unreadable: return path + "\rcannot be read.";
    case SessionsLogOpen::BadCount:
        return path + "\rhas been corrupted: its session count does not match its length.";
    default: return path + "\ris either from an older version, has been corrupted, or is not a true Kolvarin Sessions Log.";
    }
}

bool WriteEmptySessionsLog(const std::string& path)
{
    FileLock lock;
    if (LockSessionsLog(lock, path, true, "WriteEmptySessionsLog") != FileLockResult::Locked) return false;
    // Another kind of file at the path is never written over.
    SessionsLogReader existing;
    const SessionsLogOpen check = existing.Open(path);
    existing.Close();
    // A BadCount log passes, since its header text was recognised and it is about to be replaced
    // by an empty one.
    if (check == SessionsLogOpen::NotALog || check == SessionsLogOpen::Unreadable) {
        RecordRefusal(path, check, "WriteEmptySessionsLog");
        return false;
    }
    // A full slot is written, not just 96 bytes, because CheckHeader accepts a count of 0 only
    // from 256 bytes up.
    std::vector<std::uint8_t> bytes(RecordBytes, 0);
    FillSessionsLogHeader(bytes.data(), 0);
    std::string error;
    if (!WriteFileAtomically(path, bytes, error)) {
        RecordError(error, WriteErrorNumber(error), "WriteEmptySessionsLog");
        return false;
    }
    return true;
}

SessionsLogChange RemoveSessionsLog(const std::string& path, std::string& failure)
{
    // INT32_MAX means no limit: the count is then not read at all, and the file need not be a
    // Sessions Log.
    std::int32_t found = 0;
    return RemoveSessionsLogHoldingAtMost(path, INT32_MAX, found, failure);
}

SessionsLogChange RemoveSessionsLogHoldingAtMost(const std::string& path, std::int32_t agreed, std::int32_t& found,
                                                 std::string& failure)
{
    failure.clear();
    found = 0;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return SessionsLogChange::Made;
    FileLock lock;
    if (!LockForWholeChange(lock, path, "deleted.", failure)) return SessionsLogChange::InUse;
    if (agreed < INT32_MAX) {
        SessionsLogReader log;
        log.Open(path);
        found = log.Count();
        // If 12 sessions were agreed and 13 are found, the file stays. failure remains empty here,
        // so the caller has to word the message from found.
        if (found > agreed) return SessionsLogChange::Grew;
    }
    // A file that has vanished by now is no error for remove, so that too ends as Made.
    std::filesystem::remove(path, ec);
    if (!ec) return SessionsLogChange::Made;
    failure = path + " could not be deleted: " + ec.message();
    return SessionsLogChange::Failed;
}

SessionsLogChange CopySessionsLog(const std::string& from, const std::string& to, bool removeFrom, std::string& failure)
{
    failure.clear();
    std::error_code ec;
    // The same-file test also protects a rename: without it, removeFrom would delete the only copy
    // after writing it onto itself.
    if (!std::filesystem::exists(from, ec) || IsSameFile(from, to)) return SessionsLogChange::Made;
    FileLock fromLock, toLock;
    if (!LockForWholeChange(fromLock, from, removeFrom ? "renamed." : "copied.", failure) ||
        (std::filesystem::exists(to, ec) && !LockForWholeChange(toLock, to, "written over.", failure)))
        return SessionsLogChange::InUse;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(from, MaxCopiedLogBytes, bytes, error)) {
        failure = from + " could not be read: " + error;
        return SessionsLogChange::Failed;
    }
    if (!WriteFileAtomically(to, bytes, error)) {
        failure = to + " could not be written: " + error;
        return SessionsLogChange::Failed;
    }
    if (!removeFrom) return SessionsLogChange::Made;
    // The old file goes only once the new one is written, so a failure at any step leaves at least
    // one whole log.
    std::filesystem::remove(from, ec);
    if (!ec) return SessionsLogChange::Made;
    failure = from + " could not be deleted: " + ec.message();
    return SessionsLogChange::Failed;
}

bool SessionsDeleteRange(Money first, Money second, std::int32_t count, std::int32_t& lo, std::int32_t& hi)
{
    const auto whole = [](Money amount) {
        const double v = std::nearbyint(static_cast<double>(amount) / static_cast<double>(MoneyScale));
        // The clamp keeps the conversion to an integer defined for huge amounts; a clamped value
        // still lies outside 1..count and is refused below.
        return static_cast<std::int64_t>(std::clamp(v, -1e12, 1e12));
    };
    std::int64_t a = std::min(whole(first), whole(second));
    std::int64_t b = std::max(whole(first), whole(second));
    // Amounts 5 and 0 sort to a = 0, b = 5 and become 5..5. Two zeros stay 0 and fail the test for
    // a < 1, as does a negative amount paired with 0.
    if (a == 0) a = b;
    if (b == 0) b = a;
    if (a < 1 || b > count || a > b) return false;
    lo = static_cast<std::int32_t>(a);
    hi = static_cast<std::int32_t>(b);
    return true;
}

bool DeleteSessions(const std::string& path, std::int32_t lo, std::int32_t hi)
{
    const char* label = "Delete Sessions";
    FileLock lock;
    if (LockSessionsLog(lock, path, false, label) != FileLockResult::Locked) return false;
    SessionsLogReader log;
    const SessionsLogOpen check = log.Open(path);
    std::error_code ec;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path, ec));
    // A missing or empty file opens as Ok, so the size test is what turns it away here. Past this
    // point the file has a full header slot.
    if (check != SessionsLogOpen::Ok || ec || size < RecordBytes) {
        RecordRefusal(path, check == SessionsLogOpen::Ok ? SessionsLogOpen::NotALog : check, label);
        return false;
    }
    // The count is kept in n because Close sets the reader's own to 0.
    const std::int32_t n = log.Count();
    log.Close();
    // The copy offsets below rely on 1 <= lo <= hi <= n.
    if (lo < 1 || hi < lo || hi > n) {
        RecordError("No sessions deleted: sessions " + std::to_string(lo) + " to " + std::to_string(hi) +
                        " are not in the log of " + std::to_string(n),
                    ErrBadRecordNumber, label);
        return false;
    }
    // The log is copied through a buffer into its replacement, put in place whole: session s
    // is record s + 1, at byte s x 256; the later sessions move down over the removed ones and
    // the records behind the new count stay as they were, so the file keeps its length.
    const std::int64_t removed = hi - lo + 1;
    std::FILE* in = OpenFileStreamToRead(path);
    if (!in) {
        RecordRefusal(path, SessionsLogOpen::Unreadable, label);
        return false;
    }
    AtomicFileWriter out(path);
    std::string error;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(BufferRecords * RecordBytes));
    bool first = true;
    auto copy = [&](std::int64_t from, std::int64_t to) {   // bytes [from, to) of the log
        if (std::fseek(in, static_cast<long>(from), SEEK_SET) != 0) {
            error = "cannot read the file";
            return false;
        }
        while (from < to) {
            const auto want = static_cast<std::size_t>(std::min<std::int64_t>(to - from, static_cast<std::int64_t>(buffer.size())));
            if (std::fread(buffer.data(), 1, want, in) != want) {
                error = "cannot read the file";
                return false;
            }
            // The first chunk starts at byte 0 and holds at least 256 bytes, so the count lies
            // inside it. It is changed in the buffer only, not in the log being read.
            if (first) {
                WriteInt32(buffer.data() + 92, n - static_cast<std::int32_t>(removed));
                first = false;
            }
            if (!out.Write(buffer.data(), want, error)) return false;
            from += static_cast<std::int64_t>(want);
        }
        return true;
    };
    // With n = 10 and sessions 3 to 5 removed, the copies take bytes 0 to 768, 1536 to 2816, and
    // 2048 to the end. The first two fill 2048 bytes, exactly where the third begins, so the old
    // records 8 to 10 keep their places behind the new count of 7. When hi is n, the middle copy
    // is empty.
    const bool copied = out.Open(error) && copy(0, lo * RecordBytes) && copy((hi + 1) * RecordBytes, (n + 1) * RecordBytes) &&
                        copy((n - removed + 1) * RecordBytes, size);
    std::fclose(in);
    // A failed copy skips Commit, so the incomplete replacement is not put in place.
    if (!copied || !out.Commit(error)) {
        RecordError(error, WriteErrorNumber(error), label);
        return false;
    }
    return true;
}

std::int32_t FindSession(const std::string& path, std::int32_t from, std::int32_t direction, std::int32_t statistic,
                         double target, std::int32_t includeMask, Money breakPointLow, Money breakPointHigh)
{
    if (statistic < 0 || statistic >= SessionStatCount || (direction != 1 && direction != -1)) return 0;
    SessionsLogReader log;
    if (log.Open(path) != SessionsLogOpen::Ok) return 0;
    const std::int32_t n = log.Count();
    // The inner max keeps clamp's bounds in order for an empty log, whose loop below then runs
    // zero times.
    std::int32_t s = std::clamp(from, 1, std::max(1, n));
    SessionRecord record{};
    for (std::int32_t k = 0; k < n; ++k) {
        // Stepping comes before reading: with 5 sessions, from 4 and direction 1, the order is 5,
        // 1, 2, 3, 4.
        s += direction;
        if (s > n) s = 1;
        if (s < 1) s = n;
        if (!log.Read(s, record)) return 0;
        if (!SessionIncluded(SessionClassOf(record, breakPointLow, breakPointHigh), includeMask)) continue;
        // The comparison is exact, so target must be the very double this division yields.
        if (static_cast<double>(record[static_cast<std::size_t>(statistic)]) / static_cast<double>(MoneyScale) == target)
            return s;
    }
    return 0;
}

std::vector<SessionRow> ReadIncludedSessions(const std::string& path, std::int32_t from, std::int32_t rows,
                                             std::int32_t statistic, std::int32_t includeMask, Money breakPointLow,
                                             Money breakPointHigh)
{
    std::vector<SessionRow> out;
    if (statistic < 0 || statistic >= SessionStatCount || rows <= 0) return out;
    SessionsLogReader log;
    if (log.Open(path) != SessionsLogOpen::Ok) return out;
    SessionRecord record{};
    // rows limits the included sessions, not those examined, so numbers may skip: from 10 with 3
    // rows and session 11 excluded gives 10, 12 and 13. A read failure ends the list early,
    // keeping the rows found so far.
    for (std::int32_t s = std::max(1, from); s <= log.Count() && static_cast<std::int32_t>(out.size()) < rows; ++s) {
        if (!log.Read(s, record)) break;
        if (!SessionIncluded(SessionClassOf(record, breakPointLow, breakPointHigh), includeMask)) continue;
        out.push_back({s, record[static_cast<std::size_t>(statistic)]});
    }
    return out;
}
