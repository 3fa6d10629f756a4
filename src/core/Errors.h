// Failure trapping. A procedure that can fail catches the failure, keeps its text in
// Game.LastErrorText in the program's one form and carries on:
//   description ", Error #" number CR " occurred, at: " label
// Failures travel as RunTimeError, which carries the classic run-time error number.
#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

// Run-time error numbers used across the program.
enum : std::int32_t {
    ErrInvalidCall = 5,         // "Invalid procedure call or argument"
    ErrOverflow = 6,            // "Overflow"
    ErrOutOfMemory = 7,         // "Out of memory"
    ErrSubscript = 9,           // "Subscript out of range"
    ErrDivisionByZero = 11,     // "Division by zero"
    ErrTypeMismatch = 13,       // "Type mismatch"
    ErrBadFileName = 52,        // "Bad file name or number"
    ErrFileNotFound = 53,       // "File not found"
    ErrBadFileMode = 54,        // "Bad file mode"
    ErrFileAlreadyOpen = 55,    // "File already open"
    ErrDeviceIo = 57,           // "Device I/O error"
    ErrFileExists = 58,         // "File already exists"
    ErrDiskFull = 61,           // "Disk full"
    ErrPastEndOfFile = 62,      // "Input past end of file"
    ErrBadRecordNumber = 63,    // "Bad record number"
    ErrPermissionDenied = 70,   // "Permission denied"
    ErrPathFileAccess = 75,     // "Path/File access error"
    ErrPathNotFound = 76,       // "Path not found"
    ErrBadFileFormat = 321,     // "Invalid file format"
};

// The standard description of an error number ("Application-defined or object-defined
// error" for a number without one).
std::string ErrorDescription(std::int32_t number);

// The number a failed write of a file is recorded with: the path/file access error when the
// writer refused a file this user may not write (its reason is then PathFileAccessReason,
// platform/SafeFile.h), else a device error.
std::int32_t WriteErrorNumber(const std::string& reason);

// A trapped failure: its number and description.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(std::int32_t number);
    RunTimeError(std::int32_t number, const std::string& description);
    std::int32_t Number() const { return number_; }

private:
    std::int32_t number_;
};

// The text kept for a failure: description, ", Error #", number, CR, " occurred, at: ", label.
std::string FormatErrorText(const std::string& description, std::int32_t number, const std::string& label);

// Stores FormatErrorText(...) in Game.LastErrorText.
void RecordError(const std::string& description, std::int32_t number, const std::string& label);

// Records the exception being handled (call inside a catch block): a RunTimeError keeps its
// number, std::bad_alloc is "Out of memory", anything else an invalid call.
void RecordCurrentException(const std::string& label);

// The number and description of the exception being handled (call inside a catch block).
struct ErrorInfo {
    std::int32_t Number = 0;
    std::string Description;
};
ErrorInfo CurrentExceptionInfo();

// Runs body; when it throws, the failure is recorded under label and false is returned.
template <class Body>
bool TrapErrors(const std::string& label, Body&& body)
{
    try {
        body();
        return true;
    } catch (...) {
        RecordCurrentException(label);
        return false;
    }
}
