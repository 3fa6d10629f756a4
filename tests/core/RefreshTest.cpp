/*
 * Checks which window routines run on a refresh, and in what order. The fixture registers
 * callbacks that append a label to one shared list, and the tests compare that list with the
 * expected sequence. Whether a window is open is asked at the time of the refresh, so a test can
 * set the flags after registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Refresh.h"
#include "game/StateReset.h"

namespace {

class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ClearWindowRefreshes();
        // The index into this list is cast to RefreshWindow below, so the order must match the
        // enum, or calls would be recorded under another window's name.
        const char* names[] = {"DicePad", "Bankroll", "Sessions", "RollTotals", "RollFreqs", "CheckStacks", "DiceRollFiles",
                               "AutoBet", "AutoPlay", "Hands", "Summary", "BetResults", "BetTrends", "EventsLog"};
        for (int i = 0; i < RefreshWindowCount; ++i) {
            const std::string name = names[i];
            WindowRefresh r;
            r.IsOpen = [this, i] { return open[i]; };
            // The after-roll routines the windows have; the others have none.
            if (name != "DicePad" && name != "Sessions" && name != "AutoBet")
                r.AfterRoll = [this, name] { calls.push_back("roll:" + name); };
            if (name != "EventsLog") r.SetUp = [this, name] { calls.push_back("setup:" + name); };
            RegisterWindowRefresh(static_cast<RefreshWindow>(i), r);
        }
        RegisterStatusPanelRefresh([this] { calls.push_back("status"); });
    }
    // The callbacks capture this fixture, so they must be gone from the registry before it is
    // destroyed.
    void TearDown() override { ClearWindowRefreshes(); }
    void OpenAll() { open.fill(true); }

    std::array<bool, RefreshWindowCount> open{};
    std::vector<std::string> calls;
};

TEST_F(RefreshTest, AfterRollFixedOrder)
{
    OpenAll();
    // The order is not that of registration: BetResults is registered twelfth but runs second.
    UpdateWindowsAfterRoll();
    const std::vector<std::string> expected = {
        "roll:Bankroll", "roll:BetResults", "roll:CheckStacks",
        "roll:RollTotals", "roll:RollFreqs", "roll:Summary", "roll:BetTrends", "roll:DiceRollFiles",
        "roll:EventsLog", "roll:AutoPlay", "roll:Hands", "status"};
    EXPECT_EQ(calls, expected);
}

TEST_F(RefreshTest, RefreshAllSetsUpThenUpdates)
{
    OpenAll();
    RefreshAllWindows();
    const std::vector<std::string> setups = {
        "setup:DicePad", "setup:Bankroll", "setup:Sessions", "setup:RollTotals", "setup:RollFreqs",
        "setup:CheckStacks", "setup:DiceRollFiles", "setup:AutoBet", "setup:AutoPlay", "setup:Hands",
        "setup:Summary", "setup:BetResults", "setup:BetTrends"};
    // Thirteen windows have a SetUp. The 12 that follow are the eleven after-roll routines and the
    // status panels.
    ASSERT_EQ(calls.size(), setups.size() + 12);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 13), setups);
    EXPECT_EQ(calls[13], "roll:Bankroll");
    EXPECT_EQ(calls.back(), "status");
}

TEST_F(RefreshTest, ClosedWindowsAreSkippedAndHyperDriveSkipsOnlyTheStatusPanels)
{
    UpdateWindowsAfterRoll();
    // The status panels have no open flag, so they run even with every window closed.
    EXPECT_EQ(calls, std::vector<std::string>{"status"});
    calls.clear();
    Game.HyperDriveActive = -1;
    UpdateWindowsAfterRoll();
    EXPECT_TRUE(calls.empty());
    open[static_cast<int>(RefreshWindow::Hands)] = true;
    UpdateWindowsAfterRoll();
    EXPECT_EQ(calls, std::vector<std::string>{"roll:Hands"});
}

} // namespace
