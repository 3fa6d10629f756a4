/*
 * Makes bets through PlaceBet, PlaceCheckStack and ApplyEnteredBet and checks what each call
 * leaves: the amounts, the pending table action, the checks dropped, the sound and the notices.
 * The tests write a starting position straight into the shared Game, Rules, Core and AutoPlay
 * objects, make the call, then read those objects back. Two recorders catch what the player would
 * see: Boxes for message boxes, Drawn for checks drawn singly. Because the state is global, each
 * test relies on SetUp to start it afresh.
 */
#include "RulesFixture.h"

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "core/Errors.h"
#include "platform/Platform.h"
#include "rules/ChangeBet.h"
#include "rules/PayoffTables.h"
#include "rules/PlaceBet.h"
#include "rules/RulesState.h"
#include "table/CheckDrops.h"
#include "table/ChecksState.h"

namespace {

class PlaceBets : public RulesTest {
protected:
    // The base SetUp has to run first: it installs an empty hook set, which would remove the
    // drawing hook if it came later. The hook captures this, and the base TearDown takes it out
    // again before the fixture is destroyed.
    void SetUp() override
    {
        RulesTest::SetUp();
        Seat(3, "Cid", Dollars(1000));
        Game.AutoArrangeChecks = 0;
        Game.SelectedCheck = 1;
        RulesHookSet hooks;
        hooks.DrawDroppedCheck = [this](SeatIndex s, BetSlot b, std::int32_t x, std::int32_t y) { Drawn.push_back({s, b, x, y}); };
        InstallRulesHooks(hooks);
    }
    // The drop list is read from entry 1 up to and including CheckDropCount, so entry 0 is not
    // part of the count.
    static int DropsOf(SeatIndex seat, BetSlot slot)
    {
        int n = 0;
        for (int i = 1; i <= Checks.CheckDropCount; ++i)
            if (Checks.CheckDrops[i].Seat == seat && Checks.CheckDrops[i].Slot == slot) ++n;
        return n;
    }
    struct Draw { SeatIndex seat; BetSlot slot; std::int32_t x, y; };
    // SetUp does not empty this list, so a test that calls SetUp again has to clear it itself.
    std::vector<Draw> Drawn;
};

TEST_F(PlaceBets, OptionalBetsTheTableDoesNotOffer)
{
    // The option is a pointer because the flags live in two different objects, Game and Rules; the
    // loop can then switch any of them off in the same way.
    struct Case { BetSlot slot; std::int32_t* option; const char* sentence; const char* caption; };
    const Case cases[] = {
        {SlotBig6, &Game.UseBig6And8, "You may not make a Big 6 or Big 8 bet at his table.", "Use Big 6 & 8 Bets"},
        {SlotBig8, &Game.UseBig6And8, "You may not make a Big 6 or Big 8 bet at his table.", "Use Big 6 & 8 Bets"},
        {SlotAllSmall, &Rules.UseSpecialPropBets, "You may not make an All Small bet at his table.", "Use Special Prop Bets"},
        {SlotAllTall, &Rules.UseSpecialPropBets, "You may not make an All Tall bet at his table.", "Use Special Prop Bets"},
        {SlotMakeAll, &Rules.UseSpecialPropBets, "You may not make a Make All bet at his table.", "Use Special Prop Bets"},
        {SlotFourRollsNo7, &Rules.UseSpecialPropBets, "You may not make a 4 Rolls No 7 bet at his table.", "Use Special Prop Bets"},
        {SlotPoint7, &Rules.UseSpecialPropBets, "You may not make a Point 7 bet at his table.", "Use Special Prop Bets"},
        {SlotSevenPoint7, &Rules.UseSpecialPropBets, "You may not make a 7 Point 7 bet at his table.", "Use Special Prop Bets"},
        {SlotMidway, &Game.UseMidwayBet, "You may not make a Midway bet at his table.", "Use Midway Bet"},
        {SlotFire, &Game.UseFireBet, "You may not make a Fire bet at his table.", "Use Fire Bet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BetName(c.slot));
        Boxes.Shown.clear();
        Game.GameModified = 0;
        // A marker rather than a real action: a refusal must leave it at 7, whereas an accepted
        // bet ends with 0, as the check-drop test below expects.
        Rules.PendingTableAction = 7;
        *c.option = 0;
        PlaceBet(1, c.slot, Dollars(5), 100, 100);
        *c.option = FlagOn;
        EXPECT_EQ(Bet(1, c.slot), 0);
        EXPECT_EQ(Game.GameModified, 0);
        EXPECT_EQ(Rules.PendingTableAction, 7);
        // This one is an ASSERT because the lines after it index Shown[0], which would be out of
        // bounds if no box had been recorded.
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, std::string("Ann,\r\r") + c.sentence + "\r\r(Unless you check \"" + c.caption +
                                           "\" on the\rConfiguration screen.)");
        EXPECT_EQ(Boxes.Shown[0].Title, BetName(c.slot) + " Bet");
        EXPECT_EQ(Boxes.Shown[0].HelpId, 510);
        EXPECT_EQ(Boxes.Shown[0].Flags, 0x10201);
    }
}

TEST_F(PlaceBets, RefusalsOfTheTableAreSilentWhenHiddenOrInHyperDrive)
{
    Game.UseMidwayBet = 0;
    // Lay writes the bet directly, since PlaceBet would refuse to put it there while the option is
    // off.
    Lay(1, SlotMidway, Dollars(10));
    PlaceBet(1, SlotMidway, Dollars(-10), 0, 0);          // taking it down is refused too
    EXPECT_EQ(Bet(1, SlotMidway), Dollars(10));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    // 14 is 15 with the lowest bit cleared, and that bit governs this notice. The refusal still
    // holds, but the box count stays at 1.
    Core.NoticeMask = 14;
    PlaceBet(1, SlotMidway, Dollars(-10), 0, 0);
    // The full mask comes back first, so that Hyper-Drive alone must account for the silence of
    // the third refusal.
    Core.NoticeMask = 15;
    Game.HyperDriveActive = FlagOn;
    PlaceBet(1, SlotMidway, Dollars(-10), 0, 0);
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Bet(1, SlotMidway), Dollars(10));
}

TEST_F(PlaceBets, ACheckDroppedOrTheStacksRebuilt)
{
    PlaceBet(1, SlotField, Dollars(1), 300, 200);
    // A plain bet adds one drop and draws it at the clicked point, with no rebuild asked for.
    EXPECT_EQ(DropsOf(1, SlotField), 1);
    ASSERT_EQ(Drawn.size(), 1u);
    EXPECT_EQ(Drawn[0].x, 300);
    EXPECT_EQ(Game.RestackChecksNeeded, 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(Rules.PendingTableAction, 0);

    // A Place bet always rebuilds its stacks.
    PlaceBet(1, SlotPlace4 + 2, Dollars(6), 300, 200);
    // Still 1: the rebuilt stacks give the bet its drops without going through the drawing hook,
    // so the count tells the two paths apart.
    EXPECT_EQ(Drawn.size(), 1u);
    EXPECT_GT(DropsOf(1, SlotPlace4 + 2), 0);

    // A raise the rules trim rebuilds instead of adding the clicked check.
    Game.RestackChecksNeeded = 0;
    Lay(1, SlotBig6, Dollars(1000));
    PlaceBet(1, SlotBig6, Dollars(1), 300, 200);
    EXPECT_EQ(Drawn.size(), 1u);
}

TEST_F(PlaceBets, TheCheckSound)
{
    std::vector<std::string> played;
    // The backend holds a reference to the local list, so it has to be replaced before this test
    // returns.
    InstallSoundBackend({[&](const std::string& path, bool sync) { played.push_back(path + (sync ? " sync" : " async")); }, [] {}});
    Core.ProgramFolder = "/game/";
    // The first element is the number of files, so file numbers start at 1 and CheckSound 2
    // selects chip2.chp.
    Core.CheckSoundFiles = {"2", "chip1.chp", "chip2.chp"};
    Core.CheckSound = 2;
    PlaceBet(1, SlotField, Dollars(1), 0, 0);
    PlaceBet(1, SlotCome, Dollars(1), 0, 0);      // refused: no sound
    // Automatic betting and Hyper-Drive silence the sound but not the bet: the three accepted
    // Field bets still add up to $3 at the end.
    Game.AutoBettingRunning = FlagOn;
    PlaceBet(1, SlotField, Dollars(1), 0, 0);
    Game.AutoBettingRunning = 0;
    Game.HyperDriveActive = FlagOn;
    PlaceBet(1, SlotField, Dollars(1), 0, 0);
    InstallSoundBackend({});
    EXPECT_EQ(played, std::vector<std::string>{"/game/chip2.chp async"});
    EXPECT_EQ(Bet(1, SlotField), Dollars(3));
}

TEST_F(PlaceBets, ALayBetRebuildsItsPartnersStacks)
{
    // Seat 2's bet is written without any drops, so those found afterwards can only come from the
    // bet seat 3 makes.
    Lay(2, SlotLay4, Dollars(40));
    PlaceBet(3, SlotLay4, Dollars(40), 0, 0);
    EXPECT_GT(DropsOf(2, SlotLay4), 0);
    EXPECT_GT(DropsOf(3, SlotLay4), 0);
}

TEST_F(PlaceBets, OddsFollowAChangedFlatBet)
{
    Game.Point = 4;
    SetLineOddsPayoffs();
    Rules.OddsCalcMethod = OddsNoPush;
    Lay(1, SlotDontPass, Dollars(20), true);
    // Laying odds against a 4 pays 1 to 2, so $80 wins $40, twice the flat $20. With the flat bet
    // cut to $10 the win may be $20, hence odds of $40; at $15 it may be $30, hence $60.
    Lay(1, SlotDontPassOdds, Dollars(80));       // the most a flat 20 allows (win 40)
    Established(1, SlotDontPass) = Dollars(20);
    PlaceBet(1, SlotDontPass, Dollars(-10), 0, 0);
    EXPECT_EQ(Bet(1, SlotDontPass), Dollars(10));
    EXPECT_EQ(Bet(1, SlotDontPassOdds), Dollars(40));
    // The cut in the odds follows from the player's own change and must not raise a notice.
    EXPECT_TRUE(Boxes.Shown.empty());

    // Laying full odds follows a raise too.
    AutoPlay.AutoLayFullOdds[1] = FlagOn;
    PlaceBet(1, SlotDontPass, Dollars(5), 0, 0);
    EXPECT_EQ(Bet(1, SlotDontPass), Dollars(15));
    EXPECT_EQ(Bet(1, SlotDontPassOdds), Dollars(60));
}

// A CheckStack register placed straight (the scripts' way) leaves all that PlaceBet leaves:
// the register and the marks of its copies, the change made and the limit in effect, the
// table's pending action, the feedback outside Hyper-Drive, the notices of a bound that bites;
// and a seat or slot out of range is refused the same way.
TEST_F(PlaceBets, ARegisterPlacedStraightLeavesWhatPlaceBetLeaves)
{
    // The field before is the register's starting amount and amount is the change asked for, not
    // the new total.
    struct Case { SeatIndex seat; BetSlot slot; Money before, amount; bool hyperDrive; };
    // The bound applies on both sides of zero. Starting $1 inside it and moving $3 outwards
    // overshoots by $2, once upwards and once downwards; the case with a change of 0 starts
    // exactly on it.
    const Money most = MaxCheckStackValue;
    const Case cases[] = {
        {1, SlotCheckStack0 + 1, 0, Dollars(12), false},
        {3, SlotCheckStackLast, Dollars(5), Dollars(-7), false},
        {0, SlotCheckStack0, Dollars(5), 0, false},
        {8, SlotCheckStack0 + 64, 0, Cents(1), false},
        {2, SlotCheckStack0 + 63, most - Dollars(1), Dollars(3), false},
        {2, SlotCheckStack0 + 63, -most + Dollars(1), Dollars(-3), false},
        {2, SlotCheckStack0 + 5, most, 0, false},
        {1, SlotCheckStack0 + 1, 0, Dollars(12), true},
        {3, SlotCheckStack0 + 2, Dollars(5), Dollars(-7), true},
        {2, SlotCheckStack0 + 63, most - Dollars(1), Dollars(3), true},
        {9, SlotCheckStack0 + 1, 0, Dollars(1), false},
        {-1, SlotCheckStack0 + 1, 0, Dollars(1), true},
        {1, SlotCount, 0, Dollars(1), false},
        {1, SlotCheckStackLast + 1, 0, Dollars(1), true},
    };
    // Holds copies, because the next run resets the global objects these values are read from.
    struct Outcome {
        std::vector<Money> Bets;
        std::vector<std::uint64_t> Marks;
        Money Allowed = 0, MaxInEffect = 0;
        std::int32_t Pending = 0, Modified = 0, Restack = 0, Drops = 0;
        std::string Message, Error;
        std::vector<std::string> Notices;
        std::size_t Drawn = 0;
    };
    // Plays one case from a fresh table by either route. Both runs must start alike, so anything
    // SetUp leaves alone, such as Drawn and the recorded boxes, is cleared by hand.
    const auto run = [this](const Case& c, bool straight) {
        SetUp();
        Drawn.clear();
        // The out-of-range cases skip the starting amount, as their index would not belong to a
        // real seat and slot.
        if (c.seat >= 0 && c.seat < SeatCount && c.slot < SlotCount) Bet(c.seat, c.slot) = c.before;
        Game.SlotsToCopy = {};
        Game.HyperDriveActive = c.hyperDrive ? FlagOn : 0;
        // The next three values are markers, so a route that leaves a field untouched can be told
        // from one that writes it.
        Rules.PendingTableAction = 7;
        Rules.AllowedBetChange = 3;
        Messages.MessageText = "before";
        Outcome out;
        // A refusal arrives as an exception. It is caught here so that the state is still
        // collected, and a refused call is compared in what it left as well as in its error text.
        try {
            if (straight)
                PlaceCheckStack(c.seat, c.slot, c.amount);
            else
                PlaceBet(c.seat, c.slot, c.amount, 0, 0);
        } catch (const RunTimeError& e) {
            out.Error = e.what();
        }
        out.Bets.assign(Game.BetAmounts.begin(), Game.BetAmounts.end());
        for (const BetSlotSet& set : Game.SlotsToCopy) out.Marks.insert(out.Marks.end(), set.Words.begin(), set.Words.end());
        out.Allowed = Rules.AllowedBetChange;
        out.MaxInEffect = Rules.MaxBetInEffect;
        out.Pending = Rules.PendingTableAction;
        out.Modified = Game.GameModified;
        out.Restack = Game.RestackChecksNeeded;
        out.Drops = Checks.CheckDropCount;
        out.Message = Messages.MessageText;
        for (const auto& shown : Boxes.Shown) out.Notices.push_back(shown.Title + "|" + shown.Text);
        Boxes.Shown.clear();
        out.Drawn = Drawn.size();
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << c.seat << " slot " << c.slot << " amount " << c.amount
                                          << (c.hyperDrive ? " in Hyper-Drive" : ""));
        const Outcome placed = run(c, false);
        const Outcome straight = run(c, true);
        EXPECT_EQ(straight.Bets, placed.Bets);
        EXPECT_EQ(straight.Marks, placed.Marks);
        EXPECT_EQ(straight.Allowed, placed.Allowed);
        EXPECT_EQ(straight.MaxInEffect, placed.MaxInEffect);
        EXPECT_EQ(straight.Pending, placed.Pending);
        EXPECT_EQ(straight.Modified, placed.Modified);
        EXPECT_EQ(straight.Restack, placed.Restack);
        EXPECT_EQ(straight.Drops, placed.Drops);
        EXPECT_EQ(straight.Message, placed.Message);
        EXPECT_EQ(straight.Notices, placed.Notices);
        EXPECT_EQ(straight.Drawn, placed.Drawn);
        EXPECT_EQ(straight.Error, placed.Error);
    }
    // The cases reach what they are there for: a bound's notice, a refusal of the range.
    EXPECT_EQ(run(cases[4], true).Notices.size(), 1u);
    // Cases are picked here by position: 4 is the upper overshoot, 10 is seat 9 and 0 is the plain
    // $12. Equal outcomes alone would also pass if neither route did anything, so inserting a case
    // earlier in the table means adjusting these indices.
    EXPECT_FALSE(run(cases[10], true).Error.empty());
    EXPECT_EQ(run(cases[0], true).Bets[SeatSlotIndex(1, SlotCheckStack0 + 1)], Dollars(12));
}

TEST_F(PlaceBets, TheKeyInBoxSetsTheWholeAmount)
{
    // ApplyEnteredBet takes no seat, so the current player must be set first.
    Game.CurrentPlayer = 1;
    Lay(1, SlotField, Dollars(10));
    // The slot arrives as text, here the Field's number, and the typed figure is the new total
    // rather than a change: $10 then \"25\" gives $25, not $35. The returned text is the amount
    // that actually stands.
    EXPECT_EQ(ApplyEnteredBet("49", "10", 50, 60), "10");
    EXPECT_EQ(ApplyEnteredBet("49", "25", 50, 60), "25");
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(25));
    // Text that is not a number counts as 0 and so takes the bet down.
    EXPECT_EQ(ApplyEnteredBet("49", "abc", 50, 60), "0");
    EXPECT_EQ(Game.CurrentBetsTotal[1], 0);
    // A contract bet typed below its established amount is restored.
    Game.Point = 9;
    Lay(1, SlotPassLine, Dollars(10), true);
    EXPECT_EQ(ApplyEnteredBet("43", "2", 50, 60), "10");
    // A slot number out of range throws instead of returning a text.
    EXPECT_THROW(ApplyEnteredBet("250", "2", 0, 0), std::exception);
}

}  // namespace
