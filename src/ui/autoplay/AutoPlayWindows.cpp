#include "ui/autoplay/AutoPlayWindows.h"

#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "core/CoreState.h"
#include "game/GameFile.h"
#include "game/GameFileImage.h"
#include "game/Startup.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/main/frmCrapTable.h"

void InstallAutoPlayWindows()
{
    InstallHotKeyLoader([](const std::string& path) { LoadHotKeys(path); });
    InstallDicePadHooks();
    RegisterAutoPlayWindowRefresh();
    // Opening the default game shows the windows that were open when it was saved and closes
    // the others.
    GameFileHooks& files = InstalledGameFileHooks();
    auto others = files.RestoreWindowLayout;
    files.RestoreWindowLayout = [others](const GameFileImage& image) {
        if (others) others(image);
        QWidget* main = MainTableWindowExists() ? MainTableWindow() : nullptr;
        if (image.DicePadWindow.Open != 0) ShowDicePad(main);
        else CloseDicePad();
        if (image.AutoPlayWindow.Open != 0) ShowAutoPlayWindow(main, false);
        else CloseAutoPlayWindow();
        if (image.HotKeysWindow.Open != 0) ShowHotKeysWindow(main, false);
        else CloseHotKeysWindow();
    };
    // Any other game file restores the windows' settings but not whether they are open: the
    // open flags follow the windows as they stand.
    auto afterOpen = files.AfterOpen;
    files.AfterOpen = [afterOpen] {
        if (afterOpen) afterOpen();
        AutoPlay.DicePadWindowOpen = Flag(DicePadWindow() != nullptr);
        AutoPlay.HotKeysWindowOpen = Flag(HotKeysWindow() != nullptr);
        AutoPlay.AutoPlayWindowOpen = Flag(AutoPlayWindow() != nullptr);
    };
}

void SaveHotKeysAtExit()
{
    if (!Core.DataFolder.empty()) SaveHotKeys(Core.DataFolder + "HotKeys.dta");
}
