/*
 * Checks a sample of the payoff records that ResetAllState leaves in the global Game: main records
 * by slot, then rows of the 7 Point 7 and Field tables. The reset must come first, because every
 * expectation reads the state it writes.
 */
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "game/StateReset.h"

namespace {

// Spot checks of the built-in ratios the table picture prints.
TEST(DefaultPayoffs, RatiosOfTheTables)
{
    ResetAllState();
    struct Row { int slot; std::int64_t pays, paysTo; };
    // Slot 3 at 5 to 6 and slot 31 at 9 to 5 show that a ratio is held as two amounts, not as one
    // quotient.
    for (const Row& r : {Row{52, 7, 1}, Row{53, 9, 1}, Row{56, 30, 1}, Row{57, 15, 1}, Row{58, 4, 1}, Row{61, 7, 1},
                         Row{64, 1, 5}, Row{65, 1, 1}, Row{67, 15, 1}, Row{71, 30, 1}, Row{84, 34, 1}, Row{86, 175, 1},
                         Row{87, 1, 1}, Row{88, 7, 1}, Row{31, 9, 5}, Row{3, 5, 6}}) {
        EXPECT_EQ(Game.Payoffs[r.slot].Pays, Dollars(r.pays)) << r.slot;
        EXPECT_EQ(Game.Payoffs[r.slot].PaysTo, Dollars(r.paysTo)) << r.slot;
        EXPECT_EQ(Game.Payoffs[r.slot].ToFlag, FlagOn) << r.slot;
    }
    EXPECT_EQ(Game.SevenPoint7PayoffTable[1].Pays, Dollars(2));
    EXPECT_EQ(Game.SevenPoint7PayoffTable[2].Pays, Dollars(3));
    EXPECT_EQ(Game.FieldPayoffTable[1].Pays, Dollars(2));      // 1-1
    EXPECT_EQ(Game.FieldPayoffTable[2].Pays, Dollars(1));      // 1-2
    EXPECT_EQ(Game.FieldPayoffTable[5].Pays, -Dollars(1));     // 1-4 loses
    EXPECT_EQ(Game.FieldPayoffTable[15].Pays, -Dollars(1));    // 4-4 loses
    EXPECT_EQ(Game.FieldPayoffTable[16].Pays, Dollars(1));     // 3-6
    EXPECT_EQ(Game.FieldPayoffTable[21].Pays, Dollars(2));     // 6-6
    // Losing rows need a denominator of 1 too; row 0 is left out.
    for (int c = 1; c <= 21; ++c) EXPECT_EQ(Game.FieldPayoffTable[c].PaysTo, Dollars(1)) << c;
}

}  // namespace
