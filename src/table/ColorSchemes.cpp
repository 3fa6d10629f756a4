/*
 * Builds the ready-made looks at compile time and copies a chosen one into the shared Table.
 * MakeScheme expands a short description into a full colour array, so each row of Schemes spells
 * out the first seventeen slots and just the labels that stand out. The rows stand in the order of
 * the ColorScheme values, because both lookups use the scheme number directly as the index; a row
 * moved without its enumerator would give the wrong look. SetColorScheme writes to Table and draws
 * nothing, so a change shows when the table is next drawn.
 */
#include "table/ColorSchemes.h"

#include <initializer_list>

#include "table/TableState.h"

namespace {

// One exception to the common label colour: the slot it applies to and the stored colour that slot
// gets.
struct SlotColour {
    ColorSlot Slot;
    std::int32_t Colour;
};

// A scheme from its first seventeen slots (felt to Don't Come), the colour of every label
// (slots 17..42) and the labels that differ from it.
constexpr TableColorScheme MakeScheme(const std::array<std::int32_t, 17>& fixed, std::int32_t labels,
                                      std::initializer_list<SlotColour> otherLabels,
                                      const std::array<std::int32_t, 5>& textures, std::int32_t spotlight)
{
    TableColorScheme s;
    // Fills the whole array, so no slot is left at zero by accident: slots 0..16 come from fixed,
    // 17 and up get the label colour.
    for (int slot = 0; slot < ColorSlotCount; ++slot) s.Colors[slot] = slot < 17 ? fixed[slot] : labels;
    // Has to run after the fill, which would otherwise overwrite the exceptions. In Burgundy,
    // ColorField (slot 23) first gets the pink label colour RGB(255, 158, 205) and then Blue. If a
    // slot were listed twice, the last entry would win. Schemes is constexpr, so a slot outside
    // the array stops the build instead of writing past the end.
    for (const SlotColour& c : otherLabels) s.Colors[c.Slot] = c.Colour;
    s.Textures = textures;
    s.Spotlight = spotlight;
    return s;
}

constexpr std::int32_t White = RGB(255, 255, 255);
constexpr std::int32_t Black = RGB(0, 0, 0);
constexpr std::int32_t Red = RGB(255, 0, 0);
constexpr std::int32_t Yellow = RGB(255, 255, 0);
constexpr std::int32_t Blue = RGB(0, 0, 255);
// Red sits in the low byte, so this is 255 + 187 * 256 + 119 * 65536 = 7846911; a hexadecimal dump
// shows the bytes as 77BBFF, blue first.
constexpr std::int32_t Tan = RGB(255, 187, 119);

// The fixed slots in order: felt, lines, rail (int), rail (ext), floor, die 1, pips, die 2,
// pips, hardway dice, pips, prop dice, pips, Passline, Come, Don't Pass, Don't Come.
constexpr std::array<TableColorScheme, ColorSchemeCount> Schemes = {
    // Traditional green.
    MakeScheme({RGB(27, 120, 74), White, Tan, RGB(119, 60, 0), RGB(105, 105, 105), Red, White, Red, White, Red, Black,
                Yellow, Black, Tan, Tan, Black, Black},
               White, {}, {8, 0, 6, 6, 0}, 0),
    // Burgundy.
    MakeScheme({RGB(155, 0, 33), Black, RGB(34, 0, 0), RGB(119, 0, 63), RGB(127, 127, 127), Blue, White, Blue, White,
                RGB(187, 0, 0), RGB(255, 125, 164), RGB(0, 255, 255), Black, RGB(255, 0, 134), RGB(187, 0, 98), Black,
                Black},
               RGB(255, 158, 205),
               {{ColorField, Blue},
                {ColorEleven, RGB(0, 255, 255)},
                {ColorBig6, RGB(255, 125, 164)},
                {ColorBig8, RGB(255, 125, 164)}},
               {0, 0, 6, 6, 8}, 1),
    // Hot chocolate.
    MakeScheme({RGB(82, 35, 0), Black, RGB(197, 140, 92), Black, RGB(125, 101, 66), Yellow, Black, Yellow, Black, Red,
                Black, Yellow, Black, White, White, Black, Black},
               White, {{ColorField, Yellow}, {ColorCraps, RGB(72, 33, 0)}}, {0, 0, 0, 0, 8}, 1),
    // Oak.
    MakeScheme({RGB(255, 179, 102), RGB(51, 26, 0), RGB(160, 101, 41), Black, RGB(180, 180, 100), RGB(170, 85, 0), White,
                RGB(170, 85, 0), White, Red, Black, Yellow, Black, RGB(102, 51, 0), RGB(102, 51, 0), Black, Black},
               White, {{ColorField, RGB(255, 255, 17)}, {ColorCraps, RGB(102, 51, 0)}}, {6, 0, 6, 6, 8}, 0),
    // Sunrise.
    MakeScheme({RGB(255, 128, 0), Black, Red, Black, RGB(255, 85, 85), Red, White, Red, White, RGB(255, 0, 134), White,
                RGB(119, 119, 0), White, RGB(255, 0, 134), RGB(255, 0, 134), Black, Black},
               Black,
               {{ColorField, Blue},
                {ColorSeven, RGB(153, 0, 0)},
                {ColorAnyCraps, RGB(0, 66, 119)},
                {ColorCraps, RGB(0, 66, 119)},
                {ColorEleven, RGB(0, 136, 136)},
                {ColorBig6, White},
                {ColorBig8, White},
                {ColorFire, Red},
                {ColorPropPayoffs, Blue}},
               {0, 0, 6, 6, 0}, 2),
    // Blue velvet: the rail's two entries differ; the table's rail reads entry 2.
    MakeScheme({RGB(46, 113, 185), White, RGB(127, 127, 127), Black, White, Red, Black, Red, Black, Red, Black, Yellow,
                Black, RGB(0, 255, 255), RGB(0, 255, 255), Black, Black},
               White,
               {{ColorField, Yellow}, {ColorSeven, Red}, {ColorAnyCraps, Black}, {ColorCraps, Black}, {ColorFire, Yellow}},
               {8, 0, 6, 0, 2}, 0),
    // Blue jeans: the look of a fresh start.
    MakeScheme({RGB(0, 56, 128), White, Tan, Black, RGB(72, 156, 225), Red, White, Red, White, Red, Black, Yellow, Black,
                Tan, Tan, Black, Black},
               White, {}, {0, 0, 6, 6, 0}, 1),
    // Black-light.
    MakeScheme({Black, RGB(255, 0, 255), RGB(255, 0, 134), RGB(119, 0, 63), Black, Blue, Red, Blue, Red, RGB(221, 0, 0),
                Black, RGB(136, 136, 0), Black, RGB(255, 0, 134), RGB(255, 0, 134), RGB(153, 0, 0), RGB(153, 0, 0)},
               RGB(117, 0, 204),
               {{ColorField, Blue},
                {ColorSeven, RGB(153, 0, 0)},
                {ColorAnyCraps, RGB(0, 66, 119)},
                {ColorCraps, RGB(0, 66, 119)},
                {ColorEleven, RGB(0, 136, 136)},
                {ColorBig6, RGB(128, 0, 221)},
                {ColorBig8, RGB(128, 0, 221)}},
               {0, 0, 8, 8, 0}, 0),
};

}  // namespace

// Returns a reference into the constant table, so nothing is copied and the reference stays valid
// for the whole run.
const TableColorScheme& ColorSchemeTable(ColorScheme scheme)
{
    // A number outside the list falls back to blue jeans, since a reference has to refer to some
    // scheme. SetColorScheme treats the same input differently and ignores it.
    const int i = scheme >= 0 && scheme < ColorSchemeCount ? scheme : SchemeBlueJeans;
    return Schemes[static_cast<std::size_t>(i)];
}

void SetColorScheme(ColorScheme scheme)
{
    // Tested before Schemes is indexed. ColorSchemeCount itself is refused too: it is the number
    // of schemes, not one of them.
    if (scheme < 0 || scheme >= ColorSchemeCount) return;
    const TableColorScheme& s = Schemes[static_cast<std::size_t>(scheme)];
    // The three parts are replaced together, so no colour or texture of the previous look
    // survives. The view, the check and dice styles and the cents flag in Table keep their values.
    Table.TableColors = s.Colors;
    Table.TableTextures = s.Textures;
    Table.SpotlightLevel = s.Spotlight;
}

void SetBlueJeansColors() { SetColorScheme(SchemeBlueJeans); }
