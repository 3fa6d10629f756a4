// CompileAutobets: tokenise -> structure -> qualifiers -> bet groups -> statements ->
// blocks and jumps -> expressions, stopping at the first pass that reports an error.
// CompileALLAutobets: every active seat compiled in seat order and linked.
#include "autobet/compiler/Compiler.h"

#include "autobet/AutoBetState.h"
#include "autobet/compiler/BetGroupExpansion.h"
#include "autobet/compiler/BlockStructure.h"
#include "autobet/compiler/EditorLink.h"
#include "autobet/compiler/ExpressionCheck.h"
#include "autobet/compiler/Linker.h"
#include "autobet/compiler/QualifierFolding.h"
#include "autobet/compiler/StatementChecks.h"
#include "autobet/compiler/StructureCheck.h"
#include "autobet/compiler/Tokenizer.h"
#include "core/GameState.h"
#include "core/Errors.h"
#include "core/MessageBox.h"

namespace {

// Holds the compile guard for one compilation or link.
struct CompileGuard {
    // CompilerBusy reads this flag, so a compile or link asked for while a guard lives is refused.
    CompileGuard() { AutoBet.CompileInProgress = FlagOn; }
    // Runs on every way out of the holder's scope, exceptions included, so a failed compile can't
    // leave the compiler refused for good.
    ~CompileGuard() { AutoBet.CompileInProgress = FlagOff; }
    CompileGuard(const CompileGuard&) = delete;
    CompileGuard& operator=(const CompileGuard&) = delete;
};

// Both entry points ask this before they create their CompileGuard; asked afterwards, it would see
// their own flag and refuse them.
bool CompilerBusy() { return AutoBet.CompileInProgress != 0 || Game.AutoBettingRunning != 0; }

// The end of the text the user sees: the editor's last line, or the script's.
void PointAtEndOfText(SeatIndex seat, CompileErrorSpan& span)
{
    const ScriptEditorLink& link = EditorLink();
    std::int32_t line = 0;
    std::int32_t column = 0;
    if (EditorLinesAvailable()) {
        line = LineCount(*link.EditorLines);
        // npos is clamped to the line's length by CharacterColumn, which makes this the column
        // just after the last character.
        if (line > 0) column = CharacterColumn((*link.EditorLines)[static_cast<std::size_t>(line)].Text, std::string::npos);
    } else if (seat >= 0 && seat < SeatCount) {
        const auto& lines = AutoBet.ScriptLines[static_cast<std::size_t>(seat)];
        line = LineCount(lines);
        if (line > 0) column = CharacterColumn(lines.back().Text, std::string::npos);
    }
    span.FirstLine = span.LastLine = line < 1 ? 1 : line;
    span.FirstColumn = span.LastColumn = column;
}

// A statement longer than the checks take is refused with its span, before they run.
bool RefuseLongStatement(CompileErrorSpan& span)
{
    const TokenProgram& t = AutoBet.ScriptTokens;
    std::size_t opening = 0;
    // Record 0 is the blank that CompileSeat puts there, which also lets opening == 0 mean that no
    // marker has been met yet.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (!IsMarker(t[i].Kind)) continue;
        // The two markers aren't counted: markers at 5 and 10006 enclose 10000 elements and pass,
        // while 5 and 10007 enclose 10001 and are refused.
        if (opening != 0 && i - opening - 1 > static_cast<std::size_t>(MaxStatementElements)) {
            Messages.MessageText = std::string("Statement too long.") + CR + CR +
                                   "A statement may hold at most 10,000 elements (names, numbers, operators and brackets).";
            Messages.MessageHelpId = 0;
            SetSpan(span, PlaceOfMarker(t[opening]), PlaceOfMarker(t[i]));
            return true;
        }
        opening = i;
    }
    return false;
}

// Each pass rewrites or reads AutoBet.ScriptTokens as the pass before left it, so the order
// matters and a failed span must stop the chain at once.
void CompileSeat(SeatIndex seat, CompileErrorSpan& span)
{
    // The token and string tables restart with one blank entry at index 0, so real entries count
    // from 1 and nothing of the previous seat remains.
    AutoBet.ScriptTokens.assign(1, TokenRecord{});
    AutoBet.ScriptStrings.assign(1, StringEntry{});
    AutoBet.StatementBuffer.assign(201, TokenRecord{});
    AutoBet.StatementLength = 0;
    AutoBet.GosubStack.assign(21, 0);
    try {
        std::string tokenising;
        TokenizeScript(seat, span, tokenising);
        if (span.Failed() || RefuseLongStatement(span)) return;
        CheckScriptStructure(seat, span);
        if (span.Failed()) return;
        CompileVariablesOrganize(seat, span);
        if (span.Failed()) return;
        ExpandBetGroups(seat, span);
        if (span.Failed() || RefuseLongStatement(span)) return;     // groups make statements longer
        CheckScriptStatements(seat, span);
        if (span.Failed()) return;
        CompileLogic(seat, span);
        if (span.Failed()) return;
        CompileCheck(seat, span);
    } catch (...) {
        // Has to come first while the exception is still being handled, because the description is
        // taken from the current exception.
        RecordCompilerFault("CompileAutobets");
        Messages.MessageText = "An unidentified compile error occurred.";
        Messages.MessageHelpId = 0;
        // Sets FirstLine to at least 1; without it span.Failed() would stay false and the fault
        // would pass for a successful compile.
        PointAtEndOfText(seat, span);
    }
}

void ShowLinkMessage(const std::string& text)
{
    AskUser(text, "Auto-bet script error", 0, MbOk | MbPicture2);
}

}  // namespace

bool CompileAutobets(SeatIndex seat, CompileErrorSpan& span)
{
    if (CompilerBusy()) {
        Messages.MessageText = "A script can't be compiled while auto-betting runs or another script is being compiled.";
        Messages.MessageHelpId = 0;
        span = {1, 1, 0, 0};
        return false;
    }
    CompileGuard guard;
    CompileSeat(seat, span);
    return !span.Failed();
}

void CompileALLAutobets()
{
    if (CompilerBusy()) return;
    CompileGuard guard;
    // Cleared before any work, so that each early return below leaves the link marked as not
    // usable.
    AutoBet.AutoBetsCompiled = 0;
    try {
        // The shown seat's working lines are stored before the seats are compiled, so the compile
        // sees the latest edits and not the script stored earlier.
        if (AutoBet.AutoBetWindowOpen != 0 && EditorLink().StoreEditorScript) EditorLink().StoreEditorScript();
        AutoBet.LinkedProgram.assign(1, TokenRecord{});
        AutoBet.LinkedStrings.assign(1, StringEntry{});
        for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) {
            if (AutoBet.AutoBetActive[static_cast<std::size_t>(s)] == 0) continue;
            // A new span for each seat starts at zero, as CompileSeat expects.
            CompileErrorSpan span;
            CompileSeat(s, span);
            if (span.Failed()) {
                const std::string& name = Game.PlayerNames[static_cast<std::size_t>(s)];
                ShowLinkMessage(name + "'s auto-bet script contains an error which must be corrected before you can run it." +
                                CR + CR + "Select " + name + " on the auto-bet screen and click the \"Check Script\" button to see the error.");
                // Seats linked before this one stay in LinkedProgram, but AutoBetsCompiled is
                // still 0.
                return;
            }
            // Must happen before the next turn of the loop, since CompileSeat empties ScriptTokens
            // and ScriptStrings for the next seat.
            LinkSeatProgram(AutoBet.ScriptTokens, AutoBet.ScriptStrings, AutoBet.LinkedProgram.Edit(), AutoBet.LinkedStrings);
        }
        // Also reached when no seat is active; the linked program is then just its blank record.
        AutoBet.AutoBetsCompiled = FlagOn;
    } catch (...) {
        RecordCompilerFault("CompileALLAutobets");
        AutoBet.AutoBetsCompiled = 0;
        ShowLinkMessage(std::string("The auto-bet scripts could not be linked.") + CR + CR + CurrentExceptionInfo().Description);
    }
}
