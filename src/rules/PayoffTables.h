// The payoff tables: their built-in ratios, the copy of the current point's odds ratios into
// the line-odds rows, and the smallest bet of each slot that wins whole table units.
// The tables live in Game: Payoffs (by slot), FieldPayoffTable (by dice combination),
// SevenPoint7PayoffTable, MidwayPayoffTable and FirePayoffTable.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Types.h"

// Every built-in ratio (increments untouched); the line odds follow the point when one is on.
void SetDefaultPayoffs();
// Rows 44 (Pass Line Odds) and 47 (Don't Pass Odds) take the Come odds and Don't Come odds
// ratios of the current point; nothing on the come-out.
void SetLineOddsPayoffs();
// PayoffIncrement of rows 1..91: the smallest multiple of the table unit whose win at the
// row's ratio is a whole number of table units.
void ComputePayoffIncrements();

// Record 49 (Field) carries the Field's increment: its PaysTo becomes the PaysTo shared by
// every Field combination that pays or loses something, or 1 when they do not share one.
// The Configure window calls it when it closes, before ComputePayoffIncrements.
void SetFieldRecordPaysTo();

// The net ratio Pays / PaysTo of a record as a double (0 when PaysTo is 0).
double PayoffRatio(const PayoffRecord& record);

// The rows of the combination table in their order: by total, then by the lower die; 0 for
// anything but two faces 1..6. Element die1 + 7 x die2.
inline constexpr std::array<std::int8_t, 49> FieldCombinationRows = [] {
    std::array<std::int8_t, 49> rows{};
    int row = 0;
    for (int t = 2; t <= 12; ++t)
        for (int a = std::max(1, t - 6); a <= t / 2; ++a) {
            ++row;
            rows[static_cast<std::size_t>(a + 7 * (t - a))] = static_cast<std::int8_t>(row);
            rows[static_cast<std::size_t>(t - a + 7 * a)] = static_cast<std::int8_t>(row);
        }
    return rows;
}();
static_assert(FieldCombinationRows[1 + 7 * 1] == 1 && FieldCombinationRows[6 + 7 * 6] == 21 && FieldCombinationRows[3 + 7 * 4] == 12);

// The Field's combination row 1..21 of two dice (either order).
inline int FieldCombinationRow(int die1, int die2)
{
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return 0;
    return FieldCombinationRows[static_cast<std::size_t>(die1 + 7 * die2)];
}
