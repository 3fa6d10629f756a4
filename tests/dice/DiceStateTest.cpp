/*
 * Checks the dice and the probability table that ResetAllState leaves behind before anything is
 * loaded or rolled.
 */
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"

TEST(DiceDefaults, FirstStartWithoutAGameFile)
{
    ResetAllState();
    EXPECT_EQ(Game.Die1, 3);
    EXPECT_EQ(Game.Die2, 4);
    EXPECT_EQ(Game.DiceTotal, 7);
    EXPECT_EQ(Dice.RollsOutOf, 36.0);
    EXPECT_EQ(Dice.ReseedNewSessions, FlagOn);
    EXPECT_EQ(Dice.UseUserSeed, 0);
    EXPECT_EQ(Dice.AutoRollDelay, Dollars(1));
    EXPECT_EQ(Dice.Throttle, 0);
    EXPECT_EQ(Dice.AutoStopInterval, 0);
    // The Probability page starts on the total 7: column 1, row 6.
    EXPECT_EQ(Dice.ProbabilityTable[1][0].Flags, 1);
    EXPECT_EQ(Dice.ProbabilityTable[2][0].Flags, 6);
    // The first index is the row: the total 7 holds 6/36 = 16.667 % in thousandths of a percent.
    EXPECT_EQ(Dice.ProbabilityTable[6][1].Value, 16667);
    EXPECT_EQ(Dice.UseSkewedProbabilities, 0);
}
