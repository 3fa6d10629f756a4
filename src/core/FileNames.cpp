/*
 * Matches a name as it reads against the raw bytes of a folder's entries, looking through the
 * folder only when lstat finds nothing at the path.
 */
#include "core/FileNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "core/CodePage.h"

std::string PathOnDisk(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as
    // standing there.
    if (path.empty() || ::lstat(path.c_str(), &info) == 0) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || !IsValidUtf8(name)) return path;
    std::vector<std::string> readingAsName;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!IsValidUtf8(entry) && Utf8FromWindows1252(entry) == name) readingAsName.push_back(entry);
    }
    if (readingAsName.empty()) return path;
    // Directory iteration has no fixed order; taking the smallest gives the same file each time.
    return folder + *std::min_element(readingAsName.begin(), readingAsName.end());
}
