// The Auto-Bet Steps window: a script stepped through a roll, each statement selected in the
// Auto-Bet window and told in the steps window until Next; the close box, Stop Auto-Betting and
// a run that moves on to another seat's script.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/RuntimeState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"
#include "game/ScriptServices.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "rules/RulesState.h"
#include "stats/RollOver.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autobet/frmSteps.h"

namespace {

// What the user saw at one step.
struct Seen {
    std::string Text;        // lblStatus, line breaks as '|'
    std::string Selected;    // the editor's selection (one line)
    std::string Caption;
    // True when the player list, the active check box and the Check Script button were all
    // disabled together; one left enabled makes it false.
    bool ControlsHeld = false;
};

// RollDice returns only when the run is over, so a test can't act between steps from its own body.
// It acts from the wait hook instead: each wait for a step is recorded in Seens and then answered,
// by OnStep if the test set one. What a test needs from the steps window has to be captured there,
// because the window is gone once the roll returns.
class frmStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallScriptServices();
        InstallAutoBetStepHooks();
        Temp = std::make_unique<TempFolder>("steps");
        Core.DataFolder = Temp->Slashed();
        Core.EventsLogPath = Temp->Slashed() + "Events Log.txt";
        Rules.BetNeededToShoot = 0;
        // Seats 3 and 5 are the ones filled, with a gap between them, so a run that goes on from
        // Ann's script comes next to Bob's.
        Seat(3, "Ann");
        Seat(5, "Bob");
        Game.Shooter = 3;
        Dice.OriginalShooter = 3;
        Game.CurrentPlayer = 3;
        // Each wait for Next runs the test's answer.
        InstallWaitHook([this](std::int64_t) {
            // The hook can be called for waits that are not steps, and Record dereferences the
            // steps window, so both conditions are checked first.
            if (Runtime.StepWaiting == 0 || StepsWindow() == nullptr) return;
            // Recorded before the answer, since the answer may close the window. It also makes
            // Seens.size() the number of the current step, counted from 1.
            Record();
            if (OnStep) OnStep(static_cast<int>(Seens.size()));
            else StepsWindow()->cmdNextAutoBet->click();
        });
    }
    void TearDown() override
    {
        // The hook's lambda holds this fixture, so it is removed before the window and the state
        // go.
        InstallWaitHook(nullptr);
        delete window;
        InstallAutoBetRunHooks({});
        ResetAllState();
    }
    static void Seat(SeatIndex seat, const char* name)
    {
        Game.PlayerNames[static_cast<std::size_t>(seat)] = name;
        ResetSeat(seat);
        SetSeatBankrollStatistics(seat, Dollars(100));
    }
    // Call this before Open, so that the window opens on the finished text. Entry 0 of
    // AutoBetActive is switched on along with the seat's own, and AutoBetsCompiled is cleared
    // because the text has changed.
    static void Script(SeatIndex seat, const std::vector<std::string>& lines)
    {
        AutoBet.ScriptLines[static_cast<std::size_t>(seat)] = ScriptTextOf(lines);
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
        AutoBet.AutoBetActive[0] = FlagOn;
        AutoBet.AutoBetsCompiled = 0;
    }
    // The Auto-Bet window on Ann's script, step mode on.
    void Open()
    {
        window = ShowAutoBetWindow(nullptr, false);
        window->resize(700, 460);
        QApplication::processEvents();
        window->mnuShowSteps->trigger();
        // A failed ASSERT here leaves only Open, not the test that called it.
        ASSERT_EQ(AutoBet.ShowStepsDuringPlay, FlagOn);
    }
    // Needs both windows open: it reads the steps window for the text and caption, and the
    // Auto-Bet window for the selection and the controls.
    void Record()
    {
        frmSteps* steps = StepsWindow();
        Seen seen;
        seen.Text = steps->lblStatus->text().replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString();
        const ScriptViewState& v = AutoBetEditor.EditorView;
        const std::string& line = AutoBetEditor.EditorLines[static_cast<std::size_t>(v.SelStartY)].Text;
        // SelEndX is one past the last selected character: "cs1 > 5" in "If cs1 > 5 Then" runs
        // from 3 to 10, so substr(3, 7). A selection over several lines, or one that runs
        // backwards, is recorded as "<lines>".
        seen.Selected = v.SelEndY == v.SelStartY && v.SelEndX >= v.SelStartX
                            ? line.substr(static_cast<std::size_t>(v.SelStartX), static_cast<std::size_t>(v.SelEndX - v.SelStartX))
                            : "<lines>";
        seen.Caption = steps->windowTitle().toStdString();
        seen.ControlsHeld = !window->cmbPlayer->isEnabled() && !window->chkAutoBetsActive->isEnabled() &&
                            !window->cmdCheckScript->isEnabled();
        Seens.push_back(seen);
    }
    static void Snapshot(QWidget* w, const char* name)
    {
        // Pictures are written only when the environment variable names a folder; otherwise this
        // does nothing.
        const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
        if (!kept.isEmpty()) w->grab().save(kept + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
    static double CheckStack(SeatIndex seat, int reg)
    {
        // Check stack n of a seat is kept among its bet amounts at slot 100 + n, so cs1 is slot
        // 101, scaled by MoneyScale.
        return static_cast<double>(Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, 100 + reg))]) / MoneyScale;
    }

    std::unique_ptr<TempFolder> Temp;
    ScriptedMessageBox boxes;
    // Deleted in TearDown, so a test in which the window deletes itself must set this to null.
    frmAutoBet* window = nullptr;
    std::vector<Seen> Seens;
    std::function<void(int)> OnStep;   // the answer to step n (from 1); Next when empty
};

TEST_F(frmStepsTest, ARollStepsThroughTheScriptOneStatementAtATime)
{
    // cs1 goes from 0 to 1, so the condition is false and "cs2 = 1" never becomes a step: five
    // steps for four lines.
    Script(3, {"cs1 = cs1 + 1", "If cs1 > 5 Then", "   cs2 = 1", "EndIf"});
    Open();
    QPoint placed, expectedPlace;
    OnStep = [&](int n) {
        if (n == 1) {
            // At the Auto-Bet window's top, in line with its script view.
            placed = StepsWindow()->frameGeometry().topLeft();
            // The x comes from the client area plus the script view's offset in it, the y from the
            // outer frame, title bar included.
            expectedPlace = {window->geometry().x() + window->picLoggedBets->mapTo(window, QPoint(0, 0)).x(),
                             window->frameGeometry().y()};
        }
        if (n == 3) {
            Snapshot(StepsWindow(), "frmSteps");
            Snapshot(window, "frmAutoBet-step");
        }
        // A test's own OnStep replaces the default click, so it has to press Next itself or the
        // step goes on waiting.
        StepsWindow()->cmdNextAutoBet->click();
    };
    RollDice();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Action taken.", "cs1 = cs1 + 1"},
        {"Beginning of condition block.", "If"},
        {"Condition is false.", "cs1 > 5"},
        {"End of condition block and beginning of action block.|Conditions were false, so next action block will be skipped.", "Then"},
        {"End of If/Then structure.", "EndIf"},
    };
    EXPECT_EQ(placed, expectedPlace);
    // An ASSERT, because the loop below indexes Seens by the length of the expected list.
    ASSERT_EQ(Seens.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(Seens[k].Text, expected[k].first) << "step " << k + 1;
        EXPECT_EQ(Seens[k].Selected, expected[k].second) << "step " << k + 1;
        EXPECT_EQ(Seens[k].Caption, "Auto-Bet Steps (Ann)") << "step " << k + 1;
        EXPECT_TRUE(Seens[k].ControlsHeld) << "step " << k + 1;
    }
    EXPECT_EQ(CheckStack(3, 1), 1);
    // The end of the run: the window gone, the controls back, the caret at the script's end.
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_TRUE(window->cmbPlayer->isEnabled());
    EXPECT_TRUE(window->chkAutoBetsActive->isEnabled());
    EXPECT_TRUE(window->cmdCheckScript->isEnabled());
    const ScriptViewState& v = AutoBetEditor.EditorView;
    EXPECT_EQ(v.SelStartY, 4);
    EXPECT_EQ(v.SelEndY, 4);
    EXPECT_EQ(v.SelEndX, 5);
    EXPECT_EQ(AutoBet.ShowStepsDuringPlay, FlagOn);
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(frmStepsTest, TheCloseBoxTurnsStepModeOffAndTheRunGoesOn)
{
    Script(3, {"cs1 = 1 :", "cs2 = 2 :", "cs3 = 3"});
    Open();
    OnStep = [](int) { StepsWindow()->close(); };
    RollDice();
    // One recorded step and cs3 set to 3 together show that the other statements ran without
    // waiting.
    EXPECT_EQ(Seens.size(), 1u);
    EXPECT_EQ(CheckStack(3, 3), 3);
    EXPECT_EQ(AutoBet.ShowStepsDuringPlay, 0);
    EXPECT_FALSE(window->mnuShowSteps->isChecked());
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_TRUE(window->cmbPlayer->isEnabled());
}

TEST_F(frmStepsTest, StopAutoBettingAsksAndNoKeepsTheStepWaiting)
{
    Script(3, {"cs1 = 1 :", "cs2 = 2 :", "cs3 = 3"});
    Open();
    bool stayedAfterNo = false;
    OnStep = [&](int n) {
        frmSteps* steps = StepsWindow();
        if (n == 1) {
            // The answer is queued before the trigger, since the box is asked and answered inside
            // it. Here 7 is No, and 6 below is Yes.
            boxes.Answer(7);
            steps->mnuStopAutobetting->trigger();
            stayedAfterNo = StepsWindow() == steps && Game.AutoBettingRunning == -1 && Runtime.StepWaiting != 0;
            // Next is pressed only if the same window is still waiting; otherwise the pointer
            // might no longer be valid, and the flag reports the failure after the roll.
            if (stayedAfterNo) steps->cmdNextAutoBet->click();
        } else {
            boxes.Answer(6);
            steps->mnuStopAutobetting->trigger();
        }
    };
    RollDice();
    EXPECT_TRUE(stayedAfterNo);
    ASSERT_EQ(Seens.size(), 2u);
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, "Do you want to interrupt auto-betting?");
    EXPECT_EQ(boxes.Shown[0].Title, "Auto-Bet Active");
    EXPECT_EQ(boxes.Shown[0].Flags, 9222);
    EXPECT_EQ(boxes.Shown[0].HelpId, 640);
    // Yes ended the run after the second statement; step mode stays on for the next roll.
    EXPECT_EQ(CheckStack(3, 2), 2);
    // A statement takes effect before its step is shown, so stopping at the second step leaves cs2
    // set and cs3 untouched.
    EXPECT_EQ(CheckStack(3, 3), 0);
    EXPECT_EQ(Game.AutoBettingRunning, 0);
    EXPECT_EQ(AutoBet.ShowStepsDuringPlay, FlagOn);
    EXPECT_EQ(StepsWindow(), nullptr);
}

TEST_F(frmStepsTest, ClosingTheAutoBetWindowDuringAStepEndsTheRunAndTheStepsWindow)
{
    Script(3, {"cs1 = 1 :", "cs2 = 2"});
    Open();
    // Becomes null by itself when the window is destroyed, which a plain pointer could not show.
    QPointer<frmAutoBet> autoBet = window;
    OnStep = [this](int) {
        boxes.Answer(6);
        window->close();
    };
    RollDice();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Do you want to interrupt auto-betting?");
    EXPECT_EQ(Seens.size(), 1u);
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(StepsWindow(), nullptr);
    EXPECT_EQ(Runtime.StepWaiting, 0);
    // The closed window is deleted through a posted event, which has to be delivered here for the
    // check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(autoBet.isNull());
    // The window has already deleted itself; left set, TearDown would delete it a second time.
    window = nullptr;
}

TEST_F(frmStepsTest, TheEditorFollowsTheRunIntoTheNextSeatsScript)
{
    Script(3, {"cs1 = 1"});
    Script(5, {"cs4 = 4"});
    Open();
    // Ann's seat is confirmed first, so that seat 5 after the roll proves the editor moved.
    ASSERT_EQ(AutoBet.AutoBetEditorPlayer, 3);
    RollDice();
    ASSERT_EQ(Seens.size(), 2u);
    EXPECT_EQ(Seens[0].Caption, "Auto-Bet Steps (Ann)");
    EXPECT_EQ(Seens[1].Caption, "Auto-Bet Steps (Bob)");
    EXPECT_EQ(Seens[1].Selected, "cs4 = 4");
    EXPECT_TRUE(Seens[1].ControlsHeld) << "switching seats keeps the controls held";
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 5);
    EXPECT_EQ(window->cmbPlayer->currentText(), QStringLiteral("Bob"));
}

}  // namespace
