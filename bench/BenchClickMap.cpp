// The click map at a 1920 x 1080 window: painting it whole (one share of every DrawTable)
// at table sizes 1248 and 1872, rotations 0 and 37, and reading one pointer position.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "BenchGuiApp.h"
#include "BenchTableView.h"
#include "game/StateReset.h"
#include "table/TableView.h"
#include "table/draw/ClickMap.h"
#include "table/draw/TablePictures.h"

namespace {

// Every seat taken, the view centred in a 1920 x 1080 window; the view terms computed.
void SetUpView(std::int32_t size, std::int32_t angle)
{
    EnsureGuiApplication();
    ResetAllState();
    CentreBenchTableView(size, angle);
    ComputeViewTerms();
}

void BM_ClickMap_Paint(benchmark::State& state)
{
    SetUpView(std::int32_t(state.range(0)), std::int32_t(state.range(1)));
    for (auto _ : state) {
        DrawTableHotspots();
        benchmark::DoNotOptimize(Pictures.picLayoutHotspots.Image.constBits());
    }
}
BENCHMARK(BM_ClickMap_Paint)->ArgsProduct({{1248, 1872}, {0, 37}})->Unit(benchmark::kMillisecond);

// One pointer position resolved to a code, over a scattered set of positions.
void BM_ClickMap_Lookup(benchmark::State& state)
{
    SetUpView(1248, 37);
    DrawTableHotspots();
    std::mt19937 random(11);
    std::vector<std::pair<int, int>> points(4096);
    for (auto& p : points) p = {int(random() % 2000) - 40, int(random() % 1160) - 40};   // a few outside
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = points[i++ & 4095];
        benchmark::DoNotOptimize(ReadHotspot(x, y));
    }
}
BENCHMARK(BM_ClickMap_Lookup);

}  // namespace
