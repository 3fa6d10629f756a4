/*
 * Gives a fuzz run a private folder, a simulated clock and plain file helpers. ResetFuzzState ties
 * them together: it resets the program, points its folders into FuzzFolder, installs hooks that
 * read and advance Clock, and empties the message record. WriteFuzzFile and ReadFuzzFile then
 * carry bytes to and from the disk, and a check that fails ends in FuzzFailure, which aborts the
 * process.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "core/CoreState.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/StateReset.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {
// ResetFuzzState leaves this running, so a later input starts from the time the earlier one
// reached.
std::int64_t Clock = 1000;

void RemoveScratchFolder()
{
    // The error_code overload reports failure without throwing; an exception leaving an exit
    // handler would terminate the program.
    std::error_code ec;
    fs::remove_all(FuzzFolder(), ec);
}
}  // namespace

void FuzzFailure(const char* condition, const char* file, int line, const std::string& detail)
{
    std::fprintf(stderr, "\n==FUZZ CHECK FAILED== %s:%d: %s\n  %s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    // abort runs no exit handlers, so the scratch folder stays on disk after a failed check.
    std::abort();
}

const std::string& FuzzFolder()
{
    // Kept for the whole run (the exit handler still needs it). In memory where the machine has
    // a memory file system: the program flushes every file it writes to the disk.
    static const std::string& folder = *new std::string([] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path path = base / ("kolvarin-fuzz-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an aborted run may carry the same name; its
        // files must not leak into this run.
        fs::remove_all(path, ec);
        fs::create_directories(path);
        return path.string() + "/";
    }());
    // A static initialiser runs once, so repeated calls register the handler a single time.
    static const bool removedAtExit = std::atexit(RemoveScratchFolder) == 0;
    (void)removedAtExit;
    return folder;
}

ScriptedMessageBox& FuzzMessages()
{
    static ScriptedMessageBox box;
    return box;
}

void ResetFuzzState()
{
    ResetAllState();
    Core.DataFolder = FuzzFolder();
    Core.ProgramFolder = FuzzFolder();
    Core.EventsLogPath = FuzzFolder() + "Events Log.txt";
    // Waits move the clock on instead of sleeping, so a run never depends on the machine's load.
    InstallClockHook([] { return Clock; });
    // A wait of 0 or less still counts as 1, so a loop polling the clock gets to its deadline: 0
    // adds 1, 250 adds 250.
    InstallWaitHook([](std::int64_t ms) { Clock += ms > 0 ? ms : 1; });
    InstallYieldHook([] {});
    FuzzMessages().Shown.clear();
}

std::string WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr, "cannot create " + path);
    // An empty vector may hand over a null pointer, so size 0 skips fwrite.
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, f) == size, "cannot write " + path);
    // Buffered bytes may reach the file only at fclose, so a write error can first show here.
    FUZZ_CHECK(std::fclose(f) == 0, "cannot close " + path);
    return path;
}

std::string WriteFuzzFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    return WriteFuzzFile(name, bytes.data(), bytes.size());
}

std::vector<std::uint8_t> ReadFuzzFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::uint8_t buffer[1 << 14];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(f);
    }
    return bytes;
}

std::vector<std::uint8_t> GameSnapshot()
{
    auto image = std::make_unique<GameFileImage>();
    CaptureGameImage(*image);
    return EncodeGameFile(*image);
}

// The bytes 00 and FF give "2 bytes: 00 ff". The count is the full size even when the dump stops
// after 64 bytes.
std::string DescribeBytes(const std::vector<std::uint8_t>& bytes)
{
    std::string text = std::to_string(bytes.size()) + " bytes:";
    static const char hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size() && i < 64; ++i) {
        text += ' ';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 15];
    }
    if (bytes.size() > 64) text += " ...";
    return text;
}
