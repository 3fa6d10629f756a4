/*
 * Waits for a forked child and tells a death by SIGKILL from an ordinary exit, which gives false.
 */
#include "support/KilledChild.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

bool RunUntilKilled(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void KillThisProcess()
{
    ::kill(::getpid(), SIGKILL);
    // Keeps the noreturn promise should kill return.
    for (;;) ::pause();
}
