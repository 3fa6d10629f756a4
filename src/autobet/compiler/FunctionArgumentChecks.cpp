// CheckFunctionArguments: what is left between a function's brackets, checked against
// its format.   Left$(string, number)   Mid$(string, number, number)   Sqr(number)
//   Highest(items...) with optional qualifiers "> 5" among the items.
#include "autobet/compiler/FunctionArgumentChecks.h"

#include "autobet/compiler/CompilerCommon.h"
#include "autobet/compiler/TokenNames.h"

namespace {

// A StatementError leaves CheckFunctionArguments at once, so the first rule broken is the one
// reported. The true in it asks for a span of the whole line.
[[noreturn]] void Refuse(const std::string& text) { throw StatementError{text, true}; }

std::string Missing(const std::string& name) { return "Missing expression in " + name + " function." + CR; }
std::string TooMany(const std::string& name) { return "Too many expressions in " + name + " function." + CR; }
std::string Inappropriate(const std::string& name) { return "Inappropriate expression in " + name + " function." + CR; }

// A head built by Inappropriate already ends in CR, so the CR added here leaves an empty line
// above "Expected format".
std::string WithFormat(const std::string& head, const char* format, bool endsWithCr)
{
    std::string text = head + CR + "Expected format:  " + format;
    if (endsWithCr) text += CR;
    return text;
}

// Kinds expected at the argument positions: 'n' number, 'v' number or string, ',' separator.
bool Fits(const CheckedStatement& s, int open, const char* pattern)
{
    // Position k of the pattern is held against record open + 1 + k, so separators take a place of
    // their own. Extra arguments behind the pattern go unseen here, which is why the count is
    // checked first.
    for (int k = 0; pattern[k] != '\0'; ++k) {
        const std::int32_t kind = s.KindAt(open + 1 + k);
        switch (pattern[k]) {
        case 'n': if (kind != TkNumber) return false; break;
        case 'v': if (!IsValueKind(kind)) return false; break;
        default: if (kind != TkListSeparator) return false; break;
        }
    }
    return true;
}

// Counts records, not arguments: two arguments and the separator between them make 3.
void CountArguments(int n, int wanted, const std::string& name)
{
    if (n < wanted) Refuse(Missing(name));
    if (n > wanted) Refuse(TooMany(name));
}

}  // namespace

void CheckFunctionArguments(const CheckedStatement& s, int open, int close)
{
    // The function's own record stands directly before its opening bracket.
    const auto code = CodeOf(s.At(open - 1).Value);
    // With open at 4 and close at 10, five records lie between them: three arguments and two
    // separators.
    const int n = close - open - 1;
    const std::string name = FunctionCodeName(code);

    if (IsListFunction(code)) {
        const std::string qualifier = "Missing or improper qualifier in " + name + " function." + CR + CR +
                                      "Expected qualifier format:" + CR +
                                      ">, <, or = followed by number or non-string variable" + CR;
        const std::string improper = "Improper expression in " + name + " function." + CR;
        for (int k = 1; s.KindAt(open + k) != TkEmpty; ++k) {
            const std::int32_t kind = s.KindAt(open + k);
            if (IsComparison(kind)) {
                // A qualifier may open the list or follow a separator; in "5 > 3" the sign follows
                // a number and is refused.
                if (k != 1 && s.KindAt(open + k - 1) != TkListSeparator) Refuse(qualifier);
                if (s.KindAt(open + k + 1) != TkNumber) Refuse(qualifier);
                // Steps over the qualifier's number, which would otherwise reach the number rule
                // below and be refused for having no separator before it.
                ++k;
            } else if (kind == TkListSeparator) {
                // The number that ends a qualifier satisfies this too, so "> 5, 7" passes, while a
                // separator right behind the opening bracket does not.
                if (s.KindAt(open + k - 1) != TkNumber) Refuse(improper);
            } else if (kind == TkNumber) {
                if (k != 1 && s.KindAt(open + k - 1) != TkListSeparator) Refuse(improper);
            }
            if (open + k > s.Length) break;
        }
        return;
    }
    switch (code) {
    case FnInstr:
        CountArguments(n, 5, name);
        if (!Fits(s, open, "n,v,v"))
            Refuse(WithFormat(Inappropriate(name), "Instr(number, string, string)", true));
        return;
    case FnLeft:
    case FnRight:
    case FnRemoveLeft:
    case FnRemoveRight: {
        static const char* const Formats[] = {"Left$(string, number)", "Right$(string, number)",
                                              "RemoveLeft$(string, number)", "RemoveRight$(string, number)"};
        CountArguments(n, 3, name);
        // Formats is indexed by the distance from FnLeft, so the four codes must be consecutive
        // and in the order of the table.
        if (!Fits(s, open, "v,n")) Refuse(WithFormat(Inappropriate(name), Formats[code - FnLeft], true));
        return;
    }
    case FnMid:
    case FnRemoveMid:
        CountArguments(n, 5, name);
        if (!Fits(s, open, "v,n,n"))
            Refuse(WithFormat(std::string("Missing or inappropriate expression in function.") + CR,
                              code == FnMid ? "Mid$(string, number, number)" : "RemoveMid$(string, number, number)",
                              false));
        return;
    case FnInsert:
        if (n < 5) Refuse(std::string("Missing expression in Insert$ function.") + CR);
        if (n > 5) Refuse(std::string("Too many expressions in Insert$ function.") + CR);
        if (!Fits(s, open, "v,n,v"))
            Refuse(WithFormat(std::string("Missing or inappropriate expression in function.") + CR,
                              "Insert$(string, number, string)", true));
        return;
    default:
        break;
    }
    // The remaining functions take one argument, which must already be reduced to a single record.
    CountArguments(n, 1, name);
    const std::int32_t kind = s.KindAt(open + 1);
    // These three accept a number as well as a string; a function not named in either branch needs
    // a number.
    if (code == FnAsc || code == FnVal || code == FnLen) {
        if (!IsValueKind(kind)) Refuse(Inappropriate(name));
    } else if (code == FnInput || code == FnInputText) {
        if (!IsValueKind(kind)) Refuse(std::string("Inappropriate expression in Input function.") + CR);
    } else if (kind != TkNumber) {
        Refuse(Inappropriate(name));
    }
}
