// The rows of the Configure dialog's payoff grid: display rows 1..97, each with its tag (the
// number its label and payoff record follow from) and the record it shows.
//   rows  1..42  tags 1..42   Payoffs, slot = tag
//   rows 43, 44  tags 45, 48  Payoffs (Come, Don't Come on the come-out)
//   rows 45..56  tags 50..61  Payoffs
//   rows 57..80  tags 65..88  Payoffs
//   row  81      tag  89      heading "7 Point 7"        rows 82, 83 tags 90, 91  SevenPoint7PayoffTable[tag - 89]
//   row  84      tag  92      heading "Midway"           rows 85..89 tags 93..97  MidwayPayoffTable[tag - 92]
//   row  90      tag  98      heading "Fire"             rows 91..97 tags 99..105 FirePayoffTable[tag - 99]
#pragma once

#include <cstdint>

#include "core/Types.h"

inline constexpr int PayoffRowCount = 97;
// Display rows of the sub-tables.
inline constexpr int SevenPoint7FirstRow = 82;    // 82, 83
inline constexpr int MidwayFirstRow = 85;         // 85..89
inline constexpr int FireFirstRow = 91;           // 91..97

// The tag of display row 1..97; 0 outside.
std::int32_t PayoffRowTag(int row);
// The record display row 1..97 shows; nullptr for the three heading rows and outside.
PayoffRecord* PayoffRowRecord(int row);
