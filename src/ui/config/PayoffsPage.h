// The Payoffs page: on the left every table bet's payoff (and the 7 Point 7, Midway and Fire
// rows) in a grid of 21 rows scrolled by its scroll bar, on the right the Field's payoff per
// dice combination; one floating box edits the cell it stands on. The Options menu restores
// the built-in payoffs and sets the Field to one of thirteen presets; Print prints the page
// (or the Advantage page's table). What the editor does is config/pages/PayoffEditing.
#pragma once

#include <array>

#include "config/pages/PayoffEditing.h"
#include "platform/canvas/Canvas.h"
#include "ui/config/ConfigPage.h"

class QLabel;
class QLineEdit;
class QScrollBar;

// The height of one row of the payoff and advantage grids: the Payoffs page's font (Arial 8.4
// bold) from the top of its letters to the bottom of its descenders, in whole pixels, plus 1.
int MeasurePayoffRowHeight();

class PayoffsPage : public ConfigPage {
    Q_OBJECT
public:
    explicit PayoffsPage(frmConfigure* dialog);
    ~PayoffsPage() override;

    void LoadControls() override;
    void FocusField(const ConfigProblem& problem) override;
    bool CommitPendingEntry() override;
    void GatherClosingInputs(ConfigClosingInputs& inputs) override;
    // The editor on its cell; the page itself while the editor's row is scrolled out of view.
    QWidget* FocusTarget() override;

    // A press on the page at (x, y), as the mouse or other code delivers it.
    void PressAt(int x, int y);
    // After a whole payoff table changed: the editor's text from its cell, the page and the table redrawn.
    void RefreshPayoffEditor();
    void RestoreDefaultPayoffs();
    void SetFieldPreset(int preset);

    const PayoffEditor& Editor() const { return editor_; }
    const PayoffGridGeometry& Geometry() const { return editor_.Geometry; }
    // The page as last drawn (both grids).
    const Canvas& Picture() const { return picture_; }
    void DrawPage();

    std::array<QLabel*, 6> lblPayoffsTitle{};
    QScrollBar* vsbPayoffs = nullptr;
    QLineEdit* txtPayoffs = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeGeometry();
    void DrawPayoffRows();
    void DrawFieldPayoffColumn();
    // Shows the editor's state in its box and the scroll bar, and repaints.
    void ShowEditor();
    bool NavigationKey(int key);

    PayoffEditor editor_;
    Canvas picture_;
    bool showing_ = false;
};
