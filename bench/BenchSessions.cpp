#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "AllocationCounter.h"
#include "logs/SessionsAnalysis.h"

namespace {

// A log of n sessions whose nets spread over -500..500 with a long tail, written once.
std::string PrepareLog(std::int64_t n)
{
    const auto folder = std::filesystem::temp_directory_path() / ("kolvarin-bench-sessions-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("log" + std::to_string(n) + ".slg")).string();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(256 * (n + 1)), 0);
    std::string header = SessionsLogHeader;
    header.resize(92, ' ');
    std::memcpy(bytes.data(), header.data(), 92);
    const auto count = static_cast<std::uint32_t>(n);
    std::memcpy(bytes.data() + 92, &count, 4);
    std::uint64_t seed = 88172645463325252ull;
    for (std::int64_t s = 1; s <= n; ++s) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        const auto net = static_cast<std::int64_t>(seed % 10000001) - 5000000 + ((seed >> 40) % 97 == 0 ? 90000000 : 0);
        const std::int64_t handle = 1000000 + static_cast<std::int64_t>(seed % 777);
        std::memcpy(bytes.data() + 256 * s + 8 * 8, &net, 8);
        std::memcpy(bytes.data() + 256 * s + 8 * 5, &handle, 8);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace

// The whole analysis of the Sessions window for one figure: classes, histogram, exact median,
// spread, marks and range. Allocations per analysis do not grow with the log.
static void BM_SessionsAnalysis(benchmark::State& state)
{
    const std::string path = PrepareLog(state.range(0));
    SessionsAnalysisInput input;
    input.Path = path;
    input.Statistic = 8;
    SessionsAnalysis result;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        SessionsRangeBoxes boxes;
        const std::int64_t before = HeapAllocations();
        if (!AnalyseSessionsLog(input, boxes, result)) state.SkipWithError("the analysis failed");
        allocations = HeapAllocations() - before;
        benchmark::DoNotOptimize(result.Median);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["sessions"] = static_cast<double>(result.SessionCount);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SessionsAnalysis)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ending a session: one record appended to a log of n sessions (a sparse file but for its
// header), in place, flushed to disk before its count. The time does not grow with the log.
static void BM_SessionsLogAppend(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("kolvarin-bench-append-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "player.slg").string();
    const auto n = static_cast<std::int32_t>(state.range(0));
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc).flush();
    }
    std::filesystem::resize_file(path, 256u * (static_cast<std::uintmax_t>(n) + 1));
    std::uint8_t header[256] = {};
    FillSessionsLogHeader(header, n);
    std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).write(reinterpret_cast<const char*>(header), 256);
    SessionRecord record{};
    record[8] = 12345;
    for (auto _ : state)
        if (AppendSessionRecord(path, record) != SessionsLogWrite::Written) state.SkipWithError("the append failed");
    state.counters["sessions"] = static_cast<double>(n);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SessionsLogAppend)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
