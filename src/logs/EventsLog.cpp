#include "logs/EventsLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"

LogsState Logs;

namespace fs = std::filesystem;

namespace {

// The log and its index while lines are being appended. Lines go to Pending (the log's bytes)
// and PendingRecords (their index records) and reach the disk at a flush: outside a batch at
// once, inside a batch at least every FlushIntervalMs and at its end. A flush writes the lines,
// flushes them to disk, and only then writes their records, so the index never points past
// the log.
struct OpenLog {
    int Log = -1;
    int Index = -1;
    std::int64_t LogLength = 0;        // bytes of the log on disk
    std::int64_t RecordCount = 0;      // records of the index on disk
    std::string Pending;
    std::string PendingRecords;
    std::int64_t PendingLines = 0;
    std::int64_t LastFlush = 0;
    std::string LogPath;
    std::string IndexPath;
    int BatchDepth = 0;
    bool Failed = false;               // a write failed; nothing more is written until logging is on again
};
OpenLog Open;

// The lock on the log, held from the first line written to it for as long as it is the log,
// so that a second copy of the program never writes into it (nor into its index).
FileLock LogLock;

constexpr std::int64_t FlushIntervalMs = 100;
constexpr std::size_t FlushBytes = 1 << 16;

std::function<std::size_t(std::size_t)> LimitLogWrite;
std::function<void(const char*)> AtStep;

void Step(const char* step)
{
    if (AtStep) AtStep(step);
}

std::string ErrorText(int err) { return std::strerror(err); }

void WriteRecord(unsigned char out[4], std::int64_t position)
{
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(position));
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
    out[2] = static_cast<unsigned char>(v >> 16);
    out[3] = static_cast<unsigned char>(v >> 24);
}

std::int32_t ReadRecord(const unsigned char in[4])
{
    return static_cast<std::int32_t>(std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 |
                                     std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24);
}

void AppendRecord(std::string& out, std::int64_t value)
{
    unsigned char record[4];
    WriteRecord(record, value);
    out.append(reinterpret_cast<const char*>(record), 4);
}

// The mark of a write of `lines` lines that end just before position `end`.
std::string PendingWriteMarkRecords(std::int64_t lines, std::int64_t end)
{
    std::string mark;
    AppendRecord(mark, -lines);
    AppendRecord(mark, -end);
    AppendRecord(mark, EventsLogPendingWriteMark);
    return mark;
}

// Records first .. first + count - 1 (0-based) of an open index.
bool ReadRecords(std::FILE* index, std::int64_t first, std::int64_t count, std::vector<std::int64_t>& records)
{
    records.clear();
    if (std::fseek(index, static_cast<long>(first * 4), SEEK_SET) != 0) return false;
    unsigned char record[4];
    for (std::int64_t i = 0; i < count; ++i) {
        if (std::fread(record, 1, 4, index) != 4) return false;
        records.push_back(ReadRecord(record));
    }
    return true;
}

// A write in progress, as the mark at the end of an index tells it.
struct PendingWrite {
    std::int64_t FirstLine = 0;           // the lines the index knew before it (its first line's 0-based number)
    std::vector<std::int64_t> Starts;     // where its lines were to start (1-based), rising
    std::int64_t End = 0;                 // the position just past its last line
};

// False unless the index ends in a well-formed mark: whole records, the mark's three, at least
// one line's record before them, the lines' records rising from 1 and all before the end.
bool ReadPendingWrite(std::FILE* index, PendingWrite& write)
{
    if (std::fseek(index, 0, SEEK_END) != 0) return false;
    const std::int64_t bytes = std::ftell(index);
    if (bytes < 16 || bytes % 4 != 0) return false;
    const std::int64_t records = bytes / 4;
    std::vector<std::int64_t> mark;
    if (!ReadRecords(index, records - 3, 3, mark) || mark[2] != EventsLogPendingWriteMark) return false;
    const std::int64_t lines = -mark[0];
    write.End = -mark[1];
    if (lines < 1 || lines > records - 3 || write.End < 2) return false;
    write.FirstLine = records - 3 - lines;
    if (!ReadRecords(index, write.FirstLine, lines, write.Starts)) return false;
    for (std::size_t i = 0; i < write.Starts.size(); ++i)
        if (write.Starts[i] < 1 || write.Starts[i] >= write.End || (i > 0 && write.Starts[i] <= write.Starts[i - 1])) return false;
    return true;
}

// Whether the lines of the log's first `upTo` bytes start exactly at the index's first `lines`
// records, no more and no fewer.
bool LinesStartAsIndexed(const std::string& logPath, std::FILE* index, std::int64_t upTo, std::int64_t lines)
{
    std::FILE* log = OpenFileStreamToRead(logPath);
    if (!log) return false;
    if (std::fseek(index, 0, SEEK_SET) != 0) {
        std::fclose(log);
        return false;
    }
    std::int64_t position = 1, matched = 0;
    bool lineStart = true, same = true;
    char buffer[1 << 14];
    while (same && position <= upTo) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(sizeof buffer, upTo - position + 1));
        if (std::fread(buffer, 1, want, log) != want) {
            same = false;
            break;
        }
        for (std::size_t i = 0; i < want && same; ++i, ++position) {
            if (lineStart) {
                unsigned char record[4];
                same = matched < lines && std::fread(record, 1, 4, index) == 4 && ReadRecord(record) == position;
                ++matched;
                lineStart = false;
            }
            if (buffer[i] == '\n') lineStart = true;
        }
    }
    std::fclose(log);
    return same && matched == lines;
}

// Whether the unended last line, from position piece (1-based) to the log's end (length bytes),
// is the piece of a line that a killed write of ours left; if so, `lines` is the number of whole
// lines before it, whose records stay.
bool PieceOfOurKilledWrite(const std::string& logPath, const std::string& indexPath, std::int64_t piece,
                           std::int64_t length, std::int64_t& lines)
{
    std::FILE* index = OpenFileStreamToRead(indexPath);
    if (!index) return false;
    PendingWrite write;
    bool ours = ReadPendingWrite(index, write);
    if (ours) {
        const auto at = std::lower_bound(write.Starts.begin(), write.Starts.end(), piece);
        ours = at != write.Starts.end() && *at == piece;
        if (ours) {
            const auto j = at - write.Starts.begin();
            const std::int64_t meantEnd = at + 1 != write.Starts.end() ? *(at + 1) : write.End;
            lines = write.FirstLine + j;
            ours = length + 1 < meantEnd && LinesStartAsIndexed(logPath, index, piece - 1, lines);
        }
    }
    std::fclose(index);
    return ours;
}

// Writes all of data at offset; false with errno set when the disk takes less.
bool WriteAt(int fd, const char* data, std::size_t size, std::int64_t offset, bool limited)
{
    std::size_t allowed = size;
    if (limited && LimitLogWrite) allowed = std::min(size, LimitLogWrite(size));
    std::size_t done = 0;
    while (done < allowed) {
        const ssize_t n = ::pwrite(fd, data + done, allowed - done, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (done < size) {
        Step("log partly written");
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Gives the index the log's modification time, which is how a reader tells that the index
// belongs to the log.
void MatchIndexTime(const std::string& logPath, const std::string& indexPath)
{
    std::error_code ec;
    const auto t = fs::last_write_time(logPath, ec);
    if (!ec) fs::last_write_time(indexPath, t, ec);
}

void CloseHandles()
{
    if (Open.Log >= 0) ::close(Open.Log);
    if (Open.Index >= 0) ::close(Open.Index);
    Open.Log = Open.Index = -1;
}

// Tells the user once why nothing more is written and turns recording off until the user
// turns it on again (in Hyper-Drive the message becomes the run's stop reason).
bool StopRecording(const std::string& lastError, const std::string& message)
{
    Open.Pending.clear();
    Open.PendingRecords.clear();
    Open.PendingLines = 0;
    Open.Failed = true;
    Logs.EventsLogOn = 0;
    Game.LastErrorText = lastError + "\r occurred, at: AppendEventsLogLine";
    AskUser(message, "Events Log", 0, MbOk | MbPicture2);
    return false;
}

// The log or its index could not be opened or written.
bool FailFile(const std::string& what, const std::string& path, int err)
{
    return StopRecording(what + " \"" + path + "\", Error #" + std::to_string(err) + " (" + ErrorText(err) + ")",
                         what + "\r\r" + path + "\r(" + ErrorText(err) +
                             ")\r\rRecording events has been turned off. The log keeps every line written before the failure.");
}

// A write failed: the log is cut back to its last whole line, the index is no longer trusted
// (it is removed, to be rebuilt when next needed), the user is told once, and recording stops
// until it is turned on again.
bool FailWrite(const std::string& what, const std::string& path, int err)
{
    if (Open.Log >= 0) {
        if (::ftruncate(Open.Log, static_cast<off_t>(Open.LogLength)) == 0) ::fsync(Open.Log);
    }
    CloseHandles();
    std::error_code ec;
    fs::remove(Open.IndexPath, ec);
    return FailFile(what, path, err);
}

// Another copy of the program writes this log: this one leaves it as it is and stops for the
// rest of its run; the game keeps the user's setting.
bool FailInUse(const std::string& path)
{
    CloseHandles();
    Logs.EventsLogOnRefused = FlagOn;
    return StopRecording("The Events Log \"" + path + "\" is in use by another copy of Kolvarin",
                         "The Events Log\r\r" + path +
                             "\r\ris in use by another copy of Kolvarin.\r\rRecording events has been turned off here for "
                             "this run (the game keeps it on); the log has not been changed.");
}

std::string TooLongText(const std::string& path) { return "The Events Log \"" + path + "\" is too long for its index"; }

// Whether a log of `length` bytes can take a line of `lineSize` bytes and its CR LF: the
// position just past them must still be one an index record can hold.
bool RoomForLine(std::int64_t length, std::size_t lineSize)
{
    return length + 1 + static_cast<std::int64_t>(lineSize) + 2 <= EventsLogLengthLimit;
}

// The log cannot take the line: it is left as it is, the user is told once, and recording stops.
bool FailTooLong(const std::string& path)
{
    return StopRecording(TooLongText(path), "The Events Log\r\r" + path +
                                                "\r\ris too long for its index (2 GB).\r\rRecording events has been "
                                                "turned off; start a new log to record again.");
}

// Writes the pending lines: first the mark of the write at the end of the index (the records
// of the lines, then the mark), then the lines, then the mark comes off and the records stay.
// A durable flush (at the time limit and at the end of a batch) also flushes the lines and the
// index to disk; one for room in memory only hands the bytes to the system, which keeps them
// through a kill of the program.
bool Flush(bool durable = true)
{
    if (Open.Pending.empty()) return !Open.Failed;
    if (durable) Open.LastFlush = MillisecondClock();
    const std::int64_t written = Open.LogLength + static_cast<std::int64_t>(Open.Pending.size());
    const std::string marked = Open.PendingRecords + PendingWriteMarkRecords(Open.PendingLines, written + 1);
    if (!WriteAt(Open.Index, marked.data(), marked.size(), Open.RecordCount * 4, false))
        return FailWrite("The Events Log index could not be written:", Open.IndexPath, errno);
    Step("write marked");
    if (!WriteAt(Open.Log, Open.Pending.data(), Open.Pending.size(), Open.LogLength, true))
        return FailWrite("The Events Log could not be written:", Open.LogPath, errno);
    if (durable && ::fdatasync(Open.Log) != 0)
        return FailWrite("The Events Log could not be flushed to disk:", Open.LogPath, errno);
    Step("log written");
    if (::ftruncate(Open.Index, static_cast<off_t>((Open.RecordCount + Open.PendingLines) * 4)) != 0 ||
        (durable && ::fdatasync(Open.Index) != 0)) {
        const int err = errno;
        Open.LogLength = written;   // the lines are whole in the log; only the index is lost
        return FailWrite("The Events Log index could not be written:", Open.IndexPath, err);
    }
    Step("index written");
    Open.LogLength = written;
    Open.RecordCount += Open.PendingLines;
    Open.Pending.clear();
    Open.PendingRecords.clear();
    Open.PendingLines = 0;
    MatchIndexTime(Open.LogPath, Open.IndexPath);
    return true;
}

bool CloseFiles()
{
    const bool ok = Open.Log < 0 || Flush();
    CloseHandles();
    return ok;
}

// The log's length, and the position just after its last line break (0 when it has none).
bool LastLineBreak(const std::string& path, std::int64_t& length, std::int64_t& afterBreak)
{
    std::error_code ec;
    length = static_cast<std::int64_t>(fs::file_size(path, ec));
    if (ec) return false;
    afterBreak = 0;
    std::FILE* f = OpenFileStreamToRead(path);
    if (!f) return false;
    char buffer[4096];
    std::int64_t end = length;
    while (end > 0) {
        const std::int64_t from = std::max<std::int64_t>(0, end - static_cast<std::int64_t>(sizeof buffer));
        std::fseek(f, static_cast<long>(from), SEEK_SET);
        const auto got = static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<std::size_t>(end - from), f));
        if (got != end - from) break;
        for (std::int64_t i = got - 1; i >= 0; --i)
            if (buffer[i] == '\n') {
                afterBreak = from + i + 1;
                std::fclose(f);
                return true;
            }
        end = from;
    }
    std::fclose(f);
    return true;
}

// Whether the two files carry the same modification time, to the second.
bool SameModificationSecond(const std::string& a, const std::string& b)
{
    std::error_code ec;
    const auto timeA = fs::last_write_time(a, ec);
    if (ec) return false;
    const auto timeB = fs::last_write_time(b, ec);
    if (ec) return false;
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    return duration_cast<seconds>(timeA.time_since_epoch()) == duration_cast<seconds>(timeB.time_since_epoch());
}

// What was done with an unended last line.
enum class Unended { None, Cut, Kept, Failed };

// The log's length, and whether it ends in a line break (an empty log does): its last byte is
// all that is read. False when it cannot be read (length is its size when that is known).
bool LogEndsInLineBreak(const std::string& path, std::int64_t& length, bool& ended)
{
    ended = true;
    std::error_code ec;
    length = static_cast<std::int64_t>(fs::file_size(path, ec));
    if (ec) return false;
    if (length == 0) return true;
    std::string why;
    const int fd = OpenFileToRead(path, why);
    if (fd < 0) return false;
    char last = 0;
    const bool read = ::pread(fd, &last, 1, static_cast<off_t>(length - 1)) == 1;
    ::close(fd);
    ended = last == '\n';
    return read;
}

// Whether the index ends in the mark of a write whose lines were to run on past `length`: the
// one case in which an unended last line can be the piece of a killed write of ours (that piece
// is shorter than the line it was to be).
bool MarkedWriteRunsPast(const std::string& indexPath, std::int64_t length)
{
    std::FILE* index = OpenFileStreamToRead(indexPath);
    if (!index) return false;
    PendingWrite write;
    const bool runsPast = ReadPendingWrite(index, write) && write.End > length + 1;
    std::fclose(index);
    return runsPast;
}

// An unended last line of the log, by the one rule (PieceOfOurKilledWrite): the piece of a
// killed write of ours is cut away and the index keeps the records of the lines before it;
// any other unended line is kept as it stands (EndUnendedLastLine ends it). `length` is the
// log's length afterwards. Beyond its last byte the log is read only when the index marks a
// write that could have left such a piece. Failed (errno set) when the log or its index cannot
// be changed. The log's lock is held.
Unended SettleUnendedLastLine(const std::string& logPath, const std::string& indexPath, std::int64_t& length)
{
    bool ended = true;
    if (!LogEndsInLineBreak(logPath, length, ended) || ended) return Unended::None;
    if (!MarkedWriteRunsPast(indexPath, length)) return Unended::Kept;
    std::int64_t afterBreak = 0, lines = 0;
    if (!LastLineBreak(logPath, length, afterBreak) || afterBreak >= length ||
        !PieceOfOurKilledWrite(logPath, indexPath, afterBreak + 1, length, lines))
        return Unended::Kept;
    if (::truncate(logPath.c_str(), static_cast<off_t>(afterBreak)) != 0 ||
        ::truncate(indexPath.c_str(), static_cast<off_t>(lines * 4)) != 0)
        return Unended::Failed;
    length = afterBreak;
    MatchIndexTime(logPath, indexPath);
    return Unended::Cut;
}

// Ends the kept unended last line of a log of `length` bytes with CR LF; false (errno set) when
// it cannot be written.
bool EndUnendedLastLine(const std::string& logPath, std::int64_t length)
{
    std::string why;
    const int fd = OpenFileToWrite(logPath, O_WRONLY | O_APPEND, why);
    if (fd < 0 || !WriteAt(fd, "\r\n", 2, length, false)) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        errno = err;
        return false;
    }
    ::close(fd);
    return true;
}

// Opens the log and its index for appending, to take first a line of lineSize bytes.
bool OpenFiles(std::size_t lineSize)
{
    Open.LogPath = Core.EventsLogPath;
    Open.IndexPath = EventsLogIndexFile();
    if (Open.LogPath.empty())
        return StopRecording("No Events Log file is set", "No Events Log file is set.\r\rRecording events has been turned off.");
    std::error_code ec;
    const bool existed = fs::exists(Open.LogPath, ec);
    // Nothing is looked at or changed before the log is ours.
    std::string error;
    switch (LockFile(LogLock, Open.LogPath, true, error)) {
    case FileLockResult::Locked: break;
    case FileLockResult::InUse: return FailInUse(Open.LogPath);
    case FileLockResult::Failed:
        return StopRecording("The Events Log could not be opened: \"" + Open.LogPath + "\" (" + error + ")",
                             "The Events Log could not be opened:\r\r" + Open.LogPath + "\r(" + error +
                                 ")\r\rRecording events has been turned off.");
    }
    if (!existed) {
        fs::remove(Open.IndexPath, ec);        // an index without its log belongs to nothing
    } else {
        // Whether the log can take the line is told from its size and its last byte (and after a
        // killed write of ours, from what is left once its piece is cut), before any byte is
        // written to the log and before its index is checked or rebuilt.
        std::int64_t length = 0;
        const Unended last = SettleUnendedLastLine(Open.LogPath, Open.IndexPath, length);
        if (last == Unended::Failed) return FailFile("The Events Log could not be written:", Open.LogPath, errno);
        if (!RoomForLine(last == Unended::Kept ? length + 2 : length, lineSize)) return FailTooLong(Open.LogPath);
        if (last == Unended::Kept && !EndUnendedLastLine(Open.LogPath, length))
            return FailFile("The Events Log could not be written:", Open.LogPath, errno);
        if (!EventsLogIndexBelongs() && !BuildEventsLogRef()) {
            const std::string why = Game.LastErrorText;
            return StopRecording(why, "The Events Log index could not be written:\r\r" + Open.IndexPath +
                                          "\r\rRecording events has been turned off.");
        }
    }
    Open.Log = OpenFileToWrite(Open.LogPath, O_RDWR | O_CREAT, error);
    if (Open.Log < 0) return FailFile("The Events Log could not be opened:", Open.LogPath, errno);
    Open.Index = OpenFileToWrite(Open.IndexPath, O_RDWR | O_CREAT, error);
    if (Open.Index < 0) {
        const int err = errno;
        CloseHandles();
        return FailFile("The Events Log index could not be opened:", Open.IndexPath, err);
    }
    struct stat info {};
    Open.LogLength = ::fstat(Open.Log, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    Open.RecordCount = ::fstat(Open.Index, &info) == 0 ? static_cast<std::int64_t>(info.st_size) / 4 : 0;
    Open.LastFlush = MillisecondClock();
    return true;
}

// The last record of the index, when the index is intact and fresh: it carries the log's
// modification time (to the second), holds whole records, and its last record starts a line
// of the log (the first byte, or one just after a line break). 0 otherwise.
std::int64_t LastRecordOfFreshIndex(const std::string& logPath, const std::string& indexPath, std::int64_t logSize)
{
    if (!SameModificationSecond(logPath, indexPath)) return 0;
    std::error_code ec;
    const auto indexSize = static_cast<std::int64_t>(fs::file_size(indexPath, ec));
    if (ec || indexSize % 4 != 0 || indexSize == 0) return 0;
    std::FILE* index = OpenFileStreamToRead(indexPath);
    if (!index) return 0;
    unsigned char record[4];
    const bool read = std::fseek(index, static_cast<long>(indexSize - 4), SEEK_SET) == 0 && std::fread(record, 1, 4, index) == 4;
    std::fclose(index);
    const std::int64_t last = read ? ReadRecord(record) : 0;
    if (last < 1 || last > logSize) return 0;
    if (last == 1) return 1;
    std::FILE* log = OpenFileStreamToRead(logPath);
    if (!log) return 0;
    const bool lineStart = std::fseek(log, static_cast<long>(last - 2), SEEK_SET) == 0 && std::fgetc(log) == '\n';
    std::fclose(log);
    return lineStart ? last : 0;
}

} // namespace

void InstallEventsLogFaultHooks(std::function<std::size_t(std::size_t wanted)> limitLogWrite,
                                std::function<void(const char* step)> atStep)
{
    LimitLogWrite = std::move(limitLogWrite);
    AtStep = std::move(atStep);
}

void ResetLogsState()
{
    if (Open.Log >= 0 || Open.Index >= 0) CloseFiles();
    UnlockFile(LogLock);
    Open = OpenLog{};
    Logs = LogsState{};
}

std::string EventsLogIndexFile()
{
    if (!Core.DataFolder.empty()) return Core.DataFolder + "Events Log.ref";
    return (fs::path(Core.EventsLogPath).parent_path() / "Events Log.ref").generic_string();
}

std::string DefaultEventsLogFile() { return Core.DataFolder + "Events Log.txt"; }

bool RemoveEventsLogFiles(std::string& failure)
{
    failure.clear();
    CloseEventsLog();
    const std::string logPath = Core.EventsLogPath;
    if (FileLockedElsewhere(LogLock, logPath)) {
        Game.LastErrorText = "The Events Log \"" + logPath + "\" is in use by another copy of Kolvarin\r occurred, at: RemoveEventsLogFiles";
        AskUser("The Events Log\r\r" + logPath +
                    "\r\ris in use by another copy of Kolvarin, so it has not been emptied.",
                "Events Log", 0, MbOk | MbPicture2);
        return false;
    }
    UnlockFile(LogLock);
    for (const std::string& path : {EventsLogIndexFile(), logPath}) {
        std::error_code ec;
        fs::remove(path, ec);
        if (ec && failure.empty()) failure = path + " could not be deleted: " + ec.message();
    }
    return failure.empty();
}

bool AppendEventsLogLine(const std::string& line)
{
    // After a failed write nothing more is tried until the user turns recording on again.
    if (Open.Failed) {
        if (Logs.EventsLogOn == 0) return false;
        Open.Failed = false;
    }
    if (Open.Log < 0 && !OpenFiles(line.size())) return false;
    const std::int64_t position = Open.LogLength + static_cast<std::int64_t>(Open.Pending.size()) + 1;
    if (!RoomForLine(position - 1, line.size())) {
        const bool written = CloseFiles();
        if (!written) return false;   // told already
        return FailTooLong(Open.LogPath);
    }
    const std::size_t start = Open.Pending.size();
    Open.Pending += line;
    for (std::size_t i = start; i < Open.Pending.size(); ++i)
        if (Open.Pending[i] == '\r' || Open.Pending[i] == '\n') Open.Pending[i] = ' ';
    Open.Pending += "\r\n";
    unsigned char record[4];
    WriteRecord(record, position);
    Open.PendingRecords.append(reinterpret_cast<const char*>(record), 4);
    ++Open.PendingLines;

    // A roll line moves the top line: with its blanks at both ends removed it begins with
    // "Roll" (exact case). Blanks at the end matter only to a line of blanks, which has no word.
    const std::size_t word = line.find_first_not_of(' ');
    if (Logs.KeepLatestRollOnTop && word != std::string::npos && line.compare(word, 4, "Roll") == 0)
        Logs.EventsLogTopLine = static_cast<std::int32_t>(Open.RecordCount + Open.PendingLines);
    if (Open.BatchDepth == 0) return CloseFiles();
    // The lines a batch holds are written before the program waits for the user.
    static const bool registered = (RegisterWriteBeforeWaiting([] { FlushEventsLog(); }), true);
    (void)registered;
    if (MillisecondClock() - Open.LastFlush >= FlushIntervalMs) return Flush();
    if (Open.Pending.size() >= FlushBytes) return Flush(false);
    return true;
}

void SetEventsLogRecording(bool on)
{
    Logs.EventsLogOnRefused = 0;
    Logs.EventsLogOn = on ? FlagOn : 0;
    if (on && Open.Log < 0 && FileLockedElsewhere(LogLock, Core.EventsLogPath)) FailInUse(Core.EventsLogPath);
}

std::int32_t EventsLogOnToSave() { return Logs.EventsLogOnRefused && !Logs.EventsLogOn ? FlagOn : Logs.EventsLogOn; }

void BeginEventsLogBatch() { ++Open.BatchDepth; }

bool EndEventsLogBatch()
{
    if (Open.BatchDepth > 0) --Open.BatchDepth;
    if (Open.BatchDepth == 0 && Open.Log >= 0) return CloseFiles();
    return true;
}

bool FlushEventsLog() { return Open.Log < 0 || Flush(); }

bool CloseEventsLog()
{
    if (Open.Log >= 0) return CloseFiles();
    return true;
}

bool EventsLogIndexBelongs()
{
    const std::string logPath = Core.EventsLogPath;
    const std::string indexPath = EventsLogIndexFile();
    std::error_code ec;
    if (!fs::exists(logPath, ec) || !fs::exists(indexPath, ec)) return false;
    const auto logSize = static_cast<std::int64_t>(fs::file_size(logPath, ec));
    if (ec || logSize > EventsLogLengthLimit) return false;
    const auto indexSize = static_cast<std::int64_t>(fs::file_size(indexPath, ec));
    if (ec) return false;
    if (indexSize == 0 || logSize == 0) return indexSize == 0 && logSize == 0 && SameModificationSecond(logPath, indexPath);
    const std::int64_t last = LastRecordOfFreshIndex(logPath, indexPath, logSize);
    if (last < 1) return false;

    // The last record must be the start of the log's last line: from it to the end there is
    // at most the one terminator at the very end, however long the line is. What was found
    // is kept for the same two files unchanged, so a long last line is read once.
    struct Checked {
        std::string Log, Index;
        std::int64_t LogSize = -1, IndexSize = -1;
        fs::file_time_type LogTime, IndexTime;
    };
    static Checked checked;
    const auto logTime = fs::last_write_time(logPath, ec);
    const auto indexTime = fs::last_write_time(indexPath, ec);
    if (checked.Log == logPath && checked.Index == indexPath && checked.LogSize == logSize &&
        checked.IndexSize == indexSize && checked.LogTime == logTime && checked.IndexTime == indexTime)
        return true;
    std::FILE* log = OpenFileStreamToRead(logPath);
    if (!log) return false;
    bool oneLine = std::fseek(log, static_cast<long>(last - 1), SEEK_SET) == 0;
    char buffer[1 << 14];
    std::int64_t position = last - 1;
    while (oneLine && position < logSize - 1) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(sizeof buffer, logSize - 1 - position));
        if (std::fread(buffer, 1, want, log) != want) oneLine = false;
        else if (std::memchr(buffer, '\n', want) != nullptr) oneLine = false;
        position += static_cast<std::int64_t>(want);
    }
    std::fclose(log);
    if (oneLine) checked = Checked{logPath, indexPath, logSize, indexSize, logTime, indexTime};
    return oneLine;
}

bool BuildEventsLogRef()
{
    const std::string logPath = Core.EventsLogPath;
    const std::string indexPath = EventsLogIndexFile();
    const bool wasOpen = Open.Log >= 0;
    if (wasOpen && !CloseFiles()) return false;

    auto fail = [&](const std::string& what) {
        Game.LastErrorText = what + " \"" + indexPath + "\"\r occurred, at: BuildEventsLogRef";
        return false;
    };
    // The index is written only under the log's lock: while another copy writes the log, its
    // index is left to that copy. A log that is not ours yet is locked for the rebuild only.
    FileLock forRebuild;
    std::string lockError;
    if (!HoldsFileLock(LogLock, logPath) &&
        LockFile(forRebuild, logPath, false, lockError) == FileLockResult::InUse)
        return fail("The Events Log is in use by another copy of Kolvarin; not rebuilt:");
    // A log no index can reach is left unread, and its index as it is.
    const auto refuseTooLong = [&logPath] {
        Game.LastErrorText = TooLongText(logPath) + "\r occurred, at: BuildEventsLogRef";
        return false;
    };
    std::error_code ec;
    const auto size = static_cast<std::int64_t>(fs::file_size(logPath, ec));
    if (!ec && size > EventsLogLengthLimit) return refuseTooLong();
    // The piece of a line that a killed write of ours left is no line of the log; any other
    // unended line is indexed as it stands.
    std::int64_t length = 0;
    if (SettleUnendedLastLine(logPath, indexPath, length) == Unended::Failed)
        return fail("The Events Log could not be cut back to its last whole line (" + ErrorText(errno) + ") for");
    std::vector<std::uint8_t> records;
    if (std::FILE* log = OpenFileStreamToRead(logPath)) {
        std::vector<char> buffer(std::size_t{1} << 20);
        std::int64_t position = 1;           // of the buffer's first byte
        bool lineStart = true;
        bool tooLong = false;                // the log grew past the limit while it was read
        std::size_t got;
        while (!tooLong && (got = std::fread(buffer.data(), 1, buffer.size(), log)) > 0) {
            const char* const first = buffer.data();
            const char* const end = first + got;
            for (const char* at = first; at < end;) {
                if (lineStart) {
                    const std::int64_t start = position + (at - first);
                    if (start > EventsLogLengthLimit) {
                        tooLong = true;
                        break;
                    }
                    unsigned char record[4];
                    WriteRecord(record, start);
                    records.insert(records.end(), record, record + 4);
                    lineStart = false;
                }
                const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
                if (!lineEnd) break;
                at = lineEnd + 1;
                lineStart = true;
            }
            position += static_cast<std::int64_t>(got);
        }
        const bool readFailed = std::ferror(log) != 0;
        std::fclose(log);
        if (tooLong) return refuseTooLong();
        if (readFailed) return fail("The Events Log could not be read for");
    }
    // Written whole and flushed, folder and all, before it replaces the old index.
    std::string error;
    if (!WriteFileAtomically(indexPath, records, error)) return fail("The Events Log index could not be written (" + error + "):");
    MatchIndexTime(logPath, indexPath);
    if (wasOpen) return OpenFiles(0);
    return true;
}

std::int64_t IndexedLineCount(std::FILE* index)
{
    PendingWrite write;
    if (ReadPendingWrite(index, write)) return write.FirstLine;
    if (std::fseek(index, 0, SEEK_END) != 0) return 0;
    return std::ftell(index) / 4;
}

std::int32_t EventsLogLineCount()
{
    if (Open.Index >= 0) return static_cast<std::int32_t>(Open.RecordCount + Open.PendingLines);
    std::FILE* index = OpenFileStreamToRead(EventsLogIndexFile());
    if (!index) return 0;
    const std::int64_t lines = IndexedLineCount(index);
    std::fclose(index);
    return static_cast<std::int32_t>(std::min<std::int64_t>(lines, INT32_MAX));
}

std::string MoneyText(Money amount)
{
    const bool negative = amount < 0;
    // Work on the magnitude as unsigned so that the most negative amount has one too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / MoneyScale);
    std::uint64_t fraction = magnitude % MoneyScale;
    if (fraction != 0) {
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(fraction));
        int n = 4;
        while (n > 0 && digits[n - 1] == '0') --n;
        text += '.';
        text.append(digits, static_cast<std::size_t>(n));
    }
    return text;
}
