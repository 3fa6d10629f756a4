// CheckScriptStructure: the raw token program, checked in five walks.
//   1 brackets balance within each statement    2 every function is followed by "("
//   3 every Any/All list is followed by "("     4 a lone text or number is a label
//   5 no two labels share a text
// List functions and lists get an empty record right after their bracket group.
#include "autobet/compiler/StructureCheck.h"

#include <algorithm>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/TokenNames.h"
#include "core/Errors.h"
#include "core/MessageBox.h"

namespace {

// Index of the record after the group that opens at `open` (its closing bracket + 1).
std::size_t AfterGroup(const TokenProgram& program, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < program.size(); ++i) {
        if (program[i].Kind == TkOpenBracket) ++depth;
        else if (program[i].Kind == TkCloseBracket) --depth;
        if (depth == 0) return i == open ? i : i + 1;
    }
    return program.size();
}

// Writes the program again with an empty record at each of the given indexes (ascending):
// the record that stood there and everything after it move up. One pass, one copy.
void InsertEmptyRecords(TokenProgram& program, const std::vector<std::size_t>& at)
{
    if (at.empty()) return;
    TokenProgram out;
    out.reserve(program.size() + at.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i <= program.size(); ++i) {
        while (next < at.size() && at[next] == i) {
            out.push_back({TkEmpty, 0});
            ++next;
        }
        if (i < program.size()) out.push_back(program[i]);
    }
    program = std::move(out);
}

bool CheckBrackets(CompileErrorSpan& span)
{
    const TokenProgram& t = AutoBet.ScriptTokens;
    AutoBet.SourceLineIndex = 0;
    int depth = 0;
    MarkerPlace current;
    MarkerPlace errorStart;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const std::int32_t kind = t[i].Kind;
        if (IsMarker(kind)) {
            if (depth != 0) {
                Messages.MessageText = "Missing or improperly placed parenthesis.";
                Messages.MessageHelpId = 0;
                Messages.MessageFlags = MbOk;
                SetSpan(span, errorStart, PlaceOfMarker(t[i]));
                return false;
            }
            current = PlaceOfMarker(t[i]);
            AutoBet.SourceLineIndex = current.Line;
        } else if (kind == TkOpenBracket) {
            if (depth == 0) errorStart = current;
            ++depth;
        } else if (kind == TkCloseBracket) {
            if (depth == 0) {
                errorStart = current;
                depth = -99;
            } else {
                --depth;
            }
        }
    }
    return true;
}

void FailToNextMarker(CompileErrorSpan& span, const std::string& text, MarkerPlace start, std::size_t from)
{
    Messages.MessageText = text;
    Messages.MessageHelpId = 0;
    const MarkerPlace end = MarkerAtOrAfter(AutoBet.ScriptTokens, from);
    AutoBet.SourceLineIndex = end.Line;
    SetSpan(span, start, end);
}

// Every token of `kind` must open a bracket group. A group for which `endsWithEmpty` holds
// gets an empty record after it; a token without its group is refused with the text
// `refusal` gives for it, spanning to the next marker.
template <class EndsWithEmpty, class Refusal>
bool CheckBracketedTokens(CompileErrorSpan& span, std::int32_t kind, EndsWithEmpty endsWithEmpty, Refusal refusal)
{
    TokenProgram& t = AutoBet.ScriptTokens;
    AutoBet.SourceLineIndex = 0;
    std::vector<std::size_t> inserts;
    MarkerPlace current;
    for (std::size_t j = 1; j < t.size(); ++j) {
        if (IsMarker(t[j].Kind)) { current = PlaceOfMarker(t[j]); continue; }
        if (t[j].Kind != kind) continue;
        if (j + 1 < t.size() && t[j + 1].Kind == TkOpenBracket) {
            if (endsWithEmpty(t[j])) inserts.push_back(AfterGroup(t, j + 1));
            continue;
        }
        FailToNextMarker(span, refusal(t[j]), current, j + 1);
        return false;
    }
    std::sort(inserts.begin(), inserts.end());
    InsertEmptyRecords(t, inserts);
    return true;
}

std::int32_t FunctionCode(const TokenRecord& token) { return CodeOf(token.Value); }

bool CheckFunctions(CompileErrorSpan& span)
{
    return CheckBracketedTokens(
        span, TkFunction, [](const TokenRecord& token) { return IsListFunction(FunctionCode(token)); },
        [](const TokenRecord& token) {
            const std::int32_t code = FunctionCode(token);
            return "Missing or inappropriate reference to " + FunctionCodeName(code) + (code < 20 ? " bet." : ".");
        });
}

bool CheckLists(CompileErrorSpan& span)
{
    return CheckBracketedTokens(
        span, TkList, [](const TokenRecord&) { return true; },
        [](const TokenRecord& token) {
            return std::string("Lists defined by \"") + (token.Value == ListAny ? "Any" : "All") +
                   "\" must be enclosed in brackets." + CR + CR + "For example:" + CR +
                   "      All(inside place bets)" + CR + "      All[Field, PassLine, Hard4]" + CR +
                   "      Any(Big6, Field, Checkstacks)" + CR + "      Any(4,5,6,8,9,10)";
        });
}

void MarkLabels()
{
    TokenProgram& t = AutoBet.ScriptTokens;
    StringTable& strings = AutoBet.ScriptStrings;
    for (std::size_t k = 2; k + 1 < t.size(); ++k) {
        if (!IsMarker(t[k - 1].Kind) || !IsMarker(t[k + 1].Kind)) continue;
        if (t[k].Kind == TkString) {
            // The built-in texts (date, time) have no entry and cannot be labels.
            if (t[k].Value < 0 || t[k].Value >= static_cast<double>(strings.size()))
                throw RunTimeError(ErrSubscript);
            t[k].Kind = TkLabel;
            strings[static_cast<std::size_t>(t[k].Value)].Position = static_cast<double>(k);
        } else if (t[k].Kind == TkNumber) {
            strings.push_back({FormatGeneralNumber(t[k].Value), static_cast<double>(k)});
            t[k] = {TkLabel, static_cast<double>(strings.size() - 1)};
        }
    }
}

std::string TrimmedLower(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return LowerCased(std::string_view(text).substr(first, last - first + 1));
}

bool CheckDuplicateLabels(CompileErrorSpan& span)
{
    const TokenProgram& t = AutoBet.ScriptTokens;
    const StringTable& strings = AutoBet.ScriptStrings;
    const std::size_t m = strings.size() - 1;
    std::vector<std::string> keys(strings.size());
    for (std::size_t k = 1; k <= m; ++k)
        if (strings[k].Position > 0) keys[k] = TrimmedLower(strings[k].Text);
    for (std::size_t k = 1; k < m; ++k) {
        if (strings[k].Position <= 0) continue;
        for (std::size_t l = k + 1; l <= m; ++l) {
            if (strings[l].Position <= 0 || keys[k] != keys[l]) continue;
            const auto firstLabel = static_cast<std::size_t>(strings[k].Position);
            const auto secondLabel = static_cast<std::size_t>(strings[l].Position);
            const MarkerPlace firstLine = MarkerAtOrAfter(t, firstLabel - 1);
            // The second label's statement: its opening marker to the next one.
            std::size_t open = secondLabel - 1;
            while (open < t.size() && !IsMarker(t[open].Kind)) ++open;
            const MarkerPlace start = MarkerAtOrAfter(t, open);
            const MarkerPlace end = MarkerAtOrAfter(t, open + 1);
            Messages.MessageText = std::string(ReadNumber(strings[l].Text) ? "A duplicate line number exists "
                                                                           : "A duplicate label exists ") +
                                   "in line " + std::to_string(firstLine.Line);
            Messages.MessageHelpId = 0;
            Messages.MessageFlags = MbOk;
            SetSpan(span, start, end);
            return false;
        }
    }
    return true;
}

}  // namespace

void InsertTokenAfterGroup(std::size_t& position)
{
    TokenProgram& t = AutoBet.ScriptTokens;
    const std::size_t at = AfterGroup(t, position);
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), TokenRecord{TkEmpty, 0});
}

void CheckScriptStructure(SeatIndex /*seat*/, CompileErrorSpan& span)
{
    if (!CheckBrackets(span)) return;
    if (!CheckFunctions(span)) return;
    if (!CheckLists(span)) return;
    MarkLabels();
    CheckDuplicateLabels(span);
}
