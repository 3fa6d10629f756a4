// Advisory locks between copies of the program: an exclusive lock on a whole file, held
// through an open file description (F_OFD_SETLK). The lock belongs to the holder, not to the
// process: two holders in one program exclude each other as two programs do, and the lock ends
// when the holder lets go or the program ends, however it ends. Only copies that ask for the
// lock are kept out; other programs may still read and write the file.
#pragma once

#include <string>

// A lock lets go when it goes out of scope too.
struct FileLock {
    int Fd = -1;              // the description that holds the lock; -1 when none is held
    std::string Path;         // the path it was taken on
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
};

enum class FileLockResult {
    Locked,   // held now (also when it was held already on that very file)
    InUse,    // another holder has it: nothing was changed
    Failed,   // the file cannot be opened (missing, not writable, or no regular file); error says why
};

// Takes the lock on the file at path, created empty when create is set and it is missing. A
// lock held on another file (or on a file since removed or replaced at the path) is let go
// first.
FileLockResult LockFile(FileLock& lock, const std::string& path, bool create, std::string& error);

// Takes the lock as LockFile does, waiting while another holder has it, up to waitMs
// milliseconds (InUse after that). The lock taken is on the file that stands at path when it is
// taken: a holder that put a new file in place meanwhile (one that writes its file whole) leaves
// the waiter to lock the new one.
FileLockResult LockFileWaiting(FileLock& lock, const std::string& path, bool create, int waitMs, std::string& error);

// True when the lock is held on the file that stands at path now.
bool HoldsFileLock(const FileLock& lock, const std::string& path);

// Whether another holder has a lock on the file at path (false for a missing file).
bool FileLockedElsewhere(const FileLock& mine, const std::string& path);

// Whether a holder of this program has the lock on the file that stands at path now: the file
// is this copy's own (its Events Log, the dice roll file it records), not another copy's.
bool LockedByThisProgram(const std::string& path);

void UnlockFile(FileLock& lock);
