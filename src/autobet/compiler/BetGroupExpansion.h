// The fourth compiler pass: bet groups and CheckStack groups become lists of members.
#pragma once

#include <cstdint>
#include <vector>

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

// Never fails; the span is not written.
void ExpandBetGroups(SeatIndex seat, CompileErrorSpan& span);

// The members of a group variable, in order (empty for a code that is no group).
std::vector<std::int32_t> BetGroupMembers(std::int32_t code);
