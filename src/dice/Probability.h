// The dice probability table of weighted dice and the expected frequency of every roll
// event, fair or weighted. Values are thousandths of a percent (100000 = certainty).
//
// Cells used: row t - 1 (t = 2..12) column 1 the total t, columns 2.. its ordered
// combinations in rising order of die 1; rows 12 and 13, columns 2..7, the faces of die 1
// and die 2. Row 0 column 0 holds the editor's mode in its flags word.
#pragma once

#include <cstdint>

#include "core/Types.h"

// Writes the fair values (2778 per combination, the totals' shares, 16667 per face) into the
// value words; flags and every other cell stay as they are.
void SetFairDiceProbabilities();

// Percentage of rolls on which the roll event (2..89) is expected: fair dice when skewed is
// 0, else the sum of the matching cells of the probability table / 1000. 0 outside 2..89.
float ExpectedFrequencyPercent(RollEvent code, std::int32_t skewed);

// The cell (row, column) of the probability table holding the ordered combination.
struct ProbabilityCellRef {
    int Row;
    int Column;
};
constexpr ProbabilityCellRef CombinationCell(int die1, int die2)
{
    const int total = die1 + die2;
    return {total - 1, total <= 7 ? die1 + 1 : 8 - die2};
}
