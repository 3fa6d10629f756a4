/*
 * Hands files to an unprivileged user and runs a test body as that user in a forked child. Call
 * GiveToOrdinaryUser first, while the process may still change owners. The child's exit status
 * carries its failed expectations back as the return value.
 */
#include "support/OrdinaryUser.h"

#include <cstdio>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

uid_t OrdinaryUser() { return ::geteuid() == 0 ? OrdinaryUserId : ::geteuid(); }

gid_t OrdinaryGroup() { return ::geteuid() == 0 ? OrdinaryGroupId : ::getegid(); }

bool GiveToOrdinaryUser(const std::filesystem::path& path)
{
    if (::lchown(path.c_str(), OrdinaryUser(), OrdinaryGroup()) != 0) return false;
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is not descended into.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return true;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
        if (::lchown(entry.path().c_str(), OrdinaryUser(), OrdinaryGroup()) != 0) return false;
    return !ec;
}

bool RunAsOrdinaryUser(const std::function<void()>& body)
{
    std::fflush(nullptr);   // what is buffered is printed once, by the parent
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The order matters: once setuid has given up root, the groups can no longer be changed.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(OrdinaryGroupId) != 0 || ::setuid(OrdinaryUserId) != 0)) {
            std::fprintf(stderr, "cannot become the ordinary user\n");
            ::_exit(2);
        }
        body();
        // _exit does not flush stdio, so failure messages still buffered would be lost.
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
