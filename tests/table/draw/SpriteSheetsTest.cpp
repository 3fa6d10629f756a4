#include <gtest/gtest.h>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/TableState.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/SpriteSheets.h"

namespace {

constexpr std::int32_t Black = RGB(0, 0, 0);
constexpr std::int32_t White = RGB(255, 255, 255);

int Red(std::int32_t c) { return c & 0xFF; }
int Green(std::int32_t c) { return (c >> 8) & 0xFF; }
int Blue(std::int32_t c) { return (c >> 16) & 0xFF; }

class SpriteSheetBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        CreateSpriteSheets();
        Build(14, 11);
    }
    static void Build(int checkRadius, int innerRadius)
    {
        Table.CheckRadius = checkRadius;
        Table.InnerCheckRadius = innerRadius;
        DrawChecksNDice();
    }
    static std::int32_t At(const Canvas& c, int x, int y) { return GetPixelColor(c, x, y); }
    // The channel sums of the non-black pixels of a cell.
    static void ChannelSums(const Canvas& c, int left, int top, int size, long& r, long& g, long& b)
    {
        r = g = b = 0;
        for (int y = top; y < top + size; ++y)
            for (int x = left; x < left + size; ++x) {
                const std::int32_t p = At(c, x, y);
                r += Red(p);
                g += Green(p);
                b += Blue(p);
            }
    }
};

TEST_F(SpriteSheetBuild, CheckSheetGeometryAtRadiusFourteen)
{
    const Canvas& s = Sheets.picChecks;
    // Row 0 and column 0 hold nothing; the mask is a black disc of radius 14 on white.
    EXPECT_EQ(At(s, 0, 0), White);
    EXPECT_EQ(At(s, 14, 14), Black);
    EXPECT_EQ(At(s, 1, 1), White);
    EXPECT_EQ(At(s, 28, 14), Black);
    EXPECT_EQ(At(s, 29, 14), Black);   // first pixel of cell 1, outside its face: black ground
    // Cell 1 spans x 29..56: its face lies inside, black around it; cell 7 starts at x 197.
    EXPECT_NE(At(s, 29 + 4, 1 + 14), Black);
    EXPECT_EQ(At(s, 29, 1), Black);
    EXPECT_EQ(At(s, 56, 28), Black);
    EXPECT_EQ(At(s, 197, 1), Black);
    EXPECT_NE(At(s, 197 + 14, 1 + 14), Black);   // the tag disc
    EXPECT_EQ(At(s, 225, 14), White);            // past the last cell: the sheet's own white
    // Ring row at y 29, cells 32 wide: the mask black on the ring (radius 14..16) only.
    EXPECT_EQ(At(s, 17, 45), White);   // centre
    EXPECT_EQ(At(s, 31, 45), Black);   // 14.5 from the centre
    EXPECT_EQ(At(s, 32, 45), Black);   // 15.5
    EXPECT_EQ(At(s, 30, 45), White);   // 13.5: inside the ring
    // Frame 1 starts at x 33: colours on the ring, black elsewhere.
    EXPECT_NE(At(s, 33 + 30, 45), Black);
    EXPECT_EQ(At(s, 33 + 16, 45), Black);
    EXPECT_EQ(At(s, 33 + 29, 45), Black);
    // Every frame has something on every ring pixel and nothing off it.
    for (int k = 1; k <= 4; ++k)
        for (int y = 29; y < 61; ++y)
            for (int x = 1; x < 33; ++x) {
                const bool onRing = At(s, x, y) == Black;
                const bool painted = At(s, 32 * k + x, y) != Black;
                ASSERT_EQ(onRing, painted) << "frame " << k << " at " << x << ", " << y;
            }
}

TEST_F(SpriteSheetBuild, RingFramesTurnByOneSector)
{
    const Canvas& s = Sheets.picChecks;
    // A ring pixel straight above the centre: frame k shows the colour frame k + 1 shows one
    // sector further on, so the same colours come round in turn.
    const int x = 17, y = 29;   // top edge of the ring at the centre column
    std::int32_t seen[4];
    for (int k = 1; k <= 4; ++k) seen[k - 1] = At(s, 32 * k + x, y);
    for (int k = 0; k < 4; ++k)
        for (int j = k + 1; j < 4; ++j) EXPECT_NE(seen[k], seen[j]);
}

TEST_F(SpriteSheetBuild, LammerSheetGeometryAndColoursAtRadiusTen)
{
    Build(13, 10);
    const Canvas& s = Sheets.picLammers;
    EXPECT_EQ(At(s, 10, 10), Black);   // mask at (1, 1), 20 x 20
    EXPECT_EQ(At(s, 1, 1), White);
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        const int left = 20 * c + 1;
        EXPECT_EQ(At(s, left, 1), Black);         // corner of the cell: outside the disc
        long r, g, b;
        ChannelSums(s, left, 1, 20, r, g, b);
        if (c == 1) {
            EXPECT_GT(g, 2 * r);   // ON: green
        } else if (c == 2) {
            EXPECT_GT(r, 2 * g);   // OFF: red
        } else {
            EXPECT_GT(b, 2 * r);   // BUY, LAY: blue
        }
    }
    // Each lammer is shaded in its own channel: (a, g, a), (g, a, a), (a, a, g) with g >= a.
    for (int c = 1; c <= 4; ++c)
        for (int y = 1; y <= 20; ++y)
            for (int x = 20 * c + 1; x <= 20 * c + 20; ++x) {
                const std::int32_t p = At(s, x, y);
                const bool shaded = c == 1   ? Red(p) == Blue(p) && Green(p) >= Red(p)
                                    : c == 2 ? Green(p) == Blue(p) && Red(p) >= Green(p)
                                             : Red(p) == Green(p) && Blue(p) >= Red(p);
                ASSERT_TRUE(shaded) << "lammer " << c << " at " << x << ", " << y;
            }
    // Ring mask at (1, 21), 24 x 24, and its frames from x 25, 49, 73, 97.
    EXPECT_EQ(At(s, 13, 33), White);
    EXPECT_EQ(At(s, 23, 33), Black);
    for (int k = 1; k <= 4; ++k) EXPECT_NE(At(s, 24 * k + 23, 33), Black) << k;
    EXPECT_EQ(Sheets.picTools.Font.Name, "arial");
    EXPECT_EQ(Sheets.picTools.Font.Size, Sheets.LetteringSize);
    EXPECT_EQ(Sheets.picTools.ForeColor, White);
    EXPECT_LE(Sheets.LetteringSize, 20);
    EXPECT_GE(Sheets.LetteringSize, 1);
    SetPictureFont(Sheets.WorkSquare, "arial", Sheets.LetteringSize);
    EXPECT_LT(TextWidthIn(Sheets.WorkSquare, "BUY"), 17.5);
}

TEST_F(SpriteSheetBuild, SmallestTableRadiusThree)
{
    Build(4, 3);
    const Canvas& s = Sheets.picLammers;
    EXPECT_EQ(At(s, 3, 3), Black);
    EXPECT_EQ(At(s, 0, 0), White);
    EXPECT_EQ(At(s, 7, 1), Black);   // cell 1 starts at x 7
    EXPECT_GE(Sheets.LetteringSize, 1);
    // Ring row at y 7, cells of 10.
    EXPECT_EQ(At(Sheets.picLammers, 1 + 5, 7 + 5), White);
}

TEST_F(SpriteSheetBuild, DenominationTexts)
{
    struct Row {
        Money Value;
        int Cents;
        const char* Text;
    } rows[] = {
        {Dollars(2) + 5000, FlagOn, "2.50"},
        {Dollars(1000), FlagOn, "1000"},
        {5000, FlagOn, "50\xC2\xA2"},
        {5000, FlagOff, ".50"},
        {2500, FlagOn, "25\xC2\xA2"},
        {Dollars(1234) + 5000, FlagOff, "1,234.50"},
        {Dollars(25), FlagOff, "25"},
    };
    for (const Row& r : rows) {
        Game.CheckDenominations[3] = r.Value;
        Table.UseCentsSymbol = r.Cents;
        EXPECT_EQ(CheckDenominationText(3), r.Text);
    }
    EXPECT_EQ(CheckDenominationText(6), "$");
}

TEST_F(SpriteSheetBuild, NoDesignLeavesPlainWhiteDiscs)
{
    for (int style : {0, 8}) {
        Table.CheckStyle = style;
        Build(14, 11);
        for (int c = 1; c <= 6; ++c)
            for (int y = 1; y <= 28; ++y)
                for (int x = 28 * c + 1; x <= 28 * c + 28; ++x) {
                    const std::int32_t p = At(Sheets.picChecks, x, y);
                    ASSERT_TRUE(p == Black || p == White) << "style " << style << " at " << x << ", " << y;
                }
        EXPECT_LT(Red(At(Sheets.picChecks, 199, 15)), 255);   // the tag disc is drawn as usual
        EXPECT_NE(At(Sheets.picChecks, 33 + 30, 45), Black);
    }
}

TEST_F(SpriteSheetBuild, EveryDesignPaintsItsCheckFaces)
{
    for (int style = 1; style <= 7; ++style) {
        Table.CheckStyle = style;
        Build(14, 11);
        for (int c = 1; c <= 6; ++c) {
            // Pixels of the face disc that are no longer the blank white of the cell.
            int painted = 0;
            for (int y = 1; y <= 28; ++y)
                for (int x = 28 * c + 1; x <= 28 * c + 28; ++x) {
                    const double dx = x + 0.5 - (28 * c + 15), dy = y + 0.5 - 15;
                    if (dx * dx + dy * dy <= 12.0 * 12.0 && At(Sheets.picChecks, x, y) != White) ++painted;
                }
            EXPECT_GT(painted, 15) << "design " << style << " check " << c;
        }
    }
}

TEST_F(SpriteSheetBuild, TwoBuildsGiveTheSameSheets)
{
    Table.CheckStyle = 5;
    Table.DiceStyle = 3;
    Build(20, 16);
    const QImage checks = Sheets.picChecks.Image, lammers = Sheets.picLammers.Image, dice = Sheets.picDice.Image;
    FillBox(Sheets.WorkSquare, 0, 0, 200, 200, RGB(10, 200, 30));   // scribble on the work square
    Build(20, 16);
    EXPECT_EQ(Sheets.picChecks.Image, checks);
    EXPECT_EQ(Sheets.picLammers.Image, lammers);
    EXPECT_EQ(Sheets.picDice.Image, dice);
}

TEST_F(SpriteSheetBuild, DiceRowsFollowTheStyleAndColours)
{
    Table.TableColors[5] = RGB(255, 0, 0);
    Table.TableColors[6] = RGB(255, 255, 255);
    Table.TableColors[7] = RGB(0, 0, 255);
    Table.TableColors[8] = RGB(255, 255, 0);
    const Canvas& d = Sheets.picDice;

    Table.DiceStyle = 1;
    DrawChecksNDice();
    EXPECT_EQ(d.Image.copy(0, 256, 192, 32), Sheets.StoredDice.Image.copy(0, 0, 192, 32));
    EXPECT_EQ(d.Image.copy(0, 288, 192, 32), Sheets.StoredDice.Image.copy(0, 0, 192, 32));

    Table.DiceStyle = 2;
    DrawChecksNDice();
    // Body of face 2 of die 1 in the die-1 colour, a pip of it in the die-1 pip colour.
    EXPECT_EQ(At(d, 32 + 16, 256 + 16), RGB(255, 0, 0));       // face 2 has no middle pip
    EXPECT_EQ(At(d, 32 + 8, 256 + 8), RGB(255, 255, 255));     // its near pip
    EXPECT_EQ(At(d, 32 + 16, 288 + 16), RGB(0, 0, 255));
    EXPECT_EQ(At(d, 32 + 8, 288 + 8), RGB(255, 255, 0));
    // The chosen row shows faces 1..3 as die 1 and 4..6 as die 2; masks never change.
    EXPECT_EQ(d.Image.copy(0, 32, 96, 32), d.Image.copy(0, 256, 96, 32));
    EXPECT_EQ(d.Image.copy(96, 32, 96, 32), d.Image.copy(96, 288, 96, 32));
    EXPECT_EQ(d.Image.copy(192, 0, 32, 160), Sheets.StoredDice.Image.copy(192, 0, 32, 160));

    Table.DiceStyle = 4;
    DrawChecksNDice();
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(At(d, 3 + 32 * j, 259), White);
        EXPECT_EQ(At(d, 3 + 32 * j, 291), White);
        EXPECT_EQ(At(d, 3 + 32 * j, 99), White);
    }
    Table.DiceStyle = 3;
    DrawChecksNDice();
    EXPECT_EQ(At(d, 3, 99), White);           // row 4 always has the highlight pixel
    EXPECT_NE(At(d, 3, 259), White);
}

} // namespace
