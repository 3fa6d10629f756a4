/*
 * Turns the design numbers and mouse positions of the page into valid choices, and applies two
 * settings to the game. A stored style may hold any number, so ShownStyle maps it into range
 * before SteppedStyle moves on from it.
 */
#include "config/pages/ChecksDiceRules.h"

#include <cmath>

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "table/BetChecks.h"
#include "table/CheckDenominations.h"

std::int32_t ShownStyle(std::int32_t style, int count) { return style >= 1 && style <= count ? style : 1; }

std::int32_t SteppedStyle(std::int32_t style, int count, bool up)
{
    style = ShownStyle(style, count);
    if (up) return style == 1 ? count : style - 1;
    return style == count ? 1 : style + 1;
}

int DesignListGap(int innerHeight, int rows, int rowHeight)
{
    // The rows + 1 gaps share the height left over: 200 pixels with 5 rows of 30 leave 50, and 50
    // / 6 rounds to 8.
    return static_cast<int>(std::nearbyint(static_cast<double>(innerHeight - rows * rowHeight) / (rows + 1)));
}

int DesignListSelectionTop(int gap, int rowHeight, std::int32_t style)
{
    return static_cast<int>(std::nearbyint(gap / 2.0 + (style - 1) * (gap + rowHeight)));
}

std::int32_t DesignAtListY(int y, int gap, int rowHeight, int rows)
{
    // The border between two designs lies halfway down the gap: with gap 8 and rows of 30, y 41
    // picks design 1 and y 42 design 2.
    const auto picked = static_cast<std::int32_t>(std::floor((y - gap / 2.0) / (gap + rowHeight))) + 1;
    return picked < 1 ? 1 : (picked > rows ? rows : picked);
}

void SetAutoArrangeChecks(bool on)
{
    Game.AutoArrangeChecks = on ? FlagOn : FlagOff;
    if (!on) return;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot = 1; slot <= LastTableBet; ++slot) UpdateBetChecks(seat, slot);
}

bool RestoreDefaultDenominations()
{
    if (AskUser("Do you want to restore all checks to their original Kolvarin values?",
                "Restore Default Denominations", 0, 9222) == AnswerNo) return false;
    SetDefaultDenominations();
    return true;
}
