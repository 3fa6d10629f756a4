// The first compiler pass, and the vetting of player names against the language.
#pragma once

#include <string>

#include "autobet/compiler/CompilerCommon.h"
#include "autobet/compiler/LineNormalizer.h"
#include "core/Types.h"

// With an empty name: appends the seat's script (AutoBet.ScriptLines[seat]) to
// AutoBet.ScriptTokens / ScriptStrings, which the caller has emptied. An unknown word
// fails with its message in Messages.MessageText and the offending line as the span.
// With a name: only vets it; a refused name becomes ">>>reserved word<<<" and
// Messages.MessageText/MessageFlags (585) carry the renewed prompt.
void TokenizeScript(SeatIndex seat, CompileErrorSpan& span, std::string& name);

// Vetting alone: true when the name may be used; false (name replaced) when refused.
bool VetPlayerName(std::string& name);

// The phrase rewriting of one line: `tokens` (padded, lower-cased, single blanks) is
// rewritten by every row of the table in order, the seated players' rows last. `origins`
// holds the typed bytes of each byte of it: a token put in for a phrase stands for the
// phrase's.
void RewriteByPhraseTable(std::string& tokens, TypedOrigins& origins);
