// Dice roll files on any bytes: the check, opening, the playback step of the roll cycle, a
// recorded roll written back, and a file that changed on the disk under the open one (noticed
// at the next roll and read again). A
// refused file leaves the recorder's state as it was; every roll played back is the one its
// byte holds, with both faces 1..6.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/GameState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "game/DiceOfRoll.h"

namespace {

struct RecorderSnapshot {
    std::int32_t Mode, NextRoll, LastRoll, Dirty;
    std::string Path;
    std::vector<std::uint8_t> Bytes;
    bool operator==(const RecorderSnapshot&) const = default;
};

RecorderSnapshot TakeSnapshot()
{
    return {DiceFiles.DiceRollFileMode, DiceFiles.DiceRollFileNextRoll, DiceFiles.DiceRollFileLastRoll,
            DiceFiles.DiceRollFileDirty, DiceFiles.DiceRollFilePath, DiceFiles.DiceRollBytes};
}

bool FacesGood(std::uint8_t code)
{
    const std::int32_t d1 = DiceRollDie1(code), d2 = DiceRollDie2(code);
    return d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6;
}

// Every roll of the open file from the next-roll pointer on, through the roll cycle's dice step.
void PlayBack(const std::vector<std::uint8_t>& bytes)
{
    DiceFiles.DiceRollFileMode = RecorderPlay;
    std::size_t next = static_cast<std::size_t>(std::max(1, DiceFiles.DiceRollFileNextRoll));
    while (TakeDiceOfRoll()) {
        FUZZ_CHECK(next <= bytes.size(), "a roll was played past the end of the file");
        const std::uint8_t code = bytes[next - 1];
        FUZZ_CHECK(FacesGood(code), "a byte with a face outside 1..6 was played: " + std::to_string(code));
        FUZZ_CHECK(Game.Die1 == DiceRollDie1(code) && Game.Die2 == DiceRollDie2(code), "the faces played are not the byte's");
        FUZZ_CHECK(Game.DiceTotal == Game.Die1 + Game.Die2, "the total is not the faces' sum");
        FUZZ_CHECK(DiceFiles.DiceRollFileNextRoll == static_cast<std::int32_t>(next), "the pointer moved before the roll was entered");
        EnterDiceOfRoll();
        ++next;
        FUZZ_CHECK(DiceFiles.DiceRollFileNextRoll == static_cast<std::int32_t>(next), "the next-roll pointer");
    }
    // Stopped at the end or at the first bad byte, which stays the next roll.
    if (next <= bytes.size()) {
        FUZZ_CHECK(!FacesGood(bytes[next - 1]), "playback stopped before a good roll");
        FUZZ_CHECK(DiceFiles.DiceRollFileMode == RecorderOff, "a bad byte left the recorder on");
    }
    FUZZ_CHECK(DiceFiles.DiceRollFileNextRoll == static_cast<std::int32_t>(next), "the pointer after playback");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    const bool valid = IsValidDiceRollFile(bytes);
    bool lowBitsClear = true;
    for (std::uint8_t b : bytes) lowBitsClear = lowBitsClear && (b & 3) == 0;
    FUZZ_CHECK(valid == lowBitsClear, "IsValidDiceRollFile disagrees with the format");

    // Opening, over a file already open.
    ResetFuzzState();
    const std::vector<std::uint8_t> good = {DiceRollCode(3, 4), DiceRollCode(6, 6), DiceRollCode(1, 2)};
    const std::string goodPath = WriteFuzzFile("good.rol", good);
    FUZZ_CHECK(OpenDiceRollFile(goodPath), "a good dice roll file was refused");
    DiceFiles.DiceRollFileNextRoll = 2;
    const std::string path = WriteFuzzFile("fuzzed.rol", data, size);
    RecorderSnapshot before = TakeSnapshot();
    const bool opened = OpenDiceRollFile(path);
    FUZZ_CHECK(opened == valid, "OpenDiceRollFile returned " + std::to_string(opened));
    if (!opened) {
        FUZZ_CHECK(TakeSnapshot() == before, "a refused dice roll file changed the recorder");
        FUZZ_CHECK(FuzzMessages().Shown.size() == 1, "a refused dice roll file was not reported once");
    } else {
        FUZZ_CHECK(DiceFiles.DiceRollBytes == bytes && DiceFiles.DiceRollFilePath == path, "the rolls opened");
        PlayBack(bytes);

        // One roll recorded over the fuzzed pointer's place reaches the file, which stays valid.
        DiceFiles.DiceRollFileMode = RecorderRecord;
        const std::int32_t count = static_cast<std::int32_t>(bytes.size());
        DiceFiles.DiceRollFileNextRoll = size > 0 ? static_cast<std::int32_t>(data[0]) - 100 : 0;
        const std::int32_t at = std::clamp(DiceFiles.DiceRollFileNextRoll, 1, count + 1);
        RecordDiceRollStep(2, 5);
        FUZZ_CHECK(SaveDiceRollFile(), "the recorded roll could not be written: " + Game.LastErrorText);
        std::vector<std::uint8_t> expected = bytes;
        if (at == count + 1) expected.push_back(DiceRollCode(2, 5));
        else expected[static_cast<std::size_t>(at - 1)] = DiceRollCode(2, 5);
        FUZZ_CHECK(ReadFuzzFile(path) == expected, "the file after recording one roll");
        FUZZ_CHECK(DiceFiles.DiceRollFileNextRoll == at + 1, "the pointer after recording");
    }

    // The open file rewritten on the disk by another program with these bytes (and a new time):
    // the next roll played notices it, plays nothing, and reads the file again as on opening,
    // with the recorder off at roll 1; a file that is no dice roll file now is closed.
    ResetFuzzState();
    FUZZ_CHECK(OpenDiceRollFile(goodPath), "a good dice roll file was refused");
    DiceFiles.DiceRollFileMode = RecorderPlay;
    DiceFiles.DiceRollFileNextRoll = 3;
    DiceFiles.DiceRollFileLastRoll = 2;
    WriteFuzzFile("good.rol", data, size);
    std::error_code ec;
    std::filesystem::last_write_time(goodPath, std::filesystem::last_write_time(goodPath, ec) + std::chrono::seconds(5), ec);
    FUZZ_CHECK(!TakeDiceOfRoll(), "a roll was played from a file changed on the disk");
    FUZZ_CHECK(FuzzMessages().Shown.size() == 1 && FuzzMessages().Shown[0].Title == "Altered Dice Roll File",
               "the change was not told once");
    FUZZ_CHECK(DiceFiles.DiceRollFileMode == RecorderOff, "the recorder was left on after the change");
    if (!valid) {
        FUZZ_CHECK(DiceFiles.DiceRollFilePath.empty() && DiceFiles.DiceRollBytes.empty(), "a changed file that is no dice roll file stayed open");
    } else {
        FUZZ_CHECK(DiceFiles.DiceRollFilePath == goodPath && DiceFiles.DiceRollBytes == bytes, "the rolls read again");
        FUZZ_CHECK(DiceFiles.DiceRollFileNextRoll == 1 && DiceFiles.DiceRollFileLastRoll == 0, "the pointers after the change");
        PlayBack(bytes);
    }
    return 0;
}
