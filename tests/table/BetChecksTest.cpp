/*
 * Checks how bet amounts become rows of checks in the shared list: which denominations, where they
 * lie, and in what order they are painted. The tests write amounts, payoffs and options straight
 * into Game, call a rebuild, and then read the rows in Checks. Nothing appears in the list until
 * such a rebuild runs, so a test that changes an amount must rebuild before it looks. The fixture
 * resets all state for each test, so the tests don't depend on their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Errors.h"

#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/BetChecks.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"

// Lets a failed comparison show a row's values. It stands outside the unnamed namespace because
// googletest finds it through the namespace of CheckDrop.
void PrintTo(const CheckDrop& r, std::ostream* os)
{
    *os << "(" << r.Seat << ", " << r.Slot << ", " << r.Check << ", " << r.X << ", " << r.Y << ")";
}

namespace {

class BetStacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // Checks 1 to 5 are worth $1, $5, $25, $100 and $500, and entry 0 is a filler. Number 6 in
        // the expected rows is the "$" check, which stands for an amount not shown in
        // denominations.
        Game.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
        Game.Payoffs[47].Pays = Dollars(1);      // lay odds of 1 to 2 (point 4 or 10)
        Game.Payoffs[47].PaysTo = Dollars(2);
    }

    static void Bet(SeatIndex seat, int slot, Money amount) { Game.BetAmounts[SeatSlotIndex(seat, slot)] = amount; }

    // The live rows of (seat, slot), in list order.
    static std::vector<CheckDrop> RowsOf(SeatIndex seat, int slot)
    {
        // Rows count from 1 up to and including CheckDropCount.
        std::vector<CheckDrop> out;
        for (int i = 1; i <= Checks.CheckDropCount; ++i) {
            const CheckDrop& r = Checks.CheckDrops[i];
            if (r.Seat == seat && r.Slot == slot) out.push_back(r);
        }
        return out;
    }
    // The check numbers without positions, for tests where just the split into denominations
    // matters.
    static std::vector<int> ChecksOf(SeatIndex seat, int slot)
    {
        std::vector<int> out;
        for (const CheckDrop& r : RowsOf(seat, slot)) out.push_back(r.Check);
        return out;
    }
    // A lower index is painted earlier, so comparing two results tells which bet lies on top. 0
    // means the bet has no row.
    static int IndexOfFirst(SeatIndex seat, int slot)
    {
        for (int i = 1; i <= Checks.CheckDropCount; ++i)
            if (Checks.CheckDrops[i].Seat == seat && Checks.CheckDrops[i].Slot == slot) return i;
        return 0;
    }
};

TEST_F(BetStacks, ThirtySevenOnThePassLineLeansFromTheCheckPosition)
{
    Bet(1, 43, Dollars(37));
    UpdateBetChecks(1, 43);
    // $37 is 25 + 5 + 5 + 1 + 1, largest first. Each check moves 2 left and half a unit up, with
    // the fraction dropped: y runs 160, 159.5, 159, 158.5, 158 and is stored as 160, 159, 159,
    // 158, 158.
    const std::vector<CheckDrop> expected{
        {1, 43, 3, 127, 160}, {1, 43, 2, 125, 159}, {1, 43, 2, 123, 159}, {1, 43, 1, 121, 158}, {1, 43, 1, 119, 158}};
    EXPECT_EQ(RowsOf(1, 43), expected);
}

struct AmountCase {
    const char* Name;
    Money Amount;
    std::vector<int> Checks;
};

TEST_F(BetStacks, AmountsIntoChecksOrOneDollarCheck)
{
    // The limit is twelve checks: $496 is 4 x 100, 3 x 25, 4 x 5 and 1, just twelve. $497 needs
    // one more $1 check and $499 three more, so they turn into a single "$".
    const AmountCase cases[] = {
        {"zero", 0, {}},
        {"one check", Dollars(500), {5}},
        {"twelve checks stay checks", Dollars(496), {4, 4, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1}},
        {"a thirteenth check makes $", Dollars(497), {6}},
        {"499 needs fifteen", Dollars(499), {6}},
        {"cents below the smallest check", Dollars(12) + 5000, {6}},
        {"negative", -Dollars(5), {6}},
        {"large", Dollars(2500), {5, 5, 5, 5, 5}},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same bet is used throughout, so a case also shows that its rows replace those of the
        // case before.
        Bet(3, 49, c.Amount);
        UpdateBetChecks(3, 49);
        EXPECT_EQ(ChecksOf(3, 49), c.Checks);
    }
    // The "$" check sits at the check position itself.
    Bet(3, 49, Dollars(499));
    UpdateBetChecks(3, 49);
    EXPECT_EQ(RowsOf(3, 49), (std::vector<CheckDrop>{{3, 49, 6, 299, 344}}));
}

TEST_F(BetStacks, RebuildReplacesTheRowsAndIsRepeatable)
{
    // Raised here so that the test can see the rebuild take it down again.
    Game.RestackChecksNeeded = FlagOn;
    Bet(2, 45, Dollars(30));
    UpdateBetChecks(2, 45);
    EXPECT_EQ(Game.RestackChecksNeeded, 0);
    UpdateBetChecks(2, 45);
    const ChecksState once = Checks;
    UpdateBetChecks(2, 45);
    // An equal count shows that a repeated rebuild replaces the two rows ($25 and $5) and doesn't
    // append to them.
    EXPECT_EQ(Checks.CheckDropCount, once.CheckDropCount);
    EXPECT_EQ(ChecksOf(2, 45), (std::vector<int>{3, 2}));
    Bet(2, 45, 0);
    UpdateBetChecks(2, 45);
    EXPECT_EQ(Checks.CheckDropCount, 0);
}

TEST_F(BetStacks, StepsPerSlotAndSeat)
{
    // Steps are in quarters of a position unit: -4, -3 puts the next check 1 to the left and 0.75
    // up. A step of 0, 0 piles the checks on one spot.
    struct StepCase {
        int Slot;
        SeatIndex Seat;
        int Dx, Dy;   // quarters
    } cases[] = {
        {4, 2, -4, -3},  {40, 6, 4, -3},                  // number boxes
        {62, 4, -7, 6},  {62, 5, 7, 6},                   // C and E
        {65, 2, -2, -4}, {78, 6, 2, 4}, {69, 1, 1, -3},   // Over 7, Hop 35, Hop 15
        {70, 8, 2, 0},   {79, 5, -1, 0},                  // rows 293 and 318
        {64, 3, -2, 4},  {64, 7, -1, 4},                  // World
        {101, 3, -7, 8}, {104, 6, 7, 8}, {150, 8, 8, -5}, {100, 1, -8, -1},  // registers
        {92, 1, 0, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.Slot << " seat " << c.Seat);
        const StackStep s = StackStepQuarters(c.Slot, c.Seat);
        EXPECT_EQ(s.Dx, c.Dx);
        EXPECT_EQ(s.Dy, c.Dy);
    }
    // Slot 90's step depends on the option at the time of the call, so the same slot gives two
    // answers.
    Game.UseBig6And8 = FlagOff;
    EXPECT_EQ(StackStepQuarters(90, 3).Dy, 3);
    Game.UseBig6And8 = FlagOn;
    EXPECT_EQ(StackStepQuarters(90, 3).Dy, -4);
}

TEST_F(BetStacks, RegistersShowOnlyOnTheRail)
{
    Bet(1, 101, Dollars(6));
    UpdateBetChecks(1, 101);
    // Register 101 of seat 1 sits on rail spot 1 at (132, 21) and steps (-2, -1.25).
    EXPECT_EQ(RowsOf(1, 101), (std::vector<CheckDrop>{{1, 101, 2, 132, 21}, {1, 101, 1, 130, 19}}));

    Bet(1, 150, Dollars(25));
    UpdateBetChecks(1, 150);
    EXPECT_TRUE(RowsOf(1, 150).empty());

    // The map's index is seat + 9 x spot, so this is seat 1, spot 1, where register 101 was. Its
    // $6 stays in Game, so the rows go because of the rail alone.
    Game.RailSlotMap[1 + 9 * 1] = 150;   // taken off the rail: its rows go
    UpdateBetChecks(1, 101);
    EXPECT_TRUE(RowsOf(1, 101).empty());

    Bet(1, 102, -Dollars(30));
    UpdateBetChecks(1, 102);
    EXPECT_EQ(ChecksOf(1, 102), (std::vector<int>{6}));
}

// Seats run from 1 to 8 and slots from 1 to 200; the values tried lie just outside either end.
TEST_F(BetStacks, ArgumentsOutsideTheTableThrow)
{
    EXPECT_THROW(UpdateBetChecks(0, 43), RunTimeError);
    EXPECT_THROW(UpdateBetChecks(9, 43), RunTimeError);
    EXPECT_THROW(UpdateBetChecks(1, 0), RunTimeError);
    EXPECT_THROW(UpdateBetChecks(1, 201), RunTimeError);
}

TEST_F(BetStacks, MatchedLayOddsStartAColumnBesideTheFlatBet)
{
    Bet(1, 46, Dollars(10));
    Bet(1, 47, Dollars(20));
    // $20 laid at 1 to 2 wins $10, the size of the flat bet.
    ASSERT_TRUE(DontPassOddsMatched(1));
    UpdateBetChecks(1, 47);
    // x keeps stepping by -2 through the four $5 checks, while y jumps from 143 to 157 at the
    // third, where the second column begins.
    const std::vector<CheckDrop> expected{
        {1, 47, 2, 158, 144}, {1, 47, 2, 156, 143}, {1, 47, 2, 154, 157}, {1, 47, 2, 152, 156}};
    EXPECT_EQ(RowsOf(1, 47), expected);

    // Taken before the flat bet's rebuild, because that rebuild changes the ranks: the odds end up
    // with the rank the flat bet had.
    const int flatBefore = DrawRank(1, 46);
    UpdateBetChecks(1, 46);
    EXPECT_LT(DrawRank(1, 46), DrawRank(1, 47));   // the odds paint over the flat bet
    EXPECT_EQ(DrawRank(1, 47), flatBefore);
    // The odds are rebuilt once more so that their place in the list is compared under the new
    // ranks.
    UpdateBetChecks(1, 47);
    EXPECT_LT(IndexOfFirst(1, 46), IndexOfFirst(1, 47));
}

TEST_F(BetStacks, UnmatchedLayOddsSetTheirRestApart)
{
    Bet(1, 46, Dollars(10));
    Bet(1, 47, Dollars(30));
    // $30 laid wins $15, which is not the $10 of the flat bet.
    ASSERT_FALSE(DontPassOddsMatched(1));
    UpdateBetChecks(1, 47);
    EXPECT_EQ(RowsOf(1, 47), (std::vector<CheckDrop>{{1, 47, 3, 158, 144}, {1, 47, 2, 156, 131}}));
    UpdateBetChecks(1, 46);
    EXPECT_GT(DrawRank(1, 46), DrawRank(1, 47));   // the flat bet paints over the odds
    UpdateBetChecks(1, 47);
    EXPECT_GT(IndexOfFirst(1, 46), IndexOfFirst(1, 47));
}

// The second check goes up for seats 2 and 7 and sideways for 3 and 6, mirrored left to right
// within each pair. Differences are compared, so the seats' own positions play no part.
TEST_F(BetStacks, UnmatchedSetApartDependsOnTheSeat)
{
    struct SeatCase {
        SeatIndex Seat;
        int SecondDx, SecondDy;   // the second check relative to the first
    } cases[] = {{2, -2, -12}, {3, -14, 0}, {6, 14, 0}, {7, 2, -12}};
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.Seat);
        Bet(c.Seat, 46, Dollars(10));
        Bet(c.Seat, 47, Dollars(30));
        UpdateBetChecks(c.Seat, 47);
        const std::vector<CheckDrop> rows = RowsOf(c.Seat, 47);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].X - rows[0].X, c.SecondDx);
        EXPECT_EQ(rows[1].Y - rows[0].Y, c.SecondDy);
    }
}

// The quotient loses its fraction before the comparison, so with $10 flat a lay of $21 still
// matches and $22, which wins 11, does not.
TEST_F(BetStacks, MatchingNeedsAWholeWinEqualToTheFlatBet)
{
    Bet(4, 46, Dollars(10));
    Bet(4, 47, Dollars(21));
    EXPECT_TRUE(DontPassOddsMatched(4));    // wins 10.50: the whole quotient is 10
    Bet(4, 47, Dollars(22));
    EXPECT_FALSE(DontPassOddsMatched(4));
    Bet(4, 46, Dollars(10) + 5000);
    Bet(4, 47, Dollars(21));
    EXPECT_FALSE(DontPassOddsMatched(4));   // a flat bet with cents never matches
    Game.Payoffs[47].PaysTo = 0;
    Bet(4, 46, 0);
    Bet(4, 47, 0);
    EXPECT_FALSE(DontPassOddsMatched(4));   // no ratio: no division by zero
    EXPECT_NO_THROW(UpdateBetChecks(4, 46));
}

TEST_F(BetStacks, AStackThatNoLongerFitsShowsOneDollarCheck)
{
    Game.SelectedCheck = 1;
    // Leaves three of the 2,000 rows free. The $37 stack needs five, so it shrinks to one row and
    // two stay free, which the later drops fill.
    for (int i = 0; i < MaxCheckDrops - 3; ++i) AddCheckDrop(2, 49, 0, 0);
    Bet(1, 43, Dollars(37));   // five checks, three rows free
    UpdateBetChecks(1, 43);
    EXPECT_EQ(ChecksOf(1, 43), (std::vector<int>{6}));

    // A full list: the bet with the most rows (the 1,999 checks dropped on seat 2's Field)
    // shows as one "$" check where its first check lay, and the new bet gets its check.
    for (int i = 0; i < 2; ++i) AddCheckDrop(2, 49, 0, 0);
    Bet(1, 44, Dollars(1));
    EXPECT_NO_THROW(UpdateBetChecks(1, 44));
    EXPECT_EQ(ChecksOf(1, 44), (std::vector<int>{1}));
    EXPECT_EQ(RowsOf(2, 49), (std::vector<CheckDrop>{{2, 49, 6, BetSpotXOf(2, 49), BetSpotYOf(2, 49)}}));
    EXPECT_EQ(IndexOfFirst(2, 49), 3);      // still painted over seat 1's two line bets

    // The room made serves the next rebuild: a whole stack again.
    Bet(1, 43, Dollars(37) + Dollars(400));
    // $437 takes nine rows: 4 x 100, 25, 2 x 5 and 2 x 1. They fit because the Field's 1,999 rows
    // have become one.
    EXPECT_NO_THROW(UpdateBetChecks(1, 43));
    EXPECT_EQ(ChecksOf(1, 43), (std::vector<int>{4, 4, 4, 4, 3, 2, 2, 1, 1}));
}

TEST_F(BetStacks, AFullListStillShowsEveryBetInRankOrder)
{
    // Eight seats with the number bets at $99, eleven checks each: 3,696 checks for 2,000 rows.
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        for (int slot = 1; slot <= 42; ++slot) {
            Bet(seat, slot, Dollars(99));
            ASSERT_NO_THROW(UpdateBetChecks(seat, slot)) << "seat " << seat << " slot " << slot;
        }
    // A bet made again in the full list (a win rebet by its seat's rules) still shows.
    Bet(8, 42, Dollars(98));
    ASSERT_NO_THROW(UpdateBetChecks(8, 42));
    EXPECT_LE(LiveCheckDropCount(), MaxCheckDrops);
    // A bet must show its whole stack or one "$", with nothing in between. Of the 336 bets at most
    // 166 can be whole (166 x 11 + 170 = 1,996 rows), so some have to be "$".
    int dollars = 0;
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        for (int slot = 1; slot <= 42; ++slot) {
            const std::vector<int> checks = ChecksOf(seat, slot);
            EXPECT_TRUE(checks == (std::vector<int>{3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}) || checks == (std::vector<int>{6}) ||
                        (seat == 8 && slot == 42 && checks == (std::vector<int>{3, 3, 3, 2, 2, 2, 2, 1, 1, 1})))
                << "seat " << seat << " slot " << slot << " shows " << checks.size() << " checks";
            dollars += checks == (std::vector<int>{6});
        }
    EXPECT_GT(dollars, 0);
    std::vector<std::int32_t> ranks;
    // Rows with slot 0 belong to no bet and have no rank to compare.
    for (int i = 1; i <= Checks.CheckDropCount; ++i)
        if (Checks.CheckDrops[i].Slot != 0) ranks.push_back(DrawRank(Checks.CheckDrops[i].Seat, Checks.CheckDrops[i].Slot));
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
}

TEST_F(BetStacks, RebuiltStacksKeepTheListInRankOrder)
{
    // Slots and seats come out of order on purpose: rows simply appended would fail the check
    // below. $7 gives three rows with one rank, hence "less or equal".
    const int slots[] = {49, 43, 101, 62, 8, 44, 58, 12, 47};
    for (SeatIndex seat : {5, 2, 8, 1})
        for (int slot : slots) {
            Bet(seat, slot, Dollars(7));
            UpdateBetChecks(seat, slot);
        }
    for (int i = 2; i <= Checks.CheckDropCount; ++i) {
        const CheckDrop& a = Checks.CheckDrops[i - 1];
        const CheckDrop& b = Checks.CheckDrops[i];
        EXPECT_LE(DrawRank(a.Seat, a.Slot), DrawRank(b.Seat, b.Slot)) << "row " << i;
    }
}

TEST_F(BetStacks, WholeTableRebuilds)
{
    Game.BetAmounts[SeatSlotIndex(2, 43)] = Dollars(10);
    Game.BetAmounts[SeatSlotIndex(5, 101)] = -Dollars(3);
    Game.BetAmounts[SeatSlotIndex(7, 90)] = Dollars(5);
    Game.BetAmounts[SeatSlotIndex(7, 150)] = Dollars(5);   // not on the rail
    RebuildAllBetChecks();
    EXPECT_EQ(ChecksOf(2, 43), (std::vector<int>{2, 2}));
    EXPECT_EQ(ChecksOf(5, 101), (std::vector<int>{6}));
    EXPECT_EQ(ChecksOf(7, 90), (std::vector<int>{2}));
    EXPECT_TRUE(ChecksOf(7, 150).empty());
    // Two $5 checks for the $10 bet, one "$" for the negative register, one $5 check for slot 90,
    // and none for the register off the rail.
    EXPECT_EQ(Checks.CheckDropCount, 4);

    // The Midway stack follows the Big 6 and 8 option.
    Game.UseBig6And8 = FlagOff;
    // The position is set first, since the rebuild places the stack on it.
    SetMidwayCheckPositions();
    RebuildMidwayStacks();
    EXPECT_EQ(RowsOf(7, 90), (std::vector<CheckDrop>{{7, 90, 2, 1088, 355}}));

    // Only changed amounts after the Configure dialog: a cleared bet keeps its old rows.
    Game.BetAmounts[SeatSlotIndex(2, 43)] = 0;
    Game.BetAmounts[SeatSlotIndex(5, 101)] = Dollars(5);
    // Seat 5's register went from -$3 to $5, so its "$" becomes a $5 check, while the bet now at
    // zero is passed over.
    RebuildChangedBetChecks();
    EXPECT_EQ(ChecksOf(2, 43), (std::vector<int>{2, 2}));
    EXPECT_EQ(ChecksOf(5, 101), (std::vector<int>{2}));

    // A seat's rail: the registers now on it.
    Game.RailSlotMap[7 + 9 * 3] = 150;
    SetRailStackPositions(7);
    RebuildRailStacks(7);
    EXPECT_EQ(RowsOf(7, 150), (std::vector<CheckDrop>{{7, 150, 2, 1232, 320}}));
}

} // namespace
