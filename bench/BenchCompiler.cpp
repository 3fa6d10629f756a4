// The auto-bet compiler on a full table: eight players' scripts of about 1,000 lines each,
// heavy with bracket pairs and bet groups, compiled and linked; and the tokeniser alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/compiler/Tokenizer.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"

namespace {

// One block of a typical system script; repeated to the wanted length.
const std::vector<std::string>& ScriptBlock()
{
    static const std::vector<std::string> block = {
        "' press the inside numbers after two hits",
        "If (bankroll > 100) And (place6 wins last hand > 2) Then",
        "   bet (5 * 2) on inside place bets",
        "ElseIf (# rolls since 7 > 5) Or ((comps + 1) > 10) Then",
        "   take down place bets : cs5 = cs5 + (place6 + place8)",
        "Else",
        "   cs6 = highest(place6, place8, (field + 5), sum(1, 2, 3))",
        "EndIf",
        "If all(hardway bets) > 0 And any(4, 5, 6) = point Then bet 1 on hop bets",
        "EndIf",
        "Do",
        "   If (dice total = 7) Or (die1 = die2) Then ExitDo",
        "   EndIf",
        "Loop",
        "show message \"Rolls so far: \" & str$(# rolls) & \" point \" & str$(point)",
    };
    return block;
}

ScriptText MakeScript(std::size_t lines)
{
    ScriptText script = EmptyScriptText();
    while (script.size() <= lines)
        for (const std::string& line : ScriptBlock()) script.push_back(line);
    return script;
}

void SeatEightPlayers()
{
    ResetAllState();
    static const char* const Names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"};
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) {
        Game.PlayerNames[static_cast<std::size_t>(seat)] = Names[seat - 1];
        AutoBet.ScriptLines[static_cast<std::size_t>(seat)] = MakeScript(1000);
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
    }
    AutoBet.AutoBetActive[0] = FlagOn;
}

void BM_Compile_EightScripts(benchmark::State& state)
{
    SeatEightPlayers();
    std::size_t records = 0;
    for (auto _ : state) {
        CompileALLAutobets();
        if (AutoBet.AutoBetsCompiled != FlagOn) {
            state.SkipWithError(("the bench scripts do not compile: " + Messages.MessageText).c_str());
            return;
        }
        records = AutoBet.LinkedProgram.size() - 1;
        benchmark::DoNotOptimize(records);
    }
    state.counters["lines"] = static_cast<double>(8 * (AutoBet.ScriptLines[1].size() - 1));
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_Compile_EightScripts)->Unit(benchmark::kMillisecond);

void BM_Tokenise_Lines(benchmark::State& state)
{
    SeatEightPlayers();
    const std::size_t lines = AutoBet.ScriptLines[1].size() - 1;
    for (auto _ : state) {
        AutoBet.ScriptTokens.assign(1, TokenRecord{});
        AutoBet.ScriptStrings.assign(1, StringEntry{});
        CompileErrorSpan span;
        std::string name;
        TokenizeScript(1, span, name);
        benchmark::DoNotOptimize(AutoBet.ScriptTokens.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_Tokenise_Lines)->Unit(benchmark::kMillisecond);

}  // namespace
