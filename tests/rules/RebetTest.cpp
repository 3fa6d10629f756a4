/*
 * Checks how a decided bet is made again: changed by an operator, set to an amount, pressed,
 * parlayed, repeated, reduced to its remainder or taken down. Decided plants the bet, its amount
 * at the throw and the net payoff; a rebet call then changes the amount on the layout and reports
 * the difference in a message box. The calls take only a seat, sometimes with a choice number, and
 * find the bet through Rules.SettlingSlot, so Decided must come before them.
 */
#include "RulesFixture.h"

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "rules/Rebet.h"
#include "rules/RulesState.h"

namespace {

// The Place slots follow the point numbers 4, 5, 6, so the 6 lies two after the 4.
constexpr BetSlot Place6 = SlotPlace4 + 2;

class Rebets : public RulesTest {
protected:
    // A decided bet of the given amount at the throw, still on the layout.
    void Decided(BetSlot slot, Money atRoll, Money net = 0)
    {
        Lay(1, slot, atRoll);
        // Kept apart from the bet on the layout because notices measure a change from this amount,
        // even after several rebets in a row.
        Game.BetAmountsAtRoll[SeatSlotIndex(1, slot)] = atRoll;
        Rules.SettlingSlot = slot;
        Rules.NetPayoff = net;
    }
    void Row(int row, std::int32_t op, Money amount, std::int64_t unit)
    {
        Rules.SettleOperators[SettleRowIndex(1, row)] = op;
        Rules.SettleAmounts[SettleRowIndex(1, row)] = amount;
        // The unit tag is stored on the money scale, so tag 1 is held as Dollars(1).
        Rules.SettleUnits[SettleRowIndex(1, row)] = Dollars(unit);
    }
};

TEST_F(Rebets, SameBetChangedByAnOperator)
{
    // Operators 0 to 3 are plus, minus, times and divided by. Unit 0 takes the amount as it is and
    // 1 as a percentage, while 3 here means $30 units: $10 plus 2 x $30 gives $70. Two edges are
    // covered: $10 minus $20 stops at 0 and reports a decrease of $10, and dividing by 0 leaves
    // the bet unchanged.
    struct Case { std::int32_t op; Money amount; std::int64_t unit; std::int64_t result; const char* title; const char* effect; };
    const Case cases[] = {
        {0, Dollars(50), 1, 15, "Same bet plus 50%", "increased by: $5"},
        {2, Dollars(150), 1, 15, "Same bet times 150%", "increased by: $5"},
        {3, Dollars(2), 0, 5, "Same bet divided by 2", "decreased by: $5"},
        {0, Dollars(2), 3, 70, "Same bet plus 2 $30 units", "increased by: $60"},
        {1, Dollars(1), 0, 9, "Same bet minus $1", "decreased by: $1"},
        {0, Dollars(4), 0, 14, "Same bet plus $4", "increased by: $4"},
        {1, Dollars(20), 0, 0, "Same bet minus $20", "decreased by: $10"},
        {3, 0, 0, 10, "Same bet divided by 0", "remains the same."},
        {2, Dollars(3), 0, 30, "Same bet times 3", "increased by: $20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SetUp();
        // The recorder belongs to the fixture and is not emptied by SetUp, so without this the
        // count of one box would fail from the second case on.
        Boxes.Shown.clear();
        Decided(Place6, Dollars(10));
        Row(5, c.op, c.amount, c.unit);
        // The choice number selects the row holding the amount: 10 reads row 5, and in the next
        // test 11 reads row 6 and 12 reads row 7.
        RebetModified(1, 10);
        EXPECT_EQ(Bet(1, Place6), Dollars(c.result));
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Title, c.title);
        EXPECT_EQ(Boxes.Shown[0].Text, std::string("Ann,\r\rPlace 6 bet ") + c.effect);
        EXPECT_EQ(Boxes.Shown[0].HelpId, 500);
        EXPECT_EQ(Boxes.Shown[0].Flags, 0x40001);
    }
    // In Hyper-Drive the stacks wait for the next bet made by hand.
    SetUp();
    Game.HyperDriveActive = FlagOn;
    Decided(Place6, Dollars(10));
    Row(5, 0, Dollars(2), 0);
    RebetModified(1, 10);
    EXPECT_EQ(Bet(1, Place6), Dollars(12));
    EXPECT_EQ(Game.RestackChecksNeeded, FlagOn);
}

TEST_F(Rebets, ASetAmountOrUnits)
{
    Decided(Place6, Dollars(12));
    Row(7, 0, Dollars(3), 4);                  // three units of the 25 check on Place 6: 3 x 150
    RebetAmountOrUnits(1, 12);
    EXPECT_EQ(Bet(1, Place6), Dollars(450));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Bet 3 $150 units");
    // $450 less the $12 at the throw.
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rPlace 6 bet increased by: $438");
    Row(6, 0, Dollars(25), 0);
    RebetAmountOrUnits(1, 11);
    EXPECT_EQ(Bet(1, Place6), Dollars(25));
    EXPECT_EQ(Boxes.Shown[1].Title, "Bet $25");
}

TEST_F(Rebets, PressAndParlay)
{
    Decided(Place6, Dollars(12), Dollars(14));
    Rules.PressUnitAmount = Dollars(6);
    RebetPressOneUnit(1);
    EXPECT_EQ(Bet(1, Place6), Dollars(18));
    EXPECT_EQ(Boxes.Shown.back().Title, "Press 1 Unit");
    RebetPressDouble(1);
    EXPECT_EQ(Bet(1, Place6), Dollars(36));
    // The bet went from $18 to $36, yet the notice says $24, because it counts from the $12 at the
    // throw.
    EXPECT_EQ(Boxes.Shown.back().Text, "Ann,\r\rPlace 6 bet increased by: $24");

    // Parlay adds the winnings; the whole-payoff adjustment may only lower it.
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustMinor;
    // With this bias $50 could go up to $54. Parlay must set it aside while it adjusts and put it
    // back afterwards, as the checks below show.
    AutoPlay.PlaceBetsBias[1] = BiasIncrease;
    RebetParlay(1);
    EXPECT_EQ(Bet(1, Place6), Dollars(48));    // 36 + 14 = 50, down to a multiple of 6
    EXPECT_EQ(AutoPlay.PlaceBetsBias[1], BiasIncrease);
    EXPECT_EQ(Boxes.Shown.back().Title, "Parlay");
}

TEST_F(Rebets, PressDoubleAtTheMaximum)
{
    Decided(SlotField, Dollars(600));
    RebetPressDouble(1);
    // Doubling asks for $1,200; the bet stops at $1,000 and the notice reports the $400 really
    // added.
    EXPECT_EQ(Bet(1, SlotField), Dollars(1000));
    EXPECT_EQ(Boxes.Shown.back().Text, "Ann,\r\rField bet increased by: $400");
}

TEST_F(Rebets, SameBetReportsOnlyAChange)
{
    Decided(Place6, Dollars(10));
    RebetSameBet(1);
    EXPECT_TRUE(Boxes.Shown.empty());
    // Only now is the bet adjusted to a multiple of 6, so repeating $10 gives $12 and there is a
    // change to report.
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustMinor;
    RebetSameBet(1);
    EXPECT_EQ(Bet(1, Place6), Dollars(12));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Same Bet");
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rPlace 6 bet increased by: $2");
}

TEST_F(Rebets, RemainderOfALoss)
{
    Decided(SlotField, Dollars(10), Dollars(-10));
    // A loss of the whole bet leaves no remainder: the bet goes to 0 without a notice. With $4
    // lost out of $10, the $6 left is bet again.
    RebetRemainder(1);
    EXPECT_EQ(Bet(1, SlotField), 0);
    EXPECT_TRUE(Boxes.Shown.empty());
    Decided(SlotField, Dollars(10), Dollars(-4));
    Bet(1, SlotField) = Dollars(10);
    RebetRemainder(1);
    EXPECT_EQ(Bet(1, SlotField), Dollars(6));
    EXPECT_EQ(Boxes.Shown.back().Title, "Bet remainder");
}

TEST_F(Rebets, SilentInHyperDriveOrWithTheClassHidden)
{
    Decided(Place6, Dollars(12), Dollars(14));
    Game.HyperDriveActive = FlagOn;
    AutoPlay.DoOddsBias[1] = BiasNearest;
    RebetParlay(1);
    EXPECT_EQ(Bet(1, Place6), Dollars(26));
    EXPECT_EQ(AutoPlay.DoOddsBias[1], BiasNearest);
    Rules.RebetNotAllowed = FlagOn;
    // Taking the bet down also clears the flag, so it applies to one settled bet only.
    TakeDownSettledBet(1);
    EXPECT_EQ(Bet(1, Place6), 0);
    EXPECT_EQ(Rules.RebetNotAllowed, 0);
    Game.HyperDriveActive = 0;
    // Clearing bit 4 hides the rebet notices. Hyper-Drive is switched off beforehand so that the
    // mask alone is tested.
    Core.NoticeMask = 15 & ~4;
    Decided(Place6, Dollars(12));
    RebetPressDouble(1);
    EXPECT_EQ(Bet(1, Place6), Dollars(24));
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
