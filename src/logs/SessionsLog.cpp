#include "logs/SessionsLog.h"

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <system_error>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "logs/SessionsLogFile.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

constexpr std::size_t MaxSessionsLogBytes = 256u * 1024u * 1024u;

int LockWaitMs = SessionsLogLockWaitMs;

// A name as a file name: folder separators and leading dots made harmless.
std::string SafeFileName(std::string name)
{
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
    if (!name.empty() && name[0] == '.') name[0] = '_';
    return name;
}

}  // namespace

std::string DefaultSessionsLogPath(const std::string& playerName)
{
    return Core.DataFolder + SafeFileName(LowerCase(playerName)) + ".slg";
}

std::string SessionsLogPathAsTyped(const std::string& playerName)
{
    return Core.DataFolder + SafeFileName(playerName) + ".slg";
}

bool ReadSessionsLog(const std::string& path, std::int32_t& count, std::vector<SessionRecord>& sessions)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, MaxSessionsLogBytes, bytes, error) || bytes.size() < 256) return false;
    const std::int32_t n = ReadInt32(bytes.data() + 92);
    if (n < 0 || static_cast<std::size_t>(n) + 1 > bytes.size() / 256) return false;
    count = n;
    sessions.assign(At(n), SessionRecord{});
    for (std::int32_t k = 0; k < n; ++k)
        for (int i = 0; i < SessionStatCount; ++i)
            sessions[At(k)][At(i)] = ReadInt64(bytes.data() + 256 * (k + 1) + 8 * i);
    return true;
}

void FillSessionsLogHeader(std::uint8_t* record, std::int32_t count)
{
    std::string header = SessionsLogHeader;
    header.resize(92, ' ');
    std::memcpy(record, header.data(), 92);
    WriteInt32(record + 92, count);
}

bool IsSessionsLogHeaderText(const std::uint8_t* header)
{
    const std::string text(reinterpret_cast<const char*>(header), 92);
    return text.find("Data Format 5.0") != std::string::npos;
}

bool HoldsSessionsLogHeader(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 256 && IsSessionsLogHeaderText(bytes.data());
}

void SetSessionsLogLockWait(int milliseconds) { LockWaitMs = milliseconds; }

FileLockResult LockSessionsLog(FileLock& lock, const std::string& path, bool create, const char* label)
{
    std::string error;
    const FileLockResult result = LockFileWaiting(lock, path, create, LockWaitMs, error);
    if (label == nullptr) return result;
    if (result == FileLockResult::InUse)
        RecordError(path + "\ris in use by another copy of Kolvarin.", ErrPermissionDenied, label);
    else if (result == FileLockResult::Failed)
        RecordError(path + "\rcannot be opened (" + error + ").", ErrPathFileAccess, label);
    return result;
}

SessionsLogWrite AppendSessionRecord(const std::string& path, const SessionRecord& record)
{
    const char* label = "WriteSessionRecord";
    // Another copy of the program may be ending a session into the same log: the count is read,
    // and the session and the count written, only under the log's lock.
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    FileLock lock;
    switch (LockSessionsLog(lock, path, true, label)) {
    case FileLockResult::Locked: break;
    case FileLockResult::InUse: return SessionsLogWrite::InUse;
    case FileLockResult::Failed: return SessionsLogWrite::Failed;
    }
    // The reader's checks decide what is a log: a missing or empty file is one of no sessions;
    // a file with another header, or a count the file cannot hold, is left as it is.
    SessionsLogReader log;
    const SessionsLogOpen opened = log.Open(path);
    if (opened == SessionsLogOpen::Unreadable) {
        RecordError(SessionsLogRefusalText(path, opened), ErrPathFileAccess, label);
        return SessionsLogWrite::Failed;
    }
    if (opened != SessionsLogOpen::Ok) {
        RecordError(path + " is not a Sessions Log.", ErrBadFileFormat, label);
        return SessionsLogWrite::NotASessionsLog;
    }
    const std::int32_t n = log.Count();
    log.Close();
    if (n == INT32_MAX) {
        RecordError(path + " holds as many sessions as its count can tell.", ErrBadRecordNumber, label);
        return SessionsLogWrite::Failed;
    }

    std::uint8_t bytes[256] = {};
    for (int i = 0; i < SessionStatCount; ++i) WriteInt64(bytes + 8 * i, record[At(i)]);
    const auto size = std::filesystem::file_size(path, ec);
    std::string error;
    if (ec || size == 0) {
        // A new log: its header and first session put in place together.
        std::vector<std::uint8_t> file(512, 0);
        FillSessionsLogHeader(file.data(), 1);
        std::memcpy(file.data() + 256, bytes, 256);
        if (!WriteFileAtomically(path, file, error)) {
            // The empty file the lock was taken on goes again when it was not there before.
            if (!existed && std::filesystem::file_size(path, ec) == 0 && !ec) std::filesystem::remove(path, ec);
            RecordError(error, WriteErrorNumber(error), label);
            return SessionsLogWrite::Failed;
        }
        return SessionsLogWrite::Written;
    }
    // In place: the session after the last one (over a stale record there), flushed to disk
    // before the count that takes it in. A kill in between leaves the old count, and the next
    // session is written over the record that it does not count. The count, four bytes within
    // one disk block, is handed to the system, which keeps it through a kill of the program.
    const std::int64_t at = 256 * (static_cast<std::int64_t>(n) + 1);
    if (!WriteFileInPlace(path, at, bytes, sizeof bytes, true, error)) {
        if (static_cast<std::uintmax_t>(at) >= size) std::filesystem::resize_file(path, size, ec);
        RecordError(error, ErrDeviceIo, label);
        return SessionsLogWrite::Failed;
    }
    std::uint8_t count[4];
    WriteInt32(count, n + 1);
    if (!WriteFileInPlace(path, 92, count, sizeof count, false, error)) {
        RecordError(error, ErrDeviceIo, label);
        return SessionsLogWrite::Failed;
    }
    return SessionsLogWrite::Written;
}
