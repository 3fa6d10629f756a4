/*
 * Wraps the POSIX file calls and std::filesystem for the engine's file and folder work. Opening
 * takes the same path for reading and writing: the name is looked at first, then opened without
 * waiting, then the open descriptor is checked again, because the name may have changed in
 * between. Only a descriptor that passes both looks reaches the caller, who then owns it and
 * closes it. Folder listing runs the names through the wildcard masks and sorts what is left.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Folds only A to Z, whatever the locale; the bytes of letters outside ASCII compare as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchMask(const char* name, const char* mask)
{
    // Iterative wildcard match with backtracking on the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        // The test for '*' keeps a star in the file name from using up the mask's star as a plain
        // character. A '?' takes one byte, so a two-byte UTF-8 letter needs two.
        if (*mask == '?' || (*mask && *mask != '*' && Lower(*mask) == Lower(*name))) {
            ++name;
            ++mask;
        } else if (*mask == '*') {
            star = mask++;
            resume = name;
        } else if (star) {
            // A mismatch lets the last star swallow one more character and tries again from there.
            // With "*ab" against "abab" the mask runs out after the first "ab"; the star then
            // grows over "a" and over "ab", and the second "ab" ends the match.
            mask = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*mask == '*') ++mask;
    return *mask == '\0';
}
} // namespace

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool NameIsTaken(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

namespace {

// What a file of this mode is, when it is not a regular file; empty for a regular one.
std::string KindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

// A refused name: the reason, and errno as the system would give for it.
int Refuse(const std::string& what, std::string& error)
{
    error = NotARegularFileReason(what);
    errno = what == "a folder" ? EISDIR : ENXIO;
    return -1;
}

// Checks an open descriptor: a regular file keeps it, in waiting mode again; anything else is
// closed and refused.
int KeepRegular(int fd, std::string& error)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Read before the close, which may change errno.
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    const std::string what = KindOfMode(info.st_mode);
    if (!what.empty()) {
        ::close(fd);
        return Refuse(what, error);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Nonblocking mode was wanted only for the open; the other status flags, such as O_APPEND,
    // stay as they were.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// The reason a failed open gives; a name that holds no regular file says what it holds.
std::string OpenFailure(const std::string& path, int err)
{
    std::string what;
    // The caller passes errno in as err because this look by name runs stat, which can overwrite
    // it.
    if (NotARegularFile(path, &what)) return NotARegularFileReason(what);
    return err == ENOENT ? "file not found" : std::strerror(err);
}

}  // namespace

bool NotARegularFile(const std::string& path, std::string* what)
{
    struct stat info {};
    // A name that cannot be looked up gives false and leaves what untouched, so the open that
    // follows reports the system's own reason.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    const std::string kind = KindOfMode(info.st_mode);
    if (what != nullptr) *what = kind;
    return !kind.empty();
}

std::string NotARegularFileReason(const std::string& what) { return "not a regular file (" + what + ")"; }

std::string OpenRefusalText(const std::string& reason)
{
    // The prefix has to match the text NotARegularFileReason builds; a change of wording there
    // must be made here too.
    if (reason == "file not found" || reason.rfind("not a regular file (", 0) == 0) return reason;
    return "cannot open the file (" + reason + ")";
}

int OpenFileToRead(const std::string& path, std::string& error)
{
    // A name that holds no regular file is not even opened (a device may act on an open).
    std::string what;
    if (NotARegularFile(path, &what)) return Refuse(what, error);
    // O_NONBLOCK keeps a pipe put there after the look from holding up the open, and O_NOCTTY
    // keeps a terminal from becoming the program's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = OpenFailure(path, errno);
        return -1;
    }
    return KeepRegular(fd, error);
}

std::FILE* OpenFileStreamToRead(const std::string& path, std::string* error)
{
    std::string why;
    const int fd = OpenFileToRead(path, why);
    std::FILE* stream = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (fd >= 0 && stream == nullptr) {
        // fdopen takes over the descriptor only when it succeeds, so after a failure it is still
        // ours to close.
        why = std::strerror(errno);
        ::close(fd);
    }
    if (stream == nullptr && error != nullptr) *error = why;
    return stream;
}

int OpenFileToWrite(const std::string& path, int flags, std::string& error, unsigned mode)
{
    std::string what;
    if (NotARegularFile(path, &what)) return Refuse(what, error);
    // Truncated only once it is known to be a regular file.
    const bool truncate = (flags & O_TRUNC) != 0;
    const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        error = OpenFailure(path, errno);
        return -1;
    }
    const int kept = KeepRegular(fd, error);
    if (kept >= 0 && truncate && ::ftruncate(kept, 0) != 0) {
        error = std::strerror(errno);
        ::close(kept);
        return -1;
    }
    return kept;
}

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        // A write may take fewer bytes than asked. If 60 of 100 are taken, the next call starts at
        // byte 60 with 40 left.
        const ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FolderExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

bool FolderIsWritable(const std::string& folder)
{
    if (!FolderExists(folder)) return false;
    // The process id keeps two running programs from using the same probe name.
    const std::string probe = WithTrailingSlash(folder) + ".kolvarin-write-test-" + std::to_string(::getpid());
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

bool CreateFolders(const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false when the folder was there already, so the outcome is
    // judged by looking for the folder.
    return FolderExists(folder);
}

bool PathFitsFileSystem(const std::string& path)
{
    if (path.size() >= PATH_MAX) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end - start > NAME_MAX) return false;
        start = end + 1;
    }
    return true;
}

std::string WithTrailingSlash(const std::string& folder)
{
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    if (f != "/") f += '/';
    return f;
}

bool MatchesFilePattern(const std::string& name, const std::string& pattern)
{
    std::size_t start = 0;
    // The bound includes the end, so an empty pattern still gives one round, with an empty mask
    // that matches nothing.
    while (start <= pattern.size()) {
        std::size_t end = pattern.find(';', start);
        if (end == std::string::npos) end = pattern.size();
        std::string mask = pattern.substr(start, end - start);
        mask.erase(0, mask.find_first_not_of(' '));
        mask.erase(mask.find_last_not_of(' ') + 1);
        // Taken literally, "*.*" would demand a dot and leave out names such as "README".
        if (mask == "*.*") mask = "*";
        if (!mask.empty() && MatchMask(name.c_str(), mask.c_str())) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        const std::string name = entry.path().filename().string();
        if (MatchesFilePattern(name, pattern)) names.push_back(name);
    }
    // Names equal but for case fall through to plain byte order, which keeps the result the same
    // from run to run: "B.txt" comes before "b.txt", and both after "a.txt".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto lowerLess = [](char x, char y) { return Lower(x) < Lower(y); };
        if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess)) return true;
        if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess)) return false;
        return a < b;
    });
    return names;
}

std::string RunningProgramFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return WithTrailingSlash(fs::current_path(ec).string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, and the folder under HOME is used instead.
    if (xdg && *xdg == '/') return WithTrailingSlash(std::string(xdg) + "/kolvarin");
    const char* home = std::getenv("HOME");
    return WithTrailingSlash(std::string(home && *home ? home : "/tmp") + "/.local/share/kolvarin");
}
