#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <vector>

#include "config/ConfigureState.h"
#include "config/pages/ColorsPageRules.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/ColorSchemes.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TextureTiles.h"
#include "ui/config/ColorsPage.h"
#include "ui/config/frmConfigure.h"

namespace {

// Felt beyond the spotlight, and the rail's inner band, at design points of the table.
constexpr double FeltX = 180, FeltY = 50;
constexpr double RailX = 43, RailY = 260;

class ColorsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ResetSpriteSheets();
        CreateSpriteSheets();
        // A drawn table behind the dialog, as the main window keeps it.
        const int side = 700;
        SizeTablePictures(side, side);
        Table.WindowWidth = Table.WindowHeight = float(side);
        Core.StatusBoxAlignment = 0;
        Table.TableSize = 624;
        ComputeViewTerms();
        Table.LayoutOriginX = Nearest(side / 2.0 - DesignToPixelX(624, 257));
        Table.LayoutOriginY = Nearest(side / 2.0 - DesignToPixelY(624, 257));
        DrawTable();
        Configure.ConfigTab = PageColors;
        Open();
    }
    void TearDown() override { dialog.reset(); }

    void Open()
    {
        dialog.reset();
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    ColorsPage& Page() { return *static_cast<ColorsPage*>(dialog->Page(PageColors)); }
    static CanvasColor TableAt(double x, double y) { return GetPixelColor(Pictures.picTable, MapX(x, y), MapY(x, y)); }
    // A press on the page at a pixel, as the user gives it.
    void PressPage(int x, int y) { QTest::mouseClick(&Page(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    void Select(ColorSlot slot) { QTest::mouseClick(Page().optTableColors[slot], Qt::LeftButton, Qt::NoModifier, QPoint(20, 8)); }
    std::array<int, 3> Bars()
    {
        return {Page().hsbColor[0]->value(), Page().hsbColor[1]->value(), Page().hsbColor[2]->value()};
    }
    // Where tile n of the texture area stands on the page.
    QPoint TextureSwatch(int tile)
    {
        const int P = Page().picColorpal->x();
        return {P + 2 + 56 * (tile % 3) + 28, Page().TextureAreaTop() + 20 * (tile / 3) + 10};
    }
    // The middle of a slot's swatch.
    QPoint Swatch(ColorSlot slot)
    {
        const QRadioButton* o = Page().optTableColors[slot];
        return slot <= ColorFloor ? QPoint(o->x() - 33, o->y() + 4) : QPoint(o->x() - 15, o->y() + o->height() / 2);
    }

    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(ColorsPageTest, OpensOnTheFeltWithTheBarsShowingItsColour)
{
    ColorsPage& p = Page();
    EXPECT_TRUE(p.optTableColors[ColorFelt]->isChecked());
    EXPECT_EQ(p.SelectedColorSlot, ColorFelt);
    EXPECT_EQ(Bars(), (std::array<int, 3>{0, 56, 128}));
    EXPECT_EQ(p.lblRGB->text(), "Red 0   Green 56   Blue 128");
    EXPECT_TRUE(p.optSpotlight[1]->isChecked());
    EXPECT_EQ(p.optTableColors[ColorFelt]->text(), " Felt ");
    EXPECT_EQ(p.optTableColors[ColorPropPayoffs]->text(), " Prop payoffs");
    EXPECT_EQ(p.mnuSetTable[SchemeBlueJeans]->text(), "Set blue &jeans table");
    EXPECT_TRUE(frmConfigure::BarEntry(dialog->mnuOptionsColors)->isVisible());
    // The felt's swatch and the plain texture swatch show the felt colour.
    EXPECT_EQ(GetPixelColor(p.Picture(), Swatch(ColorFelt).x(), Swatch(ColorFelt).y()), RGB(0, 56, 128));
    EXPECT_EQ(GetPixelColor(p.Picture(), TextureSwatch(0).x(), TextureSwatch(0).y()), RGB(0, 56, 128));

    // Reopening after another slot was chosen starts on the felt again.
    Select(ColorPassline);
    EXPECT_EQ(p.SelectedColorSlot, ColorPassline);
    Open();
    EXPECT_EQ(Page().SelectedColorSlot, ColorFelt);
    EXPECT_EQ(Bars(), (std::array<int, 3>{0, 56, 128}));
    if (const char* shot = std::getenv("KOLVARIN_SHOT")) dialog->grab().save(QString::fromLocal8Bit(shot));
}

TEST_F(ColorsPageTest, BarChangePaletteAndPicksRecolourTheFeltOnTheTable)
{
    ColorsPage& p = Page();
    const CanvasColor before = TableAt(FeltX, FeltY);
    ASSERT_EQ(before, RGB(0, 56, 128));

    // A bar change (not a drag) stores the colour and redraws the table.
    p.hsbColor[0]->setValue(200);
    EXPECT_EQ(Table.TableColors[ColorFelt], RGB(200, 56, 128));
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(200, 56, 128));
    EXPECT_EQ(p.lblRGB->text(), "Red 200   Green 56   Blue 128");

    // The palette: the pure red of band 16 in the first column.
    QTest::mouseClick(p.picColorpal, Qt::LeftButton, Qt::NoModifier, QPoint(2 + 6, 2 + 93));
    EXPECT_EQ(Table.TableColors[ColorFelt], RGB(255, 0, 0));
    EXPECT_EQ(Bars(), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(255, 0, 0));

    // A pick of another slot's swatch copies its colour; a pick on the die 1 picture copies
    // what lies under the pointer there.
    PressPage(Swatch(ColorFloor).x(), Swatch(ColorFloor).y());
    EXPECT_EQ(Table.TableColors[ColorFelt], RGB(72, 156, 225));
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(72, 156, 225));
    const QRadioButton* die1 = p.optTableColors[ColorDie1];
    const QRadioButton* pips = p.optTableColors[ColorDie1Pips];
    const int dieX = die1->x() - 35, dieY = (die1->y() + pips->y() + pips->height()) / 2 - 16;
    const CanvasColor underDie = GetPixelColor(p.Picture(), dieX + 16, dieY + 16);
    PressPage(dieX + 16, dieY + 16);
    EXPECT_EQ(Table.TableColors[ColorFelt], underDie);

    // The hardway die is no pick area, nor is the bare page.
    const CanvasColor felt = Table.TableColors[ColorFelt];
    const QRadioButton* hardway = p.optTableColors[ColorHardwayDice];
    PressPage(hardway->x() - 35 + 16, hardway->y() + 16);
    PressPage(5, 350);
    EXPECT_EQ(Table.TableColors[ColorFelt], felt);
    EXPECT_EQ(Game.GameModified, FlagOff) << "closing the dialog marks the game, not the page";
}

TEST_F(ColorsPageTest, DraggingWithCtrlMovesTheBarsTogetherAndRedrawsAtTheEnd)
{
    ColorsPage& p = Page();
    Select(ColorPoint4);
    Table.TableColors[ColorPoint4] = RGB(200, 240, 10);
    p.SetColorScrollbars();
    const CanvasColor feltBefore = TableAt(FeltX, FeltY);

    // Red dragged from 200 to 230 with Ctrl held: green stops at 255, blue goes to 40.
    QScrollBar* red = p.hsbColor[0];
    p.ColorBarsLoading = true;           // the thumb moves under the pointer first
    red->setValue(230);
    p.ColorBarsLoading = false;
    p.ColorBarScrolled(0, true);
    EXPECT_EQ(Bars(), (std::array<int, 3>{230, 255, 40}));
    EXPECT_EQ(Table.TableColors[ColorPoint4], RGB(230, 255, 40));
    EXPECT_EQ(p.lblRGB->text(), "Red 230   Green 255   Blue 40");
    // The swatch follows the drag.
    EXPECT_EQ(GetPixelColor(p.Picture(), Swatch(ColorPoint4).x(), Swatch(ColorPoint4).y()), RGB(230, 255, 40));

    // A further step measures from the last one: 230 -> 220 takes green to 245, blue to 30.
    red->setSliderDown(true);
    p.ColorBarsLoading = true;
    red->setValue(220);
    p.ColorBarsLoading = false;
    p.ColorBarScrolled(0, true);
    EXPECT_EQ(Bars(), (std::array<int, 3>{220, 245, 30}));

    // Without Ctrl only the dragged bar moves; the slot follows the three bars.
    red->setValue(100);
    EXPECT_EQ(Bars(), (std::array<int, 3>{100, 245, 30}));
    EXPECT_EQ(Table.TableColors[ColorPoint4], RGB(100, 245, 30));

    // Dragging the felt does not redraw the table until the thumb is released.
    Select(ColorFelt);
    red->setSliderDown(true);
    red->setValue(90);
    EXPECT_EQ(Table.TableColors[ColorFelt], RGB(90, 56, 128));
    EXPECT_EQ(TableAt(FeltX, FeltY), feltBefore);
    red->setSliderDown(false);
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(90, 56, 128));
}

TEST_F(ColorsPageTest, TexturePicksSetBothRailsAndShowOnTheTable)
{
    ColorsPage& p = Page();
    Select(ColorRailExt);
    // The swatch of tile 3 under the pointer sets Rail (ext) and Rail (int) alike.
    const QPoint at = TextureSwatch(3);
    PressPage(at.x(), at.y());
    EXPECT_EQ(Table.TableTextures[ColorRailExt], 3);
    EXPECT_EQ(Table.TableTextures[ColorRailInt], 3);
    // The table's rail is textured with tile 3 now (the colour ANDed with the tile).
    const int rx = MapX(RailX, RailY), ry = MapY(RailX, RailY);
    const CanvasColor rail = RGB(255, 187, 119);
    const CanvasColor shown = GetPixelColor(Pictures.picTable, rx, ry);
    EXPECT_EQ(shown & ~rail, 0) << "a texture only darkens";
    bool tileUsed = false;
    for (int y = 0; y < TextureTileSide && !tileUsed; ++y)
        for (int x = 0; x < TextureTileSide && !tileUsed; ++x)
            tileUsed = (GetPixelColor(Sheets.picTexture, x, TextureTileSide * 3 + y) & rail) == shown;
    EXPECT_TRUE(tileUsed);

    // Tile 0 takes the texture away: the rail shows its plain colour.
    const QPoint none = TextureSwatch(0);
    PressPage(none.x(), none.y());
    EXPECT_EQ(Table.TableTextures[ColorRailInt], 0);
    EXPECT_EQ(GetPixelColor(Pictures.picTable, rx, ry), rail);

    // With the lines (or any slot above the floor) selected there is no texture area.
    for (ColorSlot slot : {ColorLines, ColorField}) {
        Select(slot);
        const std::array<std::int32_t, 5> textures = Table.TableTextures;
        const std::array<std::int32_t, ColorSlotCount> colours = Table.TableColors;
        EXPECT_EQ(GetPixelColor(p.Picture(), TextureSwatch(4).x(), TextureSwatch(4).y()), 0xC0C0C0) << slot;
        PressPage(TextureSwatch(4).x(), TextureSwatch(4).y());
        EXPECT_EQ(Table.TableTextures, textures) << slot;
        EXPECT_EQ(Table.TableColors, colours) << slot;
    }
}

TEST_F(ColorsPageTest, SpotlightAndSchemesChangeTheSettingsAndTheTable)
{
    ColorsPage& p = Page();
    // The spotlight off: the felt under a spotlight centre is the plain felt.
    QTest::mouseClick(p.optSpotlight[0], Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(Table.SpotlightLevel, 0);
    EXPECT_EQ(TableAt(447, 265), RGB(0, 56, 128));

    // Black-light with the felt selected: the bars read 0, 0, 0; the table follows.
    Select(ColorFelt);
    p.mnuSetTable[SchemeBlackLight]->trigger();
    EXPECT_EQ(Table.TableColors, ColorSchemeTable(SchemeBlackLight).Colors);
    EXPECT_EQ(Bars(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(p.lblRGB->text(), "Red 0   Green 0   Blue 0");
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(0, 0, 0));
    EXPECT_TRUE(p.optSpotlight[0]->isChecked());

    // Sunrise sets the spotlight's option without its own handling running.
    p.mnuSetTable[SchemeSunrise]->trigger();
    EXPECT_EQ(Table.SpotlightLevel, 2);
    EXPECT_TRUE(p.optSpotlight[2]->isChecked());
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(255, 128, 0));

    // Blue velvet: the Rail (ext) swatch shows no texture while the table's rail has tile 6.
    p.mnuSetTable[SchemeBlueVelvet]->trigger();
    const QRadioButton* ext = p.optTableColors[ColorRailExt];
    for (int y = ext->y(); y <= ext->y() + ext->height() - 2; ++y)
        for (int x = ext->x() - 58; x <= ext->x() - 9; ++x)
            ASSERT_EQ(GetPixelColor(p.Picture(), x, y), 0) << x << ", " << y;
    EXPECT_EQ(Table.TableTextures[ColorRailInt], 6);

    // Blue jeans brings the fresh start back.
    p.mnuSetTable[SchemeBlueJeans]->trigger();
    EXPECT_EQ(TableAt(FeltX, FeltY), RGB(0, 56, 128));
    EXPECT_EQ(Table.SpotlightLevel, 1);
    EXPECT_TRUE(p.optSpotlight[1]->isChecked());
}

TEST_F(ColorsPageTest, DiceStyleOneTakesAwayTheDieColours)
{
    ColorsPage& p = Page();
    Table.DiceStyle = 2;
    DrawChecksNDice();
    p.PaintPage();

    // Dragging a die colour rebuilds the dice sprites, so the die picture follows the drag.
    Select(ColorDie1);
    const QRadioButton* die1 = p.optTableColors[ColorDie1];
    const QRadioButton* pips = p.optTableColors[ColorDie1Pips];
    const QRect die(die1->x() - 35, (die1->y() + pips->y() + pips->height()) / 2 - 16, 32, 32);
    auto diePixels = [&] {
        std::vector<CanvasColor> pixels;
        for (int y = die.top(); y <= die.bottom(); ++y)
            for (int x = die.left(); x <= die.right(); ++x) pixels.push_back(GetPixelColor(p.Picture(), x, y));
        return pixels;
    };
    const std::vector<CanvasColor> red = diePixels();
    p.hsbColor[0]->setSliderDown(true);
    p.hsbColor[0]->setValue(0);
    p.hsbColor[2]->setSliderDown(true);
    p.hsbColor[2]->setValue(255);
    EXPECT_EQ(Table.TableColors[ColorDie1], RGB(0, 0, 255));
    const std::vector<CanvasColor> blue = diePixels();
    EXPECT_NE(blue, red);
    EXPECT_NE(std::count(blue.begin(), blue.end(), RGB(0, 0, 255)), 0);
    p.hsbColor[0]->setSliderDown(false);
    p.hsbColor[2]->setSliderDown(false);

    Select(ColorDie2Pips);
    ASSERT_EQ(p.SelectedColorSlot, ColorDie2Pips);
    EXPECT_TRUE(p.optTableColors[ColorDie1]->isEnabled());

    // The Checks/Dice page chooses style 1; the next painting of this page follows.
    Table.DiceStyle = 1;
    p.PaintPage();
    for (ColorSlot slot = ColorDie1; slot <= ColorDie2Pips; ++slot) EXPECT_FALSE(p.optTableColors[slot]->isEnabled());
    EXPECT_TRUE(p.optTableColors[ColorFelt]->isChecked());
    EXPECT_EQ(p.SelectedColorSlot, ColorFelt);
    EXPECT_EQ(Bars(), (std::array<int, 3>{0, 56, 128}));
    EXPECT_TRUE(p.optTableColors[ColorHardwayDice]->isEnabled());
}

TEST_F(ColorsPageTest, StoredValuesOutOfRangeAreShownClamped)
{
    Table.SpotlightLevel = 7;
    Table.TableTextures[ColorFelt] = 12;
    Table.TableTextures[ColorFloor] = -3;
    Open();
    ColorsPage& p = Page();
    EXPECT_TRUE(p.optSpotlight[3]->isChecked());
    EXPECT_EQ(Table.SpotlightLevel, 7) << "showing changes nothing";
    // The felt's swatch is the felt colour ANDed with the last tile; the floor's is plain.
    const QPoint felt = Swatch(ColorFelt);
    const QRadioButton* o = p.optTableColors[ColorFelt];
    const int tx = felt.x() - (o->x() - 58), ty = felt.y() - o->y();
    EXPECT_EQ(GetPixelColor(p.Picture(), felt.x(), felt.y()),
              GetPixelColor(Sheets.picTexture, tx, TextureTileSide * 8 + ty) & RGB(0, 56, 128));
    EXPECT_EQ(GetPixelColor(p.Picture(), Swatch(ColorFloor).x(), Swatch(ColorFloor).y()), RGB(72, 156, 225));
}

}  // namespace
