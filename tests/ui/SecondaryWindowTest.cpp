// The frame every secondary window shares: what leaving a window stores, which change marks
// the game modified, the open flag, the owner; and each window keeps its own rule for the mark.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/SessionsState.h"
#include "support/XDisplay.h"
#include "table/TableState.h"
#include "ui/SecondaryWindow.h"
#include "ui/MainWindowOnScreen.h"
#include "ui/SecondaryWindows.h"
#include "ui/WindowSystemView.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

namespace {

// Drains the queue once, so moves, activations and closes already posted have reached their
// windows before a check reads the state. It does not wait for anything that arrives later.
void Settle() { QApplication::processEvents(); }

// The values a frame writes through the pointers of Place. They start at 0, which lets a test tell
// a size that was never stored from one that was.
struct Stored {
    std::int32_t Open = 0, Left = 0, Top = 0, Width = 0, Height = 0;
};

class SecondaryWindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        window.resize(200, 120);
        window.show();
        Settle();
    }
    // Without the size, the width and height pointers are null, and the frame then neither stores
    // nor compares them. The pointers lead into s itself, so assigning a new Stored to s clears
    // the values while a living frame keeps writing to the right place.
    StoredWindowPlace Place(bool withSize) { return {&s.Open, &s.Left, &s.Top, withSize ? &s.Width : nullptr, withSize ? &s.Height : nullptr}; }
    QWidget window;
    Stored s;
};

// One row: the rule and the stored fields the frame is built with, what is done to the window
// before it is left, and whether the game must then be marked.
struct MarkCase {
    const char* Name;
    PlaceChangeMarks Marks;
    bool KeepsSize;
    bool Move, Resize;
    bool Marked;
};

TEST_F(SecondaryWindowFrameTest, LeavingStoresTheRectangleAndMarksAsTheRulesSay)
{
    // "Place only, resized" expects no mark although its rule is AnyChange, because a size that is
    // not stored cannot count as changed. "Move only, resized" is the other way round: the new
    // width is stored, yet the game stays unmarked.
    const MarkCase rows[] = {
        {"any change, moved", PlaceChangeMarks::AnyChange, true, true, false, true},
        {"any change, resized", PlaceChangeMarks::AnyChange, true, false, true, true},
        {"any change, unchanged", PlaceChangeMarks::AnyChange, true, false, false, false},
        {"place only, resized", PlaceChangeMarks::AnyChange, false, false, true, false},
        {"move only, moved", PlaceChangeMarks::MoveOnly, true, true, false, true},
        {"move only, resized", PlaceChangeMarks::MoveOnly, true, false, true, false},
        {"never, moved and resized", PlaceChangeMarks::Never, true, true, true, false},
    };
    for (const MarkCase& row : rows) {
        s = Stored{};
        window.move(40, 30);
        window.resize(200, 120);
        auto* frame = new SecondaryWindowFrame(&window, Place(row.KeepsSize), row.Marks);
        // The starting rectangle is stored first. Otherwise the first leave would be measured
        // against the zeros in s, and even the unchanged row would look like a move. The mark is
        // cleared after this, so that only the leave below can set it.
        frame->StorePlace();
        const Stored before = s;
        Game.GameModified = 0;
        // A move goes from (40, 30) to (90, 70) and a resize from 200x120 to 260x150, so both
        // coordinates or both lengths differ from what was stored.
        if (row.Move) window.move(90, 70);
        if (row.Resize) window.resize(260, 150);
        Leave(&window);
        EXPECT_EQ(Game.GameModified != 0, row.Marked) << row.Name;
        if (row.Move) {
            EXPECT_NE(s.Left, before.Left) << row.Name;
        }
        if (row.KeepsSize && row.Resize) {
            EXPECT_GT(s.Width, before.Width) << row.Name;
        } else if (!row.KeepsSize) {
            // The width still has the 0 it was given at the top of the row, since the frame had no
            // pointer to write it through.
            EXPECT_EQ(s.Width, 0) << row.Name;
        }
        // What was stored is what the window is: leaving again changes nothing.
        Game.GameModified = 0;
        Leave(&window);
        EXPECT_EQ(Game.GameModified, 0) << row.Name;
        // The next row puts a new frame on the same window. If this one stayed, both would react
        // to the next leave, and the old row's rule could mark the game.
        delete frame;
    }
}

TEST_F(SecondaryWindowFrameTest, OpenCloseAndTheWindowsOwnSteps)
{
    // Counts the runs of the window's own step: 1 after the leave, still 1 while minimised, 2
    // after MarkClosed.
    int ownSteps = 0;
    auto* frame = new SecondaryWindowFrame(&window, Place(true));
    frame->Deactivating = [&] { ++ownSteps; };
    frame->MarkOpen();
    EXPECT_EQ(s.Open, FlagOn);
    EXPECT_EQ(Game.GameModified, FlagOn);
    Game.GameModified = 0;
    frame->MarkOpen(false);   // a window whose opening does not mark the game
    EXPECT_EQ(Game.GameModified, 0);

    Leave(&window);
    EXPECT_EQ(ownSteps, 1);
    // A minimised window stores nothing and runs none of its steps.
    window.showMinimized();
    Settle();
    // Where the platform does not minimise the window, this part is passed over and the rest of
    // the test still holds.
    if (window.isMinimized()) {
        // Copied once the window is minimised, so the comparison covers only the move to (300,
        // 300) and the StorePlace that must ignore it.
        const Stored before = s;
        window.move(300, 300);
        frame->StorePlace();
        EXPECT_EQ(s.Left, before.Left);
        EXPECT_EQ(ownSteps, 1);
        // The window has to be back in its normal state before MarkClosed, because a minimised one
        // would skip its own step and the count would stay at 1.
        window.showNormal();
        Settle();
    }
    frame->MarkClosed();
    EXPECT_EQ(s.Open, 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    // MarkClosed runs the window's step by itself; the window was not left a second time.
    EXPECT_EQ(ownSteps, 2);
}

TEST(SecondaryWindowOwner, TheMainWindowOwnsOnlyWhenAsked)
{
    QWidget main;
    EXPECT_EQ(SecondaryWindowOwner(&main, true), &main);
    EXPECT_EQ(SecondaryWindowOwner(&main, false), nullptr);
    // The click that chose the window says whether Ctrl was held, whatever the keyboard holds
    // by the time the window opens.
    main.resize(60, 40);
    main.show();
    // The modifier travels in the click event and no key is held down, so the answer below can
    // only come from what the click carried.
    QTest::mouseClick(&main, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_TRUE(OpenOwnedByMainWindow());
    EXPECT_EQ(SecondaryWindowOwner(&main), &main);
    // A plain click replaces what the Ctrl click left behind, so ownership does not carry over to
    // the next window opened.
    QTest::mouseClick(&main, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(OpenOwnedByMainWindow());
    EXPECT_EQ(SecondaryWindowOwner(&main), nullptr);
}

// Each window's own rule for the mark when it is left after a move, and its close.
class EveryWindowsFrame : public SecondaryWindowsTest {
protected:
    EveryWindowsFrame() : SecondaryWindowsTest("secondary-frame") {}
};

TEST_F(EveryWindowsFrame, AMoveMarksTheGameUnlessTheWindowsRuleSaysNot)
{
    for (const SecondaryWindow& w : SecondaryWindows()) {
        w.Show();
        Settle();
        QWidget* window = w.Window();
        ASSERT_NE(window, nullptr) << w.Name;
        // The first leave stores the place where the window opened, so the second one measures
        // only the move of 40 and 30. Clearing the mark afterwards also removes any that opening
        // the window made.
        Leave(window);
        Game.GameModified = 0;
        window->move(window->x() + 40, window->y() + 30);
        Settle();
        Leave(window);
        // The Events Log's place store marks nothing; every other window's marks a move.
        const bool marks = std::string(w.Name) != "Events Log";
        EXPECT_EQ(Game.GameModified != 0, marks) << w.Name;
        // Cleared again so that the mark checked below comes from closing alone. That check
        // applies to the Events Log too, whose move marks nothing.
        Game.GameModified = 0;
        window->close();
        Settle();
        EXPECT_EQ(Game.GameModified, FlagOn) << w.Name << ": closing marks the game";
        // IsOpen looks the window up afresh instead of using the pointer above, and counts a
        // window that no longer exists as closed.
        EXPECT_FALSE(IsOpen(w)) << w.Name;
    }
}

TEST_F(EveryWindowsFrame, TheSessionsWindowIsNotMarkedByAResizeAlone)
{
    ShowSessionsWindow(nullptr);
    Settle();
    QWidget* window = SessionsWindow();
    ASSERT_NE(window, nullptr);
    Leave(window);
    const std::int32_t width = Sessions.SessionsWindowWidth;
    Game.GameModified = 0;
    window->resize(window->width() + 40, window->height() + 20);
    Settle();
    Leave(window);
    // The wider window was stored although the game was not marked: storing and marking are
    // separate decisions.
    EXPECT_GT(Sessions.SessionsWindowWidth, width);
    EXPECT_EQ(Game.GameModified, 0);
}

// --- On a display of its own -------------------------------------------------------------
//
// A window opened with Ctrl held stays in front of the main window: the window manager keeps
// it there because the window names the main window as its owner (WM_TRANSIENT_FOR). Offscreen
// there is no window manager to tell, so these run in a child of this program on an Xvfb
// display of its own, under the xcb platform.

constexpr const char* OnTheDisplay = "KOLVARIN_TESTS_ON_PRIVATE_DISPLAY";

// An entry's text may carry its shortcut after a tab, so "Auto-&Bet ..." also finds an entry whose
// text goes on with a tab and a key name. The ampersand is part of the text and must be in the
// caption. Returns null when nothing matches.
QAction* EntryNamed(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption || a->text().startsWith(caption + QLatin1Char('\t'))) return a;
    return nullptr;
}

// Written without TEST_F, which would register it in every run; it therefore declares its own
// TestBody, and the factory given to RegisterTest creates it.
class OwnedWindowsOnTheDisplay : public MainWindowOnScreen {
public:
    OwnedWindowsOnTheDisplay() : MainWindowOnScreen("owned-windows") {}

protected:
    void SetUp() override
    {
        MainWindowOnScreen::SetUp();
        Box = std::make_unique<ScriptedMessageBox>();
    }
    void TearDown() override
    {
        // Released before the main window is taken down, in the reverse order of SetUp.
        Box.reset();
        MainWindowOnScreen::TearDown();
    }
    void TestBody() override;

    std::unique_ptr<ScriptedMessageBox> Box;
};

void OwnedWindowsOnTheDisplay::TestBody()
{
    frmCrapTable& m = *Main;
    WindowSystemView display;
    ASSERT_TRUE(display.Connected());
    // A key on the table, with its modifiers held, as one press and release.
    const auto key = [&](Qt::Key k, bool ctrl) {
        // The window opened in the round before may have taken activation and focus, so the table
        // gets both back before the key is sent.
        m.activateWindow();
        m.picLayout->setFocus();
        QTest::keyClick(m.picLayout, k, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    };
    // A click on a menu's entry, with Ctrl held or not, the menu dropped from the menu bar.
    const auto choose = [&](QMenu* menu, const QString& caption, bool ctrl) {
        QAction* entry = EntryNamed(menu, caption);
        // A failed assertion here leaves only this lambda. The caller goes on, waits for a window
        // that does not come, and stops at its own check for null.
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        // popup returns at once, where exec would block the test before it could click. The
        // entry's rectangle is read only after the menu is exposed, and it is in the menu's own
        // coordinates, as the click expects.
        menu->popup(m.mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QPoint at = menu->actionGeometry(entry).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, at);
    };
    struct Road {
        const char* Name;
        std::function<void(bool ctrl)> Open;
        std::function<QWidget*()> Window;
    };
    // The returned function holds its own copy of kind, so it stays valid in the table after this
    // call has ended.
    const auto stats = [](StatsWindowKind kind) { return [kind] { return StatisticsWindow(kind); }; };
    const Road roads[] = {
        {"F4 on the table", [&](bool ctrl) { key(Qt::Key_F4, ctrl); }, [] { return static_cast<QWidget*>(AutoBetWindow()); }},
        {"F3 on the table", [&](bool ctrl) { key(Qt::Key_F3, ctrl); }, [] { return static_cast<QWidget*>(AutoPlayWindow()); }},
        {"F8 on the table", [&](bool ctrl) { key(Qt::Key_F8, ctrl); }, [] { return static_cast<QWidget*>(DiceRollFilesWindow()); }},
        {"Action > Auto-Bet", [&](bool ctrl) { choose(m.mnuAction, QStringLiteral("Auto-&Bet ..."), ctrl); },
         [] { return static_cast<QWidget*>(AutoBetWindow()); }},
        {"Action > Auto-Play", [&](bool ctrl) { choose(m.mnuAction, QStringLiteral("Auto-&Play ..."), ctrl); },
         [] { return static_cast<QWidget*>(AutoPlayWindow()); }},
        {"Action > Dice Roll Files", [&](bool ctrl) { choose(m.mnuAction, QStringLiteral("&Dice Roll Files ..."), ctrl); },
         [] { return static_cast<QWidget*>(DiceRollFilesWindow()); }},
        {"Game > Hot-Keys", [&](bool ctrl) { choose(m.mnuGame, QStringLiteral("&Hot-Keys ..."), ctrl); },
         [] { return static_cast<QWidget*>(HotKeysWindow()); }},
        {"Statistics > Summary", [&](bool ctrl) { choose(m.mnuStatistics, QStringLiteral("&Summary ..."), ctrl); },
         stats(StatsWindowKind::Summary)},
        {"Statistics > Bankroll", [&](bool ctrl) { choose(m.mnuStatistics, QStringLiteral("&Bankroll ..."), ctrl); },
         stats(StatsWindowKind::Bankroll)},
        {"Statistics > Events Log", [&](bool ctrl) { choose(m.mnuStatistics, QStringLiteral("E&vents Log ..."), ctrl); },
         [] { return static_cast<QWidget*>(EventsLogWindow()); }},
    };
    for (const Road& road : roads) {
        // Ctrl comes first, so the plain opening that follows also shows that the owner is not
        // remembered from the time before.
        for (const bool ctrl : {true, false}) {
            SCOPED_TRACE(std::string(road.Name) + (ctrl ? " with Ctrl" : " without Ctrl"));
            road.Open(ctrl);
            QElapsedTimer clock;
            clock.start();
            while ((road.Window() == nullptr || !road.Window()->isVisible()) && clock.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            QWidget* w = road.Window();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            // Checks both sides: the parent Qt knows, and the owner read from the display, which
            // is the main window's id with Ctrl and 0 without.
            EXPECT_EQ(w->parentWidget(), ctrl ? Main.get() : nullptr);
            EXPECT_EQ(display.OwnerOf(static_cast<xcb_window_t>(w->winId())), ctrl ? static_cast<xcb_window_t>(m.winId()) : 0u);
            // Closing may delete the window. The QPointer then becomes null, where w would be left
            // dangling.
            const QPointer<QWidget> closing(w);
            w->close();
            clock.restart();
            while (!closing.isNull() && closing->isVisible() && clock.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            // The old window must be gone before the next round. Otherwise the wait for a visible
            // window would end at once on the old one, and its owner would be checked in place of
            // the new one's.
            ASSERT_TRUE(closing.isNull() || !closing->isVisible());
            QApplication::processEvents();
        }
    }
}

// Registered only in the child, which runs on the display.
const bool OnTheDisplayRegistered = std::getenv(OnTheDisplay) != nullptr &&
                                    ::testing::RegisterTest("OnThePrivateDisplay", "AWindowOpenedWithCtrlNamesTheMainWindowAsItsOwner",
                                                            nullptr, nullptr, __FILE__, __LINE__,
                                                            []() -> ::testing::Test* { return new OwnedWindowsOnTheDisplay; }) != nullptr;

TEST(SecondaryWindowOwner, OnARealDisplayTheWindowManagerIsToldTheOwner)
{
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    PrivateXDisplay display;
    ASSERT_FALSE(display.Name().empty()) << display.Error();
    // The variable's name makes the child register the display test, and the filter keeps it to
    // that suite.
    const ChildRun run = RunTestsOnTheDisplay(display, OnTheDisplay, "OnThePrivateDisplay.*");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    // The exit code alone is not enough: a child in which the filter matches nothing also ends
    // with 0, but it reports 0 tests passed instead of 1.
    EXPECT_NE(run.Output.find("[  PASSED  ] 1 test."), std::string::npos) << run.Output;
}

} // namespace
