/*
 * Times the conversion of Money to text and of text to Money over small fixed lists, adding each
 * result to a running total so that the compiler cannot drop the calls.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/Types.h"

// Formatting the amounts of the status panels and statistics windows.
static void BM_FormatNumberWithCommas(benchmark::State& state)
{
    // Bare numbers are raw Money units, while Dollars scales whole dollars.
    const std::vector<Money> amounts = {0, Dollars(5), -Dollars(1234), 12345678, Dollars(1000000), 5000, -2500};
    std::size_t length = 0;
    for (auto _ : state) {
        for (Money amount : amounts) length += FormatNumberWithCommas(amount).size();
        benchmark::DoNotOptimize(length);
    }
    // Seven amounts per iteration: 100 iterations count as 700 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * amounts.size()));
}
BENCHMARK(BM_FormatNumberWithCommas);

// Reading typed amounts (message boxes, key-in box, settings pages).
static void BM_ConvertToCurrency(benchmark::State& state)
{
    // Covers separators, signs, padding, an exponent and a text that is no number.
    const std::vector<std::string> texts = {"5", "1,234.50", "-3.25", "0.00015", "  7  ", "1.5E2", "abc"};
    Money total = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) total += ConvertToCurrency(text);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ConvertToCurrency);
