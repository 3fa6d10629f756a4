/*
 * Builds the main table window and connects it to the rules, rolls, seats and game files through
 * shared tables of hooks. The constructor makes the widgets and menus, then installs the hooks,
 * and the other modules call back through these to redraw, ask or place the window. Commands that
 * must not run during a roll, compile or script wait in a queue polled by a timer. The save
 * prompts report through Messages.MessageAnswer, which the caller reads before the next prompt
 * overwrites it. Closing takes two passes: the first close is refused and queues the exit
 * sequence, and its approval lets the second through.
 */
#include "ui/main/frmCrapTable.h"

#include "ui/ModalWait.h"
#include "ui/stats/StatsWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "autobet/AutoBetState.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "game/FileDialog.h"
#include "game/ExitSaves.h"
#include "game/GameFile.h"
#include "core/GameState.h"
#include "game/Seats.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "game/RollCycle.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollFile.h"
#include "platform/SafeFile.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "table/DiceMotion.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/LiveLayer.h"
#include "table/input/TableInput.h"
#include "ui/autoplay/AutoPlayWindows.h"
#include "ui/main/SeatWindows.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/TableView.h"
#include "ui/main/WindowLayout.h"
#include "core/WindowPlacement.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"
#include "ui/main/frmMove.h"

namespace {
// Becomes null by itself when the window is deleted, so the next MainTableWindow() call makes a
// new one.
QPointer<frmCrapTable> TheWindow;

constexpr char CR = '\r';
constexpr std::int32_t FlagsYesNoDefaultNo = 9222;
constexpr std::int32_t FlagsYesNoCancel = 5134;

std::string InterruptScriptText()
{
    // An AutoBettor outside 0 to SeatCount - 1 falls back to entry 0, so it is not used as an
    // index.
    const SeatIndex seat = Game.AutoBettor >= 0 && Game.AutoBettor < SeatCount ? Game.AutoBettor : 0;
    return Game.PlayerNames[seat] + "'s script processing." + CR + CR + "Do you want to interrupt auto-betting?";
}

// The seat's script saved to its file name, written whole or not at all; a failure is shown.
bool SaveSeatScript(SeatIndex seat)
{
    std::string error;
    if (SaveAutoBets(seat, &error)) return true;
    AskUserEvenInHyperDrive(ScriptSaveFailureText(seat, error), "Save Auto-Bets", 600, 513);
    return false;
}
} // namespace

frmCrapTable* MainTableWindow()
{
    if (!TheWindow) {
        TheWindow = new frmCrapTable;
        // The window has no parent to delete it; an accepted close does so instead.
        TheWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    return TheWindow;
}

bool MainTableWindowExists() { return !TheWindow.isNull(); }

frmCrapTable::frmCrapTable(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmCrapTable"));
    setWindowTitle(QStringLiteral("Kolvarin"));
    SetDialogOwner(this);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    resize(1024, 700);

    // The table: picLayout shows the table picture with its live layer; it redraws 200 ms
    // after the last resize.
    picLayout = new TableView(this);
    // The view may ask before CreateMenus() has made the entry, so a missing entry counts as
    // unticked.
    picLayout->SetAutoSizeQuery([this] { return mnuAutoSize != nullptr && mnuAutoSize->isChecked(); });
    picLayout->setFocusPolicy(Qt::StrongFocus);
    picLayout->setMouseTracking(true);
    // Events for the view pass through this window's event filter before the view gets them.
    picLayout->installEventFilter(this);
    setCentralWidget(picLayout);
    // The view's own reaction to its timer is removed, so that a tick runs ResizeTimerTick alone,
    // which sets the caption and leaves a minimized window's table as it is.
    disconnect(&picLayout->tmrResize, nullptr, picLayout, nullptr);
    connect(&picLayout->tmrResize, &QTimer::timeout, this, [this] { ResizeTimerTick(); });

    picTools = new QLabel(this);
    picTools->setObjectName(QStringLiteral("picTools"));
    picTools->setFont(QFont(QStringLiteral("Arial")));
    picTools->hide();


    // The hover amount box: yellow, 17 pixels high, never takes the focus.
    picAmt = new QLabel(picLayout);
    picAmt->setObjectName(QStringLiteral("picAmt"));
    picAmt->setAutoFillBackground(true);
    QPalette amtPalette = picAmt->palette();
    amtPalette.setColor(QPalette::Window, QColor(255, 255, 0));
    amtPalette.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    picAmt->setPalette(amtPalette);
    picAmt->setFont(QFont(QStringLiteral("Arial"), 8));
    picAmt->setFixedHeight(17);
    // The mouse goes through the box to the table below, so the box does not interrupt the
    // hovering that brought it up.
    picAmt->setAttribute(Qt::WA_TransparentForMouseEvents);
    picAmt->hide();

    // The key-in box: 50 by 22 pixels, hidden, on the Pass Line.
    txtEnterBet = new KeyInBox(this);
    // As a child of the view, the box has its position in the table's pixels, which is what the
    // key-in box probe reports.
    txtEnterBet->setParent(picLayout);
    txtEnterBet->setObjectName(QStringLiteral("txtEnterBet"));
    txtEnterBet->setFixedSize(50, 22);
    txtEnterBet->hide();

    tmrAmt.setInterval(50);
    connect(&tmrAmt, &QTimer::timeout, this, [this] { AmountTimerTick(); });
    tmrAmt.start();
    idleTimer_.setInterval(20);
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        // Still busy: the timer keeps running and looks again 20 ms later.
        if (Busy()) return;
        idleTimer_.stop();
        // The list is moved out before it is run, because a command may call RunWhenIdle() and add
        // to idleCommands_ while this loop is going. Stopping the timer first likewise lets such a
        // command start it again.
        auto commands = std::move(idleCommands_);
        idleCommands_.clear();
        for (auto& command : commands) command();
        // The flag is cleared before close(), which leads through closeEvent to a new exit
        // sequence that may have to set it again.
        if (quitRequested_) {
            quitRequested_ = false;
            close();
        }
    });

    // The menus come before the hooks, since the hooks read and tick menu entries.
    CreateMenus();
    InstallWindowHooks();
    InstallSeatWindows(this);
}

frmCrapTable::~frmCrapTable()
{
    // The hooks cleared here call into this window or draw for it, so they must not outlast it.
    // Passing an empty set to an install function drops the whole set, including entries this
    // window did not supply.
    RulesHooks.RedrawLayout = nullptr;
    RulesHooks.KeyInBoxVisible = nullptr;
    RulesHooks.RetagKeyInBox = nullptr;
    RulesHooks.DrawOnOffLammer = nullptr;
    RulesHooks.DrawDroppedCheck = nullptr;
    RollHooks.EnteredBetPending = nullptr;
    RollHooks.ApplyEnteredBet = nullptr;
    RollHooks.MainWindowMinimized = nullptr;
    RollHooks.SetMainCaption = nullptr;
    InstallLiveLayerHooks({});
    InstallKeyInBoxProbe(nullptr);
    InstallSeatHooks({});
    MoveWindowHooks = {};
    InstalledGameFileHooks().SetMainCaption = nullptr;
    InstalledGameFileHooks().CaptureMainWindow = nullptr;
    InstalledGameFileHooks().ApplyMainWindowOptions = nullptr;
    InstalledGameFileHooks().DrawTable = nullptr;
}

void frmCrapTable::InstallWindowHooks()
{
    RulesHooks.RedrawLayout = [this] { RedrawTable(); };
    RulesHooks.DrawOnOffLammer = [](SeatIndex seat, BetSlot slot) { DrawOnOffLammer(seat, slot); RefreshLayoutOnScreen(); };
    // The arguments are ignored: a dropped check redraws the whole layout.
    RulesHooks.DrawDroppedCheck = [](SeatIndex, BetSlot, std::int32_t, std::int32_t) { RedrawLayout(); };
    RulesHooks.KeyInBoxVisible = [this] { return KeyInBoxShown(); };
    RulesHooks.RetagKeyInBox = [](BetSlot from, BetSlot to) {
        // The box follows its bet only if it stands on the slot being moved; an entry for another
        // slot is left alone.
        if (TableInput.EnterBetTag == from) TableInput.EnterBetTag = to;
    };
    RollHooks.EnteredBetPending = [this] { return KeyInBoxShown(); };
    RollHooks.ApplyEnteredBet = [this] { CommitEnteredBet(); };
    RollHooks.MainWindowMinimized = [this] { return isMinimized(); };
    RollHooks.SetMainCaption = [this](const std::string& caption) { setWindowTitle(ToQt(caption)); };
    // The roll switches the hover box's timer with the ring's.
    auto ringSwitch = RollHooks.SetTableTimersEnabled;
    // The earlier hook is held by value and called first. It has to be fetched before this
    // assignment, otherwise the new hook would call itself.
    RollHooks.SetTableTimersEnabled = [this, ringSwitch](bool on) {
        if (ringSwitch) ringSwitch(on);
        if (on) tmrAmt.start();
        else tmrAmt.stop();
    };
    LiveLayerHooks live;
    live.RefreshLayout = [this] { picLayout->update(); };
    live.PositionBetEntryBox = [this] { PositionBetEntryBox(); };
    live.ShowPlayerStatus = [] { ShowAllPlayerStatus(); };
    InstallLiveLayerHooks(live);
    InstallKeyInBoxProbe([this](PixelRect& rect) {
        // With the box hidden the answer is false and rect is left untouched, so a caller may use
        // rect only after true.
        if (!KeyInBoxShown()) return false;
        rect = {txtEnterBet->x(), txtEnterBet->y(), txtEnterBet->width(), txtEnterBet->height()};
        return true;
    });
    // Starts from a copy of the current set, so that seat hooks not replaced below survive the
    // install.
    SeatHookSet seats = SeatHooks;
    seats.DrawTable = [this] {
        DrawTable();
        picLayout->update();
    };
    seats.RedrawLayout = [this] { RedrawTable(); };
    seats.DrawDice = [this] {
        DrawDice();
        picLayout->update();
    };
    seats.PromptSaveAutoBetScript = [this](SeatIndex seat) {
        PromptSaveAutoBetScript(seat);
        // AnswerOk is what the prompt leaves when the seat has nothing to save. The seat code gets
        // AnswerNo for it, and other answers pass unchanged.
        return Messages.MessageAnswer == AnswerOk ? AnswerNo : Messages.MessageAnswer;
    };
    InstallSeatHooks(seats);
    MoveWindowHooks.CheckMenuEntry = [this](bool checked) { mnuTableMove->setChecked(checked); };
    MoveWindowHooks.UncheckAutoSize = [this] { mnuAutoSize->setChecked(false); };
    MoveWindowHooks.DrawTable = [this] {
        DrawTable();
        picLayout->update();
    };
    // Keys pressed in the move window go through the same handler as the main window's, translated
    // into its key and modifier numbers.
    MoveWindowHooks.KeyDown = [this](QKeyEvent* key) { Form_KeyDown(VirtualKeyOf(key), ModifierValueOf(key->modifiers())); };
    MoveWindowHooks.FocusMainWindow = [this] {
        activateWindow();
        picLayout->setFocus();
    };
    GameFileHooks& files = InstalledGameFileHooks();
    files.SetMainCaption = [this](const std::string& caption) { setWindowTitle(ToQt(caption)); };
    files.CaptureMainWindow = [this](MainWindowLayout& layout) {
        // 0 is normal, 1 minimized, 2 maximized. PlaceWindowFrom acts only on 2, so a game saved
        // while minimized comes back as a normal window.
        layout.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        CaptureWindowPlace(layout);
        layout.AutoSizeChecked = Flag(mnuAutoSize->isChecked());
        layout.KeyInBetAmountsChecked = Flag(mnuKeyInBetAmounts->isChecked());
        layout.DisplayBetAmountsChecked = Flag(mnuDisplayBetAmounts->isChecked());
    };
    // The default game brings the window's state and place back, before the other windows
    // it names are restored.
    QPointer<frmCrapTable> self(this);
    auto others = files.RestoreWindowLayout;
    // The hook found here when the window is made is kept and runs second. The guarded pointer
    // lets the wrapper outlive the window: once the window is gone, only the other windows are
    // restored.
    files.RestoreWindowLayout = [self, others](const GameFileImage& image) {
        if (self) self->PlaceWindowFrom(image.MainWindow);
        if (others) others(image);
    };
    // An opened game is laid out and drawn as the window's first showing draws one (fitted
    // when its "Auto-size/center" is ticked); before that showing, the showing draws it.
    files.DrawTable = [this] {
        // ResizeTable() is skipped while the window is hidden.
        if (isVisible()) picLayout->ResizeTable();
    };
    files.ApplyMainWindowOptions = [this, self](const GameFileImage& image) {
        mnuAutoSize->setChecked(image.MainWindow.AutoSizeChecked != 0);
        // This tick follows the live layer's current setting, while its two neighbours are read
        // from the image.
        mnuDisplayBetAmounts->setChecked(LiveLayer.DisplayBetAmountsChecked != 0);
        mnuKeyInBetAmounts->setChecked(image.MainWindow.KeyInBetAmountsChecked != 0);
        txtEnterBet->setVisible(mnuKeyInBetAmounts->isChecked());
        CheckStatusView(Core.StatusBoxAlignment);
        SyncStatusPanels(AllStatusPanels());
        // GameFileOrder(3, 59) gives 359, the move window's rank among the waiting windows.
        // Showing it may be put off until the main window is up, so the callback holds the guarded
        // pointer and tests it.
        if (Core.MoveWindowOpen != 0) ShowReopenedWindow(GameFileOrder(3, 59), [self] {
            if (self) ShowMoveWindow(self);
        });
        else CloseMoveWindow();
    };
}

void frmCrapTable::RedrawTable()
{
    RedrawLayout();
    // update() only asks for a repaint, which Qt does later from the event loop, so several
    // redraws in a row can end in one paint.
    picLayout->update();
}

void frmCrapTable::CheckStatusView(int alignment)
{
    // Alignments 94 to 98 map to entries 0 to 4, so 96 ticks entry 2; any other value unticks all
    // five.
    const int k = alignment - 94;
    for (int i = 0; i < 5; ++i) mnuStatusView[i]->setChecked(i == k);
}

bool frmCrapTable::Busy()
{
    // The one test of whether work is under way, shared by RunWhenIdle, the idle timer and the
    // exit sequence.
    return Dice.RollInProgress != 0 || AutoBet.CompileInProgress != 0 || Game.AutoBettingRunning != 0;
}

// Runs the command at once or queues it. A queued command runs after the caller has returned, so
// it must not capture references to the caller's locals.
void frmCrapTable::RunWhenIdle(std::function<void()> command)
{
    if (!Busy()) {
        command();
        return;
    }
    idleCommands_.push_back(std::move(command));
    idleTimer_.start();
}

// True means that a script was running when asked, whatever the user answered; it does not mean
// that the script was stopped.
bool AskInterruptScriptQuestion()
{
    if (Game.AutoBettingRunning == 0) return false;
    if (AskUserEvenInHyperDrive(InterruptScriptText(), "Auto-Bet Active", 640, FlagsYesNoDefaultNo) == AnswerYes) {
        Game.AutoBettingRunning = 0;
        // ToggleAutoRoll() switches both ways, so it is called only while rolling is on; otherwise
        // it would start it.
        if (Game.AutoRollActive != 0) ToggleAutoRoll();
    }
    return true;
}

bool AskStopHyperDriveOrScriptQuestion()
{
    // Hyper-Drive is asked about first, and the script question is then not put, even if a script
    // is running too.
    if (Game.HyperDriveActive != 0) {
        if (AskUserEvenInHyperDrive("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active", 540,
                                    FlagsYesNoDefaultNo) == AnswerYes)
            ToggleAutoRoll();
        return true;
    }
    return AskInterruptScriptQuestion();
}

bool AskStopAutomaticPlayQuestion() { return AskToStopAutomaticPlay(); }

// The close is left to the event loop, so the menu finishes the event it is in. With the menu as
// context, the call is dropped if the menu is deleted first.
void CloseMenuAfterStopQuestion(QMenu* menu) { QTimer::singleShot(0, menu, &QMenu::close); }

bool frmCrapTable::AskInterruptScript() { return AskInterruptScriptQuestion(); }
bool frmCrapTable::AskStopHyperDriveOrScript() { return AskStopHyperDriveOrScriptQuestion(); }
bool frmCrapTable::AskStopQuestion() { return AskStopAutomaticPlayQuestion(); }

// --- Caption, resize, activation ------------------------------------------------------

void frmCrapTable::SetCaptionByRules()
{
    // A minimized window shows no file name, only whether the Hyper-Drive is on.
    if (isMinimized()) {
        setWindowTitle(Game.HyperDriveActive != 0 ? QStringLiteral("Kolvarin Hyper-Drive Active") : QStringLiteral("Kolvarin"));
        return;
    }
    // A game named night.crp gives "Kolvarin (night.crp)"; default.crp or an empty path gives the
    // bare name.
    const std::string name = FileNameOfPath(GameFiles.GameFilePath);
    if (!GameFiles.GameFilePath.empty() && name != "default.crp")
        setWindowTitle(ToQt("Kolvarin (" + name + ")"));
    else
        setWindowTitle(QStringLiteral("Kolvarin"));
}

void frmCrapTable::RestartResizeTimer()
{
    // Each call begins the wait again, so a run of resizes ends in a single tick.
    picLayout->tmrResize.stop();
    picLayout->tmrResize.start();
}

void frmCrapTable::ResizeTimerTick()
{
    // The timer would otherwise repeat; stopping it makes each restart good for one tick.
    picLayout->tmrResize.stop();
    if (isMinimized()) {
        SetCaptionByRules();
        return;
    }
    SetCaptionByRules();
    picLayout->ResizeTable();
}

void frmCrapTable::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // An action waiting for a click on the table is dropped when the window loses activation, and
    // the redraw removes what was drawn for it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && Rules.PendingTableAction > 0) {
        Rules.PendingTableAction = 0;
        RedrawTable();
    }
    // Minimizing and restoring change the caption as well as the size, and the timer's tick deals
    // with both.
    if (event->type() == QEvent::WindowStateChange) RestartResizeTimer();
}

// --- The window's own place ----------------------------------------------------------

void frmCrapTable::CaptureWindowPlace(MainWindowLayout& layout) const
{
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(this, left, top, width, height);
    if (isMinimized() || isMaximized()) {
        // The place the window goes back to when it is restored.
        const QRect normal = normalGeometry();
        // 15 units to a pixel stand in until the real scale is known, so a zero scale cannot
        // reduce the stored place to nothing.
        const int ux = Core.UnitsPerPixelX > 0 ? Core.UnitsPerPixelX : 15;
        const int uy = Core.UnitsPerPixelY > 0 ? Core.UnitsPerPixelY : 15;
        // normalGeometry() leaves out the frame, so its size is added. With a 1024 pixel wide
        // client area, 16 pixels of frame and 15 units to a pixel, the stored width is (1024 + 16)
        // * 15 = 15600.
        const QSize extra = frameGeometry().size() - size();
        left = normal.x() * ux;
        top = normal.y() * uy;
        width = (normal.width() + extra.width()) * ux;
        height = (normal.height() + extra.height()) * uy;
    }
    // Rounded rather than cut off, so that a value just under a whole unit does not lose one at
    // each save.
    layout.Left = static_cast<std::int32_t>(std::lround(left));
    layout.Top = static_cast<std::int32_t>(std::lround(top));
    layout.Width = static_cast<std::int32_t>(std::lround(width));
    layout.Height = static_cast<std::int32_t>(std::lround(height));
}

void frmCrapTable::PlaceWindowFrom(const MainWindowLayout& layout)
{
    if (layout.Width <= 0 || layout.Height <= 0) return;   // a game that holds no place
    // The window must be normal before it is placed, since the stored numbers describe its normal
    // size.
    if (isMaximized() || isMinimized()) showNormal();
    PlaceForm(this, PlaceKeep, nullptr, layout.Left, layout.Top, layout.Width, layout.Height);
    // Maximizing comes after placing, so that restoring the window later brings it back to the
    // stored place.
    if (layout.WindowState == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

// --- Save questions -------------------------------------------------------------------

void frmCrapTable::PromptSaveAutoBetScript(SeatIndex seat)
{
    // AnswerOk stands when there is nothing to ask. AnswerCancel tells the caller to give up what
    // it was doing, so it must be checked after each call.
    Messages.MessageAnswer = AnswerOk;
    // Only seats 1 to 8 are asked about, and the range is tested before the seat is used as an
    // index.
    if (seat < 1 || seat > 8 || AutoBet.ScriptModified[seat] == 0) return;
    if (AskUserEvenInHyperDrive(Game.PlayerNames[seat] + "'s Auto-Bet script has not been saved." + CR + CR +
                                    "Do you want to save it now?",
                                "Save Auto-Bets?", 600, FlagsYesNoCancel) != AnswerYes)
        return;
    // Kept so that a failed save under a newly chosen name can be undone below.
    const std::string old = AutoBet.AutoBetFileNames[seat];
    if (old.empty()) {
        FileDialogRequest request;
        request.Caption = "Save Auto-Bet File As";
        request.FileTypes = {"Bet files (*.bet)", "Bet & Text files (*.bet;*.txt)", "Text files (*.txt)", "All files (*.*)"};
        if (ShowFileDialog(request) == AnswerCancel) return;
        // The name is set before saving because SaveSeatScript is given only the seat.
        NameSeatScriptFile(seat, Core.FileDialogResult);
    }
    // A script that could not be written stays unsaved, keeps the name it had, and the
    // caller is stopped.
    if (!SaveSeatScript(seat)) {
        if (AutoBet.AutoBetFileNames[seat] != old) NameSeatScriptFile(seat, old);
        Messages.MessageAnswer = AnswerCancel;
        return;
    }
    // Reached only after a successful write, so a failure leaves the script marked as unsaved.
    AutoBet.ScriptModified[seat] = 0;
}

void frmCrapTable::PromptSaveSession()
{
    // Same contract as the script prompt: AnswerOk if nothing needed saving, AnswerCancel if the
    // caller must stop.
    Messages.MessageAnswer = AnswerOk;
    if (Game.GameModified == 0) return;
    if (AskUserEvenInHyperDrive(std::string("Your current session has not been saved.") + CR + CR + "Do you want to save it now?",
                                "Save Session", 105, FlagsYesNoCancel) != AnswerYes)
        return;
    // A local copy: a name picked in the dialog is handed to SaveGame() and is not stored in
    // GameFilePath here.
    std::string path = GameFiles.GameFilePath;
    if (path.empty()) {
        FileDialogRequest request;
        request.Caption = "Save Session File As";
        request.FileTypes = {"Session files (*.crp)", "All files (*.*)"};
        request.HelpId = 105;
        if (ShowFileDialog(request) == AnswerCancel) return;
        path = Core.FileDialogResult;
    }
    // A failed save was reported; the game keeps its name and stays modified, and the
    // command that asked is abandoned.
    if (!SaveGame(path)) Messages.MessageAnswer = AnswerCancel;
}

void frmCrapTable::PromptSaveProbabilities()
{
    Messages.MessageAnswer = AnswerOk;
    if (Dice.ProbabilityModified == 0) return;
    if (AskUserEvenInHyperDrive(std::string("Your current probabilities (listed on the ") +
                                    "configuration screen) have not been saved." + CR + CR + "Do you want to save them now?",
                                "Save Probabilities?", 600, FlagsYesNoCancel) != AnswerYes)
        return;
    const std::string path = Dice.ProbabilityFilePath;
    // "default.prb" has 11 characters, so the path's last 11 are compared, without regard to case.
    // A shorter path is taken whole, because size() - 11 is unsigned and would wrap round.
    std::string tail = path.size() >= 11 ? path.substr(path.size() - 11) : path;
    tail = LowerCase(TrimBlanks(tail));
    if (!path.empty() && tail != "default.prb") {
        std::string error;
        if (!SaveProbabilityFile(path, error)) {
            RecordError(error, WriteErrorNumber(error), "PromptSaveProbabilities");
            AskUserEvenInHyperDrive("The probability file could not be saved:" + std::string(1, CR) + CR + path + CR + CR +
                                        error,
                                    "Save Probabilities?", 600, 513);
            // The return skips the line that clears ProbabilityModified, so the probabilities
            // still count as unsaved and the question comes up again.
            Messages.MessageAnswer = AnswerCancel;
            return;
        }
    } else {
        FileDialogRequest request;
        request.Caption = "Save Probability File As";
        request.FileTypes = {"Probability files (*.prb)", "All files (*.*)"};
        if (ShowFileDialog(request) == AnswerCancel) return;
    }
    Dice.ProbabilityModified = 0;
}

// --- Exit sequence --------------------------------------------------------------------

bool frmCrapTable::RunExitSequence()
{
    // Step 1. The stop questions.
    if (Game.AutoRollActive != 0) {
        // Read before the question, so that text and title agree; both kinds of rolling are
        // stopped by the same toggle.
        const bool hyper = Game.HyperDriveActive != 0;
        if (AskUserEvenInHyperDrive(hyper ? "Do you want to stop the Hyper-Drive?" : "Do you want to stop Auto-Rolling?",
                                    hyper ? "Hyper-Drive Active" : "Auto-Roll Active", 540, FlagsYesNoDefaultNo) != AnswerYes)
            return false;
        ToggleAutoRoll();
    } else if (Game.AutoBettingRunning != 0) {
        if (AskUserEvenInHyperDrive(InterruptScriptText(), "Auto-Bet Active", 640, FlagsYesNoDefaultNo) != AnswerYes)
            return false;
        Game.AutoBettingRunning = 0;
    }
    // A roll, compile or script still unwinding finishes first; the close follows it.
    if (Busy()) {
        // False here means "not yet" rather than "no": the idle timer calls close() once the work
        // has ended, and the whole sequence then starts from the top.
        quitRequested_ = true;
        idleTimer_.start();
        return false;
    }
    // Step 2.
    QCoreApplication::processEvents();
    // Steps 3 to 5.
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        PromptSaveAutoBetScript(seat);
        // Cancel at any seat abandons the exit, but scripts already saved for earlier seats stay
        // saved.
        if (Messages.MessageAnswer == AnswerCancel) return false;
    }
    // Asked after the scripts and before the session, each with its own chance to cancel.
    PromptSaveProbabilities();
    if (Messages.MessageAnswer == AnswerCancel) return false;
    PromptSaveSession();
    if (Messages.MessageAnswer == AnswerCancel) return false;
    // Steps 6 to 10.
    SaveAtExit();
    // The game keeps which statistics windows were open; they close with the program.
    CloseStatisticsWindows();
    return true;
}

void frmCrapTable::RequestExit()
{
    // Every road to the exit (the Exit entry by mouse or access key, Alt+F4, the close box,
    // the system) comes here. The sequence runs once at a time and from the event loop, not
    // inside the menu, key or window-system event that asked for it, so that each of its
    // questions and file dialogs is a plain modal window that waits for its answer.
    if (exitRunning_ || exitQueued_) return;
    // Two flags cover two stretches of time: queued until the event loop gets here, running while
    // the questions are open. A modal question still lets events in, so a second close request can
    // arrive during either.
    exitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        exitQueued_ = false;
        exitRunning_ = true;
        const bool approved = RunExitSequence();
        exitRunning_ = false;
        // Both flags are clear again by now, so a later request can start a new sequence.
        if (!approved) return;
        // Must be set before close(), because closeEvent refuses the close without it.
        exitApproved_ = true;
        close();
    });
}

// Closes without running the exit sequence, so none of its questions or saves happen here.
void frmCrapTable::CloseAfterSystemEnd()
{
    exitApproved_ = true;
    close();
}

void frmCrapTable::closeEvent(QCloseEvent* event)
{
    if (!exitApproved_) {
        // The refusal comes first; the window stays open while the queued sequence asks its
        // questions.
        event->ignore();
        // While the system ends the program (a session manager's end closes every window) its
        // own saves run, without the questions.
        if (!Messages.NobodyToAnswer) RequestExit();
        return;
    }
    event->accept();
    // Other windows still showing would keep the program running after the table has gone. Each
    // gets an ordinary close, which its own closeEvent handles.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
}
