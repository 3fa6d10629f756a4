// The reduction of an expression statement in place: bracket groups innermost first, then
// the whole statement, by a fixed series of passes that gives the language its precedence.

#include <algorithm>
#include <optional>

#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/StatementRecords.h"

namespace {

std::int32_t& Start() { return Runtime.ReduceStart; }
std::int32_t& End() { return Runtime.ReduceEnd; }

// Operator at j with its operands at j - 1 and j + 1: the result into j - 1.
void FoldTwo(std::int32_t j)
{
    TokenRecord& left = Rec(j - 1);
    const std::int32_t op = Rec(j).Kind;
    const double right = Rec(j + 1).Value;
    if (op >= TkPower && op <= TkSubtract)
        EvalArithmetic(left.Value, op, right);
    else
        EvalRelational(left.Value, op, right);
    DeleteRecords(j, 2);
}

template <class Match, class Fold>
void ScanStaying(std::int32_t firstOffset, Match match, Fold fold)
{
    std::int32_t j = Start() + firstOffset;
    while (j <= End() - 2) {
        if (match(Rec(j).Kind))
            fold(j);
        else
            ++j;
    }
}

void ConcatFold(std::int32_t j)
{
    const TokenRecord left = Rec(j - 1);
    const TokenRecord right = Rec(j + 1);
    std::string text = OperandString(left.Kind, left.Value);
    text += OperandString(right.Kind, right.Value);
    const std::int32_t index = AddRunString(std::move(text));
    Rec(j - 1) = TokenRecord{TkString, static_cast<double>(index)};
    DeleteRecords(j, 2);
}

std::int32_t ListEndAfter(std::int32_t head)
{
    for (std::int32_t k = head + 1; k <= AutoBet.StatementLength; ++k)
        if (Rec(k).Kind == TkEmpty) return k;
    throw RunTimeError(ErrSubscript);
}

// Walks the items of the list whose head is at `head`, calling test(itemPosition) for each
// qualifying item; the combined outcome, or nothing when no item qualified.
template <class Test>
std::optional<double> CombineList(std::int32_t head, bool all, Test test)
{
    const std::int32_t end = ListEndAfter(head);
    std::int32_t filterOp = 0;
    std::int32_t comparand = 0;
    std::optional<double> result;
    for (std::int32_t k = head + 1; k < end; ++k) {
        const TokenRecord& r = Rec(k);
        if (IsComparison(r.Kind)) {
            filterOp = r.Kind;
            comparand = k + 1;
            ++k;
            continue;
        }
        if (r.Kind != TkNumber && r.Kind != TkString) continue;
        if (filterOp != 0) {
            const TokenRecord& c = Rec(comparand);
            const bool passes = r.Kind == TkString || c.Kind == TkString
                                    ? CompareTextsExactly(OperandString(r.Kind, r.Value), filterOp,
                                                          OperandString(c.Kind, c.Value))
                                    : CompareNumbers(r.Value, filterOp, c.Value);
            if (!passes) continue;
        }
        const double outcome = test(k);
        if (!result) {
            result = all ? -1.0 : 0.0;
        }
        EvalRelational(*result, all ? TkAnd : TkOr, outcome);
        if (all && *result == 0.0) break;
        if (!all && *result == -1.0) break;
    }
    return result;
}

double CompareItems(const TokenRecord& left, std::int32_t op, const TokenRecord& right)
{
    double value = left.Value;
    if (left.Kind == TkString || right.Kind == TkString)
        CompareStrings(left.Kind, value, op, right.Kind, right.Value);
    else
        EvalRelational(value, op, right.Value);
    return value;
}

}  // namespace

std::int32_t CompareWithList(std::int32_t operandPosition, std::int32_t listPosition)
{
    const TokenRecord operand = Rec(operandPosition);
    const std::int32_t op = Rec(listPosition - 1).Kind;
    const bool all = Rec(listPosition).Value == ListAll;
    const auto result =
        CombineList(listPosition, all, [&](std::int32_t item) { return CompareItems(operand, op, Rec(item)); });
    if (!result) return 1;
    return ToInt32(*result);
}

void EvaluateList(std::int32_t position)
{
    TokenRecord& head = Rec(position);
    const bool all = head.Value == ListAll;
    head.Kind = TkNumber;
    const std::int32_t end = ListEndAfter(position);
    std::int32_t trailingOp = 0;
    std::int32_t right = 0;
    if (end + 1 <= AutoBet.StatementLength && IsComparison(Rec(end + 1).Kind)) {
        trailingOp = Rec(end + 1).Kind;
        right = end + 2;
    }
    const bool rightIsList = right != 0 && Rec(right).Kind == TkList;
    const auto result = CombineList(position, all, [&](std::int32_t item) -> double {
        if (trailingOp == 0) return Rec(item).Value;
        if (rightIsList) {
            // The item against the right list: temporarily the operand of the comparison.
            const std::int32_t answer = CompareWithList(item, right);
            return answer == 1 ? 0.0 : static_cast<double>(answer);
        }
        return CompareItems(Rec(item), trailingOp, Rec(right));
    });
    Rec(position) = TokenRecord{TkNumber, result ? *result : 0.0};
    std::int32_t last = end;
    if (trailingOp != 0) last = rightIsList ? ListEndAfter(right) : right;
    DeleteRecords(position + 1, last - position);
}

namespace {
// Which passes a range needs: one bit per kind of record that a pass acts on. Folds never
// bring in a kind the range did not have, except a function becoming a variable.
enum : std::uint32_t {
    NeedFunctions = 1u << 0, NeedVariables = 1u << 1, NeedPower = 1u << 2, NeedMinus = 1u << 3,
    NeedMulDiv = 1u << 4, NeedIntDiv = 1u << 5, NeedMod = 1u << 6, NeedAdd = 1u << 7, NeedConcat = 1u << 8,
    NeedCompare = 1u << 9, NeedList = 1u << 10, NeedNot = 1u << 11, NeedAnd = 1u << 12, NeedOr = 1u << 13,
    NeedXor = 1u << 14,
};

// The passes that a record of this kind asks for.
std::uint32_t NeedOf(std::int32_t kind)
{
    switch (kind) {
    case TkFunction: case TkAssignedFunction: return NeedFunctions | NeedVariables;
    case TkVariable: return NeedVariables;
    case TkPower: return NeedPower;
    case TkSubtract: return NeedMinus | NeedAdd;
    case TkMultiply: case TkDivide: return NeedMulDiv;
    case TkIntDivide: return NeedIntDiv;
    case TkMod: return NeedMod;
    case TkAdd: return NeedAdd;
    case TkConcat: return NeedConcat;
    case TkEqual: case TkNotEqual: case TkLess: case TkGreater: case TkLessEqual: case TkGreaterEqual:
        return NeedCompare;
    case TkList: return NeedList;
    case TkNot: return NeedNot;
    case TkAnd: return NeedAnd;
    case TkOr: return NeedOr;
    case TkXor: return NeedXor;
    default: return 0;
    }
}

std::uint32_t PassesNeeded()
{
    std::uint32_t need = 0;
    const auto& buffer = AutoBet.StatementBuffer;
    const std::int32_t last = std::min<std::int32_t>(End() - 1, AutoBet.StatementLength);
    for (std::int32_t j = std::max(Start() + 1, 1); j <= last; ++j) need |= NeedOf(buffer[static_cast<std::size_t>(j)].Kind);
    return need;
}
}  // namespace

namespace {
void ReduceRangeNeeding(std::uint32_t need);
}

void ReduceRange() { ReduceRangeNeeding(PassesNeeded()); }

namespace {
void ReduceRangeNeeding(std::uint32_t need)
{
    // 1 Functions.
    if (need & NeedFunctions)
    for (std::int32_t j = Start() + 1; j <= End() - 2; ++j) {
        TokenRecord& r = Rec(j);
        if (r.Kind == TkFunction || r.Kind == TkAssignedFunction) {
            std::int32_t kind = r.Kind;
            double value = r.Value;
            const std::int32_t used = EvalFunction(kind, value, j);
            Rec(j) = TokenRecord{kind, value};
            DeleteRecords(j + 1, used);
        }
    }
    // 2 Variables.
    if (need & NeedVariables)
    for (std::int32_t j = Start() + 1; j <= End() - 1; ++j) {
        TokenRecord& r = Rec(j);
        if (r.Kind == TkVariable) {
            std::int32_t kind = r.Kind;
            double value = r.Value;
            const std::int32_t used = GetVariableValue(kind, value, j);
            Rec(j) = TokenRecord{kind, value};
            DeleteRecords(j + 1, used);
        }
    }
    // 3 Power.
    if (need & NeedPower) ScanStaying(2, [](std::int32_t k) { return k == TkPower; }, FoldTwo);
    // 4 Unary minus.
    if (need & NeedMinus)
    for (std::int32_t j = Start() + 1; j <= End() - 2; ++j) {
        if (Rec(j).Kind == TkSubtract && Rec(j - 1).Kind != TkNumber && Rec(j + 1).Kind == TkNumber) {
            Rec(j) = TokenRecord{TkNumber, -Rec(j + 1).Value};
            DeleteRecords(j + 1, 1);
        }
    }
    // 5..7 Multiplication and division, integer division, remainder, addition and subtraction.
    if (need & NeedMulDiv) ScanStaying(2, [](std::int32_t k) { return k == TkMultiply || k == TkDivide; }, FoldTwo);
    if (need & NeedIntDiv) ScanStaying(2, [](std::int32_t k) { return k == TkIntDivide; }, FoldTwo);
    if (need & NeedMod) ScanStaying(2, [](std::int32_t k) { return k == TkMod; }, FoldTwo);
    if (need & NeedAdd) ScanStaying(2, [](std::int32_t k) { return k == TkAdd || k == TkSubtract; }, FoldTwo);
    // 8 Concatenation.
    if (need & NeedConcat) ScanStaying(2, [](std::int32_t k) { return k == TkConcat; }, ConcatFold);
    if (Runtime.InConditionBlock && (need & (NeedCompare | NeedList))) {
        // 9 Comparisons.
        std::int32_t j = Start() + 2;
        while (j <= End() - 2) {
            const std::int32_t op = Rec(j).Kind;
            if (!IsComparison(op)) {
                ++j;
                continue;
            }
            const std::int32_t before = Rec(j - 1).Kind;
            if (before == TkEmpty || before == TkList || before == TkListSeparator) {
                ++j;
                continue;
            }
            if (Rec(j + 1).Kind == TkList) {
                const std::int32_t answer = CompareWithList(j - 1, j + 1);
                const std::int32_t end = ListEndAfter(j + 1);
                Rec(j - 1) = TokenRecord{TkNumber, answer == 1 ? 0.0 : static_cast<double>(answer)};
                DeleteRecords(j, end - j + 1);
                continue;
            }
            const double result = CompareItems(Rec(j - 1), op, Rec(j + 1));
            Rec(j - 1) = TokenRecord{TkNumber, result};
            DeleteRecords(j, 2);
        }
        // 10 Lists.
        for (std::int32_t k = Start() + 1; k <= End() - 2; ++k)
            if (Rec(k).Kind == TkList) EvaluateList(k);
    }
    // 11 Not.
    if (need & NeedNot)
    for (std::int32_t j = Start() + 1; j <= End() - 2; ++j) {
        if (Rec(j).Kind == TkNot) {
            const TokenRecord operand = Rec(j + 1);
            double value = 0;
            EvalRelational(value, TkNot, operand.Value);
            Rec(j) = TokenRecord{operand.Kind, value};
            DeleteRecords(j + 1, 1);
        }
    }
    // 12 And, then Or, then Xor.
    if (need & NeedAnd) ScanStaying(2, [](std::int32_t k) { return k == TkAnd; }, FoldTwo);
    if (need & NeedOr) ScanStaying(2, [](std::int32_t k) { return k == TkOr; }, FoldTwo);
    if (need & NeedXor) ScanStaying(2, [](std::int32_t k) { return k == TkXor; }, FoldTwo);
}
}  // namespace

void ReduceStatement()
{
    Start() = 0;
    End() = 0;
    // Most statements have no brackets: one scan finds that and the passes they need.
    bool brackets = false;
    std::uint32_t need = 0;
    for (std::int32_t k = 1; k <= AutoBet.StatementLength; ++k) {
        const std::int32_t kind = AutoBet.StatementBuffer[static_cast<std::size_t>(k)].Kind;
        if (kind == TkOpenBracket || kind == TkCloseBracket) {
            brackets = true;
            break;
        }
        need |= NeedOf(kind);
    }
    if (!brackets) {
        End() = AutoBet.StatementLength + 1;
        ReduceRangeNeeding(need);
        End() = AutoBet.StatementLength + 1;
        return;
    }
    std::int32_t scan = 1;
    while (scan <= AutoBet.StatementLength) {
        const std::int32_t kind = Rec(scan).Kind;
        if (kind == TkOpenBracket) Start() = scan;
        if (kind == TkCloseBracket) End() = scan;
        if (End() > Start()) {
            ReduceRange();
            // Remove the two brackets: the group moves over the opening one.
            const std::int32_t open = Start();
            const std::int32_t close = End();
            DeleteRecords(close, 1);
            DeleteRecords(open, 1);
            Start() = 0;
            End() = 0;
            scan = 1;
            continue;
        }
        ++scan;
    }
    Start() = 0;
    End() = AutoBet.StatementLength + 1;
    ReduceRange();
    End() = AutoBet.StatementLength + 1;
}
