// What tells a file apart from the same file changed: the file at a path (its device and inode,
// so a file put in its place is another), its size and its last modification time to the
// nanosecond the file system keeps. One stat reads it: cheap enough to ask before every use of
// a copy held in memory.
#pragma once

#include <cstdint>
#include <string>

struct FileStamp {
    std::uint64_t Device = 0, Inode = 0;
    std::int64_t Size = -1;                      // -1: no file was read
    std::int64_t ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at path (links followed); false, with the stamp empty, when
// there is none (missing, or not a regular file).
bool ReadFileStamp(const std::string& path, FileStamp& stamp);

// The stamp's modification time as the stored file dates write it ("M/D/YYYY h:mm:ss AM", local
// time); empty for an empty stamp.
std::string FileDateText(const FileStamp& stamp);
