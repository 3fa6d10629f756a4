// The third compiler pass: every variable reference in its canonical form.
#pragma once

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

// seat 0 (the hot-key script) takes Game.CurrentPlayer as its default player.
void CompileVariablesOrganize(SeatIndex seat, CompileErrorSpan& span);
