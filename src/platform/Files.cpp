#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <climits>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchMask(const char* name, const char* mask)
{
    // Iterative wildcard match with backtracking on the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*mask == '?' || (*mask && *mask != '*' && Lower(*mask) == Lower(*name))) {
            ++name;
            ++mask;
        } else if (*mask == '*') {
            star = mask++;
            resume = name;
        } else if (star) {
            mask = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*mask == '*') ++mask;
    return *mask == '\0';
}
} // namespace

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

bool FolderIsWritable(const std::string& folder)
{
    if (!FolderExists(folder)) return false;
    const std::string probe = WithTrailingSlash(folder) + ".kolvarin-write-test-" + std::to_string(::getpid());
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
    }
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

bool CreateFolders(const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    return FolderExists(folder);
}

bool PathFitsFileSystem(const std::string& path)
{
    if (path.size() >= PATH_MAX) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end - start > NAME_MAX) return false;
        start = end + 1;
    }
    return true;
}

std::string WithTrailingSlash(const std::string& folder)
{
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    if (f != "/") f += '/';
    return f;
}

bool MatchesFilePattern(const std::string& name, const std::string& pattern)
{
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t end = pattern.find(';', start);
        if (end == std::string::npos) end = pattern.size();
        std::string mask = pattern.substr(start, end - start);
        mask.erase(0, mask.find_first_not_of(' '));
        mask.erase(mask.find_last_not_of(' ') + 1);
        if (mask == "*.*") mask = "*";
        if (!mask.empty() && MatchMask(name.c_str(), mask.c_str())) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        const std::string name = entry.path().filename().string();
        if (MatchesFilePattern(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto lowerLess = [](char x, char y) { return Lower(x) < Lower(y); };
        if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess)) return true;
        if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess)) return false;
        return a < b;
    });
    return names;
}

std::string RunningProgramFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return WithTrailingSlash(fs::current_path(ec).string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string UserDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return WithTrailingSlash(std::string(xdg) + "/kolvarin");
    const char* home = std::getenv("HOME");
    return WithTrailingSlash(std::string(home && *home ? home : "/tmp") + "/.local/share/kolvarin");
}
