/*
 * Gives the compiler passes their number reading and writing, fault recording, error spans and
 * text helpers. The marker searches walk a token program from a given index, never looking at
 * record 0, and return a place that SetSpan turns into a span that is sure to count as an error.
 * Apart from the fault recorder, the functions work on their arguments alone and keep no state.
 */
#include "autobet/compiler/CompilerCommon.h"

#include <cmath>

#include "autobet/AutoBetState.h"
#include "core/Amounts.h"
#include "core/DecimalText.h"
#include "core/Errors.h"
#include "core/GameState.h"

std::optional<double> ReadNumber(std::string_view word)
{
    std::size_t i = 0;
    const std::size_t n = word.size();
    if (n > 0 && (word[0] == '-' || word[0] == '+')) ++i;
    std::size_t digits = 0;
    while (i < n && word[i] >= '0' && word[i] <= '9') { ++i; ++digits; }
    if (i < n && word[i] == '.') {
        ++i;
        while (i < n && word[i] >= '0' && word[i] <= '9') { ++i; ++digits; }
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass with one digit
    // while "." and "-" are refused.
    if (digits == 0) return std::nullopt;
    if (i < n && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < n && (word[i] == '+' || word[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && word[i] >= '0' && word[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double value = 0;
    bool outOfRange = false;
    // The scan above settles the form; the conversion must then use up the same whole word and
    // stay in range.
    if (ReadDecimal(word, value, &outOfRange) != n || outOfRange) return std::nullopt;
    return value;
}

std::string FormatGeneralNumber(double value)
{
    // Negative zero compares equal to 0 as well, so it is never written with a sign.
    if (value == 0) return "0";
    const std::string text = WriteDecimal(value, std::chars_format::fixed);
    return text.empty() ? "0" : text;
}

void RecordCompilerFault(const char* where, bool evenInHyperDrive)
{
    const ErrorInfo info = CurrentExceptionInfo();
    RecordError(info.Description, info.Number, where);
    if (AutoBet.ShowStepsDuringPlay != 0 && (evenInHyperDrive || Game.HyperDriveActive == 0))
        AutoBet.StepMessages += CR + info.Description;
}

// A marker packs its line into Kind and keeps its column in Value.
MarkerPlace PlaceOfMarker(const TokenRecord& marker)
{
    return {MarkerLine(marker.Kind), static_cast<std::int32_t>(marker.Value)};
}

MarkerPlace MarkerAtOrBefore(const TokenProgram& program, std::size_t i)
{
    if (program.empty()) return {};
    if (i >= program.size()) i = program.size() - 1;
    // Visits i down to 1 without letting the unsigned k wrap: from i = 3 it looks at 3, 2 and 1.
    for (std::size_t k = i + 1; k-- > 1;)
        if (IsMarker(program[k].Kind)) return PlaceOfMarker(program[k]);
    return {};
}

MarkerPlace MarkerAtOrAfter(const TokenProgram& program, std::size_t i)
{
    for (std::size_t k = i < 1 ? 1 : i; k < program.size(); ++k)
        if (IsMarker(program[k].Kind)) return PlaceOfMarker(program[k]);
    return {};
}

void SetSpan(CompileErrorSpan& span, MarkerPlace first, MarkerPlace last)
{
    span.FirstLine = first.Line;
    span.FirstColumn = first.Column;
    span.LastLine = last.Line;
    span.LastColumn = last.Column;
    // A span never runs backwards, and an error always has a line.
    if (span.FirstLine < 1) span.FirstLine = 1;
    if (span.LastLine < span.FirstLine ||
        (span.LastLine == span.FirstLine && span.LastColumn < span.FirstColumn)) {
        span.LastLine = span.FirstLine;
        span.LastColumn = span.FirstColumn;
    }
}

std::string LowerCased(std::string_view text) { return LowerCase(std::string(text)); }

std::int32_t CharacterColumn(std::string_view line, std::size_t bytes)
{
    if (bytes > line.size()) bytes = line.size();
    std::int32_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (std::size_t i = 0; i < bytes; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++count;
    return count;
}

std::string VisibleInMessage(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Compared as unsigned, because bytes of UTF-8 letters may be negative as char and would
        // pass for control characters.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\t') shown += "<Tab>";
        else if (code < 0x20 || code == 0x7F) shown += "<Chr(" + std::to_string(code) + ")>";
        else shown += c;
    }
    return shown;
}
