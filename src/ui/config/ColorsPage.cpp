/*
 * Lets the user colour the table slot by slot: a radio option selects the slot, and the three
 * bars, the palette, the texture tiles or a press on the page's own picture change it. Changes go
 * into Table first; then the bars, the caption and the table are brought up to date from there,
 * and PaintPage redraws the page into picture_, which paintEvent copies to the screen.
 * ColorBarsLoading keeps bars set by code from storing a colour again, and painting_ stops
 * PaintPage from starting inside its own drawing.
 */
#include "ui/config/ColorsPage.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/ColorsPageRules.h"
#include "core/Errors.h"
#include "core/Types.h"
#include "core/WindowPlacement.h"
#include "table/TableState.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TextureTiles.h"
#include "ui/config/frmConfigure.h"

namespace {

constexpr CanvasColor PageGrey = 0xC0C0C0;
constexpr CanvasColor Black = 0x000000;
constexpr CanvasColor White = 0xFFFFFF;
constexpr CanvasColor DarkGrey = 0x808080;

// Twips of the page's design to its pixels.
constexpr int Px(int twips) { return twips / 15; }

// Indexed by slot number, so the order must match the slot constants. Each die body is directly
// followed by its pips, which PaintPlainDie relies on when it takes slot + 1.
const char* const SlotCaptions[ColorSlotCount] = {
    " Felt ",       " Lines",     " Rail (int)", " Rail (ext)", " Floor",        " Die 1",     " Pips",
    " Die 2",       " Pips",      " Hardway dice", " Pips",     " Prop dice",    " Pips",      " Passline",
    " Come",        " Don't Pass", " Don't Come", " Point 4",   " Point 5",      " Point 6",   " Point 8",
    " Point 9",     " Point 10",  " Field",      " Midway",     " Seven",        " Any craps", " C (craps)",
    " E (eleven)",  " World",     " Horn",       " Big 6",      " Big 8",        " Over 7",    " Under 7",
    " All Small",   " All Tall",  " Make All",   " 4 Rolls No 7", " 7 Point 7",  " Point 7",   " Fire",
    " Prop payoffs",
};
// The position in this list is the number stored in Table.SpotlightLevel.
const char* const SpotlightCaptions[4] = {"Off", "Low", "Med", "Hi"};
// The position is cast to ColorScheme when the menu item is chosen, so the order has to follow
// that type. The & marks the letter that picks the item from the keyboard.
const char* const SchemeCaptions[ColorSchemeCount] = {
    "Set traditional &green table", "Set b&urgundy table",  "Set hot &chocolate table", "Set &oak table",
    "Set &sunrise table",           "Set blue &velvet table", "Set blue &jeans table",   "Set &black-light table",
};

// A box filled in a colour, both corners included.
void FillBox(Canvas& c, int x1, int y1, int x2, int y2, CanvasColor colour)
{
    // FillRectangle leaves out its right and bottom edge, hence the + 1: corners 5 and 9 are
    // passed as 5 and 10 and fill five columns. The corners may come in either order.
    FillRectangle(c, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, colour);
}

// The sunken two-pixel bevel just outside the box.
void SunkenBevel(Canvas& c, int left, int top, int width, int height)
{
    for (const BevelLine& l : BevelLines(false, 2, left, width, top, height))
        FillBox(c, l.X1, l.Y1, l.X2, l.Y2, l.Light ? White : DarkGrey);
}

// Rounds a pixel measure to the nearest whole pixel, halves to even.
int NearestPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

// The palette picture with its sunken border; a press anywhere picks the pixel under it.
class PalettePicture : public QWidget {
public:
    static constexpr int Border = 2;

    // The palette does not change, so it is computed pixel by pixel once here and later copied to
    // the screen as a finished picture.
    PalettePicture(ColorsPage* page) : QWidget(page), page_(page)
    {
        setFixedSize(PaletteWidth + 2 * Border, PaletteHeight + 2 * Border);
        CreateCanvas(picture_, width(), height(), PageGrey);
        for (int y = 0; y < PaletteHeight; ++y)
            for (int x = 0; x < PaletteWidth; ++x) SetPixelColor(picture_, x + Border, y + Border, PaletteColorAt(x, y));
        SunkenBevel(picture_, Border, Border, PaletteWidth, PaletteHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_.Image);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        // Taking off the border turns widget pixels into palette pixels: a press at (2, 2) picks
        // (0, 0).
        page_->PaletteMouseDown(p.x() - Border, p.y() - Border);
    }

private:
    ColorsPage* page_;
    Canvas picture_;
};

}  // namespace

ColorsPage::ColorsPage(frmConfigure* dialog) : ConfigPage(dialog, PageColors)
{
    // The swatches and dice are painted from the sheets, so they have to exist before the first
    // PaintPage.
    CreateSpriteSheets();
    CreateCanvas(picture_, PageWidth, PageHeight, PageGrey);
    {
        // Disabled captions (the die colours under dice style 1) stay readable on the grey.
        QPalette p = palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
        setPalette(p);
    }

    // The colour slots: five large options, the die pairs and three columns of labels.
    auto* slotGroup = new QButtonGroup(this);
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        int left = 0, top = 0, width = 0, height = 0;
        // The five large options stand 33 pixels apart from y 19, with room for their swatches on
        // the left.
        if (slot <= ColorFloor) {
            left = Px(960), top = Px(285 + 495 * slot), width = 82, height = Px(375);
        } else if (slot <= ColorPropPips) {
            left = Px(4320), top = Px(285 + 300 * (slot - ColorDie1)), width = 100, height = Px(255);
        } else {
            // The remaining slots fill columns of ten. For k = 13 this is column 1, row 3: left
            // (480 + 1920) / 15 = 160, top (2745 + 765) / 15 = 234.
            const int k = slot - ColorPassline, column = k / 10, row = k % 10;
            left = Px(480 + 1920 * column), top = Px(2745 + 255 * row), width = 100, height = Px(255);
        }
        auto* option = new QRadioButton(QString::fromLatin1(SlotCaptions[slot]), this);
        option->setGeometry(left, top, width, height);
        slotGroup->addButton(option, slot);
        option->setObjectName(QStringLiteral("optTableColors"));
        optTableColors[slot] = option;
        // Checked before the handler is connected, because SlotOptionClicked would use the colour
        // bars, which do not exist yet.
        if (slot == ColorFelt) option->setChecked(true);   // selected whenever the dialog opens
        connect(option, &QRadioButton::toggled, this, [this, slot](bool on) {
            if (on) TrapErrors("Form Configure optTableColors", [&] { SlotOptionClicked(slot); });
        });
    }

    fraSpotlight = new QGroupBox(QStringLiteral("Spotlight"), this);
    fraSpotlight->setGeometry(Px(2250), Px(195), 90, 112);
    auto* spot = new QButtonGroup(this);
    for (int level = 0; level < 4; ++level) {
        optSpotlight[level] = new QRadioButton(QString::fromLatin1(SpotlightCaptions[level]), fraSpotlight);
        optSpotlight[level]->setGeometry(12, 22 + 21 * level, 70, 18);
        spot->addButton(optSpotlight[level], level);
        connect(optSpotlight[level], &QRadioButton::toggled, this, [level](bool on) {
            // The level being left fires too, with on false, and ChooseColorScheme sets the option
            // under FillingControls; neither may store a level.
            if (!on || Configure.FillingControls) return;
            Table.SpotlightLevel = level;
            frmConfigure::RedrawTable();
        });
    }

    picColorpal = new PalettePicture(this);
    picColorpal->move(Px(5880), Px(285));
    lblRGB = new QLabel(this);
    lblRGB->setGeometry(Px(5880), Px(3240), Px(2595), 15);
    lblRGB->setAlignment(Qt::AlignCenter);
    for (int bar = 0; bar < 3; ++bar) {
        QScrollBar* b = new QScrollBar(Qt::Horizontal, this);
        b->setGeometry(Px(5880), Px(3480 + 180 * bar), Px(2595), Px(180));
        b->setRange(0, 255);
        b->setSingleStep(1);
        b->setPageStep(10);
        hsbColor[bar] = b;
        // A drag's steps are the bar's Scroll; every other change, and the drag's end, its Change.
        connect(b, &QScrollBar::valueChanged, this, [this, bar, b] {
            if (ColorBarsLoading) return;
            if (b->isSliderDown())
                ColorBarScrolled(bar, QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
            else
                ColorBarChanged(bar);
        });
        // Letting go of the bar changes no value, so valueChanged stays silent; this signal gives
        // the table the redraw that was put off during the drag.
        connect(b, &QScrollBar::sliderReleased, this, [this, bar] {
            if (!ColorBarsLoading) ColorBarChanged(bar);
        });
    }

    // The Options menu of this page: the colour schemes.
    QMenu* menu = dialog->mnuOptionsColors;
    for (int s = 0; s < ColorSchemeCount; ++s) {
        mnuSetTable[s] = menu->addAction(QString::fromLatin1(SchemeCaptions[s]));
        connect(mnuSetTable[s], &QAction::triggered, this, [this, s] {
            TrapErrors("Form Configure mnuSetTable", [&] { ChooseColorScheme(static_cast<ColorScheme>(s)); });
        });
    }
}

void ColorsPage::LoadControls()
{
    // The bars are set before painting, and both take their colours from Table.
    optSpotlight[ShownSpotlightLevel()]->setChecked(true);
    SetColorScrollbars();
    PaintPage();
}

void ColorsPage::PageShown() { PaintPage(); }

// Sets the bars to the selected slot's stored colour and records the values as the starting point
// of a Ctrl drag.
void ColorsPage::SetColorScrollbars()
{
    const std::array<int, 3> values = BarsOfColor(Table.TableColors[SelectedColorSlot]);
    // Without this flag the first setValue would already store a colour: going from 10, 20, 30 to
    // 200, 100, 50 would write 200, 20, 30 to the slot.
    ColorBarsLoading = true;
    for (int bar = 0; bar < 3; ++bar) hsbColor[bar]->setValue(values[bar]);
    ShowBarsCaption();
    ColorBarsLoading = false;
    barTags_ = values;
}

// Reads the colour from Table and not from the bars, so a new colour has to be stored before this
// is called.
void ColorsPage::ShowBarsCaption()
{
    lblRGB->setText(QString::fromStdString(ColorBarsCaption(Table.TableColors[SelectedColorSlot])));
}

// The slot number is switched first, since both the bars and the painting work on
// SelectedColorSlot.
void ColorsPage::SlotOptionClicked(int slot)
{
    SelectedColorSlot = slot;
    SetColorScrollbars();
    PaintPage();
}

// The scheme is written to Table first; the spotlight option, the bars, the table and the page
// then follow from what is stored there.
void ColorsPage::ChooseColorScheme(ColorScheme scheme)
{
    // Step 1.
    if (scheme == SchemeBlueJeans) SetBlueJeansColors();
    else SetColorScheme(scheme);
    // Step 2. The spotlight option follows without its own handling.
    Configure.FillingControls = FlagOn;
    optSpotlight[ShownSpotlightLevel()]->setChecked(true);
    Configure.FillingControls = FlagOff;
    // Steps 3 to 5.
    SetColorScrollbars();
    frmConfigure::RedrawTable();
    PaintPage();
}

// Serves clicks, keys and the end of a drag. The colour is put together from all three bars, so it
// does not matter which one moved.
void ColorsPage::ColorBarChanged(int bar)
{
    (void)bar;
    StoreSlotColor(SelectedColorSlot, ColorOfBars({hsbColor[0]->value(), hsbColor[1]->value(), hsbColor[2]->value()}));
    ShowBarsCaption();
    frmConfigure::RedrawTable();
    PaintPage();
}

// Runs at each step of a drag. The slot's colour and this page follow at once, while the full
// redraw of the table is left to ColorBarChanged on release.
void ColorsPage::ColorBarScrolled(int bar, bool ctrlHeld)
{
    std::array<int, 3> values = {hsbColor[0]->value(), hsbColor[1]->value(), hsbColor[2]->value()};
    // With Ctrl held the other bars move along. MoveBarsTogether gets the dragged bar's new value
    // and the one recorded at the step before, which tells it how far the bar has gone.
    if (ctrlHeld) {
        ColorBarsLoading = true;
        MoveBarsTogether(values, bar, barTags_[bar]);
        for (int k = 0; k < 3; ++k) hsbColor[k]->setValue(values[k]);
        ColorBarsLoading = false;
    }
    StoreSlotColor(SelectedColorSlot, ColorOfBars(values));
    // Recorded at each step, so the next Ctrl step measures from here and not from the start of
    // the drag.
    barTags_ = values;
    ShowBarsCaption();
    // The die pictures follow the drag; the table waits for its end.
    if (IsDieColorSlot(SelectedColorSlot)) DrawChecksNDice();
    // The pictures of Die 1 and Die 2 come from the sprites, so painting has to follow their
    // rebuild.
    PaintPage();
}

// Takes palette pixels with the border already removed. The colour is stored first because
// SetColorScrollbars reads it back from Table.
void ColorsPage::PaletteMouseDown(int x, int y)
{
    TrapErrors("Form Configure picColorpal_MouseDown", [&] {
        StoreSlotColor(SelectedColorSlot, PaletteColorAt(x, y));
        SetColorScrollbars();
        frmConfigure::RedrawTable();
        PaintPage();
    });
}

// The blue bar starts at 3840 / 15 = 256 and is 12 high, so the texture area begins at 256 + 12 +
// 20 = 288.
int ColorsPage::TextureAreaTop() const
{
    const QScrollBar* blue = hsbColor[2];
    return NearestPixel(blue->y() + blue->height() + 20.0);
}

// Redraws the whole page into picture_ from the colours in Table and then asks Qt for a repaint.
void ColorsPage::PaintPage()
{
    if (painting_) return;
    painting_ = true;
    TrapErrors("Form Configure picColors_Paint", [&] {
        SetBackColor(picture_, PageGrey);
        PaintTextureArea();
        PaintSwatches();
        PaintDice();
    });
    // Cleared before FollowDiceStyle runs, because selecting the felt there calls PaintPage again
    // and that nested call has to get through.
    painting_ = false;
    update();
    // The die colours are chosen only while the dice take them; leaving them selects the felt,
    // whose option paints the page again.
    FollowDiceStyle();
}

void ColorsPage::PaintTextureArea()
{
    // The background was just filled with grey, so a slot without texture simply shows an empty
    // area.
    if (!SlotTakesTexture(SelectedColorSlot)) return;
    const int P = picColorpal->x(), W = picColorpal->width(), B = TextureAreaTop();
    const CanvasColor colour = Table.TableColors[SelectedColorSlot];
    SunkenBevel(picture_, P + 2, B, W - 5, 60);
    FillBox(picture_, P + 2, B, P + W - 4, B + 59, colour);
    // The tiles are shown three to a row in strips 20 pixels high, cut from the top of each tile
    // in the sheet. SrcAnd combines them with the colour below: white texture pixels leave it as
    // it is, black ones turn it black.
    for (int tile = 0; tile < TextureTileCount; ++tile)
        BitBlt(picture_, P + 2 + TextureTileSide * (tile % 3), B + 20 * (tile / 3), TextureTileSide, 20, Sheets.picTexture, 0,
               TextureTileSide * tile, RasterOp::SrcAnd);
}

// The die slots between the two loops get no swatch; PaintDice shows their colours on dice.
void ColorsPage::PaintSwatches()
{
    for (int slot = ColorFelt; slot <= ColorFloor; ++slot) {
        const QRadioButton* o = optTableColors[slot];
        const int L = o->x(), T = o->y(), H = o->height();
        SunkenBevel(picture_, L - 58, T, 50, H - 1);
        // For the felt, with its option at x 64, the box covers 6 to 55, the 50 columns that the
        // bevel surrounds and the texture is laid over.
        FillBox(picture_, L - 58, T, L - 9, T + H - 2, Table.TableColors[slot]);
        BitBlt(picture_, L - 58, T, 50, H - 1, Sheets.picTexture, 0, TextureTileSide * ShownTextureTile(slot), RasterOp::SrcAnd);
    }
    for (int slot = ColorPassline; slot < ColorSlotCount; ++slot) {
        const QRadioButton* o = optTableColors[slot];
        const int L = o->x(), T = o->y(), H = o->height();
        SunkenBevel(picture_, L - 25, T + 2, 20, H - 5);
        // These options are 17 high, so the swatch covers T + 2 to T + 13, 12 rows, matching the
        // bevel's H - 5.
        FillBox(picture_, L - 25, T + 2, L - 6, T + H - 4, Table.TableColors[slot]);
    }
}

int ColorsPage::DieLeft(int slot) const { return optTableColors[slot]->x() - 35; }

// The middle of the span from the top of the first option to the bottom of the second. Die 1 and
// its pips lie at 19 and 39, each 17 high: (19 + 39 + 17) / 2 = 37, so a die of 32 starts at 21.
int ColorsPage::DieMiddle(int first, int second) const
{
    const QRadioButton* a = optTableColors[first];
    const QRadioButton* b = optTableColors[second];
    return (a->y() + b->y() + b->height()) / 2;
}

void ColorsPage::PaintDice()
{
    // The style is used as a row of the die sprites, so a number outside 1 to 5 is drawn as the
    // nearest of them.
    const int row = std::clamp(Table.DiceStyle, 1, 5);
    DrawDieFaceAtPixel(picture_, DieLeft(ColorDie1), DieMiddle(ColorDie1, ColorDie1Pips) - 16, 3, row);
    DrawDieFaceAtPixel(picture_, DieLeft(ColorDie2), DieMiddle(ColorDie2, ColorDie2Pips) - 16, 4, row);
    // These two are drawn from their slots' colours and look the same under each dice style.
    PaintPlainDie(ColorHardwayDice, 5);
    PaintPlainDie(ColorPropDice, 6);
}

// A die drawn in two of the table's colours: the body in the slot's, the pips in the next one's.
void ColorsPage::PaintPlainDie(int slot, int pips)
{
    // Top left corners of the pips inside the die. A pip is 8 wide, so 12 centres it at 16, the
    // middle of the 32 pixels.
    static constexpr int Five[5][2] = {{3, 3}, {3, 21}, {12, 12}, {21, 3}, {21, 21}};
    static constexpr int Six[6][2] = {{3, 3}, {3, 12}, {3, 21}, {21, 3}, {21, 12}, {21, 21}};
    const int X = DieLeft(slot), Y = DieMiddle(slot, slot + 1) - 16;
    FillBox(picture_, X, Y, X + 31, Y + 31, Table.TableColors[slot]);
    // The outline is drawn after the body, whose edge pixels it covers.
    for (int k = 0; k <= 31; ++k) {
        SetPixelColor(picture_, X + k, Y, Black);
        SetPixelColor(picture_, X + k, Y + 31, Black);
        SetPixelColor(picture_, X, Y + k, Black);
        SetPixelColor(picture_, X + 31, Y + k, Black);
    }
    const CanvasColor pip = Table.TableColors[slot + 1];
    // SelectPen and SelectBrush hand back what was set before; it is restored at the end so that
    // later drawing on picture_ does not use the pip colour.
    const CanvasPen pen = SelectPen(picture_, CanvasPen{1, pip, LineStyle::Solid});
    const CanvasBrush brush = SelectBrush(picture_, CanvasBrush{pip, false});
    for (int k = 0; k < pips; ++k) {
        // A count other than 5 reads the table of six places, so pips may be 5 or 6 here.
        const int* at = pips == 5 ? Five[k] : Six[k];
        DrawEllipse(picture_, X + at[0], Y + at[1], X + at[0] + 8, Y + at[1] + 8);
    }
    SelectPen(picture_, pen);
    SelectBrush(picture_, brush);
}

// Switches the options of Die 1, Die 2 and their pips on or off together. A selected one that is
// switched off would leave the bars changing a disabled slot, so the selection moves to the felt.
void ColorsPage::FollowDiceStyle()
{
    const bool enabled = DieColorSlotsEnabled();
    for (int slot = ColorDie1; slot <= ColorDie2Pips; ++slot) optTableColors[slot]->setEnabled(enabled);
    if (!enabled && IsDieColorSlot(SelectedColorSlot)) optTableColors[ColorFelt]->setChecked(true);
}

// Just copies the finished picture, so a changed colour shows after PaintPage has run and not
// through update alone.
void ColorsPage::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.Image);
}

void ColorsPage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    PageMouseDown(p.x(), p.y());
}

// The texture tiles are tried first and end the press when hit; other places go through PickAt,
// which says whether a colour may be taken there.
void ColorsPage::PageMouseDown(int x, int y)
{
    TrapErrors("Form Configure picColors_MouseDown", [&] {
        // Rule 1. The texture swatches of the selected slot.
        if (SlotTakesTexture(SelectedColorSlot)) {
            const int P = picColorpal->x();
            const QScrollBar* blue = hsbColor[2];
            const int C = NearestPixel(blue->y() + blue->height() + 19.0);
            // With the blue bar ending at 268, C is 287, so y from 288 to 347 counts, the same 60
            // rows that PaintTextureArea fills.
            if (P + 1 < x && x < P + 170 && C < y && y < C + 61) {
                // A press at y 310 gives (310 - 287 - 1) / 20 = 1, the second row; in column 2
                // that is tile 3 * 1 + 2 = 5.
                const int column = (x - P - 2) / TextureTileSide, row = (y - C - 1) / 20;
                StoreTexturePick(SelectedColorSlot, 3 * row + column);
                PaintPage();
                frmConfigure::RedrawTable();
                return;
            }
        }
        // Rules 2 to 4.
        if (PickAt(x, y)) Pick(x, y);
    });
}

bool ColorsPage::PickAt(int x, int y)
{
    // Rule 2. The die pictures beside the die options (and the rows below them in that column).
    const int dieEdge = optTableColors[ColorDie1]->x();
    // The die options start at x 288, so this spans 253 to 292, from the left edge of the pictures
    // to just inside the options. Over 7 to All Tall stand at the same x further down and share
    // the test.
    if (x >= dieEdge - 35 && x <= dieEdge + 4) {
        static constexpr int Pairs[4][2] = {{ColorDie1, ColorDie1Pips}, {ColorDie2, ColorDie2Pips}, {ColorOver7, ColorUnder7},
                                            {ColorAllSmall, ColorAllTall}};
        for (const auto& pair : Pairs) {
            const int M = DieMiddle(pair[0], pair[1]);
            // The same 32 rows that a die picture fills: 21 to 52 for Die 1.
            if (y >= M - 16 && y <= M + 15) return true;
        }
    }
    // Rule 3. The swatches.
    for (int slot = ColorFelt; slot <= ColorFloor; ++slot) {
        const QRadioButton* o = optTableColors[slot];
        const int L = o->x(), T = o->y(), H = o->height();
        if (L - 58 <= x && x <= L - 9 && T <= y && y <= T + H - 4) return true;
    }
    for (int slot = ColorPassline; slot < ColorSlotCount; ++slot) {
        const QRadioButton* o = optTableColors[slot];
        const int L = o->x(), T = o->y(), H = o->height();
        if (L - 25 <= x && x <= L - 6 && T + 2 <= y && y <= T + H - 4) return true;
    }
    return false;
}

// Rule 4. The selected slot takes the colour shown under the pointer.
void ColorsPage::Pick(int x, int y)
{
    // Reads the painted picture and not the slot's stored colour, so a press on a textured swatch
    // takes the shade of that very pixel.
    const CanvasColor shown = GetPixelColor(picture_, x, y);
    // A negative value is no colour, so the slot keeps the one it has.
    if (shown < 0) return;
    StoreSlotColor(SelectedColorSlot, shown);
    SetColorScrollbars();
    frmConfigure::RedrawTable();
    PaintPage();
}
