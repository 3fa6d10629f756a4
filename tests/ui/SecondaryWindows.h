// The program's secondary windows, in the order the game file keeps their places, for the tests
// that open, close, save and reopen them all.
#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "game/GameFile.h"
#include "game/StateReset.h"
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
#include "ui/main/frmMove.h"
#include "ui/stats/StatsWindows.h"

struct SecondaryWindow {
    const char* Name;
    std::function<void()> Show;
    std::function<QWidget*()> Window;
    // Shown or closed by the secondary windows' part of opening the default game (the
    // table-view palette belongs to the main window's part).
    bool ReopenedWithDefaultGame = true;
};

inline bool IsOpen(const SecondaryWindow& w) { return w.Window() != nullptr && w.Window()->isVisible(); }

// The window is made the active one, then another window takes the activation from it.
inline void Leave(QWidget* window)
{
    static QWidget* other = [] {
        auto* w = new QWidget;
        w->resize(50, 50);
        return w;
    }();
    window->activateWindow();
    QApplication::processEvents();
    other->show();
    other->activateWindow();
    QApplication::processEvents();
}

inline const std::vector<SecondaryWindow>& SecondaryWindows()
{
    using K = StatsWindowKind;
    auto stats = [](K kind) { return [kind] { return StatisticsWindow(kind); }; };
    auto show = [](K kind) { return [kind] { ShowStatisticsWindow(kind); }; };
    static const std::vector<SecondaryWindow> windows = {
        {"Dice Roll Files", [] { ShowDiceRollFilesWindow(nullptr, false); }, [] { return static_cast<QWidget*>(DiceRollFilesWindow()); }},
        {"Auto-Play", [] { ShowAutoPlayWindow(nullptr, false); }, [] { return static_cast<QWidget*>(AutoPlayWindow()); }},
        {"Auto-Bet", [] { ShowAutoBetWindow(nullptr, false); }, [] { return static_cast<QWidget*>(AutoBetWindow()); }},
        {"dice pad", [] { ShowDicePad(nullptr); }, [] { return static_cast<QWidget*>(DicePadWindow()); }},
        {"Sessions", [] { ShowSessionsWindow(nullptr); }, [] { return static_cast<QWidget*>(SessionsWindow()); }},
        {"Events Log", [] { ShowEventsLogWindow(nullptr); }, [] { return static_cast<QWidget*>(EventsLogWindow()); }},
        {"Summary", show(K::Summary), stats(K::Summary)},
        {"Bankroll", show(K::Bankroll), stats(K::Bankroll)},
        {"Roll Totals", show(K::RollTotals), stats(K::RollTotals)},
        {"Roll Frequencies", show(K::RollFrequencies), stats(K::RollFrequencies)},
        {"Bet Results", show(K::BetResults), stats(K::BetResults)},
        {"Bet Trends", show(K::BetTrends), stats(K::BetTrends)},
        {"CheckStacks", show(K::CheckStacks), stats(K::CheckStacks)},
        {"Hands", show(K::Hands), stats(K::Hands)},
        {"Hot-Keys", [] { ShowHotKeysWindow(nullptr, false); }, [] { return static_cast<QWidget*>(HotKeysWindow()); }},
        {"Move", [] { ShowMoveWindow(nullptr); }, [] { return static_cast<QWidget*>(MoveWindow()); }, false},
    };
    return windows;
}

// A fresh game in a folder of its own, with the secondary windows' part of opening the default
// game installed; every window closed afterwards.
class SecondaryWindowsTest : public ::testing::Test {
protected:
    explicit SecondaryWindowsTest(const std::string& tag) : Temp(tag) {}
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
        for (const SecondaryWindow& w : SecondaryWindows())
            if (w.Window() != nullptr) w.Window()->close();
        QApplication::processEvents();
    }

    TempFolder Temp;
    ScriptedMessageBox Box;

private:
    GameFileHooks saved_;
};
