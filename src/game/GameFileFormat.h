// The game file's byte layout: one ordered description that encodes a GameFileImage and
// decodes it back, range-checking every count, index and enum it reads.
//
//   1        path     header "Kolvarin Pro Game File, Data Format 1.0f"
//   2, 3     single   window layout          4        long     saved table views
//   5        long     table state            6..8     path     dice roll, probability, Events Log
//   9        long     Events Log options     10..12   money    settings, rules, denominations
//   13..27   money    payoff tables          28..30   colours, textures, come-out defaults
//   31..410  long     statistics             411..417 window options, editor, graph, highlights
//   418 + 466k        player block k (seats in ascending order)
//   then     integer  check drops, 25 a record
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/RecordFile.h"
#include "game/GameFileImage.h"

inline constexpr const char* GameFileHeader = "Kolvarin Pro Game File, Data Format 1.0f";
inline constexpr int GameFileFixedRecords = 417;
inline constexpr int PlayerBlockRecords = 466;
inline constexpr int CheckDropsPerRecord = 25;
// The largest file the format allows: every seat taken and every check-drop row in use.
inline constexpr int GameFileMaxRecords =
    GameFileFixedRecords + PlayerSeatCount * PlayerBlockRecords + (CheckDropLimit + 24) / 25;

// Encodes the image. The player blocks follow the seats whose names are not empty and the
// check drops follow image.CheckDropCount; image.PlayerCount is set to the blocks written.
// The texts that their fields could not keep whole go into cut, in file order.
std::vector<std::uint8_t> EncodeGameFile(GameFileImage& image, std::vector<CutTextField>* cut = nullptr);

// Why a file is not a game file at all (checked on record 1 before anything else).
enum class GameFileHeaderCheck { Good, NotKolvarin, OtherVersion };
GameFileHeaderCheck CheckGameFileHeader(std::span<const std::uint8_t> bytes);

// Decodes a whole file into image (which should start as a copy of the live game, so that
// what the file does not hold stays as it was). False with a plain reason in error when the
// file is short, damaged or holds a value out of its range; image is then half-written and
// must be thrown away. The header must have been checked first.
bool DecodeGameFile(std::span<const std::uint8_t> bytes, GameFileImage& image, std::string& error);

// A flag of the file: where it lies, how its slot holds the number (a Long, a whole Money
// amount, a raw Money value or a Single) and the variable it holds. Reading takes any value
// but 0 in a flag as set and keeps it as -1.
enum class FlagSlotForm { Long, WholeMoney, RawMoney, Single };
struct GameFileFlag {
    int Record = 0;   // numbered from 1
    int Slot = 0;
    FlagSlotForm Form = FlagSlotForm::Long;
    const char* Name = "";
};
// Every flag of a file holding this image (its seated players' blocks included), as the one
// description that the writer and the reader run lists them.
std::vector<GameFileFlag> ListGameFileFlags(GameFileImage& image);

// Whether every value of a decoded game lies within what the program itself can bring about
// (the Configure dialog's limits, the largest bet they allow, a session's roll limit); false
// with the first value outside in error. DecodeGameFile calls it last.
bool CheckGameFileValues(const GameFileImage& image, std::string& error);
