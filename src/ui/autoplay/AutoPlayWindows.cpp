#include "ui/autoplay/AutoPlayWindows.h"

#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "game/GameFile.h"
#include "game/Startup.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/autoplay/frmRYON.h"

void InstallAutoPlayWindows()
{
    InstallHotKeyLoader([](const std::string& path) { LoadHotKeys(path); });
    InstallDicePadHooks();
    RegisterAutoPlayWindowRefresh();
    GameFileHooks& files = InstalledGameFileHooks();
    // After any opening the open flags follow the windows as they stand (the default game has
    // reopened its windows by then).
    auto afterOpen = files.AfterOpen;
    files.AfterOpen = [afterOpen] {
        if (afterOpen) afterOpen();
        AutoPlay.DicePadWindowOpen = Flag(DicePadWindow() != nullptr);
        AutoPlay.HotKeysWindowOpen = Flag(HotKeysWindow() != nullptr);
        AutoPlay.AutoPlayWindowOpen = Flag(AutoPlayWindow() != nullptr);
    };
}
