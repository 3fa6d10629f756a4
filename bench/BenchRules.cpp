#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "rules/Advantage.h"
#include "rules/ChangeBet.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"

// The Advantage page figures every bet each time it paints: all 91 bets, fair or loaded dice.
static void BM_Advantage_All91(benchmark::State& state)
{
    ResetAllState();
    const bool loaded = state.range(0) != 0;
    if (loaded) {
        for (int t = 2; t <= 12; ++t) {
            int sum = 0;
            for (int col = 2; col <= 1 + 6 - std::abs(7 - t); ++col) {
                Dice.ProbabilityTable[t - 1][col].Value = 2500 + 60 * col + 30 * t;
                sum += Dice.ProbabilityTable[t - 1][col].Value;
            }
            Dice.ProbabilityTable[t - 1][1].Value = sum;
        }
    }
    const ProbabilityTable* table = loaded ? &Dice.ProbabilityTable : nullptr;
    double checksum = 0;
    for (auto _ : state) {
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) checksum += FigureAdvantageWith(slot, table).EvPerDecision;
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(state.iterations() * LastTableBet);
    state.SetLabel(loaded ? "loaded dice" : "fair dice");
}
BENCHMARK(BM_Advantage_All91)->Arg(0)->Arg(1);

// Rule decisions per second: a seat's bets raised, trimmed and taken down through every rule
// (rounding, contracts, limits, the whole-payoff adjustment, the bankroll and the vig).
static void BM_ChangeBet(benchmark::State& state)
{
    ResetAllState();
    Game.PlayerNames[1] = "Ann";
    Game.Bankroll[1] = Dollars(100000);
    Game.Point = 6;
    SetLineOddsPayoffs();
    Game.HyperDriveActive = FlagOn;
    const BetSlot slots[] = {SlotPlace4 + 2, SlotBuy4, SlotLay4 + 5, SlotField, SlotHard8, SlotHorn, SlotCome4 + 1, SlotCheckStack0 + 1};
    std::int64_t decisions = 0;
    Money checksum = 0;
    for (auto _ : state) {
        for (BetSlot slot : slots) {
            ChangeBet(1, slot, Dollars(37));
            ChangeBet(1, slot, Dollars(5000));
            ChangeBet(1, slot, 0);
            checksum += Game.BetAmounts[SeatSlotIndex(1, slot)];
            ChangeBet(1, slot, -Game.BetAmounts[SeatSlotIndex(1, slot)]);
            decisions += 4;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(decisions);
}
BENCHMARK(BM_ChangeBet);

// The payoff increments of all 91 bets, figured when the Configure dialog closes, with ratios
// as awkward as the payoff editor allows (0.01 to 99,999 and their neighbours).
static void BM_ComputePayoffIncrements(benchmark::State& state)
{
    ResetAllState();
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        Game.Payoffs[slot].Pays = slot % 2 ? 100 + slot : Dollars(99999 - slot);
        Game.Payoffs[slot].PaysTo = slot % 2 ? Dollars(99999 - slot) : 100 + slot;
    }
    Money checksum = 0;
    for (auto _ : state) {
        ComputePayoffIncrements();
        checksum += Game.Payoffs[LastTableBet].PayoffIncrement;
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(state.iterations() * LastTableBet);
}
BENCHMARK(BM_ComputePayoffIncrements);
