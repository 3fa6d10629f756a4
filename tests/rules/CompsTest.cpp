/*
 * Checks FigureComps, which turns one column of a seat's betting statistics into theoretical loss,
 * action over time and comps. Handle, decisions, rolls and theo are added to on each call, so
 * several seats can be summed, while comps is worked out anew. A test that wants a fresh figure
 * has to zero the running totals itself.
 */
#include "RulesFixture.h"

#include "core/BetNames.h"
#include "dice/DiceState.h"
#include "rules/Comps.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"

namespace {

class Comps : public RulesTest {
protected:
    static void Decided(std::int32_t column, BetSlot slot, std::int64_t decisions, std::int64_t wagered)
    {
        // Decisions are stored in the Money scale like the amounts; FigureComps gives them back as
        // a plain count.
        Stats.BetDecisionStats[BetStatIndex(column, slot, 1)] = Dollars(decisions);
        Stats.BetDecisionStats[BetStatIndex(column, slot, 2)] = Dollars(wagered);
    }
    double comps = 0, theo = 0;
    Money handle = 0, actionTime = 0;
    std::int32_t decisions = 0, rolls = 0;
};

TEST_F(Comps, TheoreticalHouseVig)
{
    const int column = SeatPeriodIndex(1, 2);
    Decided(column, SlotPassLine, 100, 1000);
    Decided(column, SlotPassLineOdds, 50, 2000);   // odds bets do not count
    Game.RollsPlayed[column] = 240;
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, column);
    // $1,000 on the Pass Line at -1.4141% gives -14.141, and comps are 30% of that loss, 4.2423.
    EXPECT_NEAR(theo, -14.141, 1e-9);
    EXPECT_NEAR(comps, 4.2423, 1e-9);
    EXPECT_EQ(handle, Dollars(1000));
    EXPECT_EQ(decisions, 100);
    EXPECT_EQ(rolls, 240);
    EXPECT_EQ(actionTime, Dollars(20));
}

TEST_F(Comps, ActionAndTime)
{
    const int column = SeatPeriodIndex(1, 2);
    Decided(column, SlotField, 100, 1000);
    Game.RollsPlayed[column] = 240;
    Rules.CompBasis = 1;
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, column);
    // Basis 1 takes 30% of the $1,000 handle; basis 2 below takes 30% of the $20 action time,
    // which is 6.
    EXPECT_NEAR(comps, 300, 1e-9);
    Rules.CompBasis = 2;
    // Without zeroing, the second call would count the same column twice.
    handle = 0;
    decisions = rolls = 0;
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, column);
    EXPECT_NEAR(comps, 6, 1e-9);
}

TEST_F(Comps, NothingCountedStillCountsTheRolls)
{
    const int column = SeatPeriodIndex(2, 2);
    Decided(column, SlotComeOdds4, 10, 500);       // bit clear
    Game.RollsPlayed[column] = 30;
    Rules.CompBasis = 2;
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, column);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(decisions, 0);
    EXPECT_EQ(rolls, 30);
    // With no decisions there is no average bet to work out, so the result must be a plain 0.
    EXPECT_EQ(actionTime, 0);
    EXPECT_EQ(comps, 0);
}

TEST_F(Comps, AccumulatesOverPlayersAndKeepsTheDice)
{
    Decided(SeatPeriodIndex(1, 2), SlotField, 10, 100);
    Decided(SeatPeriodIndex(2, 2), SlotField, 30, 300);
    Dice.UseSkewedProbabilities = FlagOn;          // an empty table: only fair dice would give figures
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, SeatPeriodIndex(1, 2));
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, SeatPeriodIndex(2, 2));
    EXPECT_EQ(handle, Dollars(400));
    EXPECT_EQ(decisions, 40);
    EXPECT_NEAR(theo, 400 * -0.055556, 1e-9);     // the expected value as the Advantage page rounds it
    // The figures use fair dice, but the player's own setting must be back afterwards.
    EXPECT_EQ(Dice.UseSkewedProbabilities, FlagOn);
    // A positive expectation gives negative comps under the theoretical vig.
    Game.Payoffs[SlotField].Pays = Dollars(1);
    Game.FieldPayoffTable[12].Pays = Dollars(5);   // 3-4 pays 5 to 1
    theo = 0;
    FigureComps(comps, handle, decisions, rolls, theo, actionTime, SeatPeriodIndex(1, 2));
    EXPECT_GT(theo, 0);
    EXPECT_LT(comps, 0);
}

TEST(CompBets, DefaultSetCountsAllButTheOdds)
{
    ResetAllState();
    for (BetSlot slot = 1; slot <= 91; ++slot) {
        // Two runs of six slots, one per point number, and two single slots.
        const bool odds = (slot >= 13 && slot <= 18) || (slot >= 25 && slot <= 30) || slot == 44 || slot == 47;
        EXPECT_EQ(CountsForComps(slot), !odds) << slot;
    }
}

}  // namespace
