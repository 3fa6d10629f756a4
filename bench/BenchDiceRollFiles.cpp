// Dice roll file editing: one roll inserted at roll 1 of a 10,000,000-roll file (every byte
// of the file moves, through the temporary file that replaces it), and the import of a 10 MB
// text of dice into rolls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/CoreState.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/StateReset.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two simultaneous runs out of each other's files. The result
// ends in a slash because callers append a file name directly.
std::string BenchFolder()
{
    const fs::path folder = fs::temp_directory_path() / ("kolvarin-bench-rolls-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder.string() + "/";
}

void BM_DiceRollInsert(benchmark::State& state)
{
    ResetAllState();
    const std::string folder = BenchFolder();
    Core.DataFolder = folder;
    const std::string path = folder + "ten-million.rol";
    {
        // The inner block closes the stream, and so flushes it, before the file is opened for
        // editing; it also frees the 10 MB buffer before timing.
        std::vector<std::uint8_t> rolls(10'000'000);
        // One byte holds one roll, and the pair steps through all 36 combinations: i = 0 gives 1
        // and 1, i = 7 gives 2 and 2, i = 35 gives 6 and 6, then it repeats.
        for (std::size_t i = 0; i < rolls.size(); ++i) rolls[i] = DiceRollCode(static_cast<int>(i % 6) + 1, static_cast<int>(i / 6 % 6) + 1);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(rolls.data()), static_cast<std::streamsize>(rolls.size()));
    }
    if (!OpenDiceRollFile(path)) state.SkipWithError("the roll file did not open");
    DiceRollWindow.DiceRollInsertOption = 0;   // " Insert"
    for (auto _ : state) {
        // Set again on every pass so that each insert lands at roll 1, the position that moves the
        // whole file.
        DiceFiles.DiceRollFileNextRoll = 1;
        if (!KeyDiceRoll(3, 4, 20)) state.SkipWithError("the insert failed");
    }
    // At one byte a roll, the final roll count stands for the bytes moved by each insert.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * DiceRollFileRollCount());
    CloseDiceRollFile();
    ResetAllState();
    fs::remove_all(folder);
}
BENCHMARK(BM_DiceRollInsert)->Unit(benchmark::kMillisecond);

void BM_DiceRollImport(benchmark::State& state)
{
    const std::string folder = BenchFolder();
    const std::string path = folder + "ten-mb.txt";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = "1234 (3.4) 7    \r\n";
        // A line is 18 bytes with its line ending, so the loop stops after 555,556 lines, at
        // 10,000,008 bytes.
        for (std::size_t written = 0; written < 10'000'000; written += line.size()) out << line;
    }
    std::vector<std::uint8_t> rolls;
    std::string error;
    for (auto _ : state) {
        if (!ReadDiceRollsFromTextFile(path, 100'000'000, rolls, error)) state.SkipWithError("the import failed");
        benchmark::DoNotOptimize(rolls.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 10'000'000);
    state.counters["rolls"] = static_cast<double>(rolls.size());
    fs::remove_all(folder);
}
BENCHMARK(BM_DiceRollImport)->Unit(benchmark::kMillisecond);

} // namespace
