// Every secondary window comes back at the outer rectangle it had when it closed: opened and
// closed again and again, and saved with the default game and opened from it.
#include <QApplication>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/WindowPlacement.h"
#include "platform/Platform.h"
#include "game/GameFile.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindows.h"
#include "ui/main/WindowLayout.h"

namespace {

void Settle() { QApplication::processEvents(); }

QRect Outer(const SecondaryWindow& w) { return w.Window()->frameGeometry(); }

class FormPlacementTest : public SecondaryWindowsTest {
protected:
    FormPlacementTest() : SecondaryWindowsTest("form-placement") {}
};

TEST_F(FormPlacementTest, EveryWindowReopensTenTimesAtTheRectangleItClosedAt)
{
    for (const SecondaryWindow& w : SecondaryWindows()) {
        w.Show();
        Settle();
        ASSERT_NE(w.Window(), nullptr) << w.Name;
        // A place of the user's own, away from the top left.
        w.Window()->move(130, 170);
        Settle();
        const QRect first = Outer(w);
        for (int i = 0; i < 10; ++i) {
            w.Window()->close();
            Settle();
            w.Show();
            Settle();
            ASSERT_NE(w.Window(), nullptr) << w.Name;
            EXPECT_EQ(Outer(w), first) << w.Name << " after " << i + 1 << " reopenings";
        }
        w.Window()->close();
        Settle();
    }
}

TEST_F(FormPlacementTest, EveryWindowComesBackFromTheDefaultGameAtItsRectangle)
{
    // Each window at a place of its own, saved with the default game.
    std::vector<QRect> placed;
    int i = 0;
    for (const SecondaryWindow& w : SecondaryWindows()) {
        w.Show();
        Settle();
        w.Window()->move(40 + 23 * i, 60 + 17 * i);
        ++i;
        Settle();
        placed.push_back(Outer(w));
    }
    // The game is saved from the main window, which the last window gave way to.
    QWidget main;
    main.show();
    main.activateWindow();
    Settle();
    std::string path = Temp.Slashed() + "default.crp";
    ASSERT_TRUE(SaveGame(path));
    CloseAll();

    ASSERT_EQ(OpenGame(path), -1);
    Settle();
    for (std::size_t k = 0; k < SecondaryWindows().size(); ++k) {
        const SecondaryWindow& w = SecondaryWindows()[k];
        if (!w.ReopenedWithDefaultGame) w.Show();
        Settle();
        ASSERT_TRUE(IsOpen(w)) << w.Name;
        EXPECT_EQ(Outer(w), placed[k]) << w.Name;
    }
}

TEST_F(FormPlacementTest, EveryWindowReopensWithItsTitleBarInTheWorkArea)
{
    // Each window left by the user far above, far below, and off either side of the screen is
    // brought back with its title bar in the work area and 400 units of it on the screen;
    // also when it is the first window placed (no frame known before it is shown).
    const WorkArea area = ScreenWorkArea();
    struct Place {
        const char* Where;
        int X, Y;
    };
    const Place places[] = {{"far above", 200, -3000}, {"far below", 200, 9000}, {"off the left", -5000, 100},
                            {"off the right", 9000, 100}};
    for (const SecondaryWindow& w : SecondaryWindows()) {
        for (const Place& p : places) {
            w.Show();
            Settle();
            w.Window()->move(p.X, p.Y);
            Settle();
            w.Window()->close();
            Settle();
            ForgetSeenFrames();
            w.Show();
            Settle();
            ASSERT_NE(w.Window(), nullptr) << w.Name;
            const QRect outer = Outer(w);
            const int titleBar = outer.height() - w.Window()->height() - (outer.bottom() - w.Window()->geometry().bottom());
            EXPECT_GE(outer.top(), area.Top) << w.Name << ", " << p.Where;
            EXPECT_LE(outer.top() + titleBar, area.Top + area.Height) << w.Name << ", " << p.Where;
            EXPECT_GE(outer.right() + 1 - 400 / 15, area.Left) << w.Name << ", " << p.Where;
            EXPECT_LE(outer.left() + 400 / 15, area.Left + area.Width) << w.Name << ", " << p.Where;
            w.Window()->close();
            Settle();
        }
    }
}

TEST(PlaceForm, AWindowNotFramedYetEndsAtTheOuterRectangleAsked)
{
    // Placed before it is shown, with a frame it cannot know yet; shown, it is placed again
    // inside the frame the window system gives it.
    QWidget window;
    window.setWindowFlags(Qt::Tool);
    ForgetSeenFrames();
    PlaceForm(&window, PlaceKeep, nullptr, 300 * 15, 200 * 15, 320 * 15, 240 * 15);
    window.show();
    Settle();
    EXPECT_EQ(window.frameGeometry(), QRect(300, 200, 320, 240));
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(&window, left, top, width, height);
    EXPECT_EQ(QRectF(left, top, width, height), QRectF(300 * 15, 200 * 15, 320 * 15, 240 * 15));
    // Placed while shown, it is placed at once.
    PlaceForm(&window, PlaceKeep, nullptr, 100 * 15, 90 * 15, 400 * 15, 250 * 15);
    EXPECT_EQ(window.frameGeometry(), QRect(100, 90, 400, 250));
}

} // namespace

void PrintTo(const QRect& r, std::ostream* os) { *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height(); }
