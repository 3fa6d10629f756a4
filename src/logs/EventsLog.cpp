#include "logs/EventsLog.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"

LogsState Logs;

namespace fs = std::filesystem;

namespace {

// The open pair of files during a batch.
struct OpenLog {
    std::FILE* Log = nullptr;
    std::FILE* Index = nullptr;
    std::int64_t LogLength = 0;        // bytes in the log
    std::int64_t RecordCount = 0;      // records in the index
    std::string LogPath;
    std::string IndexPath;
    int BatchDepth = 0;
    bool Failed = false;
};
OpenLog Open;

// Buffers of the two streams, kept for the life of the program so that a batch allocates
// nothing per line.
char LogBuffer[1 << 16];
char IndexBuffer[1 << 12];

void SetFailure(const std::string& what, const std::string& path)
{
    Game.LastErrorText = what + " \"" + path + "\", Error #" + std::to_string(errno) +
                         "\r occurred, at: AppendEventsLogLine";
}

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

// Gives the index the log's modification time, which is how a reader tells that the
// index belongs to the log.
void MatchIndexTime(const std::string& logPath, const std::string& indexPath)
{
    std::error_code ec;
    const auto t = fs::last_write_time(logPath, ec);
    if (!ec) fs::last_write_time(indexPath, t, ec);
}

bool CloseFiles()
{
    bool ok = !Open.Failed;
    if (Open.Log && std::fclose(Open.Log) != 0) ok = false;
    if (Open.Index && std::fclose(Open.Index) != 0) ok = false;
    if (Open.Log || Open.Index) MatchIndexTime(Open.LogPath, Open.IndexPath);
    Open.Log = Open.Index = nullptr;
    if (!ok && !Open.Failed) SetFailure("The Events Log could not be written:", Open.LogPath);
    Open.Failed = false;
    return ok;
}

bool OpenFiles()
{
    Open.LogPath = Core.EventsLogPath;
    Open.IndexPath = EventsLogIndexFile();
    if (Open.LogPath.empty()) {
        Game.LastErrorText = "No Events Log file is set\r occurred, at: AppendEventsLogLine";
        return false;
    }
    std::error_code ec;
    if (!fs::exists(Open.LogPath, ec)) {
        fs::remove(Open.IndexPath, ec);        // an index without its log belongs to nothing
    } else if (!EventsLogIndexBelongs()) {
        if (!BuildEventsLogRef()) return false;
    }
    Open.Log = std::fopen(Open.LogPath.c_str(), "a+b");
    if (!Open.Log) {
        SetFailure("The Events Log could not be opened:", Open.LogPath);
        return false;
    }
    Open.Index = std::fopen(Open.IndexPath.c_str(), "ab");
    if (!Open.Index) {
        SetFailure("The Events Log index could not be opened:", Open.IndexPath);
        std::fclose(Open.Log);
        Open.Log = nullptr;
        return false;
    }
    std::setvbuf(Open.Log, LogBuffer, _IOFBF, sizeof LogBuffer);
    std::setvbuf(Open.Index, IndexBuffer, _IOFBF, sizeof IndexBuffer);
    std::fseek(Open.Log, 0, SEEK_END);
    Open.LogLength = std::ftell(Open.Log);
    std::fseek(Open.Index, 0, SEEK_END);
    Open.RecordCount = std::ftell(Open.Index) / 4;
    // A last line without its terminator is ended, so the new line starts a line of its own.
    if (Open.LogLength > 0) {
        std::fseek(Open.Log, -1, SEEK_END);
        const int last = std::fgetc(Open.Log);
        std::fseek(Open.Log, 0, SEEK_END);
        if (last != '\n') {
            if (std::fwrite("\r\n", 1, 2, Open.Log) != 2) Open.Failed = true;
            Open.LogLength += 2;
        }
    }
    return true;
}

} // namespace

void ResetLogsState()
{
    if (Open.Log || Open.Index) CloseFiles();
    Open.BatchDepth = 0;
    Logs = LogsState{};
}

std::string EventsLogIndexFile()
{
    if (!Core.ProgramFolder.empty()) return Core.ProgramFolder + "Events Log.ref";
    return (fs::path(Core.EventsLogPath).parent_path() / "Events Log.ref").generic_string();
}

bool AppendEventsLogLine(const std::string& line)
{
    if (!Open.Log && !OpenFiles()) return false;
    if (Open.LogLength + 1 > INT32_MAX) {
        Game.LastErrorText = "The Events Log is too long for its index\r occurred, at: AppendEventsLogLine";
        if (Open.BatchDepth == 0) CloseFiles();
        return false;
    }
    const std::int64_t position = Open.LogLength + 1;
    // The line first, then its record: a failure between the two leaves a line the next
    // check finds unindexed, never a record pointing past the log.
    bool ok = true;
    bool breaks = false;
    for (char c : line) breaks |= (c == '\r') | (c == '\n');
    if (!breaks) {
        ok = std::fwrite(line.data(), 1, line.size(), Open.Log) == line.size();
    } else {
        for (char c : line) {
            const char out = (c == '\r' || c == '\n') ? ' ' : c;
            if (std::fputc(out, Open.Log) == EOF) { ok = false; break; }
        }
    }
    if (ok && std::fwrite("\r\n", 1, 2, Open.Log) != 2) ok = false;
    unsigned char record[4];
    WriteRecord(record, position);
    if (ok && std::fwrite(record, 1, 4, Open.Index) != 4) ok = false;
    if (!ok) {
        Open.Failed = true;
        SetFailure("The Events Log could not be written:", Open.LogPath);
    }
    Open.LogLength += static_cast<std::int64_t>(line.size()) + 2;
    ++Open.RecordCount;

    if (Logs.KeepLatestRollOnTop) {
        const auto first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, 4, "Roll") == 0)
            Logs.EventsLogTopLine = static_cast<std::int32_t>(Open.RecordCount);
    }
    if (Open.BatchDepth == 0) ok = CloseFiles() && ok;
    return ok;
}

void BeginEventsLogBatch() { ++Open.BatchDepth; }

bool EndEventsLogBatch()
{
    if (Open.BatchDepth > 0) --Open.BatchDepth;
    if (Open.BatchDepth == 0 && (Open.Log || Open.Index)) return CloseFiles();
    return true;
}

bool CloseEventsLog()
{
    if (Open.Log || Open.Index) return CloseFiles();
    return true;
}

bool EventsLogIndexBelongs()
{
    const std::string logPath = Core.EventsLogPath;
    const std::string indexPath = EventsLogIndexFile();
    std::error_code ec;
    if (!fs::exists(logPath, ec) || !fs::exists(indexPath, ec)) return false;
    const auto logTime = fs::last_write_time(logPath, ec);
    if (ec) return false;
    const auto indexTime = fs::last_write_time(indexPath, ec);
    if (ec) return false;
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    if (duration_cast<seconds>(logTime.time_since_epoch()) != duration_cast<seconds>(indexTime.time_since_epoch()))
        return false;
    const auto logSize = static_cast<std::int64_t>(fs::file_size(logPath, ec));
    if (ec) return false;
    const auto indexSize = static_cast<std::int64_t>(fs::file_size(indexPath, ec));
    if (ec || indexSize % 4 != 0) return false;
    if (indexSize == 0) return logSize == 0;
    if (logSize == 0) return false;

    std::FILE* index = std::fopen(indexPath.c_str(), "rb");
    if (!index) return false;
    unsigned char record[4];
    std::fseek(index, static_cast<long>(indexSize - 4), SEEK_SET);
    const bool read = std::fread(record, 1, 4, index) == 4;
    std::fclose(index);
    if (!read) return false;
    const std::int64_t last = ReadRecord(record);
    if (last < 1 || last > logSize) return false;

    // The last record must be the start of the log's last line: the byte before it ends a
    // line, and from it to the end there is at most the one terminator at the very end.
    constexpr std::int64_t TailLimit = 1 << 16;
    const std::int64_t from = last - 2 >= 0 ? last - 2 : last - 1;
    if (logSize - from > TailLimit) return false;
    std::FILE* log = std::fopen(logPath.c_str(), "rb");
    if (!log) return false;
    std::vector<char> tail(static_cast<std::size_t>(logSize - from));
    std::fseek(log, static_cast<long>(from), SEEK_SET);
    const bool tailRead = std::fread(tail.data(), 1, tail.size(), log) == tail.size();
    std::fclose(log);
    if (!tailRead) return false;
    std::size_t start = 0;
    if (last >= 2) {
        if (tail[0] != '\n') return false;
        start = 1;
    }
    for (std::size_t i = start; i + 1 < tail.size(); ++i)
        if (tail[i] == '\n') return false;
    return true;
}

bool BuildEventsLogRef()
{
    const std::string logPath = Core.EventsLogPath;
    const std::string indexPath = EventsLogIndexFile();
    const bool wasOpen = Open.Log != nullptr;
    if (wasOpen) CloseFiles();

    std::FILE* log = std::fopen(logPath.c_str(), "rb");
    const std::string temp = indexPath + ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    auto fail = [&](const char* what) {
        if (log) std::fclose(log);
        if (out) std::fclose(out);
        std::error_code ec;
        fs::remove(temp, ec);
        Game.LastErrorText = std::string(what) + " \"" + indexPath + "\"\r occurred, at: BuildEventsLogRef";
        return false;
    };
    if (!out) return fail("The Events Log index could not be created:");
    if (log) {
        std::vector<unsigned char> records;
        std::int64_t position = 1;
        bool lineStart = true;
        char buffer[1 << 14];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, log)) > 0) {
            for (std::size_t i = 0; i < got; ++i, ++position) {
                if (lineStart) {
                    if (position > INT32_MAX) return fail("The Events Log is too long for its index:");
                    unsigned char record[4];
                    WriteRecord(record, position);
                    records.insert(records.end(), record, record + 4);
                    lineStart = false;
                }
                if (buffer[i] == '\n') lineStart = true;
            }
            if (records.size() >= (1u << 16)) {
                if (std::fwrite(records.data(), 1, records.size(), out) != records.size())
                    return fail("The Events Log index could not be written:");
                records.clear();
            }
        }
        if (std::ferror(log)) return fail("The Events Log could not be read for");
        if (!records.empty() && std::fwrite(records.data(), 1, records.size(), out) != records.size())
            return fail("The Events Log index could not be written:");
        std::fclose(log);
        log = nullptr;
    }
    if (std::fflush(out) != 0) return fail("The Events Log index could not be written:");
    const int closed = std::fclose(out);
    out = nullptr;
    if (closed != 0) return fail("The Events Log index could not be written:");
    std::error_code ec;
    fs::rename(temp, indexPath, ec);
    if (ec) return fail("The Events Log index could not be replaced:");
    MatchIndexTime(logPath, indexPath);
    if (wasOpen) return OpenFiles();
    return true;
}

std::int32_t EventsLogLineCount()
{
    if (Open.Index) return static_cast<std::int32_t>(Open.RecordCount);
    std::error_code ec;
    const auto size = fs::file_size(EventsLogIndexFile(), ec);
    return ec ? 0 : static_cast<std::int32_t>(size / 4);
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
