// The Auto-Bet window: one seat's script in a home-made editor drawn from a back buffer, the
// player list, the Active box and Check Script. The buffer work is the engine's
// (autobet/editing); the window asks the user where a running script is in the way, calls the
// operations, scrolls and redraws.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "platform/canvas/Canvas.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QScrollBar;
class QLabel;
class QListWidget;
class SecondaryWindowFrame;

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
    // The scroll bars' thickness, in pixels.
    static constexpr int BarSize = 17;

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

    // The File menu, the file entries of the Edit menu, the notice and syntax-row options and
    // the Font submenu.
    QMenu* mnuFile = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuPrint = nullptr;
    QAction *mnuCopyTo = nullptr, *mnuPasteFrom = nullptr;
    QAction *mnuShowLoggedMessagesNormal = nullptr, *mnuShowLoggedMessagesHyper = nullptr, *mnuShowSyntaxLists = nullptr;
    QAction *mnuFontItalic = nullptr, *mnuFontBold = nullptr;
    QAction* mnuFontSize[3] = {nullptr, nullptr, nullptr};     // Smaller, Normal, Larger

    // The five syntax pick-lists (Logic, Variables, Modifiers, Functions, Actions): a button
    // that arms the current row, a box with the label showing it, and the list that opens
    // above the box.
    QPushButton *cmdLogic = nullptr, *cmdVariables = nullptr, *cmdModifiers = nullptr, *cmdFunctions = nullptr,
                *cmdAction = nullptr;
    QWidget *picLogic = nullptr, *picVariables = nullptr, *picModifiers = nullptr, *picFunctions = nullptr,
            *picAction = nullptr;
    QLabel *lblLogic = nullptr, *lblVariables = nullptr, *lblModifiers = nullptr, *lblFunctions = nullptr,
           *lblAction = nullptr;
    QListWidget *listLogic = nullptr, *listVariables = nullptr, *listModifiers = nullptr, *listFunctions = nullptr,
                *listAction = nullptr;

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
    void picLoggedBets_KeyUp();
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

    // File menu and the file entries of the Edit menu.
    void mnuFile_Open();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuCopyTo_Click();
    void mnuPasteFrom_Click();

    // Font: 0 smaller, 1 normal (9 points), 2 larger, anything else re-applies the size.
    void mnuFontSize_Click(int index);
    void mnuFontBold_Click();
    void mnuFontItalic_Click();

    // Syntax pick-lists.
    void ShowSyntaxListsVisibility();
    void HideSyntaxLists();
    void ResetSyntaxLabels();
    bool SyntaxPickArmed() const { return pickArmed_; }
    void SetListLogicHeight();
    void SetlistVariablesHeight();
    void SetlistModifiersHeight();
    void SetlistFunctionsHeight();
    void SetListActionHeight();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SecondaryWindowFrame* frame_ = nullptr;
    void CreateControls();
    void CreateMenus();
    void CreateFileMenu();
    std::array<QAction*, 10> EditEntries() const;
    void CreateFontMenu(QMenu* options);
    void CreateSyntaxLists();
    void ApplyEditorFont();
    void SyncOptionMarks();
    bool FormKeyDown(QKeyEvent* event);
    int SyntaxRowHeight(int editorWidth) const;
    void LayOutSyntaxRow(int editorBottom);
    void PaintSyntaxBevels(QPainter& painter);
    bool SyntaxEvent(QObject* watched, QEvent* event);
    void OpenOrCloseSyntaxList(int family);
    void ChooseSyntaxRow(int family);
    void ArmSyntaxPick(int family);
    void DisarmSyntaxPick();
    void SetSyntaxLabelColours(int family, int state);
    void SetSyntaxListHeight(int family);
    void LayOut();
    void MeasureFont();
    void DrawScriptLine(int row);
    void DrawLineNumbers(QPainter& painter);
    void TickCaret();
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
    bool pickArmed_ = false;        // a syntax row waits on the clipboard for a press
    int armedFamily_ = -1;          // whose label shows the armed colours
    // The pick-lists by family (Logic, Variables, Modifiers, Functions, Actions), the same
    // controls as the named ones, and the row each label shows.
    std::array<QPushButton*, 5> syntaxButtons_{};
    std::array<QWidget*, 5> syntaxBoxes_{};
    std::array<QLabel*, 5> syntaxLabels_{};
    std::array<QListWidget*, 5> syntaxLists_{};
    std::array<int, 5> syntaxRows_{};
};

// Opens the window, or brings the open one forward; owned = stays above the main window.
frmAutoBet* ShowAutoBetWindow(QWidget* mainWindow, bool owned);
frmAutoBet* AutoBetWindow();
