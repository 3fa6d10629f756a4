// The auto-bet compiler's two entry points.
#pragma once

#include "autobet/compiler/CompilerCommon.h"
#include "core/Types.h"

// Compiles seat 0..8 (0 = the hot-key script) into AutoBet.ScriptTokens / ScriptStrings
// through the seven passes, stopping at the first error: then span.FirstLine > 0 and
// Messages.MessageText holds the message. Shows nothing. Refused (an error at line 1)
// while auto-betting runs or another compilation is under way. True on success.
bool CompileAutobets(SeatIndex seat, CompileErrorSpan& span);

// Compiles every active seat 1..8 and links them into AutoBet.LinkedProgram /
// LinkedStrings; AutoBetsCompiled becomes -1 on success. A script error or a link failure
// is shown in one message box. Does nothing while auto-betting runs or a compilation is
// under way.
void CompileALLAutobets();
