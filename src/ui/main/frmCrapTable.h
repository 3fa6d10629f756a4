// The main window: the drawn table (picLayout) with its live layer, the menu bar, the hover
// amount box, the key-in box, the players' status panels and the three timers. The class
// is implemented over several files by concern:
//   frmCrapTable.cpp         the window, its timers, caption, activation and exit sequence
//   frmCrapTableMenus.cpp    the menu tree and the Game and Action menu commands
//   frmCrapTablePointer.cpp  pointer moves, presses, drags and drops on the table; the hover box
//   frmCrapTableKeys.cpp     the one key handler of the table
//   frmCrapTableKeyIn.cpp    the key-in box
// The decisions themselves (what a code, a press or a key means) live in table/input.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Types.h"

class QAction;
struct MainWindowLayout;
class QMenu;
class TableView;
class frmCrapTable;

// The key-in box: keeps its own editing keys (digits, the point, Backspace, F1) and hands
// every other key to the table's key handler.
class KeyInBox : public QLineEdit {
    Q_OBJECT
public:
    explicit KeyInBox(frmCrapTable* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TypeCharacter(QKeyEvent* event);
    frmCrapTable* owner_;
};

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
    ~frmCrapTable() override;

    // Controls.
    TableView* picLayout = nullptr;
    QLabel* picTools = nullptr;
    std::array<QWidget*, 9> picStatus{};              // [1..8]
    QLabel* picAmt = nullptr;                         // the hover amount box
    KeyInBox* txtEnterBet = nullptr;
    QTimer tmrAmt;                                    // 50 ms: the hover amount box
    // The window's help context: the topic F1 opens (the key-in box's slot while it shows).
    std::int32_t HelpContextId = 0;

    // Menus.
    QMenu* mnuGame = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuShowPath = nullptr;
    QAction *mnuHotKeys = nullptr, *mnuAutoSize = nullptr, *mnuTableMove = nullptr, *mnuConfigure = nullptr;
    QAction* mnuExit = nullptr;
    std::array<QAction*, 10> mnuSaveView{};
    std::array<QAction*, 10> mnuRestoreView{};
    QMenu* mnuPlayers = nullptr;
    QAction *mnuPlayerAdd = nullptr, *mnuPlayerDelete = nullptr, *mnuPlayerMove = nullptr, *mnuPlayerRename = nullptr;
    std::array<QAction*, 5> mnuStatusView{};          // top, bottom, left side, right side, near players
    QMenu* mnuAction = nullptr;
    QAction *mnuRollDice = nullptr, *mnuPassDice = nullptr, *mnuDiceRollFiles = nullptr, *mnuAutoPlay = nullptr;
    QAction *mnuAutoBet = nullptr, *mnuBuyPlaceBet = nullptr, *mnuCallBetOn = nullptr, *mnuCallAllBetsOn = nullptr;
    QAction *mnuCallBetOff = nullptr, *mnuCallAllBetsOff = nullptr, *mnuRemoveBet = nullptr, *mnuRemoveAllBets = nullptr;
    QAction *mnuFlashBets = nullptr, *mnuKeyInBetAmounts = nullptr, *mnuDisplayBetAmounts = nullptr;
    QAction *mnuRollYourOwnNumbers = nullptr, *mnuDisplayPropBets = nullptr;
    QMenu* mnuStatistics = nullptr;
    QAction* mnuSessionsLog = nullptr;
    QAction* mnuEventsLog = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction *mnuContents = nullptr, *mnuAboutCraps = nullptr;
    QAction* mnuAbout = nullptr;                      // the same entry as mnuAboutCraps

    // Checks the status-view entry of the panels' alignment (94 .. 98).
    void CheckStatusView(int alignment);

    // --- Pointer (frmCrapTablePointer.cpp) ---
    // x, y in pixels of picLayout; modifiers 1 Shift, 2 Ctrl, 4 Alt; button 1 left, 2 right, 4 middle.
    void LayoutMouseMove(int button, int modifiers, double x, double y);
    void LayoutMouseDown(int button, int modifiers, double x, double y);
    // The pointer left the table view (for the menu bar, another window or beyond the
    // window): it stands on no spot, so the hover amount box goes.
    void LayoutMouseLeave();
    void LayoutDragDrop(double x, double y);
    // A drag that ends where nothing takes it: its state is cleared.
    void AbandonDrag();
    void AmountTimerTick();

    // --- Keys (frmCrapTableKeys.cpp) ---
    // The one key handler: virtual-key code and modifier value.
    void Form_KeyDown(std::int32_t key, std::int32_t modifiers, bool fromDicePad = false);

    // --- Key-in box (frmCrapTableKeyIn.cpp) ---
    void PositionBetEntryBox();
    bool KeyInBoxShown() const;
    // Commits the typed amount; false when the rules refused or trimmed it (a message was shown).
    bool CommitEnteredBet();
    void MoveKeyInBox(std::int32_t arrowKey);
    void FocusKeyInBox();

    // --- Commands (frmCrapTableMenus.cpp) ---
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuRollDice_Click();
    void mnuPassDice_Click();
    void mnuSaveView_Click(int view);
    void mnuRestoreView_Click(int view);
    void mnuAutoSize_Click();
    void mnuTableMove_Click();
    // The one-bet commands; fromKey: given by their shortcut (act at once on the spot).
    void mnuBuyPlaceBet_Click(bool fromKey);
    void mnuCallBetOn_Click(bool fromKey);
    void mnuCallBetOff_Click(bool fromKey);
    void mnuRemoveBet_Click(bool fromKey);
    void mnuCallAllBets_Click(bool on);
    void mnuRemoveAllBets_Click();
    void mnuFlashBets_Click();
    void mnuKeyInBetAmounts_Click();
    void mnuDisplayBetAmounts_Click();
    void mnuDisplayPropBets_Click();
    void mnuAction_Open();
    // The windows of automatic play: the dice pad (F12), Auto-Play (F3), Hot-Keys.
    void mnuRollYourOwnNumbers_Click();
    // The Auto-Play and Auto-Bet windows: opened, or brought to the front when open; a window
    // opened with Ctrl held is owned by the main window.
    void mnuAutoPlay_Click(bool ownedByMain);
    void mnuAutoBet_Click(bool ownedByMain);
    void mnuGame_Open();
    void mnuStatistics_Open();
    // Shows the New Session dialog and returns its answer (2 for Cancel); tests put their own
    // in its place.
    std::function<std::int32_t()> ShowNewSessionDialog;

    // --- Window (frmCrapTable.cpp) ---
    void PromptSaveAutoBetScript(SeatIndex seat);
    void PromptSaveSession();
    void PromptSaveProbabilities();
    void RestartResizeTimer();
    // Starts the exit sequence (unless it runs or is about to); the window closes when the
    // sequence lets it.
    void RequestExit();
    // Closes the window and ends the program after the system's ending wrote what the exit
    // writes (ui/main/SystemEnd): no question is asked.
    void CloseAfterSystemEnd();
    void SetCaptionByRules();
    // The deferred resize's work (the 200 ms tick).
    void ResizeTimerTick();
    // True while a roll, a compile or a script is running: commands wait for it to unwind.
    static bool Busy();
    // Runs the command now, or once the running roll, compile or script has unwound.
    void RunWhenIdle(std::function<void()> command);

    // The questions that guard the table's commands: Hyper-Drive, then a running script.
    // True when one was asked (the command does nothing more).
    bool AskInterruptScript();         // while a script runs: asks to interrupt it; true when asked
    bool AskStopHyperDriveOrScript();
    // The menus' stop question: automatic rolling (either form), then a running script.
    bool AskStopQuestion();

    // The window's outer place and size in window units (for the game file), and placing
    // it there again: exactly, also when a window manager's frame appears only after the
    // window is shown.
    void CaptureWindowPlace(MainWindowLayout& layout) const;
    void PlaceWindowFrom(const MainWindowLayout& layout);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void InstallWindowHooks();
    void RedrawTable();
    // Whether the exit sequence may close (the questions answered, the game written).
    bool RunExitSequence();
    void BeginBetDrag(BetSlot slot, Money before);

    bool exitApproved_ = false;
    bool exitQueued_ = false;
    bool exitRunning_ = false;
    bool quitRequested_ = false;
    QTimer idleTimer_;
    std::vector<std::function<void()>> idleCommands_;
    bool mouseDown_ = false;
};

// The stop questions, for every window: true when one was asked (the caller then does
// nothing more). Automatic rolling in either form, then a running script; Hyper-Drive only,
// then a running script; a running script alone.
bool AskStopAutomaticPlayQuestion();
bool AskStopHyperDriveOrScriptQuestion();
bool AskInterruptScriptQuestion();
// A menu whose opening asked one of them closes again, whatever the answer: the press that
// opened it chooses nothing, so no entry enabled before the rolling began can be chosen.
void CloseMenuAfterStopQuestion(QMenu* menu);

// The one main window, created on first use.
frmCrapTable* MainTableWindow();
bool MainTableWindowExists();

// Qt key and modifiers as the table's virtual-key code and modifier value (0 for keys the
// table does not know).
std::int32_t VirtualKeyOf(const QKeyEvent* event);
std::int32_t ModifierValueOf(Qt::KeyboardModifiers modifiers);
