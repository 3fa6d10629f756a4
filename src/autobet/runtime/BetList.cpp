// Bet-list actions and assignments: the list of a statement walked element by element, with
// its filters, and the action or the assignment applied to each chosen element.

#include <algorithm>
#include <cmath>

#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "autobet/runtime/StatementRecords.h"
#include "core/Amounts.h"
#include "core/GameState.h"

namespace {

// Positions are record numbers within the statement. ListEnd is exclusive, and ListStart is one
// below the first record looked at, because ApplyToList counts its offset from 1. FilterOperator 0
// means no filter has been met yet; ComparandPosition has a meaning only once it is set.
struct Walk {
    std::int32_t ListStart = 0;
    std::int32_t ListEnd = 0;
    std::int32_t OperandPosition = 0;
    std::int32_t FilterOperator = 0;
    std::int32_t ComparandPosition = 0;
};

// A number operand: strings count by the number their text begins with.
double OperandNumber(const TokenRecord& r)
{
    return r.Kind == TkString ? LeadingNumber(OperandString(r.Kind, r.Value)) : r.Value;
}

// The element's current value (a bet's or CheckStack's amount).
double CurrentValue(std::int32_t k)
{
    TokenRecord& element = StatementRec(k);
    // The lookup starts from TkVariable whatever the element's kind, and its result lands in these
    // locals, not in the record. A result that is not a number counts as 0.
    std::int32_t kind = TkVariable;
    double value = element.Value;
    // The qualifier records follow the element as they follow a variable that is read.
    GetVariableValue(kind, value, k);
    return kind == TkNumber ? value : 0.0;
}

void ApplyActionToElement(const Walk& walk, std::int32_t k, const TokenRecord& first);

// A statement that begins with a list or an assigned variable is an assignment, and its operand
// goes unchanged to the element. Whatever else ApplyToList lets through is an action.
void ApplyToElement(const Walk& walk, std::int32_t k)
{
    const TokenRecord first = StatementRec(1);
    if (first.Kind == TkList || first.Kind == TkAssignedVariable) {
        const TokenRecord element = StatementRec(k);
        const TokenRecord& operand = StatementRec(walk.OperandPosition);
        AssignValue(element.Value, operand.Kind, operand.Value, -1, k);
        return;
    }
    ApplyActionToElement(walk, k, first);
}

// A bet-list action on one element.
[[gnu::noinline]] void ApplyActionToElement(const Walk& walk, std::int32_t k, const TokenRecord& first)
{
    const TokenRecord element = StatementRec(k);
    const SeatIndex seat = Game.AutoBettor;
    const std::int32_t action = ToInt32(first.Value);
    const BetSlot slot = ToInt32(element.Value);
    const auto operand = [&]() -> const TokenRecord& { return StatementRec(walk.OperandPosition); };
    if (action >= ActBuyPlaceBet && action <= ActRemoveOnOffButton) {
        // The bet's own player qualifier says whose bet it is, under the same permissions
        // as an assignment.
        if (slot < 0 || slot >= SlotCount) throw RunTimeError(ErrSubscript);
        // The auto-bettor is the default owner, and ResolveTargetSeat is asked only for an
        // assigned variable. When it refuses, the action is dropped for this element alone and the
        // walk goes on.
        SeatIndex owner = seat;
        if (element.Kind == TkAssignedVariable && !ResolveTargetSeat(slot, k, owner)) return;
        if (owner < 1) owner = seat;
        switch (action) {
        case ActBuyPlaceBet: ScriptBuyPlaceBet(owner, slot); return;
        case ActCallOff: ScriptCallBetOnOff(owner, slot, 991); return;
        case ActCallOn: ScriptCallBetOnOff(owner, slot, 992); return;
        default: ScriptRestoreWorkingState(owner, slot); return;
        }
    }
    switch (action) {
    case ActTakeDown:
        // Codes from 800 up are cleared with string value 0, which OperandString reads as empty
        // text; lower codes get the number 0.
        if (element.Value >= 800)
            AssignValue(element.Value, TkString, 0, -1, k);
        else
            AssignValue(element.Value, TkNumber, 0, -1, k);
        return;
    case ActBet: AssignValue(element.Value, operand().Kind, operand().Value, -1, k); return;
    case ActMultiply:
    case ActDivide: {
        // With a current value of 15 and an operand of 2, multiply assigns 30 and divide 7.5. A
        // zero divisor throws here, unlike in EvalArithmetic, where it gives 0.
        const double x = OperandNumber(operand());
        const double c = CurrentValue(k);
        if (action == ActDivide && x == 0) throw RunTimeError(ErrDivisionByZero);
        AssignValue(element.Value, TkNumber, Checked(action == ActMultiply ? c * x : c / x), -1, k);
        return;
    }
    // Add and subtract pass the signed change, not a total worked out here, and give 0 instead of
    // -1 as the fourth argument. The two must be kept together.
    case ActAdd: AssignValue(element.Value, TkNumber, OperandNumber(operand()), 0, k); return;
    case ActSubtract: AssignValue(element.Value, TkNumber, -OperandNumber(operand()), 0, k); return;
    case ActRoundToNearest:
    case ActRoundDownToNearest:
    case ActRoundUpToNearest: {
        // For a value of 17 and an operand of 5 the quotient is 3.4: nearest and down give 15, up
        // gives 20. At 17.5 the quotient is 3.5, and nearest goes up to 20. A zero operand leaves
        // the element alone.
        const double x = OperandNumber(operand());
        if (x == 0) return;
        const double c = CurrentValue(k);
        // The quotient is cut to four decimals before the test for a whole number, so tiny
        // division errors do not push a value to the next multiple. Thus 10.0001 over 5 becomes
        // 2.0000 and the element is left as it is, with no assignment.
        const double q = MoneyToDouble(ToMoney(Checked(c / x)));
        const double whole = std::floor(q);
        if (q == whole) return;
        double multiple = whole + 1;
        if (action == ActRoundToNearest) multiple = std::floor(q + 0.5);
        if (action == ActRoundDownToNearest) multiple = whole;
        AssignValue(element.Value, TkNumber, MoneyToDouble(ToMoney(Checked(multiple * x))), -1, k);
        return;
    }
    default: return;
    }
}

bool Chosen(const Walk& walk, std::int32_t k)
{
    if (walk.FilterOperator == 0) return true;
    const TokenRecord& element = StatementRec(k);
    const TokenRecord& comparand = StatementRec(walk.ComparandPosition);
    // The comparand's kind decides the comparison: a string compares texts with case respected,
    // anything else compares numbers.
    if (comparand.Kind == TkString)
        return CompareTextsExactly(OperandString(element.Kind, element.Value), walk.FilterOperator,
                                   OperandString(comparand.Kind, comparand.Value));
    if (element.Kind == TkAssignedVariable) {
        const std::int32_t slot = ToInt32(element.Value);
        if (slot < 0 || slot >= SlotCount) throw RunTimeError(ErrSubscript);
        // The amount compared is the one on the auto-bettor's own seat; qualifier records after
        // the element are not consulted.
        const double amount = MoneyToDouble(Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(Game.AutoBettor, slot))]);
        return CompareNumbers(amount, walk.FilterOperator, comparand.Value);
    }
    return CompareNumbers(element.Value, walk.FilterOperator, comparand.Value);
}

bool IsSingleAssignment(std::int32_t reduceEnd)
{
    // The lambda indexes the records without a range check, and the pointer holds only while
    // StatementBuffer is not reallocated.
    const TokenRecord* records = AutoBet.StatementBuffer.data();
    return IsSingleAssignmentOf([records](std::int32_t k) { return records[static_cast<std::size_t>(k)].Kind; },
                                reduceEnd, AutoBet.StatementLength);
}

}  // namespace

void ApplyToList()
{
    Walk walk;
    const TokenRecord first = StatementRec(1);
    const std::int32_t reduceEnd = Runtime.ReduceEnd;
    // A lone assignment needs no walk: its target is record 1 and its operand the last record
    // before ReduceEnd.
    if (first.Kind == TkAssignedVariable && IsSingleAssignment(reduceEnd)) {
        const TokenRecord& operand = StatementRec(reduceEnd - 1);
        AssignValue(first.Value, operand.Kind, operand.Value, -1, 1);
        return;
    }
    if (first.Kind == TkAction && first.Value >= ActBet && first.Value <= ActRoundUpToNearest) {
        walk.ListStart = 3;
        walk.OperandPosition = 2;
        walk.ListEnd = reduceEnd;
    } else if (first.Kind == TkAction && first.Value >= 450 && first.Value <= 499) {
        walk.ListStart = 1;
        walk.ListEnd = reduceEnd;
    } else if (first.Kind == TkList || first.Kind == TkAssignedVariable) {
        // For a list the first record looked at is 2, for a bare variable it is record 1 itself.
        // With reduceEnd 7 the operand is record 6 and the walk stops before record 5.
        walk.ListStart = first.Kind == TkList ? 1 : 0;
        walk.OperandPosition = reduceEnd - 1;
        walk.ListEnd = reduceEnd - 2;
    } else {
        return;   // nothing the compiler makes: no effect
    }
    std::int32_t i = 1;
    for (;;) {
        const std::int32_t k = walk.ListStart + i;
        if (k >= walk.ListEnd || k > AutoBet.StatementLength) break;
        const std::int32_t kind = StatementRec(k).Kind;
        if (IsComparison(kind)) {
            // A filter governs the elements after it until another comparison replaces it. The
            // extra step skips the comparand, which would otherwise be taken for an element: a
            // comparison at record 4 has its comparand at 5, and the walk resumes at 6.
            walk.FilterOperator = kind;
            walk.ComparandPosition = k + 1;
            ++i;
        } else if (kind == TkAssignedVariable || kind == TkNumber || kind == TkString) {
            if (Chosen(walk, k)) ApplyToElement(walk, k);
        }
        if (walk.ListStart + i < reduceEnd - 1)
            ++i;
        else
            break;
    }
}
