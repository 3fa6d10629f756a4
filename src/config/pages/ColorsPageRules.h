// The Colors page's decisions: what a pick, a bar move or a texture choice stores, the
// palette's colours, the caption of the bars and the values the page shows for settings that
// came from elsewhere. The page in ui/config shows the controls and calls these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// The palette picture: 13 columns of 13 pixels, 31 bands over 190 rows. Columns 0..11 are
// hues, column 12 grey; band 16 holds the pure colour, the bands above blend it towards
// white (band 1 white), the bands below towards black (band 31 black).
inline constexpr int PaletteWidth = 169;
inline constexpr int PaletteHeight = 190;
inline constexpr int PaletteColumnWidth = 13;
inline constexpr int PaletteBands = 31;
// The stored colour at a pixel of the palette (points outside are clamped onto it).
std::int32_t PaletteColorAt(int x, int y);

// The bars' caption: "Red r   Green g   Blue b".
std::string ColorBarsCaption(std::int32_t colour);

// The three bars (red, green, blue) as a stored colour, and back.
std::int32_t ColorOfBars(const std::array<int, 3>& bars);
std::array<int, 3> BarsOfColor(std::int32_t colour);

// Bar `moved` has gone from `last` to its present value with Ctrl held: the next two bars in
// the cycle red, green, blue, red move by the same step, each stopping at 0 and 255.
void MoveBarsTogether(std::array<int, 3>& bars, int moved, int last);

// Slots whose texture the page sets: felt, both rails and the floor.
bool SlotTakesTexture(ColorSlot slot);
// Stores a texture tile for the slot; picking either rail sets both. Slots without a texture
// and tiles outside 0..8 change nothing.
void StoreTexturePick(ColorSlot slot, int tile);

// The slot's texture tile as the page shows it (0..8; 0 for slots without one).
int ShownTextureTile(ColorSlot slot);
// The spotlight level as the page shows it (0..3).
int ShownSpotlightLevel();

// The die colour slots 5..8 are chosen only while the dice take the table's colours (every
// dice style but 1, whose dice keep their own).
bool DieColorSlotsEnabled();
inline bool IsDieColorSlot(ColorSlot slot) { return slot >= 5 && slot <= 8; }

// Stores a colour (24 bits kept) in a slot; a slot outside 0..42 changes nothing.
void StoreSlotColor(ColorSlot slot, std::int32_t colour);
