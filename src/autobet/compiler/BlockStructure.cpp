// CompileLogic: IF/THEN/ELSEIF/ELSE/ENDIF and DO/LOOP/EXIT DO checked and linked, GOTO
// and GOSUB resolved to their label records, in one walk:
//   IF c THEN a ELSE b ENDIF   ->  THEN.value = ELSE, ELSE.value = ENDIF
//   DO ... EXIT DO ... LOOP    ->  DO.value = LOOP, LOOP.value = DO, EXITDO.value = LOOP
//   GOTO "x"                   ->  the reference record's value = index of label "x"
// For the seat shown in the Auto-Bet window it also records each editor line's block
// depth and, with auto-indent on, indents the lines by three blanks per level.
#include "autobet/compiler/BlockStructure.h"

#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/EditorLink.h"
#include "core/Errors.h"
#include "core/MessageBox.h"

namespace {

// A list of record indexes whose top reads as 0 while it is empty.
struct IndexStack {
    std::vector<std::size_t> Items;
    // The walk starts at record 1, so 0 can stand for "nothing open" and comparisons such as
    // dos.Top() > ifs.Top() need no separate test for an empty list.
    std::size_t Top() const { return Items.empty() ? 0 : Items.back(); }
    bool Empty() const { return Items.empty(); }
    void Push(std::size_t i) { Items.push_back(i); }
    void Pop()
    {
        if (!Items.empty()) Items.pop_back();
    }
};

// Strips blanks only, so a tab at either end stays; a line of blanks becomes empty.
std::string Trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Sets one editor line's depth and, with auto-indent, its indentation.
void ApplyLineRule(std::int32_t line, std::int32_t level)
{
    const ScriptEditorLink& link = EditorLink();
    auto& lines = *link.EditorLines;
    const auto L = static_cast<std::size_t>(line);
    if (line < 0 || L >= lines.size()) return;
    const std::int32_t d = lines[L].Depth;
    // A line keeps the lowest level it is given. Several statements on one line each call this:
    // after 1, a later 0 replaces it and a later 2 is ignored.
    if (!(d < 0 || d > level)) return;
    if (link.AutoIndent != nullptr && *link.AutoIndent != 0) {
        const std::string text = Trimmed(lines[L].Text);
        if (level >= 1) {
            // The added blank lets a line that is just "else" match "else ", while a longer word
            // that merely begins with those letters does not.
            const std::string probe = LowerCased(text) + " ";
            bool keyword = false;
            for (const char* word : {"then ", "if ", "endif ", "else ", "elseif ", "do ", "loop "})
                if (probe.rfind(word, 0) == 0) keyword = true;
            const std::int32_t indent = 3 * (keyword ? level - 1 : level);
            lines[L].Text = std::string(static_cast<std::size_t>(indent), ' ') + text;
        } else {
            lines[L].Text = text;
        }
    }
    lines[L].Depth = level;
}

// Links are written straight into the program as record indexes, so a pass that inserts or removes
// records has to run before this one.
struct LogicWalk {
    TokenProgram& T;
    StringTable& Strings;
    CompileErrorSpan& Span;
    bool Shown = false;
    std::int32_t CurrentLine = 0;

    // Only records the error and does not stop anything; the cases in Run return straight after
    // it.
    void Fail(const std::string& text, MarkerPlace first, MarkerPlace last)
    {
        Messages.MessageText = text;
        Messages.MessageHelpId = 0;
        SetSpan(Span, first, last);
    }

    // The span of the statement that holds record i.
    void FailStatementOf(const std::string& text, std::size_t i)
    {
        Fail(text, MarkerAtOrBefore(T, i), MarkerAtOrAfter(T, i + 1));
    }

    // The text a GOTO or GOSUB reference names.
    std::string ReferenceText(const TokenRecord& ref) const
    {
        // A numeric reference is turned into text so that it is matched against label text in the
        // same way as a quoted one.
        if (ref.Kind == TkNumber) return FormatGeneralNumber(ref.Value);
        if (ref.Value < 0 || ref.Value >= static_cast<double>(Strings.size()))
            throw RunTimeError(ErrSubscript);
        return Strings[static_cast<std::size_t>(ref.Value)].Text;
    }

    // Returns an empty string on success, otherwise the message. Success overwrites the
    // reference's Value, which for a string was its index in Strings, so the same records cannot
    // be resolved twice.
    std::string ResolveJump(std::size_t i, bool inCondition)
    {
        if (inCondition) return "GOTO or GOSUB out of position.";
        if (i + 1 >= T.size() || IsMarker(T[i + 1].Kind)) return "GOTO or GOSUB missing reference.";
        TokenRecord& ref = T[i + 1];
        if (ref.Kind != TkNumber && ref.Kind != TkString) return "Improper reference after GOTO or GOSUB.";
        const std::int32_t before = T[i - 1].Kind;
        if (i != 1 && !IsMarker(before) && (before <= 0 || before >= 12))
            return "GOTO or GOSUB here should be preceded with a colon :";
        const std::string text = ReferenceText(ref);
        const std::string key = LowerCased(text);
        // Position above 0 marks a string as a label, which relies on Run having filled the
        // positions first. Case is ignored, and if two entries match, the lower string index wins.
        for (std::size_t k = 1; k < Strings.size(); ++k) {
            if (Strings[k].Position > 0 && LowerCased(Strings[k].Text) == key) {
                ref.Value = Strings[k].Position;
                return {};
            }
        }
        return "Label \"" + VisibleInMessage(text) + "\" not found.";
    }

    void Run()
    {
        // 1. Label positions, as the records stand now.
        for (std::size_t i = 1; i < T.size(); ++i) {
            if (T[i].Kind != TkLabel) continue;
            const double v = T[i].Value;
            if (v < 0 || v >= static_cast<double>(Strings.size())) throw RunTimeError(ErrSubscript);
            // Filled for the whole program before the walk, so a jump can name a label further
            // down. If two label records share a string index, the later one stands.
            Strings[static_cast<std::size_t>(v)].Position = static_cast<double>(i);
        }
        // 2. Editor depths unknown again.
        const ScriptEditorLink& link = EditorLink();
        const std::int32_t lineCount = Shown ? LineCount(*link.EditorLines) : 0;
        if (Shown) {
            ScriptText& lines = *link.EditorLines;
            // -1 makes ApplyLineRule accept whatever level comes first.
            for (std::size_t L = 1; L < lines.size(); ++L) lines[L].Depth = -1;
        }
        // 3. The working lists.
        IndexStack ifs, elses, dos, exits;
        // Slot 0 is a sentinel, so thenTop() reads 0 when no THEN is open. thenDepth marks the
        // top; the vector does not shrink, and entries above thenDepth are stale until
        // overwritten.
        std::vector<std::size_t> thenAt(1, 0);
        std::size_t thenDepth = 0;
        bool inCondition = false;
        std::int32_t level = 0;
        // Level change held back until the next marker, so that the line of an ENDIF or LOOP is
        // still ruled at the inner level and only the lines after it drop.
        std::int32_t pending = 0;
        CurrentLine = 0;
        std::int32_t currentColumn = 0;
        std::int32_t closedOnLine = 0;     // line whose block the last marker closed

        auto here = [&]() { return MarkerPlace{CurrentLine, currentColumn}; };
        auto fail = [&](const std::string& text, std::size_t i) { Fail(text, here(), MarkerAtOrAfter(T, i)); };
        auto thenTop = [&]() { return thenAt[thenDepth]; };

        const std::size_t last = T.size() - 1;
        for (std::size_t i = 1; i <= last; ++i) {
            TokenRecord& rec = T[i];
            const std::int32_t kind = rec.Kind;
            if (IsMarker(kind)) {
                const std::int32_t markerLine = MarkerLine(kind);
                closedOnLine = 0;
                if (Shown && CurrentLine <= lineCount) {
                    std::int32_t L = CurrentLine;
                    do {
                        if (L <= lineCount) ApplyLineRule(L, level);
                        if (pending != 0) closedOnLine = L;
                        level += pending;
                        pending = 0;
                        ++L;
                    } while (L < markerLine);
                }
                CurrentLine = markerLine;
                currentColumn = CodeOf(rec.Value);
                continue;
            }
            switch (kind) {
            case TkIf:
                ++level;
                if (inCondition) { fail(std::string("IF statement out of position.") + CR, i); return; }
                // Stays true until THEN; block keywords and jumps met in between are errors.
                inCondition = true;
                ifs.Push(i);
                break;
            case TkThen:
                if (!inCondition) { fail("THEN statement out of position.", i); return; }
                inCondition = false;
                ++thenDepth;
                if (thenAt.size() <= thenDepth) thenAt.resize(thenDepth + 1, 0);
                thenAt[thenDepth] = i;
                break;
            case TkElse:
                if (inCondition || thenDepth < 1) { fail("Expected THEN before ELSE.", i); return; }
                // The open THEN is closed here and the ELSE waits in elses for its ENDIF. With
                // THEN at 3, ELSE at 6 and ENDIF at 9, record 3 gets 6 and record 6 gets 9.
                T[thenTop()].Value = static_cast<double>(i);
                --thenDepth;
                elses.Push(i);
                break;
            case TkElseIf:
                if (inCondition || thenDepth < 1) { fail("ELSEIF out of position.", i); return; }
                // The innermost IF has no open THEN left because an ELSE took it. With IF 1, THEN
                // 3, IF 5, THEN 7, ELSE 9, an ELSEIF at 11 sees THEN 3 below IF 5 and fails.
                if (thenTop() < ifs.Top()) {
                    fail(std::string("ELSEIF out of position.") + CR +
                             "Cannot be placed after ELSE within the same IF/THEN statement.",
                         i);
                    return;
                }
                T[thenTop()].Value = static_cast<double>(i);
                --thenDepth;
                // ELSEIF acts as an ELSE that starts a new condition, so it needs its own THEN,
                // and it also waits in elses for the ENDIF.
                inCondition = true;
                elses.Push(i);
                break;
            case TkEndIf:
                pending = -1;
                if (inCondition) { fail("Missing THEN between IF and ENDIF.", i); return; }
                // A DO later than the innermost IF is still open inside it; the error span runs
                // from that DO to here.
                if (dos.Top() > ifs.Top()) {
                    Fail("Missing or out of position LOOP statement.", MarkerAtOrBefore(T, dos.Top()),
                         MarkerAtOrAfter(T, i));
                    return;
                }
                if (!(elses.Top() > ifs.Top() || thenTop() > ifs.Top())) { fail("Unassociated ENDIF.", i); return; }
                // True when the last branch is a THEN without ELSE; it then links directly to the
                // ENDIF.
                if (thenTop() > ifs.Top()) {
                    T[thenTop()].Value = static_cast<double>(i);
                    --thenDepth;
                }
                // Collects each ELSEIF and ELSE of this IF. Those of an enclosing IF have lower
                // indexes than ifs.Top() and stay for their own ENDIF.
                while (!elses.Empty() && elses.Top() > ifs.Top()) {
                    T[elses.Top()].Value = static_cast<double>(i);
                    elses.Pop();
                }
                ifs.Pop();
                break;
            case TkGoto:
            case TkGosub: {
                Messages.MessageText.clear();
                const std::string error = ResolveJump(i, inCondition);
                if (!error.empty()) { fail(error, i); return; }
                break;
            }
            case TkDo:
                ++level;
                if (inCondition) { fail("DO statement out of position.", i); return; }
                dos.Push(i);
                break;
            case TkLoop:
                pending = -1;
                if (dos.Empty() || inCondition) { fail("Missing DO statement or LOOP statement out of position.", i); return; }
                rec.Value = static_cast<double>(dos.Top());
                T[dos.Top()].Value = static_cast<double>(i);
                // Inner loops have already taken their exits, so what lies above this DO belongs
                // to it. With DO 2, EXIT DO 6, LOOP 9, record 6 gets 9.
                while (!exits.Empty() && exits.Top() > dos.Top()) {
                    T[exits.Top()].Value = static_cast<double>(i);
                    exits.Pop();
                }
                // An IF opened inside the loop has not been ended, so the blocks overlap.
                if (dos.Top() < ifs.Top()) {
                    fail(std::string("ENDIF missing or out of position, or ") + CR + "LOOP statement out of position.", i);
                    return;
                }
                dos.Pop();
                break;
            case TkExitDo:
                // Only an open DO is required, so EXIT DO may stand inside an IF within the loop.
                if (dos.Empty()) { fail("EXIT DO statement outside of DO/LOOP.", i); return; }
                if (inCondition) { fail("EXIT DO statement out of position.", i); return; }
                exits.Push(i);
                break;
            default:
                break;
            }
        }
        // The last line of the program has no marker after it: a block it closes ends there.
        if (Shown && closedOnLine >= 1) ApplyLineRule(closedOnLine, level);
        // 5. The end of the program.
        if (inCondition) FailStatementOf("Missing THEN statement.", ifs.Top());
        else if (!elses.Empty() || thenDepth > 0) FailStatementOf("Missing ENDIF statement.", ifs.Top());
        else if (!dos.Empty()) FailStatementOf("Missing LOOP statement.", dos.Top());
    }
};

}  // namespace

// Links are made for any seat, but editor lines are touched only for the seat being shown. Errors
// are reported through Messages and span, and exceptions do not leave this function.
void CompileLogic(SeatIndex seat, CompileErrorSpan& span)
{
    // Declared outside the try so that the handler can still read CurrentLine.
    LogicWalk walk{AutoBet.ScriptTokens, AutoBet.ScriptStrings, span};
    walk.Shown = seat == AutoBet.AutoBetEditorPlayer && AutoBet.AutoBetWindowOpen != 0 && EditorLinesAvailable();
    try {
        walk.Run();
    } catch (...) {
        RecordCompilerFault("CompileLogic", true);
        Messages.MessageText = "A compile error occurred (logic).";
        span.FirstLine = walk.CurrentLine > 0 ? walk.CurrentLine : 1;     // the line alone
    }
}
