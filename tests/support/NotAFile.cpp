/*
 * Makes things that are not regular files, names what stands at a path, and ends a test that waits
 * too long on one. MakeNotAFile and WhatStandsAt share the wording of NameOf, so a test can
 * compare WhatStandsAt with WhatWasMade to see that the thing is unchanged. HangGuard works
 * through the process's single alarm and one global buffer, so guards cannot be nested: the inner
 * one's end cancels the outer one's alarm.
 */
#include "support/NotAFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Global because a signal handler receives nothing but the signal number.
char Waiting[512];

// Runs inside a signal handler, so it keeps to write and _exit and leaves out stdio, whose locks
// the interrupted code may hold.
void EndTheWait(int)
{
    const char head[] = "\nThe test waited longer than it may on: ";
    (void)!::write(2, head, sizeof head - 1);
    (void)!::write(2, Waiting, std::strlen(Waiting));
    (void)!::write(2, "\n", 1);
    ::_exit(3);
}

bool OwnDevices()
{
    // Tried once per process and remembered. The process id in the probe's name keeps test
    // programs running side by side apart.
    static const int own = [] {
        const std::string probe = std::filesystem::temp_directory_path().string() + "/kolvarin-device-probe-" + std::to_string(::getpid());
        const bool made = ::mknod(probe.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        ::unlink(probe.c_str());
        return made ? 1 : 0;
    }();
    return own == 1;
}

} // namespace

const std::vector<NotAFile>& EveryKindOfNotAFile()
{
    static const std::vector<NotAFile> kinds = {NotAFile::Pipe, NotAFile::Device, NotAFile::Socket, NotAFile::Folder};
    return kinds;
}

const char* NameOf(NotAFile kind)
{
    switch (kind) {
    case NotAFile::Pipe: return "a named pipe";
    case NotAFile::Device: return "a device";
    case NotAFile::Socket: return "a socket";
    case NotAFile::Folder: return "a folder";
    }
    return "?";
}

bool MakeNotAFile(NotAFile kind, const std::string& path, std::string& error)
{
    int made = -1;
    switch (kind) {
    case NotAFile::Pipe: made = ::mkfifo(path.c_str(), 0644); break;
    case NotAFile::Device:
        made = OwnDevices() ? ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) : ::symlink("/dev/null", path.c_str());
        break;
    case NotAFile::Socket: {
        // Bound by its name in its own folder: a socket's address is short, a test's path long.
        const std::filesystem::path full(path);
        const std::string name = full.filename().string();
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The terminating zero needs a byte as well, so a name exactly as long as sun_path is
        // refused.
        if (name.size() >= sizeof address.sun_path) {
            error = "the name is too long for a socket";
            return false;
        }
        std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
        // Keeps the current folder open so that fchdir can return to it. The chdir below moves the
        // whole process, and it fails when path names no folder.
        const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        made = fd < 0 || here < 0 || ::chdir(full.parent_path().c_str()) != 0
                   ? -1
                   : ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // Saved because fchdir and close may overwrite the errno that the message at the end is
        // made from.
        const int err = errno;
        if (here >= 0) {
            (void)!::fchdir(here);
            ::close(here);
        }
        if (fd >= 0) ::close(fd);   // the socket's name stays
        errno = err;
        break;
    }
    case NotAFile::Folder: made = ::mkdir(path.c_str(), 0755); break;
    }
    if (made != 0) error = std::strerror(errno);
    return made == 0;
}

std::string WhatStandsAt(const std::string& path)
{
    struct stat info {};
    // stat follows links, so the link to /dev/null counts as a device just as a node does.
    if (::stat(path.c_str(), &info) != 0) return "nothing";
    if (S_ISFIFO(info.st_mode)) return NameOf(NotAFile::Pipe);
    if (S_ISCHR(info.st_mode)) return NameOf(NotAFile::Device);
    if (S_ISSOCK(info.st_mode)) return NameOf(NotAFile::Socket);
    if (S_ISDIR(info.st_mode)) {
        std::error_code ec;
        return std::filesystem::is_empty(path, ec) ? NameOf(NotAFile::Folder) : "a folder with something in it";
    }
    if (S_ISREG(info.st_mode)) return "a regular file of " + std::to_string(info.st_size) + " bytes";
    return "something else";
}

std::string WhatWasMade(NotAFile kind) { return NameOf(kind); }

HangGuard::HangGuard(const std::string& what, unsigned seconds)
{
    std::strncpy(Waiting, what.c_str(), sizeof Waiting - 1);
    // strncpy writes no terminator when the text fills the space it is given.
    Waiting[sizeof Waiting - 1] = '\0';
    std::signal(SIGALRM, EndTheWait);
    ::alarm(seconds);
}

HangGuard::~HangGuard()
{
    ::alarm(0);
    // Follows the cancelled alarm, because the default action of SIGALRM ends the process.
    std::signal(SIGALRM, SIG_DFL);
}
