// The auto-bet compiler on a full table: eight players' scripts of about 1,000 lines each,
// heavy with bracket pairs and bet groups, compiled and linked; and the tokeniser alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/compiler/Tokenizer.h"
#include "autobet/runtime/AutoBetRun.h"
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

// "cs1 = 1 + 1 + ..." with `terms` terms, written on `lines` lines, as seat 1's script.
void SeatOneLongStatement(int terms, int lines)
{
    ResetAllState();
    Game.PlayerNames[1] = "Ann";
    AutoBet.ScriptLines[1] = EmptyScriptText();
    const int perLine = (terms + lines - 1) / lines;
    std::string line = "cs1 = 1";
    for (int term = 1; term < terms; ++term) {
        if (term % perLine == 0) {
            AutoBet.ScriptLines[1].push_back(line);
            line.clear();
        }
        line += " + 1";
    }
    AutoBet.ScriptLines[1].push_back(line);
    AutoBet.AutoBetActive[1] = FlagOn;
    AutoBet.AutoBetActive[0] = FlagOn;
}

// A statement of 100,000 terms (about 400 KB), on one line or on 1,000: refused at once as
// too long (a longer one would cost the checks and the run the square of its length).
void BM_Compile_LongStatement(benchmark::State& state)
{
    SeatOneLongStatement(100000, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CompileErrorSpan span;
        const bool ok = CompileAutobets(1, span);
        if (ok || Messages.MessageText.rfind(state.range(0) == 1 ? "Line too long." : "Statement too long.", 0) != 0) {
            state.SkipWithError(("the long statement was not refused as too long: " + Messages.MessageText).c_str());
            return;
        }
        benchmark::DoNotOptimize(span);
    }
}
BENCHMARK(BM_Compile_LongStatement)->ArgName("lines")->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// The longest statement taken, 4,990 terms (one line, just under 10,000 elements), compiled,
// linked and run once (its plan made afresh each time, as after every link).
void BM_Compile_LongestStatement(benchmark::State& state)
{
    SeatOneLongStatement(4990, 1);
    Game.HyperDriveActive = FlagOn;         // no banner pause at the end of the run
    for (auto _ : state) {
        CompileALLAutobets();
        if (AutoBet.AutoBetsCompiled != FlagOn) {
            state.SkipWithError(("the longest statement does not compile: " + Messages.MessageText).c_str());
            return;
        }
        AutoBetRun();
        if (Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(1, 101))] != Dollars(4990)) {
            state.SkipWithError("the longest statement ran to another result");
            return;
        }
    }
    state.counters["records"] = static_cast<double>(AutoBet.LinkedProgram.size() - 1);
}
BENCHMARK(BM_Compile_LongestStatement)->Unit(benchmark::kMillisecond);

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
