// The second compiler pass: brackets, function and list brackets, labels, duplicates.
#pragma once

#include <cstddef>

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

void CheckScriptStructure(SeatIndex seat, CompileErrorSpan& span);

// Opens an empty record right after the bracket group that starts at `position`.
void InsertTokenAfterGroup(std::size_t& position);
