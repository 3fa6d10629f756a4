// The whole table picture at a 1920 x 1080 window: DrawTable for table sizes 624, 1248 and
// 1872 at rotations 0 and 37 (the sprite sheets, click map and live layer it calls
// included).
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchGuiApp.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/StateReset.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

void BM_DrawTable(benchmark::State& state)
{
    EnsureGuiApplication();
    ResetAllState();
    CreateSpriteSheets();
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) Game.PlayerNames[seat] = "Player";
    SizeTablePictures(1920, 1080);
    Table.WindowWidth = 1920;
    Table.WindowHeight = 1080;
    Core.StatusBoxAlignment = 0;
    Table.TableSize = std::int32_t(state.range(0));
    const int angle = int(state.range(1));
    Table.RotationAngle = angle;
    Table.RotationCos = std::cos(angle * DegreesToRadians);
    Table.RotationSin = std::sin(angle * DegreesToRadians);
    Table.ScaleX = Table.TableSize / 1248.0;
    CenterTableView(0);
    for (auto _ : state) {
        DrawTable();
        benchmark::DoNotOptimize(Pictures.picLayout.Image.constBits());
    }
}
BENCHMARK(BM_DrawTable)->ArgsProduct({{624, 1248, 1872}, {0, 37}})->Unit(benchmark::kMillisecond);

}  // namespace
