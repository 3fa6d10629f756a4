/*
 * Checks how a dice roll is counted, tracked and called, working directly on the global game
 * state. Counted() is the usual way in: it sets the dice, runs CountRoll() and reports which event
 * counters of seat 0, period 0 moved, and the tracker and credit tests then read what that call
 * left in the state. The stick calls are tested apart, through PlayRollCalls() and a sound backend
 * that records numbers in place of playing files. State is reset around every test because the
 * counters add up from roll to roll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/RollStages.h"
#include "platform/Platform.h"
#include "rules/RulesState.h"

namespace {

class DiceRollEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.StickCallSet = 1;
        // Each of the 18 call entries gets its own number as its path, so the backend below can
        // turn a path back into the entry with std::stoi.
        for (int entry = 1; entry <= 18; ++entry) Core.StickCallPaths[static_cast<std::size_t>(entry)] = std::to_string(entry);
        InstallSoundBackend({[this](const std::string& path, bool) { Calls.push_back(std::stoi(path)); }, [] {}});
    }
    void TearDown() override
    {
        // The installed backend holds this fixture's pointer, so it has to be replaced before the
        // fixture is destroyed.
        InstallSoundBackend({});
        ResetAllState();
    }

    // The events the roll is counted under, for the table in the current hand.
    static std::vector<int> Counted(int d1, int d2)
    {
        // A full copy of the counters, since CountRoll() changes them in place. An event is
        // reported when its counter differs at all, so the size of the step is left to the test
        // over the 36 results.
        const auto before = Game.RollEventCounts;
        Game.Die1 = d1;
        Game.Die2 = d2;
        Game.DiceTotal = d1 + d2;
        CountRoll();
        std::vector<int> events;
        for (int e = 0; e < RollEventCount; ++e) {
            const auto i = static_cast<std::size_t>(SeatPeriodIndex(0, 0) + SeatPeriodCount * e);
            if (Game.RollEventCounts[i] != before[i]) events.push_back(e);
        }
        return events;
    }
    // Counted() returns events in ascending order, so the expected lists, written in order of
    // meaning, are sorted before comparing.
    static std::vector<int> Sorted(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    // The entries asked for, in playing order. They pile up until a test clears them.
    std::vector<int> Calls;
};

TEST_F(DiceRollEvents, EveryEventOfARoll)
{
    // The faces have events of their own, 77 + d1 and 83 + d2: 1-1 gives 78 and 84, 4-5 gives 81
    // and 88. Order matters for some events and not for others: 3-4 counts 43 and 4-3 counts 44,
    // but both count 47.
    EXPECT_EQ(Counted(1, 1), Sorted({0, 78, 84, 2, 21, 65, 66, 20, 69, 74}));
    EXPECT_EQ(Counted(6, 6), Sorted({0, 83, 89, 12, 21, 65, 66, 20, 69, 75, 77}));
    EXPECT_EQ(Counted(2, 2), Sorted({0, 79, 85, 13, 4, 21, 17, 19, 67, 71}));
    EXPECT_EQ(Counted(1, 3), Sorted({0, 78, 86, 24, 4, 26, 21, 17, 19, 67, 71}));
    EXPECT_EQ(Counted(3, 4), Sorted({0, 80, 87, 43, 7, 47, 65, 76}));
    EXPECT_EQ(Counted(4, 3), Sorted({0, 81, 86, 44, 7, 47, 65, 76}));
    EXPECT_EQ(Counted(4, 5), Sorted({0, 81, 88, 56, 9, 59, 21, 17, 18, 19, 68, 72}));
}

TEST_F(DiceRollEvents, PerftOverThe36Results)
{
    // Over the 36 results each total event counts its ways, each face six times, and the
    // events of groups count the ways of their totals.
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) Counted(d1, d2);
    // Reads the same counters as Counted() only as long as SeatPeriodIndex(0, 0) is 0, because
    // that term is left out here.
    auto count = [](int e) { return Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodCount * e)]; };
    EXPECT_EQ(count(0), 36);
    // The ways to roll a total rise to 6 at 7 and fall again: 6 has 6 - 1 = 5, 8 has 13 - 8 = 5.
    for (int t = 2; t <= 12; ++t) EXPECT_EQ(count(t), t <= 7 ? t - 1 : 13 - t) << t;
    for (int e = 78; e <= 89; ++e) EXPECT_EQ(count(e), 6) << e;
    // The events listed here count both orders of a pair, as 47 does for 3-4 and 4-3, and so come
    // to 2. The others in the range belong to one exact result.
    for (int e = 22; e <= 64; ++e) EXPECT_EQ(count(e), (e == 26 || e == 31 || e == 32 || e == 37 || e == 38 || e == 45 || e == 46 ||
                                                        e == 47 || e == 52 || e == 53 || e == 58 || e == 59 || e == 62)
                                                           ? 2
                                                           : 1)
                                      << e;
    const int groups[][2] = {{17, 24}, {18, 18}, {19, 14}, {20, 4}, {21, 16}, {65, 12}, {66, 6}, {67, 12}, {68, 12},
                             {69, 2},  {70, 4},  {71, 6},  {72, 8}, {73, 10}, {74, 3},  {75, 3}, {76, 8},  {77, 3}};
    for (const auto& g : groups) EXPECT_EQ(count(g[0]), g[1]) << g[0];
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(90), 0);
}

TEST_F(DiceRollEvents, TheStickPersonCallsTheTotalAndTheHardWay)
{
    Game.Die1 = Game.Die2 = 2;
    Game.DiceTotal = 4;
    PlayRollCalls();
    EXPECT_EQ(Calls, (std::vector<int>{4, 16}));
    Calls.clear();
    // DiceTotal is still 4, so only the faces tell this roll from the 2-2 above, and entry 16
    // drops out.
    Game.Die1 = 1;
    Game.Die2 = 3;
    PlayRollCalls();
    EXPECT_EQ(Calls, (std::vector<int>{4}));
    Calls.clear();
    Game.Die1 = Game.Die2 = 6;
    Game.DiceTotal = 12;
    PlayRollCalls();
    EXPECT_EQ(Calls, (std::vector<int>{12}));        // 6-6 is no hard way
    // Not in Hyper-Drive, not without a call set, not with sounds off.
    Calls.clear();
    // Each switch is put back before the next is set, so each must silence the call by itself. One
    // check at the end covers all three.
    Game.HyperDriveActive = FlagOn;
    PlayRollCalls();
    Game.HyperDriveActive = 0;
    Core.DisableAllSounds = FlagOn;
    PlayRollCalls();
    Core.DisableAllSounds = 0;
    Core.StickCallSet = 0;
    PlayRollCalls();
    EXPECT_TRUE(Calls.empty());
}

TEST_F(DiceRollEvents, TheTrackersOfTheMultiRollPropositions)
{
    // Nobody holds the bets: nothing is tracked.
    Counted(1, 2);
    Counted(5, 6);
    EXPECT_EQ(Dice.AllSmallTallHits, 0);
    EXPECT_EQ(Dice.RollsWithoutSeven, 0);
    // Make All needs both halves.
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(4, 86))] = Dollars(1);
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(2, 87))] = Dollars(1);
    Counted(1, 2);
    Counted(5, 6);
    Counted(4, 4);
    // Bit n stands for total n, so the rolls 3, 11 and 8 give 8 + 2048 + 256 = 2312.
    EXPECT_EQ(Dice.AllSmallTallHits, (1 << 3) | (1 << 11) | (1 << 8));
    EXPECT_EQ(Dice.RollsWithoutSeven, 3);
    Counted(3, 4);          // a 7 changes no bit here; the settlement clears them
    EXPECT_EQ(Dice.AllSmallTallHits, (1 << 3) | (1 << 11) | (1 << 8));
    EXPECT_EQ(Dice.RollsWithoutSeven, 0);
    // All Small alone: the tall half is cleared.
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(4, 86))] = 0;
    // Slot 87 is still bet at seat 2, yet bits 8 and 11 go. Bit 3 survives from before and total 5
    // joins it: 8 + 32 = 40.
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(4, 84))] = Dollars(1);
    Counted(2, 3);
    EXPECT_EQ(Dice.AllSmallTallHits, (1 << 3) | (1 << 5));
    // With the special propositions off the trackers are left alone.
    Rules.UseSpecialPropBets = 0;
    Counted(6, 6);
    EXPECT_EQ(Dice.AllSmallTallHits, (1 << 3) | (1 << 5));
}

TEST_F(DiceRollEvents, TheRollsAreCreditedToTheTableAndTheOriginalShooter)
{
    Dice.OriginalShooter = 0;
    Counted(3, 3);
    for (SeatIndex seat = 0; seat <= 8; ++seat)
        EXPECT_EQ(Game.RollsPlayed[static_cast<std::size_t>(SeatPeriodIndex(seat, 0))], 1) << seat;   // seated or not
    // With no event offset the index reads event 0, which counts every roll. Seat 5 has none yet,
    // as it was not the original shooter.
    EXPECT_EQ(Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(5, 0))], 0);
    Dice.OriginalShooter = 5;
    Counted(3, 3);
    EXPECT_EQ(Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(5, 0))], 1);
    EXPECT_EQ(Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(5, 2))], 1);
    EXPECT_EQ(Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(5, 4))], 1);
    // Seat 0 has both rolls, whoever threw them.
    EXPECT_EQ(Game.RollEventCounts[static_cast<std::size_t>(SeatPeriodIndex(0, 2))], 2);
}

} // namespace
