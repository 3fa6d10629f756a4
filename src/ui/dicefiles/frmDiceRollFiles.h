// The Dice Roll Files window: the open dice roll file as a scrolling list of rolls (Basic or
// Multi-column), with the panels of the roll counters and next-roll box, the recorder
// buttons, the keyed-roll buttons and the output options, and its File, Edit, Display,
// Highlight and Help menus. The window only shows and edits: the file stays open and the
// recorder keeps its mode while it is closed. Implemented over three files:
//   frmDiceRollFiles.cpp       the frame, layout, refresh, menus and panels
//   frmDiceRollFilesList.cpp   the roll list: drawing, keys, clicks, the next-roll box
//   frmDiceRollFilesPrint.cpp  printing the selected rolls
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>

#include "dicefiles/DiceRollList.h"
#include "platform/canvas/Canvas.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class frmDiceRollFiles;
class frmCrapTable;

// picDiceRolls: shows what the list was drawn into, in one copy.
class DiceRollListView : public QWidget {
    Q_OBJECT
public:
    explicit DiceRollListView(frmDiceRollFiles* owner);
    QImage Shown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmDiceRollFiles* owner_;
};

// picRecorder(i): one of the OFF, RECORD, PLAY buttons.
class RecorderButton : public QWidget {
    Q_OBJECT
public:
    RecorderButton(frmDiceRollFiles* owner, int index);
    QImage Face;
    int Index;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    frmDiceRollFiles* owner_;
};

class SecondaryWindowFrame;

class frmDiceRollFiles : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDiceRollFiles(QWidget* parent = nullptr);
    ~frmDiceRollFiles() override;

    // Controls.
    std::array<QLabel*, 4> lblTitle{};
    DiceRollListView* picDiceRolls = nullptr;
    QScrollBar* vsbDiceRolls = nullptr;
    Canvas picDiceRollsBuild;
    QGroupBox *Frame2 = nullptr, *FrameRecorder = nullptr, *Frame3 = nullptr, *FrameOutput = nullptr;
    QLabel *lblTotalNumRolls = nullptr, *lblNumRollsSelected = nullptr, *lblLastRollNum = nullptr;
    QLineEdit* txtNextRollNum = nullptr;
    std::array<RecorderButton*, 3> picRecorder{};
    std::array<QPushButton*, 36> cmdRollNumbers{};
    QPushButton* cmdRandomNum = nullptr;
    std::array<QRadioButton*, 2> optInsertRolls{};
    QLineEdit* txtDiceRollOutputFormat = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLineEdit* txtFontSize = nullptr;
    std::array<QLabel*, 2> Image1{};

    // Menus.
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuDisplay = nullptr, *mnuHighlight = nullptr;
    QAction *mnuNewOpen = nullptr, *mnuClose = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr, *mnuSelectAll = nullptr;
    QMenu *mnuCopyTo = nullptr, *mnuPasteFrom = nullptr;
    QAction *mnuCopyToRollFile = nullptr, *mnuCopyToTextFile = nullptr, *mnuPasteFromRollFile = nullptr,
            *mnuPasteFromTextFile = nullptr;
    QAction *mnuBasic = nullptr, *mnuMultiColumn = nullptr, *mnuDisplayRollNums = nullptr,
            *mnuDisplayIndividualDice = nullptr, *mnuDisplayDiceTotal = nullptr, *mnuFormatOutput = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    std::array<QAction*, 4> mnuAutoScroll{};
    std::array<QAction*, 8> mnuColors{};
    QAction *mnuClearAll = nullptr, *mnuHighliteAll = nullptr;
    std::array<QAction*, 11> mnuAll{};
    std::array<std::array<QAction*, 6>, 6> mnuPip{};   // [die 1 - 1][die 2 - 1]
    QAction* mnuHelp = nullptr;

    // --- Frame (frmDiceRollFiles.cpp) ---
    void RefreshDiceRollFilesWindow();
    void UpdateDiceRollFilesWindow();
    void LayOutWindow();
    void vsbDiceRolls_change();
    void vsbDiceRolls_scroll(int value);
    void DrawRecorderButtons();
    void picRecorder_Press(int index);
    void cmdRollNumbers_Click(int k);
    void cmdRandomNum_Click();
    // The File and Edit menus opening: false when the stop question was asked instead, the
    // entries then keeping their earlier states and nothing more to be done.
    bool mnuFile_Open();
    bool mnuEdit_Open();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    void mnuClose_Click();
    void mnuNewOpen_Click();
    void mnuDisplay_Open();
    void mnuHighlight_Open();
    void mnuFontSize_Click(int index);
    void mnuAutoScroll_Click(int index);
    void mnuFormatOutput_Click();
    void mnuBasic_Click();
    void mnuMultiColumn_Click();
    void mnuDisplayFlag_Click(std::int32_t bit, QAction* entry);
    void mnuColors_Click(int index);
    void mnuClearAll_Click();
    void mnuHighliteAll_Click();
    void mnuAll_Click(int index);
    void mnuPip_Click(int die1, int die2);
    void Image1_Click();
    void SetHiLite();
    // The layout now in force.
    const DiceRollLayout& Layout() const { return layout_; }
    std::int32_t PageStep() const { return layout_.PageStep; }

    // --- List (frmDiceRollFilesList.cpp) ---
    void picDiceRolls_Paint();
    void picDiceRolls_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void picDiceRolls_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void txtNextRollNum_Enter();
    // The window's own keys (all controls); true when the key is used up.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    // --- Print (frmDiceRollFilesPrint.cpp) ---
    void cmdPrint_Click();

    // The scroll bar's remembered value (0: none).
    std::int32_t BarRemembered = 0;
    // The list font's point size as it stands.
    double ListFontSize = 9.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ShowCounts();
    void SetFontChecks();
    void AfterListEdit();
    void SetBarValue(std::int32_t value);

    DiceRollLayout layout_;
    SecondaryWindowFrame* frame_ = nullptr;
    bool resizing_ = false;
    bool scrolling_ = false;
    bool refreshing_ = false;
};

// Opens the window from the main window's menu (restored when minimised; owned by the main
// window when Ctrl is held) and installs its refresh hooks.
void ShowDiceRollFilesWindow(QWidget* mainWindow, bool owned);
// Action > Dice Roll Files (F8): an amount being keyed in is applied first; Ctrl held owns the
// window by the main window.
void OpenDiceRollFilesWindow(frmCrapTable* main);
frmDiceRollFiles* DiceRollFilesWindow();   // nullptr while closed
void InstallDiceRollFilesWindowHooks();
