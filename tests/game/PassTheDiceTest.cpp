/*
 * Checks which seat PassTheDice hands the dice to, when it refuses, what it tells the players, and
 * which seat Dice.OriginalShooter is left naming. Each test writes names, the shooter and any
 * flags, point or bets straight into the global state, calls the function in mode 0, 1 or 2, then
 * reads back the state and the scripted message box. That state is shared by the whole program, so
 * it is reset before each test, and again inside a test that needs an empty table partway through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"
#include "support/ScriptedMessageBox.h"

namespace {

// The fixture has the same name as the function under test. Inside a test body the plain name
// means this class, so each call must be written ::PassTheDice.
class PassTheDice : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }

    // Only adds names: seats filled by an earlier call stay filled until ResetAllState. The names
    // also turn up in the expected messages, seat 6 as "P6".
    static void Seat(std::initializer_list<SeatIndex> seats)
    {
        for (SeatIndex s : seats) Game.PlayerNames[static_cast<std::size_t>(s)] = "P" + std::to_string(s);
    }
    static void MidHand() { Game.RollEventCounts[0] = 3; }
    // Returns a reference into the bet table, so a test makes or removes a bet by assignment. No
    // total or working state is changed with it.
    static Money& Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot))]; }

    ScriptedMessageBox Box;
};

TEST_F(PassTheDice, TheDiceGoDownTheRail)
{
    // The search goes down from the shooter: from 5, seats 4 and 3 are empty, so 2 is next.
    Seat({2, 5, 7});
    Game.Shooter = 5;
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 2);
    EXPECT_EQ(Dice.OriginalShooter, 2);     // before the first roll of a hand: the new shooter starts it
    EXPECT_TRUE(Box.Shown.empty());
    ::PassTheDice(1);                       // 2 -> 1 empty -> 8 empty -> 7
    EXPECT_EQ(Game.Shooter, 7);
}

TEST_F(PassTheDice, PlayersWhoDoNotWantToShootAreSkipped)
{
    Seat({2, 5, 7});
    Game.Shooter = 5;
    // Seat 2 would be next after 5. Passing over it leads through empty 1 and 8 to seat 7.
    AutoPlay.AutoPassDice[2] = FlagOn;
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 7);
}

TEST_F(PassTheDice, ALineBetIsNeededMidHandWithoutPutBets)
{
    Seat({2, 5, 7});
    Game.Shooter = 5;
    // With a point set and Put bets off, a new shooter must already hold a line bet. Neither 2 nor
    // 7 has one, so the message counts two.
    Game.Point = 6;
    Rules.AllowPutBets = 0;
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 5);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Unable to pass the dice at this time.\r\rThere are 2 other players who want to shoot but can't "
                                 "because a line bet is required and Put bets are not allowed.\r\rPlease wait for a come-out "
                                 "roll or check the 'Allow Put bets' option on the 'Bets tab' of the configuration screen.");
    EXPECT_EQ(Box.Shown[0].Title, "Pass the Dice");
    EXPECT_EQ(Box.Shown[0].HelpId, 205);
    EXPECT_EQ(Box.Shown[0].Flags, 513);

    // One of them without a line bet.
    Bet(2, 43) = Dollars(5);
    // Unwilling seat 2 drops out of the count even though it now has a line bet. Only seat 7 is
    // left, which gives the singular wording.
    AutoPlay.AutoPassDice[2] = FlagOn;
    ::PassTheDice(1);
    // rfind with position 0 matches only at the start of the text, so this checks the opening and
    // not the rest of the message.
    EXPECT_EQ(Box.Shown.back().Text.rfind("Unable to pass the dice at this time.\r\rThere's one other player who wants to shoot but can't", 0), 0u);

    // A Don't Pass bet at seat 7 is a line bet.
    Bet(7, 46) = Dollars(5);
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 7);

    // On the come-out the line-bet condition does not apply.
    Game.Shooter = 5;
    Game.Point = 0;
    // Taking seat 7's bet away again leaves the come-out as the only reason this pass can succeed.
    Bet(7, 46) = 0;
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 7);
}

TEST_F(PassTheDice, RefusalsExplainThemselves)
{
    struct Row {
        std::initializer_list<SeatIndex> Seats;
        SeatIndex Shooter;
        std::initializer_list<SeatIndex> Unwilling;
        const char* Text;
    };
    // The lists' backing arrays live as long as rows, because each is initialized in place from
    // braces. A Row built in a function and returned would be left with dangling lists.
    const Row rows[] = {
        {{}, 0, {}, "Unable to pass the dice.\r\rThere are no players at the table."},
        {{3}, 3, {}, "Unable to pass the dice.\r\rThere are no other players at the table."},
        {{3, 6}, 3, {6}, "Unable to pass the dice at this time.\r\rP6 doesn't want to shoot."},
        {{3, 6, 8}, 3, {6, 8}, "Unable to pass the dice at this time.\r\rNone of the other players want to shoot."},
    };
    for (const Row& row : rows) {
        // Names and unwilling flags only accumulate, so without this reset a row would also hold
        // the players of the rows before it.
        ResetAllState();
        Seat(row.Seats);
        Game.Shooter = row.Shooter;
        for (SeatIndex s : row.Unwilling) AutoPlay.AutoPassDice[static_cast<std::size_t>(s)] = FlagOn;
        Box.Shown.clear();
        ::PassTheDice(1);
        ASSERT_EQ(Box.Shown.size(), 1u) << row.Text;
        EXPECT_EQ(Box.Shown[0].Text, row.Text);
        EXPECT_EQ(Box.Shown[0].Flags, 513);
        EXPECT_EQ(Game.Shooter, row.Seats.size() == 0 ? 0 : row.Shooter);
        // The same refusals are silent in the other modes and in Hyper-Drive.
        Box.Shown.clear();
        ::PassTheDice(0);
        // The mode 0 call above runs with Hyper-Drive off and the next call is mode 1 with it on,
        // so the one check below covers both kinds of silence.
        Game.HyperDriveActive = FlagOn;
        ::PassTheDice(1);
        EXPECT_TRUE(Box.Shown.empty());
    }
}

TEST_F(PassTheDice, MidHandPassesAndPassingBack)
{
    Seat({1, 4});
    Game.Shooter = 4;
    Dice.OriginalShooter = 4;
    MidHand();
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 1);
    EXPECT_EQ(Dice.OriginalShooter, 4);     // 1 only finishes the hand 4 started
    // A pass in the middle of a hand is announced, whereas the same mode before the first roll
    // shows no box.
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "P4 is passing the dice to P1 who may finish the current hand and then roll his/her own hand.");
    EXPECT_EQ(Box.Shown[0].Flags, 1);
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 4);
    EXPECT_EQ(Box.Shown.back().Text, "P1 is passing the dice back to P4 who originally started this hand.");
}

TEST_F(PassTheDice, TheShooterLeavingTheTable)
{
    // Mode 2: the nearest seated player gets the dice, willing or not.
    Seat({2, 6});
    // Seats 2 and 6 are both two places from 4; the downward order decides for 2.
    Game.Shooter = 4;                       // already removed from the table
    AutoPlay.AutoPassDice[2] = FlagOn;
    AutoPlay.AutoPassDice[6] = FlagOn;
    ::PassTheDice(2);
    EXPECT_EQ(Game.Shooter, 2);
    EXPECT_EQ(Dice.OriginalShooter, 2);
    // Only one player left.
    ResetAllState();
    Seat({7});
    Game.Shooter = 3;
    MidHand();
    Dice.OriginalShooter = 3;
    ::PassTheDice(2);
    EXPECT_EQ(Game.Shooter, 7);
    EXPECT_EQ(Dice.OriginalShooter, 3);     // mid-hand: the credit stays
    // Nobody left.
    ResetAllState();
    Game.Shooter = 3;
    Dice.OriginalShooter = 3;
    ::PassTheDice(2);
    EXPECT_EQ(Game.Shooter, 0);
    EXPECT_EQ(Dice.OriginalShooter, 0);
    // Box is not cleared anywhere in this test, so this covers all three mode 2 calls.
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(PassTheDice, AfterASevenOutNobodyWillingKeepsTheShooter)
{
    Seat({1, 2});
    Game.Shooter = 2;
    // Seat 1 is the only other player. Mode 0 respects the refusal, where mode 2 would hand over
    // the dice regardless.
    AutoPlay.AutoPassDice[1] = FlagOn;
    ::PassTheDice(0);
    EXPECT_EQ(Game.Shooter, 2);
    EXPECT_TRUE(Box.Shown.empty());
    // One player: mode 0 changes nothing.
    ResetAllState();
    Seat({5});
    Game.Shooter = 5;
    ::PassTheDice(0);
    EXPECT_EQ(Game.Shooter, 5);
}

TEST_F(PassTheDice, ShooterOrderFromNobody)
{
    // With nobody holding the dice the order is 7, 6, .., 1.
    Seat({3, 7});
    Game.Shooter = 0;
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 7);
    // A shooter number out of range (a damaged game) is taken as nobody.
    Game.Shooter = 42;
    ::PassTheDice(1);
    EXPECT_EQ(Game.Shooter, 7);
}

} // namespace
