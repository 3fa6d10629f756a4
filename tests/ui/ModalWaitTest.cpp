// Every window that waits for the user in a loop of its own, opened as its user opens it: while
// it waits, the rolls a recorder held are in the file and the lines of an Events Log batch in
// the log; and on a real display with a window manager, a modal window that the window manager
// minimises comes back, mapped and in front, while it blocks the program.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "game/FileDialog.h"
#include "game/ScriptServices.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "core/CoreState.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsState.h"
#include "platform/Platform.h"
#include "rules/FigurePayoff.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "support/TempFolder.h"
#include "support/XDisplay.h"
#include "ui/MainWindowOnScreen.h"
#include "ui/QtPlatform.h"
#include "ui/ModalWait.h"
#include "ui/WindowSystemView.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autobet/frmPermissions.h"
#include "ui/config/frmConfigure.h"
#include "ui/logs/PlainInputBox.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmNew.h"
#include "ui/logs/frmSessions.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmFile.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmSettleBet.h"

namespace {

namespace fs = std::filesystem;

void WaitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window a road opened and waits in: a modal dialog, or the popup of a menu's exec.
QWidget* WaitingWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

// Opens a window by open, which returns once the window has been answered: the first window
// found waiting (and visible) is handed to note, then answered as its Cancel would. Whether a
// window waited.
bool AnswerTheWindowThatWaits(const std::function<void()>& open, QWidget* (*waiting)(), const std::function<void(QWidget*)>& note)
{
    bool waited = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* w = waiting();
        if (w == nullptr || !w->isVisible()) return;
        look.stop();
        waited = true;
        note(w);
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(0);
        else w->close();
    });
    look.start();
    open();
    look.stop();
    return waited;
}

// A road to a window that waits: Open returns once the window has been answered.
struct Road {
    const char* Name;
    std::function<void()> Open;
};

// The roads from the main window m that more than one test takes.
struct RoadsFromTheMainWindow {
    Road About, ShowPath, HelpBox, NewSession, MessageBox, YesNo, FileDialog;
};
RoadsFromTheMainWindow RoadsFrom(frmCrapTable& m)
{
    return {
        {"Help > About", [&m] { m.mnuAboutCraps->trigger(); }},
        {"Help > Show Path", [&m] { m.mnuShowPath->trigger(); }},
        {"the help's information box", [] { ShowHelpPage(100); }},
        {"the New Session dialog", [&m] { ShowNewSessionDialog(&m); }},
        {"the message box", [] { AskUser("A notice.", "Notice", 0, MbOk); }},
        {"the system's Yes/No question", [] { AskSystemQuestion("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active"); }},
        {"the file dialog", [] { ShowFileDialog({"Open Game", {"Game files (*.crp)"}, 105}); }},
    };
}

// The main window on the screen, with the program's own message box, file dialog, Winner
// dialog, system question and input box.
class WindowsThatWait : public MainWindowOnScreen {
public:
    WindowsThatWait() : MainWindowOnScreen("modal-waits") {}

protected:
    void SetUp() override
    {
        MainWindowOnScreen::SetUp();
        if (HasFatalFailure()) return;
        InstallScriptServices();
        InstallMessageBoxPresenter();
        InstallFileDialogWindow();
        InstallSettleDialogWindow(Main.get());
        InstallSystemQuestion(AskStandardYesNo);
        InstallPlainInputBox(nullptr);
    }
    void TearDown() override
    {
        InstallSystemQuestion(nullptr);
        InstallMessagePresenter(nullptr);
        InstallFileDialogPresenter(nullptr);
        RulesHooks.ShowSettleDialog = nullptr;
        CloseEventsLogWindow();
        CloseSessionsWindow();
        delete AutoBetWindow();
        QApplication::processEvents();
        MainWindowOnScreen::TearDown();
        ResetAllState();
    }
};

// Ann seated, and a dice roll file open in RECORD.
class ModalWaits : public WindowsThatWait {
protected:
    void SetUp() override
    {
        WindowsThatWait::SetUp();
        if (HasFatalFailure()) return;
        // The recorder's clock stands still: every roll recorded stays held until something
        // writes it.
        InstallClockHook([] { return std::int64_t{5000000}; });
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(1000);
        Game.CurrentPlayer = Game.Shooter = 1;
        Sessions.SessionsLogPaths[1] = DefaultSessionsLogPath("Ann");
        Sessions.SessionsLogPlayer = 1;
        RollPath = Temp->Slashed() + "held.rol";
        ASSERT_TRUE(OpenDiceRollFile(RollPath));
        DiceFiles.DiceRollFileMode = RecorderRecord;
    }
    void TearDown() override
    {
        CloseDiceRollFile();
        InstallClockHook(nullptr);
        WindowsThatWait::TearDown();
    }

    std::string RollPath;
};

TEST_F(ModalWaits, EveryWindowThatWaitsForTheUserFindsTheHeldRollsInTheFile)
{
    frmCrapTable& m = *Main;
    const RoadsFromTheMainWindow common = RoadsFrom(m);
    const auto winner = [] {
        // A Field bet of 10 just won: the Winner dialog asks what to do with it.
        for (BetSlot slot = 1; slot <= 100; ++slot)
            Game.WorksOnComeOut[SeatSlotIndex(1, slot)] = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
        Game.Die1 = Game.Die2 = 2;
        Game.DiceTotal = 4;
        Game.BetAmounts[SeatSlotIndex(1, SlotField)] = Dollars(10);
        Game.CurrentBetsTotal[1] = Dollars(10);
        Game.BetAmountsAtRoll[SeatSlotIndex(1, SlotField)] = Dollars(10);
        Rules.SettlingSlot = SlotField;
        Rules.SettleDialog.Caption = "Ann wins!";
        Game.Bankroll[SeatPeriodIndex(1, 0)] += FigurePayoff(1, SlotField, 1, Dollars(10));
        HandleWonBet(1);
    };
    const Road roads[] = {
        common.About,
        common.ShowPath,
        common.HelpBox,
        {"the Events Log's Find box",
         [&] {
             ShowEventsLogWindow(&m);
             EventsLogWindow()->mnuFind_Click();
         }},
        {"the Sessions Log's Find box",
         [&] {
             ShowSessionsWindow(&m);
             SessionsWindow()->mnuFind_Click();
         }},
        common.NewSession,
        {"the Configure dialog", [&] { ShowConfigureDialog(&m); }},
        {"the Auto-Bet window's Permissions",
         [&] { ShowPermissionsWindow(ShowAutoBetWindow(&m, false)); }},
        {"the Auto-Bet editor's menu",
         [&] {
             frmAutoBet* w = ShowAutoBetWindow(&m, false);
             w->picLoggedBets_MouseDown(2, 0, 10, 10);
         }},
        common.MessageBox,
        common.YesNo,
        common.FileDialog,
        {"the Winner dialog", winner},
    };
    std::int32_t recorded = 0;
    // The Events Log's lines of a batch held open, as the roll cycle holds one over its run.
    Core.EventsLogPath = Temp->Slashed() + "Events Log.txt";
    BeginEventsLogBatch();
    std::uintmax_t logged = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        // Rolls the recorder holds as the road opens its window, and their lines in the log.
        for (int i = 0; i < 7; ++i) {
            RecordDiceRollStep(i % 6 + 1, (i + recorded) % 6 + 1);
            const std::string line = " Roll #" + std::to_string(recorded + i + 1) + ":";
            ASSERT_TRUE(AppendEventsLogLine(line));
            logged += line.size() + 2;
        }
        recorded += 7;
        ASSERT_LT(fs::file_size(RollPath), static_cast<std::uintmax_t>(recorded)) << "no rolls are held";
        ASSERT_LT(fs::file_size(Core.EventsLogPath), logged) << "no lines are held";
        std::uintmax_t inTheFile = 0, inTheLog = 0;
        // Once the window waits, the file is looked at and the window answered.
        const bool waited = AnswerTheWindowThatWaits(road.Open, WaitingWindow, [&](QWidget*) {
            inTheFile = fs::file_size(RollPath);
            inTheLog = fs::file_size(Core.EventsLogPath);
        });
        EXPECT_TRUE(waited) << "no window waited";
        EXPECT_EQ(inTheFile, static_cast<std::uintmax_t>(recorded));
        EXPECT_EQ(inTheLog, logged);
        // Whatever was left held is written now, for the next road.
        WriteBeforeWaitingForUser();
        QApplication::processEvents();
    }
    EndEventsLogBatch();
}

// The system ends the program while windows wait, one opened from inside another: each closes
// as its Cancel or Escape would (the program's own box with its most cautious button, though it
// keeps Escape for its buttons; the opening screen, which takes no Escape), the caller goes on,
// and nothing opened afterwards waits.
TEST_F(WindowsThatWait, WhenTheSystemEndsTheProgramEveryWaitingWindowClosesAsItsCancelWould)
{
    frmCrapTable& m = *Main;
    std::int32_t question = 0, fileDialog = 0;
    QTimer inner;
    inner.setSingleShot(true);
    QObject::connect(&inner, &QTimer::timeout, [&] {
        // Inside the opening screen: a question, and inside it the file dialog.
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(50, [&] {
                ASSERT_NE(WaitingWindow(), nullptr);
                StopAskingTheUser();
                EndEveryWait();
            });
            fileDialog = ShowFileDialog({"Save Session File As", {"Session files (*.crp)"}, 105});
        });
        question = AskUser("Your current session has not been saved.\r\rDo you want to save it now?", "Save Session", 105,
                           MbYes | MbNo | MbCancel | MbPictureQuestion | MbDefaultYes);
    });
    inner.start(50);
    // Should the windows stay, they are closed after 5 s, and the test fails.
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(WaitingWindow())) dialog->done(0);
    });
    rescue.start(5000);
    QElapsedTimer clock;
    clock.start();
    m.mnuAboutCraps->trigger();
    rescue.stop();
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(fileDialog, AnswerCancel);
    EXPECT_EQ(question, AnswerCancel);
    EXPECT_EQ(WaitingWindow(), nullptr);
    // From now on nothing waits: a dialog, a menu, the program's box.
    QDialog later;
    EXPECT_EQ(ExecAfterWriteBeforeWaiting(later), QDialog::Rejected);
    EXPECT_FALSE(later.isVisible());
    QMenu menu;
    menu.addAction(QStringLiteral("Entry"));
    EXPECT_EQ(ExecAfterWriteBeforeWaiting(menu, QPoint(10, 10)), nullptr);
    EXPECT_EQ(AskUser("A notice.", "Notice", 0, MbOk), AnswerOk);
}

// Every window that waits belongs to the main window, also when it opens while no window of the
// program is active (the main window minimised, or another program's window in front): the
// window manager then keeps it with the main window, never alone in front of nothing.
TEST_F(WindowsThatWait, EveryWindowThatWaitsBelongsToTheMainWindowWhenNoWindowIsActive)
{
    frmCrapTable& m = *Main;
    Core.HelpFilePath = Temp->Slashed() + "no help here";
    const RoadsFromTheMainWindow common = RoadsFrom(m);
    const Road roads[] = {
        common.FileDialog,
        common.HelpBox,
        common.YesNo,
        common.MessageBox,
        {"an input box a caller gave no owner", [] { AskPlainInputBox(nullptr, "Enter the text you'd like to find:", "Find", ""); }},
        common.About,
        common.ShowPath,
        common.NewSession,
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        QWidget* owner = &m;   // anything but what is found
        const bool waited = AnswerTheWindowThatWaits(road.Open, QApplication::activeModalWidget,
                                                     [&](QWidget* w) { owner = w->parentWidget(); });
        ASSERT_TRUE(waited) << "no window waited";
        EXPECT_EQ(owner, &m) << (owner ? owner->objectName().toStdString() : std::string("no owner"));
        QApplication::processEvents();
    }
}

// --- On a display with a window manager -------------------------------------------------

constexpr const char* OnTheDisplay = "KOLVARIN_TESTS_ON_A_MANAGED_DISPLAY";

// Notes whether a window was ever minimised.
class MinimisedWatch : public QObject {
public:
    explicit MinimisedWatch(QWidget* w) : window_(w) { w->installEventFilter(this); }
    bool Seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->isMinimized()) Seen = true;
        return false;
    }

private:
    QWidget* window_;
};

class MinimisedWhileItBlocks : public WindowsThatWait {
public:
    void TestBody() override;
};

void MinimisedWhileItBlocks::TestBody()
{
    WindowSystemView display;
    ASSERT_TRUE(display.Connected());
    const Road roads[] = {
        {"the message box", [] { AskUser("Click an open position on the rail to add a player.", "Add a Player", 0, MbOk | MbPicture1); }},
        {"the About window", [this] { ShowAboutWindow(Main.get()); }},
        {"the Find box", [this] { AskPlainInputBox(Main.get(), "Enter the text you'd like to find:", "Find", ""); }},
        {"the file dialog", [] { ShowFileDialog({"Open Game", {"Game files (*.crp)"}, 105}); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        bool looked = false;
        QTimer::singleShot(0, [&] {
            looked = true;
            QWidget* w = nullptr;
            xcb_window_t id = 0;
            // Shown, managed and settled: mapped in its frame, in the normal state, the active
            // window, and no request of its showing still on its way to the window manager.
            WaitFor([&] {
                w = QApplication::activeModalWidget();
                id = w != nullptr ? static_cast<xcb_window_t>(w->winId()) : 0;
                return w != nullptr && w->isVisible() && display.Mapped(id) && display.WmState(id) == 1 &&
                       display.ActiveWindow() == id && w->isActiveWindow();
            });
            ASSERT_NE(w, nullptr) << "no window waits";
            auto* dialog = qobject_cast<QDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            Pause(300);
            MinimisedWatch watch(w);
            display.AskToMinimise(id);
            WaitFor([&] { return watch.Seen; });
            EXPECT_TRUE(watch.Seen) << "the window manager did not minimise it";
            const auto back = [&] {
                return display.Mapped(id) && display.WmState(id) == 1 && display.TopOfTheStack() == id &&
                       display.ActiveWindow() == id && !w->isMinimized();
            };
            WaitFor(back);
            EXPECT_TRUE(display.Mapped(id)) << "not mapped";
            EXPECT_EQ(display.WmState(id), 1u) << "not in the normal state (3: iconic)";
            EXPECT_EQ(display.TopOfTheStack(), id) << "not in front";
            EXPECT_EQ(display.ActiveWindow(), id) << "not the active window";
            EXPECT_TRUE(dialog->isVisible() && QApplication::activeModalWidget() == dialog) << "no longer the one that blocks";
            dialog->done(0);
        });
        road.Open();
        EXPECT_TRUE(looked);
        // The next window opens over a main window in its normal state.
        if (Main->isMinimized()) Main->showNormal();
        WaitFor([&] { return !Main->isMinimized(); });
    }
}

// Registered only in the child, which runs on the display.
const bool OnTheDisplayRegistered = std::getenv(OnTheDisplay) != nullptr &&
                                    ::testing::RegisterTest("OnAManagedDisplay", "AModalWindowMinimisedByTheWindowManagerComesBack",
                                                            nullptr, nullptr, __FILE__, __LINE__,
                                                            []() -> ::testing::Test* { return new MinimisedWhileItBlocks; }) != nullptr;

TEST(ModalWaitsOnADisplay, AModalWindowIsNeverLeftMinimisedWhileItBlocks)
{
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    if (!WindowManagerInstalled()) GTEST_SKIP() << "openbox is not installed";
    PrivateXDisplay display(PrivateXDisplay::Manager::Openbox);
    ASSERT_FALSE(display.Name().empty()) << display.Error();
    const ChildRun run = RunTestsOnTheDisplay(display, OnTheDisplay, "OnAManagedDisplay.*");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("[  PASSED  ] 1 test."), std::string::npos) << run.Output;
}

} // namespace
