// One page of the Configure dialog (frmConfigure): a borderless light grey box under the tab
// strip, measured in pixels.
//
// Adding a page:
//   1. Write src/ui/config/<Name>Page.{h,cpp} with a class derived from ConfigPage. Build every
//      control in the constructor (pixel places on the page, PageWidth x PageHeight); text
//      boxes built there get the dialog's Ctrl+C / Ctrl+V handling.
//   2. Override LoadControls() to copy the settings into the controls (the dialog raises
//      Configure.FillingControls around it), and whichever of FocusField, CommitPendingEntry,
//      GatherClosingInputs, PageShown and FocusTarget the page needs.
//   3. In frmConfigure.cpp, return the page from MakePage() for its ConfigTab. The page's
//      menus are the dialog's (mnuFile, mnuOptions, ...): connect their entries in the page's
//      constructor and enable them; the dialog shows and hides the menus with the page.
// Engine decisions (what a change means for the game) belong in config/pages, not here.
#pragma once

#include <QWidget>

#include "config/pages/ConfigClosing.h"
#include "config/pages/ConfigValidation.h"

class frmConfigure;
class QLineEdit;

class ConfigPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int PageWidth = 577;     // 8655 x 5415 window units
    static constexpr int PageHeight = 361;

    ConfigPage(frmConfigure* dialog, int tab);

    int Tab() const { return tab_; }
    frmConfigure* Dialog() const { return dialog_; }

    // Copies the settings into the controls when the dialog opens.
    virtual void LoadControls() {}
    // The configuration check failed on one of this page's fields: show it and give it the focus.
    virtual void FocusField(const ConfigProblem& problem) { (void)problem; }
    // Stores a value still being typed (the Checks/Dice roll rate, the payoff editor); false
    // when it was refused (the page has shown why).
    virtual bool CommitPendingEntry() { return true; }
    // What the page hands to the closing of the dialog.
    virtual void GatherClosingInputs(ConfigClosingInputs& inputs) { (void)inputs; }
    // The page has just been shown.
    virtual void PageShown() {}
    // A press on the dialog's own surface (outside the pages), before the page change.
    virtual void DialogSurfacePressed() {}
    // The control that takes the focus when the page is shown; nullptr gives it to the page's
    // first control.
    virtual QWidget* FocusTarget() { return nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A press on the page's blank area or on one of its labels does nothing: it stays on the
    // page and never reaches the dialog's surface (which runs the configuration check).
    void mousePressEvent(QMouseEvent* event) override;
    // Draws the sunken two-pixel bevel just outside a child box of the page.
    void BevelAround(QPainter& painter, const QWidget* box);

private:
    frmConfigure* dialog_;
    int tab_;
};

// The dialog's setting text boxes: the whole text selected on focus, every key through the
// numeric key filter (decimals, minus, maximum length), the text coloured by its sign.
QLineEdit* MakeSettingBox(QWidget* parent, int left, int top, int width, int decimals, bool allowMinus, int maxLength);
// A cyan box grouping controls on a page (the page paints a sunken bevel round it).
QWidget* MakeCyanBox(QWidget* parent, int left, int top, int width, int height);
// The plain decimal text of an amount ("2.5", "1000").
QString PlainText(long long money);
