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
#include "ui/autobet/frmAutoBet.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmSessions.h"
#include "ui/main/WindowLayout.h"
#include "ui/stats/StatsWindows.h"

namespace {

struct Secondary {
    const char* Name;
    std::function<void()> Show;
    std::function<QWidget*()> Window;
};

const std::vector<Secondary>& Windows()
{
    static const std::vector<Secondary> windows = {
        {"Dice Roll Files", [] { ShowDiceRollFilesWindow(nullptr, false); }, [] { return static_cast<QWidget*>(DiceRollFilesWindow()); }},
        {"Auto-Play", [] { ShowAutoPlayWindow(nullptr, false); }, [] { return static_cast<QWidget*>(AutoPlayWindow()); }},
        {"Auto-Bet", [] { ShowAutoBetWindow(nullptr, false); }, [] { return static_cast<QWidget*>(AutoBetWindow()); }},
        {"dice pad", [] { ShowDicePad(nullptr); }, [] { return static_cast<QWidget*>(DicePadWindow()); }},
        {"Sessions", [] { ShowSessionsWindow(nullptr); }, [] { return static_cast<QWidget*>(SessionsWindow()); }},
        {"Events Log", [] { ShowEventsLogWindow(nullptr); }, [] { return static_cast<QWidget*>(EventsLogWindow()); }},
        {"Bankroll", [] { ShowStatisticsWindow(StatsWindowKind::Bankroll); }, [] { return StatisticsWindow(StatsWindowKind::Bankroll); }},
        {"Summary", [] { ShowStatisticsWindow(StatsWindowKind::Summary); }, [] { return StatisticsWindow(StatsWindowKind::Summary); }},
        {"Hot-Keys", [] { ShowHotKeysWindow(nullptr, false); }, [] { return static_cast<QWidget*>(HotKeysWindow()); }},
    };
    return windows;
}

bool IsOpen(const Secondary& w) { return w.Window() != nullptr && w.Window()->isVisible(); }

class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.ProgramFolder = Core.DataFolder = Temp.Slashed();
        Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
        saved_ = InstalledGameFileHooks();
        InstallGameFileHooks({});
        InstallWindowLayoutRestore();
    }
    void TearDown() override
    {
        CloseAll();
        InstallGameFileHooks(saved_);
        ResetAllState();
    }
    static void CloseAll()
    {
        for (const Secondary& w : Windows())
            if (w.Window() != nullptr) w.Window()->close();
        QApplication::processEvents();
    }
    static void ShowAll()
    {
        for (const Secondary& w : Windows()) w.Show();
        QApplication::processEvents();
    }
    std::string Save(const std::string& name)
    {
        std::string path = Temp.Slashed() + name;
        EXPECT_TRUE(SaveGame(path)) << name;
        return path;
    }

    TempFolder Temp{"window-layout"};
    ScriptedMessageBox Box;
    GameFileHooks saved_;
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
    for (const Secondary& w : Windows()) EXPECT_TRUE(IsOpen(w)) << w.Name;
    EXPECT_EQ(EventsLogWindow()->geometry(), placed);
    EXPECT_EQ(Logs.EventsLogWindowOpen, FlagOn);

    ASSERT_EQ(OpenGame(closed), -1);
    QApplication::processEvents();
    for (const Secondary& w : Windows()) EXPECT_FALSE(IsOpen(w)) << w.Name;
    EXPECT_EQ(Logs.EventsLogWindowOpen, 0);
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(WindowLayout, AGameUnderAnotherNameKeepsTheWindowsAsTheyStand)
{
    const std::string closed = Save("closed.crp");
    ShowAll();
    ASSERT_EQ(OpenGame(closed), -1);
    QApplication::processEvents();
    for (const Secondary& w : Windows()) EXPECT_TRUE(IsOpen(w)) << w.Name;
    EXPECT_EQ(Logs.EventsLogWindowOpen, FlagOn);

    const std::string open = Save("open.crp");
    CloseAll();
    ASSERT_EQ(OpenGame(open), -1);
    QApplication::processEvents();
    for (const Secondary& w : Windows()) EXPECT_FALSE(IsOpen(w)) << w.Name;
}

}  // namespace
