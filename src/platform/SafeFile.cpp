#include "platform/SafeFile.h"

#include "platform/FileStamp.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace {

std::function<bool(const std::string&)> WriteFault;
std::function<bool(const std::string&)> ReadFault;
std::function<bool(const std::string&, const char*)> StepHook;
std::string JournalPath;

constexpr const char* TempMark = ".kvtmp-";
constexpr std::size_t TempMarkLength = std::char_traits<char>::length(TempMark);
constexpr std::size_t TempTailLength = 12;
// The longest name one folder entry can have, in bytes.
constexpr std::size_t NameMax = 255;
// The journal is read whole before each write; past this size it is shortened.
constexpr std::size_t JournalCompactBytes = 64 * 1024;
constexpr std::size_t JournalReadLimit = 16 * 1024 * 1024;

std::string FolderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Reason(int err) { return std::strerror(err); }

// The most symbolic links followed from one path, as the system itself follows.
constexpr int LinkLimit = 40;

// The file a path names: while the path is a symbolic link, what the link names, a relative
// target taken from the link's own folder. A link that names nothing yet (dangling) gives the
// path it names, so that the write creates that file. The folders on the way are left to the
// system, so ".." in a target steps out of the folder the link really lies in.
bool FollowLinks(const std::string& path, std::string& file, std::string& error)
{
    file = path;
    for (int followed = 0; followed <= LinkLimit; ++followed) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        // A link's size is the length of what it names (0 for some of the system's own).
        std::string named(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(file.c_str(), named.data(), named.size());
        if (n < 0 || static_cast<std::size_t>(n) >= named.size()) {
            error = "cannot read the link " + file + " (" + Reason(n < 0 ? errno : ENAMETOOLONG) + ")";
            return false;
        }
        named.resize(static_cast<std::size_t>(n));
        if (named.empty()) {
            error = "cannot read the link " + file + " (" + Reason(ENOENT) + ")";
            return false;
        }
        if (named.front() != '/') {
            const std::string folder = FolderOf(file);
            named = (folder == "/" ? folder : folder + "/") + named;
        }
        file = std::move(named);
    }
    error = "cannot follow the link " + path + " (" + Reason(ELOOP) + ")";
    return false;
}

// True when a file is at path and this user may not write it: read-only to them, on a
// read-only file system, or marked unchangeable. The rename that puts a new file in place
// would replace such a file all the same, so every write asks first.
bool MayNotWrite(const std::string& path)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// Gives the new file the owner and group of the one it replaces, or the group alone, as far
// as this user may; else it stays this user's.
void KeepOwner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither is this user's to give: the new file stays theirs.
    }
}

bool StepFails(const std::string& path, const char* step) { return StepHook && StepHook(path, step); }

// --- The journal of temporary files -------------------------------------------------------
// One line per event: "B <pid> <length> <temporary path>" when a temporary file is begun,
// "E <pid> <length> <temporary path>" when it is ended (renamed, removed, or never created).

struct JournalEntry {
    long Pid = 0;
    std::string Temp;
    bool operator<(const JournalEntry& o) const { return Pid != o.Pid ? Pid < o.Pid : Temp < o.Temp; }
};

void AppendJournal(char kind, long pid, const std::string& temp)
{
    if (JournalPath.empty()) return;
    const std::string line = std::string(1, kind) + ' ' + std::to_string(pid) + ' ' + std::to_string(temp.size()) + ' ' +
                             temp + '\n';
    std::string error;
    int fd = OpenFileToWrite(JournalPath, O_WRONLY | O_APPEND | O_CREAT, error);
    if (fd < 0) return;   // without a journal the write still goes ahead; only the clean-up is lost
    WriteAll(fd, line.data(), line.size());
    ::close(fd);
}

// The temporary files begun and not ended, by whom; a damaged tail of the journal is ignored.
std::vector<JournalEntry> OpenJournalEntries(std::size_t& journalBytes)
{
    std::vector<JournalEntry> open;
    journalBytes = 0;
    if (JournalPath.empty()) return open;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(JournalPath, JournalReadLimit, bytes, error)) return open;
    journalBytes = bytes.size();
    std::set<JournalEntry> begun;
    std::size_t i = 0;
    auto number = [&](long& value) {
        const std::size_t start = i;
        value = 0;
        while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && i - start < 18) value = value * 10 + (bytes[i++] - '0');
        return i > start && i < bytes.size() && bytes[i++] == ' ';
    };
    while (i + 2 < bytes.size()) {
        const char kind = static_cast<char>(bytes[i]);
        if ((kind != 'B' && kind != 'E') || bytes[i + 1] != ' ') break;
        i += 2;
        long pid = 0, length = 0;
        if (!number(pid) || !number(length) || length <= 0 || static_cast<std::size_t>(length) > bytes.size() - i) break;
        JournalEntry entry{pid, std::string(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(i) + length)};
        i += static_cast<std::size_t>(length);
        if (i >= bytes.size() || bytes[i++] != '\n') break;
        if (kind == 'B') begun.insert(std::move(entry));
        else begun.erase(entry);
    }
    open.assign(begun.begin(), begun.end());
    return open;
}

bool ProcessRuns(long pid)
{
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The start of every temporary file name of a target: "<target>.kvtmp-", the random tail
// follows. A target whose own name leaves no room for the mark and the tail in one folder
// entry lends only the first bytes of its name (never part of a UTF-8 sequence). Two such
// targets that share those bytes share the stem, so the clean-up of one may remove what a
// killed write of the other left: only files on the journal, and only abandoned ones.
std::string TemporaryStem(const std::string& target)
{
    const auto slash = target.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    constexpr std::size_t room = NameMax - TempMarkLength - TempTailLength;
    std::size_t keep = target.size() - nameStart;
    if (keep > room) {
        keep = room;
        for (int back = 0; back < 3 && keep > 0 && (static_cast<unsigned char>(target[nameStart + keep]) & 0xC0) == 0x80; ++back)
            --keep;
    }
    return target.substr(0, nameStart + keep) + TempMark;
}

// A temporary file name of ours for some target: its stem and the random tail.
bool IsTemporaryName(const std::string& temp, const std::string& target)
{
    const std::string stem = TemporaryStem(target);
    return temp.size() == stem.size() + TempTailLength && temp.compare(0, stem.size(), stem) == 0;
}

bool IsTemporaryName(const std::string& temp)
{
    const auto mark = temp.rfind(TempMark);
    return mark != std::string::npos && mark > 0 && IsTemporaryName(temp, temp.substr(0, mark));
}

// Removes the abandoned temporary files of one target (or of every target when target is
// empty); returns the entries still open afterwards.
std::vector<JournalEntry> RemoveAbandoned(const std::string& target, std::size_t& journalBytes)
{
    std::vector<JournalEntry> still;
    for (const JournalEntry& entry : OpenJournalEntries(journalBytes)) {
        const bool mine = target.empty() ? IsTemporaryName(entry.Temp) : IsTemporaryName(entry.Temp, target);
        if (!mine || ProcessRuns(entry.Pid)) {
            still.push_back(entry);
            continue;
        }
        struct stat info {};
        if (::lstat(entry.Temp.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(entry.Temp.c_str());
        AppendJournal('E', entry.Pid, entry.Temp);
    }
    return still;
}

// Writes the journal again with only the entries still open (usually none).
void CompactJournal(const std::vector<JournalEntry>& still)
{
    // A name that holds no regular file is not the journal's to replace.
    if (JournalPath.empty() || NotARegularFile(JournalPath)) return;
    std::string text;
    for (const JournalEntry& e : still)
        text += "B " + std::to_string(e.Pid) + ' ' + std::to_string(e.Temp.size()) + ' ' + e.Temp + '\n';
    const std::string next = JournalPath + ".new";
    std::string error;
    int fd = OpenFileToWrite(next, O_WRONLY | O_CREAT | O_TRUNC, error);
    if (fd < 0) return;
    const bool ok = WriteAll(fd, text.data(), text.size());
    if (::close(fd) != 0 || !ok || ::rename(next.c_str(), JournalPath.c_str()) != 0) ::unlink(next.c_str());
}

std::string RandomTail()
{
    static std::mt19937_64 random = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid()),
                           static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
        return std::mt19937_64(seed);
    }();
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tail(TempTailLength, 'a');
    for (char& c : tail) c = Letters[random() % (sizeof Letters - 1)];
    return tail;
}

}  // namespace

void InstallWriteFaultHook(std::function<bool(const std::string&)> hook) { WriteFault = std::move(hook); }
void InstallReadFaultHook(std::function<bool(const std::string&)> hook) { ReadFault = std::move(hook); }
void InstallWriteStepHook(std::function<bool(const std::string&, const char*)> hook) { StepHook = std::move(hook); }

void SetAtomicWriteJournal(const std::string& journalPath) { JournalPath = journalPath; }
const std::string& AtomicWriteJournal() { return JournalPath; }

void RemoveAbandonedTemporaryFiles()
{
    std::size_t bytes = 0;
    CompactJournal(RemoveAbandoned(std::string(), bytes));
    if (!JournalPath.empty()) ::unlink((JournalPath + ".new").c_str());
}

bool FileToWrite(const std::string& path, std::string& file, std::string& error)
{
    if (!FollowLinks(path, file, error)) return false;
    if (MayNotWrite(file) || NotARegularFile(file)) {
        error = PathFileAccessReason;
        return false;
    }
    return true;
}

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        AppendJournal('E', static_cast<long>(::getpid()), temp_);
    }
    temp_.clear();
}

bool AtomicFileWriter::Open(std::string& error)
{
    Discard();
    replaced_ = false;
    if (!FileToWrite(path_, file_, error)) return false;
    // What a killed write of this file left goes first.
    std::size_t journalBytes = 0;
    const std::vector<JournalEntry> still = RemoveAbandoned(file_, journalBytes);
    if (journalBytes > JournalCompactBytes) CompactJournal(still);

    const long pid = static_cast<long>(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = TemporaryStem(file_) + RandomTail();
        AppendJournal('B', pid, temp);
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            temp_ = temp;
            return true;
        }
        const int err = errno;
        AppendJournal('E', pid, temp);   // not ours: never to be removed
        if (err != EEXIST) {
            error = "cannot create a file in " + FolderOf(file_) + " (" + Reason(err) + ")";
            return false;
        }
    }
    error = "cannot create a file in " + FolderOf(file_) + " (" + Reason(EEXIST) + ")";
    return false;
}

bool AtomicFileWriter::Write(const std::uint8_t* data, std::size_t size, std::string& error)
{
    if (fd_ < 0) {
        error = "the file is not open for writing";
        return false;
    }
    const bool refused = StepFails(path_, "written");
    if (refused || !WriteAll(fd_, data, size)) {
        error = "cannot write the file (" + Reason(refused ? ENOSPC : errno) + ")";
        Discard();
        return false;
    }
    return true;
}

bool AtomicFileWriter::Commit(std::string& error)
{
    auto fail = [&](const std::string& what, int err) {
        error = what + " (" + Reason(err) + ")";
        Discard();
        return false;
    };
    if (fd_ < 0) {
        error = "the file is not open for writing";
        return false;
    }
    if (WriteFault && WriteFault(path_)) return fail("cannot write the file", ENOSPC);
    if (StepFails(path_, "flushed")) return fail("cannot flush the file to disk", EIO);
    if (::fsync(fd_) != 0) return fail("cannot flush the file to disk", errno);
    // New files get the usual permissions (the temporary file is created private); a file
    // written again keeps its own, and its owner and group where this user may give them.
    mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old {};
    const bool existed = ::stat(file_.c_str(), &old) == 0;
    const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~mask);
    if (existed) KeepOwner(fd_, old);
    if (StepFails(path_, "mode set")) return fail("cannot set the file's permissions", EPERM);
    if (::fchmod(fd_, mode) != 0) return fail("cannot set the file's permissions", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("cannot close the file", errno);
    // Made read-only, or something else than a file put there, while it was written: still not
    // to be replaced.
    if (MayNotWrite(file_) || NotARegularFile(file_)) {
        error = PathFileAccessReason;
        Discard();
        return false;
    }
    if (StepFails(path_, "renamed")) return fail("cannot replace " + file_, EIO);
    if (::rename(temp_.c_str(), file_.c_str()) != 0) return fail("cannot replace " + file_, errno);
    AppendJournal('E', static_cast<long>(::getpid()), temp_);
    temp_.clear();
    replaced_ = true;
    // Make the rename itself durable.
    const bool folderFails = StepFails(path_, "folder flushed");
    int dir = ::open(FolderOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int err = dir < 0 ? errno : 0;
    if (dir >= 0) {
        if (::fsync(dir) != 0) err = errno;
        ::close(dir);
    }
    if (folderFails) err = EIO;
    if (err != 0) {
        error = "the file was replaced, but its folder " + FolderOf(file_) + " could not be flushed to disk (" + Reason(err) + ")";
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error,
                         bool* replaced)
{
    AtomicFileWriter writer(path);
    const bool ok = writer.Open(error) && writer.Write(bytes.data(), bytes.size(), error) && writer.Commit(error);
    if (replaced != nullptr) *replaced = writer.Replaced();
    return ok;
}

bool WriteFileInPlace(const std::string& path, std::int64_t offset, const std::uint8_t* data, std::size_t size,
                      bool durable, std::string& error)
{
    std::string why;
    int fd = OpenFileToWrite(path, O_WRONLY, why);
    if (fd < 0) {
        error = "cannot open the file (" + why + ")";
        return false;
    }
    // A write fault stands for a disk that fills up half-way through.
    const bool fault = WriteFault && WriteFault(path);
    const std::size_t room = fault ? size / 2 : size;
    std::size_t done = 0;
    int err = 0;
    while (done < room) {
        const ssize_t n = ::pwrite(fd, data + done, room - done, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (err == 0 && fault) err = ENOSPC;
    if (err == 0 && durable && ::fdatasync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        error = "cannot write the file (" + Reason(err) + ")";
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error)
{
    bytes.clear();
    std::string why;
    int fd = OpenFileToRead(path, why);
    if (fd < 0) {
        error = OpenRefusalText(why);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        error = "cannot open the file (" + Reason(errno) + ")";
        return false;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        error = "the file is too large (" + std::to_string(info.st_size) + " bytes)";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    // A fault stands for a device that fails half-way through the file.
    const std::size_t failAt = ReadFault && ReadFault(path) ? bytes.size() / 2 : SIZE_MAX;
    std::size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        if (done >= failAt) {
            err = EIO;
            break;
        }
        ssize_t n = ::read(fd, bytes.data() + done, std::min(bytes.size(), failAt) - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;   // 0: the file became shorter while it was read; what it holds now is all
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (err != 0) {
        bytes.clear();
        error = "cannot read the file after " + std::to_string(done) + " bytes (" + Reason(err) + ")";
        return false;
    }
    bytes.resize(done);
    return true;
}

bool MoveFileAside(const std::string& path, const std::string& note, std::string& movedTo, std::string& error)
{
    const std::string folder = FolderOf(path);
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    const std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate =
            prefix + stem + " (" + note + (n == 1 ? std::string() : " " + std::to_string(n)) + ")" + extension;
        // Never over another file: the name is taken only when nothing holds it.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            movedTo = candidate;
            int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: a second name, then the old one goes.
            if (::link(path.c_str(), candidate.c_str()) == 0) {
                ::unlink(path.c_str());
                movedTo = candidate;
                return true;
            }
            if (errno == EEXIST) continue;
        }
        error = "cannot rename it in " + folder + " (" + Reason(errno) + ")";
        return false;
    }
    error = "every name for it in " + folder + " is taken";
    return false;
}

bool RegularFileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FileDateText(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return {};
    FileStamp stamp;
    stamp.Size = static_cast<std::int64_t>(info.st_size);
    stamp.ModifiedSeconds = static_cast<std::int64_t>(info.st_mtime);
    return FileDateText(stamp);
}
