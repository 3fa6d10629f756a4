// State of the auto-bet run-time: where the run stands in the linked program, the condition
// it is deciding, the bounds of the range being reduced, the clock of the run's yields, and
// the facts and plans worked out once per statement of the linked program. The statement
// buffer and the GOSUB stack are AutoBet's (autobet/AutoBetState.h), sized by every
// compilation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/TokenProgram.h"
#include "core/Types.h"

// Limits that keep a runaway script from exhausting memory: GOSUB depth, the strings one
// run may add to the string table, and the length of one string.
inline constexpr std::int32_t MaxGosubDepth = 1000;
inline constexpr std::size_t MaxRunStrings = 200000;
inline constexpr std::size_t MaxStringLength = 65536;
// Yields to the window system come at most this often while a run goes on.
inline constexpr std::int64_t RunYieldIntervalMs = 10;

// A statement's plan: the folds its reduction makes, over value slots, and the records it
// leaves (StatementPlans.cpp). Plans index the shared arrays of RuntimeState.
struct PlanStep {
    std::int32_t Code = 0;       // PlanStepCode
    std::int32_t Dest = 0;       // slot of the result
    std::int32_t Left = 0;       // slot, or the variable's program index, or the first list item
    std::int32_t Op = 0;         // operator kind, variable code, list function code
    std::int32_t Right = 0;      // slot, or the number of list items
};
struct PlanRecord {
    std::int32_t Kind = 0;       // kind of the record left in the statement buffer
    std::int32_t Slot = 0;       // slot holding its value
};
struct PlanListItem {
    std::int32_t Slot = 0;       // the item's value
    std::int32_t FilterOp = 0;   // the filter in force (0: none) and its comparand
    std::int32_t FilterSlot = 0;
};
struct StatementPlan {
    std::int32_t FirstStep = 0, StepCount = 0;
    std::int32_t FirstRecord = 0, RecordCount = 0;
    std::int32_t FirstSlot = 0;
    std::int32_t ResultSlot = 0;     // index in PlanSlots of the first record's value
    bool SingleAssignment = false;   // the records it leaves assign one variable
    // A single assignment's target, its variable and player code, when the program gives them
    // as whole numbers: the values of its first and second records that AssignValue reads.
    bool TargetKnown = false;
    std::int32_t Target = 0;
    bool TargetQualified = false;
    std::int32_t TargetPlayer = 0;
};
inline constexpr std::int32_t PlanNotMade = -2;   // StatementFacts.Plan: not looked at yet
inline constexpr std::int32_t PlanNone = -1;      //   the reduction itself runs
// What is known of the statement that starts at a program index.
struct StatementFacts {
    std::int32_t End = 0;                         // the marker after it; 0: none follows
    std::int32_t Plan[2] = {PlanNotMade, PlanNotMade};   // outside, inside a condition block
    std::int32_t Control = 0;                     // the kind of a control statement's first record, else 0
    std::int32_t Empties = 0;                     // empty statements from here on that the run passes over
    // Where the run goes on when it stands on End after the statement: the next statement's
    // start (0: found as the run goes) and the statements counted for the yield on the way,
    // the statement's own and the empty ones passed over.
    std::int32_t Next = 0;
    std::int32_t Passes = 0;
    // An If's condition statement, when the If, the condition and a Then follow one another
    // so that the run can take them as one (0: they don't).
    std::int32_t Condition = 0;
    // With Condition: the statements the If and the condition count for the yield, and the
    // Then's start and length.
    std::int32_t AsOnePasses = 0;
    std::int32_t Then = 0;
    std::int32_t ThenLength = 0;
    // A Then's: where the run goes on when it stands on the record the Then jumps to, and the
    // statements counted for the yield on the way (0: found as the run goes).
    std::int32_t JumpNext = 0;
    std::int32_t JumpPasses = 0;
    // With JumpNext: whether the record jumped to opens a condition (an ElseIf), as the Then
    // leaves the run standing there.
    bool JumpIntoCondition = false;
};

struct RuntimeState {
    std::int32_t ProgramCounter = 0;     // index in LinkedProgram the run is at
    bool InConditionBlock = false;       // between IF / ELSEIF and THEN
    bool ConditionResult = false;        // the last condition decided
    std::int32_t ReduceStart = 0;        // exclusive bounds of the range being reduced
    std::int32_t ReduceEnd = 0;
    std::size_t SavedStringCount = 0;    // size of LinkedStrings when the run started
    std::int32_t StepWaiting = 0;        // -1 while a step waits for Next
    std::int64_t LastYieldMs = 0;        // MillisecondClock() at the last yield
    std::uint32_t YieldCount = 0;        // statements fetched; the clock is read at every 64th
    std::int64_t RunStartMs = 0;         // MillisecondClock() when the run started
    std::int32_t NewSessionsThisRun = 0; // restarts a new-session action made in this run
    std::int64_t StatementsExecuted = 0; // statements dispatched, over all runs (benchmarks)
    std::int32_t StatementStart = 0;     // program index of the statement fetched
    bool FunctionFailed = false;         // a function of the statement being reduced failed

    // Facts and plans of PlannedProgram, a copy of the linked program they were made for, of
    // generation PlannedGeneration (0: none): a run whose program has another generation makes
    // them again.
    TokenProgram PlannedProgram;
    std::uint64_t PlannedGeneration = 0;
    std::vector<StatementFacts> Facts;   // by program index
    std::int32_t LongestStatement = 0;   // records in the longest statement
    std::vector<StatementPlan> Plans;
    std::vector<PlanStep> PlanSteps;
    std::vector<PlanRecord> PlanRecords;
    std::vector<PlanListItem> PlanListItems;
    std::vector<double> PlanSlots;       // constants stay, results are rewritten at each run
    std::vector<double> PlanListValues;  // scratch of the list functions
    bool PlansOff = false;               // tests: every statement by the reduction itself
    bool IfsAsOneOff = false;            // tests: an If, its condition and its Then one by one
};

extern RuntimeState Runtime;

void ResetRuntimeState();
