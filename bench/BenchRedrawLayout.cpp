// The live layer at a 1920 x 1080 window: RedrawLayout with 0, 200 and 2,000 checks on the
// table (every seat seated, a point on, the dice in front of the shooter).
#include <benchmark/benchmark.h>

#include "BenchGuiApp.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/CheckDrops.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

namespace {

void BM_RedrawLayout(benchmark::State& state)
{
    EnsureGuiApplication();
    ResetAllState();
    ResetSpriteSheets();
    CreateSpriteSheets();
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) Game.PlayerNames[seat] = "Player";
    Game.CurrentPlayer = 1;
    Game.Shooter = 3;
    Game.Point = 6;
    Game.Die1 = 2;
    Game.Die2 = 4;
    SizeTablePictures(1920, 1080);
    Table.WindowWidth = 1920;
    Table.WindowHeight = 1080;
    Core.StatusBoxAlignment = 0;
    Table.TableSize = 1872;
    Table.ScaleX = Table.TableSize / 1248.0;
    CenterTableView(0);
    DrawTable();
    // The drops: every seat's checks over its check positions of the table bets and the rail.
    const int drops = static_cast<int>(state.range(0));
    for (int i = 0; i < drops; ++i) {
        const SeatIndex seat = 1 + i % 8;
        const int slot = i % 3 == 0 ? 101 + (i / 8) % 4 : 1 + (i / 8) % 51;
        Game.SelectedCheck = 1 + i % 5;
        AddCheckDrop(seat, slot, Checks.BetSpotX[SeatSlotIndex(seat, slot)] - i % 7,
                     Checks.BetSpotY[SeatSlotIndex(seat, slot)] - i % 5);
    }
    for (auto _ : state) {
        RedrawLayout();
        benchmark::DoNotOptimize(Pictures.picLayout.Image.constBits());
    }
    state.counters["drops"] = drops;
}
BENCHMARK(BM_RedrawLayout)->Arg(0)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
