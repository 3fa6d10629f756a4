// The frame every secondary window shares: what leaving a window stores, which change marks
// the game modified, the open flag, the owner; and each window keeps its own rule for the mark.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/SessionsState.h"
#include "ui/SecondaryWindow.h"
#include "ui/SecondaryWindows.h"

namespace {

void Settle() { QApplication::processEvents(); }

// The window is made the active one, then another window takes the activation from it.
void Leave(QWidget* window)
{
    static QWidget* other = [] {
        auto* w = new QWidget;
        w->resize(50, 50);
        return w;
    }();
    window->activateWindow();
    Settle();
    other->show();
    other->activateWindow();
    Settle();
}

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
    StoredWindowPlace Place(bool withSize) { return {&s.Open, &s.Left, &s.Top, withSize ? &s.Width : nullptr, withSize ? &s.Height : nullptr}; }
    QWidget window;
    Stored s;
};

struct MarkCase {
    const char* Name;
    PlaceChangeMarks Marks;
    bool KeepsSize;
    bool Move, Resize;
    bool Marked;
};

TEST_F(SecondaryWindowFrameTest, LeavingStoresTheRectangleAndMarksAsTheRulesSay)
{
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
        frame->StorePlace();
        const Stored before = s;
        Game.GameModified = 0;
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
            EXPECT_EQ(s.Width, 0) << row.Name;
        }
        // What was stored is what the window is: leaving again changes nothing.
        Game.GameModified = 0;
        Leave(&window);
        EXPECT_EQ(Game.GameModified, 0) << row.Name;
        delete frame;
    }
}

TEST_F(SecondaryWindowFrameTest, OpenCloseAndTheWindowsOwnSteps)
{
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
    if (window.isMinimized()) {
        const Stored before = s;
        window.move(300, 300);
        frame->StorePlace();
        EXPECT_EQ(s.Left, before.Left);
        EXPECT_EQ(ownSteps, 1);
        window.showNormal();
        Settle();
    }
    frame->MarkClosed();
    EXPECT_EQ(s.Open, 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(ownSteps, 2);
}

TEST(SecondaryWindowOwner, TheMainWindowOwnsOnlyWhenAsked)
{
    QWidget main;
    EXPECT_EQ(SecondaryWindowOwner(&main, true), &main);
    EXPECT_EQ(SecondaryWindowOwner(&main, false), nullptr);
    // No key is held in a test: a window opened now stands free.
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
        Leave(window);
        Game.GameModified = 0;
        window->move(window->x() + 40, window->y() + 30);
        Settle();
        Leave(window);
        // The Events Log's place store marks nothing; every other window's marks a move.
        const bool marks = std::string(w.Name) != "Events Log";
        EXPECT_EQ(Game.GameModified != 0, marks) << w.Name;
        Game.GameModified = 0;
        window->close();
        Settle();
        EXPECT_EQ(Game.GameModified, FlagOn) << w.Name << ": closing marks the game";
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
    EXPECT_GT(Sessions.SessionsWindowWidth, width);
    EXPECT_EQ(Game.GameModified, 0);
}

} // namespace
