/*
 * Checks the operations that act on a seat's whole bets: full odds, setting to the maximum, moving
 * a Come bet to its number, buying a Place bet, calling bets ON or OFF and rechecking. A typical
 * test puts money down with Lay, calls one operation, then reads the shared Game and Rules state,
 * the notices gathered in Boxes.Shown and, for moves, the Events Log on disk. Offsets 0 to 5 from
 * a slot such as SlotCome4 stand for 4, 5, 6, 8, 9 and 10. Game.Point is set before the call
 * because the rules depend on it, with 0 meaning a come-out.
 */
#include "RulesFixture.h"

#include <fstream>

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "logs/EventsLog.h"
#include "rules/BetOperations.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"
#include "support/TempFolder.h"

namespace {

class BetOps : public RulesTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the log settings below are the ones in force during
        // the test. RecordBetChanges matters as much as EventsLogOn here: at 0, a move writes no
        // line.
        RulesTest::SetUp();
        Core.EventsLogPath = (Folder.Path() / "Events Log.txt").string();
        Logs.EventsLogOn = FlagOn;
        Logs.RecordBetChanges = FlagOn;
    }
    // The Events Log's lines.
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> lines;
        // Binary mode keeps any carriage return in the line, so it is stripped by hand below. A
        // log that was never written fails to open and gives an empty list, not an error.
        std::ifstream in(Core.EventsLogPath, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    TempFolder Folder{"rules-betops"};
};

TEST_F(BetOps, FullOddsOnlyBehindFlatBetsOnANumber)
{
    Lay(1, SlotPassLine, Dollars(10));
    Lay(1, SlotCome, Dollars(10));
    TakeFullOdds(1);
    EXPECT_EQ(Bet(1, SlotPassLineOdds), 0);       // the come-out
    Game.Point = 4;
    SetLineOddsPayoffs();
    Lay(1, SlotCome4 + 4, Dollars(10), true);
    TakeFullOdds(1);
    // Twice the $10 flat bet. The Come bet on 9 gets the same, while the empty Come 4 and the Come
    // bet that has no number yet get no odds.
    EXPECT_EQ(Bet(1, SlotPassLineOdds), Dollars(20));
    EXPECT_EQ(Bet(1, SlotComeOdds4 + 4), Dollars(20));
    EXPECT_EQ(Bet(1, SlotComeOdds4), 0);
    EXPECT_TRUE(Boxes.Shown.empty());

    Lay(2, SlotDontCome4 + 5, Dollars(10), true);
    Rules.OddsCalcMethod = OddsNoPush;
    // Laying odds against a 10 wins 1 for every 2 laid, so $40 is needed to win $20, twice the $10
    // flat bet.
    LayFullOdds(2);
    EXPECT_EQ(Bet(2, SlotDontComeOdds4 + 5), Dollars(40));
    // Seat 2 has a single flat bet, so a stray amount in one of the other slots would mean odds
    // were laid where nothing stands in front of them.
    for (BetSlot slot = 1; slot <= 91; ++slot)
        if (slot != SlotDontCome4 + 5 && slot != SlotDontComeOdds4 + 5) {
            EXPECT_EQ(Bet(2, slot), 0) << slot;
        }
}

TEST_F(BetOps, SetToMaximumIsSilent)
{
    Game.Point = 6;
    SetLineOddsPayoffs();
    Lay(1, SlotPassLine, Dollars(10), true);
    Lay(1, SlotPassLineOdds, Dollars(25));
    // Written straight into the bet, past the rules, so that the $25 odds are now too large for
    // the line bet. Setting to the maximum then has to lower the odds, to $10, instead of raising
    // them.
    Bet(1, SlotPassLine) = Dollars(4);
    SetBetToMaximum(1, SlotPassLineOdds);
    EXPECT_EQ(Bet(1, SlotPassLineOdds), Dollars(10));
    SetBetToMaximum(1, SlotComeOdds4);                // refused: no Come bet on 4
    EXPECT_TRUE(Boxes.Shown.empty());
    // The mask decides which notices are shown, so it must read 15 again after the silent calls or
    // later notices would stay hidden.
    EXPECT_EQ(Core.NoticeMask, 15);
}

TEST_F(BetOps, MovingAComeBetToItsNumber)
{
    Game.Point = 5;
    AutoPlay.AutoDownPlaceBets[1] = FlagOn;
    Lay(1, SlotCome, Dollars(10));
    Lay(1, SlotPlace4 + 2, Dollars(12));
    Lay(1, SlotBuy4 + 2, Dollars(20));
    // With AutoDownPlaceBets on, the Come bet arriving on 6 takes down both the Place 6 and the
    // Buy 6 bet.
    MoveBet(1, SlotCome, SlotCome4 + 2);
    EXPECT_EQ(Bet(1, SlotCome), 0);
    EXPECT_EQ(Bet(1, SlotCome4 + 2), Dollars(10));
    EXPECT_EQ(Established(1, SlotCome4 + 2), Dollars(10));
    EXPECT_EQ(Rules.ComePointAmounts[SeatNumberIndex(1, 2)], Dollars(10));
    EXPECT_EQ(Bet(1, SlotPlace4 + 2), 0);
    EXPECT_EQ(Bet(1, SlotBuy4 + 2), 0);
    // While this flag is on, ChangeBet lets money go straight onto a Come number. Left on after
    // the move, it would let ordinary bets do the same.
    EXPECT_EQ(Rules.BetMoveInProgress, 0);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0], "    Ann's Come bet moved to Come 6");

    // A Don't Come bet takes nothing down.
    Lay(1, SlotDontCome, Dollars(10));
    Lay(1, SlotPlace4 + 3, Dollars(12));
    MoveBet(1, SlotDontCome, SlotDontCome4 + 3);
    EXPECT_EQ(Bet(1, SlotDontCome4 + 3), Dollars(10));
    EXPECT_EQ(Bet(1, SlotPlace4 + 3), Dollars(12));

    // Nothing to move: nothing logged.
    MoveBet(1, SlotCome, SlotCome4);
    // The two lines are the Come move and the Don't Come move; the empty move added none.
    EXPECT_EQ(Logged().size(), 2u);
    // Not written while the log leaves bet changes out.
    Logs.RecordBetChanges = 0;
    Lay(1, SlotCome, Dollars(10));
    MoveBet(1, SlotCome, SlotCome4);
    EXPECT_EQ(Logged().size(), 2u);
}

TEST_F(BetOps, AMoveTrimmedByTheRulesRecordsWhatMoved)
{
    Game.Point = 5;
    Lay(1, SlotCome, Dollars(10));
    Rules.MaxBet = Dollars(6);                     // lowered under the travelling bet
    MoveBet(1, SlotCome, SlotCome4);
    EXPECT_EQ(Bet(1, SlotCome4), Dollars(6));
    // Recorded as the $6 that arrived, not the $10 that set out. ChangeBet raises a contract that
    // stands below its established amount, so a recorded 10 would make a later recheck ask for
    // $10.
    EXPECT_EQ(Established(1, SlotCome4), Dollars(6));
    EXPECT_EQ(Rules.ComePointAmounts[SeatNumberIndex(1, 0)], Dollars(6));
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(6));
}

// The established amount and the Come point amount are what moved, whatever the rules then
// put behind it: full odds on the number change neither.
TEST_F(BetOps, AMovedBetIsEstablishedAtTheAmountMoved)
{
    struct Case {
        const char* name;
        BetSlot from, to;
        bool fullOdds;
        Money odds;        // what stands behind the moved bet afterwards
    };
    const Case cases[] = {
        {"Come, no odds", SlotCome, SlotCome4 + 2, false, 0},
        {"Come, full odds", SlotCome, SlotCome4 + 2, true, Dollars(20)},
        {"Don't Come, no odds", SlotDontCome, SlotDontCome4 + 2, false, 0},
        {"Don't Come, full odds", SlotDontCome, SlotDontCome4 + 2, true, Dollars(24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh table. The qualified call runs only the base set-up,
        // without the log settings, which this test doesn't read.
        RulesTest::SetUp();
        Game.Point = 5;
        Rules.OddsAllowed68 = Dollars(2);
        Rules.OddsCalcMethod = OddsNoPush;
        AutoPlay.AutoTakeFullOdds[1] = c.fullOdds ? FlagOn : 0;
        // Both switches are set in each case, but only the one that matches the bet's side has an
        // effect: taking odds for Come, laying them for Don't Come.
        AutoPlay.AutoLayFullOdds[1] = c.fullOdds ? FlagOn : 0;
        Lay(1, c.from, Dollars(10));
        MoveBet(1, c.from, c.to);
        EXPECT_EQ(Bet(1, c.to), Dollars(10));
        // The odds slot lies six above its flat bet. Double odds on $10 are $20 behind the Come 6,
        // but $24 behind the Don't Come 6, because laying against a 6 wins 5 for every 6 laid and
        // $24 wins $20.
        EXPECT_EQ(Bet(1, c.to + 6), c.odds);
        EXPECT_EQ(Established(1, c.to), Dollars(10));
        if (c.from == SlotCome) {
            EXPECT_EQ(Rules.ComePointAmounts[SeatNumberIndex(1, 2)], Dollars(10));
        }
        EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(10) + c.odds);
        // A recheck leaves the moved bet as it stands.
        RecheckSeatBets(1);
        EXPECT_EQ(Bet(1, c.to), Dollars(10));
        EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(10) + c.odds);
    }
}

TEST_F(BetOps, BuyingAPlaceBet)
{
    Game.Point = 8;
    Lay(1, SlotPlace4 + 3, Dollars(30));
    Game.WorkingState[SeatSlotIndex(1, SlotPlace4 + 3)] = -1;
    BuyPlaceBet(1, SlotPlace4 + 3);
    EXPECT_EQ(Bet(1, SlotPlace4 + 3), 0);
    EXPECT_EQ(Bet(1, SlotBuy4 + 3), Dollars(30));
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, SlotBuy4 + 3)], -1);
    // The $30 bet plus its $1 vig, which counts in the seat's total.
    EXPECT_EQ(Game.CurrentBetsTotal[1], Dollars(31));
    // Drops whatever the purchase itself showed, so that the checks below see only the notices of
    // the next two calls.
    Boxes.Shown.clear();
    BuyPlaceBet(1, SlotPlace4);                    // nothing there: nothing said
    EXPECT_TRUE(Boxes.Shown.empty());
    BuyPlaceBet(1, SlotField);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "You may only buy Place bets.");
    EXPECT_EQ(Boxes.Shown[0].Title, "Action not allowed");
    EXPECT_EQ(Boxes.Shown[0].HelpId, 225);
    EXPECT_EQ(Boxes.Shown[0].Flags, 66049);
}

TEST_F(BetOps, CallingBetsOnAndOff)
{
    Game.Point = 6;
    const int place6 = SeatSlotIndex(1, SlotPlace4 + 2);
    Lay(1, SlotPlace4 + 2, Dollars(12));
    Game.WorkingState[place6] = -1;
    // Each call moves the state one step through -1 (called OFF), 1 (working) and 2 (called ON).
    // Here it goes -1, 1, 2 and back 1, -1, without stopping at 0.
    CallBetOnOff(1, SlotPlace4 + 2, CommandCallOn);
    EXPECT_EQ(Game.WorkingState[place6], 1);       // back to working, not called ON
    CallBetOnOff(1, SlotPlace4 + 2, CommandCallOn);
    EXPECT_EQ(Game.WorkingState[place6], 2);
    CallBetOnOff(1, SlotPlace4 + 2, CommandCallOff);
    EXPECT_EQ(Game.WorkingState[place6], 1);
    CallBetOnOff(1, SlotPlace4 + 2, CommandCallOff);
    EXPECT_EQ(Game.WorkingState[place6], -1);

    struct Refused { BetSlot slot; const char* text; };
    const Refused refused[] = {{SlotCome4 + 3, "You may not call the Come 8 bet ON or OFF."},
                               {SlotFire, "You may not call the Fire bet ON or OFF."},
                               {SlotPassLine, "You may not call the Pass Line bet ON or OFF."}};
    for (const Refused& r : refused) {
        Boxes.Shown.clear();
        Lay(1, r.slot, Dollars(5));
        CallBetOnOff(1, r.slot, CommandCallOff);
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, r.text);
        EXPECT_EQ(Boxes.Shown[0].HelpId, 508);
        EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, r.slot)], 0);
    }
    // The casts give both elements one type, which a braced list in a range-based for needs.
    for (BetSlot slot : {BetSlot(SlotHop13 + 4), BetSlot(SlotMidway)}) {
        Lay(1, slot, Dollars(5));
        CallBetOnOff(1, slot, CommandCallOff);
        EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, slot)], -1);
    }
}

TEST_F(BetOps, WorkingStatesFollowThePoint)
{
    const int place6 = SeatSlotIndex(1, SlotPlace4 + 2), place8 = SeatSlotIndex(1, SlotPlace4 + 3);
    Game.WorkingState[place6] = 1;
    Game.WorkingState[place8] = 2;
    Game.Point = 0;                                // a seven-out
    UpdateWorkingStates();
    // Place 6 was merely working and falls back to its come-out setting, off. Place 8 was called
    // ON and keeps its 2.
    EXPECT_EQ(Game.WorkingState[place6], 0);
    EXPECT_EQ(Game.WorkingState[place8], 2);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, SlotField)], 1);
    Game.Point = 10;
    UpdateWorkingStates();
    EXPECT_EQ(Game.WorkingState[place6], 1);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(0, SlotPlace4 + 2)], 0);   // the table row is left alone
}

// Every seat and table bet, every state with either come-out setting: at a new point only
// the bets that were off start working; at a come-out only the bets called ON or OFF keep
// their state, the rest take their come-out setting. The table row and slots past the table
// bets stay as they were, and the copy of the turn's start takes every change.
TEST_F(BetOps, WorkingStatesFollowThePointOnEverySeatAndBet)
{
    static constexpr std::int32_t States[] = {-1, 0, 1, 2};
    // The state repeats every 4 slots and the come-out setting every 6, so within 12 slots each
    // state meets both settings. For seat 1, slot 5 the state is States[6 % 4] = 1 and the setting
    // is 12 / 3 % 2 = 0: a new point leaves it at 1, a come-out turns it to 0.
    auto stateOf = [](SeatIndex seat, BetSlot slot) { return States[(seat + slot) % 4]; };
    auto comeOutOf = [](SeatIndex seat, BetSlot slot) { return (seat * 7 + slot) / 3 % 2; };
    for (const bool pointOn : {true, false}) {
        SCOPED_TRACE(pointOn ? "new point" : "come-out");
        for (BetSlot slot = 0; slot <= 100; ++slot)
            for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
                Game.WorkingState[SeatSlotIndex(seat, slot)] = stateOf(seat, slot);
                Game.WorksOnComeOut[SeatSlotIndex(seat, slot)] = comeOutOf(seat, slot);
            }
        // Starts with no slot marked, so that a mark found afterwards comes from this update.
        Game.SlotsToCopy[CopyRoundStartWorking] = BetSlotSet{{0, 0, 0, 0}};
        Game.Point = pointOn ? 6 : 0;
        UpdateWorkingStates();
        for (BetSlot slot = 0; slot <= 100; ++slot)
            for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
                const std::int32_t before = stateOf(seat, slot);
                std::int32_t expected = before;
                if (seat >= 1 && slot >= 1 && slot <= LastTableBet) {
                    if (pointOn && before == 0) expected = 1;
                    if (!pointOn && before != 2 && before != -1) expected = comeOutOf(seat, slot);
                }
                EXPECT_EQ(Game.WorkingState[SeatSlotIndex(seat, slot)], expected) << "seat " << seat << ", slot " << slot;
                // One bit per slot, shared by all seats: slot 70 is bit 6 of word 1. Only a
                // missing mark fails; a mark on an unchanged slot is accepted.
                if (expected != before && (Game.SlotsToCopy[CopyRoundStartWorking].Words[slot / 64] >> (slot % 64) & 1) == 0)
                    ADD_FAILURE() << "slot " << slot << " changed without its mark";
            }
    }
}

TEST_F(BetOps, RecheckBringsBetsIntoLine)
{
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustMinor;
    Lay(1, SlotPlace4 + 2, Dollars(10));
    Lay(1, SlotPlace4, Dollars(10));
    // A Place 6 bet pays 7 to 6, so $10 goes up to $12, a multiple of 6. Place 4 pays 9 to 5 and
    // $10 already fits.
    RecheckSeatBets(1);
    EXPECT_EQ(Bet(1, SlotPlace4 + 2), Dollars(12));
    EXPECT_EQ(Bet(1, SlotPlace4), Dollars(10));
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
