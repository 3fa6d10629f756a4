/*
 * Checks that a reset clears bets and flags, and how seat and slot share one flat index.
 */
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "game/StateReset.h"

TEST(GameState, ResetClearsBetsAndFlags)
{
    Game.BetAmounts[SeatSlotIndex(3, 43)] = Dollars(10);
    Game.GameModified = FlagOn;
    ResetAllState();
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(3, 43)], 0);
    EXPECT_EQ(Game.GameModified, 0);
}

TEST(GameState, SeatSlotIndexIsSeatMajorFastest)
{
    // The index is seat + 9 * slot, so the nine seats of a slot lie side by side: seat 8 of slot 0
    // is 8, seat 0 of slot 1 is 9.
    EXPECT_EQ(SeatSlotIndex(0, 0), 0);
    EXPECT_EQ(SeatSlotIndex(8, 0), 8);
    EXPECT_EQ(SeatSlotIndex(0, 1), 9);
    EXPECT_EQ(SeatSlotIndex(8, 200), 8 + 9 * 200);
}
