// The operators of the auto-bet language over statement records, the text of an operand,
// and the conversions every evaluator shares. None of them keeps state; a failure (an
// overflow, a value out of range, an index outside its table) is thrown as RunTimeError for
// the run to handle.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Types.h"
#include "rules/MoneyMath.h"

// Appends a carriage return and the text to AutoBet.StepMessages while steps are shown and
// Hyper-Drive is off.
void AddStepMessage(const std::string& text);

// Nearest 32-bit integer, halves to even; NaN, infinities and values beyond the range are
// an overflow error.
std::int32_t RoundToInt32(double value);
inline std::int32_t ToInt32(double value)
{
    // Whole numbers in range, by far the most common, convert directly.
    if (value >= -2147483648.0 && value <= 2147483647.0) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    return RoundToInt32(value);
}
// Money (four decimals, halves to even); NaN, infinities and values beyond the range are an
// overflow error.
inline Money ToMoney(double value)
{
    // Amounts that are already whole ten-thousandths, the usual case, convert directly.
    const double scaled = value * MoneyScale;
    if (scaled >= -9.2e18 && scaled <= 9.2e18) {
        const auto whole = static_cast<Money>(scaled);
        if (static_cast<double>(whole) == scaled) return whole;
    }
    return RoundToMoney(value);
}
// A finite result or an overflow error.
[[noreturn]] void ThrowOverflow();
inline double Checked(double value)
{
    if (!std::isfinite(value)) ThrowOverflow();
    return value;
}

// Comparisons 50..55 and the logical operators 70..73 (bitwise on 32-bit integers); 70
// writes the complement of right. Other codes leave left unchanged.
void EvalRelational(double& left, std::int32_t op, double right);
// Arithmetic 60..66. A zero divisor gives 0 and the step message "Division by zero.".
void EvalArithmetic(double& left, std::int32_t op, double right);
// Texts of both operands compared without regard to case by 50..55; -1 or 0 into left.
void CompareStrings(std::int32_t leftKind, double& left, std::int32_t op, std::int32_t rightKind, double right);
// Exact, case-sensitive comparison of two texts by 50..55.
bool CompareTextsExactly(const std::string& left, std::int32_t op, const std::string& right);
inline bool CompareNumbers(double left, std::int32_t op, double right)
{
    switch (op) {
    case 50: return left == right;
    case 51: return left != right;
    case 52: return left < right;
    case 53: return left > right;
    case 54: return left <= right;
    case 55: return left >= right;
    default: return false;
    }
}

// The text of an operand record: a number in general form (at most 15 significant digits,
// '.' as the decimal point whatever the locale), a string table entry, the date, the time,
// a CheckStack or player name.
std::string OperandString(std::int32_t kind, double value);
// The number text of a value as OperandString writes it.
std::string NumberText(double value);

// Adds a string to LinkedStrings for the rest of the run and returns its index. Beyond the
// run's string limits the run ends (an "Out of string space" error).
std::int32_t AddRunString(std::string text);

// The failure that ends the whole run rather than one seat's script.
bool IsRunLimitError(std::int32_t number);
inline constexpr std::int32_t ErrOutOfStringSpace = 14;
inline constexpr std::int32_t ErrOutOfStackSpace = 28;
