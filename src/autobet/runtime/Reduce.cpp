// The reduction of an expression statement in place, in AutoBet.StatementBuffer: the folds
// of each pass (the order of the passes is ReducePasses.h's).

#include <algorithm>
#include <optional>

#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/ReducePasses.h"
#include "autobet/runtime/StatementRecords.h"

namespace {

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
            // Texts are compared only for a text item; a number item is compared by value.
            const bool passes = r.Kind == TkString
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

// Thrown by the store when a function of the statement has failed: the reduction stops there.
struct FunctionFailure {};

// The statement buffer as the reduction's store.
struct BufferStore {
    std::int32_t& Start() { return Runtime.ReduceStart; }
    std::int32_t& End() { return Runtime.ReduceEnd; }
    std::int32_t& Length() { return AutoBet.StatementLength; }
    std::int32_t Kind(std::int32_t i) { return Rec(i).Kind; }
    void Delete(std::int32_t position, std::int32_t count) { DeleteRecords(position, count); }

    // The record at j to what evaluate makes of it, and the records it used removed.
    template <class Evaluate>
    void Replace(std::int32_t j, Evaluate evaluate)
    {
        std::int32_t kind = Rec(j).Kind;
        double value = Rec(j).Value;
        const std::int32_t used = evaluate(kind, value, j);
        Rec(j) = TokenRecord{kind, value};
        DeleteRecords(j + 1, used);
    }
    // A function that failed ("Function error.") leaves its record and arguments standing where
    // its value would be: the statement neither stores, nor acts, nor meets its condition, so
    // the rest of it is not evaluated (nothing left of the function can end the script).
    void Function(std::int32_t j)
    {
        Replace(j, EvalFunction);
        if (Runtime.FunctionFailed) throw FunctionFailure{};
    }
    void Variable(std::int32_t j) { Replace(j, GetVariableValue); }
    void Fold(std::int32_t j) { FoldTwo(j); }
    void Concat(std::int32_t j) { ConcatFold(j); }
    void Negate(std::int32_t j)
    {
        Rec(j) = TokenRecord{TkNumber, -Rec(j + 1).Value};
        DeleteRecords(j + 1, 1);
    }
    void CompareWithList(std::int32_t j)
    {
        const std::int32_t answer = ::CompareWithList(j - 1, j + 1);
        const std::int32_t end = ListEndAfter(j + 1);
        Rec(j - 1) = TokenRecord{TkNumber, answer == 1 ? 0.0 : static_cast<double>(answer)};
        DeleteRecords(j, end - j + 1);
    }
    void Compare(std::int32_t j)
    {
        const double result = CompareItems(Rec(j - 1), Rec(j).Kind, Rec(j + 1));
        Rec(j - 1) = TokenRecord{TkNumber, result};
        DeleteRecords(j, 2);
    }
    void List(std::int32_t k) { EvaluateList(k); }
    void Not(std::int32_t j)
    {
        const TokenRecord operand = Rec(j + 1);
        double value = 0;
        EvalRelational(value, TkNot, operand.Value);
        Rec(j) = TokenRecord{operand.Kind, value};
        DeleteRecords(j + 1, 1);
    }
};

}  // namespace

void ReduceRange()
{
    BufferStore store;
    try {
        ReduceRangeNeedingIn(store, PassesNeededIn(store), Runtime.InConditionBlock);
    } catch (const FunctionFailure&) {
    }
}

void ReduceStatement()
{
    BufferStore store;
    try {
        ReduceStatementIn(store, Runtime.InConditionBlock);
    } catch (const FunctionFailure&) {
        Runtime.ReduceEnd = AutoBet.StatementLength + 1;
    }
}
