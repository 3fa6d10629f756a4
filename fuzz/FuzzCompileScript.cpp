// CompileAutobets on any script text (one script line per text line). A script is either
// compiled or refused with a message and the span of the lines at fault inside the script,
// which the Auto-Bet window selects on the failing statement's words;
// the compiler's guard is down again afterwards, and compiling the same text twice gives the
// same program or the same error; linked with a good script of another player, it is linked
// exactly when it compiled.
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/editing/EditorBuffer.h"
#include "core/GameState.h"
#include "core/MessageBox.h"

namespace {

constexpr SeatIndex Seat = 3;
constexpr SeatIndex OtherSeat = 6;

struct Outcome {
    bool Compiled;
    std::int32_t FirstLine, LastLine, FirstColumn, LastColumn;
    std::string Message;
    std::vector<std::pair<std::int32_t, std::uint64_t>> Tokens;   // values by their bits: NaN included
    bool operator==(const Outcome&) const = default;
};

Outcome Compile()
{
    CompileErrorSpan span;
    Messages.MessageText.clear();
    Outcome o{CompileAutobets(Seat, span), span.FirstLine, span.LastLine, span.FirstColumn, span.LastColumn,
              Messages.MessageText, {}};
    FUZZ_CHECK(AutoBet.CompileInProgress == 0, "the compiler's guard stayed up");
    if (o.Compiled)
        for (const TokenRecord& t : AutoBet.ScriptTokens) o.Tokens.emplace_back(t.Kind, std::bit_cast<std::uint64_t>(t.Value));
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetFuzzState();
    Game.PlayerNames[Seat] = "Cy";
    Game.PlayerNames[OtherSeat] = "Flo";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back().push_back(static_cast<char>(data[i]));
    }
    AutoBet.ScriptLines[Seat] = ScriptTextOf(lines);
    const auto lineCount = static_cast<std::int32_t>(lines.size());

    const Outcome first = Compile();
    if (!first.Compiled) {
        FUZZ_CHECK(!first.Message.empty(), "a refused script got no message");
        FUZZ_CHECK(first.FirstLine >= 1 && first.FirstLine <= lineCount + 1, "the error starts at line " +
                                                                            std::to_string(first.FirstLine) + ": " + first.Message);
        // The Auto-Bet window selects the span in the editor's lines, and a span running over
        // several lines tidies its first line (the caret goes to the last): the selection is
        // measured against the lines as the editor holds them afterwards.
        AutoBetEditor.EditorLines = AutoBet.ScriptLines[Seat];
        SelectErrorSpan(first.FirstLine, first.LastLine, first.FirstColumn, first.LastColumn);
        const ScriptViewState& v = AutoBetEditor.EditorView;
        const ScriptText& shown = AutoBetEditor.EditorLines;
        const std::string where = "the error span " + std::to_string(first.FirstLine) + "." +
                                  std::to_string(first.FirstColumn) + ".." + std::to_string(first.LastLine) + "." +
                                  std::to_string(first.LastColumn) + " selects " + std::to_string(v.SelStartY) + "." +
                                  std::to_string(v.SelStartX) + ".." + std::to_string(v.SelEndY) + "." +
                                  std::to_string(v.SelEndX) + ": " + first.Message;
        FUZZ_CHECK(LineCount(shown) == lineCount, "selecting the span changed the number of lines: " + where);
        const auto typed = [&](std::int32_t line) -> const std::string& { return lines[static_cast<std::size_t>(line - 1)]; };
        const auto text = [&](std::int32_t line) -> const std::string& { return shown[static_cast<std::size_t>(line)].Text; };
        // Only the start line may be tidied; every other line is as typed.
        for (std::int32_t line = 1; line <= lineCount; ++line)
            FUZZ_CHECK(text(line) == typed(line) || (line == v.SelStartY && text(line) == DisplayLineOf(typed(line)).Text),
                       "line " + std::to_string(line) + " is neither as typed nor tidied: " + where);
        const auto inside = [&](std::int32_t line, std::int32_t column) {
            return line >= 1 && line <= lineCount && column >= 0 && column <= ColumnCount(text(line));
        };
        FUZZ_CHECK(inside(v.SelStartY, v.SelStartX) && inside(v.SelEndY, v.SelEndX) &&
                       (v.SelStartY < v.SelEndY || (v.SelStartY == v.SelEndY && v.SelStartX <= v.SelEndX)),
                   where);
        // The character at a column (0 past the end) and the first one from a column on that is
        // neither a blank nor a colon.
        const auto charAt = [](const std::string& s, std::int32_t column) -> char {
            if (column >= ColumnCount(s)) return '\0';   // past the last column the editor counts
            const std::size_t at = ByteOffsetOfColumn(s, column);
            return at < s.size() ? s[at] : '\0';
        };
        const auto firstInked = [&](const std::string& s, std::int32_t column) {
            while (charAt(s, column) == ' ' || charAt(s, column) == ':') ++column;
            return charAt(s, column);
        };
        const auto isWordChar = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '"' || c == '\''; };
        if (first.FirstLine <= lineCount) {
            // The selection starts on the failing statement's first word: the tidy changes the
            // spacing, signs and numbers, never a name's or a quote's first character.
            FUZZ_CHECK(v.SelStartY == first.FirstLine, where);
            const char was = firstInked(typed(first.FirstLine), std::max(first.FirstColumn, 0));
            const char is = firstInked(text(v.SelStartY), v.SelStartX);
            FUZZ_CHECK(charAt(text(v.SelStartY), v.SelStartX) != ' ' || is == '\0', "the selection starts on a blank: " + where);
            FUZZ_CHECK((was == '\0') == (is == '\0') && isWordChar(was) == isWordChar(is) &&
                           (!isWordChar(was) || std::tolower(static_cast<unsigned char>(was)) ==
                                                    std::tolower(static_cast<unsigned char>(is))),
                       "the selection does not start on the statement's first word: " + where);
            // Words in the span, beside its blanks and colons.
            bool words = false;
            for (std::int32_t line = first.FirstLine; line <= std::min(first.LastLine, lineCount) && !words; ++line) {
                const std::string& s = typed(line);
                const std::int32_t from = line == first.FirstLine ? std::max(first.FirstColumn, 0) : 0;
                const std::int32_t to = line == first.LastLine ? std::min(first.LastColumn, ColumnCount(s)) : ColumnCount(s);
                for (std::int32_t c = from; c < to && !words; ++c) words = charAt(s, c) != ' ' && charAt(s, c) != ':';
            }
            // It ends on the statement's last word: never on a blank or a colon, and in a span
            // holding words, no further than the span (one of blanks and colons alone, or without
            // an end line, runs to its start line's last word).
            const bool empty = v.SelStartY == v.SelEndY && v.SelStartX == v.SelEndX;
            const char last = v.SelEndX > 0 ? charAt(text(v.SelEndY), v.SelEndX - 1) : '\0';
            FUZZ_CHECK(empty || (last != ' ' && last != ':'), "the selection ends on a blank or a colon: " + where);
            FUZZ_CHECK(first.LastLine > lineCount || v.SelEndY <= std::max(first.LastLine, first.FirstLine), where);
            if (words && v.SelEndY == first.LastLine && text(v.SelEndY) == typed(v.SelEndY))
                FUZZ_CHECK(v.SelEndX <= first.LastColumn, "the selection ends past the span: " + where);
            FUZZ_CHECK(!words || !empty, "a span holding words selects nothing: " + where);
            // Nor does one that stops in front of the statement's words, whatever it holds (the
            // blanks and colons of a separator, nothing at all before a GoTo typed as two words):
            // the words after its start are selected.
            FUZZ_CHECK(!empty || was == '\0', "nothing is selected, though the statement's words follow: " + where);
        }
    }
    FUZZ_CHECK(Compile() == first, "the same script compiled twice gave two outcomes");

    // Linked with another player's script before a roll: linked exactly when it compiled.
    AutoBet.AutoBetActive[Seat] = AutoBet.AutoBetActive[OtherSeat] = -1;
    AutoBet.ScriptLines[OtherSeat] = ScriptTextOf({"If bankroll > 100 Then", "   bet 5 on passline", "EndIf"});
    FuzzMessages().Shown.clear();
    CompileALLAutobets();
    FUZZ_CHECK(AutoBet.CompileInProgress == 0, "the compiler's guard stayed up after linking");
    FUZZ_CHECK((AutoBet.AutoBetsCompiled == -1) == first.Compiled,
               std::string("linking and compiling the script disagree: compiled ") + (first.Compiled ? "yes" : "no") +
                   ", linked " + (AutoBet.AutoBetsCompiled == -1 ? "yes" : "no") + ": " + first.Message + " / " +
                   (FuzzMessages().Shown.empty() ? std::string() : FuzzMessages().Shown[0].Text));
    FUZZ_CHECK(first.Compiled == FuzzMessages().Shown.empty(), "a link failure was not shown, or a link showed a message");
    if (first.Compiled) FUZZ_CHECK(AutoBet.LinkedProgram.size() > AutoBet.ScriptTokens.size(), "the linked program");
    return 0;
}
