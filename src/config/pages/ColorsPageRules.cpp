/*
 * Works out colours for the page and writes the chosen colours and textures into Table. A colour
 * is one integer with red in the lowest byte, then green, then blue; ColorOfBars and BarsOfColor
 * convert between it and the three bars. The store functions ignore a bad slot, while the Shown
 * functions clamp what Table holds, so an odd stored value is displayed in range but not altered.
 */
#include "config/pages/ColorsPageRules.h"

#include <algorithm>
#include <cmath>

#include "table/TableState.h"

namespace {

struct Hue {
    int R, G, B;
};
constexpr Hue PaletteHues[13] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {179, 255, 0}, {0, 255, 0},
                                 {0, 255, 96},  {0, 255, 255}, {0, 140, 255}, {0, 0, 255},   {147, 0, 255},
                                 {255, 0, 255}, {255, 0, 134}, {127, 127, 127}};
constexpr int PureBand = 16;

// One channel of band 1..31: towards white above the pure band, towards black below it.
int Blend(int channel, int band)
{
    // Band 1 gives 255 whatever the channel; band 15 takes a channel of 0 to 17, one step short of
    // the pure colour.
    if (band < PureBand) return static_cast<int>(std::lround(255 + (channel - 255) * (band - 1) / 15.0));
    // Band 16 multiplies by 15 / 15 and leaves the channel as it is; band 31 multiplies by 0.
    return static_cast<int>(std::lround(channel * (PaletteBands - band) / 15.0));
}

}  // namespace

std::int32_t PaletteColorAt(int x, int y)
{
    x = std::clamp(x, 0, PaletteWidth - 1);
    y = std::clamp(y, 0, PaletteHeight - 1);
    const Hue& h = PaletteHues[x / PaletteColumnWidth];
    // Integer division spreads the bands over the rows: y 0 gives band 1, y 189 gives 1 + 5859 /
    // 190 = 31.
    const int band = 1 + y * PaletteBands / PaletteHeight;
    return RGB(Blend(h.R, band), Blend(h.G, band), Blend(h.B, band));
}

std::string ColorBarsCaption(std::int32_t colour)
{
    const std::array<int, 3> bars = BarsOfColor(colour);
    return "Red " + std::to_string(bars[0]) + "   Green " + std::to_string(bars[1]) + "   Blue " + std::to_string(bars[2]);
}

std::int32_t ColorOfBars(const std::array<int, 3>& bars) { return bars[0] + 256 * bars[1] + 65536 * bars[2]; }

std::array<int, 3> BarsOfColor(std::int32_t colour)
{
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

void MoveBarsTogether(std::array<int, 3>& bars, int moved, int last)
{
    if (moved < 0 || moved > 2) return;
    const int step = bars[moved] - last;
    for (int k = 1; k <= 2; ++k) {
        int& bar = bars[(moved + k) % 3];
        // Each bar is clamped alone, so differences can shrink at the ends: a step of 10 takes 250
        // to 255 but 100 to 110.
        bar = std::clamp(bar + step, 0, 255);
    }
}

bool SlotTakesTexture(ColorSlot slot) { return slot == ColorFelt || slot == ColorRailInt || slot == ColorRailExt || slot == ColorFloor; }

void StoreTexturePick(ColorSlot slot, int tile)
{
    if (!SlotTakesTexture(slot) || tile < 0 || tile >= TextureTileCount) return;
    Table.TableTextures[slot] = tile;
    if (slot == ColorRailInt) Table.TableTextures[ColorRailExt] = tile;
    if (slot == ColorRailExt) Table.TableTextures[ColorRailInt] = tile;
}

int ShownTextureTile(ColorSlot slot)
{
    if (!SlotTakesTexture(slot)) return 0;
    return std::clamp(Table.TableTextures[slot], 0, TextureTileCount - 1);
}

int ShownSpotlightLevel() { return std::clamp(Table.SpotlightLevel, 0, 3); }

bool DieColorSlotsEnabled() { return Table.DiceStyle != 1; }

void StoreSlotColor(ColorSlot slot, std::int32_t colour)
{
    if (slot < 0 || slot >= ColorSlotCount) return;
    Table.TableColors[slot] = colour & 0xFFFFFF;
}
