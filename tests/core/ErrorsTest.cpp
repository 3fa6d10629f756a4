/*
 * Checks the fixed wording in which errors reach Game.LastErrorText, and how TrapErrors turns an
 * exception into that text and a false result.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/GameState.h"
#include "game/StateReset.h"

TEST(Errors, RecordErrorKeepsTheProgramsForm)
{
    ResetAllState();
    RecordError("File not found", 53, "Open Game");
    EXPECT_EQ(Game.LastErrorText, "File not found, Error #53\r occurred, at: Open Game");
}

TEST(Errors, TrapErrorsRecordsTheNumberAndCarriesOn)
{
    ResetAllState();
    EXPECT_FALSE(TrapErrors("Save Game", [] { throw RunTimeError(ErrDiskFull); }));
    EXPECT_EQ(Game.LastErrorText, "Disk full, Error #61\r occurred, at: Save Game");
    // A standard library exception carries no error number of its own; std::out_of_range is
    // recorded as number 9.
    EXPECT_FALSE(TrapErrors("Lookup", [] { throw std::out_of_range("x"); }));
    EXPECT_EQ(Game.LastErrorText, "Subscript out of range, Error #9\r occurred, at: Lookup");
    // Success leaves the earlier text standing, so only the return value tells whether this call
    // failed.
    EXPECT_TRUE(TrapErrors("Nothing", [] {}));
    EXPECT_EQ(Game.LastErrorText, "Subscript out of range, Error #9\r occurred, at: Lookup");
}
