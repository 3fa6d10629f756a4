/*
 * Exercises the list of checks lying on the table: the painting rank of a bet, and how rows are
 * appended, marked deleted, compacted and inserted by rank. The functions work on the global Game
 * and Checks state, so each test begins from ResetAllState. The list is 1-based, from
 * CheckDrops[1] to CheckDrops[CheckDropCount], and later rows are painted over earlier ones. Rows
 * removed by DeleteCheckDrops stay in the count until a compaction, which an insertion, or an
 * append to a full list, also brings about.
 */
#include <gtest/gtest.h>

#include <set>
#include "core/Errors.h"
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/CheckDrops.h"
#include "table/ChecksState.h"

namespace {

class CheckDropList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // AddCheckDrop takes no check argument and stores this one, so appended rows carry Check
        // 2, unlike the 1 that Row defaults to.
        Game.SelectedCheck = 2;
    }

    // Counts from 1 as the list does. Rows deleted but not yet compacted still lie within
    // CheckDropCount, so the tests call this after a compaction or an insertion.
    static std::vector<int> Slots()
    {
        std::vector<int> out;
        for (int i = 1; i <= Checks.CheckDropCount; ++i) out.push_back(Checks.CheckDrops[i].Slot);
        return out;
    }
    // The position 10, 20 is filler: the insertion tests tell rows apart by slot, seat and check.
    static CheckDrop Row(SeatIndex seat, int slot, int check = 1) { return CheckDrop{seat, slot, check, 10, 20}; }
};

struct RankCase {
    SeatIndex Seat;
    int Slot;
    int Rank;
};

// Pins ranks at group edges, where a wrong group size would shift all that follows. Registers take
// 101 slots for each of 8 seats, so they end at 8 * 101 = 808 and seat 1's line bets open at 809;
// those add 4 * 8 = 32 and end at 840.
TEST(BetDrawOrderRanks, SequenceLandmarks)
{
    ResetAllState();
    const RankCase cases[] = {
        {1, 100, 1},  {1, 200, 101}, {2, 100, 102}, {8, 200, 808},   // the registers first
        {1, 44, 809}, {1, 43, 810},  {1, 47, 811},  {1, 46, 812},    // seat 1's line bets
        {8, 46, 840},
        {2, 50, 841}, {4, 50, 844}, {2, 51, 845}, {5, 51, 852}, {7, 50, 853}, {5, 50, 856},
        {1, 90, 857}, {5, 84, 896},                                  // Midway first, All Small last
        {3, 63, 897}, {8, 88, 912}, {3, 64, 913}, {7, 64, 920},
        {8, 78, 921}, {1, 74, 1000}, {1, 82, 1001}, {8, 79, 1072},   // hops: down, then up
        {3, 89, 1073}, {3, 56, 1119}, {2, 56, 1120}, {2, 85, 1121},
        {3, 86, 1129}, {6, 53, 1153}, {5, 48, 1176},
        {1, 49, 1177}, {1, 45, 1178}, {8, 45, 1192},
        {2, 7, 1193}, {2, 13, 1194}, {1, 7, 1195}, {4, 13, 1200},   // Don't Come 4 and its odds
        {2, 1, 1201}, {4, 1, 1204},                                  // Lay 4
        {2, 31, 1205}, {2, 37, 1206}, {1, 31, 1207}, {1, 37, 1208},
        {2, 19, 1209}, {4, 25, 1216}, {3, 31, 1217}, {4, 37, 1220},
        {1, 12, 1335}, {4, 42, 1360},                                // left end, number 10
        {7, 12, 1361}, {6, 42, 1386}, {5, 42, 1388},                                // right end starts with 10
        {5, 37, 1528},                                               // Buy 4 of seat 5 is the last
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.Seat << " slot " << c.Slot);
        EXPECT_EQ(DrawRank(c.Seat, c.Slot), c.Rank);
    }
}

// C and E is slot 62 and has rank 0, like seat 0, slot 0 and slots 92 to 99. That leaves 90 table
// slots and 101 registers per seat: (90 + 101) * 8 = 1528. Since no rank repeats, a count equal to
// the highest rank shows that the numbering from 1 has no gaps.
TEST(BetDrawOrderRanks, EveryBetButCAndEHasItsOwnRank)
{
    ResetAllState();
    std::set<int> seen;
    for (SeatIndex seat = 0; seat <= 8; ++seat)
        for (int slot = 0; slot < SlotCount; ++slot) {
            const int rank = DrawRank(seat, slot);
            const bool ranked = seat >= 1 && slot >= 1 && slot != 62 && (slot <= 91 || slot >= 100);
            EXPECT_EQ(rank != 0, ranked) << "seat " << seat << " slot " << slot;
            if (rank != 0) {
                EXPECT_TRUE(seen.insert(rank).second) << "rank " << rank << " twice";
            }
        }
    EXPECT_EQ(seen.size(), 1528u);
    EXPECT_EQ(*seen.rbegin(), 1528);
    // One past the last seat and one past the last register give 0 rather than an error.
    EXPECT_EQ(DrawRank(9, 1), 0);
    EXPECT_EQ(DrawRank(1, 201), 0);
}

TEST_F(CheckDropList, AppendSwitchesAutoArrangeOnAboveNineHundredRows)
{
    Game.AutoArrangeChecks = FlagOff;
    for (int i = 0; i < 900; ++i) AddCheckDrop(1, 43, 5, 6);
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOff);
    EXPECT_EQ(Checks.CheckDropCount, 900);
    const CheckDrop last = Checks.CheckDrops[900];
    EXPECT_EQ(last.Seat, 1);
    EXPECT_EQ(last.Check, 2);   // the selected check
    EXPECT_EQ(last.X, 5);
    AddCheckDrop(1, 43, 5, 6);
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOn);
}

// Slot 44 holds 451 of the 901 rows, so only 450 live rows remain after the deletion. The next
// append still turns the switch on, because the deleted rows keep their places and the count
// reaches 902.
TEST_F(CheckDropList, DeletedRowsCountTowardsTheAutoArrangeThreshold)
{
    Game.AutoArrangeChecks = FlagOff;
    for (int i = 0; i < 901; ++i) AddCheckDrop(1, i % 2 ? 43 : 44, 0, 0);
    // The 901st append has already turned it on, so it goes off again to show what the later
    // append does.
    Game.AutoArrangeChecks = FlagOff;
    DeleteCheckDrops(1, 44);
    AddCheckDrop(1, 45, 0, 0);
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOn);
}

// A refused append leaves the count and the last row alone. X holds the loop counter, which starts
// at 0, so row MaxCheckDrops carries MaxCheckDrops - 1.
TEST_F(CheckDropList, FullListOfLiveRowsRefusesAnAppend)
{
    for (int i = 0; i < MaxCheckDrops; ++i) AddCheckDrop(2, 49, i, 0);
    EXPECT_THROW(AddCheckDrop(2, 49, 0, 0), RunTimeError);
    EXPECT_EQ(Checks.CheckDropCount, MaxCheckDrops);
    EXPECT_EQ(Checks.CheckDrops[MaxCheckDrops].X, MaxCheckDrops - 1);
}

// The append first drops the 10 deleted rows and then adds its own: MaxCheckDrops - 10 + 1. The
// first survivor is the row appended with X 10.
TEST_F(CheckDropList, FullListWithDeletedRowsMakesRoomForAnAppend)
{
    for (int i = 0; i < MaxCheckDrops; ++i) AddCheckDrop(2, i < 10 ? 45 : 49, i, 0);
    DeleteCheckDrops(2, 45);
    AddCheckDrop(3, 43, 7, 7);
    EXPECT_EQ(Checks.CheckDropCount, MaxCheckDrops - 9);
    EXPECT_EQ(Checks.CheckDrops[1].X, 10);
    EXPECT_EQ(Checks.CheckDrops[Checks.CheckDropCount].Seat, 3);
}

TEST_F(CheckDropList, CompactionKeepsOrderAndEmptiesAnAllDeletedList)
{
    for (int slot : {43, 44, 43, 49, 44}) AddCheckDrop(1, slot, slot, 0);
    DeleteCheckDrops(1, 44);
    CompactCheckDrops();
    EXPECT_EQ(Slots(), (std::vector<int>{43, 43, 49}));
    // With nothing left to remove, a second compaction changes nothing.
    CompactCheckDrops();
    EXPECT_EQ(Slots(), (std::vector<int>{43, 43, 49}));
    DeleteCheckDrops(1, 43);
    DeleteCheckDrops(1, 49);
    CompactCheckDrops();
    EXPECT_EQ(Checks.CheckDropCount, 0);
}

// Slots 44, 43 and 47 of seat 1 rank 809, 810 and 811. The odds therefore stop before slot 47, and
// the Pass Line rows pass both odds rows and stop at the same place.
TEST_F(CheckDropList, InsertionGoesBeforeTheFirstHigherRank)
{
    // A list in rank order: a register, seat 1's Pass Line Odds, its Don't Pass Odds.
    const CheckDrop reg[] = {Row(1, 101)};
    const CheckDrop odds[] = {Row(1, 44), Row(1, 44)};
    const CheckDrop dpo[] = {Row(1, 47)};
    InsertCheckDrops(reg, 1);
    InsertCheckDrops(dpo, 1);
    InsertCheckDrops(odds, 2);
    EXPECT_EQ(Slots(), (std::vector<int>{101, 44, 44, 47}));
    const CheckDrop pass[] = {Row(1, 43, 3), Row(1, 43, 2)};
    InsertCheckDrops(pass, 2);
    EXPECT_EQ(Slots(), (std::vector<int>{101, 44, 44, 43, 43, 47}));
    EXPECT_EQ(Checks.CheckDrops[4].Check, 3);   // the new rows keep their own order
    EXPECT_EQ(Checks.CheckDrops[5].Check, 2);
}

// Rank 0 is lower than the Pass Line's 810, so the first C and E goes in front of it. The second
// passes the first, as an equal rank is not a higher one, and lands between the two.
TEST_F(CheckDropList, UnrankedCAndEGoesToTheFrontBehindEarlierCAndE)
{
    const CheckDrop pass[] = {Row(1, 43)};
    InsertCheckDrops(pass, 1);
    const CheckDrop ce1[] = {Row(1, 62)};
    const CheckDrop ce2[] = {Row(5, 62)};
    InsertCheckDrops(ce1, 1);
    InsertCheckDrops(ce2, 1);
    ASSERT_EQ(Checks.CheckDropCount, 3);
    EXPECT_EQ(Checks.CheckDrops[1].Seat, 1);
    EXPECT_EQ(Checks.CheckDrops[2].Seat, 5);   // rebuilt later, painted on top
    EXPECT_EQ(Checks.CheckDrops[3].Slot, 43);
}

// The register ranks 2 and the odds 809, yet insertion does not sort the rows already there, so
// the appended order holds. A null pointer is accepted with a count of 0.
TEST_F(CheckDropList, AppendedCheckStaysOnTopAndEmptyInsertOnlyCompacts)
{
    const CheckDrop odds[] = {Row(1, 44)};
    InsertCheckDrops(odds, 1);
    AddCheckDrop(1, 101, 0, 0);   // a register check appended above the odds
    AddCheckDrop(1, 49, 0, 0);
    DeleteCheckDrops(1, 49);
    InsertCheckDrops(nullptr, 0);
    EXPECT_EQ(Slots(), (std::vector<int>{44, 101}));
}

// Twelve deleted rows leave room for exactly twelve new ones, though the list looks full by its
// count. One more is refused and the count stays put.
TEST_F(CheckDropList, CapacityCountsOnlyLiveRows)
{
    for (int i = 0; i < MaxCheckDrops; ++i) AddCheckDrop(2, i < 12 ? 43 : 49, 0, 0);
    DeleteCheckDrops(2, 43);
    std::vector<CheckDrop> rows(12, Row(2, 43));
    EXPECT_NO_THROW(InsertCheckDrops(rows.data(), 12));
    EXPECT_EQ(Checks.CheckDropCount, MaxCheckDrops);
    EXPECT_THROW(InsertCheckDrops(rows.data(), 1), RunTimeError);
    EXPECT_EQ(Checks.CheckDropCount, MaxCheckDrops);
}

// A seat's table bets and registers go together, and the count is already right without a call to
// CompactCheckDrops.
TEST_F(CheckDropList, SeatResetAndNewSession)
{
    AddCheckDrop(1, 43, 0, 0);
    AddCheckDrop(2, 43, 0, 0);
    AddCheckDrop(1, 101, 0, 0);
    DeleteSeatCheckDrops(1);
    ASSERT_EQ(Checks.CheckDropCount, 1);
    EXPECT_EQ(Checks.CheckDrops[1].Seat, 2);
    ClearCheckDrops();
    EXPECT_EQ(Checks.CheckDropCount, 0);
}

} // namespace
