// The functions of the auto-bet language: indexed references, numbers and texts, list
// statistics and the input boxes.

#include <cmath>

#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "autobet/runtime/StatementRecords.h"
#include "core/Amounts.h"
#include "core/CodePage.h"
#include "core/GameState.h"
#include "core/MessageBox.h"

namespace {

// Base is the variable code for the number 4; the codes for 5, 6, 8, 9 and 10 follow it without a
// gap for 7.
struct IndexedFamily {
    std::int32_t Code;
    std::int32_t Base;
    const char* Message;
};

constexpr IndexedFamily NumberFamilies[] = {
    {FnLay, 1, "Reference to Lay bet out of limits."},
    {FnDontCome, 7, "Reference to Don't Come bet out of limits."},
    {FnDontComeOdds, 13, "Reference to Don't Come Odds bet out of limits."},
    {FnCome, 19, "Reference to Come bet out of limits."},
    {FnComeOdds, 25, "Reference to Come Odds bet out of limits."},
    {FnPlace, 31, "Reference to Place bet out of limits."},
    {FnBuy, 37, "Reference to Buy bet out of limits."},
};

std::string ArgText(std::int32_t position)
{
    const TokenRecord& r = StatementRec(position);
    return OperandString(r.Kind, r.Value);
}
// The value is taken without a look at the record's kind, so a string record would yield its table
// index or text code. ArgText, in contrast, turns a number into its text.
double ArgNumber(std::int32_t position) { return StatementRec(position).Value; }

// Asc: the character's byte in Windows-1252, else its own number, which is above 255 and so
// shared by no code page character. The control characters U+0080..U+009F that the code page
// has no byte for would read as another character's code: they have none (a function error).
std::int32_t CharacterCode(const std::string& s)
{
    std::size_t length = 0;
    const char32_t c = FirstCharacter(s, length);
    // Empty text has no first character and is an invalid call, which EvalFunction reports as a
    // function error.
    if (length == 0) throw RunTimeError(ErrInvalidCall);
    const int code = Windows1252CodeOf(c);
    if (code >= 0) return code;
    if (c <= 0xFF) throw RunTimeError(ErrInvalidCall);
    return static_cast<std::int32_t>(c);
}

// n rounded and limited to 0 .. length.
std::size_t Clamp(double n, std::size_t length)
{
    // Halves round to even, so 2.5 counts as 2 and 3.5 as 4. A number beyond 32 bits throws an
    // overflow before any limiting takes place.
    const std::int32_t k = ToInt32(n);
    if (k < 0) return 0;
    return static_cast<std::size_t>(k) > length ? length : static_cast<std::size_t>(k);
}

void SetNumber(std::int32_t& kind, double& value, double number)
{
    kind = TkNumber;
    value = Checked(number);
}
void SetString(std::int32_t& kind, double& value, std::string text)
{
    // The string is added first, so that when the run's string limit throws, the record's kind and
    // value are still untouched.
    const std::int32_t index = AddRunString(std::move(text));
    kind = TkString;
    value = index;
}

// Turns the record into the variable of an accepted index.
void SetVariable(std::int32_t& kind, double& value, double code)
{
    // The kind keeps the difference between a reference to assign to and one to read.
    kind = kind == TkAssignedFunction ? TkAssignedVariable : TkVariable;
    value = code;
}

// Gathers the numbers up to the closing TkEmpty record, hands them to ListStatistic and returns
// the distance to that record. Count starts with the filter "not equal to 0": for the records 5,
// 0, 7, TkEmpty it gives 2, while the sum is 12, and both return 4. Records that are neither
// numbers nor comparisons are passed over.
std::int32_t ListFunction(std::int32_t code, std::int32_t& kind, double& value, std::int32_t position)
{
    std::int32_t filterOp = code == FnCount ? TkNotEqual : 0;
    double filter = 0;
    // Reused from call to call: a list function allocates nothing once it has seen its size.
    static std::vector<double> values;
    values.clear();
    std::int32_t k = position + 1;
    for (;; ++k) {
        const TokenRecord& r = StatementRec(k);
        if (r.Kind == TkEmpty) break;
        if (IsComparison(r.Kind)) {
            filterOp = r.Kind;
            // The comparand is read here and then skipped, so it is not counted as a list value.
            // The filter holds for the numbers after it until the next comparison.
            filter = StatementRec(k + 1).Value;
            ++k;
            continue;
        }
        if (r.Kind != TkNumber) continue;
        if (filterOp == 0 || CompareNumbers(r.Value, filterOp, filter)) values.push_back(r.Value);
    }
    SetNumber(kind, value, ListStatistic(code, values));
    return k - position;
}

std::string AutoBetTitle() { return "Auto-Bet (" + Game.PlayerNames[static_cast<std::size_t>(Game.AutoBettor)] + ")"; }

// Replaces the function record's kind and value by the result and returns an offset from position.
// Arguments stand at position + 1, + 3 and + 5, so functions with one, two or three of them return
// 1, 3 or 5, and a list function returns the distance to its TkEmpty. A refused bet reference
// returns 5 and a refused CheckStack index 2. Errors thrown here are handled by EvalFunction.
std::int32_t Evaluate(std::int32_t& kind, double& value, std::int32_t position)
{
    // The code has to be read first, because value is also where the result is written.
    const std::int32_t code = ToInt32(value);
    for (const IndexedFamily& family : NumberFamilies) {
        if (family.Code != code) continue;
        const double n = ArgNumber(position + 1);
        if (n >= 4 && n <= 10 && n != 7) {
            // Numbers above 7 move down by one to close the gap: Place with 8 gives 31 + 3 = 34,
            // and Place with 10 gives 36, just below the first Buy code.
            SetVariable(kind, value, family.Base + (n < 7 ? n - 4 : n - 5));
            return 1;
        }
        AddStepMessage(family.Message);
        SetNumber(kind, value, 0);
        return 5;
    }
    switch (code) {
    case FnBig: case FnHardway: case FnHop: {
        const double n = ArgNumber(position + 1);
        static const int big[] = {6, 8};
        static const int hard[] = {4, 6, 8, 10};
        static const int hop[] = {13, 14, 15, 16, 22, 23, 24, 25, 26, 33, 34, 35, 36, 44, 45, 46, 55};
        // The place in the table is the offset from the base, so the order of the entries must
        // match the variable codes. Hop 22 is entry 4 and gives 67 + 4 = 71; hard 8 is entry 2 and
        // gives 54. The counts below must be changed together with the tables.
        const int* list = code == FnBig ? big : (code == FnHardway ? hard : hop);
        const int count = code == FnBig ? 2 : (code == FnHardway ? 4 : 17);
        const int base = code == FnBig ? 50 : (code == FnHardway ? 52 : 67);
        for (int i = 0; i < count; ++i) {
            if (n == list[i]) {
                SetVariable(kind, value, base + i);
                return 1;
            }
        }
        AddStepMessage(code == FnBig ? "Reference to Big bet out of limits."
                                     : (code == FnHardway ? "Reference to Hard bet out of limits."
                                                          : "Reference to Hop bet out of limits."));
        SetNumber(kind, value, 0);
        return 5;
    }
    case FnCheckStack: {
        const double n = ArgNumber(position + 1);
        if (n >= 0 && n < 100) {
            SetVariable(kind, value, 100 + n);
            return 1;
        }
        AddStepMessage("Reference to CheckStack out of limits.");
        SetNumber(kind, value, 0);
        return 2;
    }
    case FnCheckStackName: {
        const double n = ArgNumber(position + 1);
        if (n >= 0 && n < 100) {
            // Codes 800 to 899 are the ones OperandString reads as CheckStack names of the
            // auto-bettor when the record is an assigned variable.
            SetVariable(kind, value, 800 + n);
            return 1;
        }
        AddStepMessage("Reference to CheckStack name out of limits.");
        return 1;
    }
    case FnPlayer: {
        const double n = ArgNumber(position + 1);
        // The record becomes a player even when the number is refused; value 0 then stands for no
        // valid seat.
        kind = TkPlayer;
        if (n >= 1 && n <= 8) {
            value = n;
        } else {
            value = 0;
            AddStepMessage("Reference to Player out of limits.");
        }
        return 1;
    }
    case FnPlayerName: {
        const double n = ArgNumber(position + 1);
        if (n >= 1 && n <= 8) {
            kind = TkString;
            // Only a code is stored, and OperandString looks the name up when the text is needed:
            // player 3 becomes -903, which leads back to PlayerNames[3].
            value = -(900 + ToInt32(n));
        } else {
            AddStepMessage("Reference to player name out of limits.");
        }
        return 1;
    }
    case FnDie: {
        const double n = ArgNumber(position + 1);
        if (n == 1 || n == 2) {
            SetNumber(kind, value, n == 1 ? Game.Die1 : Game.Die2);
        } else {
            SetNumber(kind, value, 0);
            AddStepMessage("Reference to die out of limits.");
        }
        return 1;
    }
    case FnAverageBankroll:
        SetNumber(kind, value,
                  MoneyToDouble(ScriptBankrollMovingAverage(Game.AutoBettor, ToInt32(ArgNumber(position + 1)))));
        return 1;
    case FnSqr: {
        const double x = ArgNumber(position + 1);
        // A negative argument gives 0 and a step message. It does not throw, so FunctionFailed is
        // not set.
        if (x < 0) {
            SetNumber(kind, value, 0);
            AddStepMessage("Can't take square root of negative number.");
        } else {
            SetNumber(kind, value, std::sqrt(x));
        }
        return 1;
    }
    // Rounds toward minus infinity: -2.5 becomes -3.
    case FnInt: SetNumber(kind, value, std::floor(ArgNumber(position + 1))); return 1;
    case FnAbs: SetNumber(kind, value, std::fabs(ArgNumber(position + 1))); return 1;
    case FnAsc: SetNumber(kind, value, CharacterCode(ArgText(position + 1))); return 1;
    case FnVal: SetNumber(kind, value, LeadingNumber(ArgText(position + 1))); return 1;
    case FnLen: SetNumber(kind, value, static_cast<double>(CharacterCount(ArgText(position + 1)))); return 1;
    case FnInstr: {
        const double start = ArgNumber(position + 1);
        const std::string s = ArgText(position + 3);
        const std::string t = ArgText(position + 5);
        // Script positions count characters from 1, while find works on byte offsets, so the start
        // is converted on the way in and the hit on the way out. Searching "abcabc" for "a" from 2
        // starts at byte 1, finds byte 3 and gives 4, counted from the beginning of the text. No
        // match gives 0. Empty text has no valid starting point.
        if (start >= 1 && start <= static_cast<double>(CharacterCount(s))) {
            const std::size_t found = s.find(t, ByteOffsetOfCharacter(s, static_cast<std::size_t>(ToInt32(start)) - 1));
            SetNumber(kind, value,
                      found == std::string::npos ? 0.0 : static_cast<double>(CharacterCount(std::string_view(s).substr(0, found)) + 1));
        } else {
            SetNumber(kind, value, 0);
            AddStepMessage("Instr starting point out of limits.");
        }
        return 5;
    }
    case FnStr: SetString(kind, value, ArgText(position + 1)); return 1;
    case FnChr: {
        const std::int32_t c = ToInt32(ArgNumber(position + 1));
        // The argument is a Windows-1252 byte, and the stored text is UTF-8, so 128 gives the euro
        // sign as several bytes.
        if (c < 0 || c > 255) throw RunTimeError(ErrInvalidCall);
        SetString(kind, value, Utf8FromWindows1252(std::string(1, static_cast<char>(c))));
        return 1;
    }
    case FnSpace: {
        const std::int32_t n = ToInt32(ArgNumber(position + 1));
        if (n < 0) throw RunTimeError(ErrInvalidCall);
        // The length is tested before the text is built, so a huge count allocates nothing. This
        // error ends the run, because EvalFunction passes it on.
        if (static_cast<std::size_t>(n) > MaxStringLength) throw RunTimeError(ErrOutOfStringSpace, "Out of string space");
        SetString(kind, value, std::string(static_cast<std::size_t>(n), ' '));
        return 1;
    }
    case FnLeft: case FnRight: case FnRemoveLeft: case FnRemoveRight: {
        const std::string s = ArgText(position + 1);
        const std::size_t length = CharacterCount(s);
        // With n held to 0 .. length, length - n cannot wrap below zero. For "ABCDE" and 2 the
        // four functions give "AB", "DE", "CDE" and "ABC".
        const std::size_t n = Clamp(ArgNumber(position + 3), length);
        std::string r;
        if (code == FnLeft) r = s.substr(0, ByteOffsetOfCharacter(s, n));
        if (code == FnRight) r = s.substr(ByteOffsetOfCharacter(s, length - n));
        if (code == FnRemoveLeft) r = s.substr(ByteOffsetOfCharacter(s, n));
        if (code == FnRemoveRight) r = s.substr(0, ByteOffsetOfCharacter(s, length - n));
        SetString(kind, value, std::move(r));
        return 3;
    }
    case FnMid: {
        const std::string s = ArgText(position + 1);
        const std::size_t length = CharacterCount(s);
        std::int32_t start = ToInt32(ArgNumber(position + 3));
        // A start past the end is pulled back to the last character: "ABCDE" from 9 for 1 gives
        // "E". A start below 1 is an invalid call, and so is any start in empty text, where the
        // limit itself is 0.
        if (start > static_cast<std::int32_t>(length)) start = static_cast<std::int32_t>(length);
        if (start < 0) start = 0;
        if (start < 1) throw RunTimeError(ErrInvalidCall);
        const std::size_t n = Clamp(ArgNumber(position + 5), length);
        const std::size_t from = ByteOffsetOfCharacter(s, static_cast<std::size_t>(start - 1));
        SetString(kind, value, s.substr(from, ByteOffsetOfCharacter(s, static_cast<std::size_t>(start - 1) + n) - from));
        return 5;
    }
    case FnRemoveMid: {
        const TokenRecord source = StatementRec(position + 1);
        const std::string s = ArgText(position + 1);
        const std::size_t length = CharacterCount(s);
        std::int32_t start = ToInt32(ArgNumber(position + 3));
        // A start past the end removes nothing, and the source record is handed back as it was, so
        // a number stays a number and no run string is used.
        if (start > static_cast<std::int32_t>(length)) {
            kind = source.Kind;
            value = source.Value;
            return 5;
        }
        if (start < 0) start = 0;
        if (start < 1) throw RunTimeError(ErrInvalidCall);
        const std::size_t n = Clamp(ArgNumber(position + 5), length);
        const std::size_t from = static_cast<std::size_t>(start - 1);
        // The stretch to remove must lie wholly inside the text. "ABCDE" from 2 for 3 gives "AE",
        // but from 4 for 3 would need 6 characters and is an invalid call.
        if (from + n > length) throw RunTimeError(ErrInvalidCall);
        SetString(kind, value, s.substr(0, ByteOffsetOfCharacter(s, from)) + s.substr(ByteOffsetOfCharacter(s, from + n)));
        return 5;
    }
    case FnInsert: {
        const TokenRecord source = StatementRec(position + 1);
        const std::string s = ArgText(position + 1);
        std::int32_t pos = ToInt32(ArgNumber(position + 3));
        const std::string t = ArgText(position + 5);
        // The text goes in before character pos: "x" at 2 in "ABC" gives "AxBC". A position past
        // the last character returns the source record unchanged, so nothing can be appended this
        // way.
        if (pos > static_cast<std::int32_t>(CharacterCount(s))) {
            kind = source.Kind;
            value = source.Value;
            return 5;
        }
        if (pos < 0) pos = 0;
        if (pos < 1) throw RunTimeError(ErrInvalidCall);
        const std::size_t at = ByteOffsetOfCharacter(s, static_cast<std::size_t>(pos - 1));
        SetString(kind, value, s.substr(0, at) + t + s.substr(at));
        return 5;
    }
    case FnInput: case FnInputText: {
        // The answer comes back through shared state, as money in Game.AmountArg or as text in
        // MessageInputText1, and has to be taken before another box can overwrite it.
        AskUser(ArgText(position + 1), AutoBetTitle(), 550, code == FnInput ? 0x461 : 0x441);
        if (code == FnInput)
            SetNumber(kind, value, MoneyToDouble(Game.AmountArg));
        else
            SetString(kind, value, Messages.MessageInputText1);
        return 1;
    }
    default:
        if (IsListFunction(code)) return ListFunction(code, kind, value, position);
        // An unknown code leaves the record as it is.
        return 1;
    }
}

}  // namespace

// Computes one statistic over the values that passed the filter. The sum is formed for every code,
// so an overflow in it fails even a count or a highest value. An empty list gives 0, with a step
// message for the average and the deviation.
double ListStatistic(std::int32_t code, const std::vector<double>& values)
{
    double result = 0;
    double sum = 0;
    for (double v : values) sum = Checked(sum + v);
    switch (code) {
    case FnHighest:
        // The first value seeds the result, so a list of only negative numbers does not end with
        // the initial 0: -5 and -2 give -2.
        for (std::size_t i = 0; i < values.size(); ++i) result = i == 0 || values[i] > result ? values[i] : result;
        break;
    case FnLowest:
        for (std::size_t i = 0; i < values.size(); ++i) result = i == 0 || values[i] < result ? values[i] : result;
        break;
    case FnAverage:
    case FnStdDev:
        if (values.empty()) {
            AddStepMessage("Division by zero.");
            break;
        }
        result = sum / static_cast<double>(values.size());
        if (code == FnStdDev) {
            double squares = 0;
            for (double v : values) squares = Checked(squares + (v - result) * (v - result));
            // The squares are divided by the full count, not by one less: for 1 and 3 the mean is
            // 2, the squares add up to 2, and the deviation is 1.
            result = std::sqrt(squares / static_cast<double>(values.size()));
        }
        break;
    case FnSum: result = sum; break;
    case FnCount: result = static_cast<double>(values.size()); break;
    default: break;
    }
    return result;
}

std::int32_t EvalFunction(std::int32_t& kind, double& value, std::int32_t position)
{
    // Settled before the call, because Evaluate may already have overwritten value when it throws.
    const bool list = IsListFunction(static_cast<std::int32_t>(value));
    try {
        return Evaluate(kind, value, position);
    } catch (const RunTimeError& e) {
        // Errors that end the run must get past this handler; the others become a step message and
        // the FunctionFailed flag, and evaluation can go on.
        if (IsRunLimitError(e.Number())) throw;
        AddStepMessage("Function error.");
        Runtime.FunctionFailed = true;
        if (!list) return 1;
        // A failed list function still uses its whole list, so no list record is left behind.
        for (std::int32_t k = position + 1; k <= AutoBet.StatementLength; ++k)
            if (AutoBet.StatementBuffer[static_cast<std::size_t>(k)].Kind == TkEmpty) return k - position;
        return 0;
    }
}
