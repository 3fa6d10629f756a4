// The seventh and last compiler pass: every statement reduced and checked to its end.
#pragma once

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

void CompileCheck(SeatIndex seat, CompileErrorSpan& span);
