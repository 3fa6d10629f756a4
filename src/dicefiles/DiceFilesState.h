// State of the dice roll file in use: the recorder's mode, its pointers and the open file's
// rolls (the recorder's operations are in dicefiles/DiceRollFile.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileStamp.h"

// RecorderMode values.
inline constexpr std::int32_t RecorderOff = 0;
inline constexpr std::int32_t RecorderRecord = 1;
inline constexpr std::int32_t RecorderPlay = 2;

struct DiceFilesState {
    std::int32_t DiceRollFileMode = RecorderOff;
    std::int32_t DiceRollFileNextRoll = 0;     // record of the next roll to play or record
    std::int32_t DiceRollFileLastRoll = 0;     // record last played or recorded
    std::uint8_t DiceRollByte = 0;             // the one-byte record buffer
    std::string DiceRollFilePath;              // empty when no file is open
    std::vector<std::uint8_t> DiceRollBytes;   // the open file's rolls, record n at [n - 1]
    std::int32_t DiceRollFileDirty = 0;        // -1 when DiceRollBytes differ from the file
    // -1 while another copy of the program, recording into the open file, keeps this one from
    // recording: the recorder is OFF for the rest of this run, and the game saved keeps RECORD.
    std::int32_t DiceRollFileRecordRefused = 0;
    // The open file as this copy last read or wrote it: a file at the path that is not this one
    // (in its place, its size or its modification time) was changed by someone else. And the
    // file as this copy knew it when another copy first kept it from recording: the date a game
    // saved meanwhile gives it.
    FileStamp DiceRollFileStamp;
    FileStamp DiceRollFileStampWhenRefused;
};

extern DiceFilesState DiceFiles;

void ResetDiceFilesState();
