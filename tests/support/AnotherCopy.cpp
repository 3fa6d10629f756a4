/*
 * Forks a child that takes hold of something and keeps it until the parent lets go. Two pipes
 * carry the talk: the child reports 'y' or 'n' on one, then blocks reading the other, which ends
 * when the parent closes its end.
 */
#include "support/AnotherCopy.h"

#include <list>
#include <sys/wait.h>
#include <unistd.h>

#include "logs/SessionsLog.h"
#include "platform/FileLock.h"

AnotherCopy::AnotherCopy(const std::function<bool()>& takeHold)
{
    int ready[2], release[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(release) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const char held = takeHold() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        char none;
        (void)!::read(release[0], &none, 1);   // until the pipe closes
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    // Stays 'n' when the fork fails or the child dies before it reports, since the read then
    // brings no byte.
    char held = 'n';
    if (pid_ > 0) (void)!::read(ready[0], &held, 1);
    ::close(ready[0]);
    holds_ = held == 'y';
}

bool TakeFileLockCall::operator()(const std::string& path, bool create) const
{
    // A list leaves its elements in place as it grows, so locks taken earlier are not disturbed.
    static std::list<FileLock> locks;   // the child's, kept until it ends
    std::string error;
    return LockFile(locks.emplace_back(), path, create, error) == FileLockResult::Locked;
}

AnotherCopy AnotherCopy::HoldingTheLockOf(const std::string& path)
{
    return AnotherCopy([path] { return TakeFileLock(path); });
}

bool AnotherCopyEndsSessions(const std::string& path, int sessions)
{
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        bool written = true;
        for (int k = 1; k <= sessions; ++k) {
            SessionRecord r{};
            r[1] = k;
            written = AppendSessionRecord(path, r) == SessionsLogWrite::Written && written;
        }
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    // Goes round again when a signal interrupts the wait.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

AnotherCopy::~AnotherCopy() { LetGo(); }

void AnotherCopy::LetGo()
{
    // Must come before the wait: the child exits only once this end is closed. Setting both
    // members to -1 lets the destructor call LetGo again without effect.
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (pid_ <= 0) return;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
    }
    pid_ = -1;
}
