#include "logs/SessionsLog.h"

#include <algorithm>
#include <cstring>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

constexpr std::size_t MaxSessionsLogBytes = 256u * 1024u * 1024u;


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

bool IsSessionsLogHeaderText(const std::uint8_t* header)
{
    const std::string text(reinterpret_cast<const char*>(header), 92);
    return text.find("Data Format 5.0") != std::string::npos;
}

bool HoldsSessionsLogHeader(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 256 && IsSessionsLogHeaderText(bytes.data());
}

SessionsLogWrite AppendSessionRecord(const std::string& path, const SessionRecord& record)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::int32_t n = 0;
    if (FileExists(path)) {
        if (!ReadWholeFile(path, MaxSessionsLogBytes, bytes, error)) {
            RecordError(error, ErrPathFileAccess, "WriteSessionRecord");
            return SessionsLogWrite::Failed;
        }
        // An empty file is a log of no sessions, as its readers take it. Any other file, or a
        // count the file cannot hold, is left as it is.
        if (HoldsSessionsLogHeader(bytes)) n = ReadInt32(bytes.data() + 92);
        if (!bytes.empty() && (!HoldsSessionsLogHeader(bytes) || n < 0 || static_cast<std::size_t>(n) + 1 > bytes.size() / 256)) {
            RecordError(path + " is not a Sessions Log.", ErrBadFileFormat, "WriteSessionRecord");
            return SessionsLogWrite::NotASessionsLog;
        }
    }
    ++n;
    const std::size_t needed = 256u * (static_cast<std::size_t>(n) + 1);
    if (bytes.size() < needed) bytes.resize(needed, 0);
    for (int i = 0; i < SessionStatCount; ++i) WriteInt64(bytes.data() + 256 * n + 8 * i, record[At(i)]);
    std::string header = SessionsLogHeader;
    header.resize(92, ' ');
    std::memcpy(bytes.data(), header.data(), 92);
    WriteInt32(bytes.data() + 92, n);
    if (!WriteFileAtomically(path, bytes, error)) {
        RecordError(error, ErrDeviceIo, "WriteSessionRecord");
        return SessionsLogWrite::Failed;
    }
    return SessionsLogWrite::Written;
}
