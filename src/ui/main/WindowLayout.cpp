#include "ui/main/WindowLayout.h"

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

template <typename Window> void CloseIfOpen(Window* window)
{
    if (window != nullptr) window->close();
}

}  // namespace

void RestoreSecondaryWindows(const GameFileImage& image)
{
    QWidget* main = MainTableWindowExists() ? MainTableWindow() : nullptr;
    // Record 2's windows.
    if (image.DiceRollFilesWindow.Open != 0) ShowDiceRollFilesWindow(main, false);
    else CloseIfOpen(DiceRollFilesWindow());
    if (image.AutoPlayWindow.Open != 0) ShowAutoPlayWindow(main, false);
    else CloseAutoPlayWindow();
    if (image.AutoBetWindow.Open != 0) ShowAutoBetWindow(main, false);
    else CloseIfOpen(AutoBetWindow());
    if (image.DicePadWindow.Open != 0) ShowDicePad(main);
    else CloseDicePad();
    // Record 3's windows; the statistics windows follow their open flags, which the opened
    // game has just set.
    if (image.SessionsWindow.Open != 0) ShowSessionsWindow(main);
    else CloseSessionsWindow();
    if (image.EventsLogWindow.Open != 0) ShowEventsLogWindow(main);
    else CloseEventsLogWindow();
    SyncStatisticsWindows();
    if (image.HotKeysWindow.Open != 0) ShowHotKeysWindow(main, false);
    else CloseHotKeysWindow();
}

void InstallWindowLayoutRestore()
{
    GameFileHooks& files = InstalledGameFileHooks();
    auto others = files.RestoreWindowLayout;
    files.RestoreWindowLayout = [others](const GameFileImage& image) {
        if (others) others(image);
        RestoreSecondaryWindows(image);
    };
}
