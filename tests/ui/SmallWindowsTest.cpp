// The main window's small windows: the About window's turning die and its last-error key,
// the Table palette's buttons under each modifier, and the Path window's sections.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "autobet/AutoBetState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/SessionsState.h"
#include "support/ScriptedMessageBox.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmMove.h"
#include "ui/main/frmPath.h"
#include "ui/main/frmSettleBet.h"

namespace {

// --- About ---------------------------------------------------------------------------

struct PressCase {
    // The press point passed to PressAt. Of the x values tried, 40, 53.5 and 60 land on the die
    // while 31, 74 and 100 miss it; of the y values, 40 lands while 19 and 62 miss.
    double X, Y;
    // Directions are 1 or -1. Intervals are Timer1's milliseconds, so a larger number is a slower
    // die.
    int DirectionBefore, IntervalBefore;
    int DirectionAfter, IntervalAfter;
};

TEST(frmAboutWindow, PressesOnTheDieHalves)
{
    // The state is global and would otherwise carry over from whichever test ran before.
    ResetAllState();
    // A press that changes the speed moves the interval by 30 ms: 80 + 30 = 110 against the turn,
    // 80 - 30 = 50 with it. Rows whose before and after values agree check that the press is
    // ignored.
    const PressCase cases[] = {
        {40, 40, 1, 80, 1, 110},     // left half against +1: slower
        {53.5, 40, 1, 80, 1, 110},   // still the left half
        {60, 40, 1, 80, 1, 50},      // right half with +1: faster
        {60, 40, 1, 20, 1, 30},      // below 31 ms: 30
        {40, 40, 1, 110, -1, 110},   // at 100 ms or more the press reverses
        {40, 40, -1, 80, -1, 50},    // after the reversal the left half speeds up
        {40, 19, 1, 80, 1, 80},      // the edges do nothing
        {40, 62, 1, 80, 1, 80},
        {31, 40, 1, 80, 1, 80},
        {74, 40, 1, 80, 1, 80},
        {100, 40, 1, 80, 1, 80},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
        frmAbout about;
        about.Timer1.setInterval(c.IntervalBefore);
        // A new window turns with +1. At 100 ms a left-half press reverses it, and the case's own
        // interval must then be put back, or the press under test would start from the wrong
        // speed.
        if (c.DirectionBefore < 0) {   // reverse it the way the user would
            about.Timer1.setInterval(100);
            about.PressAt(40, 40);
            about.Timer1.setInterval(c.IntervalBefore);
        }
        // With a wrong starting direction the two expectations below would mean nothing, so the
        // test stops here.
        ASSERT_EQ(about.Direction(), c.DirectionBefore);
        about.PressAt(c.X, c.Y);
        EXPECT_EQ(about.Direction(), c.DirectionAfter);
        EXPECT_EQ(about.Interval(), c.IntervalAfter);
    }
}

TEST(frmAboutWindow, SpeedUpPressesFromTheStart)
{
    ResetAllState();
    frmAbout about;
    about.show();
    EXPECT_EQ(about.Interval(), 80);
    EXPECT_TRUE(about.Timer1.isActive());
    EXPECT_TRUE(about.cmdAboutOK->isVisible());
    // Traced from 80: 80 - 30 = 50, 50 - 30 = 20, then 20 is below 31 and becomes 30, and 30 is
    // below 31 too and stays 30.
    for (int expected : {50, 20, 30, 30}) {
        about.PressAt(60, 40);
        EXPECT_EQ(about.Interval(), expected);
    }
    about.cmdAboutOK->click();
    EXPECT_FALSE(about.Timer1.isActive());
    EXPECT_FALSE(about.isVisible());
}

TEST(frmAboutWindow, FramesRunRoundBothWays)
{
    ResetAllState();
    frmAbout about;
    // The timer's handler is called directly, so no real time has to pass. The index runs from 0
    // to 15 and the sixteenth step wraps it to 0.
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(about.FrameIndex(), k);
        about.Timer1_Timer();
    }
    EXPECT_EQ(about.FrameIndex(), 0);
    // At the starting 80 ms the press would merely slow the die, and the next step would lead to
    // frame 1 instead of back to 15.
    about.Timer1.setInterval(100);
    about.PressAt(40, 40);   // reversed
    about.Timer1_Timer();
    EXPECT_EQ(about.FrameIndex(), 15);
    // The width divides into 16 pieces of 47 pixels, one for each frame index.
    EXPECT_EQ(RotatingDiceStrip().size(), QSize(752, 41));
}

TEST(frmAboutWindow, CtrlAltEShowsTheLastErrorOnly)
{
    ResetAllState();
    frmAbout about;
    std::vector<QString> shown;
    // The callback records the text, so the length of `shown` tells whether a key combination was
    // accepted.
    about.ShowLastError = [&](QWidget*, const QString& text) { shown.push_back(text); };
    auto press = [&](Qt::KeyboardModifiers mods) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_E, mods);
        QApplication::sendEvent(&about, &key);
    };
    press(Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(shown.empty());   // nothing recorded yet
    Game.LastErrorText = "Overflow, Error #6\r occurred, at: Somewhere";
    // An error text is recorded by now, so it is the extra Shift alone that keeps this press from
    // matching.
    press(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(shown.empty());
    press(Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QString::fromStdString(Game.LastErrorText));
}

// --- Table palette -------------------------------------------------------------------

class frmMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Table.WindowWidth = 1200;
        Table.WindowHeight = 800;
        Table.StatusPanelWidth = 150;
        Table.StatusPanelHeight = 70;
        Table.TableSize = 1000;
        ComputeViewTerms();
        // Hooks are emptied before the three needed here are set, so none is left from elsewhere.
        MoveWindowHooks = {};
        MoveWindowHooks.DrawTable = [this] { ++draws; };
        MoveWindowHooks.UncheckAutoSize = [this] { ++autoSizeUnchecked; };
        MoveWindowHooks.CheckMenuEntry = [this](bool on) { menuChecked = on; };
    }
    // The hooks capture this fixture, which is destroyed after each test, so they must not outlive
    // it.
    void TearDown() override { MoveWindowHooks = {}; }
    int draws = 0, autoSizeUnchecked = 0;
    bool menuChecked = false;
};

// M is the modifier state: 0 none, 1 Shift, 2 Ctrl, 3 both.
struct RotateCase {
    int Button, M, From, To;
};

TEST_F(frmMoveTest, RotationByModifier)
{
    frmMove palette;
    // Constructing the palette is enough to check the menu entry and raise the open flag; it is
    // not shown here.
    EXPECT_TRUE(menuChecked);
    EXPECT_EQ(Core.MoveWindowOpen, FlagOn);
    // Counter-clockwise adds 30, 90, 45 or 180 degrees for M from 0 to 3 and clockwise subtracts
    // the same. Results stay within a full turn: 0 - 30 gives 330, and 90 - 180 gives 270.
    const RotateCase cases[] = {
        {frmMove::RotateCCW, 0, 0, 30},   {frmMove::RotateCCW, 1, 0, 90},   {frmMove::RotateCCW, 2, 0, 45},
        {frmMove::RotateCCW, 3, 0, 180},  {frmMove::RotateCW, 0, 0, 330},   {frmMove::RotateCW, 1, 0, 270},
        {frmMove::RotateCW, 2, 0, 315},   {frmMove::RotateCW, 3, 90, 270},
    };
    for (const RotateCase& c : cases) {
        Table.RotationAngle = c.From;
        palette.ClickButton(c.Button, c.M);
        EXPECT_EQ(Table.RotationAngle, c.To) << c.Button << " m " << c.M;
    }
    Table.RotationAngle = 300;
    // 300 + 7 * 30 = 510, which wraps to 150.
    for (int k = 0; k < 7; ++k) palette.ClickButton(frmMove::RotateCCW, 0);
    EXPECT_EQ(Table.RotationAngle, 150);
    // One redraw for each click: 8 from the table of cases and 7 from the loop.
    EXPECT_EQ(draws, 15);
    EXPECT_EQ(Game.GameModified, FlagOn);
}

TEST_F(frmMoveTest, ZoomByModifierAndAtTheEndsOfTheRange)
{
    frmMove palette;
    palette.ClickButton(frmMove::ZoomIn, 0);
    EXPECT_EQ(Table.TableSize, 1100);
    palette.ClickButton(frmMove::ZoomOut, 0);
    EXPECT_EQ(Table.TableSize, 1000);
    // Both modifiers together jump straight to the end of the range, 5000 for zooming in and 500
    // for zooming out.
    palette.ClickButton(frmMove::ZoomIn, 3);
    EXPECT_EQ(Table.TableSize, 5000);

    // A plain zoom-in at 5000 neither draws nor marks the game, but unchecks Auto-size.
    draws = autoSizeUnchecked = 0;
    // The earlier clicks have set the flag, so it is cleared to show that the next one leaves it
    // alone.
    Game.GameModified = 0;
    palette.ClickButton(frmMove::ZoomIn, 0);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(autoSizeUnchecked, 1);
    palette.ClickButton(frmMove::ZoomIn, 3);   // Shift+Ctrl still draws
    EXPECT_EQ(draws, 1);
    palette.ClickButton(frmMove::ZoomOut, 3);
    EXPECT_EQ(Table.TableSize, 500);
    draws = 0;
    palette.ClickButton(frmMove::ZoomOut, 0);
    EXPECT_EQ(draws, 0);
}

TEST_F(frmMoveTest, MovesStepOrSnap)
{
    frmMove palette;
    // Up adds 50 to the vertical origin and right takes 50 from the horizontal one: 100 becomes
    // 150 and 50.
    Table.LayoutOriginX = 100;
    Table.LayoutOriginY = 100;
    palette.ClickButton(frmMove::MoveUp, 0);
    EXPECT_EQ(Table.LayoutOriginY, 150);
    palette.ClickButton(frmMove::MoveRight, 0);
    EXPECT_EQ(Table.LayoutOriginX, 50);
    // Shift and Ctrl together snap like Shift alone.
    palette.ClickButton(frmMove::MoveLeft, 1);
    // The place Shift snaps to is read rather than written as a number. The second snap starts
    // from 300, so an equal result shows that it lands there from elsewhere too.
    const std::int32_t shiftX = Table.LayoutOriginX;
    Table.LayoutOriginX = 300;
    palette.ClickButton(frmMove::MoveLeft, 3);
    EXPECT_EQ(Table.LayoutOriginX, shiftX);
}

TEST_F(frmMoveTest, ClosingStoresThePlaceAndMarksTheGame)
{
    auto* palette = new frmMove;
    palette->show();
    Game.GameModified = 0;
    // After closing, the test reads shared state and the hook's result, not the palette itself.
    palette->close();
    EXPECT_FALSE(menuChecked);
    EXPECT_EQ(Core.MoveWindowOpen, 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    QApplication::processEvents();
}

// --- Path ----------------------------------------------------------------------------

TEST(frmPathWindow, PlayersSectionsOnlyWithPlayersSeated)
{
    ResetAllState();
    Core.ProgramFolder = "/opt/kolvarin/";
    frmPath window;
    window.resize(628, 449);
    window.DrawPicPath();
    // Heights are compared with each other, not with fixed numbers, so the font in use doesn't
    // matter.
    const int withoutPlayers = window.ContentBottom();
    EXPECT_GT(withoutPlayers, 0);

    // Index 2 is the same seat in the names, the log paths and the Auto-Bet file names.
    Game.PlayerNames[2] = "Ann";
    Sessions.SessionsLogPaths[2] = "/data/ann.slg";
    window.DrawPicPath();
    const int withPlayer = window.ContentBottom();
    EXPECT_GT(withPlayer, withoutPlayers);
    AutoBet.AutoBetFileNames[2] = "/data/ann.bet";
    window.DrawPicPath();
    EXPECT_GT(window.ContentBottom(), withPlayer);   // two more lines under "Auto-Bet Files:"

    // The vertical bar scrolls by whole lines.
    const int before = window.ContentBottom();
    window.vsbPath->setValue(2);
    EXPECT_LT(window.ContentBottom(), before);
}

TEST(frmPathWindow, ANarrowWindowKeepsFourMargins)
{
    ResetAllState();
    frmPath window;
    window.show();
    const int m = window.picpath->x();
    // Two margins taken from five would leave three, but the picture stops at four. With m = 10
    // the window is 50 wide and the picture 40, not 30; at 700 the plain rule gives 680.
    window.resize(5 * m, 5 * window.picpath->y());
    EXPECT_EQ(window.picpath->width(), 4 * m);
    window.resize(700, 500);
    EXPECT_EQ(window.picpath->width(), 700 - 2 * m);
}

}  // namespace

// --- Window frames -----------------------------------------------------------------------

// The About box, message boxes and the Winner dialog have a caption and no control box: a
// window manager that honours the hints shows neither minimise, maximise nor close buttons.
TEST(WindowFrames, TheAboutBoxMessageBoxesAndTheWinnerDialogAskForNoControlBox)
{
    ResetAllState();
    frmAbout about;
    frmMessageBox box(Messages);
    frmSettleBet winner;
    // The list's type is spelled out because pointers to three different classes don't deduce to
    // one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{&about, &box, &winner}) {
        SCOPED_TRACE(w->metaObject()->className());
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        // Without this hint Qt may add the default title bar buttons, whatever the other flags
        // say.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    }
}
