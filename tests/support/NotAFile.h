// Names that hold no regular file, made for real in a test's folder: a named pipe (mkfifo),
// a device (a null device node of the test's own where mknod is allowed, else a link to
// /dev/null), a socket (bound) and a folder. And a guard that ends a test which waits on one,
// so that a reader or writer that waits fails the test instead of holding up the run.
#pragma once

#include <string>
#include <vector>

enum class NotAFile { Pipe, Device, Socket, Folder };

const std::vector<NotAFile>& EveryKindOfNotAFile();
const char* NameOf(NotAFile kind);

// Makes the thing at path; false with a reason when it cannot be made.
bool MakeNotAFile(NotAFile kind, const std::string& path, std::string& error);
// Whether the thing made at path still stands there as it was made (an empty folder, the
// pipe, the device, the socket); what it is now, else.
std::string WhatStandsAt(const std::string& path);
std::string WhatWasMade(NotAFile kind);

// While it lives, a test that waits longer than `seconds` is ended with a message naming what
// it waited on (the process exits, so the test fails and the run goes on).
class HangGuard {
public:
    HangGuard(const std::string& what, unsigned seconds = 10);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
