// CompileAutobets on any script text (one script line per text line). A script is either
// compiled or refused with a message and the span of the lines at fault inside the script;
// the compiler's guard is down again afterwards, and compiling the same text twice gives the
// same program or the same error; linked with a good script of another player, it is linked
// exactly when it compiled.
#include <bit>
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
        // The Auto-Bet window selects the span: the selection lies inside the script.
        AutoBetEditor.EditorLines = AutoBet.ScriptLines[Seat];
        SelectErrorSpan(first.FirstLine, first.LastLine, first.FirstColumn, first.LastColumn);
        const ScriptViewState& v = AutoBetEditor.EditorView;
        const auto inside = [&](std::int32_t line, std::int32_t column) {
            return line >= 1 && line <= lineCount && column >= 0 &&
                   column <= static_cast<std::int32_t>(lines[static_cast<std::size_t>(line - 1)].size());
        };
        FUZZ_CHECK(inside(v.SelStartY, v.SelStartX) && inside(v.SelEndY, v.SelEndX) &&
                       (v.SelStartY < v.SelEndY || (v.SelStartY == v.SelEndY && v.SelStartX <= v.SelEndX)),
                   "the error span " + std::to_string(first.FirstLine) + "." + std::to_string(first.FirstColumn) + ".." +
                       std::to_string(first.LastLine) + "." + std::to_string(first.LastColumn) + " selects " +
                       std::to_string(v.SelStartY) + "." + std::to_string(v.SelStartX) + ".." + std::to_string(v.SelEndY) +
                       "." + std::to_string(v.SelEndX) + ": " + first.Message);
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
