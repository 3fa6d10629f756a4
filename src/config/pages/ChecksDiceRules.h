// What the Checks/Dice page's controls mean for the game: stepping through the check and dice
// designs, the rows of the two design lists, re-arranging every bet's checks, and restoring
// the built-in check denominations.
#pragma once

#include <cstdint>

inline constexpr int CheckStyleCount = 7;
inline constexpr int DiceStyleCount = 5;

// A stored design within 1..count; anything else shows as design 1.
std::int32_t ShownStyle(std::int32_t style, int count);
// Up (previous design) or Down (next), wrapping round at both ends.
std::int32_t SteppedStyle(std::int32_t style, int count, bool up);

// A design list of `rows` rows `rowHeight` pixels high in a list `innerHeight` pixels high:
// the gap above, between and below the rows (halves to even), the top of the selection
// rectangle of a design, and the design a press at y picks.
int DesignListGap(int innerHeight, int rows, int rowHeight);
int DesignListSelectionTop(int gap, int rowHeight, std::int32_t style);
std::int32_t DesignAtListY(int y, int gap, int rowHeight, int rows);

// " Auto-arrange checks": stores the switch; switched on, every bet of seats 1..8 (slots
// 1..91) is stacked afresh. Checks dropped by hand stay where they lie when it goes off.
void SetAutoArrangeChecks(bool on);

// "&Restore default denominations": asks first; true when the user did not answer No and
// the five values are back to 1, 5, 25, 100 and 500.
bool RestoreDefaultDenominations();
