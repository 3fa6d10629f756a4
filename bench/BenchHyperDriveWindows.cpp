// Hyper-Drive with windows open: one seat with the Pass Line, a Come bet and Place 6 and 8,
// the real RollDice loop, with the main window, the Bankroll window and the Roll Totals window
// open (offscreen) and the program's own yield to window events after every roll. The windows
// follow the run at a rate a person can see, not after every roll, so the rate should stay
// close to the same table with every window closed: `rolls_per_s` against
// `rolls_per_s_no_windows`, measured in the same run (`share` is their ratio).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "BenchGuiApp.h"
#include "HyperDriveRun.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/RollCycle.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "stats/StatsState.h"
#include "ui/QtPlatform.h"
#include "ui/main/frmCrapTable.h"
#include "ui/stats/frmBankroll.h"
#include "ui/stats/frmRollTotals.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

void PlaceBet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] ? 1 : 0;
    Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
}

void SetUpOneSeat()
{
    ResetAllState();
    Dice.RngChoice = 3;
    Ran2(-12345);
    Dice.Throttle = 0;
    Game.PlayerNames[1] = "Player 1";
    for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(1, period))] = Dollars(1000000);
    for (BetSlot slot = 1; slot <= 100; ++slot)
        Game.WorksOnComeOut[Ix(SeatSlotIndex(1, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
    AutoPlay.WinningBetRule[1] = 2;
    AutoPlay.LosingBetRule[1] = 2;
    Game.Shooter = 1;
    Stats.BankrollGraphPlayer = 1;
    PlaceBet(1, 43, 10);
    PlaceBet(1, 45, 10);
    PlaceBet(1, 33, 12);
    PlaceBet(1, 34, 12);
}


double RollsPerSecond(std::int64_t rolls)
{
    const auto start = std::chrono::steady_clock::now();
    RunHyperDrive(rolls);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return static_cast<double>(rolls) / seconds.count();
}

void BM_HyperDrive_Windows(benchmark::State& state)
{
    EnsureGuiApplication();
    InstallYieldHook(nullptr);
    SetUpOneSeat();
    const double withoutWindows = RollsPerSecond(200000);

    SetUpOneSeat();
    InstallYieldHook(YieldToWindowEvents);
    auto table = std::make_unique<frmCrapTable>();
    table->resize(1100, 640);
    table->show();
    auto* bankroll = new frmBankroll();
    auto* totals = new frmRollTotals();
    bankroll->show();
    totals->show();
    QCoreApplication::processEvents();

    // Long runs, as Hyper-Drive is used: each end of a run redraws the table.
    constexpr std::int64_t Batch = 100000;
    std::int64_t rolls = 0;
    while (state.KeepRunningBatch(Batch)) {
        RunHyperDrive(Batch);
        rolls += Batch;
    }
    state.counters["rolls_per_s"] = benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
    state.counters["rolls_per_s_no_windows"] = withoutWindows;

    bankroll->close();
    totals->close();
    QCoreApplication::processEvents();
    table.reset();
    InstallYieldHook(nullptr);
    ClearWindowRefreshes();
    ResetAllState();
}

}  // namespace

BENCHMARK(BM_HyperDrive_Windows)->Unit(benchmark::kNanosecond);
