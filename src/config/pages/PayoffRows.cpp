/*
 * Maps a display row to its tag through a table built at compile time, then picks the record in
 * Game by the tag's range.
 */
#include "config/pages/PayoffRows.h"

#include <array>

#include "core/GameState.h"

namespace {

constexpr std::array<std::int32_t, PayoffRowCount + 1> MakeRowTags()
{
    std::array<std::int32_t, PayoffRowCount + 1> tags{};
    int row = 1;
    for (int slot = 1; slot <= 42; ++slot) tags[row++] = slot;
    tags[row++] = 45;
    tags[row++] = 48;
    for (int slot = 50; slot <= 61; ++slot) tags[row++] = slot;
    for (int slot = 65; slot <= 88; ++slot) tags[row++] = slot;
    for (int tag = 89; tag <= 105; ++tag) tags[row++] = tag;
    return tags;
}

constexpr std::array<std::int32_t, PayoffRowCount + 1> RowTags = MakeRowTags();
// Checks the places where the tag runs join, so a changed loop bound that shifts them stops the
// build.
static_assert(RowTags[43] == 45 && RowTags[80] == 88 && RowTags[81] == 89 && RowTags[97] == 105);

} // namespace

std::int32_t PayoffRowTag(int row) { return row >= 1 && row <= PayoffRowCount ? RowTags[row] : 0; }

// The pointer refers into Game itself, so writing through it changes the live table. Row 85 has
// tag 93 and gives MidwayPayoffTable[1], while row 91 has tag 99 and gives FirePayoffTable[0].
PayoffRecord* PayoffRowRecord(int row)
{
    const std::int32_t tag = PayoffRowTag(row);
    if (tag >= 1 && tag <= 88) return &Game.Payoffs[tag];
    if (tag == 90 || tag == 91) return &Game.SevenPoint7PayoffTable[tag - 89];
    if (tag >= 93 && tag <= 97) return &Game.MidwayPayoffTable[tag - 92];
    if (tag >= 99 && tag <= 105) return &Game.FirePayoffTable[tag - 99];
    return nullptr;
}
