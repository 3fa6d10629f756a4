// The statistics work of one roll at Hyper-Drive speed: eight seated players, twenty decided
// bets each, every counting step of the roll, the hand roll-over at a seven-out and the
// bankroll graph's point. Reports ns per roll, the heap allocations per roll (must be 0) and a
// checksum of the counts (a change in it is a change in what is counted).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <array>
#include <cstdlib>
#include <new>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/StateReset.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "stats/RollOver.h"
#include "stats/RollStatistics.h"
#include "stats/StatsState.h"


namespace {

constexpr std::array<BetSlot, 20> Bets = {1, 2, 3, 4, 5, 6, 19, 20, 21, 22, 23, 24, 31, 32, 33, 34, 35, 36, 43, 46};
constexpr int DiceCount = 4096;

struct DiceSequence {
    std::array<std::uint8_t, DiceCount> Die1{}, Die2{};
    DiceSequence()
    {
        std::uint32_t x = 2463534242u;                      // xorshift, fixed seed
        for (int i = 0; i < DiceCount; ++i) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            Die1[i] = static_cast<std::uint8_t>(1 + x % 6);
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            Die2[i] = static_cast<std::uint8_t>(1 + x % 6);
        }
    }
};

void SeatEightPlayers()
{
    ResetAllState();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        Game.PlayerNames[seat] = "Player";
        SetSeatBankrollStatistics(seat, Dollars(10000));
    }
    Game.Shooter = Dice.OriginalShooter = 1;
}

void OneRoll(int die1, int die2, std::uint32_t roll)
{
    const int total = die1 + die2;
    CopyBetTrendsBeforeRoll();
    Game.PointBeforeRoll = Game.Point;
    CountRollStatistics(die1, die2);
    CountRollOutcome(total, Game.Point);
    if (Game.Point == 0) {
        if (total != 2 && total != 3 && total != 7 && total != 11 && total != 12) Game.Point = total;
    } else if (total == Game.Point || total == 7) {
        Game.Point = 0;
    }
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (std::size_t b = 0; b < Bets.size(); ++b) {
            const Money amount = Dollars(5 + static_cast<int>(b));
            const Money net = ((roll + seat + b) & 1) ? amount : -amount;
            RecordBetResult(seat, Bets[b], amount, net);
            Game.Bankroll[seat] += net;
            UpdateBetTrend(seat, Bets[b], net);
        }
    UpdateBankrollMarks();
    if (total == 7 && Game.PointBeforeRoll > 0 && FinishHandAtSevenOut()) {
        Game.Shooter = Game.Shooter % PlayerSeatCount + 1;
        Dice.OriginalShooter = Game.Shooter;
    }
    RecordBankrollGraphPoint();
}

const DiceSequence& TheDice()
{
    static const DiceSequence dice;
    return dice;
}

// The counts of 10,000 rolls from a fresh table, folded into one number.
double Fingerprint()
{
    SeatEightPlayers();
    for (std::uint32_t roll = 0; roll < 10000; ++roll)
        OneRoll(TheDice().Die1[roll % DiceCount], TheDice().Die2[roll % DiceCount], roll);
    std::uint64_t checksum = 0;
    for (std::int32_t v : Game.RollEventCounts) checksum = checksum * 31 + static_cast<std::uint32_t>(v);
    for (Money v : Stats.BetWinStats) checksum = checksum * 31 + static_cast<std::uint64_t>(v);
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) checksum = checksum * 31 + static_cast<std::uint64_t>(Stats.GraphHigh[seat]);
    return static_cast<double>(checksum % 1000000007u);
}

void RunRolls(benchmark::State& state)
{
    const DiceSequence& dice = TheDice();
    std::uint32_t roll = 0;
    const std::int64_t before = HeapAllocations();
    for (auto _ : state) {
        const int i = static_cast<int>(roll % DiceCount);
        OneRoll(dice.Die1[i], dice.Die2[i], roll);
        ++roll;
        benchmark::ClobberMemory();
    }
    const std::int64_t allocations = HeapAllocations() - before;
    state.counters["allocs_per_roll"] = static_cast<double>(allocations) / static_cast<double>(roll ? roll : 1);
    if (allocations != 0) state.SkipWithError("the statistics of a roll allocated memory");
}

void BM_Stats_EightSeats(benchmark::State& state)
{
    state.counters["checksum"] = Fingerprint();
    SeatEightPlayers();
    RunRolls(state);
}

// The same with the Bankroll window open, its 120-roll average shown and the graph scrolling.
void BM_Stats_EightSeats_ScrollingGraphWithAverage(benchmark::State& state)
{
    SeatEightPlayers();
    Stats.BankrollWindowOpen = FlagOn;
    Stats.BankrollGraphPlotType = 1;
    RunRolls(state);
}

}  // namespace

BENCHMARK(BM_Stats_EightSeats);
BENCHMARK(BM_Stats_EightSeats_ScrollingGraphWithAverage);
