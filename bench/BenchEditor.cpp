// The script editor: one keystroke in the middle of a 30,000-line script, with what the window
// does after it (the horizontal range re-measured, the visible rows tidied for drawing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/EditorBuffer.h"
#include "game/StateReset.h"

namespace {

void BM_EditorKeystroke(benchmark::State& state)
{
    ResetAllState();
    std::vector<std::string> lines;
    for (int i = 0; i < 30000; ++i)
        lines.push_back(i % 3 == 0 ? "If bankroll>500 then bet 5 on field : 100 : ' check"
                                   : "   place6 = place6 + 6");
    AutoBetEditor.EditorLines = ScriptTextOf(lines);
    AutoBet.AutoBetEditorPlayer = 1;
    ScriptViewState& view = AutoBetEditor.EditorView;
    view.TopLine = 15000;
    view.SelStartY = view.SelEndY = 15010;
    view.SelStartX = view.SelEndX = 5;
    constexpr std::int32_t rows = 40;
    std::int64_t drawn = 0;
    for (auto _ : state) {
        TypeEditorCharacter('x');
        StepEditorCaretBack(0);
        DeleteEditorSelection();                      // keeps the script the same size
        const std::int32_t hMax = EditorHScrollMax();
        ScrollEditorSelectionIntoView(rows - 1, 80, hMax);
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::int32_t line = view.TopLine + r;
            if (line == view.SelEndY) continue;
            drawn += static_cast<std::int64_t>(
                DisplayLineOf(AutoBetEditor.EditorLines[static_cast<std::size_t>(line)].Text).Text.size());
        }
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_EditorKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
