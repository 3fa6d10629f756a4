#include "core/Refresh.h"

namespace {
std::function<void()> AfterRollHook;
std::function<void()> RefreshAllHook;
}

void InstallRefreshHooks(std::function<void()> afterRoll, std::function<void()> refreshAll)
{
    AfterRollHook = std::move(afterRoll);
    RefreshAllHook = std::move(refreshAll);
}

void UpdateWindowsAfterRoll()
{
    if (AfterRollHook) AfterRollHook();
}

void RefreshAllWindows()
{
    if (RefreshAllHook) RefreshAllHook();
}
