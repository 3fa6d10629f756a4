/*
 * Checks how the vig on Buy and Lay bets is figured, charged and announced. The first test calls
 * the two figuring functions directly and reads the amounts they leave in Rules. The others change
 * seat 1's bets through ChangeBet, then read the seat's bet total and the message boxes gathered
 * in Boxes.Shown. Boxes pile up within a test, so the indexes depend on the order of the bets and
 * on any clearing between them.
 */
#include "RulesFixture.h"

#include "core/BetNames.h"
#include "rules/ChangeBet.h"
#include "rules/RulesState.h"
#include "rules/Vig.h"

namespace {

using Vig = RulesTest;

TEST_F(Vig, BuyAndLayVigOfAnAmount)
{
    struct Case { BetSlot slot; std::int64_t amount; std::int32_t rounding; Money rate; Money vig; };
    // A rate of 500 is 5%. The Buy vig is taken on the bet itself, the Lay vig on what the bet
    // would win: 40 on Lay 4 wins 20, and 5% of that is 1.
    const Case cases[] = {
        {SlotBuy4, 25, VigRoundedNormally, 500, Dollars(1)},   // 1.25
        {SlotBuy4, 30, VigRoundedNormally, 500, Dollars(1)},   // 1.5: half rounds down
        {SlotBuy4, 31, VigRoundedNormally, 500, Dollars(2)},   // 1.55
        {SlotBuy4, 25, VigRoundedUp, 500, Dollars(2)},
        {SlotBuy4, 25, VigRoundedDown, 500, Dollars(1)},
        {SlotBuy4, 40, VigRoundedUp, 500, Dollars(2)},         // exactly 2
        {SlotBuy4, 10, VigRoundedNormally, 500, Dollars(1)},   // 0.5 rounds to 0, then the minimum
        {SlotBuy4, 0, VigRoundedNormally, 500, 0},
        {SlotBuy4, 25, VigRoundedUp, 0, 0},                    // no vig at a rate of 0
        {SlotPlace4, 25, VigRoundedNormally, 500, 0},          // not a Buy bet
        {SlotLay4, 40, VigRoundedNormally, 500, Dollars(1)},   // wins 20
        {SlotLay4 + 1, 30, VigRoundedNormally, 500, Dollars(1)},   // Lay 5 at 2 to 3 wins 20
        {SlotLay4 + 2, 60, VigRoundedUp, 500, Dollars(3)},     // Lay 6 wins 50: 2.5 up
        {SlotLay4, 40, VigRoundedNormally, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << BetName(c.slot) << " of " << c.amount << " rounding " << c.rounding);
        Rules.BuyVigRate = Rules.LayVigRate = c.rate;
        Rules.BuyVigRounding = Rules.LayVigRounding = c.rounding;
        FigureBuyVig(c.slot, Dollars(c.amount));
        FigureLayVig(c.slot, Dollars(c.amount));
        // The sum also shows that the function the slot does not belong to adds nothing. Results
        // stay in Rules between cases, so the bet of 0 must overwrite the 1 left by the case
        // before it.
        EXPECT_EQ(Rules.BuyVigAmount + Rules.LayVigAmount, c.vig);
    }
}

TEST_F(Vig, ChargedUpFrontFollowsTheBet)
{
    ChangeBet(1, SlotBuy4, Dollars(25));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(26));
    Boxes.Shown.clear();
    // The bet is now 50; 5% of that is 2.5, which rounds to 2, one more than before.
    ChangeBet(1, SlotBuy4, Dollars(25));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(52));            // the rail pays 26 more
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rVig increased by $1\r\rTotal vig charge $2");
    EXPECT_EQ(Boxes.Shown[0].Title, "Buy 4 Bet");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 225);
    EXPECT_EQ(Boxes.Shown[0].Flags, 0x40001);
    ChangeBet(1, SlotBuy4, Dollars(-50));
    EXPECT_EQ(Game.CurrentBetsTotal[1], 0);
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Ann,\r\rVig charge returned $2");
}

TEST_F(Vig, ChargedOnWinnersOnly)
{
    Rules.BuyVigOnAllBets = 0;
    ChangeBet(1, SlotBuy4, Dollars(25));
    Boxes.Shown.clear();
    ChangeBet(1, SlotBuy4, Dollars(25));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(50));
    // The vig stays out of the bet total here but is still recorded for the seat.
    EXPECT_EQ(Rules.BuyVigPaid[SeatNumberIndex(1, 0)], Dollars(2));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rVig increased by $1\r\rIf you win, the vig charge will be $2");
    ChangeBet(1, SlotBuy4, Dollars(-50));
    EXPECT_EQ(Boxes.Shown.size(), 1u);                           // a winning-only vig gone says nothing
}

TEST_F(Vig, LayVigNoticesAndDecrease)
{
    ChangeBet(1, SlotLay4, Dollars(80));                          // wins 40: vig 2
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(82));
    // The 40 left wins 20, so the vig drops to 1. Box 0 belongs to the first bet.
    ChangeBet(1, SlotLay4, Dollars(-40));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Ann,\r\rVig decreased by $1\r\rTotal vig charge $1");
    EXPECT_EQ(Boxes.Shown[1].HelpId, 1);
    EXPECT_EQ(Boxes.Shown[1].Title, "Lay 4 Bet");
}

TEST_F(Vig, RateOfZeroSaysNothing)
{
    Rules.BuyVigRate = 0;
    // A zero rate also skips the minimum vig of 1.
    ChangeBet(1, SlotBuy4, Dollars(25));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(25));
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
