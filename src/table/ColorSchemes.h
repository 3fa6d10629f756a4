// The eight ready-made looks of the table: every layout colour, the five texture tiles and
// the spotlight, held as constant tables. Choosing one replaces the whole look at once;
// blue jeans is also the look of a fresh start.
#pragma once

#include <array>
#include <cstdint>

#include "core/Types.h"

// In the order of the Colors page's Options menu.
enum ColorScheme : int {
    SchemeTraditionalGreen = 0,
    SchemeBurgundy,
    SchemeHotChocolate,
    SchemeOak,
    SchemeSunrise,
    SchemeBlueVelvet,
    SchemeBlueJeans,
    SchemeBlackLight,
    ColorSchemeCount,
};

struct TableColorScheme {
    std::array<std::int32_t, ColorSlotCount> Colors{};   // stored colours, red in the low byte
    std::array<std::int32_t, 5> Textures{};              // tile per slot 0..4, 0 none
    std::int32_t Spotlight = 0;                          // 0 off .. 3 high
};

// The constant table of a scheme (scheme 0..ColorSchemeCount - 1).
const TableColorScheme& ColorSchemeTable(ColorScheme scheme);

// Stores the scheme's colours, textures and spotlight in Table; nothing is drawn. A scheme
// outside the list changes nothing.
void SetColorScheme(ColorScheme scheme);
