// The sixth compiler pass: block structure checked, every jump target written.
#pragma once

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

void CompileLogic(SeatIndex seat, CompileErrorSpan& span);
