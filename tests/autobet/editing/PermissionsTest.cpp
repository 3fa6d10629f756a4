// The permissions grid: what each row shows, what a click stores, and the rows following the
// players when they join, move or leave.
#include <gtest/gtest.h>

#include "autobet/EditorState.h"
#include "autobet/editing/Permissions.h"
#include "core/GameState.h"
#include "game/Seats.h"
#include "game/StateReset.h"

namespace {

// The tests write the global Game and AutoBetEditor directly, so the state is reset before each
// one and again after it; without the second reset, names and flags would carry over into whatever
// runs next.
class Permissions : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { ResetAllState(); }
    // A player joins a vacant seat and gets a new player's permissions.
    static void Seat(SeatIndex seat, const char* name)
    {
        // The name goes in before ResetSeat and is still there afterwards: the rows read after
        // seating show it.
        Game.PlayerNames[static_cast<std::size_t>(seat)] = name;
        ResetSeat(seat);
    }
    using Ticks = std::array<bool, PermissionColumnCount>;
    // Rows are indexed by the seat number itself, not by seat - 1, and the grid is built anew for
    // each call, so this reads the flags as they stand now.
    static Ticks TicksOf(SeatIndex seat) { return PermissionsGridRows()[static_cast<std::size_t>(seat)].Ticked; }
};

TEST_F(Permissions, VacantSeatsShowEmptyDisabledUntickedRows)
{
    // Flags left over in vacant seats never show.
    AutoBetEditor.AutoBetAllowNewSessions.fill(FlagOn);
    AutoBetEditor.AutoBetAllowActForOthers.fill(FlagOn);
    // Zeroed after the flags are filled, so the check below shows that merely building the rows
    // does not mark the game as modified.
    Game.GameModified = 0;
    const auto rows = PermissionsGridRows();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const PermissionsRow& row = rows[static_cast<std::size_t>(seat)];
        EXPECT_TRUE(row.PlayerName.empty()) << seat;
        EXPECT_FALSE(row.Enabled) << seat;
        EXPECT_EQ(row.Ticked, (Ticks{false, false, false})) << seat;
    }
    EXPECT_EQ(Game.GameModified, 0);
    // A click on a vacant seat's box stores nothing.
    EXPECT_FALSE(SetSeatPermission(4, PermitActForOthers, false));
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[4], FlagOn);
    EXPECT_EQ(Game.GameModified, 0);
}

TEST_F(Permissions, ANewPlayerMayStartSessionsAndUseFilesButNotActForOthers)
{
    Seat(2, "Ann");
    const PermissionsRow row = PermissionsGridRows()[2];
    EXPECT_EQ(row.PlayerName, "Ann");
    EXPECT_TRUE(row.Enabled);
    EXPECT_EQ(row.Ticked, (Ticks{true, true, false}));
}

TEST_F(Permissions, AClickStoresTheFlagOfThatSeatAndColumnOnly)
{
    Seat(2, "Ann");
    Seat(6, "Bob");
    // Cleared after the seating, so the FlagOn expected further down can only come from
    // SetSeatPermission.
    Game.GameModified = 0;
    ASSERT_TRUE(SetSeatPermission(2, PermitNewSessions, false));
    EXPECT_EQ(AutoBetEditor.AutoBetAllowNewSessions[2], 0);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowNewSessions[6], FlagOn);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowProbRollFiles[2], FlagOn);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(TicksOf(2), (Ticks{false, true, false}));

    ASSERT_TRUE(SetSeatPermission(2, PermitNewSessions, true));
    EXPECT_EQ(AutoBetEditor.AutoBetAllowNewSessions[2], FlagOn);
    ASSERT_TRUE(SetSeatPermission(6, PermitActForOthers, true));
    ASSERT_TRUE(SetSeatPermission(6, PermitProbRollFiles, false));
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[6], FlagOn);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[2], 0);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowProbRollFiles[6], 0);
    EXPECT_EQ(TicksOf(6), (Ticks{true, false, true}));

    // Out of the grid: nothing stored.
    for (const auto& [seat, column] : {std::pair{0, 0}, std::pair{9, 0}, std::pair{2, -1}, std::pair{2, 3}})
        EXPECT_FALSE(SetSeatPermission(seat, column, true)) << seat << "," << column;
    // Reading outside the grid gives 0 as well, so seat 0 and column 3 look like a permission that
    // is not given.
    EXPECT_EQ(SeatPermission(0, PermitNewSessions), 0);
    EXPECT_EQ(SeatPermission(2, 3), 0);
}

TEST_F(Permissions, AnyNonZeroFlagShowsTicked)
{
    Seat(3, "Cy");
    // A tick means non-zero, not one particular value, so 5 and 1 both show as ticked; the middle
    // tick is the one a new player starts with.
    AutoBetEditor.AutoBetAllowActForOthers[3] = 5;
    AutoBetEditor.AutoBetAllowNewSessions[3] = 1;
    EXPECT_EQ(TicksOf(3), (Ticks{true, true, true}));
}

TEST_F(Permissions, TheRowFollowsAPlayerWhoMovesAndIsClearedWhenHeLeaves)
{
    Seat(2, "Ann");
    ASSERT_TRUE(SetSeatPermission(2, PermitActForOthers, true));
    ASSERT_TRUE(SetSeatPermission(2, PermitProbRollFiles, false));
    // Seat 7 is vacant, so the swap takes Ann's name and flags there and leaves seat 2 vacant. Her
    // row must read true, false, true: files were switched off and acting for others on.
    SwapSeats(2, 7);
    auto rows = PermissionsGridRows();
    EXPECT_FALSE(rows[2].Enabled);
    EXPECT_EQ(rows[7].PlayerName, "Ann");
    EXPECT_EQ(rows[7].Ticked, (Ticks{true, false, true}));

    // A new player at the seat Ann left starts from a new player's permissions.
    Seat(2, "Dee");
    EXPECT_EQ(TicksOf(2), (Ticks{true, true, false}));
}

}  // namespace
