// Sessions Logs: one file per player of 256-byte records. Record 1 holds the header text
// "Kolvarin Sessions Log, Data Format 5.0" padded with blanks to 92 bytes and the session
// count (32-bit, bytes 92..95); record k + 1 holds session k as 32 Money values in
// SessionStat order. Records beyond count + 1 are stale and never read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/FileLock.h"

// The little-endian fields of a Sessions Log record: the count (32-bit) and the figures (64-bit).
inline std::int32_t ReadInt32(const std::uint8_t* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<std::int32_t>(v);
}
inline void WriteInt32(std::uint8_t* p, std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, v >>= 8) p[i] = static_cast<std::uint8_t>(v & 0xFF);
}
inline std::int64_t ReadInt64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}
inline void WriteInt64(std::uint8_t* p, std::int64_t value)
{
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i, v >>= 8) p[i] = static_cast<std::uint8_t>(v & 0xFF);
}

inline constexpr const char* SessionsLogHeader = "Kolvarin Sessions Log, Data Format 5.0";
inline constexpr int SessionStatCount = 32;
using SessionRecord = std::array<Money, SessionStatCount>;

// Puts the header text, padded with blanks to 92 bytes, and the count into record 1.
void FillSessionsLogHeader(std::uint8_t* record, std::int32_t count);

// Reads a log's session count and sessions; false when the file is missing or is not a
// Sessions Log of consistent size.
bool ReadSessionsLog(const std::string& path, std::int32_t& count, std::vector<SessionRecord>& sessions);

// The default log of a player: the data folder, the lower-cased name (folder separators
// made harmless) and ".slg".
std::string DefaultSessionsLogPath(const std::string& playerName);
// The data folder, the name as typed (folder separators made harmless) and ".slg": the log
// that replaces one that went missing from a path of the player's choosing.
std::string SessionsLogPathAsTyped(const std::string& playerName);

// Whether the 92 bytes of a header's text name a Sessions Log: "Data Format 5.0" occurs in
// them (the file dialog's test; every reader and writer of logs takes the same files).
bool IsSessionsLogHeaderText(const std::uint8_t* header);
// Whether a file's bytes are a Sessions Log: at least its first record, whose header text
// names one.
bool HoldsSessionsLogHeader(const std::vector<std::uint8_t>& bytes);

// Every change of a log (a session appended, sessions removed, the log emptied or deleted) is
// made under the log's lock, so that two copies of the program never change one log at once,
// and what the change reads of the log (its count) is read under the lock. A copy that cannot
// have the lock within the wait leaves the log as it is and says it is in use by another copy.
inline constexpr int SessionsLogLockWaitMs = 2000;
// Takes the lock for one change (the file created empty when create is set and it is missing);
// InUse and Failed are recorded in LastErrorText under label (when one is given), with the path
// and the reason.
FileLockResult LockSessionsLog(FileLock& lock, const std::string& path, bool create, const char* label);
// Tests: how long a change waits for the lock another copy holds (SessionsLogLockWaitMs).
void SetSessionsLogLockWait(int milliseconds);

enum class SessionsLogWrite { Written, NotASessionsLog, InUse, Failed };
// Appends one session to the log at path, raising its count: in place, the record after the
// last session flushed to disk before the count is written, so the time does not grow with the
// log (a missing or empty file becomes a new log, written whole and atomically). Only a
// Sessions Log (header checked), an empty or a missing file is written: any other file, a
// count the file cannot hold, a log another copy of the program holds (InUse), or a failed write
// is reported in LastErrorText (label "WriteSessionRecord"), and the sessions the file counts are
// then unchanged.
SessionsLogWrite AppendSessionRecord(const std::string& path, const SessionRecord& record);
