// The Auto-Bet window: one seat's script in a home-made editor drawn from a back buffer, the
// player list, the Active box and Check Script. The buffer work is the engine's
// (autobet/editing); the window asks the user where a running script is in the way, calls the
// operations, scrolls and redraws.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "platform/canvas/Canvas.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QScrollBar;
class frmAutoBet;
class frmFindReplace;

// picLoggedBets: the editor surface. Shows the window's build picture; hands keys, presses
// and focus to the window.
class ScriptView : public QWidget {
public:
    explicit ScriptView(frmAutoBet* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }     // Tab indents

private:
    frmAutoBet* owner_;
};

class frmAutoBet : public QMainWindow {
    Q_OBJECT
public:
    explicit frmAutoBet(QWidget* owner = nullptr);
    ~frmAutoBet() override;

    QComboBox* cmbPlayer = nullptr;
    QCheckBox* chkAutoBetsActive = nullptr;
    QPushButton* cmdCheckScript = nullptr;
    ScriptView* picLoggedBets = nullptr;
    QScrollBar* vsbScript = nullptr;
    QScrollBar* hsbScript = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr,
            *mnuSelectAll = nullptr, *mnuFind = nullptr, *mnuFindNext = nullptr, *mnuFindPrevious = nullptr;
    frmFindReplace* FindReplace = nullptr;     // created hidden at the first search
    QAction *mnuShowSteps = nullptr, *mnuShowLineNumbers = nullptr, *mnuAutoIndent = nullptr,
            *mnuHighlight = nullptr, *mnuActivateAllScripts = nullptr, *mnuDeactivateAllScripts = nullptr;
    QTimer tmrCursor;

    // The view (public operations of the window).
    void RefreshAutoBetWindow();
    void DisplayAllLoggedLines();
    void ScrollinView();
    void SetHScroll1Max();
    void SetchkActiveColor();
    int LineHeight() const { return lineHeight_; }
    int CellWidth() const { return cellWidth_; }
    const Canvas& BuildPicture() const { return build_; }

    // Keys, characters and presses of the editor surface (key codes and shift bits of
    // autobet/editing/EditorBuffer.h).
    void picLoggedBets_KeyDown(int key, int shift);
    void picLoggedBets_KeyPress(int code);
    void picLoggedBets_MouseDown(int button, int shift, int x, int y);
    void picLoggedBets_MouseMove(int button, int x, int y);
    void picLoggedBets_DblClick();
    void EditorFocusChanged(bool focused);

    // Commands.
    void cmdCheckScript_Click();
    void chkAutoBetsActive_Click();
    void cmbPlayer_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    void mnuEdit_Open();
    void mnuFind_Click();
    void mnuFindNext_Click();
    void mnuFindPrevious_Click();
    // While a script runs: asks whether to interrupt it; false when the edit must not go on.
    bool MayEditScript() { return MayChangeScript("You can't edit a script while auto-betting is active."); }
    void mnuActivateAllScripts_Click();
    void mnuDeactivateAllScripts_Click();
    void OfferScriptInitialization(int seat);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void LayOut();
    void MeasureFont();
    void DrawScriptLine(int row);
    void DrawLineNumbers(QPainter& painter);
    void TickCaret();
    void StoreRectangle();
    void WindowMouseDown();
    bool NoPlayer();
    bool MayChangeScript(const char* firstSentence);
    bool ScriptWorkRefused();
    int Page() const;

    Canvas build_;
    Canvas caretOff_, caretOn_;
    int lineHeight_ = 14;
    int cellWidth_ = 7;
    int caretX_ = 0, caretY_ = -40;
    int blink_ = 3;                 // 0 shown (hidden next), 1 hidden (shown next), 3 off
    bool adjustingScrollBars_ = false;
    bool destroying_ = false;       // focus moves while the widgets go draw nothing
};

// Opens the window, or brings the open one forward; owned = stays above the main window.
frmAutoBet* ShowAutoBetWindow(QWidget* mainWindow, bool owned);
frmAutoBet* AutoBetWindow();
