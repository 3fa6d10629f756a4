#include "platform/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace {

// The holders of this program that hold a lock now. Never destroyed: a holder that lives as
// long as the program (the Events Log's, the recorder's) lets go of its lock at exit, after the
// objects of this file are gone.
std::vector<const FileLock*>& Holders()
{
    static auto* holders = new std::vector<const FileLock*>;
    return *holders;
}

bool SameFile(int fd, const std::string& path)
{
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

struct flock WholeFile(short type)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;
    return l;
}

} // namespace

bool HoldsFileLock(const FileLock& lock, const std::string& path)
{
    return lock.Fd >= 0 && lock.Path == path && SameFile(lock.Fd, path);
}

FileLockResult LockFile(FileLock& lock, const std::string& path, bool create, std::string& error)
{
    if (HoldsFileLock(lock, path)) return FileLockResult::Locked;
    UnlockFile(lock);
    const int fd = OpenFileToWrite(path, O_RDWR | (create ? O_CREAT : 0), error);
    if (fd < 0) return FileLockResult::Failed;
    struct flock l = WholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &l) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EAGAIN || err == EACCES) return FileLockResult::InUse;
        error = std::strerror(err);
        return FileLockResult::Failed;
    }
    lock.Fd = fd;
    lock.Path = path;
    Holders().push_back(&lock);
    return FileLockResult::Locked;
}

FileLockResult LockFileWaiting(FileLock& lock, const std::string& path, bool create, int waitMs, std::string& error)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const FileLockResult result = LockFile(lock, path, create, error);
        if (result == FileLockResult::Failed) return result;
        if (result == FileLockResult::Locked) {
            if (HoldsFileLock(lock, path)) return result;
            UnlockFile(lock);   // the file was replaced while we waited for it: the new one is locked
        }
        if (Clock::now() >= deadline) return FileLockResult::InUse;
        if (result == FileLockResult::Locked) continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool FileLockedElsewhere(const FileLock& mine, const std::string& path)
{
    if (HoldsFileLock(mine, path)) return false;
    std::string error;
    const int fd = OpenFileToRead(path, error);
    if (fd < 0) return false;
    struct flock l = WholeFile(F_WRLCK);
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

FileLock::~FileLock() { UnlockFile(*this); }

bool LockedByThisProgram(const std::string& path)
{
    for (const FileLock* holder : Holders())
        if (SameFile(holder->Fd, path)) return true;
    return false;
}

void UnlockFile(FileLock& lock)
{
    if (lock.Fd >= 0) {
        ::close(lock.Fd);   // closing the description lets its lock go
        Holders().erase(std::remove(Holders().begin(), Holders().end(), &lock), Holders().end());
    }
    lock.Fd = -1;
    lock.Path.clear();
}
