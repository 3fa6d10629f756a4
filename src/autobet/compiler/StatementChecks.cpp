// CheckScriptStatements: the targets each statement sets, marked; what may not stand
// where it stands, refused.
//   place6 = 12           -> Place 6 becomes an assigned variable (-12)
//   bet 5 on place bets   -> the amount and its "=" skipped, each Place bet assigned
//   csn(3) = "x"          -> the function becomes an assigned function (-2)
// Refused: a label in a condition, "any" outside one, a read-only target, a third Swap
// operand, a bet target other than its current wager in the current hand or session.
#include "autobet/compiler/StatementChecks.h"

#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/TokenNames.h"
#include "core/MessageBox.h"

namespace {

bool Assignable(double code)
{
    if (code >= 1 && code <= 91) return true;     // bets: tested on their qualifiers
    if (code < 200) return true;                  // CheckStacks
    if (code >= 800 && code <= 999) return true;  // CheckStack names
    if (code == VarAutoHandleWinningBets || code == VarAutoHandleLosingBets) return true;
    if (code >= VarAutoTakeFullOdds && code <= VarAutoPassTheDice) return true;
    return code == VarBeginningBankroll || code == VarBankroll || code == VarRollsPerHour || code == VarSeed ||
           code == VarRng || code == VarCompRate;
}

// The scope, quantity and statistic of a bet target, after its player (a record, or the
// player function with its bracketed argument).
const char* BetTargetError(const TokenProgram& t, std::size_t variable)
{
    std::size_t after = variable + 1;    // the player record
    if (after < t.size() && t[after].Kind != TkPlayer) {
        int count = 0;
        std::size_t k = variable + 2;
        for (; k < t.size(); ++k) {
            if (t[k].Kind == TkOpenBracket) ++count;
            else if (t[k].Kind == TkCloseBracket) --count;
            if (count <= 0) break;
        }
        after = k;
    }
    auto valueAt = [&](std::size_t i) { return i < t.size() ? t[i].Value : -1.0; };
    const double scope = valueAt(after + 1);
    const double quantity = valueAt(after + 2);
    const double statistic = valueAt(after + 3);
    if (scope != ScopeCurrentHand && scope != ScopeCurrentSession)
        return "Unable to set the value of a bet that is not in the current hand or session.";
    if (quantity != QuantityWagers) return "Only able to set the 'wager' value of a bet.";
    if (statistic != StatCurrentAmount) return "Only able to set the current $ value of a bet.";
    return nullptr;
}

}  // namespace

void CheckScriptStatements(SeatIndex /*seat*/, CompileErrorSpan& span)
{
    TokenProgram& t = AutoBet.ScriptTokens;
    AutoBet.SourceLineIndex = 0;
    bool skippingToSign = false;
    bool pastSign = false;
    bool targetTaken = false;
    int targetCount = 0;
    std::int32_t actionCode = 0;
    bool inCondition = false;

    // An error names the statement's line alone: Check Script selects the whole line.
    auto fail = [&](const std::string& text, std::size_t) {
        Messages.MessageText = text;
        Messages.MessageHelpId = 0;
        span.FirstLine = std::max(AutoBet.SourceLineIndex, 1);
    };

    for (std::size_t r = 1; r < t.size(); ++r) {
        TokenRecord& rec = t[r];
        const std::int32_t kind = rec.Kind;
        if (IsMarker(kind)) {
            AutoBet.SourceLineIndex = MarkerLine(kind);
            skippingToSign = pastSign = targetTaken = false;
            targetCount = 0;
            actionCode = 0;
            continue;
        }
        if (skippingToSign) {
            if (kind == TkEqual) skippingToSign = false;
            continue;
        }
        if (kind == TkEqual && !(t[r - 1].Kind == TkOpenBracket || t[r - 1].Kind == TkListSeparator)) {
            pastSign = true;
            continue;
        }
        if (kind == TkLabel && inCondition) {
            fail(std::string("Improper placement of label.") + CR + "Labels cannot appear with condition lines.", r);
            return;
        }
        if (kind == TkList) {
            if (rec.Value == ListAny && !inCondition) {
                fail(std::string("Improper use of list.") + CR + CR + "Lists defined by the keyword \"Any\"" + CR +
                         "cannot be used with action commands.",
                     r);
                return;
            }
            continue;
        }
        if (pastSign) continue;
        if (kind == TkIf || kind == TkElseIf) { inCondition = true; continue; }
        if (kind == TkThen) { inCondition = false; continue; }
        if (kind == TkAction) {
            actionCode = CodeOf(rec.Value);
            if (actionCode >= ActBet && actionCode <= ActRoundUpToNearest) skippingToSign = true;
            else if ((actionCode >= 450 && actionCode <= 480) || actionCode == ActSwap) {
            } else pastSign = true;
            continue;
        }
        if (kind >= 2 && kind <= 19) continue;
        if (inCondition) continue;
        if (kind == TkListSeparator) { targetTaken = false; continue; }
        if (IsComparison(kind)) { targetTaken = true; continue; }
        if (targetTaken) continue;
        if (kind == TkFunction) {
            targetTaken = true;
            ++targetCount;
            const auto code = CodeOf(rec.Value);
            if (code >= 100 && code != FnCheckStackName) {
                fail(FunctionCodeName(code) + " is a read-only function and cannot be assigned a value.", r);
                return;
            }
            rec.Kind = TkAssignedFunction;
            continue;
        }
        if (kind == TkVariable) {
            targetTaken = true;
            ++targetCount;
            if (actionCode == ActSwap && targetCount > 2) {
                fail("The swap command only works with two variables at a time.", r);
                return;
            }
            const double code = rec.Value;
            if (!Assignable(code)) {
                fail(VariableCodeName(CodeOf(code)) +
                         " is a read-only variable and cannot be assigned a value.",
                     r);
                return;
            }
            if (code >= 1 && code <= 91) {
                if (const char* error = BetTargetError(t, r)) {
                    fail(error, r);
                    return;
                }
            }
            rec.Kind = TkAssignedVariable;
        }
    }
}
