/*
 * Brings the secondary windows into line with a game just opened: those its file image marks open
 * are shown, the others closed. While the main window exists but is hidden, the shows are queued
 * in Waiting, and ShowWaitingWindows runs them later in order of their places in the game file.
 * Closing is never queued. The restore is reached through the game file's RestoreWindowLayout
 * hook.
 */
#include "ui/main/WindowLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "game/GameFile.h"
#include "game/GameFileImage.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmSessions.h"
#include "ui/main/frmCrapTable.h"
#include "ui/stats/StatsWindows.h"

namespace {

// A null pointer means there is no such window, and nothing needs closing.
template <typename Window> void CloseIfOpen(Window* window)
{
    if (window != nullptr) window->close();
}

// The windows waiting for the main window, with their places in the game file.
std::vector<std::pair<int, std::function<void()>>> Waiting;

// Without a main window this is false, so a reopened window is then shown at once instead of
// queued.
bool MainWindowNotShownYet() { return MainTableWindowExists() && !MainTableWindow()->isVisible(); }

constexpr int InRecord2(int field) { return GameFileOrder(2, field); }
constexpr int InRecord3(int field) { return GameFileOrder(3, field); }

}  // namespace

// An empty function is dropped here, which lets ShowWaitingWindows call its entries unchecked.
void ShowReopenedWindow(int order, const std::function<void()>& show)
{
    if (!show) return;
    if (MainWindowNotShownYet()) Waiting.emplace_back(order, show);
    else show();
}

void ShowWaitingWindows()
{
    // The list is emptied before any show runs, so a show that queues another window adds to a
    // fresh list and not to the one being walked.
    auto waiting = std::move(Waiting);
    Waiting.clear();
    // Stable, so equal places keep their order of arrival: 30, 10, 30 runs as 10, the first 30,
    // the second 30.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Loading a window marks the game modified; the game as opened was not.
    const auto modified = Game.GameModified;
    for (auto& [order, show] : waiting) show();
    Game.GameModified = modified;
}

// The shows capture the main window's pointer by value, so a queued one relies on that window
// still existing when it runs.
void RestoreSecondaryWindows(const GameFileImage& image)
{
    QWidget* main = MainTableWindowExists() ? MainTableWindow() : nullptr;
    // Record 2's windows.
    if (image.DiceRollFilesWindow.Open != 0) ShowReopenedWindow(InRecord2(5), [main] { ShowDiceRollFilesWindow(main, false); });
    else CloseIfOpen(DiceRollFilesWindow());
    if (image.AutoPlayWindow.Open != 0) ShowReopenedWindow(InRecord2(10), [main] { ShowAutoPlayWindow(main, false); });
    else CloseAutoPlayWindow();
    if (image.AutoBetWindow.Open != 0) ShowReopenedWindow(InRecord2(15), [main] { ShowAutoBetWindow(main, false); });
    else CloseIfOpen(AutoBetWindow());
    if (image.DicePadWindow.Open != 0) ShowReopenedWindow(InRecord2(20), [main] { ShowDicePad(main); });
    else CloseDicePad();
    // Record 3's windows; the statistics windows follow their open flags, which the opened
    // game has just set.
    if (image.SessionsWindow.Open != 0) ShowReopenedWindow(InRecord3(0), [main] { ShowSessionsWindow(main); });
    else CloseSessionsWindow();
    if (image.EventsLogWindow.Open != 0) ShowReopenedWindow(InRecord3(5), [main] { ShowEventsLogWindow(main); });
    else CloseEventsLogWindow();
    SyncStatisticsWindows();
    if (image.HotKeysWindow.Open != 0) ShowReopenedWindow(InRecord3(50), [main] { ShowHotKeysWindow(main, false); });
    else CloseHotKeysWindow();
}

void InstallWindowLayoutRestore()
{
    GameFileHooks& files = InstalledGameFileHooks();
    // The hook already installed is kept and called first. Each call of this function wraps the
    // one before, so installing twice would run the restore twice.
    auto others = files.RestoreWindowLayout;
    files.RestoreWindowLayout = [others](const GameFileImage& image) {
        if (others) others(image);
        RestoreSecondaryWindows(image);
    };
}
