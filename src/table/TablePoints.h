// Fixed design points (LayoutPoint) of the players' racks, their rail-stack tags and the
// dealers' lammer tools. The table picture draws there, the click map paints their areas
// and the ring around the selected check circles them, so all three read these tables.
#pragma once

#include <array>
#include <cstdint>

struct DesignPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// RackCheckPoints[seat][k]: rack check of denomination index k (1..5) of seat 1..8.
extern const std::array<std::array<DesignPoint, 6>, 9> RackCheckPoints;
// RailTagPoints[seat][spot]: the tag disc of rail spot 1..4 of seat 1..8.
extern const std::array<std::array<DesignPoint, 5>, 9> RailTagPoints;

// The lammer tools: ON, OFF, BUY in each of two sets (0 left, 1 right), with the lammer
// sheet image and the click-map code of each.
struct LammerTool {
    int Image;                 // 1 ON, 2 OFF, 3 BUY
    std::int32_t Code;         // 992 ON, 991 OFF, 990 BUY
    DesignPoint Left, Right;
};
extern const std::array<LammerTool, 3> LammerToolPoints;

// The dealers' check bank: two rows (y -3 and 21) of fifteen checks at x 456 + 24m, the
// denomination index of position m.
inline constexpr std::int32_t CheckBankRowsY[2] = {-3, 21};
inline constexpr int CheckBankDenominations[15] = {1, 1, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 1, 1};
constexpr std::int32_t CheckBankX(int m) { return 456 + 24 * m; }
