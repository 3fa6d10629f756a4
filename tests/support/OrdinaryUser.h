// Runs a piece of a test as an ordinary user, for whom file permissions hold as they do for the
// program's users: the tests may run as root, who reads, writes and deletes past them. The piece
// runs in a child process (uid and gid OrdinaryUserId when the tests run as root, the tests' own
// user otherwise); its expectations are checked there, reported on the same output, and fail
// the test in the parent too.
#pragma once

#include <filesystem>
#include <functional>

#include <sys/types.h>

inline constexpr uid_t OrdinaryUserId = 65534;
inline constexpr gid_t OrdinaryGroupId = 65534;

// The user and group the piece runs as: files it is to own are given to them first.
uid_t OrdinaryUser();
gid_t OrdinaryGroup();

// Gives path, and everything below it when it is a folder, to the ordinary user and group (links
// themselves, not what they name). False when one could not be given.
bool GiveToOrdinaryUser(const std::filesystem::path& path);

// Forks; the child becomes the ordinary user and runs body. True when it did so and no
// expectation of the test failed in it.
bool RunAsOrdinaryUser(const std::function<void()>& body);
