// The Colors page: the 43 colours of the table drawing, each chosen with its option button and
// set from the three bars, the palette or a pick of any colour shown on the page; the texture
// tiles of the felt, the rails and the floor; the spotlight; the eight colour schemes of the
// Options menu. Every change is stored at once and the table behind the dialog is redrawn.
// The page is drawn on its own canvas, so a pick reads the exact colour shown.
#pragma once

#include <array>

#include "platform/canvas/Canvas.h"
#include "table/ColorSchemes.h"
#include "ui/config/ConfigPage.h"

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

class ColorsPage : public ConfigPage {
    Q_OBJECT
public:
    explicit ColorsPage(frmConfigure* dialog);

    void LoadControls() override;
    void PageShown() override;

    // The bars and their caption show the selected slot's colour; each bar's last value is kept.
    void SetColorScrollbars();
    // Paints the whole page picture again from the settings and shows it.
    void PaintPage();
    // A scheme of the Options menu: stored, shown on the page and on the table.
    void ChooseColorScheme(ColorScheme scheme);

    // Presses at pixels of the page and of the palette picture.
    void PageMouseDown(int x, int y);
    void PaletteMouseDown(int x, int y);
    // The bars: a change (arrow, track, end of a drag) and a step of a drag.
    void ColorBarChanged(int bar);
    void ColorBarScrolled(int bar, bool ctrlHeld);

    const Canvas& Picture() const { return picture_; }
    // The top of the texture area (the rows of swatches start here).
    int TextureAreaTop() const;

    int SelectedColorSlot = 0;
    bool ColorBarsLoading = false;

    std::array<QRadioButton*, ColorSlotCount> optTableColors{};
    QGroupBox* fraSpotlight = nullptr;
    std::array<QRadioButton*, 4> optSpotlight{};
    QWidget* picColorpal = nullptr;
    QLabel* lblRGB = nullptr;
    std::array<QScrollBar*, 3> hsbColor{};
    std::array<QAction*, ColorSchemeCount> mnuSetTable{};   // in menu order

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SlotOptionClicked(int slot);
    void ShowBarsCaption();
    void PaintTextureArea();
    void PaintSwatches();
    void PaintDice();
    void PaintPlainDie(int slot, int pips);
    void FollowDiceStyle();
    bool PickAt(int x, int y);
    void Pick(int x, int y);
    // Where the die picture of a pair of options stands: its left edge and its middle row.
    int DieLeft(int slot) const;
    int DieMiddle(int first, int second) const;

    Canvas picture_;
    std::array<int, 3> barTags_{};
    bool painting_ = false;
};
