// Whole-file reading and writing for the program's record files. Writing is atomic: the
// bytes go to a temporary file in the same folder ("<file>.kvtmp-" and a random tail, the
// file's name cut short where the whole would pass the 255 bytes a folder entry allows), are
// flushed to disk, and the temporary file is renamed over the target, so the old file
// survives any failure.
//
// A path that is a symbolic link (or a chain of them) is written where the link leads: the
// temporary file lies beside that file, in its folder and on its file system, and the link
// stays as it was. A link that names a file not there yet creates that file. A file that this
// user may not write (read-only to them) is never replaced: the write is refused with
// PathFileAccessReason and changes nothing. The file written again keeps its permissions, and
// its owner and group as far as this user may give them.
//
// A write that is killed leaves its temporary file behind. So that such files do not pile up,
// every temporary file is listed in a journal (one line when it is begun, one when it is ended)
// before it is created. The next write of the same file, and the next start of the program,
// remove the temporary files that a process no longer running began and never ended. Only
// files on that list are ever removed: a file that merely looks like one of ours stays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The reason an atomic write gives, whole, when this user may not write the file at the path, or
// when something that is not a regular file stands there (a folder, a named pipe, a device, a
// socket, which a rename would replace): the program's own description of run-time error 75,
// with which callers record it (WriteErrorNumber in core/Errors.h).
inline constexpr const char* PathFileAccessReason = "Path/File access error";

// A file written in pieces and put in place whole: the pieces go to a temporary file in the
// same folder, and Commit flushes it and renames it over the target. A writer dropped
// without a successful Commit removes its temporary file and leaves the target as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Each returns false with a plain reason in error; after a failure the writer is done.
    bool Open(std::string& error);
    bool Write(const std::uint8_t* data, std::size_t size, std::string& error);
    bool Commit(std::string& error);
    // True once Commit has put the new file in place, even when it then failed to flush the
    // folder (the new file may then not survive a power cut).
    bool Replaced() const { return replaced_; }

private:
    void Discard();
    std::string path_;
    std::string file_;   // the file written: path_, or where the links at path_ lead
    std::string temp_;
    int fd_ = -1;
    bool replaced_ = false;
};

// The file that a write to path goes to: where the symbolic links at path lead, or path
// itself when it is no link. False with a reason when the links cannot be followed (a loop of
// them), or with PathFileAccessReason when a file is there that this user may not write or
// something that is not a regular file.
// Every write here asks it first; a caller that puts a file in place by other means (a
// rename) asks it too.
bool FileToWrite(const std::string& path, std::string& file, std::string& error);

// Writes bytes to path atomically. On failure returns false with a plain reason in error;
// the file at path (if any) is untouched and no temporary file is left behind. A failure to
// flush the folder after the rename is reported too (the new file is then in place, but may
// not survive a power cut); replaced, when given, then tells that the new file is in place.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, bool* replaced = nullptr);

// Writes bytes into an existing file at offset (0-based), in place: for files every prefix of
// which is a valid file, such as a dice roll file being recorded. With durable set the file
// is flushed to disk as well. False with a plain reason when the file cannot be opened, takes
// fewer bytes than asked (a full disk) or cannot be flushed. The write fault hook below
// applies here too.
bool WriteFileInPlace(const std::string& path, std::int64_t offset, const std::uint8_t* data, std::size_t size,
                      bool durable, std::string& error);

// Reads a whole file of at most maxBytes bytes. False with a reason when it is missing,
// unreadable, larger than maxBytes, or a read fails part of the way through (the bytes read
// so far are not a file).
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error);

bool RegularFileExists(const std::string& path);

// Moves a file that could not be used out of the way, never over another file: "default.crp"
// with the note "could not be opened" becomes "default (could not be opened).crp" in the same
// folder, or "default (could not be opened 2).crp" and so on when that name is taken. True with
// the new path in movedTo; false with a plain reason in error (the file then stays).
bool MoveFileAside(const std::string& path, const std::string& note, std::string& movedTo, std::string& error);

// The last-modified date and time of a file as text ("M/D/YYYY h:mm:ss AM"), local time;
// empty when there is no such file. Writers and readers of stored file dates both use it.
std::string FileDateText(const std::string& path);

// Where the journal of temporary files lives (start-up puts it in the data folder); empty
// keeps no journal, and then nothing is ever cleaned up.
void SetAtomicWriteJournal(const std::string& journalPath);
const std::string& AtomicWriteJournal();

// Removes every temporary file that the journal lists as begun and never ended by a process
// that no longer runs, then shortens the journal. Start-up calls it once.
void RemoveAbandonedTemporaryFiles();

// Tests make the next atomic writes fail at the flush step while the hook returns true.
void InstallWriteFaultHook(std::function<bool(const std::string& path)> hook);

// Tests make the reads of ReadWholeFile fail half-way through (a device error) while the hook
// returns true for the path.
void InstallReadFaultHook(std::function<bool(const std::string& path)> hook);

// Tests reach each step of an atomic write: the hook is called with the target path and the
// step ("written", "flushed", "mode set", "renamed", "folder flushed") just before the step
// is taken, and a true answer makes that step fail (as a full disk or a refused call would).
void InstallWriteStepHook(std::function<bool(const std::string& path, const char* step)> hook);
