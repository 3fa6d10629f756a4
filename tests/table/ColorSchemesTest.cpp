/*
 * Compares what SetColorScheme stores in the global Table with looks written out here by hand. To
 * keep the rows short, slots 0 to 16 are listed in full, while the slots from 17 on share one
 * label colour per scheme, with a few exceptions. ExpectedColours merges these layers into one
 * full array for the comparison. A scheme's number serves as its ColorScheme value, its column in
 * the colour rows and its index in Looks, so adding or reordering schemes means changing all of
 * them together.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/StateReset.h"
#include "table/ColorSchemes.h"
#include "table/TableState.h"

namespace {

// The looks written out slot by slot, one column per scheme in menu order (green, burgundy,
// hot chocolate, oak, sunrise, blue velvet, blue jeans, black-light), each colour as red,
// green, blue. A label row's Same means "the scheme's label colour".
struct Rgb {
    // The default of -1 lies outside the 0 to 255 range of a colour part, so a colour not given
    // cannot be mistaken for black. Stored is meant for given colours only; Given tests R alone,
    // as the three parts are written together.
    int R = -1, G = -1, B = -1;
    bool Given() const { return R >= 0; }
    std::int32_t Stored() const { return RGB(R, G, B); }
};
constexpr Rgb Same{};

// One slot with its colour in every scheme. A row with too few colours still compiles, and its
// missing ones become Same, which only OtherLabels can handle.
struct SlotRow {
    ColorSlot Slot;
    std::array<Rgb, ColorSchemeCount> Colour;
};

// These rows must cover each slot from 0 to 16 and hold no Same, because ExpectedColours stores
// them without asking Given. A slot left out would be expected as 0, the value the array starts
// with.
const SlotRow FixedSlots[] = {
    {0, {{{27, 120, 74}, {155, 0, 33}, {82, 35, 0}, {255, 179, 102}, {255, 128, 0}, {46, 113, 185}, {0, 56, 128}, {0, 0, 0}}}},
    {1, {{{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {51, 26, 0}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {255, 0, 255}}}},
    {2, {{{255, 187, 119}, {34, 0, 0}, {197, 140, 92}, {160, 101, 41}, {255, 0, 0}, {127, 127, 127}, {255, 187, 119}, {255, 0, 134}}}},
    {3, {{{119, 60, 0}, {119, 0, 63}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {119, 0, 63}}}},
    {4, {{{105, 105, 105}, {127, 127, 127}, {125, 101, 66}, {180, 180, 100}, {255, 85, 85}, {255, 255, 255}, {72, 156, 225}, {0, 0, 0}}}},
    {5, {{{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {170, 85, 0}, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}, {0, 0, 255}}}},
    {6, {{{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {255, 0, 0}}}},
    {7, {{{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {170, 85, 0}, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}, {0, 0, 255}}}},
    {8, {{{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {255, 0, 0}}}},
    {9, {{{255, 0, 0}, {187, 0, 0}, {255, 0, 0}, {255, 0, 0}, {255, 0, 134}, {255, 0, 0}, {255, 0, 0}, {221, 0, 0}}}},
    {10, {{{0, 0, 0}, {255, 125, 164}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    {11, {{{255, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 0}, {119, 119, 0}, {255, 255, 0}, {255, 255, 0}, {136, 136, 0}}}},
    {12, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    {13, {{{255, 187, 119}, {255, 0, 134}, {255, 255, 255}, {102, 51, 0}, {255, 0, 134}, {0, 255, 255}, {255, 187, 119}, {255, 0, 134}}}},
    {14, {{{255, 187, 119}, {187, 0, 98}, {255, 255, 255}, {102, 51, 0}, {255, 0, 134}, {0, 255, 255}, {255, 187, 119}, {255, 0, 134}}}},
    {15, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {153, 0, 0}}}},
    {16, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {153, 0, 0}}}},
};

// The colour that slots from 17 on take unless OtherLabels names another. Sunrise, in the fifth
// column, has black here, where most schemes have white.
const std::array<Rgb, ColorSchemeCount> LabelColour = {
    {{255, 255, 255}, {255, 158, 205}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {117, 0, 204}}};

// Exceptions to the label colour. A slot that follows it in all eight schemes needs no row.
const SlotRow OtherLabels[] = {
    {23, {{Same, {0, 0, 255}, {255, 255, 0}, {255, 255, 17}, {0, 0, 255}, {255, 255, 0}, Same, {0, 0, 255}}}},
    {25, {{Same, Same, Same, Same, {153, 0, 0}, {255, 0, 0}, Same, {153, 0, 0}}}},
    {26, {{Same, Same, Same, Same, {0, 66, 119}, {0, 0, 0}, Same, {0, 66, 119}}}},
    {27, {{Same, Same, {72, 33, 0}, {102, 51, 0}, {0, 66, 119}, {0, 0, 0}, Same, {0, 66, 119}}}},
    {28, {{Same, {0, 255, 255}, Same, Same, {0, 136, 136}, Same, Same, {0, 136, 136}}}},
    {31, {{Same, {255, 125, 164}, Same, Same, {255, 255, 255}, Same, Same, {128, 0, 221}}}},
    {32, {{Same, {255, 125, 164}, Same, Same, {255, 255, 255}, Same, Same, {128, 0, 221}}}},
    {41, {{Same, Same, Same, Same, {255, 0, 0}, {255, 255, 0}, Same, Same}}},
    {42, {{Same, Same, Same, Same, {0, 0, 255}, Same, Same, Same}}},
};

// The parts of a look that are not colours: five texture numbers, in the order of
// Table.TableTextures, and the spotlight level. Name only labels a failure message.
struct LookRow {
    const char* Name;
    std::array<std::int32_t, 5> Textures;
    std::int32_t Spotlight;
};
const LookRow Looks[ColorSchemeCount] = {
    {"traditional green", {8, 0, 6, 6, 0}, 0}, {"burgundy", {0, 0, 6, 6, 8}, 1}, {"hot chocolate", {0, 0, 0, 0, 8}, 1},
    {"oak", {6, 0, 6, 6, 8}, 0},               {"sunrise", {0, 0, 6, 6, 0}, 2},  {"blue velvet", {8, 0, 6, 0, 2}, 0},
    {"blue jeans", {0, 0, 6, 6, 0}, 1},        {"black-light", {0, 0, 8, 8, 0}, 0},
};

// Every slot of a scheme as the rows above give it.
std::array<std::int32_t, ColorSlotCount> ExpectedColours(int scheme)
{
    std::array<std::int32_t, ColorSlotCount> c{};
    // The label colour goes in first so that the exceptions can replace it. For burgundy, slot 23
    // starts as 255, 158, 205 and ends as 0, 0, 255, while slot 25 is Same there and keeps the
    // label colour.
    for (int slot = 17; slot < ColorSlotCount; ++slot) c[slot] = LabelColour[scheme].Stored();
    for (const SlotRow& row : FixedSlots) c[row.Slot] = row.Colour[scheme].Stored();
    for (const SlotRow& row : OtherLabels)
        if (row.Colour[scheme].Given()) c[row.Slot] = row.Colour[scheme].Stored();
    return c;
}

class ColorSchemesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(ColorSchemesTest, EverySchemeSetsAllColoursTexturesAndSpotlight)
{
    for (int scheme = 0; scheme < ColorSchemeCount; ++scheme) {
        SCOPED_TRACE(Looks[scheme].Name);
        // Start from another look so that a slot the scheme forgot shows.
        Table.TableColors.fill(RGB(1, 2, 3));
        // Neither texture 5, spotlight 3 nor the colour 1, 2, 3 occurs in any expected look, so a
        // value the scheme fails to set cannot match by chance.
        Table.TableTextures = {5, 5, 5, 5, 5};
        Table.SpotlightLevel = 3;
        SetColorScheme(static_cast<ColorScheme>(scheme));
        const auto expected = ExpectedColours(scheme);
        for (int slot = 0; slot < ColorSlotCount; ++slot)
            EXPECT_EQ(Table.TableColors[slot], expected[slot]) << "slot " << slot;
        EXPECT_EQ(Table.TableTextures, Looks[scheme].Textures);
        EXPECT_EQ(Table.SpotlightLevel, Looks[scheme].Spotlight);
        // The scheme's own table must agree too, not just the copy that SetColorScheme puts into
        // Table.
        EXPECT_EQ(ColorSchemeTable(static_cast<ColorScheme>(scheme)).Colors, expected);
    }
}

// The state after ResetAllState already shows blue jeans, so a copy of it serves as the expected
// look. Black-light comes in between because its colours, textures and spotlight all differ, and a
// part that was not restored would show.
TEST_F(ColorSchemesTest, BlueJeansAfterEditingIsTheLookOfAFreshStartAndTouchesNothingElse)
{
    const TableState fresh = Table;
    SetColorScheme(SchemeBlackLight);
    Table.TableColors[ColorFelt] = RGB(9, 9, 9);
    Table.CheckStyle = 5;
    Table.DiceStyle = 3;
    SetBlueJeansColors();
    EXPECT_EQ(Table.TableColors, fresh.TableColors);
    // Fixed values back up the comparison with the fresh state, which alone would pass if both
    // sides were wrong in the same way. They match the blue jeans column of rows 0 and 4.
    EXPECT_EQ(Table.TableColors[ColorFelt], RGB(0, 56, 128));
    EXPECT_EQ(Table.TableColors[ColorFloor], RGB(72, 156, 225));
    EXPECT_EQ(Table.TableTextures, fresh.TableTextures);
    EXPECT_EQ(Table.TableTextures[2], 6);
    EXPECT_EQ(Table.SpotlightLevel, 1);
    // Only the look: the styles the user chose stay.
    EXPECT_EQ(Table.CheckStyle, 5);
    EXPECT_EQ(Table.DiceStyle, 3);
}

// The numbers just past each end of the list, 8 and -1, are ignored without an exception, and the
// look set before stays whole.
TEST_F(ColorSchemesTest, ASchemeOutsideTheListChangesNothing)
{
    const TableState before = Table;
    SetColorScheme(static_cast<ColorScheme>(ColorSchemeCount));
    SetColorScheme(static_cast<ColorScheme>(-1));
    EXPECT_EQ(Table.TableColors, before.TableColors);
    EXPECT_EQ(Table.TableTextures, before.TableTextures);
    EXPECT_EQ(Table.SpotlightLevel, before.SpotlightLevel);
}

}  // namespace
