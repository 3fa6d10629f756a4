/*
 * Keeps one set of callbacks per secondary window and runs them in fixed orders. Registering or
 * unregistering replaces a window's entry and recounts the usable ones. The dispatchers hand
 * windows one by one to Visit, which asks at that moment whether the window is open, then runs its
 * set-up or after-roll routine.
 */
#include "core/Refresh.h"

#include <array>

#include "core/GameState.h"

namespace {
std::array<WindowRefresh, RefreshWindowCount> Windows;
std::function<void()> StatusPanels;
// How many windows have a refresh registered: a roll with none (Hyper-Drive with every window
// closed, a test) visits nothing.
int RegisteredWindows = 0;

void CountRegisteredWindows()
{
    RegisteredWindows = 0;
    // Tests whether an IsOpen routine is present without calling it, so a registered window counts
    // even while it is closed.
    for (const WindowRefresh& w : Windows) RegisteredWindows += w.IsOpen ? 1 : 0;
}

void Visit(RefreshWindow window, bool setUp)
{
    const WindowRefresh& w = Windows[static_cast<std::size_t>(window)];
    if (!w.IsOpen || !w.IsOpen()) return;
    const std::function<void()>& routine = setUp ? w.SetUp : w.AfterRoll;
    if (routine) routine();
}
} // namespace

void RegisterWindowRefresh(RefreshWindow window, WindowRefresh refresh)
{
    Windows[static_cast<std::size_t>(window)] = std::move(refresh);
    CountRegisteredWindows();
}

void UnregisterWindowRefresh(RefreshWindow window)
{
    Windows[static_cast<std::size_t>(window)] = WindowRefresh{};
    CountRegisteredWindows();
}

void RegisterStatusPanelRefresh(std::function<void()> showPlayerStatus) { StatusPanels = std::move(showPlayerStatus); }

void ClearWindowRefreshes()
{
    Windows.fill(WindowRefresh{});
    RegisteredWindows = 0;
    StatusPanels = nullptr;
}

void UpdateWindowsAfterRoll()
{
    using W = RefreshWindow;
    if (RegisteredWindows > 0)
        for (W window : {W::Bankroll, W::BetResults, W::CheckStacks, W::RollTotals, W::RollFreqs, W::Summary,
                         W::BetTrends, W::DiceRollFiles, W::EventsLog, W::AutoPlay, W::Hands})
            Visit(window, false);
    if (Game.HyperDriveActive != -1 && StatusPanels) StatusPanels();
}

bool WindowsFollowTheRolls()
{
    // Mirrors the two conditions in UpdateWindowsAfterRoll and must change with them. With no
    // window registered and HyperDriveActive at -1 it is false, even when a panel routine is set.
    return RegisteredWindows > 0 || (Game.HyperDriveActive != -1 && StatusPanels != nullptr);
}

void UpdateOpenWindow(RefreshWindow window) { Visit(window, false); }

void SetUpOpenWindow(RefreshWindow window) { Visit(window, true); }

void RefreshAllWindows()
{
    using W = RefreshWindow;
    for (W window : {W::DicePad, W::Bankroll, W::Sessions, W::RollTotals, W::RollFreqs, W::CheckStacks,
                     W::DiceRollFiles, W::AutoBet, W::AutoPlay, W::Hands, W::Summary, W::BetResults, W::BetTrends})
        Visit(window, true);
    // A window with both routines runs both here, set-up first.
    UpdateWindowsAfterRoll();
}
