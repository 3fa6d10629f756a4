// What the run knows of the linked program's statements without reading them again: where
// each one ends, and for an expression statement its plan, the folds its reduction makes
// worked out once over value slots. A plan leaves in the statement buffer exactly the
// records the reduction leaves; a statement the planner does not follow has no plan and is
// reduced as it stands.
#pragma once

#include <cstdint>

#include "autobet/AutoBetState.h"
#include "autobet/runtime/RuntimeState.h"

// Kinds that begin a statement the run executes itself rather than reduces.
inline bool IsControlStatement(std::int32_t kind)
{
    switch (kind) {
    case TkIf: case TkThen: case TkElse: case TkElseIf: case TkEndIf: case TkGoto: case TkGosub: case TkReturn:
    case TkDo: case TkLoop: case TkExitDo: case TkLabel: case TkSeat:
        return true;
    default: return false;
    }
}

// Makes the facts again (and drops the plans) when LinkedProgram is not the program they
// were made for.
void RefreshStatementFacts();

// The plan of the statement that starts at program index start, made on first use.
const StatementPlan* MakePlanOfStatement(std::int32_t start, bool inConditionBlock);

// The plan of the expression statement that starts at program index start, whose facts are
// given (made on first use); nullptr when it has none.
inline const StatementPlan* PlanOfStatement(const StatementFacts& facts, std::int32_t start, bool inConditionBlock)
{
    const std::int32_t plan = facts.Plan[inConditionBlock ? 1 : 0];
    if (plan >= 0) return &Runtime.Plans[static_cast<std::size_t>(plan)];
    return plan == PlanNone ? nullptr : MakePlanOfStatement(start, inConditionBlock);
}

// Evaluates the plan and writes the records it leaves into the statement buffer, with
// StatementLength and the reduction's bounds as the reduction leaves them. A failure throws
// before the buffer is touched; nothing else is changed, so the caller can then reduce the
// statement itself, which meets the same failure in its own way.
void RunPlan(const StatementPlan& plan);
// RunPlan in two: the values of the plan's slots (a failure throws, nothing else changed),
// then the records it leaves written into the statement buffer, from the record at index from
// (0: the first) on, with the length and bounds as the whole write leaves them.
void EvaluatePlan(const StatementPlan& plan);
void WritePlanRecords(const StatementPlan& plan, std::int32_t from);
// The statement's length and the reduction's bounds as a plan's records leave them.
inline void LeavePlanBounds(const StatementPlan& plan)
{
    AutoBet.StatementLength = plan.RecordCount;
    Runtime.ReduceStart = 0;
    Runtime.ReduceEnd = plan.RecordCount + 1;
}
// The value of the first record a plan leaves, once evaluated.
inline double FirstPlanValue(const StatementPlan& plan)
{
    return Runtime.PlanSlots[static_cast<std::size_t>(plan.ResultSlot)];
}
