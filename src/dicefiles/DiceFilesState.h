// State of the dice roll file in use. For now only the recorder's mode, which the table
// picture shows; the file itself comes with the dice roll files.
#pragma once

#include <cstdint>

// RecorderMode values.
inline constexpr std::int32_t RecorderOff = 0;
inline constexpr std::int32_t RecorderRecord = 1;
inline constexpr std::int32_t RecorderPlay = 2;

struct DiceFilesState {
    std::int32_t DiceRollFileMode = RecorderOff;
};

extern DiceFilesState DiceFiles;

void ResetDiceFilesState();
