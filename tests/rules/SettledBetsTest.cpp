/*
 * Follows a settled bet from its payoff to what becomes of it on the layout. Settle figures and
 * credits the payoff while leaving the bet in place; HandleWonBet, HandleLostBet or
 * HandleReturnedBet then decides by dialog, by the seat's automatic rule or, in Hyper-Drive, by
 * taking it down. A hook stands in for the dialog: it records what was offered and returns a
 * button number. The remaining tests cover the choice of sound files and the captions of the
 * dialog's buttons.
 */
#include "RulesFixture.h"

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "game/RollNeighbours.h"
#include "platform/Platform.h"
#include "rules/ChangeBet.h"
#include "rules/FigurePayoff.h"
#include "rules/MoneyMath.h"
#include "rules/RuleSounds.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"

namespace {

class SettledBets : public RulesTest {
protected:
    // Runs after the base SetUp, which would otherwise replace the dialog hook with an empty set.
    void SetUp() override
    {
        RulesTest::SetUp();
        RulesHookSet hooks;
        hooks.ShowSettleDialog = [this](SettleDialogState& d) {
            // The copy is taken before an answer is given, so Dialogs shows each dialog as it
            // opened.
            Dialogs.push_back(d);
            return Answer;
        };
        InstallRulesHooks(hooks);
        InstallSoundBackend({[this](const std::string& path, bool sync) { Played.push_back({path, sync}); }, [] {}});
        Game.Die1 = Game.Die2 = 2;             // a Field winner at even money
        Game.DiceTotal = 4;
    }
    // The sound backend captures this and is not covered by the base class, so it is removed here
    // before the fixture goes away.
    void TearDown() override
    {
        InstallSoundBackend({});
        RulesTest::TearDown();
    }
    // The settlement's part: the payoff credited, the bet still on the layout.
    void Settle(BetSlot slot, SettleResult result)
    {
        // FigurePayoff also leaves the net result in Rules.NetPayoff, which the handlers work
        // from, so Settle has to come before HandleWonBet or HandleLostBet.
        const Money amount = Bet(1, slot);
        Game.BetAmountsAtRoll[SeatSlotIndex(1, slot)] = amount;
        Rules.SettlingSlot = slot;
        Game.Bankroll[1] += FigurePayoff(1, slot, result, amount);
    }
    std::vector<SettleDialogState> Dialogs;
    // The index of the button pressed; 0 takes the bet down.
    int Answer = 0;
    struct Sound { std::string path; bool sync; };
    std::vector<Sound> Played;
};

TEST_F(SettledBets, AManualSeatInHyperDriveTakesEveryBetDown)
{
    Game.HyperDriveActive = FlagOn;
    Lay(1, SlotField, Dollars(10));
    Settle(SlotField, 1);
    HandleWonBet(1);
    EXPECT_EQ(Bet(1, SlotField), 0);
    Lay(1, SlotHard4, Dollars(5));
    Settle(SlotHard4, -1);
    HandleLostBet(1);
    EXPECT_EQ(Bet(1, SlotHard4), 0);
    EXPECT_TRUE(Dialogs.empty());
    // Lay does not draw on the bankroll, so only the results count: 1000 + 10 - 5.
    EXPECT_EQ(Game.Bankroll[1], Dollars(1005));
}

TEST_F(SettledBets, TheVigComesOffAWinningLayBet)
{
    // ChangeBet is used instead of Lay because it also charges the vig: $40 against the 4 wins
    // $20, and 5% of that is $1, giving a total of $41.
    ChangeBet(1, SlotLay4, Dollars(40));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(41));
    AutoPlay.WinningBetRule[1] = 5;            // Parlay
    Settle(SlotLay4, 1);
    // The $20 win less its $1 vig. The bankroll receives this net amount, while the parlay below
    // adds the full $20.
    EXPECT_EQ(Rules.NetPayoff, Dollars(19));
    HandleWonBet(1);
    EXPECT_EQ(Bet(1, SlotLay4), Dollars(60));  // 40 + the whole win of 20
    EXPECT_EQ(Rules.NetPayoff, Dollars(20));
    EXPECT_EQ(Game.Bankroll[1], Dollars(1019));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(61));    // 60 and its vig of 1 (1.5 rounds down)
}

TEST_F(SettledBets, LossRowsOfABuyBet)
{
    // Offset 5 from the Buy 4 is the Buy 10, and BuyVigPaid uses the same offset. The loss is the
    // $20 bet plus its 5% vig of $1, so the bankroll ends at 1000 - 21 = 979.
    ChangeBet(1, SlotBuy4 + 5, Dollars(20));
    Settle(SlotBuy4 + 5, -1);
    HandleLostBet(1);
    ASSERT_EQ(Dialogs.size(), 1u);
    const SettleDialogState& d = Dialogs[0];
    EXPECT_EQ(d.Caption, "Ann lost");
    EXPECT_EQ(d.HelpContext, 501);
    const char* rows[5][2] = {{"Buy 10 bet:", "$20"}, {"Loss at -1 to 1:", "$-20"}, {"-5% vig:", "$-1"},
                              {"Net loss: ", "$-21"}, {"Remainder: ", "$0"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.Rows[i].Caption, rows[i][0]) << i;
        EXPECT_EQ(d.Rows[i].Amount, rows[i][1]) << i;
        EXPECT_TRUE(d.Rows[i].Visible);
    }
    EXPECT_TRUE(d.Rows[1].AmountRed);
    EXPECT_TRUE(d.Rows[3].AmountRed);
    EXPECT_TRUE(d.Rows[4].LowestRow);
    EXPECT_EQ(d.ButtonCaptions[0], "&No Bet");
    EXPECT_EQ(d.ButtonCaptions[2], "Bet &Remainder");
    EXPECT_EQ(d.ButtonCaptions[4], "&Double Bet");
    EXPECT_EQ(Bet(1, SlotBuy4 + 5), 0);        // answered with "No Bet"
    EXPECT_EQ(Game.CurrentBetsTotal[1], 0);
    EXPECT_EQ(Rules.BuyVigPaid[SeatNumberIndex(1, 5)], 0);
    EXPECT_EQ(Game.Bankroll[1], Dollars(979));
}

TEST_F(SettledBets, ABetThatMayNotBeMadeAgainOffersOnlyTakeDown)
{
    Game.Point = 6;
    Lay(1, SlotPassLineOdds, Dollars(10));
    Settle(SlotPassLineOdds, 1);
    Rules.RebetNotAllowed = FlagOn;
    Answer = 3;                                // the window could not offer it; taken as button 0
    HandleWonBet(1);
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_FALSE(Dialogs[0].RebetEnabled);
    EXPECT_EQ(Dialogs[0].DefaultButton, 0);
    EXPECT_EQ(Bet(1, SlotPassLineOdds), 0);
    EXPECT_EQ(Rules.RebetNotAllowed, 0);
    // An automatic rule takes it down too.
    Lay(1, SlotPassLineOdds, Dollars(10));
    Settle(SlotPassLineOdds, 1);
    // Set again because handling the first bet cleared it. Rule 4 would double the bet, but the
    // flag takes precedence.
    Rules.RebetNotAllowed = FlagOn;
    AutoPlay.WinningBetRule[1] = 4;
    HandleWonBet(1);
    EXPECT_EQ(Bet(1, SlotPassLineOdds), 0);
}

TEST_F(SettledBets, TheDialogsAnswerIsKeptForTheSeat)
{
    Lay(1, SlotField, Dollars(10));
    Settle(SlotField, 1);
    Rules.SettleDialog.ModifyAmount5Text = "7.5";
    Answer = 1;                                // "Same Bet - Take Winnings"
    // Starts from the installed set and replaces only the dialog hook. What the new hook writes
    // into the state is read back after it returns, as a player's entries would be.
    RulesHookSet hooks = RulesHooks;
    hooks.ShowSettleDialog = [this](SettleDialogState& d) {
        Dialogs.push_back(d);
        d.ModifyAmount5Text = "7.5";
        d.Operator = 2;
        d.Units5 = 1;
        d.ModifyAmount6Text = "3";
        d.Units6 = 4;
        return Answer;
    };
    InstallRulesHooks(hooks);
    HandleWonBet(1);
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].ButtonCaptions[0], "&Take Bet and Winnings");
    EXPECT_EQ(Dialogs[0].ButtonCaptions[3], "Press - Add Winnings to &Double Bet");
    EXPECT_EQ(Bet(1, SlotField), Dollars(10));
    // Money is held in ten-thousandths of a dollar, so 7.5 becomes 75000. The fields numbered 5 go
    // to row 0 and those numbered 6 to row 1.
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 0)], 75000);
    EXPECT_EQ(Rules.SettleOperators[SettleRowIndex(1, 0)], 2);
    EXPECT_EQ(Rules.SettleUnits[SettleRowIndex(1, 0)], Dollars(1));
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 1)], Dollars(3));
    EXPECT_EQ(Rules.SettleUnits[SettleRowIndex(1, 1)], Dollars(4));
    EXPECT_EQ(Rules.WonSettleChoice[1], 1);
    // The next won bet's dialog starts from what was left and defaults to the same button.
    Settle(SlotField, 1);
    HandleWonBet(1);
    ASSERT_EQ(Dialogs.size(), 2u);
    // The hook records before it writes, so these values were carried over from the first dialog
    // and not entered again by the second.
    EXPECT_EQ(Dialogs[1].ModifyAmount5Text, "7.5");
    EXPECT_EQ(Dialogs[1].Operator, 2);
    EXPECT_EQ(Dialogs[1].Units5, 1);
    EXPECT_EQ(Dialogs[1].Units6, 4);
    EXPECT_EQ(Dialogs[1].DefaultButton, 1);
}

TEST_F(SettledBets, AReturnedOddsBetFollowsTheFlatBetsStreak)
{
    Game.Point = 6;
    AutoPlay.WinningBetRule[1] = 4;            // press double
    AutoPlay.LosingBetRule[1] = 2;             // same bet
    Lay(1, SlotCome4 + 2, Dollars(10), true);
    Lay(1, SlotComeOdds4 + 2, Dollars(10));
    // The slot is set directly, without Settle, because a returned bet has no payoff to figure.
    Rules.SettlingSlot = SlotComeOdds4 + 2;
    // A streak of 1 still follows the losing rule, so the odds stay at $10. At 2 the winning rule
    // takes over and doubles them to $20.
    BetStreak(1, SlotCome4 + 2) = 1;           // the first win after a loss
    HandleReturnedBet(1);
    EXPECT_EQ(Bet(1, SlotComeOdds4 + 2), Dollars(10));
    BetStreak(1, SlotCome4 + 2) = 2;
    HandleReturnedBet(1);
    EXPECT_EQ(Bet(1, SlotComeOdds4 + 2), Dollars(20));
    EXPECT_EQ(Rules.NetPayoff, 0);
    BetStreak(1, SlotCome4 + 2) = 0;
}

TEST_F(SettledBets, AReturnedBetWithoutItsFlatBetComesBack)
{
    Lay(1, SlotComeOdds4 + 2, Dollars(10));
    Rules.SettlingSlot = SlotComeOdds4 + 2;
    HandleReturnedBet(1);
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].Caption, "Ann");
    EXPECT_EQ(Dialogs[0].Rows[1].Caption, "wasn't working!");
    EXPECT_EQ(Dialogs[0].ButtonCaptions[0], "&Take Returned Bet");
    // Odds need their flat bet. None is on the layout here, so taking the money back is all that
    // is offered.
    EXPECT_FALSE(Dialogs[0].RebetEnabled);
    EXPECT_EQ(Bet(1, SlotComeOdds4 + 2), 0);
}

TEST_F(SettledBets, AReturnedBetKeepsItsOwnRowsAndTakesMaxOdds)
{
    Game.Point = 6;
    Rules.AllowPutBets = FlagOn;
    Lay(1, SlotCome4 + 2, Dollars(10), true);
    Lay(1, SlotComeOdds4 + 2, Dollars(10));
    Rules.SettlingSlot = SlotComeOdds4 + 2;
    // A marker in the won bets' row: the returned dialog keeps its amount in row 2 and must not
    // overwrite this one.
    Rules.SettleAmounts[SettleRowIndex(1, 0)] = Dollars(7);
    RulesHookSet hooks;
    hooks.ShowSettleDialog = [this](SettleDialogState& d) {
        Dialogs.push_back(d);
        d.ModifyAmount5Text = "3";
        return 4;                               // "Take M&ax Odds"
    };
    InstallRulesHooks(hooks);
    HandleReturnedBet(1);
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].ButtonCaptions[4], "Take M&ax Odds");
    EXPECT_GT(Bet(1, SlotComeOdds4 + 2), Dollars(10));             // raised to the most allowed
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 2)], Dollars(3));
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 0)], Dollars(7));  // the won rows untouched
    // A returned bet's button is remembered with the lost bets' choice, leaving the won bets'
    // choice as it was.
    EXPECT_EQ(Rules.LostSettleChoice[1], 4);
    EXPECT_EQ(Rules.WonSettleChoice[1], 0);
    EXPECT_FALSE(Rules.SettleDialog.Returned);

    // The next returned bet offers the same button first.
    Bet(1, SlotComeOdds4 + 2) = Dollars(10);
    HandleReturnedBet(1);
    ASSERT_EQ(Dialogs.size(), 2u);
    EXPECT_EQ(Dialogs[1].DefaultButton, 4);
}

TEST_F(SettledBets, TheWinSound)
{
    Core.ProgramFolder = "/game/";
    Core.WinSoundFiles = {"1", "cheer.win"};
    Core.WinSound = 2;                         // "< random >" with a single file plays that file
    AutoPlay.WinningBetRule[1] = 2;
    Lay(1, SlotField, Dollars(10));
    Settle(SlotField, 1);
    HandleWonBet(1);
    ASSERT_EQ(Played.size(), 1u);
    EXPECT_EQ(Played[0].path, "/game/cheer.win");
    // Under an automatic rule no dialog opens, so the sound is played to its end before play goes
    // on.
    EXPECT_TRUE(Played[0].sync);
    AutoPlay.WinningBetRule[1] = 0;            // the dialog opens while it plays
    Settle(SlotField, 1);
    HandleWonBet(1);
    ASSERT_EQ(Played.size(), 2u);
    EXPECT_FALSE(Played[1].sync);
    Core.DisableAllSounds = FlagOn;
    HandleWonBet(1);
    EXPECT_EQ(Played.size(), 2u);
}

// Uses no fixture, since PickSoundFile depends only on its arguments, including the random
// fraction.
TEST(RuleSounds, PickingAFile)
{
    const std::vector<std::string> list = {"3", "a.win", "b.win", "c.win"};
    EXPECT_EQ(PickSoundFile(list, 0, 0.5), "");
    EXPECT_EQ(PickSoundFile(list, 2, 0.9), "b.win");
    // Choice 4 is one past the 3 files and means random. The fraction picks the file: 0.0 gives
    // the first, and 0.99 x 3 = 2.97 cuts to 2, giving the third.
    EXPECT_EQ(PickSoundFile(list, 4, 0.0), "a.win");
    EXPECT_EQ(PickSoundFile(list, 4, 0.99), "c.win");
    // With no files, choice 1 is already the random one, and there is nothing to pick.
    EXPECT_EQ(PickSoundFile({"0"}, 1, 0.5), "");
}

TEST_F(SettledBets, DialogButtonCaptions)
{
    EXPECT_EQ(OperatorCaption(3), "/");
    EXPECT_EQ(NextOperatorTag(3), 0);
    // With 6 as second argument the percentage, tag 1, is skipped; with 5 it is offered. The last
    // tag wraps round to 0.
    EXPECT_EQ(NextUnitsTag(0, 6), 2);
    EXPECT_EQ(NextUnitsTag(0, 5), 1);
    EXPECT_EQ(NextUnitsTag(6, 5), 0);
    Rules.SettlingSlot = SlotPlace4 + 2;
    EXPECT_EQ(UnitsCaption(0), "$");
    EXPECT_EQ(UnitsCaption(1), "%");
    // The unit depends on the settling bet: a $25 check on Place 6 goes in steps of 6, which makes
    // $150.
    EXPECT_EQ(UnitsCaption(4), "$150 Units");
    // A check of $99,999,999,999,999 in units of a bet paying whole amounts in steps of $1,000:
    // the unit is the largest amount a rebet takes, not a run-time error.
    Game.CheckDenominations[5] = Dollars(99'999'999'999'999);
    // Multiplied by 1000, the check's value in ten-thousandths of a dollar would be about 10^21,
    // beyond the 9.2 x 10^18 a signed 64-bit number holds.
    Game.Payoffs[SlotPlace4 + 2].PayoffIncrement = Dollars(1000);
    EXPECT_EQ(UnitsCaption(6), "$" + PlainMoneyText(MoneyLimit) + " Units");
}

}  // namespace
