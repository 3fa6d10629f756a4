// OpenGame on any bytes. A refused file leaves the game in memory as it was; an accepted one
// saves, and the saved file opens again and saves to the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/GameState.h"
#include "game/GameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetFuzzState();
    const std::string path = WriteFuzzFile("fuzzed.crp", data, size);

    const std::vector<std::uint8_t> before = GameSnapshot();
    const std::int32_t opened = OpenGame(path);
    FUZZ_CHECK(opened == 0 || opened == -1, "OpenGame returned " + std::to_string(opened));
    if (opened == 0) {
        FUZZ_CHECK(!FuzzMessages().Shown.empty(), "a refused game file was not reported");
        FUZZ_CHECK(GameSnapshot() == before, "a refused game file changed the game in memory: " + Game.LastErrorText);
        return 0;
    }

    // Accepted: what is in memory now is a game the program can save and open again.
    std::string first = WriteFuzzFile("first.crp", nullptr, 0);
    FUZZ_CHECK(SaveGame(first), "the opened game could not be saved: " + Game.LastErrorText);
    const std::vector<std::uint8_t> saved = ReadFuzzFile(first);
    FUZZ_CHECK(OpenGame(first) == -1, "the saved game was refused: " + Game.LastErrorText);
    std::string second = WriteFuzzFile("second.crp", nullptr, 0);
    FUZZ_CHECK(SaveGame(second), "the reopened game could not be saved: " + Game.LastErrorText);
    FUZZ_CHECK(ReadFuzzFile(second) == saved, "the game saved, opened and saved again changed");
    return 0;
}
