/*
 * One stat call fills a stamp with a file's identity, size and modification time, and the date
 * text is then made from the stamp alone, without another look at the disk.
 */
#include "platform/FileStamp.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>

bool ReadFileStamp(const std::string& path, FileStamp& stamp)
{
    // Cleared before any check, so a refused path cannot leave an earlier file's values behind.
    stamp = FileStamp{};
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp.Device = static_cast<std::uint64_t>(info.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.Size = static_cast<std::int64_t>(info.st_size);
    stamp.ModifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return true;
}

std::string FileDateText(const FileStamp& stamp)
{
    if (stamp.Size < 0) return {};
    const auto when = static_cast<std::time_t>(stamp.ModifiedSeconds);
    std::tm local {};
    localtime_r(&when, &local);
    // Hour 0 becomes 12 AM and hour 13 becomes 1 PM.
    int hour = local.tm_hour % 12;
    if (hour == 0) hour = 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, hour,
                  local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}
