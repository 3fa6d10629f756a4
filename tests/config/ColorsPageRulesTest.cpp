/*
 * Checks the rules behind the colour settings: which colour a palette point gives, how linked red,
 * green and blue bars move, and which texture, spotlight and slot values are stored or shown. The
 * palette and bar tests pass their input as arguments. The fixture tests work on the global Table,
 * so each starts from a reset state, changes it and reads it back.
 */
#include <gtest/gtest.h>

#include <array>

#include "config/pages/ColorsPageRules.h"
#include "game/StateReset.h"
#include "table/TableState.h"

namespace {

class ColorsPageRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

// The row of a band's middle and the column of a hue's middle.
int BandRow(int band) { return ((band - 1) * PaletteHeight + PaletteHeight / 2) / PaletteBands; }
int HueColumn(int hue) { return hue * PaletteColumnWidth + PaletteColumnWidth / 2; }

TEST(ColorPalette, BandsBlendEachHueFromWhiteToBlack)
{
    struct Row {
        int Column;
        std::int32_t Pure;
    };
    const Row rows[] = {
        {0, RGB(255, 0, 0)},      {1, RGB(255, 128, 0)}, {3, RGB(179, 255, 0)},    {7, RGB(0, 140, 255)},
        {11, RGB(255, 0, 134)},   {12, RGB(127, 127, 127)},
    };
    for (const Row& r : rows) {
        const int x = HueColumn(r.Column);
        EXPECT_EQ(PaletteColorAt(x, BandRow(1)), RGB(255, 255, 255)) << r.Column;
        // Band 16 is the turning point: bands 1 to 16 go from white to the pure hue in 15 steps,
        // and bands 16 to 31 go on to black in 15 more.
        EXPECT_EQ(PaletteColorAt(x, BandRow(16)), r.Pure) << r.Column;
        EXPECT_EQ(PaletteColorAt(x, BandRow(31)), RGB(0, 0, 0)) << r.Column;
        // Half way up and half way down.
        const std::array<int, 3> pure = BarsOfColor(r.Pure);
        const std::array<int, 3> up = BarsOfColor(PaletteColorAt(x, BandRow(8)));
        const std::array<int, 3> down = BarsOfColor(PaletteColorAt(x, BandRow(24)));
        for (int k = 0; k < 3; ++k) {
            // Band 8 is 7 of 15 steps away from white, so a pure 0 gives 255 - 119 = 136. The 0.5
            // leaves room for rounding.
            EXPECT_NEAR(up[k], 255 + (pure[k] - 255) * 7 / 15.0, 0.5) << r.Column;
            // Band 24 has 7 of 15 steps left to black, so a pure 255 gives 119.
            EXPECT_NEAR(down[k], pure[k] * 7 / 15.0, 0.5) << r.Column;
        }
    }
    // Every pixel of the picture belongs to one column and one band; points beyond are clamped.
    EXPECT_EQ(PaletteColorAt(PaletteColumnWidth - 1, 0), PaletteColorAt(0, 0));
    EXPECT_EQ(PaletteColorAt(-5, 400), PaletteColorAt(0, PaletteHeight - 1));
    EXPECT_EQ(PaletteColorAt(PaletteWidth, BandRow(16)), RGB(127, 127, 127));
}

TEST(ColorBars, CaptionAndLinkedMove)
{
    EXPECT_EQ(ColorBarsCaption(RGB(0, 56, 128)), "Red 0   Green 56   Blue 128");
    EXPECT_EQ(ColorOfBars({255, 187, 119}), RGB(255, 187, 119));

    struct Row {
        const char* Name;
        std::array<int, 3> Bars;
        // Bars already holds the moved bar's new value and Last its old one; the difference goes
        // to the other two. In the first row red went from 200 to 230, so green 240 stops at 255
        // and blue 10 becomes 40.
        int Moved, Last;
        std::array<int, 3> After;
    };
    const Row rows[] = {
        {"red up, green stops at 255", {230, 240, 10}, 0, 200, {230, 255, 40}},
        {"green down moves blue and red", {100, 20, 50}, 1, 60, {60, 20, 10}},
        {"blue up wraps to red and green", {250, 0, 10}, 2, 5, {255, 5, 10}},
        {"down to 0", {0, 0, 3}, 2, 3, {0, 0, 3}},
        {"below 0 stops", {10, 30, 3}, 2, 13, {0, 20, 3}},
    };
    for (const Row& r : rows) {
        std::array<int, 3> bars = r.Bars;
        MoveBarsTogether(bars, r.Moved, r.Last);
        EXPECT_EQ(bars, r.After) << r.Name;
    }
}

TEST_F(ColorsPageRulesTest, TexturePicksKeepTheRailsTogether)
{
    Table.TableTextures = {0, 0, 6, 0, 2};   // the rails apart, as blue velvet has them
    // A pick for either rail writes both entries 2 and 3, so 6 and 0 become 4 and 4.
    StoreTexturePick(ColorRailExt, 4);
    EXPECT_EQ(Table.TableTextures, (std::array<std::int32_t, 5>{0, 0, 4, 4, 2}));
    StoreTexturePick(ColorRailInt, 8);
    EXPECT_EQ(Table.TableTextures, (std::array<std::int32_t, 5>{0, 0, 8, 8, 2}));
    StoreTexturePick(ColorFelt, 3);
    StoreTexturePick(ColorFloor, 0);
    EXPECT_EQ(Table.TableTextures, (std::array<std::int32_t, 5>{3, 0, 8, 8, 0}));
    // The lines take no texture; no tile beyond the sheet is stored.
    StoreTexturePick(ColorLines, 5);
    StoreTexturePick(ColorField, 5);
    // Tile 8 is the last one. Both 9 and -1 are dropped rather than clamped, so the felt keeps 3.
    StoreTexturePick(ColorFelt, 9);
    StoreTexturePick(ColorFelt, -1);
    EXPECT_EQ(Table.TableTextures, (std::array<std::int32_t, 5>{3, 0, 8, 8, 0}));
}

TEST_F(ColorsPageRulesTest, ShownValuesStayInRange)
{
    // Showing clamps where storing refuses: 42 reads as 8 and -1 as 0. The lines have no texture,
    // so their 7 reads as 0.
    Table.TableTextures = {42, 7, -1, 8, 3};
    Table.SpotlightLevel = -2;
    EXPECT_EQ(ShownTextureTile(ColorFelt), 8);
    EXPECT_EQ(ShownTextureTile(ColorLines), 0);
    EXPECT_EQ(ShownTextureTile(ColorRailInt), 0);
    EXPECT_EQ(ShownTextureTile(ColorFloor), 3);
    EXPECT_EQ(ShownTextureTile(ColorField), 0);
    EXPECT_EQ(ShownSpotlightLevel(), 0);
    Table.SpotlightLevel = 9;
    EXPECT_EQ(ShownSpotlightLevel(), 3);

    Table.DiceStyle = 1;
    EXPECT_FALSE(DieColorSlotsEnabled());
    Table.DiceStyle = 4;
    EXPECT_TRUE(DieColorSlotsEnabled());

    StoreSlotColor(ColorFelt, 0x7F123456);   // only the 24 colour bits are kept
    EXPECT_EQ(Table.TableColors[ColorFelt], 0x123456);
    const auto before = Table.TableColors;
    // ColorSlotCount is one past the last slot, so both calls must leave the whole array alone.
    StoreSlotColor(ColorSlotCount, 0);
    StoreSlotColor(-1, 0);
    EXPECT_EQ(Table.TableColors, before);
}

}  // namespace
