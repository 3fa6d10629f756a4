// Folder and file queries the engine needs: existence, writability, the program's own folder
// and the sorted list of a folder's files matching a pattern. Paths use '/'; patterns and
// extensions compare without regard to case.
#pragma once

#include <string>
#include <vector>

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when both paths name one file: the same text, or two names (links, ".." steps) of a
// file that exists. An empty path names nothing.
bool IsSameFile(const std::string& a, const std::string& b);
// True when a file can be created in the folder (checked by creating and removing one).
bool FolderIsWritable(const std::string& folder);
// Creates the folder and its parents; false on failure.
bool CreateFolders(const std::string& folder);

// True when the file system takes the path as a name: every name in it (between its '/'s)
// at most 255 bytes, the whole at most 4,095 (4,096 with the closing zero), counted in UTF-8.
bool PathFitsFileSystem(const std::string& path);

// The folder with exactly one '/' at its end.
std::string WithTrailingSlash(const std::string& folder);

// The plain file names in folder matching a pattern of one or more ';'-separated wildcard
// masks ("*.stk", "*.bet;*.txt"; '*' and '?'), case-insensitively, sorted as a file list
// sorts them (without regard to case). A missing folder gives an empty list.
std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& pattern);
bool MatchesFilePattern(const std::string& name, const std::string& pattern);

// The folder holding the running program (from /proc/self/exe), with a trailing '/'.
std::string RunningProgramFolder();

// The user's data folder for Kolvarin: $XDG_DATA_HOME/kolvarin/, else
// $HOME/.local/share/kolvarin/ (not created here).
std::string UserDataFolder();
