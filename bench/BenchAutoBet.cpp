// Auto-bet scripts in Hyper-Drive: eight seats, each running the same 30-line script after
// every roll (conditions over bets and statistics, Place bets pressed after a win and taken
// down on the come-out), through the real RollDice loop; and the interpreter alone, one run
// of the eight scripts at a time, in statements per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/RollCycle.h"
#include "stats/RollOver.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The lines are built once and shared by the eight seats. A Place bet starts at 12 and grows by 6
// while it is below 60, so eight presses (18, 24 and on to 60) bring it to its ceiling.
const std::vector<std::string>& Script()
{
    static const std::vector<std::string> lines = {
        "If passline = 0 And point is not established Then :",
        "  passline = 10 :",
        "EndIf :",
        "If point is established And passline > 0 Then :",
        "  If place6 = 0 Then :",
        "    place6 = 12 :",
        "  EndIf :",
        "  If place8 = 0 Then :",
        "    place8 = 12 :",
        "  EndIf :",
        "EndIf :",
        "If place6 won > 0 And place6 < 60 Then :",
        "  add 6 to place6 :",
        "EndIf :",
        "If place8 won > 0 And place8 < 60 Then :",
        "  add 6 to place8 :",
        "EndIf :",
        "If seven out Then :",
        "  cs1 = cs1 + 1 :",
        "EndIf :",
        "If point is not established And place6 + place8 > 0 Then :",
        "  take down place6, place8 :",
        "EndIf :",
        "cs2 = cs2 + 1 :",
        "If bankroll < 100 Then :",
        "  stop autoroll/hyperdrive :",
        "EndIf :",
        "cs3 = highest(place6, place8) :",
        "cs4 = count(place6, place8) :",
        "cs5 = # rolls 7 :",
    };
    return lines;
}

// Both benchmarks start here. The reset comes first because it would wipe what follows; the
// scripts are compiled only after all eight seats have theirs. The function reports no failure
// itself: the outcome of the compile is left in AutoBetsCompiled.
void SetUpScriptedTable()
{
    ResetAllState();
    Dice.RngChoice = 3;
    // The fixed negative argument reseeds the generator, so every set-up starts from the same
    // sequence of rolls.
    Ran2(-12345);
    Dice.Throttle = 0;
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        Game.PlayerNames[Ix(seat)] = "Player " + std::to_string(seat);
        SetSeatBankrollStatistics(seat, Dollars(1000000));
        for (BetSlot slot = 1; slot <= 100; ++slot) {
            // The entries of seat 0 serve as the pattern here: each seat copies them for slots 1
            // to 100, into both its come-out choice and its present working state.
            Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
            Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
        }
        AutoPlay.WinningBetRule[Ix(seat)] = 2;
        AutoPlay.LosingBetRule[Ix(seat)] = 1;
        auto& lines = AutoBet.ScriptLines[Ix(seat)];
        // Entry 0 is a blank placeholder, so that script lines count from 1: the 30 lines make a
        // vector of 31 entries.
        lines.assign(1, std::string());
        lines.insert(lines.end(), Script().begin(), Script().end());
        AutoBet.AutoBetActive[Ix(seat)] = FlagOn;
    }
    AutoBet.AutoBetActive[0] = FlagOn;
    Game.Shooter = 1;
    Dice.OriginalShooter = 1;
    CompileALLAutobets();
    // The one-shot flag covers just this first run and is lowered again, so that the timed runs go
    // without it.
    AutoBet.AutoBetOneShotRun = FlagOn;
    AutoBetRun();
    AutoBet.AutoBetOneShotRun = 0;
}

// Plays one batch through a single RollDice call; callers add the whole batch to their count when
// it returns. The stop interval is held in Money units, hence the conversion of a roll count by
// Dollars.
void RunHyperDrive(std::int64_t rolls)
{
    Dice.AutoStopInterval = Dollars(rolls);
    Game.AutoRollActive = FlagOn;
    Game.HyperDriveActive = FlagOn;
    RollDice();
}

void BM_HyperDrive_Scripted(benchmark::State& state)
{
    SetUpScriptedTable();
    // Tested before the loop, so that a failed compile shows as an error and not as a rate.
    if (AutoBet.AutoBetsCompiled != FlagOn) {
        state.SkipWithError("the benchmark's script does not compile");
        return;
    }
    constexpr std::int64_t Batch = 2000;
    std::int64_t rolls = 0;
    // Read after the set-up, whose own one-shot run would otherwise be counted among the timed
    // statements.
    const std::int64_t statementsBefore = AutoBetStatementsExecuted();
    // Each pass counts as 2,000 iterations, so the time reported is per roll, not per batch.
    while (state.KeepRunningBatch(Batch)) {
        RunHyperDrive(Batch);
        rolls += Batch;
    }
    const double statements = static_cast<double>(AutoBetStatementsExecuted() - statementsBefore);
    state.counters["rolls_per_s"] = benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
    // The fallback to 1 avoids a division by zero when no batch has run.
    state.counters["statements_per_roll"] = statements / static_cast<double>(rolls ? rolls : 1);
    state.counters["errors"] = Game.LastErrorText.empty() ? 0 : 1;
}

// The interpreter alone: one run of the eight linked scripts per iteration, no roll between.
void BM_AutoBet_Statements(benchmark::State& state)
{
    SetUpScriptedTable();
    // Hyper-Drive is marked active, though nothing is rolled, to avoid the banner pause at the end
    // of a run.
    Game.HyperDriveActive = FlagOn;
    const std::int64_t before = AutoBetStatementsExecuted();
    for (auto _ : state) AutoBetRun();
    const double statements = static_cast<double>(AutoBetStatementsExecuted() - before);
    state.counters["statements_per_s"] = benchmark::Counter(statements, benchmark::Counter::kIsRate);
    state.counters["statements_per_run"] = statements / static_cast<double>(state.iterations() ? state.iterations() : 1);
}

}  // namespace

BENCHMARK(BM_HyperDrive_Scripted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoBet_Statements)->Unit(benchmark::kMicrosecond);
