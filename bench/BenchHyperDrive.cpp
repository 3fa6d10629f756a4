// Hyper-Drive: the real RollDice loop with every window closed, for one seat with the Pass
// Line, a Come bet and Place 6 and 8; for eight seats with about twenty bets each; and for
// the eight seats with every Events Log group on; and for the one seat with every roll
// recorded into a dice roll file. Each reports rolls per second, the heap
// allocations per roll, and a bankroll checksum of a fixed-seed run of 100,000 rolls (a
// change in the checksum is a change in settlement).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HyperDriveRun.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include <unistd.h>

#include "autoplay/AutoPlayState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/RollCycle.h"
#include "dicefiles/DiceRollFile.h"
#include "logs/EventsLog.h"


namespace {

enum class Table { OneSeat, EightSeats, EightSeatsLogged, OneSeatRecording };

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

void PlaceBet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] ? 1 : 0;
    Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
}

std::string LogFolder()
{
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("kolvarin-bench-hyperdrive-" + std::to_string(::getpid()))).string();
    return folder;
}

void SetUpTable(Table table)
{
    ResetAllState();
    Dice.RngChoice = 3;
    Ran2(-12345);
    Dice.Throttle = 0;
    const bool oneSeat = table == Table::OneSeat || table == Table::OneSeatRecording;
    const int seats = oneSeat ? 1 : 8;
    for (SeatIndex seat = 1; seat <= seats; ++seat) {
        Game.PlayerNames[Ix(seat)] = "Player " + std::to_string(seat);
        for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(seat, period))] = Dollars(1000000);
        // The seat works its bets on the come-out as the table does, and keeps every bet up:
        // a won or lost bet is made again the same.
        for (BetSlot slot = 1; slot <= 100; ++slot)
            Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
        AutoPlay.WinningBetRule[Ix(seat)] = 2;
        AutoPlay.LosingBetRule[Ix(seat)] = 2;
    }
    Game.Shooter = 1;
    if (oneSeat) {
        PlaceBet(1, 43, 10);    // Pass Line
        PlaceBet(1, 45, 10);    // Come
        PlaceBet(1, 33, 12);    // Place 6
        PlaceBet(1, 34, 12);    // Place 8
    } else {
        static constexpr BetSlot Slots[] = {43, 44, 45, 31, 32, 33, 34, 35, 36, 49, 50, 51, 52, 53, 58, 59, 62, 63, 71, 91};
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            for (BetSlot slot : Slots) PlaceBet(seat, slot, slot == 44 ? 20 : 5);
    }
    if (table == Table::EightSeatsLogged) {
        std::filesystem::remove_all(LogFolder());
        std::filesystem::create_directories(LogFolder());
        Core.ProgramFolder = LogFolder() + "/";
        Core.EventsLogPath = LogFolder() + "/Events Log.txt";
        for (std::int32_t* option : {&Logs.EventsLogOn, &Logs.RecordRolls, &Logs.RecordPassesMisses, &Logs.RecordBetsWon,
                                     &Logs.RecordBetsLost, &Logs.RecordBetChanges, &Logs.RecordBankrollChanges,
                                     &Logs.RecordCheckStackChanges, &Logs.RecordShooterChanges})
            *option = FlagOn;
    }
    if (table == Table::OneSeatRecording) {
        // Every roll recorded into a dice roll file, written in place as the run goes.
        std::filesystem::remove_all(LogFolder());
        std::filesystem::create_directories(LogFolder());
        OpenDiceRollFile(LogFolder() + "/record.rol");
        DiceFiles.DiceRollFileMode = RecorderRecord;
    }
}


double BankrollChecksum()
{
    Money sum = 0;
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        sum += Game.Bankroll[Ix(seat)];
        for (BetSlot slot = 1; slot <= 200; ++slot) sum += Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))];
    }
    return static_cast<double>(sum) / MoneyScale;
}

void HyperDrive(benchmark::State& state, Table table)
{
    SetUpTable(table);
    RunHyperDrive(100000);
    const double checksum = BankrollChecksum();

    SetUpTable(table);
    constexpr std::int64_t Batch = 10000;
    std::int64_t rolls = 0;
    const std::int64_t allocationsBefore = HeapAllocations();
    while (state.KeepRunningBatch(Batch)) {
        RunHyperDrive(Batch);
        rolls += Batch;
    }
    const std::int64_t allocations = HeapAllocations() - allocationsBefore;
    state.counters["rolls_per_s"] = benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
    state.counters["allocs_per_roll"] = static_cast<double>(allocations) / static_cast<double>(rolls ? rolls : 1);
    state.counters["checksum"] = checksum;
    if (table == Table::EightSeatsLogged || table == Table::OneSeatRecording) {
        ResetAllState();
        std::filesystem::remove_all(LogFolder());
    }
}

void BM_HyperDrive_OneSeat(benchmark::State& state) { HyperDrive(state, Table::OneSeat); }
void BM_HyperDrive_EightSeats(benchmark::State& state) { HyperDrive(state, Table::EightSeats); }
void BM_HyperDrive_EightSeatsLogged(benchmark::State& state) { HyperDrive(state, Table::EightSeatsLogged); }
void BM_DiceRollRecord(benchmark::State& state) { HyperDrive(state, Table::OneSeatRecording); }

} // namespace

BENCHMARK(BM_HyperDrive_OneSeat)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_HyperDrive_EightSeats)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_HyperDrive_EightSeatsLogged)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DiceRollRecord)->Unit(benchmark::kNanosecond);
