/*
 * Turns failures into a number, a description and one line of text. In a catch block
 * RecordCurrentException takes number and description from CurrentExceptionInfo and passes them to
 * RecordError, which formats them into Game.LastErrorText. Each record overwrites the one before,
 * so only the latest failure is kept.
 */
#include "core/Errors.h"

#include "core/GameState.h"
#include "platform/SafeFile.h"

std::string ErrorDescription(std::int32_t number)
{
    switch (number) {
    case ErrInvalidCall: return "Invalid procedure call or argument";
    case ErrOverflow: return "Overflow";
    case ErrOutOfMemory: return "Out of memory";
    case ErrSubscript: return "Subscript out of range";
    case ErrDivisionByZero: return "Division by zero";
    case ErrTypeMismatch: return "Type mismatch";
    case ErrBadFileName: return "Bad file name or number";
    case ErrFileNotFound: return "File not found";
    case ErrBadFileMode: return "Bad file mode";
    case ErrFileAlreadyOpen: return "File already open";
    case ErrDeviceIo: return "Device I/O error";
    case ErrFileExists: return "File already exists";
    case ErrDiskFull: return "Disk full";
    case ErrPastEndOfFile: return "Input past end of file";
    case ErrBadRecordNumber: return "Bad record number";
    case ErrPermissionDenied: return "Permission denied";
    // Shares its constant with WriteErrorNumber, which recognises this failure by its text.
    case ErrPathFileAccess: return PathFileAccessReason;
    case ErrPathNotFound: return "Path not found";
    case ErrBadFileFormat: return "Invalid file format";
    default: return "Application-defined or object-defined error";
    }
}

std::int32_t WriteErrorNumber(const std::string& reason)
{
    // The whole text must match; a reason with anything added counts as a device error.
    return reason == PathFileAccessReason ? ErrPathFileAccess : ErrDeviceIo;
}

RunTimeError::RunTimeError(std::int32_t number) : RunTimeError(number, ErrorDescription(number)) {}

RunTimeError::RunTimeError(std::int32_t number, const std::string& description)
    : std::runtime_error(description), number_(number)
{
}

std::string FormatErrorText(const std::string& description, std::int32_t number, const std::string& label)
{
    // Overflow at label Load gives "Overflow, Error #6", a carriage return, then " occurred, at:
    // Load".
    return description + ", Error #" + std::to_string(number) + "\r occurred, at: " + label;
}

void RecordError(const std::string& description, std::int32_t number, const std::string& label)
{
    Game.LastErrorText = FormatErrorText(description, number, label);
}

ErrorInfo CurrentExceptionInfo()
{
    try {
        // Rethrows the exception being handled so that the handlers below can sort it by type.
        // Outside a catch block there is none, and the program would terminate.
        throw;
    } catch (const RunTimeError& e) {
        return {e.Number(), e.what()};
    } catch (const std::bad_alloc&) {
        // This handler and the next must stand before std::exception, their base class, which
        // would otherwise take them as invalid calls. They use the fixed descriptions because the
        // library's own what() texts vary.
        return {ErrOutOfMemory, ErrorDescription(ErrOutOfMemory)};
    } catch (const std::out_of_range&) {
        return {ErrSubscript, ErrorDescription(ErrSubscript)};
    } catch (const std::exception& e) {
        // Number 5 is a catch-all here, but the exception's own message is kept.
        return {ErrInvalidCall, e.what()};
    } catch (...) {
        return {ErrInvalidCall, ErrorDescription(ErrInvalidCall)};
    }
}

void RecordCurrentException(const std::string& label)
{
    ErrorInfo info = CurrentExceptionInfo();
    RecordError(info.Description, info.Number, label);
}
