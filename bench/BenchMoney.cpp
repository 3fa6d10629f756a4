#include <benchmark/benchmark.h>

#include "core/Types.h"

// Placeholder until the roll cycle exists: keeps the executable non-empty.
static void BM_MoneySum(benchmark::State& state)
{
    Money total = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) total += Dollars(i);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MoneySum);
