// Another copy of the program, in a process of its own: a child forked from the test takes
// what a running copy holds, through the program's own routines (the first line it writes to
// an Events Log, the roll it records into a dice roll file) or a file's lock alone, and keeps it
// until the test lets it go. The child starts with the test's state, as a second copy started
// on the same data folder does.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

class AnotherCopy {
public:
    // The child runs takeHold, tells whether it holds what it should, and keeps it.
    explicit AnotherCopy(const std::function<bool()>& takeHold);
    // A copy holding the lock of the file at path, as one writing the file does.
    static AnotherCopy HoldingTheLockOf(const std::string& path);
    ~AnotherCopy();
    AnotherCopy(const AnotherCopy&) = delete;
    AnotherCopy& operator=(const AnotherCopy&) = delete;

    bool Holds() const { return holds_; }
    // The copy ends (everything it held let go) and is waited for.
    void LetGo();

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holds_ = false;
};

// What a copy holding the lock of the file at path does, in the child (for a takeHold of more):
// each call takes a lock of its own, kept until the child ends, so that one child can hold
// several files. With create set, a missing file is made empty first. It is an object, so that
// it also serves where a function of the path alone is wanted.
struct TakeFileLockCall {
    bool operator()(const std::string& path, bool create = false) const;
};
inline constexpr TakeFileLockCall TakeFileLock{};

// Another copy ends `sessions` sessions into the log at path, one after the other, and is
// done; false when one of them was not written.
bool AnotherCopyEndsSessions(const std::string& path, int sessions);
