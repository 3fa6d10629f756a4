/*
 * Computes the language's arithmetic, logic and comparisons, and turns operand records into text.
 * The evaluators take an operator code and write their result over the left operand. Text operands
 * are first resolved by OperandString, which reads the run's string table, the clock or the name
 * tables, depending on the value. AddRunString fills that same table, so the index it returns can
 * later be used as a string operand. Some bad operands give a default and a step message, while
 * others throw.
 */
#include "autobet/runtime/Operators.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "autobet/AutoBetState.h"
#include "autobet/runtime/RuntimeState.h"
#include "core/LetterCase.h"
#include "core/DecimalText.h"
#include "core/Errors.h"
#include "core/GameState.h"

void AddStepMessage(const std::string& text)
{
    if (AutoBet.ShowStepsDuringPlay == 0 || Game.HyperDriveActive != 0) return;
    AutoBet.StepMessages += '\r';
    AutoBet.StepMessages += text;
}

std::int32_t RoundToInt32(double value)
{
    if (!std::isfinite(value)) throw RunTimeError(ErrOverflow);
    // 2.5 becomes 2 and 3.5 becomes 4. The range is tested after rounding and before the cast,
    // which would be undefined for a value that does not fit: 2147483647.4 is accepted,
    // 2147483647.5 is an overflow.
    const double r = std::nearbyint(value);   // the default rounding mode: halves to even
    if (r < -2147483648.0 || r > 2147483647.0) throw RunTimeError(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

void ThrowOverflow() { throw RunTimeError(ErrOverflow); }

void EvalRelational(double& left, std::int32_t op, double right)
{
    switch (op) {
    case 50: case 51: case 52: case 53: case 54: case 55:
        // True is -1, all bits set, so the bitwise operators below also work as logical ones on
        // comparison results: the complement of 0 is -1 and that of -1 is 0.
        left = CompareNumbers(left, op, right) ? -1.0 : 0.0;
        break;
    case 70: left = static_cast<double>(~ToInt32(right)); break;
    case 71: left = static_cast<double>(ToInt32(left) & ToInt32(right)); break;
    case 72: left = static_cast<double>(ToInt32(left) | ToInt32(right)); break;
    case 73: left = static_cast<double>(ToInt32(left) ^ ToInt32(right)); break;
    default: break;
    }
}

void EvalArithmetic(double& left, std::int32_t op, double right)
{
    switch (op) {
    // A negative base with a fractional exponent gives NaN, which Checked reports as an overflow.
    case 60: left = Checked(std::pow(left, right)); break;
    case 61: left = Checked(left * right); break;
    case 62:
        if (right == 0.0) {
            left = 0.0;
            AddStepMessage("Division by zero.");
        } else {
            left = Checked(left / right);
        }
        break;
    case 63:
    case 64: {
        if (right == 0.0) {
            left = 0.0;
            AddStepMessage("Division by zero.");
            break;
        }
        // Both operands are rounded to integers first, so 7.6 by 2 divides 8 by 2. A divisor such
        // as 0.4 passes the zero test above but rounds to 0, and that throws.
        const std::int64_t a = ToInt32(left);
        const std::int64_t b = ToInt32(right);
        if (b == 0) throw RunTimeError(ErrDivisionByZero);
        if (op == 63) {
            // In 64 bits, -2147483648 divided by -1 gives 2147483648, which the range test can
            // catch. The remainder takes the sign of the dividend: -7 and 3 give -1.
            const std::int64_t q = a / b;
            if (q > std::numeric_limits<std::int32_t>::max()) throw RunTimeError(ErrOverflow);
            left = static_cast<double>(q);
        } else {
            left = static_cast<double>(a % b);
        }
        break;
    }
    case 65: left = Checked(left + right); break;
    case 66: left = Checked(left - right); break;
    default: break;
    }
}

namespace {
bool CompareTexts(const std::string& a, std::int32_t op, const std::string& b)
{
    // Only the sign of the byte-wise comparison counts; comparing it with 0 lets CompareNumbers
    // serve texts too.
    const int c = a.compare(b);
    return CompareNumbers(static_cast<double>(c < 0 ? -1 : (c > 0 ? 1 : 0)), op, 0.0);
}

std::string TwoDigits(int n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

std::tm LocalNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

const std::string& CheckStackName(std::int64_t seat, std::int64_t reg)
{
    if (seat < 0 || seat >= SeatCount || reg < 0 || reg > 99) throw RunTimeError(ErrSubscript);
    // The seat varies fastest in the table: a register's names for all seats lie side by side, and
    // the next register starts SeatCount entries later.
    return Game.CheckStackNames[static_cast<std::size_t>(seat + SeatCount * reg)];
}
}  // namespace

bool CompareTextsExactly(const std::string& left, std::int32_t op, const std::string& right)
{
    return CompareTexts(left, op, right);
}

void CompareStrings(std::int32_t leftKind, double& left, std::int32_t op, std::int32_t rightKind, double right)
{
    if (op < 50 || op > 55) return;
    const std::string a = FoldedCase(OperandString(leftKind, left));
    const std::string b = FoldedCase(OperandString(rightKind, right));
    left = CompareTexts(a, op, b) ? -1.0 : 0.0;
}

std::string NumberText(double value)
{
    // Negative zero also equals 0.0 and is written without its sign.
    if (value == 0.0 || !std::isfinite(value)) return "0";
    std::string text = WriteDecimal(value, std::chars_format::general, 15);
    // "1.5e+20" in the program's own form "1.5E+20".
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// For strings, a positive value is an index into LinkedStrings, 0 is empty text and negative
// values are codes for texts made on request. An operand that fits no case gives empty text and a
// step message, while an index outside its table throws.
std::string OperandString(std::int32_t kind, double value)
{
    if (kind == TkNumber) return NumberText(value);
    if (kind == TkString) {
        if (value > 0) {
            const std::int32_t index = ToInt32(value);
            if (index < 1 || static_cast<std::size_t>(index) >= AutoBet.LinkedStrings.size())
                throw RunTimeError(ErrSubscript);
            return AutoBet.LinkedStrings[static_cast<std::size_t>(index)].Text;
        }
        if (value == 0) return {};
        if (value == TextDate) {
            const std::tm t = LocalNow();
            return TwoDigits(t.tm_mon + 1) + "-" + TwoDigits(t.tm_mday) + "-" + std::to_string(t.tm_year + 1900);
        }
        if (value == TextTime) {
            const std::tm t = LocalNow();
            return TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec);
        }
        if (value == -10) return "Please enter a value";
        if (value == -11) return "Please enter a string";
        if (value == TextFromRoll) return {};
        if (value <= -1800 && value >= -8899) {
            // The thousands hold the seat and the rest, less 800, the register: -3805 is seat 3,
            // register 5. CheckStackName rejects remainders that fall outside 0 to 99.
            const std::int64_t code = -static_cast<std::int64_t>(ToInt32(value));
            const std::int64_t seat = code / 1000;
            return CheckStackName(seat, code - 1000 * seat - 800);
        }
        if (value <= -901 && value >= -908) return Game.PlayerNames[static_cast<std::size_t>(-ToInt32(value) - 900)];
        AddStepMessage("Error building string.");
        return {};
    }
    if (kind == TkAssignedVariable && value >= 800 && value <= 899)
        return CheckStackName(Game.AutoBettor, ToInt32(value) - 800);
    AddStepMessage("Error building string.");
    return {};
}

std::int32_t AddRunString(std::string text)
{
    auto& strings = AutoBet.LinkedStrings;
    // The count limit is measured above SavedStringCount, so strings that were saved earlier do
    // not use up the run's share.
    if (strings.size() >= Runtime.SavedStringCount + MaxRunStrings || text.size() > MaxStringLength)
        throw RunTimeError(ErrOutOfStringSpace, "Out of string space");
    strings.push_back(StringEntry{std::move(text), 0});
    return static_cast<std::int32_t>(strings.size() - 1);
}

bool IsRunLimitError(std::int32_t number) { return number == ErrOutOfStringSpace || number == ErrOutOfStackSpace; }
