// What the run knows of the linked program's statements without reading them again: where
// each one ends, and for an expression statement its plan, the folds its reduction makes
// worked out once over value slots. A plan leaves in the statement buffer exactly the
// records the reduction leaves; a statement the planner does not follow has no plan and is
// reduced as it stands.
#pragma once

#include <cstdint>

#include "autobet/runtime/RuntimeState.h"

// Makes the facts again (and drops the plans) when LinkedProgram is not the program they
// were made for.
void RefreshStatementFacts();

// The plan of the expression statement that starts at program index start, made on first
// use; nullptr when it has none.
const StatementPlan* PlanOfStatement(std::int32_t start, bool inConditionBlock);

// Evaluates the plan and writes the records it leaves into the statement buffer, with
// StatementLength and the reduction's bounds as the reduction leaves them. A failure throws
// before the buffer is touched; nothing else is changed, so the caller can then reduce the
// statement itself, which meets the same failure in its own way.
void RunPlan(const StatementPlan& plan);
