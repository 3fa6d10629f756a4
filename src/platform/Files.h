// Folder and file queries the engine needs: existence, writability, the program's own folder
// and the sorted list of a folder's files matching a pattern. Paths use '/'; patterns and
// extensions compare without regard to case.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// True when a regular file stands at path (links followed).
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when anything stands at the name: a file, a folder, a named pipe, a device, a socket, or a
// symbolic link (also one that names nothing). A save asks before it writes over any of them.
bool NameIsTaken(const std::string& path);

// --- Files by name, never waited on -------------------------------------------------------
// Every reader and writer of the program opens its files through these, so that a name that
// holds no regular file (a named pipe, which would wait for another program at the open or the
// first read; a device; a socket; a folder) is refused with the reader's or writer's own
// message before anything is read from it, written to it or waited on, and is left as it is.
// The descriptors are opened without waiting (O_NONBLOCK, O_NOCTTY) and looked at once open
// (fstat), so a pipe put at the name between a look by name and the open is refused as well.

// True when something that is not a regular file stands at path (links followed); what it
// is then goes to what ("a folder", "a named pipe", "a device", "a socket").
bool NotARegularFile(const std::string& path, std::string* what = nullptr);
// The reason a refused name gives: "not a regular file (a named pipe)" and so on.
std::string NotARegularFileReason(const std::string& what);

// Opens the file at path to read; the descriptor (close-on-exec, waiting reads) or -1 with a
// plain reason in error: "file not found", the system's reason, or NotARegularFileReason.
int OpenFileToRead(const std::string& path, std::string& error);
// The same as a binary stream; nullptr when it cannot be opened (error, when given, says why).
std::FILE* OpenFileStreamToRead(const std::string& path, std::string* error = nullptr);
// Opens the file at path to write: flags are O_WRONLY or O_RDWR with any of O_APPEND, O_CREAT
// and O_TRUNC (mode for a file created). -1 with a plain reason in error when it cannot be
// opened or holds no regular file (then nothing of it was truncated or written).
int OpenFileToWrite(const std::string& path, int flags, std::string& error, unsigned mode = 0644);
// What a reader tells of a file the calls above would not open, from their plain reason: "file
// not found" and the refusal of a name that holds no regular file as they stand, any other
// reason as "cannot open the file (reason)".
std::string OpenRefusalText(const std::string& reason);
// Writes all size bytes of data to the descriptor, again after an interrupted write; false, with
// errno set, when a write fails.
bool WriteAll(int fd, const void* data, std::size_t size);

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
