/*
 * Checks ChangeBet, which takes a seat, a slot and a requested change and applies as much of it as
 * the table rules allow. What was applied is left in Rules.AllowedBetChange, while the bet itself,
 * the seat's total and the notice text are read from shared state. The tests go through rounding
 * to table units, contract bets, the minimum and maximum, the bankroll and its vig, and the
 * CheckStacks. A requested change of 0 is a recheck: the rules are applied to the bet as it
 * stands. Point, limits and standing bets therefore have to be in place before the call.
 */
#include "RulesFixture.h"

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "rules/ChangeBet.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"

namespace {

using ChangeBetRules = RulesTest;

TEST_F(ChangeBetRules, ChangesAreWholeTableUnitsAwayFromZero)
{
    struct Case { std::int64_t unit, bet, requested, change; };
    // Rounding goes away from zero: with a $5 unit, 7 becomes 10 and -7 becomes -10. A decrease
    // stops at an empty bet, so -30 from a $25 bet gives -25.
    const Case cases[] = {
        {5, 20, 7, 10}, {5, 20, -7, -10}, {5, 25, -30, -25}, {1, 20, 3, 3}, {5, 0, 5, 5},
    };
    for (const Case& c : cases) {
        // Clears everything, so the seat, the unit and the minimum must be set again after it. The
        // $1 minimum stays below all the amounts used, leaving rounding as the only rule at work.
        ResetAllState();
        Seat(1, "Ann", Dollars(1000));
        Game.CheckDenominations[1] = Dollars(c.unit);
        Rules.MinBet = Dollars(1);
        Lay(1, SlotField, Dollars(c.bet));
        ChangeBet(1, SlotField, Dollars(c.requested));
        // The change reported, the bet and the seat's total must agree, since callers may read one
        // without the others.
        EXPECT_EQ(Rules.AllowedBetChange, Dollars(c.change)) << c.requested;
        EXPECT_EQ(Bet(1, SlotField), Dollars(c.bet + c.change));
        EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(c.bet + c.change));
    }
}

// A refused bet: the notice and nothing changed.
struct Refusal {
    const char* what;
    int point;
    BetSlot slot;
    const char* text;
    const char* title;
    std::int32_t help;
};

TEST_F(ChangeBetRules, RefusedBetsAndTheirNotices)
{
    const Refusal cases[] = {
        {"Come on the come-out", 0, SlotCome, "Ann,\r\rYou may not make a Come bet \runtil a point is established.", "Come Bet", 45},
        {"Don't Come on the come-out", 0, SlotDontCome, "Ann,\r\rYou may not make a Don't Come bet \runtil a point is established.",
         "Don't Come Bet", 48},
        {"odds with no point", 0, SlotPassLineOdds,
         "Ann,\r\rYou may not make a Pass Line Odds bet unless \ryou also have a Pass Line bet and a point is established.",
         "Pass Line Odds Bet", 43},
        {"lay odds with no Don't Pass", 6, SlotDontPassOdds,
         "Ann,\r\rYou may not make a Don't Pass Odds bet unless \ryou also have a Don't Pass bet and a point is established.",
         "Don't Pass Odds Bet", 46},
        {"Come odds with no Come bet", 6, SlotComeOdds4 + 2,
         "Ann,\r\rYou may not make a Come 6 Odds bet \runtil you've established a Come 6 bet.", "Come 6 Odds Bet", 45},
        {"Don't Come odds with no Don't Come bet", 6, SlotDontComeOdds4 + 2,
         "Ann,\r\rYou may not make a Don't Come 6 Odds bet \runtil you've established a Don't Come 6 bet.", "Don't Come 6 Odds Bet", 48},
    };
    // The state isn't reset between cases: a refusal must leave nothing behind, and the seat's
    // total of 0 would show it if one did. Only the notices are cleared.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes.Shown.clear();
        Game.Point = c.point;
        ChangeBet(1, c.slot, Dollars(10));
        EXPECT_EQ(Rules.AllowedBetChange, 0);
        EXPECT_EQ(Bet(1, c.slot), 0);
        EXPECT_EQ(Game.CurrentBetsTotal[1], 0);
        // Stops the test here if there is no notice, because the lines below index the first one.
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, c.text);
        EXPECT_EQ(Boxes.Shown[0].Title, c.title);
        EXPECT_EQ(Boxes.Shown[0].HelpId, c.help);
        EXPECT_EQ(Boxes.Shown[0].Flags, 0x10201);
    }
}

TEST_F(ChangeBetRules, PassLineIsAContractOnceThePointIsOn)
{
    Game.Point = 6;
    // The last argument establishes the bet at the amount laid, which is what makes it a contract
    // once a point is on.
    Lay(1, SlotPassLine, Dollars(10), true);
    ChangeBet(1, SlotPassLine, Dollars(-5));
    EXPECT_EQ(Rules.AllowedBetChange, 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rYou may not decrease or remove a Pass Line bet \rwhile a point is established.");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 250);

    // Raised with Put bets allowed, it may come down to its established amount, not below.
    ChangeBet(1, SlotPassLine, Dollars(15));
    EXPECT_EQ(Bet(1, SlotPassLine), Dollars(25));
    // $25 less 20 would leave 5, under the established 10, so the change is cut to 10 - 25 = -15.
    // The trimming is silent: the notice count stays at 1.
    ChangeBet(1, SlotPassLine, Dollars(-20));
    EXPECT_EQ(Rules.AllowedBetChange, Dollars(-15));
    EXPECT_EQ(Bet(1, SlotPassLine), Dollars(10));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
}

TEST_F(ChangeBetRules, NoPutBetsWithoutTheOption)
{
    // Without Put bets, neither a Pass Line bet after the come-out nor a Come bet placed straight
    // on a number is allowed, and the notice names the option that would permit it.
    Rules.AllowPutBets = 0;
    Game.Point = 8;
    ChangeBet(1, SlotPassLine, Dollars(10));
    EXPECT_EQ(Rules.AllowedBetChange, 0);
    EXPECT_EQ(Bet(1, SlotPassLine), 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Ann,\r\rYou may not make or increase a Pass Line bet \rwhile a point is established.\r\r(Unless you check "
              "\"Allow Put Bets\" on the\rConfiguration screen.)");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 510);

    Boxes.Shown.clear();
    // Offset 3 is the 8. The bet goes directly onto the number, without travelling from the Come
    // slot.
    ChangeBet(1, SlotCome4 + 3, Dollars(10));
    EXPECT_EQ(Bet(1, SlotCome4 + 3), 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Ann,\r\rYou may not make or increase a Come bet \rdirectly on a point number.\r\r(Unless you check "
              "\"Allow Put Bets\" on the\rConfiguration screen.)");
}

TEST_F(ChangeBetRules, DontPassMayOnlyBeRestoredAfterThePoint)
{
    Game.Point = 5;
    Lay(1, SlotDontPass, Dollars(20), true);
    // Unlike the Pass Line, a Don't Pass bet may be lowered while a point is on. The established
    // $20 stays on record and becomes the ceiling for putting money back.
    ChangeBet(1, SlotDontPass, Dollars(-15));
    EXPECT_EQ(Bet(1, SlotDontPass), Dollars(5));
    ChangeBet(1, SlotDontPass, Dollars(10));
    EXPECT_EQ(Bet(1, SlotDontPass), Dollars(15));
    EXPECT_TRUE(Boxes.Shown.empty());
    // $15 plus 30 would be 45, so only the 5 up to the established 20 is allowed. The notice
    // appears because the request was cut; the earlier restore from 5 to 15 fitted and was silent.
    ChangeBet(1, SlotDontPass, Dollars(30));
    EXPECT_EQ(Bet(1, SlotDontPass), Dollars(20));
    EXPECT_EQ(Rules.AllowedBetChange, Dollars(5));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Ann,\r\rYou may not make or increase a Don't Pass bet \rwhile a point is established.\r\rHowever, you're "
              "allowed to restore up to $20 here because it was previously established and the dice have not rolled "
              "since you partially removed it.");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 46);
}

TEST_F(ChangeBetRules, ComeAndDontComePointsAreContracts)
{
    Game.Point = 5;
    Lay(1, SlotCome4 + 2, Dollars(10), true);
    ChangeBet(1, SlotCome4 + 2, Dollars(-5));
    EXPECT_EQ(Bet(1, SlotCome4 + 2), Dollars(10));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rYou may not decrease or remove a Come bet \rwhich is established on a point.");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 250);

    // A Don't Come point taken down may be put back, not made larger.
    Lay(1, SlotDontCome4 + 5, Dollars(10), true);
    // Taking the whole bet down shows no notice and keeps the established amount, otherwise
    // nothing could be restored by the next call.
    ChangeBet(1, SlotDontCome4 + 5, Dollars(-10));
    EXPECT_EQ(Bet(1, SlotDontCome4 + 5), 0);
    // The 15 asked for is cut to the established 10. With nothing standing at that moment the
    // notice says "since you removed it", where the Don't Pass test, with $15 still there, reads
    // "partially removed it".
    ChangeBet(1, SlotDontCome4 + 5, Dollars(15));
    EXPECT_EQ(Bet(1, SlotDontCome4 + 5), Dollars(10));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text,
              "Ann,\r\rYou may not make or increase a Don't Come bet \rdirectly on a point number.\r\rHowever, you're allowed to "
              "restore up to $10 here because it was previously established and the dice have not rolled since you removed it.");
    EXPECT_EQ(Boxes.Shown[1].HelpId, 48);

    // 7 Point 7 stays once the point is on.
    Lay(1, SlotSevenPoint7, Dollars(5), true);
    ChangeBet(1, SlotSevenPoint7, Dollars(-5));
    EXPECT_EQ(Bet(1, SlotSevenPoint7), Dollars(5));
    // Notices add up over the whole test, so each new one is found at the next index.
    ASSERT_EQ(Boxes.Shown.size(), 3u);
    EXPECT_EQ(Boxes.Shown[2].Text, "Ann,\r\rYou may not decrease or remove a 7 Point 7 bet \rwhich is established on a point.");
}

TEST_F(ChangeBetRules, ContractRulesOfTheSpecialBets)
{
    // The set-up is kept as a function because it changes shared state and must run after the
    // reset of its own case, not when the table is built.
    struct Case { const char* what; BetSlot slot; std::function<void()> setUp; const char* text; };
    const Case cases[] = {
        {"All Small with a small number marked", SlotAllSmall, [] { Dice.AllSmallTallHits = 1 << 2; },
         "Ann,\r\rYou may not make or increase an All Small bet \rwhile any small numbers are marked."},
        {"All Tall with a tall number marked", SlotAllTall, [] { Dice.AllSmallTallHits = 1 << 9; },
         "Ann,\r\rYou may not make or increase an All Tall bet \rwhile any tall numbers are marked."},
        {"Make All with any number marked", SlotMakeAll, [] { Dice.AllSmallTallHits = 1 << 3; },
         "Ann,\r\rYou may not make or increase a Make All bet \rwhile any numbers are marked."},
        {"4 Rolls No 7 counting", SlotFourRollsNo7, [] { Dice.RollsWithoutSeven = 2; },
         "Ann,\r\rYou may not make or increase a 4 Rolls No 7 bet \rif the count is in progress."},
        {"Point 7 on a point", SlotPoint7, [] { Game.Point = 4; },
         "Ann,\r\rYou may not make or increase a Point 7 bet \runless the shooter is on a come-out roll."},
        {"Fire after the hand started", SlotFire, [] { Game.RollEventCounts[0] = 3; },
         "Ann,\r\rYou may not make or increase a Fire bet \rafter the shooter has started a hand."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: reset first, then clear the notices, then apply the state that blocks
        // the bet. A reset after c.setUp() would wipe out the condition being tested.
        SetUp();
        Boxes.Shown.clear();
        c.setUp();
        ChangeBet(1, c.slot, Dollars(2));
        EXPECT_EQ(Bet(1, c.slot), 0);
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, c.text);
        EXPECT_EQ(Boxes.Shown[0].HelpId, 510);
    }
    // All Tall is not held back by a small number.
    SetUp();
    Boxes.Shown.clear();
    // A marked 2 blocks All Small, but it isn't a tall number, so All Tall may still be bet.
    Dice.AllSmallTallHits = 1 << 2;
    ChangeBet(1, SlotAllTall, Dollars(2));
    EXPECT_EQ(Bet(1, SlotAllTall), Dollars(2));
}

TEST_F(ChangeBetRules, ComePointRulesStandAsideDuringAMove)
{
    Game.Point = 9;
    // MoveBet relies on this flag. A travelling bet reaches its number through ChangeBet, where
    // the rule against betting directly on a number would otherwise stop it.
    Rules.BetMoveInProgress = FlagOn;
    ChangeBet(1, SlotCome4 + 1, Dollars(10));
    EXPECT_EQ(Bet(1, SlotCome4 + 1), Dollars(10));
    ChangeBet(1, SlotDontCome4 + 1, Dollars(10));
    EXPECT_EQ(Bet(1, SlotDontCome4 + 1), Dollars(10));
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ChangeBetRules, RecheckRestoresALoweredContract)
{
    Game.Point = 6;
    Lay(1, SlotPassLine, Dollars(6));
    // Puts the established amount above the bet, as if the contract had been lowered behind the
    // rules' back.
    Established(1, SlotPassLine) = Dollars(10);
    // No change is requested, yet the recheck brings the bet from 6 back to 10. Its notice says
    // "your Pass Line bet", a different wording from that of a refused decrease.
    ChangeBet(1, SlotPassLine, 0);
    EXPECT_EQ(Bet(1, SlotPassLine), Dollars(10));
    // At least one notice is required and only the first is compared, so further ones may follow.
    ASSERT_GE(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rYou may not decrease or remove your Pass Line bet \rwhile a point is established.");
    Boxes.Shown.clear();
    Lay(1, SlotCome4, Dollars(5));
    Established(1, SlotCome4) = Dollars(8);
    ChangeBet(1, SlotCome4, 0);
    EXPECT_EQ(Bet(1, SlotCome4), Dollars(8));
    ASSERT_GE(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rYou may not decrease or remove an established Come bet.");
}

TEST_F(ChangeBetRules, MinimumRaisesOrTakesTheBetDown)
{
    Rules.MinBet = Dollars(5);
    // A raise that ends below the minimum is lifted to it: 2 becomes 5, with a notice.
    ChangeBet(1, SlotField, Dollars(2));
    EXPECT_EQ(Bet(1, SlotField), Dollars(5));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rThe minimum Field bet is $5\rwhich is being bet.");
    EXPECT_EQ(Boxes.Shown[0].Flags, 0x20001);
    EXPECT_EQ(Boxes.Shown[0].HelpId, 130);
    EXPECT_EQ(Boxes.Shown[0].Title, "Field Bet");
    Boxes.Shown.clear();
    Lay(1, SlotBig6, Dollars(6));
    // A decrease that ends below the minimum takes the bet down instead: 6 - 3 = 3 is under 5, so
    // the bet goes to 0, without a notice.
    ChangeBet(1, SlotBig6, Dollars(-3));
    EXPECT_EQ(Bet(1, SlotBig6), 0);
    EXPECT_TRUE(Boxes.Shown.empty());
    // The proposition minimum for bets 52 and above.
    Rules.MinPropBet = Dollars(2);
    ChangeBet(1, SlotHard4, Dollars(1));
    EXPECT_EQ(Bet(1, SlotHard4), Dollars(2));
}

TEST_F(ChangeBetRules, MaximumTrimsTheChange)
{
    Lay(1, SlotField, Dollars(990));
    // 990 plus 20 would be 1,010, so the change is cut to 10. The notice says "is being bet" when
    // part of the request went through and "is already bet" when the bet was at the maximum from
    // the start.
    ChangeBet(1, SlotField, Dollars(20));
    EXPECT_EQ(Rules.AllowedBetChange, Dollars(10));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rThe maximum Field bet is $1,000\rwhich is being bet.");
    ChangeBet(1, SlotField, Dollars(5));
    EXPECT_EQ(Rules.AllowedBetChange, 0);
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Ann,\r\rThe maximum Field bet is $1,000\rwhich is already bet.");
}

TEST_F(ChangeBetRules, ALoweredMaximumLeavesAnEstablishedContractAlone)
{
    Game.Point = 4;
    // A bankroll well above the $2,400 laid keeps the bankroll limit out of this test.
    Game.Bankroll[1] = Dollars(10000);
    Rules.MaxBet = Dollars(1000);
    Lay(1, SlotPassLine, Dollars(1200), true);
    Lay(1, SlotField, Dollars(1200));
    // Both rechecks meet a bet $200 over the maximum. The established Pass Line is a contract and
    // stays at 1,200; the Field bet isn't and comes down to 1,000.
    ChangeBet(1, SlotPassLine, 0);
    EXPECT_EQ(Bet(1, SlotPassLine), Dollars(1200));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Ann,\r\rThe maximum Pass Line bet is $1,000\r\rHowever, because the Pass Line is a contract bet and you "
              "established it at $1200 before you recently lowered the maximum allowed on the Configuration screen, it must "
              "remain unchanged until it resolves.");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 250);
    EXPECT_EQ(Boxes.Shown[0].Flags, 0x10201);
    ChangeBet(1, SlotField, 0);
    EXPECT_EQ(Bet(1, SlotField), Dollars(1000));
}

TEST_F(ChangeBetRules, BankrollLimitsTheBetAndItsVig)
{
    Seat(1, "Ann", Dollars(12));
    ChangeBet(1, SlotBuy4, Dollars(20));
    // The bankroll has to cover the bet and its vig together: $11 + $1 = $12. A $12 bet would
    // leave nothing for the vig.
    EXPECT_EQ(Bet(1, SlotBuy4), Dollars(11));
    EXPECT_EQ(Rules.BuyVigPaid[SeatNumberIndex(1, 0)], Dollars(1));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(12));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    // The options leave out betting less on other bets, as this seat has none. The next test lays
    // a Field bet first and gets that line too.
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Ann,\r\rYou don't have enough bankroll remaining to bet the full amount requested.\r\rYour options are: \r"
              "      - Make a withdrawal from the ATM.\r      - Allow negative bankroll amounts.");
    EXPECT_EQ(Boxes.Shown[0].Flags, 0x20001);
    EXPECT_EQ(Boxes.Shown[1].Text, "Ann,\r\rTotal vig charge $1");
    EXPECT_EQ(Boxes.Shown[1].Flags, 0x40001);
    EXPECT_EQ(Boxes.Shown[1].HelpId, 225);
}

TEST_F(ChangeBetRules, BankrollNoticeNamesTheOtherBetsAndTheLimitText)
{
    Seat(1, "Ann", Dollars(30));
    Lay(1, SlotField, Dollars(25));
    Rules.MinBet = Dollars(10);
    ChangeBet(1, SlotBig8, Dollars(8));               // raised to the minimum 10, but only 5 remain
    // The request of 8 is raised to the minimum 10, but 30 - 25 leaves only 5. That is under the
    // minimum, so nothing is bet, and one notice carries both reasons.
    EXPECT_EQ(Bet(1, SlotBig8), 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Ann,\r\rThe minimum Big 8 bet is $10\rYou don't have enough bankroll remaining to bet the full amount "
              "requested.\r\rYour options are: \r      - Bet less on other bets.\r      - Make a withdrawal from the ATM.\r"
              "      - Allow negative bankroll amounts.");
    // A negative bankroll allowed: no limit.
    Rules.AllowNegativeBankroll[0] = FlagOn;
    // The same seat with $5 left may now bet $50, since the bankroll no longer limits it.
    ChangeBet(1, SlotBig8, Dollars(50));
    EXPECT_EQ(Bet(1, SlotBig8), Dollars(50));
}

TEST_F(ChangeBetRules, CheckStacksAreNeitherRoundedNorOnTheLayout)
{
    Game.CheckDenominations[1] = Dollars(5);
    // A CheckStack register may go below zero, unlike a bet. The $5 unit doesn't apply to it
    // either: adding 7 to -500 gives -493, where a bet's 7 would have become 10.
    ChangeBet(1, SlotCheckStack0 + 3, Dollars(-500));
    EXPECT_EQ(Bet(1, SlotCheckStack0 + 3), Dollars(-500));
    ChangeBet(1, SlotCheckStack0 + 3, Dollars(7));
    EXPECT_EQ(Bet(1, SlotCheckStack0 + 3), Dollars(-493));
    // Registers are kept in bet slots but are no money on the table, so the seat's total must
    // leave them out.
    EXPECT_EQ(Game.CurrentBetsTotal[1], 0);
    EXPECT_TRUE(Boxes.Shown.empty());

    Bet(1, SlotCheckStack0 + 3) = MaxCheckStackValue;
    ChangeBet(1, SlotCheckStack0 + 3, Dollars(1));
    EXPECT_EQ(Rules.AllowedBetChange, 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Ann,\r\rThe maximum CheckStack value is: $99,999,999,999,999.9999\rwhich is already stacked.");
    EXPECT_EQ(Boxes.Shown[0].Title, "CheckStack #3");
    // One dollar above the lower limit, so that the -3 requested is trimmed to -1 and lands
    // exactly on it. The two limits mirror each other.
    Bet(1, SlotCheckStack0 + 3) = -MaxCheckStackValue + Dollars(1);
    ChangeBet(1, SlotCheckStack0 + 3, Dollars(-3));
    EXPECT_EQ(Bet(1, SlotCheckStack0 + 3), -MaxCheckStackValue);
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Ann,\r\rThe minimum CheckStack value is: $-99,999,999,999,999.9999\rwhich is being stacked.");
}

TEST_F(ChangeBetRules, HiddenClassesStillTrim)
{
    // Leaves 13, with the class of the maximum notice turned off. Hiding a notice stops only the
    // box: the bet is still trimmed and the text still goes to Messages.MessageText.
    Core.NoticeMask = 15 & ~2;
    Lay(1, SlotField, Dollars(990));
    ChangeBet(1, SlotField, Dollars(20));
    EXPECT_EQ(Bet(1, SlotField), Dollars(1000));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Messages.MessageText, "Ann,\r\rThe maximum Field bet is $1,000\rwhich is being bet.");
}

TEST_F(ChangeBetRules, HyperDriveIsSilent)
{
    Game.HyperDriveActive = FlagOn;
    Messages.MessageText = "untouched";
    // A Come bet on the come-out would normally bring a notice. In Hyper-Drive there is neither a
    // box nor a new message text, which goes further than a hidden class, while the maximum below
    // still holds.
    ChangeBet(1, SlotCome, Dollars(5));
    Lay(1, SlotField, Dollars(990));
    ChangeBet(1, SlotField, Dollars(20));
    EXPECT_EQ(Bet(1, SlotField), Dollars(1000));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Messages.MessageText, "untouched");
}

TEST_F(ChangeBetRules, ABetTakenDownGetsItsDefaultWorkingState)
{
    Lay(1, SlotPlace4 + 2, Dollars(12));
    Game.WorkingState[SeatSlotIndex(1, SlotPlace4 + 2)] = 2;
    ChangeBet(1, SlotPlace4 + 2, Dollars(-12));
    // The state belongs to the slot, not to the money on it. Without this, the next Place 6 bet
    // would start out called ON.
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, SlotPlace4 + 2)], 0);   // off on the come-out
}

// A bet change brings the open Bet Results window up to date, and the open CheckStacks window
// when a register changed; nothing is shown during Hyper-Drive, nor for a closed window.
TEST_F(ChangeBetRules, AChangeRefreshesTheOpenBetResultsAndCheckStacksWindows)
{
    int betResults = 0, checkStacks = 0;
    bool open = true;
    // The first function tells whether the window is open and the last one counts its refreshes.
    // Both hold references to locals of this test.
    RegisterWindowRefresh(RefreshWindow::BetResults, {[&open] { return open; }, nullptr, [&betResults] { ++betResults; }});
    RegisterWindowRefresh(RefreshWindow::CheckStacks, {[&open] { return open; }, nullptr, [&checkStacks] { ++checkStacks; }});
    ChangeBet(1, SlotField, Dollars(5));
    EXPECT_EQ(betResults, 1);
    EXPECT_EQ(checkStacks, 0);
    ChangeBet(1, SlotCheckStack0 + 7, Dollars(5));
    EXPECT_EQ(betResults, 2);
    EXPECT_EQ(checkStacks, 1);
    Game.HyperDriveActive = FlagOn;
    // Neither this change nor the one after it may be counted: the first falls in Hyper-Drive, the
    // second finds both windows closed.
    ChangeBet(1, SlotCheckStack0 + 7, Dollars(5));
    Game.HyperDriveActive = 0;
    open = false;
    ChangeBet(1, SlotCheckStack0 + 7, Dollars(5));
    EXPECT_EQ(betResults, 2);
    EXPECT_EQ(checkStacks, 1);
    // Must run before the test returns, or the registered functions would keep references to
    // counters that no longer exist.
    ClearWindowRefreshes();
}

}  // namespace
