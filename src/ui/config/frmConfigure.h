// The Configure dialog: ten pages of table settings on a two-row tab strip that the dialog
// draws and hit-tests itself, with each page's menus, the Alt-key page changes, Ctrl+C /
// Ctrl+V in every text box, and the check before every page change and before closing.
// Each control stores its setting at once; closing brings the derived values into line
// (config/pages/ConfigClosing.h). Pages are ConfigPage classes (ui/config/ConfigPage.h says
// how to add one).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "platform/canvas/Canvas.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class ConfigPage;

class frmConfigure : public QDialog {
    Q_OBJECT
public:
    explicit frmConfigure(QWidget* parent = nullptr);
    ~frmConfigure() override;

    // Shows the page of ConfigTab with its menus and redraws the tab strip.
    void ShowTab();
    // The Bankroll page's refusal without players.
    void NeedAddPlayer();
    // The tab strip's press handling, at (x, y) in pixels of the surface under the menu bar.
    void SurfaceMouseDown(int x, int y);
    // Rebuilds the main window's table picture and shows it.
    static void RedrawTable();

    ConfigPage* Page(int tab) const { return pages_[tab]; }
    QWidget* Surface() const { return surface_; }
    int TabWidth() const { return tabWidth_; }
    int TabHeight() const { return tabHeight_; }
    const Canvas& TabStrip() const { return strip_; }

    // Menus, in the order of the menu bar.
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuPrint = nullptr;
    QAction* mnuPrintAdvPay = nullptr;
    QMenu* mnuOptionsPayoffs = nullptr;
    QAction* mnuRestoreDefaultPayoffs = nullptr;
    QMenu* mnuSetFieldPayoffs = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction *mnuAxes = nullptr, *mnuRestoreDefaultDenoms = nullptr;
    QMenu* mnuOptionsAdvantage = nullptr;
    QAction *mnuCountZeroOutcomes = nullptr, *mnuShowMiscData = nullptr;
    QMenu* mnuOptionsColors = nullptr;
    QAction* mnuHelp = nullptr;
    std::array<QPushButton*, 10> cmdAltKeys{};

    // The bar entry of a menu (shown only on its pages).
    static QAction* BarEntry(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void AltKeyClicked(int page);
    void DrawTabStrip();
    void FocusShownPage();
    void GoToProblem(int page, const struct ConfigProblem& problem);
    bool ClipboardKey(class QLineEdit* box, int key);

    QWidget* surface_ = nullptr;
    std::array<ConfigPage*, 10> pages_{};
    int tabWidth_ = 108;
    int tabHeight_ = 20;
    Canvas strip_;
};

// Game > Configure: shows the dialog modally; once it has closed, every open window refreshes.
void ShowConfigureDialog(QWidget* parent);
// The dialog while it is open (nullptr otherwise).
frmConfigure* OpenConfigureDialog();
