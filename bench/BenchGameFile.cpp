/*
 * Times the saving and opening of a full game in a temporary folder. PrepareBusyGame makes the
 * test fixture's image the current game state and returns the path to use; each benchmark then
 * removes the folder that holds it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "../tests/game/GameFileFixture.h"
#include "core/CoreState.h"
#include "game/GameFile.h"
#include "game/StateReset.h"

namespace {

// Eight players with bets on many slots, full statistics and 2,000 checks on the layout.
std::string PrepareBusyGame()
{
    ResetAllState();
    auto folder = std::filesystem::temp_directory_path() / ("kolvarin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Core.DataFolder = Core.ProgramFolder = folder.string() + "/";
    auto image = std::make_unique<GameFileImage>(BusyImage());
    for (int s = 1; s <= PlayerSeatCount; ++s) image->SessionsLogPaths[s].clear();
    CommitGameImage(*image);
    return (folder / "busy.crp").string();
}

}  // namespace

static void BM_GameFile_Save(benchmark::State& state)
{
    std::string path = PrepareBusyGame();
    for (auto _ : state) {
        // A fresh copy each time, so that nothing SaveGame does to its argument can reach the next
        // pass or the clean-up.
        std::string target = path;
        if (!SaveGame(target)) state.SkipWithError("the game is not saved");
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_GameFile_Save)->Unit(benchmark::kMillisecond);

static void BM_GameFile_Open(benchmark::State& state)
{
    std::string path = PrepareBusyGame();
    std::string target = path;
    SaveGame(target);
    // A result of -1 counts as success. This untimed open is the one that is checked; the timed
    // ones just keep their result from being optimised away.
    if (OpenGame(path) != -1) state.SkipWithError("the game does not open");
    for (auto _ : state) benchmark::DoNotOptimize(OpenGame(path));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_GameFile_Open)->Unit(benchmark::kMillisecond);
