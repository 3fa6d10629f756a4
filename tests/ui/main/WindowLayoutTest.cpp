// Opening the default game reopens the secondary windows it was saved with and closes the
// others; a game under any other name leaves the windows as they stand.
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "game/GameFile.h"
#include "game/StateReset.h"
#include "core/GameState.h"
#include "logs/EventsLog.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/SecondaryWindows.h"
#include "ui/main/WindowLayout.h"

namespace {

std::vector<SecondaryWindow> ReopenedWindows()
{
    std::vector<SecondaryWindow> reopened;
    for (const SecondaryWindow& w : SecondaryWindows())
        if (w.ReopenedWithDefaultGame) reopened.push_back(w);
    return reopened;
}

class WindowLayout : public SecondaryWindowsTest {
protected:
    WindowLayout() : SecondaryWindowsTest("window-layout") {}
    static void ShowAll()
    {
        for (const SecondaryWindow& w : SecondaryWindows())
            if (w.ReopenedWithDefaultGame) w.Show();
        QApplication::processEvents();
    }
    std::string Save(const std::string& name)
    {
        std::string path = Temp.Slashed() + name;
        EXPECT_TRUE(SaveGame(path)) << name;
        return path;
    }
};

TEST_F(WindowLayout, TheDefaultGameReopensItsWindowsAndClosesTheOthers)
{
    ShowAll();
    // A window keeps its place when it closes; it comes back there.
    EventsLogWindow()->setGeometry(70, 90, 420, 300);
    CloseEventsLogWindow();
    QApplication::processEvents();
    ShowEventsLogWindow(nullptr);
    QApplication::processEvents();
    const QRect placed = EventsLogWindow()->geometry();
    const std::string open = Save("default.crp");
    CloseAll();
    std::filesystem::create_directory(Temp.Path() / "closed");
    const std::string closed = Save("closed/default.crp");

    ASSERT_EQ(OpenGame(open), -1);
    EXPECT_EQ(Game.GameModified, 0);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_TRUE(IsOpen(w)) << w.Name;
    EXPECT_EQ(EventsLogWindow()->geometry(), placed);
    EXPECT_EQ(Logs.EventsLogWindowOpen, FlagOn);

    ASSERT_EQ(OpenGame(closed), -1);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_FALSE(IsOpen(w)) << w.Name;
    EXPECT_EQ(Logs.EventsLogWindowOpen, 0);
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(WindowLayout, AGameUnderAnotherNameKeepsTheWindowsAsTheyStand)
{
    const std::string closed = Save("closed.crp");
    ShowAll();
    ASSERT_EQ(OpenGame(closed), -1);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_TRUE(IsOpen(w)) << w.Name;
    EXPECT_EQ(Logs.EventsLogWindowOpen, FlagOn);

    const std::string open = Save("open.crp");
    CloseAll();
    ASSERT_EQ(OpenGame(open), -1);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_FALSE(IsOpen(w)) << w.Name;
}

}  // namespace
