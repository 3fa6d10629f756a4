// Statement facts and plans. The planner runs the reduction's own order of passes
// (ReducePasses.h) over a shadow of the statement whose records hold value slots instead of
// values: every fold it meets becomes a plan step over slots. It follows numbers,
// variables, arithmetic, comparisons of numbers, the logical operators and the list
// functions; whatever else it meets (texts compared or joined, Any/All lists, other
// functions, an index outside the statement) leaves the statement without a plan.

#include "autobet/runtime/StatementPlans.h"

#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/ReducePasses.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "autobet/runtime/StatementRecords.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "stats/StatsState.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

enum PlanStepCode : std::int32_t {
    StepVariable,      // Dest = the variable Op at program index Left, its qualifiers after it
    StepBetAmount,     // Dest = the amount on slot Op of the seat that player code Left names
    StepBetAmountAt,   // Dest = the amount at Game.BetAmounts[Left] (a seat named by number)
    StepGameState,     // Dest = the game-state variable Op
    StepPointOn,       // Dest = whether a point is on (the game-state flags read most)
    StepPointOff,      // Dest = whether no point is on
    StepSevenOut,      // Dest = whether the last roll was a seven-out
    StepBankrollAt,    // Dest = the bankroll of statistics column Left
    StepRollCountAt,   // Dest = Game.RollEventCounts[Left]
    StepWonThisRoll,   // Dest = the last decision of slot Op in column Left, table Right (0..2),
                       //        when it was decided on this roll; else 0
    StepListFunction,  // Dest = list function Op over Right items from PlanListItems[Left]
    StepArithmetic,    // Dest = Left Op Right, Op 60..66
    StepRelational,    // Dest = Left Op Right, Op 50..55, 71..73
    StepAdd,           // the commonest operators by themselves: Dest = Left + Right, ...
    StepSubtract,
    StepMultiply,
    StepEqual,
    StepNotEqual,
    StepLess,
    StepGreater,
    StepLessEqual,
    StepGreaterEqual,
    StepAnd,
    StepOr,
    StepNegate,        // Dest = -Left
    StepNot,           // Dest = not Left
    StepAndFlags,      // And, Or and Not over slots that hold -1 or 0 (the results of the
    StepOrFlags,       // comparisons, the flag steps and these): the same values without the
    StepNotFlag,       // conversions to whole numbers
    // A bet amount read straight into the operator that is its only reader: Dest = the amount
    // at Game.BetAmounts[Left] Op slot Right, for the comparisons and +.
    StepBetAmountEqual,
    StepBetAmountNotEqual,
    StepBetAmountLess,
    StepBetAmountGreater,
    StepBetAmountLessEqual,
    StepBetAmountGreaterEqual,
    StepBetAmountAdd,
    // A bankroll read the same way: Dest = Game.Bankroll[Left] Op slot Right.
    StepBankrollLess,
    StepBankrollGreater,
    StepBankrollLessEqual,
    StepBankrollGreaterEqual,
    // The point's flags read straight into the And over them: Dest = Left And whether a point
    // is (is not) on, Left a slot that holds -1 or 0.
    StepPointOnAnd,
    StepPointOffAnd,
};

// Whether a step's result is always -1 or 0.
bool GivesFlag(std::int32_t code)
{
    switch (code) {
    case StepEqual: case StepNotEqual: case StepLess: case StepGreater: case StepLessEqual: case StepGreaterEqual:
    case StepPointOn: case StepPointOff: case StepSevenOut: case StepAndFlags: case StepOrFlags: case StepNotFlag:
    case StepBetAmountEqual: case StepBetAmountNotEqual: case StepBetAmountLess: case StepBetAmountGreater:
    case StepBetAmountLessEqual: case StepBetAmountGreaterEqual: case StepPointOnAnd: case StepPointOffAnd:
    case StepBankrollLess: case StepBankrollGreater: case StepBankrollLessEqual: case StepBankrollGreaterEqual:
        return true;
    default: return false;
    }
}

// --- The planner -----------------------------------------------------------------------

struct NoPlan {};

// A record of the shadow statement: its kind, the slot of its value, and the program index
// it was copied from (-1 once a fold has made it).
struct ShadowRecord {
    std::int32_t Kind = 0;
    std::int32_t Slot = 0;
    std::int32_t Origin = -1;
};

// A variable whose value a plan may read and read again: no clock, no random numbers, no
// text, nothing worked out by the advantage figures (which record their own failures).
bool PlainVariable(std::int32_t v, const TokenRecord* records)
{
    if (v >= VarFirstCheckStackName && v <= VarLastCheckStackName) return false;
    if (v >= 1 && v <= 91) {
        const double statistic = records[4].Value;   // rounds to the expected value's code
        if (statistic >= StatExpectedValue - 0.5 && statistic <= StatExpectedValue + 0.5) return false;
    }
    return v != VarComps && v != VarDateTime && v != VarTimer && v != VarRnd;
}

struct PlanStore {
    std::vector<ShadowRecord> Records;   // element 0 stands for the buffer's element 0
    std::int32_t RangeStart = 0, RangeEnd = 0, StatementLength = 0;
    std::int32_t FirstSlot = 0;

    std::int32_t& Start() { return RangeStart; }
    std::int32_t& End() { return RangeEnd; }
    std::int32_t& Length() { return StatementLength; }

    ShadowRecord& At(std::int32_t i)
    {
        // Outside the statement the reduction would fail or read what an earlier statement
        // left: the reduction itself deals with that.
        if (i < 1 || i > StatementLength) throw NoPlan{};
        return Records[static_cast<std::size_t>(i)];
    }
    std::int32_t Kind(std::int32_t i) { return At(i).Kind; }

    std::vector<bool> FlagSlots;         // by slot: a step's result that is always -1 or 0

    std::int32_t NewSlot(double value = 0)
    {
        Runtime.PlanSlots.push_back(value);
        FlagSlots.push_back(false);
        return static_cast<std::int32_t>(Runtime.PlanSlots.size()) - 1 - FirstSlot;
    }
    bool IsFlag(std::int32_t slot) const { return FlagSlots[static_cast<std::size_t>(slot)]; }
    // A binary operator's step: the operator's own step where it has one.
    std::int32_t AddOperatorStep(std::int32_t op, std::int32_t left, std::int32_t right)
    {
        std::int32_t code = op >= TkPower && op <= TkSubtract ? StepArithmetic : StepRelational;
        switch (op) {
        case TkAdd: code = StepAdd; break;
        case TkSubtract: code = StepSubtract; break;
        case TkMultiply: code = StepMultiply; break;
        case TkEqual: code = StepEqual; break;
        case TkNotEqual: code = StepNotEqual; break;
        case TkLess: code = StepLess; break;
        case TkGreater: code = StepGreater; break;
        case TkLessEqual: code = StepLessEqual; break;
        case TkGreaterEqual: code = StepGreaterEqual; break;
        case TkAnd: code = IsFlag(left) && IsFlag(right) ? StepAndFlags : StepAnd; break;
        case TkOr: code = IsFlag(left) && IsFlag(right) ? StepOrFlags : StepOr; break;
        default: break;
        }
        return AddStep(code, left, op, right);
    }
    std::int32_t AddStep(std::int32_t code, std::int32_t left, std::int32_t op, std::int32_t right)
    {
        const std::int32_t dest = NewSlot();
        FlagSlots[static_cast<std::size_t>(dest)] = GivesFlag(code);
        Runtime.PlanSteps.push_back(PlanStep{code, dest, left, op, right});
        return dest;
    }

    void Delete(std::int32_t position, std::int32_t count)
    {
        if (count <= 0) return;
        if (position < 1 || position + count - 1 > StatementLength) throw NoPlan{};
        Records.erase(Records.begin() + position, Records.begin() + position + count);
        StatementLength -= count;
        RangeEnd -= count;
    }

    void Function(std::int32_t j)
    {
        const ShadowRecord r = At(j);
        if (r.Kind != TkFunction || r.Origin < 0) throw NoPlan{};
        const double value = Runtime.PlannedProgram[::At(r.Origin)].Value;
        if (!(value >= FnHighest && value <= FnCount)) throw NoPlan{};
        const auto code = static_cast<std::int32_t>(value);
        if (static_cast<double>(code) != value) throw NoPlan{};
        std::int32_t filterOp = code == FnCount ? TkNotEqual : 0;
        std::int32_t filterSlot = NewSlot(0);
        const auto first = static_cast<std::int32_t>(Runtime.PlanListItems.size());
        std::int32_t k = j + 1;
        for (;; ++k) {
            const ShadowRecord& item = At(k);
            if (item.Kind == TkEmpty) break;
            if (IsComparison(item.Kind)) {
                filterOp = item.Kind;
                filterSlot = At(k + 1).Slot;
                ++k;
                continue;
            }
            if (item.Kind != TkNumber) continue;
            Runtime.PlanListItems.push_back(PlanListItem{item.Slot, filterOp, filterSlot});
        }
        const auto count = static_cast<std::int32_t>(Runtime.PlanListItems.size()) - first;
        const std::int32_t dest = AddStep(StepListFunction, first, code, count);
        Records[::At(j)] = ShadowRecord{TkNumber, dest, -1};
        Delete(j + 1, k - j);
    }

    void Variable(std::int32_t j)
    {
        const ShadowRecord r = At(j);
        if (r.Origin < 0) throw NoPlan{};
        const TokenRecord* records = Runtime.PlannedProgram.data() + r.Origin;
        std::int32_t v = 0;
        try {
            v = ToInt32(records[0].Value);
        } catch (const RunTimeError&) {
            throw NoPlan{};
        }
        const std::int32_t n = QualifierRecordCount(v);
        if (j + n > StatementLength) throw NoPlan{};
        // The qualifiers are read from the program: they must be the ones that follow it there.
        for (std::int32_t q = 1; q <= n; ++q)
            if (At(j + q).Origin != r.Origin + q) throw NoPlan{};
        if (!PlainVariable(v, records)) throw NoPlan{};
        std::int32_t dest = 0;
        std::int32_t column = 0;
        const auto whole = [&](int k) { return IsWhole(records[k].Value); };
        const bool fixedColumn = n >= 2 && FixedColumn(records, column);
        if (v == VarBankroll && fixedColumn) {
            dest = AddStep(StepBankrollAt, column, v, 0);
        } else if (v == VarRolls && fixedColumn && whole(3) && records[3].Value >= 0 && records[3].Value < RollEventCount) {
            dest = AddStep(StepRollCountAt, column + SeatPeriodCount * static_cast<std::int32_t>(records[3].Value), v, 0);
        } else if (v >= 1 && v <= 91 && fixedColumn && whole(3) && whole(4) && records[4].Value == StatLastRollAmount &&
                   records[3].Value >= QuantityWagers && records[3].Value <= QuantityLosses) {
            const auto quantity = static_cast<std::int32_t>(records[3].Value);
            const std::int32_t table = quantity == QuantityWins ? 1 : (quantity == QuantityLosses ? 2 : 0);
            dest = AddStep(StepWonThisRoll, column, v, table);
        } else if (IsBetAmount(v, records)) {
            const auto player = static_cast<std::int32_t>(records[1].Value);
            if (player >= 0 && player <= PlayerSeatCount)
                dest = AddStep(StepBetAmountAt, SeatSlotIndex(player, v), v, 0);
            else
                dest = AddStep(StepBetAmount, player, v, 0);
        }
        else if (v >= 3000 && v < 4000)
            dest = AddStep(GameStateStep(v), 0, v, 0);
        else
            dest = AddStep(StepVariable, r.Origin, v, 0);
        Records[::At(j)] = ShadowRecord{TkNumber, dest, -1};
        Delete(j + 1, n);
    }

    // The step of a game-state variable: its own for the commonest flags, which it reads as
    // GameStateValue does.
    static std::int32_t GameStateStep(std::int32_t v)
    {
        switch (v) {
        case VarPointIsEstablished: case VarNextRollIsNotComeOut: return StepPointOn;
        case VarPointIsNotEstablished: case VarNextRollIsComeOut: return StepPointOff;
        case VarSevenOut: return StepSevenOut;
        default: return StepGameState;
        }
    }

    static bool IsWhole(double value)
    {
        return value >= -2147483648.0 && value <= 2147483647.0 &&
               static_cast<double>(static_cast<std::int32_t>(value)) == value;
    }

    // The statistics column of a player qualifier naming a seat (or the table) by number and
    // a valid scope qualifier after it.
    static bool FixedColumn(const TokenRecord* records, std::int32_t& column)
    {
        if (!IsWhole(records[1].Value) || !IsWhole(records[2].Value)) return false;
        const auto seat = static_cast<std::int32_t>(records[1].Value);
        const auto scope = static_cast<std::int32_t>(records[2].Value);
        if (seat < 0 || seat > PlayerSeatCount || scope < 1 || scope > PeriodCount) return false;
        column = seat + SeatCount * (scope - 1);
        return true;
    }

    // The amount on a bet or a CheckStack: a whole player code; for a bet, the wagers'
    // current amount over a valid scope.
    static bool IsBetAmount(std::int32_t v, const TokenRecord* records)
    {
        const auto whole = [&](int k) { return IsWhole(records[k].Value); };
        if (v >= VarFirstCheckStack && v <= VarLastCheckStack) return whole(1);
        if (v < 1 || v > 91) return false;
        if (!whole(1) || !whole(2) || !whole(3) || !whole(4)) return false;
        const auto scope = static_cast<std::int32_t>(records[2].Value);
        return scope >= 1 && scope <= PeriodCount && records[3].Value == QuantityWagers &&
               records[4].Value == StatCurrentAmount;
    }

    void Fold(std::int32_t j)
    {
        const ShadowRecord left = At(j - 1);
        const std::int32_t op = Kind(j);
        const ShadowRecord right = At(j + 1);
        const std::int32_t dest = AddOperatorStep(op, left.Slot, right.Slot);
        Records[::At(j - 1)] = ShadowRecord{left.Kind, dest, -1};
        Delete(j, 2);
    }
    void Concat(std::int32_t) { throw NoPlan{}; }
    void Negate(std::int32_t j)
    {
        const ShadowRecord operand = At(j + 1);
        const std::int32_t dest = AddStep(StepNegate, operand.Slot, 0, 0);
        Records[::At(j)] = ShadowRecord{TkNumber, dest, -1};
        Delete(j + 1, 1);
    }
    void CompareWithList(std::int32_t) { throw NoPlan{}; }
    void Compare(std::int32_t j)
    {
        const ShadowRecord left = At(j - 1);
        const std::int32_t op = Kind(j);
        const ShadowRecord right = At(j + 1);
        if (left.Kind == TkString || right.Kind == TkString) throw NoPlan{};
        const std::int32_t dest = AddOperatorStep(op, left.Slot, right.Slot);
        Records[::At(j - 1)] = ShadowRecord{TkNumber, dest, -1};
        Delete(j, 2);
    }
    void List(std::int32_t) { throw NoPlan{}; }
    void Not(std::int32_t j)
    {
        const ShadowRecord operand = At(j + 1);
        const std::int32_t dest = AddStep(IsFlag(operand.Slot) ? StepNotFlag : StepNot, operand.Slot, 0, 0);
        Records[::At(j)] = ShadowRecord{operand.Kind, dest, -1};
        Delete(j + 1, 1);
    }
};

// The slots a step reads: its left and right operands where they are slots (-1: none).
void SlotsReadBy(const PlanStep& step, std::int32_t& left, std::int32_t& right)
{
    left = -1;
    right = -1;
    switch (step.Code) {
    case StepArithmetic: case StepRelational: case StepAdd: case StepSubtract: case StepMultiply: case StepEqual:
    case StepNotEqual: case StepLess: case StepGreater: case StepLessEqual: case StepGreaterEqual: case StepAnd:
    case StepOr: case StepAndFlags: case StepOrFlags:
        left = step.Left;
        right = step.Right;
        return;
    case StepNegate: case StepNot: case StepNotFlag: case StepPointOnAnd: case StepPointOffAnd:
        left = step.Left;
        return;
    case StepBetAmountEqual: case StepBetAmountNotEqual: case StepBetAmountLess: case StepBetAmountGreater:
    case StepBetAmountLessEqual: case StepBetAmountGreaterEqual: case StepBetAmountAdd: case StepBankrollLess:
    case StepBankrollGreater: case StepBankrollLessEqual: case StepBankrollGreaterEqual:
        right = step.Right;
        return;
    default: return;   // indexes, codes and counts, no slots
    }
}

// Whether a step calls out of the plan (and so could, as far as the planner knows, write what
// a later read reads).
bool CallsOut(std::int32_t code)
{
    return code == StepVariable || code == StepBetAmount || code == StepGameState || code == StepWonThisRoll ||
           code == StepListFunction || code == StepArithmetic || code == StepRelational;
}

// The step that an operator becomes when it makes the read itself: a read of code readCode
// whose value is the operator's left operand (or its right one, left false); -1 for none. A
// bet amount is read as the left operand of a comparison or a +, a bankroll as the left one of
// an order comparison; a flag of the point as
// either operand of an And over flags, which gives the same either way round.
std::int32_t FusedStepOf(std::int32_t readCode, std::int32_t operatorCode, bool left)
{
    if (operatorCode == StepAndFlags) {
        if (readCode == StepPointOn) return StepPointOnAnd;
        if (readCode == StepPointOff) return StepPointOffAnd;
        return -1;
    }
    if (!left) return -1;
    if (readCode == StepBankrollAt) {
        switch (operatorCode) {
        case StepLess: return StepBankrollLess;
        case StepGreater: return StepBankrollGreater;
        case StepLessEqual: return StepBankrollLessEqual;
        case StepGreaterEqual: return StepBankrollGreaterEqual;
        default: return -1;
        }
    }
    if (readCode != StepBetAmountAt) return -1;
    switch (operatorCode) {
    case StepEqual: return StepBetAmountEqual;
    case StepNotEqual: return StepBetAmountNotEqual;
    case StepLess: return StepBetAmountLess;
    case StepGreater: return StepBetAmountGreater;
    case StepLessEqual: return StepBetAmountLessEqual;
    case StepGreaterEqual: return StepBetAmountGreaterEqual;
    case StepAdd: return StepBetAmountAdd;
    default: return -1;
    }
}

// A read of the table (a bet amount, a bankroll, a flag of the point) whose value only the
// next operator over it reads, with no step between that calls out, is made by that operator
// itself: the same value, read from the same table (no plan step writes it), one step fewer.
// The read's slot is then left unwritten, which nothing reads: no other step, list item or
// record of the plan names it.
void FoldTableReads(std::size_t firstStep, const std::vector<ShadowRecord>& records, std::int32_t recordCount,
                    std::size_t firstItem)
{
    auto& steps = Runtime.PlanSteps;
    // How many readers each slot of the plan has.
    std::vector<std::int32_t> readers;
    const auto note = [&](std::int32_t slot) {
        if (slot < 0) return;
        if (static_cast<std::size_t>(slot) >= readers.size()) readers.resize(static_cast<std::size_t>(slot) + 1, 0);
        ++readers[static_cast<std::size_t>(slot)];
    };
    for (std::size_t i = firstStep; i < steps.size(); ++i) {
        std::int32_t left = -1, right = -1;
        SlotsReadBy(steps[i], left, right);
        note(left);
        note(right);
    }
    for (std::size_t i = firstItem; i < Runtime.PlanListItems.size(); ++i) {
        note(Runtime.PlanListItems[i].Slot);
        note(Runtime.PlanListItems[i].FilterSlot);
    }
    for (std::int32_t i = 1; i <= recordCount; ++i) note(records[static_cast<std::size_t>(i)].Slot);
    const auto readersOf = [&](std::int32_t slot) {
        return static_cast<std::size_t>(slot) < readers.size() ? readers[static_cast<std::size_t>(slot)] : 0;
    };
    // The operator step that reads the value of the read at i: the first step after it that
    // names its slot, when no step between calls out; nullptr for none.
    const auto readerOf = [&](std::size_t i) -> PlanStep* {
        const std::int32_t slot = steps[i].Dest;
        for (std::size_t k = i + 1; k < steps.size(); ++k) {
            std::int32_t left = -1, right = -1;
            SlotsReadBy(steps[k], left, right);
            if (left == slot || right == slot) return &steps[k];
            if (CallsOut(steps[k].Code)) return nullptr;
        }
        return nullptr;
    };
    std::size_t i = firstStep;
    while (i < steps.size()) {
        const PlanStep read = steps[i];
        PlanStep* reader = readersOf(read.Dest) == 1 ? readerOf(i) : nullptr;
        const bool left = reader != nullptr && reader->Left == read.Dest;
        const std::int32_t fused = reader != nullptr ? FusedStepOf(read.Code, reader->Code, left) : -1;
        if (fused < 0) {
            ++i;
            continue;
        }
        const std::int32_t other = left ? reader->Right : reader->Left;
        if (read.Code == StepBetAmountAt || read.Code == StepBankrollAt)
            *reader = PlanStep{fused, reader->Dest, read.Left, reader->Op, other};
        else
            *reader = PlanStep{fused, reader->Dest, other, reader->Op, 0};
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::int32_t MakePlan(std::int32_t start, std::int32_t end, bool inConditionBlock)
{
    auto& rt = Runtime;
    const std::size_t steps = rt.PlanSteps.size(), records = rt.PlanRecords.size(), items = rt.PlanListItems.size(),
                      slots = rt.PlanSlots.size();
    PlanStore store;
    store.FirstSlot = static_cast<std::int32_t>(slots);
    store.StatementLength = end - start;
    store.Records.resize(At(store.StatementLength + 1));
    for (std::int32_t i = 1; i <= store.StatementLength; ++i) {
        const TokenRecord& r = rt.PlannedProgram[At(start + i - 1)];
        store.Records[At(i)] = ShadowRecord{r.Kind, store.NewSlot(r.Value), start + i - 1};
    }
    try {
        ReduceStatementIn(store, inConditionBlock);
    } catch (const NoPlan&) {
        rt.PlanSteps.resize(steps);
        rt.PlanRecords.resize(records);
        rt.PlanListItems.resize(items);
        rt.PlanSlots.resize(slots);
        return PlanNone;
    }
    FoldTableReads(steps, store.Records, store.StatementLength, items);
    StatementPlan plan;
    plan.FirstStep = static_cast<std::int32_t>(steps);
    plan.StepCount = static_cast<std::int32_t>(rt.PlanSteps.size() - steps);
    plan.FirstRecord = static_cast<std::int32_t>(records);
    plan.RecordCount = store.StatementLength;
    plan.FirstSlot = store.FirstSlot;
    for (std::int32_t i = 1; i <= store.StatementLength; ++i)
        rt.PlanRecords.push_back(PlanRecord{store.Records[At(i)].Kind, store.Records[At(i)].Slot});
    if (plan.RecordCount >= 1) plan.ResultSlot = plan.FirstSlot + store.Records[At(1)].Slot;
    const auto kindAt = [&store](std::int32_t k) { return store.Records[At(k)].Kind; };
    plan.SingleAssignment = plan.RecordCount >= 1 && kindAt(1) == TkAssignedVariable &&
                            IsSingleAssignmentOf(kindAt, plan.RecordCount + 1, plan.RecordCount);
    // The target and its player code as the program gives them (records no fold made).
    const auto programValue = [&store](std::int32_t k, std::int32_t& whole) {
        const ShadowRecord& r = store.Records[At(k)];
        if (r.Origin < 0 || !PlanStore::IsWhole(rt.PlannedProgram[At(r.Origin)].Value)) return false;
        whole = static_cast<std::int32_t>(rt.PlannedProgram[At(r.Origin)].Value);
        return true;
    };
    if (plan.SingleAssignment && programValue(1, plan.Target)) {
        plan.TargetQualified = QualifierRecordCount(plan.Target) >= 1;
        plan.TargetKnown = !plan.TargetQualified || (plan.RecordCount >= 2 && programValue(2, plan.TargetPlayer));
    }
    rt.Plans.push_back(plan);
    return static_cast<std::int32_t>(rt.Plans.size()) - 1;
}

// --- Running a plan --------------------------------------------------------------------

double BetAmountOf(std::int32_t playerCode, std::int32_t slot)
{
    const SeatIndex seat = SeatOfPlayerCode(playerCode);
    if (seat < 0 || seat >= SeatCount) throw RunTimeError(ErrSubscript);
    return MoneyToDouble(Game.BetAmounts[At(SeatSlotIndex(seat, slot))]);
}

double WonThisRoll(const PlanStep& step)
{
    const double sessionRolls = TableSessionRolls();
    if (MoneyToDouble(ScriptBetStat(step.Right, step.Left, step.Op, 5)) != sessionRolls) return 0;
    return MoneyToDouble(ScriptBetStat(step.Right, step.Left, step.Op, 6));
}

double ListFunctionValue(const PlanStep& step, const double* slots)
{
    const PlanListItem* items = Runtime.PlanListItems.data() + step.Left;
    const auto passes = [&](const PlanListItem& item, double v) {
        return item.FilterOp == 0 || CompareNumbers(v, item.FilterOp, slots[item.FilterSlot]);
    };
    if (step.Op != FnAverage && step.Op != FnStdDev) {
        // One pass, as ListStatistic figures them: the sum of the values let through (checked
        // even where it is not the answer), their count, their highest or lowest.
        double sum = 0, result = 0;
        std::int32_t count = 0;
        for (std::int32_t i = 0; i < step.Right; ++i) {
            const double v = slots[items[i].Slot];
            if (!passes(items[i], v)) continue;
            sum = Checked(sum + v);
            if (step.Op == FnHighest) result = count == 0 || v > result ? v : result;
            if (step.Op == FnLowest) result = count == 0 || v < result ? v : result;
            ++count;
        }
        if (step.Op == FnSum) result = sum;
        if (step.Op == FnCount) result = count;
        return Checked(result);
    }
    auto& values = Runtime.PlanListValues;
    values.clear();
    for (std::int32_t i = 0; i < step.Right; ++i) {
        const double v = slots[items[i].Slot];
        if (passes(items[i], v)) values.push_back(v);
    }
    return Checked(ListStatistic(step.Op, values));
}

}  // namespace

void RefreshStatementFacts()
{
    auto& rt = Runtime;
    const LinkedTokenProgram& linked = AutoBet.LinkedProgram;
    // Every write of the linked program gives it a new generation.
    if (linked.Generation() == rt.PlannedGeneration) return;
    rt.PlannedGeneration = linked.Generation();
    rt.PlannedProgram = linked.Records();
    const TokenProgram& program = rt.PlannedProgram;
    rt.Facts.assign(program.size(), StatementFacts{});
    std::int32_t marker = 0;
    rt.LongestStatement = 0;
    const auto last = static_cast<std::int32_t>(program.size()) - 1;
    for (std::int32_t k = last; k >= 1; --k) {
        if (IsMarker(program[At(k)].Kind)) marker = k;
        StatementFacts& facts = rt.Facts[At(k)];
        facts.End = marker;
        if (marker != 0) rt.LongestStatement = std::max(rt.LongestStatement, marker - k);
        if (IsControlStatement(program[At(k)].Kind)) facts.Control = program[At(k)].Kind;
    }
    // A marker right after a marker is an empty statement; the run passes over a row of them
    // (all but the program's last record) at once.
    for (std::int32_t k = last - 1; k >= 0; --k)
        if (rt.Facts[At(k)].End == k) rt.Facts[At(k)].Empties = rt.Facts[At(k + 1)].Empties + 1;
    // The next statement after each one, when it can be fetched.
    for (std::int32_t k = 1; k <= last; ++k) {
        StatementFacts& facts = rt.Facts[At(k)];
        const std::int32_t end = facts.End;
        if (end == 0 || end >= last) continue;
        const std::int32_t empties = rt.Facts[At(end + 1)].Empties;
        const std::int32_t next = end + 1 + empties;
        if (rt.Facts[At(next)].End == 0) continue;
        facts.Next = next;
        facts.Passes = 1 + empties;
    }
    // An If, a condition after it and a Then after that.
    for (std::int32_t k = 1; k <= last; ++k) {
        StatementFacts& facts = rt.Facts[At(k)];
        if (facts.Control != TkIf || facts.Next == 0) continue;
        const StatementFacts& condition = rt.Facts[At(facts.Next)];
        if (condition.Control != 0 || condition.End <= facts.Next || condition.Next == 0) continue;
        if (rt.Facts[At(condition.Next)].Control != TkThen) continue;
        facts.Condition = facts.Next;
        facts.AsOnePasses = facts.Passes + condition.Passes;
        facts.Then = condition.Next;
        facts.ThenLength = rt.Facts[At(condition.Next)].End - condition.Next;
    }
    // After a Then's jump the run stands on its target and goes on after it, as after a
    // statement ending there.
    for (std::int32_t k = 1; k <= last; ++k) {
        StatementFacts& facts = rt.Facts[At(k)];
        if (facts.Control != TkThen) continue;
        const double value = program[At(k)].Value;
        if (!(value >= 1 && value < last)) continue;
        const auto target = static_cast<std::int32_t>(value);
        if (static_cast<double>(target) != value) continue;
        const std::int32_t empties = rt.Facts[At(target + 1)].Empties;
        const std::int32_t next = target + 1 + empties;
        if (rt.Facts[At(next)].End == 0) continue;
        facts.JumpNext = next;
        facts.JumpPasses = 1 + empties;
        facts.JumpIntoCondition = program[At(target)].Kind == TkElseIf;
    }
    rt.Plans.clear();
    rt.PlanSteps.clear();
    rt.PlanRecords.clear();
    rt.PlanListItems.clear();
    rt.PlanSlots.clear();
}

const StatementPlan* MakePlanOfStatement(std::int32_t start, bool inConditionBlock)
{
    StatementFacts& facts = Runtime.Facts[At(start)];
    std::int32_t plan = PlanNone;
    if (!Runtime.PlansOff && facts.End > start && !IsControlStatement(Runtime.PlannedProgram[At(start)].Kind))
        plan = MakePlan(start, facts.End, inConditionBlock);
    facts.Plan[inConditionBlock ? 1 : 0] = plan;
    return plan >= 0 ? &Runtime.Plans[At(plan)] : nullptr;
}

void EvaluatePlan(const StatementPlan& plan)
{
    double* const slots = Runtime.PlanSlots.data() + plan.FirstSlot;
    const PlanStep* step = Runtime.PlanSteps.data() + plan.FirstStep;
    const PlanStep* const stepsEnd = step + plan.StepCount;
    for (; step != stepsEnd; ++step) {
        double& dest = slots[step->Dest];
        switch (step->Code) {
        case StepBetAmountAt: dest = MoneyToDouble(Game.BetAmounts[At(step->Left)]); break;
        case StepBetAmount: dest = BetAmountOf(step->Left, step->Op); break;
        case StepGameState: dest = Checked(GameStateValue(step->Op)); break;
        case StepPointOn: dest = Flag(Game.Point > 0); break;
        case StepPointOff: dest = Flag(Game.Point == 0); break;
        case StepSevenOut: dest = Flag(Game.DiceTotal == 7 && Game.PointBeforeRoll > 0); break;
        case StepBankrollAt: dest = MoneyToDouble(Game.Bankroll[At(step->Left)]); break;
        case StepRollCountAt: dest = Game.RollEventCounts[At(step->Left)]; break;
        case StepWonThisRoll: dest = WonThisRoll(*step); break;
        case StepVariable: {
            std::int32_t kind = TkVariable;
            double value = 0;
            ReadVariable(step->Op, AutoBet.LinkedProgram.Records().data() + step->Left, kind, value);
            dest = value;
            break;
        }
        case StepListFunction: dest = ListFunctionValue(*step, slots); break;
        case StepArithmetic: {
            double left = slots[step->Left];
            EvalArithmetic(left, step->Op, slots[step->Right]);
            dest = left;
            break;
        }
        case StepRelational: {
            double left = slots[step->Left];
            EvalRelational(left, step->Op, slots[step->Right]);
            dest = left;
            break;
        }
        case StepAdd: dest = Checked(slots[step->Left] + slots[step->Right]); break;
        case StepSubtract: dest = Checked(slots[step->Left] - slots[step->Right]); break;
        case StepMultiply: dest = Checked(slots[step->Left] * slots[step->Right]); break;
        case StepEqual: dest = Flag(slots[step->Left] == slots[step->Right]); break;
        case StepNotEqual: dest = Flag(slots[step->Left] != slots[step->Right]); break;
        case StepLess: dest = Flag(slots[step->Left] < slots[step->Right]); break;
        case StepGreater: dest = Flag(slots[step->Left] > slots[step->Right]); break;
        case StepLessEqual: dest = Flag(slots[step->Left] <= slots[step->Right]); break;
        case StepGreaterEqual: dest = Flag(slots[step->Left] >= slots[step->Right]); break;
        case StepAnd: dest = static_cast<double>(ToInt32(slots[step->Left]) & ToInt32(slots[step->Right])); break;
        case StepOr: dest = static_cast<double>(ToInt32(slots[step->Left]) | ToInt32(slots[step->Right])); break;
        case StepAndFlags: dest = Flag(slots[step->Left] != 0 && slots[step->Right] != 0); break;
        case StepOrFlags: dest = Flag(slots[step->Left] != 0 || slots[step->Right] != 0); break;
        case StepNotFlag: dest = Flag(slots[step->Left] == 0); break;
        case StepNegate: dest = -slots[step->Left]; break;
        case StepBetAmountEqual: dest = Flag(MoneyToDouble(Game.BetAmounts[At(step->Left)]) == slots[step->Right]); break;
        case StepBetAmountNotEqual: dest = Flag(MoneyToDouble(Game.BetAmounts[At(step->Left)]) != slots[step->Right]); break;
        case StepBetAmountLess: dest = Flag(MoneyToDouble(Game.BetAmounts[At(step->Left)]) < slots[step->Right]); break;
        case StepBetAmountGreater: dest = Flag(MoneyToDouble(Game.BetAmounts[At(step->Left)]) > slots[step->Right]); break;
        case StepBetAmountLessEqual: dest = Flag(MoneyToDouble(Game.BetAmounts[At(step->Left)]) <= slots[step->Right]); break;
        case StepBetAmountGreaterEqual: dest = Flag(MoneyToDouble(Game.BetAmounts[At(step->Left)]) >= slots[step->Right]); break;
        case StepBetAmountAdd: dest = Checked(MoneyToDouble(Game.BetAmounts[At(step->Left)]) + slots[step->Right]); break;
        case StepBankrollLess: dest = Flag(MoneyToDouble(Game.Bankroll[At(step->Left)]) < slots[step->Right]); break;
        case StepBankrollGreater: dest = Flag(MoneyToDouble(Game.Bankroll[At(step->Left)]) > slots[step->Right]); break;
        case StepBankrollLessEqual: dest = Flag(MoneyToDouble(Game.Bankroll[At(step->Left)]) <= slots[step->Right]); break;
        case StepBankrollGreaterEqual: dest = Flag(MoneyToDouble(Game.Bankroll[At(step->Left)]) >= slots[step->Right]); break;
        case StepPointOnAnd: dest = Flag(slots[step->Left] != 0 && Game.Point > 0); break;
        case StepPointOffAnd: dest = Flag(slots[step->Left] != 0 && Game.Point == 0); break;
        case StepNot: {
            double value = 0;
            EvalRelational(value, TkNot, slots[step->Left]);
            dest = value;
            break;
        }
        // The planner makes no other code: the dispatch needs no test of its range.
        default: __builtin_unreachable();
        }
    }
}

void WritePlanRecords(const StatementPlan& plan, std::int32_t from)
{
    const double* const slots = Runtime.PlanSlots.data() + plan.FirstSlot;
    TokenRecord* buffer = AutoBet.StatementBuffer.data() + 1;
    const PlanRecord* records = Runtime.PlanRecords.data() + plan.FirstRecord;
    const std::int32_t count = plan.RecordCount;
    for (std::int32_t i = from; i < count; ++i) buffer[i] = TokenRecord{records[i].Kind, slots[records[i].Slot]};
    LeavePlanBounds(plan);
}

void RunPlan(const StatementPlan& plan)
{
    EvaluatePlan(plan);
    WritePlanRecords(plan, 0);
}
