// CompileCheck: every statement copied to a scratch buffer and reduced on kinds the way
// the run-time will evaluate it, innermost bracket group first, until it is
//   a condition      -> one number
//   an action        -> the action and the arguments its code allows
//   an assignment    -> targets "=" one value   (or action amount "=" targets)
// Whatever does not reduce that way is a script error with its exact message.
#include "autobet/compiler/ExpressionCheck.h"

#include "autobet/AutoBetState.h"
#include "autobet/compiler/FunctionArgumentChecks.h"
#include "autobet/compiler/StatementBuffer.h"
#include "core/Errors.h"
#include "core/MessageBox.h"
#include "platform/Platform.h"

namespace {

// The exception ends the whole check and is turned into the message and span by CompileCheck. With
// lineSpan the error covers whole lines, its columns set to 0.
[[noreturn]] void Refuse(const std::string& text, bool lineSpan = false)
{
    throw StatementError{text, lineSpan};
}

std::string WithCr(const char* text) { return std::string(text) + CR; }

// Reduces one statement in place, looking at kinds and not computing values. Each step replaces an
// operator and its operands by one record of the result's kind and closes the gap, so later
// positions move left. That is why close is passed by reference: it has to follow the end of the
// range as the range shrinks.
class Reducer {
public:
    Reducer(CheckedStatement& s, bool& insideCondition) : S(s), InsideCondition(insideCondition) {}

    // Scans from the start again after each reduced pair, since positions have moved. The first
    // closing bracket met after the latest opening one marks an innermost pair. In ( 1 + ( 2 * 3 )
    // ) that is 4 to 8; once it has become a single number, the outer pair stands at 1 to 5 and is
    // next.
    void CheckBracketGroups()
    {
        while (true) {
            int open = 0;
            int close = 0;
            bool reduced = false;
            for (int p = 1; p <= S.Length; ++p) {
                const std::int32_t kind = S.KindAt(p);
                if (kind == TkOpenBracket) open = p;
                else if (kind == TkCloseBracket) close = p;
                // A closing bracket that stands before the opening one forms no pair and stays in
                // the statement.
                if (close > open && open > 0) {
                    ReduceRange(open, close);
                    // Remove the two brackets.
                    int dummy = 0;
                    // The closing bracket goes first; removing the opening one first would move
                    // the closing one away from its position.
                    S.RemoveAfter(close - 1, 1, dummy);
                    S.RemoveAfter(open - 1, 1, dummy);
                    reduced = true;
                    break;
                }
            }
            if (!reduced) return;
        }
    }

    // The bounds are exclusive: a bracket pair, or 0 and Length + 1 for a whole statement. The
    // order of the calls is the operator precedence, so 1 OR 0 AND 0 has its AND reduced first.
    // Functions come before variables because some of them turn into a variable that the next step
    // must still resolve.
    void ReduceRange(int open, int& close)
    {
        ReduceFunctions(open, close);
        ReduceVariables(open, close);
        ReduceUnaryMinus(open, close);
        ReduceArithmetic(open, close);
        ReduceConcatenation(open, close);
        // Outside a condition "=" can separate assignment targets from a value, so comparison
        // signs and lists are left for CheckAssignmentTargets.
        if (InsideCondition) {
            ReduceComparisons(open, close);
            ReduceLists(open, close);
        }
        ReduceNot(open, close);
        ReduceLogic(open, close, TkAnd, "\"AND\"");
        ReduceLogic(open, close, TkOr, "\"OR\"");
        ReduceLogic(open, close, TkXor, "\"XOR\"");
        // A function directly before the bracket has its arguments checked here, while they are
        // reduced but still enclosed. The function record itself collapses later, when the range
        // around it is reduced.
        if (open > 1 && (S.KindAt(open - 1) == TkFunction || S.KindAt(open - 1) == TkAssignedFunction))
            CheckFunctionArguments(S, open, close);
    }

private:
    CheckedStatement& S;
    bool& InsideCondition;

    // Finds the empty record that closes a list. A list without one raises a run-time error
    // instead of reading past the statement.
    int NextEmpty(int from) const
    {
        int q = from;
        while (q <= S.Length && S.KindAt(q) != TkEmpty) ++q;
        if (q > S.Length) throw RunTimeError(ErrSubscript);
        return q;
    }

    // 1. A function and its arguments collapse into one record of its result kind.
    void ReduceFunctions(int open, int& close)
    {
        // Brackets inside this range are already gone, so a function's arguments follow it
        // directly. The bound leaves room for at least one record after the function.
        for (int p = open + 1; p <= close - 2; ++p) {
            const std::int32_t kind = S.KindAt(p);
            if (kind != TkFunction && kind != TkAssignedFunction) continue;
            const auto code = CodeOf(S[p].Value);
            const bool assigned = kind == TkAssignedFunction;
            // Counts the records after the function that vanish with it. With 5, a function at
            // position 2 takes 3 to 7 along; the defaults are one record and a number as the
            // result.
            int collapsed = 1;
            std::int32_t result = TkNumber;
            double value = S[p].Value;
            if (IsListFunction(code)) {
                // A list has no fixed length, so everything up to and including its closing empty
                // record goes.
                collapsed = NextEmpty(p + 1) - p;
            } else if (code == FnInstr) {
                collapsed = 5;
            } else if (code == FnCheckStack) {
                // Becomes a variable with a code of its own, which ReduceVariables then turns into
                // a value and frees of its qualifiers. As an assignment target it keeps the
                // assigned kind and is left alone there.
                result = assigned ? TkAssignedVariable : TkVariable;
                value = VarFirstCheckStack;
            } else if (code == FnCheckStackName) {
                result = assigned ? TkAssignedVariable : TkVariable;
            } else if (code >= 801 && code <= 999) {
                if (code <= FnRemoveRight) collapsed = 3;
                else if (code == FnMid || code == FnRemoveMid || code == FnInsert) collapsed = 5;
                result = assigned ? TkAssignedVariable : TkString;
            } else if (code == FnPlayer) {
                // Tested before the range below 100, so that this code gets its own kind whatever
                // its number.
                result = TkPlayer;
            } else if (code < 100) {
                // The function's code is kept as the variable's code, and ReduceVariables decides
                // from it between text and number.
                result = assigned ? TkAssignedVariable : TkVariable;
            }
            S[p] = {result, value};
            S.RemoveAfter(p, collapsed, close);
        }
    }

    // 2. A variable becomes its value's kind; its qualifiers go with it.
    void ReduceVariables(int open, int& close)
    {
        for (int p = open + 1; p <= close - 1; ++p) {
            // Assigned variables are passed over and keep their qualifier records, which
            // CheckAssignmentTargets later steps across.
            if (S.KindAt(p) != TkVariable) continue;
            const double code = S[p].Value;
            // Just the kind changes. The value must survive, because CheckAction still reads a
            // string's value to recognise TextFromRoll.
            S[p].Kind = IsTextVariable(code) ? TkString : TkNumber;
            S.RemoveAfter(p, QualifierRecordCount(code), close);
        }
    }

    void ReduceUnaryMinus(int open, int& close)
    {
        for (int p = open + 1; p <= close - 2; ++p) {
            // A number before the sign means subtraction, which is left to ReduceArithmetic. In 2
            // * - 3 the sign follows "*", so it and the 3 become one number. At the start of a
            // range the record before is the bracket or the blank record 0.
            if (S.KindAt(p) == TkSubtract && S.KindAt(p - 1) != TkNumber && S.KindAt(p + 1) == TkNumber) {
                S[p] = {TkNumber, 0};
                S.RemoveAfter(p, 1, close);
            }
        }
    }

    // Operators are taken from left to right without regard to their precedence, since number and
    // number give a number in either order. In 1 + 2 * 3 the "+" at 2 is folded into position 1,
    // and "*" then stands at 2, which is why p doesn't advance after a removal.
    void ReduceArithmetic(int open, int& close)
    {
        for (int p = open + 1; p <= close - 1;) {
            if (!IsArithmetic(S.KindAt(p))) { ++p; continue; }
            const std::int32_t left = S.KindAt(p - 1);
            const std::int32_t right = S.KindAt(p + 1);
            // The order of these three tests picks the message: a misplaced operator first, then
            // an assigned variable, then any other term that isn't a number.
            if (p == close - 1 || left > 0 || right > 0) Refuse(WithCr("Improper use of math operators."));
            if (left == TkAssignedVariable || right == TkAssignedVariable)
                Refuse(WithCr("Cannot do math with a variable that's being assigned."));
            if (left != TkNumber || right != TkNumber) Refuse(WithCr("Math error. Use of non-mathematical terms."));
            S.RemoveAfter(p - 1, 2, close);
        }
    }

    // Runs after arithmetic, so "a" & 1 + 2 joins the text with one number. The result is a string
    // even when both sides are numbers, and a chain folds to the left because p stays in place.
    void ReduceConcatenation(int open, int& close)
    {
        for (int p = open + 2; p <= close - 2;) {
            if (S.KindAt(p) != TkConcat) { ++p; continue; }
            if (!IsValueKind(S.KindAt(p - 1)) || !IsValueKind(S.KindAt(p + 1)))
                Refuse(WithCr("Unable to concatenate elements."));
            S[p - 1].Kind = TkString;
            S.RemoveAfter(p - 1, 2, close);
        }
    }

    void ReduceComparisons(int open, int& close)
    {
        for (int p = open + 2; p <= close - 2;) {
            if (!IsComparison(S.KindAt(p))) { ++p; continue; }
            const std::int32_t left = S.KindAt(p - 1);
            // Such an operator belongs to a list, either as a qualifier among its items or as the
            // comparison after its closing empty record. ReduceLists deals with both.
            if (left == TkEmpty || left == TkList || left == TkListSeparator) { ++p; continue; }
            const std::int32_t right = S.KindAt(p + 1);
            if (right == TkList) {
                CheckListAgainstItem(p + 1, p - 1);
                const int end = NextEmpty(p + 2);
                S[p - 1] = {TkNumber, 0};
                // Removes the operator and the list through its closing record. With the item at
                // 1, the operator at 2, the list at 3 and its end at 7, six records go and one
                // number remains.
                S.RemoveAfter(p - 1, end - p + 1, close);
                continue;
            }
            // Number with number or string with string; a number is not converted to be compared
            // with text.
            const bool comparable = (left == TkNumber && right == TkNumber) || (left == TkString && right == TkString);
            if (!comparable) {
                if (left > 0 || right > 0) Refuse(WithCr("Improper use of comparison operator."));
                Refuse(WithCr("Relational error. Terms not comparable."));
            }
            // The truth value counts as a number, so NOT, AND, OR and XOR below can take it.
            S[p - 1] = {TkNumber, 0};
            S.RemoveAfter(p - 1, 2, close);
        }
    }

    // Lists still here stand on the left of a comparison or alone, because those on the right of
    // an item went in ReduceComparisons.
    void ReduceLists(int open, int& close)
    {
        for (int p = open + 1; p <= close - 2; ++p)
            if (S.KindAt(p) == TkList) CheckListComparison(p, close);
    }

    void ReduceNot(int open, int& close)
    {
        for (int p = open + 1; p <= close - 2;) {
            if (S.KindAt(p) != TkNot) { ++p; continue; }
            // Needs a finished number directly after it, so NOT NOT x is refused while NOT (NOT x)
            // passes, its brackets having been reduced earlier.
            if (S.KindAt(p + 1) != TkNumber) Refuse(WithCr("Improper argument for NOT operation."));
            S[p] = {TkNumber, 0};
            S.RemoveAfter(p, 1, close);
        }
    }

    // Called once for each operator, which gives AND, OR and XOR their precedence. The left number
    // stays as the result; the operator and right number go.
    void ReduceLogic(int open, int& close, std::int32_t op, const char* name)
    {
        for (int p = open + 1; p <= close - 1;) {
            if (S.KindAt(p) != op) { ++p; continue; }
            // The two ends of the range are tested before the neighbours, since beyond them lie
            // the brackets or the statement's limits and not operands.
            if (p == open + 1) Refuse(std::string("Missing expression before logical ") + name);
            if (p == close - 1) Refuse(std::string("Missing expression after logical ") + name);
            if (S.KindAt(p - 1) != TkNumber) Refuse(std::string("Missing or inappropriate expression before logical ") + name);
            if (S.KindAt(p + 1) != TkNumber) Refuse(std::string("Missing or inappropriate expression after logical ") + name);
            S.RemoveAfter(p - 1, 2, close);
        }
    }

    static void RefuseList(const char* text) { Refuse(WithCr(text), true); }

    // A qualifier ("> 5") among a list's items: first, or after a separator, with a value.
    void CheckQualifier(int list, int q, std::optional<TokenRecord>& qualifier) const
    {
        if (q != list + 1 && S.KindAt(q - 1) != TkListSeparator)
            RefuseList("Improper placement of comparison operator in list.");
        if (!IsValueKind(S.KindAt(q + 1))) RefuseList("Improper or missing comparison element in list.");
        // Stays in force for the items that follow, until another qualifier replaces it.
        qualifier = S.At(q + 1);
    }

    // Walks a list's elements up to its closing empty record: qualifiers are checked and kept,
    // separators passed, anything else refused; each number or string item must follow a
    // separator and is then handed to `item` with its place, its kind and the qualifier in force.
    template <class Item>
    void ForEachListItem(int list, Item item)
    {
        std::optional<TokenRecord> qualifier;
        // For a list holding 1, > 5, 2 the item 1 is handed over without a qualifier and the item
        // 2 with the 5.
        for (int q = list + 1; S.KindAt(q) != TkEmpty && q <= S.Length; ++q) {
            const std::int32_t kind = S.KindAt(q);
            if (IsComparison(kind)) {
                CheckQualifier(list, q, qualifier);
                // Steps over the qualifier's value, which would otherwise be taken for an item
                // without a separator.
                ++q;
            } else if (kind == TkNumber || kind == TkString) {
                if (q != list + 1 && S.KindAt(q - 1) != TkListSeparator)
                    RefuseList("Missing separation character (, or ;) in list.");
                item(q, kind, qualifier);
            } else if (kind != TkListSeparator) {
                RefuseList("Inappropriate element in list.");
            }
        }
    }

    // Checks a list's items against the record at `item`, which may itself be an element of
    // another list. A number needs a number there and, if a qualifier is in force, a numeric one;
    // a string item asks just for a value.
    void CheckListAgainstItem(int list, int item)
    {
        ForEachListItem(list, [&](int, std::int32_t kind, const std::optional<TokenRecord>& qualifier) {
            if (kind == TkNumber) {
                if (S.KindAt(item) != TkNumber) RefuseList("Improper comparison with item in list.");
                if (qualifier && qualifier->Kind != TkNumber) RefuseList("List item not comparable with qualifier.");
            } else if (!IsValueKind(S.KindAt(item))) {
                RefuseList("Improper comparison with item in list.");
            }
        });
    }

    // Checks a list together with the comparison that may follow its closing record, then folds
    // both into one number. With the list at 1, its end at 3, the operator at 4 and a value at 5,
    // four records are removed after position 1.
    void CheckListComparison(int list, int& close)
    {
        const int end = NextEmpty(list + 1);
        enum { None, WithValue, WithList } comparison = None;
        int compared = 0;
        if (end != S.Length && IsComparison(S.KindAt(end + 1))) {
            if (end + 1 == S.Length) RefuseList("Missing list comparison.");
            compared = end + 2;
            const std::int32_t kind = S.KindAt(compared);
            if (kind == TkList) comparison = WithList;
            else if (IsValueKind(kind)) comparison = WithValue;
            else RefuseList("Improper or missing list comparison.");
        }
        ForEachListItem(list, [&](int q, std::int32_t kind, const std::optional<TokenRecord>& qualifier) {
            if (kind == TkNumber) {
                // List against list: each number on the left is tried against the items on the
                // right.
                if (comparison == WithList) {
                    CheckListAgainstItem(compared, q);
                } else if (comparison == WithValue) {
                    if (S.KindAt(compared) != TkNumber) RefuseList("Improper comparison with item in list.");
                    if (qualifier && qualifier->Kind != TkNumber) RefuseList("List item not comparable with qualifier.");
                }
            } else {
                // Numbers may stand in a list without a comparison, but text has to be compared
                // with something.
                if (comparison == None) RefuseList("Missing list comparison.");
                if (!IsValueKind(S.KindAt(compared))) RefuseList("Improper comparison with item in list.");
            }
        });
        int last = end;
        if (comparison == WithValue) last = compared;
        else if (comparison == WithList) last = NextEmpty(compared + 1);
        S[list] = {TkNumber, 0};
        S.RemoveAfter(list, last - list, close);
    }
};

// Works out where the targets lie, then walks them. Amount actions have the form action, amount,
// "=", targets from 4; other actions have targets from 2; a plain assignment has targets first,
// then "=" and one value. A single target with its value has Length 3, so last is 1.
void CheckAssignmentTargets(const CheckedStatement& s)
{
    const std::string improper = WithCr("Improper assignment or expression.");
    int first = 0;
    int last = s.Length;
    const TokenRecord head = s.At(1);
    const auto code = CodeOf(head.Value);
    if (head.Kind == TkAction && code >= ActBet && code <= ActRoundUpToNearest) {
        if (s.Length < 4 || s.KindAt(3) != TkEqual) Refuse(improper, true);
        if (!IsValueKind(s.KindAt(2))) Refuse(improper, true);
        first = 4;
    } else if (head.Kind == TkAction) {
        first = 2;
    } else {
        if (s.Length < 3 || s.KindAt(s.Length - 1) != TkEqual) Refuse(improper, true);
        if (!IsValueKind(s.KindAt(s.Length))) Refuse(improper, true);
        first = 1;
        last = s.Length - 2;
    }
    for (int q = first; q <= last; ++q) {
        const TokenRecord rec = s.At(q);
        if (IsComparison(rec.Kind)) {
            const std::int32_t before = s.KindAt(q - 1);
            // An operator among the targets is a list qualifier: it must directly follow a list
            // start or a separator that is itself among the targets.
            if (!(before == TkList || before == TkListSeparator) || q - 1 < first) Refuse(improper, true);
            if (!IsValueKind(s.KindAt(q + 1))) Refuse(improper, true);
            ++q;
        } else if (rec.Kind == TkAssignedVariable) {
            // The qualifier records still follow an assigned variable, and tested as targets of
            // their own they could be refused.
            q += QualifierRecordCount(rec.Value);
        } else if (rec.Kind == TkList || rec.Kind == TkEmpty || rec.Kind == TkListSeparator) {
            // accepted
        } else {
            Refuse(improper, true);
        }
    }
}

// The action's code range decides how many reduced arguments may follow: 100 to 199 takes none,
// 200 to 299 one, while swap, dice playback and 450 to 499 have forms of their own. A code outside
// these is refused at the end.
void CheckAction(const CheckedStatement& s)
{
    const auto code = CodeOf(s.At(1).Value);
    const std::string unresolved = WithCr("Unable to resolve elements.");
    const std::string improper = WithCr("Improper argument.");
    if (code >= 100 && code <= 199) {
        if (s.Length != 1) Refuse(unresolved);
        return;
    }
    if (code >= 200 && code <= 299) {
        if (s.Length == 1) {
            // This is the one action in its range that may stand without an argument.
            if (code != ActActivateProbabilityFile) Refuse(WithCr("Missing argument."));
            return;
        }
        if (s.Length > 2) Refuse(unresolved);
        const std::int32_t kind = s.KindAt(2);
        if (code == ActPlaySound || code == ActActivateProbabilityFile || code == ActOpenOutputFileAppend ||
            code == ActOpenOutputFileClear) {
            if (kind != TkString) Refuse(improper);
        } else if (!IsValueKind(kind)) {
            Refuse(improper);
        }
        return;
    }
    if (code == ActSwap) {
        int assigned = 0;
        // Other records are let through, because assigned variables still carry their qualifiers
        // here; what counts is exactly two variables and no second action.
        for (int q = 2; q <= s.Length; ++q) {
            if (s.KindAt(q) == TkAction) Refuse(unresolved);
            if (s.KindAt(q) == TkAssignedVariable) ++assigned;
        }
        if (assigned != 2) Refuse(WithCr("Missing or improper arguments."));
        return;
    }
    if (code == ActPlaybackDiceRollFile) {
        // The accepted forms are nothing, a text, from-roll with a number, or a text followed by
        // from-roll and a number. From-roll is a string record told apart by its value.
        auto isFromRoll = [&](int i) { return s.KindAt(i) == TkString && s.At(i).Value == TextFromRoll; };
        switch (s.Length) {
        case 1: return;
        case 2: if (s.KindAt(2) != TkString) Refuse(improper); return;
        case 3: if (!isFromRoll(2) || s.KindAt(3) != TkNumber) Refuse(improper); return;
        case 4:
            if (s.KindAt(2) != TkString || !isFromRoll(3) || s.KindAt(4) != TkNumber) Refuse(improper);
            return;
        default: Refuse(unresolved);
        }
    }
    if (code >= 450 && code <= 499) {
        CheckAssignmentTargets(s);
        return;
    }
    Refuse(unresolved);
}

struct Position {
    std::int32_t Line = 0;
    std::int32_t Column = 0;
};

}  // namespace

// Walks the script from marker to marker and checks a copy of each statement. ScriptTokens is just
// read, so the program that gets linked still has its full expressions although the copy is
// reduced to a few records.
void CompileCheck(SeatIndex /*seat*/, CompileErrorSpan& span)
{
    const TokenProgram& t = AutoBet.ScriptTokens;
    TokenProgram& buffer = AutoBet.CheckBuffer;
    // Record 0 stays blank, so looking at the record before the first element is valid.
    buffer.assign(201, TokenRecord{});
    bool insideCondition = false;
    // IF and ELSEIF clear this, a condition that reduces to one number sets it, and THEN demands
    // it and clears it again.
    bool conditionAccepted = true;
    Position start;
    Position end;
    std::size_t i = 1;
    CheckedStatement s{buffer, 0};
    try {
        while (i < t.size()) {
            // Copy the statement up to its closing marker.
            s.Length = 0;
            while (i < t.size() && !IsMarker(t[i].Kind)) {
                // Grows early enough to leave a blank record after the statement: with 201
                // records, adding the 200th element first enlarges the buffer to 301.
                if (static_cast<std::size_t>(s.Length) + 2 >= buffer.size()) buffer.resize(buffer.size() + 100);
                buffer[static_cast<std::size_t>(++s.Length)] = t[i];
                ++i;
            }
            // Clears what a longer statement left behind, so that a look past the end finds blanks
            // and not old records.
            for (std::size_t k = static_cast<std::size_t>(s.Length) + 1; k < buffer.size() && buffer[k].Kind != 0; ++k)
                buffer[k] = TokenRecord{};
            // The statement ends at its marker, an empty one too, so the next starts there.
            if (i < t.size()) end = {MarkerLine(t[i].Kind), static_cast<std::int32_t>(t[i].Value)};
            // Two markers in a row give an empty statement, which is skipped but still moves the
            // start of the next one.
            if (s.Length > 0) {
                const std::int32_t first = s.KindAt(1);
                if (first == TkIf || first == TkElseIf) {
                    // Stays set until THEN, because the condition is a statement of its own
                    // between the two keywords.
                    insideCondition = true;
                    conditionAccepted = false;
                } else if (first == TkThen) {
                    insideCondition = false;
                    if (!conditionAccepted) throw StatementError{"Missing expression between IF and THEN.", false};
                    conditionAccepted = false;
                } else if (first == TkLabel || first == TkSeat) {
                } else if (first == TkGoto) {
                    // GOTO is not reduced, so its label must already be one value directly after
                    // the keyword.
                    if (s.Length != 2 || !IsValueKind(s.KindAt(2)))
                        throw StatementError{std::string("Unable to resolve elements.") + CR +
                                                 "GoTo command should be followed by name of a label" + CR,
                                             false};
                } else if (IsStatementKeyword(first)) {
                } else {
                    Reducer reducer(s, insideCondition);
                    reducer.CheckBracketGroups();
                    // Read after the bracket groups are gone, since reducing them shortens the
                    // statement.
                    int close = s.Length + 1;
                    reducer.ReduceRange(0, close);
                    if (insideCondition) {
                        // Anything left beside the single result means that some terms had no
                        // operator to join them.
                        if (s.Length != 1) throw StatementError{WithCr("Unable to resolve expression."), false};
                        if (s.KindAt(1) != TkNumber) throw StatementError{WithCr("Result not true or false."), false};
                        conditionAccepted = true;
                    } else if (s.KindAt(1) == TkAction) {
                        CheckAction(s);
                    } else {
                        CheckAssignmentTargets(s);
                    }
                }
            }
            // A compile asked for during this call is refused, as the caller's CompileGuard is
            // still on.
            YieldToEvents();
            if (i + 1 >= t.size()) break;
            // Moves on only after a statement has passed, so an error spans from the marker before
            // the statement to the one after it.
            start = end;
            ++i;
        }
    } catch (const StatementError& error) {
        Messages.MessageText = error.Text;
        Messages.MessageHelpId = 0;
        span.FirstLine = start.Line;
        span.LastLine = end.Line;
        if (error.LineSpan) {
            span.FirstColumn = 0;
            span.LastColumn = 0;
        } else {
            span.FirstColumn = start.Column;
            span.LastColumn = end.Column;
        }
        if (span.FirstLine < 1) span.FirstLine = 1;
        if (span.LastLine < span.FirstLine) span.LastLine = span.FirstLine;
    } catch (...) {
        // The true has the fault noted in the step display during Hyper-Drive as well.
        RecordCompilerFault("CompileCheck", true);
        Messages.MessageText = "A compile error occurred (final check).";
        span.FirstLine = start.Line > 0 ? start.Line : 1;     // the line alone
    }
    AutoBet.CheckLength = s.Length;
}
