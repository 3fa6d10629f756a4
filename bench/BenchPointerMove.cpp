// A pointer move over the table up to the hover decision: the click map's pixel read, the
// code adjusted to the current player's bets, the hover box's code compared and the dice
// tested, at positions spread over a 1920 x 1080 table picture. Budget: 1 microsecond.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "BenchGuiApp.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/ClickMap.h"
#include "table/draw/TablePictures.h"
#include "table/input/TableInput.h"

namespace {

void BM_PointerMove(benchmark::State& state)
{
    EnsureGuiApplication();
    ResetAllState();
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) Game.PlayerNames[seat] = "Player";
    Game.CurrentPlayer = 3;
    Game.Point = 6;
    Game.BetAmounts[SeatSlotIndex(3, 46)] = Dollars(10);
    Game.BetAmounts[SeatSlotIndex(3, 39)] = Dollars(30);
    SizeTablePictures(1920, 1080);
    Table.WindowWidth = 1920;
    Table.WindowHeight = 1080;
    Table.TableSize = 1872;
    Table.ScaleX = 1872 / 1248.0;
    CenterTableView(0);
    ComputeViewTerms();
    DrawTableHotspots();
    Checks.Die1X = 600, Checks.Die1Y = 250, Checks.Die2X = 640, Checks.Die2Y = 260;

    std::mt19937 random(7);
    std::vector<std::pair<int, int>> points(4096);
    for (auto& p : points) p = {int(random() % 1920), int(random() % 1080)};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = points[i++ & 4095];
        const bool hide = ResolvePointerMove(ReadHotspot(x, y), x, y, false);
        benchmark::DoNotOptimize(hide);
        benchmark::DoNotOptimize(TableInput.HotspotUnderPointer);
    }
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kNanosecond);

} // namespace
