/*
 * Checks how a pointer press on the table becomes a bet change, a tool call or nothing, along with
 * the hover texts, saved views, check ring and seat cycle around it. A raw code is first adjusted
 * to the current player's bets, then a decision is made from the code, the modifiers and the
 * selected check or tool. The functions read shared state in Game, Rules, Table and TableInput, so
 * the tests write to it directly before they ask. Where table rows change that state, SetUp runs
 * again before each row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "table/TableState.h"
#include "table/input/TableInput.h"

namespace {

// Returns a reference into the flat bet array, so a test can lay a bet by assigning to it as well
// as read one.
Money& Bet(SeatIndex seat, int slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

class TableInputTest : public ::testing::Test {
protected:
    // A seat counts as taken when it has a name, and the seat cycle test relies on exactly 1, 3
    // and 6. Tests also call this between rows to clear the bets of the row before.
    void SetUp() override
    {
        ResetAllState();
        Game.PlayerNames[1] = "Ann";
        Game.PlayerNames[3] = "Bob";
        Game.PlayerNames[6] = "Cy";
        Game.CurrentPlayer = 1;
    }
};

// The pointer's code adjustments, first match only.
struct AdjustRow {
    const char* Name;
    HotspotCode Raw;
    // Runs after the reset and lays just the bets or the point this row needs.
    std::function<void()> Setup;
    HotspotCode Expected;
};

// A number's Don't Come odds box lies six above its flat bet, so 13 falls back to 7 while neither
// holds money. Rail codes are the seat times 1000 plus an area: 1011 is seat 1, area 11, and
// becomes spot 101. 3012 belongs to seat 3, so it stays as it is for player 1.
TEST_F(TableInputTest, PointerCodesAreAdjustedToTheCurrentPlayersBets)
{
    const AdjustRow rows[] = {
        {"white line work", 0xFFFFFF, [] {}, 0},
        {"outside the picture", -1, [] {}, -1},
        {"empty Don't Come odds box is the Don't Come bet", 13, [] {}, 7},
        {"Don't Come bet without odds: the odds", 13, [] { Bet(1, 7) = Dollars(10); }, 13},
        {"odds already laid stay odds", 15, [] { Bet(1, 15) = Dollars(10); }, 15},
        {"Don't Pass with a point on is its odds", 46, [] { Bet(1, 46) = Dollars(10); Game.Point = 6; }, 47},
        {"Don't Pass on the come-out stays", 46, [] { Bet(1, 46) = Dollars(10); }, 46},
        {"Don't Pass without a bet stays", 46, [] { Game.Point = 6; }, 46},
        {"Place 6 with a Buy 6 bet is Buy 6", 33, [] { Bet(1, 39) = Dollars(20); }, 39},
        {"Place 6 without a Buy bet", 33, [] {}, 33},
        {"own rail stack 1", 1011, [] {}, 101},
        {"own rail stack 4", 1014, [] {}, 104},
        {"another seat's rail stack stays", 3012, [] {}, 3012},
        {"own rail section stays", 1000, [] {}, 1000},
        {"table surface", 996, [] {}, 996},
    };
    for (const AdjustRow& row : rows) {
        // Without this, the Buy 6 bet of one row would still lie there for the next, and Place 6
        // would give 39 instead of 33.
        SetUp();
        row.Setup();
        EXPECT_EQ(AdjustHotspot(row.Raw, 1), row.Expected) << row.Name;
    }
}

TEST_F(TableInputTest, ModifiersAreExactValuesAndShiftCtrlCountsAsNone)
{
    Game.SelectedCheck = 2;   // a $5 check
    Bet(1, 43) = Dollars(25);
    // Modifiers are compared as whole values, not bit by bit, so Shift with Ctrl or Alt matches no
    // single key and adds $5 like a plain press. Ctrl alone takes one check off, while Shift or
    // Alt alone takes the whole $25. Alt also sets CarryBet.
    struct Row {
        std::int32_t Modifiers;
        BetPressKind Kind;
        Money Amount;
        bool Carry;
    } rows[] = {
        {ModNone, BetPressKind::Change, Dollars(5), false},
        {ModShift | ModCtrl, BetPressKind::Change, Dollars(5), false},
        {ModShift | ModAlt, BetPressKind::Change, Dollars(5), false},
        {ModShift, BetPressKind::Change, -Dollars(25), false},
        {ModAlt, BetPressKind::Change, -Dollars(25), true},
        {ModCtrl, BetPressKind::Change, -Dollars(5), false},
    };
    for (const Row& row : rows) {
        // The decision changes no bet: the $25 must still be there for the later rows, which
        // expect all of it to come down.
        const BetPress press = DecideBetPress(43, row.Modifiers, 1, Game.SelectedCheck);
        EXPECT_EQ(press.Kind, row.Kind) << row.Modifiers;
        EXPECT_EQ(press.Slot, 43) << row.Modifiers;
        EXPECT_EQ(press.Amount, row.Amount) << row.Modifiers;
        EXPECT_EQ(press.CarryBet, row.Carry) << row.Modifiers;
    }
}

TEST_F(TableInputTest, ToolsActUnlessShiftTakesTheBetDown)
{
    Bet(1, 33) = Dollars(12);
    EXPECT_EQ(DecideBetPress(33, ModNone, 1, ToolBuy).Kind, BetPressKind::Buy);
    EXPECT_EQ(DecideBetPress(33, ModCtrl, 1, ToolBuy).Kind, BetPressKind::Buy);
    const BetPress on = DecideBetPress(33, ModAlt, 1, ToolOn);
    EXPECT_EQ(on.Kind, BetPressKind::CallOnOff);
    EXPECT_EQ(on.Command, ToolOn);
    // Shift is looked at before the tool, so the press takes the whole $12 down and calls nothing
    // OFF.
    const BetPress shifted = DecideBetPress(33, ModShift, 1, ToolOff);
    EXPECT_EQ(shifted.Kind, BetPressKind::Change);
    EXPECT_EQ(shifted.Amount, -Dollars(12));
    // Codes that are no bet do nothing.
    for (HotspotCode code : {0, 92, 100, 105, 996, -1}) EXPECT_EQ(DecideBetPress(code, 0, 1, 1).Kind, BetPressKind::Ignore);
}

TEST_F(TableInputTest, TakeDownsResolveTheSpot)
{
    Bet(1, 46) = Dollars(10);
    EXPECT_EQ(ResolveTakeDownSlot(47, 1), 46);          // no odds laid: the Don't Pass bet
    Bet(1, 47) = Dollars(20);
    EXPECT_EQ(ResolveTakeDownSlot(47, 1), 47);
    // No bet lies on 8 either: an empty odds box is enough to fall back to the flat slot.
    EXPECT_EQ(ResolveTakeDownSlot(14, 1), 8);           // empty Don't Come odds: the Don't Come bet
    // Rail code 102 is spot 2, and the map entry for seat 1 at spot 2 names the register behind
    // it.
    Game.RailSlotMap[1 + SeatCount * 2] = 107;
    EXPECT_EQ(ResolveTakeDownSlot(102, 1), 107);        // a rail stack: the register it shows
    // A rail-stack check press adds the register's amount and leaves the register alone.
    Bet(1, 107) = Dollars(40);
    // Selected check 8 stands for rail spot 2, which shows register 107 since the map was set
    // above, so the press is worth that register's $40.
    const BetPress press = DecideBetPress(43, ModNone, 1, 8);
    EXPECT_EQ(press.Amount, Dollars(40));
    EXPECT_EQ(Bet(1, 107), Dollars(40));
}

TEST_F(TableInputTest, EachSeatBetsOnItsOwnHalfAndTheSharedMiddle)
{
    // X from 559 to 688 is open to both sides. Seat 4 is refused one unit past it, at 689, and
    // seat 5 one unit before it, at 558.
    struct Row {
        SeatIndex Seat;
        std::int32_t X;
        bool May;
    } rows[] = {{2, 700, false}, {6, 700, true}, {2, 559, true}, {6, 559, true}, {2, 688, true}, {6, 688, true},
                {4, 689, false}, {5, 558, false}, {1, 100, true}, {8, 1200, true}};
    for (const Row& row : rows) EXPECT_EQ(SeatMayBetAt(row.Seat, row.X), row.May) << row.Seat << " at " << row.X;
}

TEST_F(TableInputTest, PixelAndDesignPointsRoundTripAtAnyRotation)
{
    for (int angle : {0, 30, 90, 180, 275}) {
        // Size, angle, scale and the sine and cosine products are separate fields, so they are
        // filled in together to describe one view. With a scale of 1 the scaled products equal the
        // plain cosine and sine.
        Table.TableSize = 1248;
        Table.ScaleX = 1.0;
        Table.RotationAngle = angle;
        Table.RotationCos = std::cos(angle * DegreesToRadians);
        Table.RotationSin = std::sin(angle * DegreesToRadians);
        Table.ScaleCosX = Table.ScaleCosY = Table.RotationCos;
        Table.ScaleSinX = Table.ScaleSinY = Table.RotationSin;
        Table.LayoutOriginX = 40;
        Table.LayoutOriginY = 300;
        double px = 0, py = 0;
        DesignToPixel(700, 120, px, py);
        std::int32_t dx = 0, dy = 0;
        // The way back gives whole numbers, so it has to absorb the small error of the sines and
        // cosines: plain truncation could make 699.9999 into 699.
        PixelToDesign(px, py, dx, dy);
        EXPECT_EQ(dx, 700) << angle;
        EXPECT_EQ(dy, 120) << angle;
    }
}

TEST_F(TableInputTest, SeatPressesKeepTheRailSpotAcrossSeats)
{
    // The thousands give the seat and the rest the area, so 3012 splits into 3 and 12.
    const SeatPress press = DecodeSeatPress(3012);
    EXPECT_EQ(press.Seat, 3);
    EXPECT_EQ(press.Area, 12);
    Game.RailSlotMap[1 + SeatCount * 2] = 110;
    Game.RailSlotMap[3 + SeatCount * 2] = 120;
    // Seat 1 shows 110 at spot 2, so the tag becomes whatever seat 3 shows at spot 2. A tag that
    // is no register, such as 43, is the same for both seats.
    EXPECT_EQ(CarryRailTag(110, 1, 3), 120);
    EXPECT_EQ(CarryRailTag(150, 1, 3), Game.RailSlotMap[3 + SeatCount * 4]);   // not shown: spot 4
    EXPECT_EQ(CarryRailTag(43, 1, 3), 43);
}

TEST_F(TableInputTest, HoverTextTellsTheBetTheWayTheSpotShowsIt)
{
    // Slot is the bet the text speaks of, which can differ from the code pointed at: 13 without
    // odds reports 7. A dollar is 10000 money units, so Dollars(12) + 5000 reads 12.50, but 12.5
    // on a register. Both vig arrays keep the 6 at step 2, for Buy 6 at 39 as for Lay 6 at 3.
    struct Row {
        const char* Name;
        HotspotCode Code;
        std::function<void()> Setup;
        const char* Text;
        BetSlot Slot;
    } rows[] = {
        {"plain Pass Line", 43, [] { Bet(1, 43) = Dollars(10); }, "10", 43},
        {"cents take #.00", 43, [] { Bet(1, 43) = Dollars(12) + 5000; }, "12.50", 43},
        {"below one dollar", 49, [] { Bet(1, 49) = 5000; }, ".50", 49},
        {"Buy with vig", 39, [] { Bet(1, 39) = Dollars(20); Rules.BuyVigPaid[1 + SeatCount * 2] = Dollars(1); }, "20  vig 1", 39},
        {"Lay with vig", 3, [] { Bet(1, 3) = Dollars(30); Rules.LayVigPaid[1 + SeatCount * 2] = Dollars(1); }, "30  vig 1", 3},
        {"Come with odds", 20, [] { Bet(1, 20) = Dollars(10); Bet(1, 26) = Dollars(20); }, "Flat 10  Odds 20", 20},
        {"Come without odds", 20, [] { Bet(1, 20) = Dollars(10); }, "Flat 10", 20},
        {"Don't Come only", 13, [] { Bet(1, 7) = Dollars(15); }, "15", 7},
        {"Don't Come with odds", 13, [] { Bet(1, 7) = Dollars(15); Bet(1, 13) = Dollars(30); }, "Flat 15  Odds 30", 13},
        {"Don't Pass odds", 47, [] { Bet(1, 46) = Dollars(10); Bet(1, 47) = Dollars(15); }, "Flat 10  Odds 15", 47},
        {"Don't Pass odds box without odds", 47, [] { Bet(1, 46) = Dollars(10); }, "10", 46},
        {"register keeps the plain form", 103,
         [] { Game.RailSlotMap[1 + SeatCount * 3] = 107; Bet(1, 107) = Dollars(12) + 5000; }, "12.5", 107},
        {"nothing on the spot", 43, [] {}, "", 43},
        {"no bet", 996, [] {}, "", 0},
    };
    for (const Row& row : rows) {
        SetUp();
        row.Setup();
        // Starts at a value no row expects, so a call that fails to set the slot is caught even
        // where 0 is the right answer.
        BetSlot slot = -1;
        EXPECT_EQ(HoverAmountText(row.Code, 1, slot), row.Text) << row.Name;
        EXPECT_EQ(slot, row.Slot) << row.Name;
    }
}

TEST_F(TableInputTest, CentreDisplayCyclesAndMovesOnlyTheBetsItHides)
{
    Rules.UseSpecialPropBets = FlagOn;
    Game.PropAreaStyle = 1;
    // Cycling also moves this tag when the new display does not show its bet. Each call goes on
    // from the display the last one left, so these steps cannot be reordered.
    TableInput.EnterBetTag = 56;
    EXPECT_EQ(CycleCentreDisplay(), 2);
    EXPECT_EQ(TableInput.EnterBetTag, 64);
    TableInput.EnterBetTag = 72;
    EXPECT_EQ(CycleCentreDisplay(), 3);
    EXPECT_EQ(TableInput.EnterBetTag, 88);
    TableInput.EnterBetTag = 72;
    EXPECT_EQ(CycleCentreDisplay(), 1);
    EXPECT_EQ(TableInput.EnterBetTag, 63);
    // Without special props: 1, 2, 1.
    Rules.UseSpecialPropBets = 0;
    // The third call above left the display at 1, which is where this shorter cycle starts.
    EXPECT_EQ(CycleCentreDisplay(), 2);
    EXPECT_EQ(CycleCentreDisplay(), 1);
    // C and E and the rail registers never move.
    for (std::int32_t display : {1, 2, 3}) {
        EXPECT_EQ(KeyInTagForDisplay(62, display), 62);
        for (std::int32_t reg : {100, 101, 150, 199}) EXPECT_EQ(KeyInTagForDisplay(reg, display), reg) << reg;
    }
    // Prop tags with no counterpart of their own on display 2 land on 64.
    EXPECT_EQ(KeyInTagForDisplay(85, 2), 64);
    EXPECT_EQ(KeyInTagForDisplay(91, 2), 64);
}

TEST_F(TableInputTest, ViewsAreSavedAndRestoredWithinRange)
{
    Table.TableSize = 1300;
    Table.RotationAngle = 90;
    Table.LayoutOriginX = -20;
    Table.LayoutOriginY = 700;
    SaveTableView(3);
    Table.TableSize = 900;
    Table.RotationAngle = 0;
    ASSERT_TRUE(RestoreTableView(3));
    EXPECT_EQ(Table.TableSize, 1300);
    EXPECT_EQ(Table.RotationAngle, 90);
    EXPECT_EQ(Table.LayoutOriginX, -20);
    EXPECT_EQ(Table.LayoutOriginY, 700);
    // The test never sets the sine, so a value of 1 shows that restoring works it out from the
    // angle of 90.
    EXPECT_NEAR(Table.RotationSin, 1.0, 1e-12);
    EXPECT_FALSE(RestoreTableView(4));                  // never saved
    EXPECT_FALSE(RestoreTableView(10));
    // A view from a file with wild values is brought into range.
    Table.SavedTableViews[5] = {99999, -725, 2'000'000'000, -2'000'000'000};
    ASSERT_TRUE(RestoreTableView(5));
    EXPECT_EQ(Table.TableSize, MaxTableSize);
    EXPECT_EQ(Table.RotationAngle, 355);
    EXPECT_LE(Table.LayoutOriginX, 100000);
    EXPECT_GE(Table.LayoutOriginY, -100000);
}

TEST_F(TableInputTest, CheckRingStepsThroughChecksTagsAndTools)
{
    std::vector<std::int32_t> left{5};
    // The ring has nine values, 1 to 5 and 7 to 10 with no 6, so nine steps must end where they
    // began.
    for (int i = 0; i < 9; ++i) left.push_back(StepSelectedCheck(left.back(), true));
    EXPECT_EQ(left, (std::vector<std::int32_t>{5, 4, 3, 2, 1, 7, 8, 9, 10, 5}));
    std::vector<std::int32_t> right{1};
    for (int i = 0; i < 9; ++i) right.push_back(StepSelectedCheck(right.back(), false));
    EXPECT_EQ(right, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 10, 9, 8, 7, 1}));
    // The tools 990 to 992 form a ring of their own: left goes from 992 to 990 and on to 991, and
    // right from 990 goes back to 992.
    EXPECT_EQ(StepSelectedCheck(992, true), 990);
    EXPECT_EQ(StepSelectedCheck(990, true), 991);
    EXPECT_EQ(StepSelectedCheck(990, false), 992);
    EXPECT_EQ(StepSelectedCheck(0, true), 1);   // no tool yet: the first rack check
}

TEST_F(TableInputTest, SeatCycleWrapsAndNeverLeavesTheSeats)
{
    // Players at 1, 3 and 6.
    EXPECT_EQ(NextSeatedSeat(1, false), 6);
    // False steps down through the taken seats and true steps up, both passing over empty ones: 6
    // goes down to 3, not to 5.
    EXPECT_EQ(NextSeatedSeat(6, false), 3);
    EXPECT_EQ(NextSeatedSeat(1, true), 3);
    EXPECT_EQ(NextSeatedSeat(6, true), 1);
    // From no current seat the cycle starts at the ends.
    EXPECT_EQ(NextSeatedSeat(0, false), 6);
    EXPECT_EQ(NextSeatedSeat(0, true), 1);
    // With nobody seated the search has to end by itself and answer 0, which stands for no seat.
    Game.PlayerNames = {};
    EXPECT_EQ(NextSeatedSeat(0, false), 0);
}

} // namespace
