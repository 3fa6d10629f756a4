// Every window that waits for the user in a loop of its own, opened as its user opens it: while
// it waits, the rolls a recorder held are in the file.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdint>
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
#include "logs/SessionsLog.h"
#include "logs/SessionsState.h"
#include "platform/Platform.h"
#include "rules/FigurePayoff.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "support/TempFolder.h"
#include "ui/MainWindowOnScreen.h"
#include "ui/QtPlatform.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autobet/frmPermissions.h"
#include "ui/config/frmConfigure.h"
#include "ui/logs/PlainInputBox.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmNew.h"
#include "ui/logs/frmSessions.h"
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmFile.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmSettleBet.h"

namespace {

namespace fs = std::filesystem;

// The window a road opened and waits in: a modal dialog, or the popup of a menu's exec.
QWidget* WaitingWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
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
        SetMessageBoxMainWindow(Main.get());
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
    struct Road {
        const char* Name;
        std::function<void()> Open;      // returns once the window has been answered
    };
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
        {"Help > About", [&] { m.mnuAboutCraps->trigger(); }},
        {"Help > Show Path", [&] { m.mnuShowPath->trigger(); }},
        {"the help's information box", [] { ShowHelpPage(100); }},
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
        {"the New Session dialog", [&] { ShowNewSessionDialog(&m); }},
        {"the Configure dialog", [&] { ShowConfigureDialog(&m); }},
        {"the Auto-Bet window's Permissions",
         [&] { ShowPermissionsWindow(ShowAutoBetWindow(&m, false)); }},
        {"the Auto-Bet editor's menu",
         [&] {
             frmAutoBet* w = ShowAutoBetWindow(&m, false);
             w->picLoggedBets_MouseDown(2, 0, 10, 10);
         }},
        {"the message box", [] { AskUser("A notice.", "Notice", 0, MbOk); }},
        {"the system's Yes/No question", [] { AskSystemQuestion("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active"); }},
        {"the file dialog", [] { ShowFileDialog({"Open Game", {"Game files (*.crp)"}, 105}); }},
        {"the Winner dialog", winner},
    };
    std::int32_t recorded = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        // Rolls the recorder holds as the road opens its window.
        for (int i = 0; i < 7; ++i) RecordDiceRollStep(i % 6 + 1, (i + recorded) % 6 + 1);
        recorded += 7;
        ASSERT_LT(fs::file_size(RollPath), static_cast<std::uintmax_t>(recorded)) << "no rolls are held";
        bool waited = false;
        std::uintmax_t inTheFile = 0;
        // Once the window waits, the file is looked at and the window answered.
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* w = WaitingWindow();
            if (w == nullptr || !w->isVisible()) return;
            look.stop();
            waited = true;
            inTheFile = fs::file_size(RollPath);
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(0);
            else w->close();
        });
        look.start();
        road.Open();
        look.stop();
        EXPECT_TRUE(waited) << "no window waited";
        EXPECT_EQ(inTheFile, static_cast<std::uintmax_t>(recorded));
        // Whatever was left held is written now, for the next road.
        WriteBeforeWaitingForUser();
        QApplication::processEvents();
    }
}

} // namespace
