// The order of an expression statement's reduction: bracket groups innermost first, then the
// whole statement, by a fixed series of passes that gives the language its precedence.
//
// One order, two stores. The run's store (Reduce.cpp) reduces AutoBet.StatementBuffer; the
// planner's store (StatementPlans.cpp) records the folds the run would make, so that a
// statement's plan makes exactly the folds the reduction makes, in the same order. A store has
//   Start(), End(), Length()       the range bounds and the statement's length, writable
//   Kind(i)                        the kind of record i (checked as the store checks)
//   Function(j) Variable(j)        the record at j to its value, its arguments or
//                                  qualifiers removed
//   Fold(j) Concat(j) Compare(j)   the operator at j over its neighbours, into j - 1
//   CompareWithList(j)             the comparison at j with the list that follows it
//   Negate(j) Not(j)               the unary operator at j over j + 1, into j
//   List(k)                        the Any/All list whose head is at k
//   Delete(position, count)        records removed, End() and Length() moved back
#pragma once

#include <algorithm>
#include <cstdint>

#include "autobet/TokenProgram.h"

// Which passes a range needs: one bit per kind of record that a pass acts on. Folds never
// bring in a kind the range did not have, except a function becoming a variable.
enum : std::uint32_t {
    NeedFunctions = 1u << 0, NeedVariables = 1u << 1, NeedPower = 1u << 2, NeedMinus = 1u << 3,
    NeedMulDiv = 1u << 4, NeedIntDiv = 1u << 5, NeedMod = 1u << 6, NeedAdd = 1u << 7, NeedConcat = 1u << 8,
    NeedCompare = 1u << 9, NeedList = 1u << 10, NeedNot = 1u << 11, NeedAnd = 1u << 12, NeedOr = 1u << 13,
    NeedXor = 1u << 14,
};

// The passes that a record of this kind asks for.
inline std::uint32_t NeedOf(std::int32_t kind)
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

// A binary operator pass: left to right, the operand that results staying in place.
template <class Store, class Match>
void FoldEach(Store& s, Match match)
{
    std::int32_t j = s.Start() + 2;
    while (j <= s.End() - 2) {
        if (match(s.Kind(j)))
            s.Fold(j);
        else
            ++j;
    }
}

template <class Store>
std::uint32_t PassesNeededIn(Store& s)
{
    std::uint32_t need = 0;
    const std::int32_t last = std::min<std::int32_t>(s.End() - 1, s.Length());
    for (std::int32_t j = std::max(s.Start() + 1, 1); j <= last; ++j) need |= NeedOf(s.Kind(j));
    return need;
}

template <class Store>
void ReduceRangeNeedingIn(Store& s, std::uint32_t need, bool inConditionBlock)
{
    // 1 Functions.
    if (need & NeedFunctions)
        for (std::int32_t j = s.Start() + 1; j <= s.End() - 2; ++j) {
            const std::int32_t kind = s.Kind(j);
            if (kind == TkFunction || kind == TkAssignedFunction) s.Function(j);
        }
    // 2 Variables.
    if (need & NeedVariables)
        for (std::int32_t j = s.Start() + 1; j <= s.End() - 1; ++j)
            if (s.Kind(j) == TkVariable) s.Variable(j);
    // 3 Power. A unary minus right of "^" belongs to its operand (2 ^ -1 is 0.5), so it is
    // folded into the number first; one left of it waits for pass 4 (- 2 ^ 2 is -4).
    if (need & NeedPower) {
        std::int32_t j = s.Start() + 2;
        while (j <= s.End() - 2) {
            if (s.Kind(j) != TkPower) {
                ++j;
                continue;
            }
            std::int32_t operand = j + 1;
            while (operand < s.End() - 1 && s.Kind(operand) == TkSubtract) ++operand;
            if (s.Kind(operand) == TkNumber)
                for (std::int32_t minus = operand - 1; minus > j; --minus) s.Negate(minus);
            s.Fold(j);
        }
    }
    // 4 Unary minus.
    if (need & NeedMinus)
        for (std::int32_t j = s.Start() + 1; j <= s.End() - 2; ++j)
            if (s.Kind(j) == TkSubtract && s.Kind(j - 1) != TkNumber && s.Kind(j + 1) == TkNumber) s.Negate(j);
    // 5..7 Multiplication and division, integer division, remainder, addition and subtraction.
    if (need & NeedMulDiv) FoldEach(s, [](std::int32_t k) { return k == TkMultiply || k == TkDivide; });
    if (need & NeedIntDiv) FoldEach(s, [](std::int32_t k) { return k == TkIntDivide; });
    if (need & NeedMod) FoldEach(s, [](std::int32_t k) { return k == TkMod; });
    if (need & NeedAdd) FoldEach(s, [](std::int32_t k) { return k == TkAdd || k == TkSubtract; });
    // 8 Concatenation.
    if (need & NeedConcat) {
        std::int32_t j = s.Start() + 2;
        while (j <= s.End() - 2) {
            if (s.Kind(j) == TkConcat)
                s.Concat(j);
            else
                ++j;
        }
    }
    if (inConditionBlock && (need & (NeedCompare | NeedList))) {
        // 9 Comparisons.
        std::int32_t j = s.Start() + 2;
        while (j <= s.End() - 2) {
            if (!IsComparison(s.Kind(j))) {
                ++j;
                continue;
            }
            const std::int32_t before = s.Kind(j - 1);
            if (before == TkEmpty || before == TkList || before == TkListSeparator) {
                ++j;
                continue;
            }
            if (s.Kind(j + 1) == TkList)
                s.CompareWithList(j);
            else
                s.Compare(j);
        }
        // 10 Lists.
        for (std::int32_t k = s.Start() + 1; k <= s.End() - 2; ++k)
            if (s.Kind(k) == TkList) s.List(k);
    }
    // 11 Not.
    if (need & NeedNot)
        for (std::int32_t j = s.Start() + 1; j <= s.End() - 2; ++j)
            if (s.Kind(j) == TkNot) s.Not(j);
    // 12 And, then Or, then Xor.
    if (need & NeedAnd) FoldEach(s, [](std::int32_t k) { return k == TkAnd; });
    if (need & NeedOr) FoldEach(s, [](std::int32_t k) { return k == TkOr; });
    if (need & NeedXor) FoldEach(s, [](std::int32_t k) { return k == TkXor; });
}

template <class Store>
void ReduceStatementIn(Store& s, bool inConditionBlock)
{
    s.Start() = 0;
    s.End() = 0;
    // Most statements have no brackets: one scan finds that and the passes they need.
    bool brackets = false;
    std::uint32_t need = 0;
    for (std::int32_t k = 1; k <= s.Length(); ++k) {
        const std::int32_t kind = s.Kind(k);
        if (kind == TkOpenBracket || kind == TkCloseBracket) {
            brackets = true;
            break;
        }
        need |= NeedOf(kind);
    }
    if (!brackets) {
        s.End() = s.Length() + 1;
        ReduceRangeNeedingIn(s, need, inConditionBlock);
        s.End() = s.Length() + 1;
        return;
    }
    std::int32_t scan = 1;
    while (scan <= s.Length()) {
        const std::int32_t kind = s.Kind(scan);
        if (kind == TkOpenBracket) s.Start() = scan;
        if (kind == TkCloseBracket) s.End() = scan;
        if (s.End() > s.Start()) {
            ReduceRangeNeedingIn(s, PassesNeededIn(s), inConditionBlock);
            // Remove the two brackets: the group moves over the opening one.
            const std::int32_t open = s.Start();
            const std::int32_t close = s.End();
            s.Delete(close, 1);
            s.Delete(open, 1);
            s.Start() = 0;
            s.End() = 0;
            scan = 1;
            continue;
        }
        ++scan;
    }
    s.Start() = 0;
    s.End() = s.Length() + 1;
    ReduceRangeNeedingIn(s, PassesNeededIn(s), inConditionBlock);
    s.End() = s.Length() + 1;
}
