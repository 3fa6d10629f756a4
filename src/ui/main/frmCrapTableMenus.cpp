// The main window's menu tree and the commands of its Game and Action menus.
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "core/CoreState.h"
#include "core/Errors.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "core/GameState.h"
#include "game/ScriptServices.h"
#include "game/Seats.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dice/RollStages.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/BetOperations.h"
#include "rules/RulesState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/LiveLayer.h"
#include "table/input/TableInput.h"
#include "ui/config/frmConfigure.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/TableView.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMove.h"
#include "ui/main/frmPath.h"
#include "ui/main/frmCrapTable.h"
#include "stats/StatisticsReports.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmNew.h"
#include "ui/logs/frmSessions.h"
#include "ui/SecondaryWindow.h"
#include "ui/stats/StatsWindows.h"

namespace {
QAction* AddEntry(QMenu* menu, const char* caption, const char* key = nullptr)
{
    // Qt shows the text after a tab in the menu's shortcut column. It is a label only: no shortcut
    // is set on the action, so the key itself travels through Form_KeyDown. A change of key
    // therefore has to be made in the key decisions as well as in the caption.
    QString text = QString::fromUtf8(caption);
    if (key != nullptr) text += QLatin1Char('\t') + QString::fromUtf8(key);
    return menu->addAction(text);
}

void RegisterSessionFileActions()
{
    // The chosen name becomes the game's only once the game was written to it, so a failed
    // save keeps the old name.
    RegisterFileDialogAction("Save Session File As", {false, [](const std::string& path) {
                                 // Accepts a free name at once and a taken one after the user
                                 // agrees to overwrite it. Nothing is written here;
                                 // mnuSaveAs_Click saves once the dialog has answered OK.
                                 return !NameIsTaken(path) || AskToOverwrite(path, "Save Session File As", 105);
                             }});
    // Unlike the session entry, this one writes the file inside the callback, so its answer also
    // tells whether the write worked. A refused overwrite and a failed write both return false;
    // the failure is first recorded and shown with the path and the error text.
    RegisterFileDialogAction("Save Probability File As", {false, [](const std::string& path) {
                                 RequireFileDialogPath(path);
                                 if (NameIsTaken(path) && !AskToOverwrite(path, "Save Probability File As", 600)) return false;
                                 std::string error;
                                 if (SaveProbabilityFile(path, error)) return true;
                                 RecordError(error, WriteErrorNumber(error), "Save Probability File As");
                                 AskUser("The probability file could not be saved:\r\r" + path + "\r\r" + error,
                                         "Save Probability File As", 600, 513);
                                 return false;
                             }});
}

void SetPendingAction(std::int32_t action)
{
    // A value above 0 is a command waiting for its bet; 0 means none. The menu openings and
    // Form_KeyDown test for above 0 to drop it.
    Rules.PendingTableAction = action;
}
} // namespace

void frmCrapTable::CreateMenus()
{
    RegisterSessionFileActions();
    // The leading :: picks the free function; without it the name would find the member being
    // assigned here. mnuNew_Click calls through the member, so a replacement put there later takes
    // effect.
    ShowNewSessionDialog = [this] { return ::ShowNewSessionDialog(this); };

    // Game.
    mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    connect(mnuGame, &QMenu::aboutToShow, this, [this] { mnuGame_Open(); });
    mnuNew = AddEntry(mnuGame, "&New");
    // New, Open, Save, Save As and Configure go through RunWhenIdle, because a menu can be used
    // while a roll, a compile or a script is still on the stack. They then start after it has
    // unwound, not in the middle of its work.
    connect(mnuNew, &QAction::triggered, this, [this] { RunWhenIdle([this] { mnuNew_Click(); }); });
    mnuOpen = AddEntry(mnuGame, "&Open ...");
    connect(mnuOpen, &QAction::triggered, this, [this] { RunWhenIdle([this] { mnuOpen_Click(); }); });
    mnuSave = AddEntry(mnuGame, "&Save");
    connect(mnuSave, &QAction::triggered, this, [this] { RunWhenIdle([this] { mnuSave_Click(); }); });
    mnuSaveAs = AddEntry(mnuGame, "Sa&ve As ...");
    connect(mnuSaveAs, &QAction::triggered, this, [this] { RunWhenIdle([this] { mnuSaveAs_Click(); }); });
    mnuShowPath = AddEntry(mnuGame, "Show &Path ...");
    connect(mnuShowPath, &QAction::triggered, this, [this] { ShowPathWindow(this); });
    mnuGame->addSeparator();
    mnuHotKeys = AddEntry(mnuGame, "&Hot-Keys ...");
    connect(mnuHotKeys, &QAction::triggered, this, [this] {
        ShowHotKeysWindow(this, OpenOwnedByMainWindow());
    });
    QMenu* position = mnuGame->addMenu(QStringLiteral("&Table Position"));
    mnuAutoSize = AddEntry(position, "&Auto-size/center");
    mnuAutoSize->setCheckable(true);
    connect(mnuAutoSize, &QAction::triggered, this, [this] { mnuAutoSize_Click(); });
    mnuTableMove = AddEntry(position, "&Zoom/rotate/move table", "Z");
    mnuTableMove->setCheckable(true);
    connect(mnuTableMove, &QAction::triggered, this, [this] { mnuTableMove_Click(); });
    QMenu* saveViews = position->addMenu(QStringLiteral("&Save"));
    QMenu* restoreViews = position->addMenu(QStringLiteral("&Restore"));
    // The number is captured by value, so each entry keeps its own view. Both %1 marks take the
    // same number: for n = 3 the text is "View &3", a tab and "Shift+3".
    for (int n = 0; n < 10; ++n) {
        mnuSaveView[n] = saveViews->addAction(QStringLiteral("View &%1\tShift+%1").arg(n));
        connect(mnuSaveView[n], &QAction::triggered, this, [this, n] { mnuSaveView_Click(n); });
        mnuRestoreView[n] = restoreViews->addAction(QStringLiteral("View &%1\tCtrl+%1").arg(n));
        connect(mnuRestoreView[n], &QAction::triggered, this, [this, n] { mnuRestoreView_Click(n); });
    }
    mnuConfigure = AddEntry(mnuGame, "&Configure ...");
    connect(mnuConfigure, &QAction::triggered, this, [this] { RunWhenIdle([this] { ShowConfigureDialog(this); }); });
    mnuGame->addSeparator();
    mnuExit = AddEntry(mnuGame, "E&xit");
    // Goes through the window's close, so the menu entry and the window's own close button both
    // end in closeEvent.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    // Players.
    mnuPlayers = menuBar()->addMenu(QStringLiteral("&Players"));
    connect(mnuPlayers, &QMenu::aboutToShow, this, [this] {
        bool addEnabled = true, othersEnabled = true;
        // A true answer means a stop question was asked. The menu then closes and its entries keep
        // their old state; otherwise the two flags, filled by the call, decide which entries can
        // be chosen.
        if (OpenPlayersMenu(addEnabled, othersEnabled)) {
            CloseMenuAfterStopQuestion(mnuPlayers);
            return;
        }
        mnuPlayerAdd->setEnabled(addEnabled);
        for (QAction* entry : {mnuPlayerDelete, mnuPlayerMove, mnuPlayerRename}) entry->setEnabled(othersEnabled);
    });
    mnuPlayerAdd = AddEntry(mnuPlayers, "&Add (Buy in)");
    connect(mnuPlayerAdd, &QAction::triggered, this, [] { ShowAddPlayerHint(); });
    mnuPlayerDelete = AddEntry(mnuPlayers, "&Remove (Cash out)");
    connect(mnuPlayerDelete, &QAction::triggered, this, [this] {
        // Cashing out waits for a running roll or script to unwind, and the redraw sits inside the
        // same command so that it follows the cash-out, however late that comes.
        RunWhenIdle([this] {
            CashOutCurrentPlayer();
            RedrawTable();
        });
    });
    mnuPlayerMove = AddEntry(mnuPlayers, "&Move");
    connect(mnuPlayerMove, &QAction::triggered, this, [this] {
        RequestPlayerMove();
        RedrawTable();
    });
    mnuPlayerRename = AddEntry(mnuPlayers, "Re&name");
    connect(mnuPlayerRename, &QAction::triggered, this, [this] {
        RenameCurrentPlayer();
        RedrawTable();
    });
    mnuPlayers->addSeparator();
    QMenu* status = mnuPlayers->addMenu(QStringLiteral("St&atus boxes"));
    auto* statusGroup = new QActionGroup(this);
    // At most one entry is checked, but the user may also uncheck the current one. That is why the
    // handler below passes on the checked state and not just the entry's index.
    statusGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The position in this list is the index given to StatusViewChosen and the index in
    // mnuStatusView, so the order is part of the meaning and cannot be changed for looks.
    const char* statusCaptions[5] = {"Align at &top of window", "Align at &bottom of window",
                                     "Align at &left-side of window", "Align at &right-side of window",
                                     "Place &near individual players"};
    for (int k = 0; k < 5; ++k) {
        mnuStatusView[k] = status->addAction(QString::fromLatin1(statusCaptions[k]));
        mnuStatusView[k]->setCheckable(true);
        statusGroup->addAction(mnuStatusView[k]);
        connect(mnuStatusView[k], &QAction::triggered, this,
                [k](bool checked) { StatusViewChosen(AllStatusPanels(), k, checked); });
    }

    // Action.
    mnuAction = menuBar()->addMenu(QStringLiteral("&Action"));
    connect(mnuAction, &QMenu::aboutToShow, this, [this] { mnuAction_Open(); });
    mnuRollDice = AddEntry(mnuAction, "&Roll the dice  (Right mouse button)", "F2");
    connect(mnuRollDice, &QAction::triggered, this, [this] { mnuRollDice_Click(); });
    mnuPassDice = AddEntry(mnuAction, "&Pass the dice", "P");
    connect(mnuPassDice, &QAction::triggered, this, [this] { mnuPassDice_Click(); });
    mnuDiceRollFiles = AddEntry(mnuAction, "&Dice Roll Files ...", "F8");
    connect(mnuDiceRollFiles, &QAction::triggered, this, [this] { OpenDiceRollFilesWindow(this); });
    mnuAutoPlay = AddEntry(mnuAction, "Auto-&Play ...", "F3");
    connect(mnuAutoPlay, &QAction::triggered, this, [this] {
        mnuAutoPlay_Click(OpenOwnedByMainWindow());
    });
    mnuAutoBet = AddEntry(mnuAction, "Auto-&Bet ...", "F4");
    connect(mnuAutoBet, &QAction::triggered, this, [this] {
        mnuAutoBet_Click(OpenOwnedByMainWindow());
    });
    mnuAction->addSeparator();
    mnuBuyPlaceBet = AddEntry(mnuAction, "\"B&uy\" Place bet", "F5");
    // False because the pointer is on the menu, not on a bet: the command is armed and waits for
    // one to be picked.
    connect(mnuBuyPlaceBet, &QAction::triggered, this, [this] { mnuBuyPlaceBet_Click(false); });
    mnuAction->addSeparator();
    mnuCallBetOn = AddEntry(mnuAction, "Call bet \"O&N\"", "F6");
    connect(mnuCallBetOn, &QAction::triggered, this, [this] { mnuCallBetOn_Click(false); });
    mnuCallAllBetsOn = AddEntry(mnuAction, "Call &all bets \"ON\"", "Shift+F6");
    connect(mnuCallAllBetsOn, &QAction::triggered, this, [this] { mnuCallAllBets_Click(true); });
    mnuCallBetOff = AddEntry(mnuAction, "Call bet \"O&FF\"", "F7");
    connect(mnuCallBetOff, &QAction::triggered, this, [this] { mnuCallBetOff_Click(false); });
    mnuCallAllBetsOff = AddEntry(mnuAction, "Call a&ll bets \"OFF\"", "Shift+F7");
    connect(mnuCallAllBetsOff, &QAction::triggered, this, [this] { mnuCallAllBets_Click(false); });
    mnuAction->addSeparator();
    mnuRemoveBet = AddEntry(mnuAction, "Re&move bet", "Del");
    connect(mnuRemoveBet, &QAction::triggered, this, [this] { mnuRemoveBet_Click(false); });
    mnuRemoveAllBets = AddEntry(mnuAction, "Remo&ve all bets", "Shift+Del");
    connect(mnuRemoveAllBets, &QAction::triggered, this, [this] { mnuRemoveAllBets_Click(); });
    mnuAction->addSeparator();
    mnuFlashBets = AddEntry(mnuAction, "&Flash bets", "Space bar");
    mnuFlashBets->setCheckable(true);
    connect(mnuFlashBets, &QAction::triggered, this, [this] {
        // Qt has already flipped the mark when triggered arrives, and the command flips it too.
        // Undoing Qt's flip leaves one change: an unchecked entry goes checked, unchecked,
        // checked. The shortcut key calls the command directly, without Qt's flip, and so also
        // changes it once. The two entries below work the same way.
        mnuFlashBets->setChecked(!mnuFlashBets->isChecked());   // the command flips it
        mnuFlashBets_Click();
    });
    mnuKeyInBetAmounts = AddEntry(mnuAction, "&Key-in bet amounts", "F9");
    mnuKeyInBetAmounts->setCheckable(true);
    connect(mnuKeyInBetAmounts, &QAction::triggered, this, [this] {
        mnuKeyInBetAmounts->setChecked(!mnuKeyInBetAmounts->isChecked());
        mnuKeyInBetAmounts_Click();
    });
    mnuDisplayBetAmounts = AddEntry(mnuAction, "D&isplay bets as numbers", "F11");
    mnuDisplayBetAmounts->setCheckable(true);
    connect(mnuDisplayBetAmounts, &QAction::triggered, this, [this] {
        mnuDisplayBetAmounts->setChecked(!mnuDisplayBetAmounts->isChecked());
        mnuDisplayBetAmounts_Click();
    });
    mnuRollYourOwnNumbers = AddEntry(mnuAction, "Roll your o&wn numbers", "F12");
    mnuRollYourOwnNumbers->setCheckable(true);
    // No flip has to be undone here: the command sets the mark from whether the dice pad is open,
    // whatever Qt made of it.
    connect(mnuRollYourOwnNumbers, &QAction::triggered, this, [this] { mnuRollYourOwnNumbers_Click(); });
    mnuDisplayPropBets = AddEntry(mnuAction, "Display &center prop bets", "C");
    connect(mnuDisplayPropBets, &QAction::triggered, this, [this] { mnuDisplayPropBets_Click(); });

    // Statistics.
    mnuStatistics = menuBar()->addMenu(QStringLiteral("&Statistics"));
    connect(mnuStatistics, &QMenu::aboutToShow, this, [this] { mnuStatistics_Open(); });
    mnuSessionsLog = AddEntry(mnuStatistics, "&Sessions Log ...");
    connect(mnuSessionsLog, &QAction::triggered, this, [this] { ShowSessionsWindow(this); });
    mnuEventsLog = AddEntry(mnuStatistics, "E&vents Log ...");
    connect(mnuEventsLog, &QAction::triggered, this, [this] { ShowEventsLogWindow(this); });
    mnuStatistics->addSeparator();
    // A statistics window opens modeless; with Ctrl held it is owned by the main window.
    auto addStatistics = [this](const char* caption, StatsWindowKind kind) {
        QAction* entry = AddEntry(mnuStatistics, caption);
        // The kind is captured by value, because the parameter is gone when the entry is chosen.
        // The owner is worked out at that moment too, so a Ctrl held at the click counts.
        connect(entry, &QAction::triggered, this, [this, kind] {
            ShowStatisticsWindow(kind, SecondaryWindowOwner(this));
        });
    };
    addStatistics("&Summary ...", StatsWindowKind::Summary);
    addStatistics("&Hands ...", StatsWindowKind::Hands);
    addStatistics("&Bankroll ...", StatsWindowKind::Bankroll);
    mnuStatistics->addSeparator();
    addStatistics("Roll &Totals ...", StatsWindowKind::RollTotals);
    addStatistics("Roll &Frequencies ...", StatsWindowKind::RollFrequencies);
    mnuStatistics->addSeparator();
    addStatistics("Bet R&esults ...", StatsWindowKind::BetResults);
    addStatistics("Bet T&rends ...", StatsWindowKind::BetTrends);
    mnuStatistics->addSeparator();
    addStatistics("&CheckStacks ...", StatsWindowKind::CheckStacks);

    // Help.
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    // Help needs the same preparation as Statistics, a dropped pending command and a committed
    // key-in amount, so it shares that handler.
    connect(mnuHelp, &QMenu::aboutToShow, this, [this] { mnuStatistics_Open(); });
    mnuContents = AddEntry(mnuHelp, "&Contents ...");
    connect(mnuContents, &QAction::triggered, this, [] { ShowHelpTopic(0); });   // the default topic
    mnuAboutCraps = AddEntry(mnuHelp, "&About Kolvarin ...");
    connect(mnuAboutCraps, &QAction::triggered, this, [this] { ShowAboutWindow(this); });
    mnuAbout = mnuAboutCraps;
}

void frmCrapTable::mnuAutoPlay_Click(bool ownedByMain) { ShowAutoPlayWindow(this, ownedByMain); }

void frmCrapTable::mnuAutoBet_Click(bool ownedByMain) { ShowAutoBetWindow(this, ownedByMain); }

void frmCrapTable::mnuRollYourOwnNumbers_Click()
{
    ToggleDicePad(this);
    // The mark follows the window, not the click, so it comes out right from the menu and from F12
    // alike.
    mnuRollYourOwnNumbers->setChecked(DicePadWindow() != nullptr);
}

// --- Opening menus ----------------------------------------------------------------------

void frmCrapTable::mnuGame_Open()
{
    // The question comes first: when one was asked, the pending command and the typed amount stay
    // as they were. Otherwise the rest is the common preparation in mnuStatistics_Open.
    if (AskStopQuestion()) {
        CloseMenuAfterStopQuestion(mnuGame);
        return;
    }
    mnuStatistics_Open();
}

void frmCrapTable::mnuStatistics_Open()
{
    // Serves the Game, Statistics and Help menus. Opening one of them gives up a bet command that
    // was waiting for its bet; the redraw is needed only when there was one.
    if (Rules.PendingTableAction > 0) {
        SetPendingAction(0);
        RedrawTable();
    }
    // The result is not used: a refused or trimmed amount has already shown its message, and the
    // menu opens all the same.
    if (KeyInBoxShown()) CommitEnteredBet();
}

void frmCrapTable::mnuAction_Open()
{
    // Drops a waiting command like the other menus but leaves the typed amount alone. The one-bet
    // commands, the two call-all commands and the key-in switch commit it themselves and stop when
    // it is refused, which an opening menu could not do for them.
    if (Rules.PendingTableAction > 0) {
        SetPendingAction(0);
        RedrawTable();
    }
}

// --- Game menu ----------------------------------------------------------------------------

namespace {
// The save questions of New and Open (scripts, probabilities, the session); false when one
// was cancelled.
bool AskTheSaveQuestions(frmCrapTable* w, bool sessionToo)
{
    // The prompts return nothing, so the answer is read from Messages.MessageAnswer right after
    // each, before another message can replace it. A Cancel ends the round: at seat 3 it leaves
    // seats 4 to 8, the probabilities and the session unasked. What was saved before it stays
    // saved.
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        w->PromptSaveAutoBetScript(seat);
        if (Messages.MessageAnswer == AnswerCancel) return false;
    }
    w->PromptSaveProbabilities();
    if (Messages.MessageAnswer == AnswerCancel) return false;
    // Save and Save As stop here, as they are about to write the session themselves; New and Open
    // go on to ask about it.
    if (!sessionToo) return true;
    w->PromptSaveSession();
    return Messages.MessageAnswer != AnswerCancel;
}
} // namespace

void frmCrapTable::mnuNew_Click()
{
    if (!AskTheSaveQuestions(this, true)) return;
    FinishBankrollAutoPrint();
    // The New Session dialog starts the session itself; after its Cancel the game, its name
    // and its modified state stay as they were.
    if (ShowNewSessionDialog() == AnswerCancel) return;
    // The active scripts run once on the new session.
    RunActiveScriptsOnce();
    // Reached only after the dialog was accepted. With the path empty, the next Save turns into
    // Save As and cannot write over the previous session's file. The modified flag is cleared
    // after the scripts have run, so the session begins as unmodified whatever they did to the
    // flag.
    GameFiles.GameFilePath.clear();
    setWindowTitle(QStringLiteral("Kolvarin"));
    Game.GameModified = 0;
    PlayComeOutCall();
}

void frmCrapTable::mnuOpen_Click()
{
    if (!AskTheSaveQuestions(this, true)) return;
    FinishBankrollAutoPrint();
    FileDialogRequest request;
    request.Caption = "Open Session File";
    request.FileTypes = {"Session files (*.crp)", "All files (*.*)"};
    request.HelpId = 105;
    if (ShowFileDialog(request) == AnswerOk) OpenGame(Core.FileDialogResult);   // reports its own refusals
    // Done after a cancelled dialog as well as after a load, since the dialog took the focus from
    // the key-in box in both cases.
    if (KeyInBoxShown()) FocusKeyInBox();
}

void frmCrapTable::mnuSave_Click()
{
    // A game without a name goes to Save As before any question is asked, because Save As asks the
    // same ones and the user would otherwise answer twice.
    if (GameFiles.GameFilePath.empty()) {
        mnuSaveAs_Click();
        return;
    }
    if (!AskTheSaveQuestions(this, false)) return;
    RestartResizeTimer();
    std::string path = GameFiles.GameFilePath;
    TrapErrors("Crap Table menu Save", [&] { SaveGame(path); });   // a failure was reported; name and flag stay
}

void frmCrapTable::mnuSaveAs_Click()
{
    if (!AskTheSaveQuestions(this, false)) return;
    RestartResizeTimer();
    FileDialogRequest request;
    // The same text as the name registered in RegisterSessionFileActions, where the overwrite
    // question for this dialog is set up; keep the two alike.
    request.Caption = "Save Session File As";
    request.FileTypes = {"Session files (*.crp)", "All files (*.*)"};
    request.HelpId = 105;
    if (ShowFileDialog(request) != AnswerOk) return;
    std::string path = Core.FileDialogResult;
    // GameFilePath is not touched here, and an error ends in TrapErrors, so this command itself
    // does not give the game its new name.
    TrapErrors("Crap Table menu Save", [&] { SaveGame(path); });
}

void frmCrapTable::mnuAutoSize_Click()
{
    // The menu has already flipped the mark.
    if (!mnuAutoSize->isChecked()) return;
    AutoSizeTable();
    DrawTable();
    picLayout->update();
}

void frmCrapTable::mnuSaveView_Click(int view) { SaveTableView(view); }

void frmCrapTable::mnuTableMove_Click()
{
    // The palette checks and unchecks the entry itself as it opens and closes.
    mnuTableMove->setChecked(MoveWindow() != nullptr && MoveWindow()->isVisible());
    Game.GameModified = FlagOn;
    ToggleMoveWindow(this);
}

void frmCrapTable::mnuRestoreView_Click(int view)
{
    // A false answer means no view was restored, so the auto-size mark and the drawing stay as
    // they are.
    if (!RestoreTableView(view)) return;
    // A restored view brings its own size and place, so auto-sizing no longer applies. setChecked
    // does not raise triggered, so mnuAutoSize_Click does not run from here.
    mnuAutoSize->setChecked(false);
    DrawTable();
    picLayout->update();
}

// --- Action menu: roll and pass ----------------------------------------------------------

void frmCrapTable::mnuRollDice_Click()
{
    if (AskStopQuestion()) return;
    // Button 2 is the right button: the entry and F2 take the same road as a right click on the
    // table, so a roll has one way in. The place 0, 0 stands in for a pointer position.
    LayoutMouseDown(2, 0, 0, 0);
}

void frmCrapTable::mnuPassDice_Click()
{
    if (AskStopQuestion()) return;
    // The dice cannot change hands while a roll is in progress; the command then ends without a
    // message.
    if (Dice.RollInProgress != 0) return;
    PassTheDice(1);
    DrawDice();
    picLayout->update();
}

// --- Action menu: bet commands ------------------------------------------------------------

namespace {
// The order matters: RunOneBetCommand uses the value as an index into its list of pending actions,
// so a new command needs its entry there at the same position.
enum class OneBet { Buy, CallOn, CallOff, Remove };

// Expects a real seat; both callers test s > 0 first.
void ActOnOneBet(OneBet command, SeatIndex s, BetSlot t)
{
    switch (command) {
    case OneBet::Buy: BuyPlaceBet(s, t); break;
    case OneBet::CallOn: CallBetOnOff(s, t, CommandCallOn); break;
    case OneBet::CallOff: CallBetOnOff(s, t, CommandCallOff); break;
    case OneBet::Remove: TakeDownBet(s, t); break;
    }
}

// Takes one of three ways: with the key-in box open it acts on the box's bet, from a shortcut on
// the spot under the pointer, and from the menu it arms the command for a later pick. The open box
// wins over the other two, even for a menu choice.
void RunOneBetCommand(frmCrapTable* w, OneBet command, bool fromKey)
{
    if (w->AskStopHyperDriveOrScript()) return;
    if (frmCrapTable::Busy()) return;   // no bet changes while a roll settles
    const SeatIndex s = Game.CurrentPlayer;
    if (w->KeyInBoxShown()) {
        SetPendingAction(0);
        // A refused or trimmed amount stops the command, so it does not act on a bet the player
        // did not enter. The tag is read after the commit.
        if (!w->CommitEnteredBet()) return;
        BetSlot t = TableInput.EnterBetTag;
        // Slots 47 and 46 are taken as a pair: with nothing on 47, Remove goes for 46.
        if (command == OneBet::Remove && t == 47 && Game.BetAmounts[SeatSlotIndex(s, 47)] == 0) t = 46;
        if (s > 0) ActOnOneBet(command, s, t);
    } else if (fromKey) {
        SetPendingAction(0);
        HotspotCode a = TableInput.HotspotUnderPointer;
        if (command == OneBet::Remove) {
            // Remove accepts the codes 1 to 91 and 101 to 104 and ignores the rest. A command
            // armed earlier has been dropped by now all the same.
            if (a <= 0 || (a >= 92 && a <= 100) || a > 104) return;   // nothing, not even a redraw
            // An empty slot from 13 to 18 falls back to its partner six lower: pointing at 15 with
            // no amount there removes from 9. With an amount on 15, the 15 itself is removed.
            if (a >= 13 && a <= 18 && Game.BetAmounts[SeatSlotIndex(s, a)] == 0) a -= 6;
            if (a == 47 && Game.BetAmounts[SeatSlotIndex(s, 47)] == 0) a = 46;
            // The corrected code is stored before the rail conversion, so HotspotUnderPointer
            // keeps a hotspot code, while the local value becomes the bet slot of seat s.
            TableInput.HotspotUnderPointer = a;
            a = RailCodeToSlot(a, s);
        } else if (command == OneBet::Buy && a == 47 && Game.BetAmounts[SeatSlotIndex(s, 47)] == 0) {
            a = 46;
            TableInput.HotspotUnderPointer = a;
        }
        if (s > 0) ActOnOneBet(command, s, a);
    } else {
        const std::int32_t modes[] = {ActionBuy, ActionCallOn, ActionCallOff, ActionRemove};
        // No bet changes yet; Buy, the first command, gives modes[0], and Remove, the last,
        // modes[3]. The redraw below follows in this case too.
        SetPendingAction(modes[static_cast<int>(command)]);
    }
    RedrawLayout();
    w->picLayout->update();
    // The menu or the redraw may leave the focus elsewhere; giving it back lets the player go on
    // typing in the box.
    if (w->KeyInBoxShown()) w->FocusKeyInBox();
}
} // namespace

void frmCrapTable::mnuBuyPlaceBet_Click(bool fromKey) { RunOneBetCommand(this, OneBet::Buy, fromKey); }
void frmCrapTable::mnuCallBetOn_Click(bool fromKey) { RunOneBetCommand(this, OneBet::CallOn, fromKey); }
void frmCrapTable::mnuCallBetOff_Click(bool fromKey) { RunOneBetCommand(this, OneBet::CallOff, fromKey); }
void frmCrapTable::mnuRemoveBet_Click(bool fromKey) { RunOneBetCommand(this, OneBet::Remove, fromKey); }

void frmCrapTable::mnuCallAllBets_Click(bool on)
{
    // The question comes first, and Busy is looked at only when none was asked. Either one ends
    // the command before a bet is touched.
    if (AskStopHyperDriveOrScript() || Busy()) return;
    if (KeyInBoxShown() && !CommitEnteredBet()) return;
    const SeatIndex s = Game.CurrentPlayer;
    if (s > 0) {
        // Slots 1 to 91 are the table bets; the higher tags that the key-in box also knows are
        // registers and have no working state to call.
        for (BetSlot i = 1; i <= 91; ++i) {
            if (Game.BetAmounts[SeatSlotIndex(s, i)] == 0) continue;
            // Callable are the slots up to 83 and slot 90, without 7 to 12, 19 to 24, 43, 45, 46
            // and 48. A bet on 50 is changed, for example, while one on 43 or 85 keeps its state.
            const bool callable = (i <= 83 || i == 90) && !(i >= 7 && i <= 12) && !(i >= 19 && i <= 24) && i != 43 &&
                                  i != 45 && i != 46 && i != 48;
            if (!callable) continue;
            std::int32_t& state = Game.WorkingState[SeatSlotIndex(s, i)];
            MarkWorkingStateChanged(i);
            if (on) {
                // A call first undoes the opposite one: a bet at -1 called on goes through
                // RestoreWorkingState, and a bet in another state becomes 2. Calling off mirrors
                // this, with 2 restored and the rest set to -1. A bet is thus not pushed straight
                // from one forced state to the other.
                if (state == -1) RestoreWorkingState(s, i);
                else state = 2;
            } else {
                if (state == 2) RestoreWorkingState(s, i);
                else state = -1;
            }
        }
    }
    RedrawTable();
    Game.GameModified = FlagOn;
    if (KeyInBoxShown()) FocusKeyInBox();
}

void frmCrapTable::mnuRemoveAllBets_Click()
{
    if (AskStopHyperDriveOrScript() || Busy()) return;
    // The mask is zero while the 91 slots are taken down, so that one command does not bring up a
    // notice for bet after bet. The player's own setting is put back before the redraw.
    const std::int32_t notices = Core.NoticeMask;
    Core.NoticeMask = 0;
    if (Game.CurrentPlayer > 0)
        for (BetSlot i = 1; i <= 91; ++i) TakeDownBet(Game.CurrentPlayer, i);
    Core.NoticeMask = notices;
    RedrawTable();
    Game.GameModified = FlagOn;
    if (KeyInBoxShown()) FocusKeyInBox();
}

void frmCrapTable::mnuFlashBets_Click()
{
    // The mark on the entry is the switch, and LiveLayer gets a copy of it for the drawing side.
    // Change it through this command so that the two agree.
    mnuFlashBets->setChecked(!mnuFlashBets->isChecked());
    LiveLayer.FlashBetsChecked = Flag(mnuFlashBets->isChecked());
    if (!mnuFlashBets->isChecked()) {
        // Turning flashing off resets the phase and draws the table once more, so the bets are not
        // left as the last flash showed them. Turning it on needs no redraw here.
        LiveLayer.FlashPhase = 0;
        RedrawTable();
    }
}

void frmCrapTable::mnuKeyInBetAmounts_Click()
{
    // The box is placed on a seated player's bet, so it needs at least one player. The return
    // comes before the flip, which leaves the mark as it was.
    if (SeatedPlayerCount() == 0) {
        AskUser(std::string("Unable to use this feature at this time because ") +
                    "there are no players at the table.",
                "Key-in Bet Amounts", 540, 513);
        return;
    }
    // A refused or trimmed amount keeps the box open with the focus in it, so the player can
    // correct it before the mode is switched off.
    if (KeyInBoxShown() && !CommitEnteredBet()) {
        FocusKeyInBox();
        return;
    }
    mnuKeyInBetAmounts->setChecked(!mnuKeyInBetAmounts->isChecked());
    // Shown before it is placed: PositionBetEntryBox sets the help topic, raises the box and
    // selects its text only when the box is already visible.
    txtEnterBet->setVisible(mnuKeyInBetAmounts->isChecked());
    if (txtEnterBet->isVisible()) {
        PositionBetEntryBox();
        FocusKeyInBox();
    } else {
        // The hidden box can no longer take keys, so the table picture gets the focus and its key
        // events reach Form_KeyDown through the event filter.
        picLayout->setFocus();
    }
    Game.GameModified = FlagOn;
}

void frmCrapTable::mnuDisplayBetAmounts_Click()
{
    mnuDisplayBetAmounts->setChecked(!mnuDisplayBetAmounts->isChecked());
    // The drawing side reads LiveLayer, not the menu entry, so the copy is made before the redraw.
    LiveLayer.DisplayBetAmountsChecked = Flag(mnuDisplayBetAmounts->isChecked());
    RedrawTable();
    Game.GameModified = FlagOn;
}

void frmCrapTable::mnuDisplayPropBets_Click()
{
    CycleCentreDisplay();
    // The centre display is part of the drawn table, so the picture is drawn again first; update
    // then has Qt paint it.
    DrawTable();
    picLayout->update();
}
