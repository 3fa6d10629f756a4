#include "platform/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<bool(const std::string&)> WriteFault;

std::string FolderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Reason(int err) { return std::strerror(err); }

}  // namespace

void InstallWriteFaultHook(std::function<bool(const std::string&)> hook) { WriteFault = std::move(hook); }

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool AtomicFileWriter::Open(std::string& error)
{
    Discard();
    std::string temp = path_ + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    fd_ = mkstemp(name.data());
    if (fd_ < 0) {
        error = "cannot create a file in " + FolderOf(path_) + " (" + Reason(errno) + ")";
        return false;
    }
    temp_ = name.data();
    return true;
}

bool AtomicFileWriter::Write(const std::uint8_t* data, std::size_t size, std::string& error)
{
    if (fd_ < 0) {
        error = "the file is not open for writing";
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd_, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot write the file (" + Reason(errno) + ")";
            Discard();
            return false;
        }
        done += static_cast<std::size_t>(n);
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
    if (::fsync(fd_) != 0) return fail("cannot flush the file to disk", errno);
    // New files get the usual permissions (the temporary file is created private).
    mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old {};
    mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    ::fchmod(fd_, mode);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("cannot close the file", errno);
    if (::rename(temp_.c_str(), path_.c_str()) != 0) return fail("cannot replace " + path_, errno);
    temp_.clear();
    // Make the rename itself durable.
    int dir = ::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    AtomicFileWriter writer(path);
    return writer.Open(error) && writer.Write(bytes.data(), bytes.size(), error) && writer.Commit(error);
}

bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error)
{
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        error = errno == ENOENT ? "file not found" : "cannot open the file (" + Reason(errno) + ")";
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return false;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        error = "the file is too large (" + std::to_string(info.st_size) + " bytes)";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return true;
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
    std::time_t when = info.st_mtime;
    std::tm local {};
    localtime_r(&when, &local);
    int hour = local.tm_hour % 12;
    if (hour == 0) hour = 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}
