// Pieces every compiler pass shares: the error span, number reading and writing in the
// language's own form, span helpers over statement markers, and the fault type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "autobet/TokenProgram.h"

// The span of a compile error: from column FirstColumn of line FirstLine to column
// LastColumn of line LastLine (lines 1-based, columns 0-based character counts in the
// line as typed). FirstLine above 0 means an error. Callers preset all four to 0.
struct CompileErrorSpan {
    std::int32_t FirstLine = 0;
    std::int32_t LastLine = 0;
    std::int32_t FirstColumn = 0;
    std::int32_t LastColumn = 0;

    bool Failed() const { return FirstLine > 0; }
};

inline constexpr char CR = '\r';

// A word reads as a number when it is an optional sign, then digits with at most one decimal point and an
// optional exponent (1, 2.5, .5, 5., 1e3, 2.5E-2), and the value is finite.
std::optional<double> ReadNumber(std::string_view word);

// A record's value as a whole code (an action, function or variable number, a column). A
// value beyond the 32-bit range, or not a number, is no code: it gives INT32_MIN, which
// matches none, so a script number is never converted out of range.
constexpr std::int32_t CodeOf(double value)
{
    return value >= -2147483648.0 && value < 2147483648.0 ? static_cast<std::int32_t>(value) : INT32_MIN;
}

// The language's general number form: no leading zeros, no trailing zeros after the
// point, no point for a whole number, never an exponent (10, 2.5, 0.25, -3).
std::string FormatGeneralNumber(double value);

// Inside a catch block: records the fault being handled in LastErrorText under `where`
// and, while the step display is on (and, unless `evenInHyperDrive`, Hyper-Drive is
// off), notes its description in StepMessages.
void RecordCompilerFault(const char* where, bool evenInHyperDrive = false);

// Line and column of a statement marker record.
struct MarkerPlace {
    std::int32_t Line = 0;
    std::int32_t Column = 0;
};
MarkerPlace PlaceOfMarker(const TokenRecord& marker);

// The last marker at or before index i (line 0, column 0 when there is none).
MarkerPlace MarkerAtOrBefore(const TokenProgram& program, std::size_t i);
// The first marker at or after index i (the closing marker, or line 0, when none).
MarkerPlace MarkerAtOrAfter(const TokenProgram& program, std::size_t i);

// The limits past which a script is refused rather than checked: the checks and the run
// reduce a statement in place, a cost that grows with the square of its length.
inline constexpr std::int32_t MaxScriptLineCharacters = 32767;   // also the editor's last column
inline constexpr std::int32_t MaxStatementElements = 10000;      // records between two markers

// Writes the whole span.
void SetSpan(CompileErrorSpan& span, MarkerPlace first, MarkerPlace last);

// ASCII lower-casing that keeps every byte position.
std::string LowerCased(std::string_view text);

// Characters (not bytes) before byte offset `bytes` of a UTF-8 line.
std::int32_t CharacterColumn(std::string_view line, std::size_t bytes);

// Script text quoted in a message, its control characters made visible: a TAB as "<Tab>",
// any other (DEL included) as "<Chr(n)>" with its code, so that the user sees what differs.
std::string VisibleInMessage(std::string_view text);
