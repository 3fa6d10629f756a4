// The fifth compiler pass: assignment and bet targets marked, misplaced items refused.
#pragma once

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

void CheckScriptStatements(SeatIndex seat, CompileErrorSpan& span);
