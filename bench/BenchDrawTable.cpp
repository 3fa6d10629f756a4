// The whole table picture at a 1920 x 1080 window: DrawTable for table sizes 624, 1248 and
// 1872 at rotations 0 and 37 (the sprite sheets, click map and live layer it calls
// included).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchGuiApp.h"
#include "BenchTableView.h"
#include "game/StateReset.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

void BM_DrawTable(benchmark::State& state)
{
    EnsureGuiApplication();
    ResetAllState();
    CreateSpriteSheets();
    CentreBenchTableView(std::int32_t(state.range(0)), std::int32_t(state.range(1)));
    for (auto _ : state) {
        DrawTable();
        benchmark::DoNotOptimize(Pictures.picLayout.Image.constBits());
    }
}
BENCHMARK(BM_DrawTable)->ArgsProduct({{624, 1248, 1872}, {0, 37}})->Unit(benchmark::kMillisecond);

}  // namespace
