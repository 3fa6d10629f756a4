// Whole-file reading and writing for the program's record files. Writing is atomic: the
// bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over the target, so the old file survives any failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

private:
    void Discard();
    std::string path_;
    std::string temp_;
    int fd_ = -1;
};

// Writes bytes to path atomically. On failure returns false with a plain reason in error;
// the file at path (if any) is untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

// Reads a whole file of at most maxBytes bytes. False with a reason when it is missing,
// unreadable or larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error);

bool RegularFileExists(const std::string& path);

// The last-modified date and time of a file as text ("M/D/YYYY h:mm:ss AM"), local time;
// empty when there is no such file. Writers and readers of stored file dates both use it.
std::string FileDateText(const std::string& path);

// Tests make the next atomic writes fail at the flush step while the hook returns true.
void InstallWriteFaultHook(std::function<bool(const std::string& path)> hook);
