/*
 * Exercises the rules behind settings for vigs, optional bets, bets working on the come-out, comps
 * and bankrolls. The tests write seats and bets straight into the shared Game, Rules and Dice
 * state, call one change function, then compare its result, the state it left and the message
 * boxes it raised. A change that is refused, or that the player answers No to, has to return false
 * and leave the earlier setting and bets in place. Since the state is global, each test starts
 * from ResetAllState.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/pages/BankrollCompsRules.h"
#include "config/pages/BetsPageRules.h"
#include "core/CoreState.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "game/StateReset.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"

namespace {

class BetsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallRulesHooks({});
        Core.NoticeMask = 31;
    }
    // Seat 0 holds the template of come-out flags. A seat filled by hand needs its own copy of
    // them, here for slots 1 to 100, besides its name and its bankroll in period 0.
    static void Seat(SeatIndex seat, const std::string& name, Money bankroll)
    {
        Game.PlayerNames[seat] = name;
        Game.Bankroll[SeatPeriodIndex(seat, 0)] = bankroll;
        for (BetSlot slot = 1; slot <= 100; ++slot)
            Game.WorksOnComeOut[SeatSlotIndex(seat, slot)] = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
    }
    // Gives a reference into the bet table. Writing through it leaves CurrentBetsTotal as it was,
    // so use Lay when the total must be right before the rule under test runs.
    static Money& Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }
    // Totals the seat again after the write, so that bankroll checks see the new bet.
    static void Lay(SeatIndex seat, BetSlot slot, Money amount)
    {
        Bet(seat, slot) = amount;
        TotalUpBets(seat);
    }
    // Records the boxes in the order shown and replies with what Answer was given. Each test gets
    // a fresh one, so counts in Shown start at zero.
    ScriptedMessageBox Boxes;
};

const char* OnePlayerRefusal =
    "You're not allowed to change this setting at this time because you don't have enough bankroll remaining to pay "
    "the added up-front vig that would be required.\r\rYou can remedy this by doing one or more of the following:\r\r"
    " -- Make a withdrawal from the ATM\r -- Reduce the amount on current bets\r -- Check \"Allow negative bankroll "
    "amounts\"";
// The wording follows the number of players seated, not the number who are short: in the test that
// expects it, only seat 4 lacks the money.
const char* SeveralPlayersRefusal =
    "You're not allowed to change this setting at this time because one or more players doesn't have enough bankroll "
    "remaining to pay the added up-front vig that would be required.\r\rThis can be remedied by doing one or more of "
    "the following:\r\r -- Make a withdrawal from the ATM\r -- Reduce the amount on current bets\r -- Check \"Allow "
    "negative bankroll amounts\"";

TEST_F(BetsPage, RaisingTheBuyVigBeyondTheRailIsRefusedAndUndone)
{
    // 100 on Buy 4 at 5 %: vig 5, total 105 of a bankroll of 106.
    Seat(1, "Ann", Dollars(106));
    // Written without totalling, because the change of rate that follows refigures both vig and
    // total.
    Bet(1, SlotBuy4) = Dollars(100);
    ASSERT_TRUE(ChangeVigRate(VigKind::Buy, VigRateOfText("5")));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(105));

    // At 10 % the vig is 10 and the total 110, which is more than the bankroll of 106.
    EXPECT_FALSE(ChangeVigRate(VigKind::Buy, VigRateOfText("10")));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, OnePlayerRefusal);
    EXPECT_EQ(Boxes.Shown[0].Title, "Buy Bet Vig");
    EXPECT_EQ(Boxes.Shown[0].Flags, 513);
    EXPECT_EQ(Boxes.Shown[0].HelpId, 130);
    // The undo brings back the rate, the vig and the total without asking again.
    EXPECT_EQ(Rules.BuyVigRate, VigRateOfText("5"));
    // The second index counts the box numbers from Buy 4, so 0 is the bet on SlotBuy4 and 2 the
    // one on SlotBuy4 + 2.
    EXPECT_EQ(Rules.BuyVigPaid[SeatNumberIndex(1, 0)], Dollars(5));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(105));
    EXPECT_EQ(VigRateText(Rules.BuyVigRate), "5");
}

TEST_F(BetsPage, RefusalSpeaksOfSeveralPlayersAndLayChargingIsUndone)
{
    Seat(1, "Ann", Dollars(1000));
    // The bankroll equals the bet laid below, so the bet fits only while no vig is charged up
    // front.
    Seat(4, "Dee", Dollars(100));
    ASSERT_TRUE(ChangeVigOnAllBets(VigKind::Lay, false));
    Lay(4, SlotLay4, Dollars(100));          // wins 50, vig 2.5 rounded to 2 when charged up front
    ASSERT_TRUE(ChangeVigRate(VigKind::Lay, VigRateOfText("5")));
    EXPECT_EQ(Game.CurrentBetsTotal[4], Dollars(100));

    // Charging up front adds the vig of 2 to the 100 laid, and 102 exceeds the bankroll of seat 4.
    EXPECT_FALSE(ChangeVigOnAllBets(VigKind::Lay, true));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, SeveralPlayersRefusal);
    EXPECT_EQ(Boxes.Shown[0].Title, "Lay Bet Vig");
    EXPECT_EQ(Rules.LayVigOnAllBets, 0);
    EXPECT_EQ(Game.CurrentBetsTotal[4], Dollars(100));

    // Allowed a negative bankroll, the same seat is never refused.
    Rules.AllowNegativeBankroll[3] = FlagOn;
    EXPECT_TRUE(ChangeVigOnAllBets(VigKind::Lay, true));
    // The vig is now really charged and the total passes the bankroll. The box count stays at the
    // one earlier refusal.
    EXPECT_GT(Game.CurrentBetsTotal[4], Dollars(100));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
}

TEST_F(BetsPage, VigOnWinsOnlyIsRefiguredButNeverRefused)
{
    Seat(1, "Ann", Dollars(100));
    ASSERT_TRUE(ChangeVigOnAllBets(VigKind::Buy, false));
    // The whole bankroll is on the table. A vig counted into the total would be refused at once,
    // so the calls below succeed only because a vig on wins stays out of it, though BuyVigPaid is
    // still refigured to 10.
    Lay(1, SlotBuy4 + 2, Dollars(100));
    EXPECT_TRUE(ChangeVigRate(VigKind::Buy, VigRateOfText("10")));
    EXPECT_TRUE(ChangeVigRounding(VigKind::Buy, 2));
    EXPECT_EQ(Rules.BuyVigPaid[SeatNumberIndex(1, 2)], Dollars(10));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(100));
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(BetsPage, RatesReadFromPercentText)
{
    // Rates are whole hundredths of a percent, so 4.5 % is held exactly as 450.
    EXPECT_EQ(VigRateOfText("5"), 500);
    EXPECT_EQ(VigRateOfText("4.5"), 450);
    EXPECT_EQ(VigRateOfText(""), 0);
    EXPECT_EQ(VigRateText(450), "4.5");
}

TEST_F(BetsPage, SwitchingBig6And8OffAsksOnceAndTakesEverySeatsBetsDown)
{
    Seat(1, "Ann", Dollars(1000));
    Seat(3, "Cy", Dollars(1000));
    Lay(1, SlotBig6, Dollars(10));
    Lay(3, SlotBig8, Dollars(20));

    Boxes.Answer(AnswerNo);
    // After No the call returns false and neither the option nor a bet has changed, so the caller
    // can put its check box back.
    EXPECT_FALSE(SetOptionalBet(OptionalBet::Big6And8, false));
    EXPECT_EQ(Game.UseBig6And8, FlagOn);
    EXPECT_EQ(Bet(3, SlotBig8), Dollars(20));

    Boxes.Answer(AnswerYes);
    EXPECT_TRUE(SetOptionalBet(OptionalBet::Big6And8, false));
    EXPECT_EQ(Game.UseBig6And8, 0);
    EXPECT_EQ(Bet(1, SlotBig6), 0);
    EXPECT_EQ(Bet(3, SlotBig8), 0);
    // One box for each of the two calls, although two seats have bets: the question is asked for
    // the table, not for each seat.
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Title, "Remove Big 6 / Big 8 Bets");
    EXPECT_EQ(Boxes.Shown[1].Text,
              "There are presently bets on the Big 6 and/or Big 8 which will be removed if you continue with this "
              "operation.  Would you like to continue?");
    EXPECT_EQ(Boxes.Shown[1].Flags, 1030);

    // Switching on asks nothing.
    EXPECT_TRUE(SetOptionalBet(OptionalBet::Big6And8, true));
    EXPECT_EQ(Boxes.Shown.size(), 2u);
}

TEST_F(BetsPage, SpecialPropsOffTakesDown7Point7TooAndResetsTheCentre)
{
    Seat(2, "Bo", Dollars(1000));
    Lay(2, SlotSevenPoint7, Dollars(5));
    // Set to something other than the reset values, so that the checks below can see the hits
    // cleared and the style put back to 1.
    Dice.AllSmallTallHits = 0x1C;
    Game.PropAreaStyle = 3;
    Boxes.Answer(AnswerYes);
    EXPECT_TRUE(SetOptionalBet(OptionalBet::SpecialProps, false));
    EXPECT_EQ(Bet(2, SlotSevenPoint7), 0);
    EXPECT_EQ(Rules.UseSpecialPropBets, 0);
    EXPECT_EQ(Dice.AllSmallTallHits, 0);
    EXPECT_EQ(Game.PropAreaStyle, 1);
    EXPECT_EQ(Boxes.Shown.size(), 1u);
}

TEST_F(BetsPage, ABetThatCannotComeDownKeepsTheOptionOn)
{
    // A 7 Point 7 bet established on a point is a contract bet: the rules refuse to take it down.
    Seat(1, "Ann", Dollars(1000));
    Lay(1, SlotSevenPoint7, Dollars(5));
    Game.EstablishedBetAmounts[SeatSlotIndex(1, SlotSevenPoint7)] = Dollars(5);
    Game.Point = 6;
    Dice.AllSmallTallHits = 0x10;
    Boxes.Answer(AnswerYes);
    EXPECT_FALSE(SetOptionalBet(OptionalBet::SpecialProps, false));
    EXPECT_EQ(Bet(1, SlotSevenPoint7), Dollars(5));
    EXPECT_EQ(Rules.UseSpecialPropBets, FlagOn);
    // The hits are cleared only when the option really goes off. Here the bet stays, and its
    // progress must stay with it.
    EXPECT_EQ(Dice.AllSmallTallHits, 0x10);
    // At least the question and the closing message are shown. Other boxes may come between them,
    // so the last one is checked rather than a fixed position.
    ASSERT_GE(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown.back().Text,
              "Some of these bets could not be taken down, so the option stays on.\r\rRemove the remaining bets from "
              "the table, then try again.");
    EXPECT_EQ(Boxes.Shown.back().Title, "Remove Multi-roll Prop Bets");
}

TEST_F(BetsPage, ComeOutListAndItsButtons)
{
    const auto& slots = ComeOutListSlots();
    ASSERT_EQ(slots.size(), 66u);
    EXPECT_EQ(YesNoItemText(slots[64], true), "Hop 55 - Yes");
    EXPECT_EQ(slots.back(), SlotMidway);
    EXPECT_TRUE(ItemSaysYes("Place 6 - Yes"));
    // The match is case-sensitive: the item must carry the same "Yes" that YesNoItemText writes.
    EXPECT_FALSE(ItemSaysYes("Place 6 - yes"));

    const std::vector<BetSlot> places{SlotPlace4 + 2, SlotPlace4 + 3};
    SetWorksOnComeOut(places, true);
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, SlotPlace4 + 2)], 1);
    RestoreWorksOnComeOut(places);
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, SlotPlace4 + 3)], 0);
    // Each slot is flipped by itself, not set to one common value: the field goes from working to
    // off, while Place 4 goes from off to working.
    FlipWorksOnComeOut({SlotField, SlotPlace4});
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, SlotField)], 0);
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, SlotPlace4)], 1);
}

TEST(CompsPage, BitsOfTheBetSets)
{
    ResetAllState();
    const auto before = Rules.CompBetSet;
    SetCountsForComps(SlotCAndE, false);
    // Each word holds 31 slots in bits 0 to 30. C and E has the top bit of word 2 and the horn the
    // lowest bit of word 3, so these two cases meet at the boundary, and the neighbouring word
    // must not change.
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[2]), static_cast<std::uint32_t>(before[2]) & ~(1u << 30));
    EXPECT_EQ(Rules.CompBetSet[3], before[3]);
    SetCountsForComps(SlotHorn, false);
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[3]), static_cast<std::uint32_t>(before[3]) & ~1u);
    SetCountsForComps(SlotFire, false);
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[3]) & (1u << 28), 0u);
    SetCountsForComps(SlotFire, true);
    EXPECT_NE(static_cast<std::uint32_t>(Rules.CompBetSet[3]) & (1u << 28), 0u);

    // The built-in choice agrees with the built-in bit sets.
    ResetAllState();
    for (BetSlot slot = 1; slot <= 91; ++slot) {
        // Words start at index 1. Slot 62 gives word 2, bit 62 - 32 = 30; slot 63 gives word 3,
        // bit 0; slot 91 gives word 3, bit 28, the one checked for the fire bet above.
        const int set = slot <= 31 ? 1 : slot <= 62 ? 2 : 3;
        const int bit = slot <= 31 ? slot - 1 : slot <= 62 ? slot - 32 : slot - 63;
        const bool counted = (static_cast<std::uint32_t>(Rules.CompBetSet[set]) >> bit) & 1u;
        EXPECT_EQ(CountsForCompsByDefault(slot), counted) << slot;
    }
}

TEST(BankrollPage, NegativeBankrollRuleCannotBeClearedWhileItIsNeeded)
{
    ResetAllState();
    ScriptedMessageBox boxes;
    // The ampersand is there on purpose: the box texts below must show it doubled.
    Game.PlayerNames[2] = "Al & Bo";
    // This array counts seats from 0, so entry 1 belongs to seat 2, while Bankroll and
    // CurrentBetsTotal are indexed with the seat number itself.
    Rules.AllowNegativeBankroll[1] = FlagOn;
    Game.Bankroll[SeatPeriodIndex(2, 0)] = -Dollars(20);
    EXPECT_FALSE(SetAllowNegativeBankroll(2, false));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text,
              "Before you can un-check this box, Al && Bo must have a non-negative bankroll. Some options:\r\r -- Win "
              "some more money first, or\r -- Make a withdrawal from the ATM.");
    EXPECT_EQ(boxes.Shown[0].Title, "Bankroll");

    Game.Bankroll[SeatPeriodIndex(2, 0)] = Dollars(100);
    // Bets of 130 against a bankroll of 100 leave 30 uncovered, the withdrawal that the message
    // names.
    Game.CurrentBetsTotal[2] = Dollars(130);
    EXPECT_FALSE(SetAllowNegativeBankroll(2, false));
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[1].Text,
              "The amount of Al && Bo's current bets exceeds his/her current bankroll.\r\rTherefore, before you can "
              "un-check this box, Al && Bo must either:\r\r -- Reduce the amount of his/her current bets, or \r -- Make "
              "at least a $30 withdrawal from the ATM.");
    EXPECT_EQ(Rules.AllowNegativeBankroll[1], FlagOn);

    // Bets of 40 are covered by the bankroll of 100, so the flag clears without a box.
    Game.CurrentBetsTotal[2] = Dollars(40);
    EXPECT_TRUE(SetAllowNegativeBankroll(2, false));
    EXPECT_EQ(Rules.AllowNegativeBankroll[1], 0);
    EXPECT_EQ(boxes.Shown.size(), 2u);

    // Money counts ten-thousandths of a dollar, so this is -12.50. With nothing invested, that is
    // a loss.
    Game.Bankroll[SeatPeriodIndex(2, 0)] = -Dollars(12) - 5000;
    Game.BankrollInvested[2] = 0;
    EXPECT_EQ(WonLostCaption(2), "Lost:");
    // Bankroll and investment are now equal, so nothing is won or lost and the caption names both,
    // even though the bankroll itself is negative.
    Game.BankrollInvested[2] = Game.Bankroll[SeatPeriodIndex(2, 0)];
    EXPECT_EQ(WonLostCaption(2), "Won/Lost:");

    NeedAddPlayer();
    EXPECT_EQ(boxes.Shown.back().Text,
              "You need to add one or more players before you can set bankroll parameters.\r\rTo add a player return "
              "to the main table and click on the \"Players\" menu.");
    EXPECT_EQ(boxes.Shown.back().Title, "No Players");
    EXPECT_EQ(boxes.Shown.back().HelpId, 180);
    EXPECT_EQ(boxes.Shown.back().Flags, 1);
}

} // namespace
