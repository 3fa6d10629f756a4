/*
 * Checks the rules that decide what the live layer shows on the table: which bets are visible,
 * which carry lammers, and the size of amounts. The rules read the globals Game and LiveLayer, so
 * a test writes amounts, working states and display options there and then asks for the result.
 * SetUp resets that state before each test, while values set within one test stay until it changes
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/LiveLayerRules.h"

namespace {

class LiveLayerRules : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    static void Bet(SeatIndex seat, int slot, Money amount) { Game.BetAmounts[SeatSlotIndex(seat, slot)] = amount; }
    static void Working(SeatIndex seat, int slot, int state) { Game.WorkingState[SeatSlotIndex(seat, slot)] = state; }
    // Hands CollectLammers a buffer of 1000 entries and its capacity, then cuts the vector to the
    // returned count, so size() and empty() reflect what was collected. Each call collects afresh
    // from the current state.
    static std::vector<LammerPlacement> Lammers()
    {
        std::vector<LammerPlacement> out(1000);
        out.resize(CollectLammers(out.data(), static_cast<int>(out.size())));
        return out;
    }
};

TEST_F(LiveLayerRules, CentreDisplayFilter)
{
    struct Row {
        int Slot;
        int Big6And8;
        bool Shown[3];   // prop display 1, 2, 3
    } rows[] = {
        {62, -1, {true, true, true}},     // C and E
        {90, 0, {true, true, true}},      // Midway in the corners
        {90, -1, {false, true, false}},   // Midway in the centre
        {91, -1, {true, false, false}},   // Fire
        {52, -1, {true, false, false}},
        {63, -1, {true, false, false}},
        {64, -1, {false, true, false}},
        {83, -1, {false, true, false}},
        {84, -1, {false, false, true}},
        {89, -1, {false, false, true}},
        {43, -1, {true, true, true}},
        {150, -1, {true, true, true}},
    };
    // Both options are rewritten on each pass, so no row depends on the one before. Styles count
    // from 1 and Shown from 0, hence style - 1.
    for (const Row& r : rows)
        for (int style = 1; style <= 3; ++style) {
            SCOPED_TRACE(testing::Message() << "slot " << r.Slot << " display " << style);
            Game.UseBig6And8 = r.Big6And8;
            Game.PropAreaStyle = style;
            EXPECT_EQ(BetShownOnLayout(2, r.Slot), r.Shown[style - 1]);
        }
}

// Hiding goes by seat and amount: seat 3's bet on slot 40 hides slot 34 for seat 3 but not for
// seat 4, and setting the amount back to 0 shows it again.
TEST_F(LiveLayerRules, PlaceHidesBehindItsBuyBet)
{
    EXPECT_TRUE(BetShownOnLayout(3, 34));
    Bet(3, 40, Dollars(10));   // Buy 8
    EXPECT_FALSE(BetShownOnLayout(3, 34));
    EXPECT_TRUE(BetShownOnLayout(4, 34));
    EXPECT_TRUE(BetShownOnLayout(3, 40));
    Bet(3, 40, 0);
    EXPECT_TRUE(BetShownOnLayout(3, 34));
}

// Hiding needs three things at once: the seat is the current player, FlashBetsChecked is on and
// FlashPhase is -1. The expectations break one condition at a time.
TEST_F(LiveLayerRules, FlashPhaseHidesTableBetsOfTheCurrentPlayerOnly)
{
    Game.CurrentPlayer = 2;
    LiveLayer.FlashBetsChecked = FlagOn;
    LiveLayer.FlashPhase = -1;
    EXPECT_FALSE(CheckDropPainted(2, 43));
    EXPECT_TRUE(CheckDropPainted(2, 101));   // the rail stays
    EXPECT_TRUE(CheckDropPainted(3, 43));
    LiveLayer.FlashPhase = 0;
    EXPECT_TRUE(CheckDropPainted(2, 43));
    LiveLayer.FlashPhase = -1;
    LiveLayer.FlashBetsChecked = FlagOff;
    EXPECT_TRUE(CheckDropPainted(2, 43));
    EXPECT_FALSE(CheckDropPainted(2, 0));    // a deleted row
}

// The default is read at seat 0. Seat 4's own entry is set to the opposite value, so a rule that
// read it would fail the first two checks.
TEST_F(LiveLayerRules, WorkingChoiceComparesWithTheTablesComeOutDefault)
{
    Game.WorksOnComeOut[SeatSlotIndex(0, 33)] = 0;   // Place 6 off on the come-out by default
    Game.WorksOnComeOut[SeatSlotIndex(4, 33)] = 1;   // the seat's own setting differs
    Working(4, 33, 0);
    EXPECT_FALSE(ShowsWorkingChoice(4, 33));          // equals the table's default
    Working(4, 33, 1);
    EXPECT_TRUE(ShowsWorkingChoice(4, 33));           // differs from the table's default
    // With a point set, the states 0 and 1 both show nothing, whatever the default; -1 and 2 still
    // show.
    Game.Point = 6;
    EXPECT_FALSE(ShowsWorkingChoice(4, 33));
    Working(4, 33, 0);
    EXPECT_FALSE(ShowsWorkingChoice(4, 33));
    Working(4, 33, -1);
    EXPECT_TRUE(ShowsWorkingChoice(4, 33));
    Working(4, 33, 2);
    EXPECT_TRUE(ShowsWorkingChoice(4, 33));
}

TEST_F(LiveLayerRules, BuyBetCalledOnCarriesTwoLammersSideBySide)
{
    Bet(1, 39, Dollars(30));   // Buy 6
    Working(1, 39, 2);
    Game.Point = 5;
    std::vector<LammerPlacement> l = Lammers();
    // Stops the test on a wrong count, before l[1] could index past the end. The checks also rely
    // on the order, BUY before ON.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Cell, 3);   // BUY, 7 units right
    EXPECT_EQ(l[0].X, 375 + 7);
    EXPECT_EQ(l[0].Y, 139 + 2);
    EXPECT_EQ(l[1].Cell, 1);   // ON, 7 units left
    EXPECT_EQ(l[1].X, 375 - 7);

    Working(1, 39, 1);         // working as usual while the point is on: BUY only, centred
    l = Lammers();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Cell, 3);
    EXPECT_EQ(l[0].X, 375);
}

TEST_F(LiveLayerRules, LammersFollowTheCentreDisplayAndSkipFlashingAndAutoBetting)
{
    Game.Point = 8;
    Bet(2, 55, Dollars(5));    // Hard 10 called OFF
    Working(2, 55, -1);
    Bet(2, 90, Dollars(5));    // Midway called OFF
    Working(2, 90, -1);
    Bet(2, 91, Dollars(5));    // Fire never carries one
    Working(2, 91, -1);
    Bet(2, 86, Dollars(5));
    Working(2, 86, -1);

    // Display 3 with Big6And8 on leaves no lammer, not even for slot 86. Turning Big6And8 off
    // moves slot 90 to the corners, where every display shows it.
    Game.PropAreaStyle = 3;
    Game.UseBig6And8 = FlagOn;
    EXPECT_TRUE(Lammers().empty());
    Game.UseBig6And8 = FlagOff;
    ASSERT_EQ(Lammers().size(), 1u);
    EXPECT_EQ(Lammers()[0].Slot, 90);
    Game.PropAreaStyle = 1;
    Game.UseBig6And8 = FlagOn;
    ASSERT_EQ(Lammers().size(), 1u);
    EXPECT_EQ(Lammers()[0].Slot, 55);
    EXPECT_EQ(Lammers()[0].Cell, 2);

    Game.CurrentPlayer = 2;
    LiveLayer.FlashBetsChecked = FlagOn;
    LiveLayer.FlashPhase = -1;
    EXPECT_TRUE(Lammers().empty());
    // Ends the flash phase first, so that the empty result below comes from AutoBettingRunning
    // alone.
    LiveLayer.FlashPhase = 0;
    Game.AutoBettingRunning = FlagOn;
    EXPECT_TRUE(Lammers().empty());
}

TEST_F(LiveLayerRules, NumberSizesStepWithTheAmount)
{
    // The size drops a point at 1000, 10000 and 100000 dollars and goes by magnitude: -100000 gets
    // 7 like 100000. The 5000 in the last row is in raw Money units and is enough to lift 999
    // dollars over the first step.
    const struct {
        Money Amount;
        int Points;
    } rows[] = {{Dollars(999), 10}, {Dollars(1000), 9}, {Dollars(9999), 9}, {Dollars(10000), 8},
                {Dollars(100000), 7}, {-Dollars(30), 10}, {-Dollars(100000), 7}, {Dollars(999) + 5000, 9}};
    for (const auto& r : rows) EXPECT_EQ(BetNumberPointSize(r.Amount), r.Points) << r.Amount;
}

} // namespace
