/*
 * Covers the simulated roll rate, the pick lists for check and dice designs, and the settings for
 * arranging checks and for their denominations. A roll rate is stored as rolls per hour in Money
 * and converted to or from one of six units, for display by RollRateText and for typed input by
 * CheckRollRate. The list functions are plain arithmetic on pixels and design numbers. The fixture
 * tests work on the shared Game and Checks state, so they reset it around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/pages/ChecksDiceRules.h"
#include "config/pages/RollRate.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "table/BetChecks.h"
#include "table/ChecksState.h"

namespace {

TEST(RollRate, ShownInEachUnit)
{
    struct Row {
        int unit;
        Money rollsPerHour;
        const char* shown;
    };
    // Units 0 to 2 are rolls per hour, minute and second; units 3 to 5 turn the rate over into
    // hours, minutes and seconds per roll. At 120 an hour that is 120 / 3600 = 0.0333 rolls a
    // second, or 3600 / 120 = 30 seconds a roll.
    const std::vector<Row> rows = {
        {0, Dollars(120), "120"},
        {1, Dollars(120), "2"},
        {2, Dollars(120), "0.0333"},
        {3, Dollars(120), "0.0083"},
        {4, Dollars(120), "0.5"},
        {5, Dollars(120), "30"},
        {2, RollsPerHourMin, "<.0001"},       // 0.0001 / 3600 rounds to nothing
        {3, RollsPerHourMin, "10000"},
        {5, RollsPerHourMax, "0.0001"},
        {0, RollsPerHourMax, "36000000"},
        {2, Dollars(18) / 100, "<.0001"},     // 0.00005 rolls a second: the half rounds to even (0)
        {2, Dollars(54) / 100, "0.0002"},     // 0.00015: the half rounds to even (2)
        {0, 0, "0.0001"},                     // a zero rate is never divided by: shown as the least
    };
    for (const Row& row : rows)
        EXPECT_EQ(RollRateText(row.unit, row.rollsPerHour), row.shown) << row.unit << " " << row.rollsPerHour;
}

TEST(RollRate, TypedRatesAreStoredInRollsPerHourWithinTheLimits)
{
    struct Row {
        int unit;
        const char* typed;
        Money stored;           // 0: refused
        const char* message;
    };
    // Has to outlive the rows, which keep only a pointer to its characters.
    const std::string zero = "The simulated roll rate must be greater than zero.";
    // In units 3 to 5 the largest number typed gives the slowest rate: 36000000 seconds a roll is
    // 3600 / 36000000 = 0.0001 rolls an hour, the minimum. The text "<.0001", which RollRateText
    // can show, is refused as zero when it is read back.
    const std::vector<Row> rows = {
        {0, "36000000", RollsPerHourMax, ""},
        {0, "36000000.0001", 0, "The maximum simulated Rolls / hr rate is 36,000,000."},
        {1, "600000", RollsPerHourMax, ""},
        {1, "600001", 0, "The maximum simulated Rolls / min rate is 600,000."},
        {2, "10000", RollsPerHourMax, ""},
        {2, "10000.0001", 0, "The maximum simulated Rolls / sec rate is 10,000."},
        {3, "10000", RollsPerHourMin, ""},
        {3, "10001", 0, "The maximum simulated Hrs / roll rate is 10,000."},
        {4, "600000", RollsPerHourMin, ""},
        {4, "600000.5", 0, "The maximum simulated Mins / roll rate is 600,000."},
        {5, "10000", Dollars(36) / 100, ""},
        {5, "36000000", RollsPerHourMin, ""},
        {5, "36000001", 0, "The maximum simulated Secs / roll rate is 36,000,000."},
        {3, "3", 3333, ""},                   // a third of a roll per hour, to four places
        {1, "2.5", Dollars(150), ""},
        {0, "0", 0, zero.c_str()},
        {0, "", 0, zero.c_str()},
        {2, "<.0001", 0, zero.c_str()},
        {5, "0.0000", 0, zero.c_str()},
    };
    for (const Row& row : rows) {
        const RollRateCheck check = CheckRollRate(row.unit, row.typed);
        EXPECT_EQ(check.Ok, row.stored != 0) << row.unit << " " << row.typed;
        // A refusal must report a rate of 0 along with its message, and an accepted rate comes
        // with an empty message.
        EXPECT_EQ(check.RollsPerHour, row.stored) << row.unit << " " << row.typed;
        EXPECT_EQ(check.Message, row.message) << row.unit << " " << row.typed;
    }
}

TEST(RollRate, RefusalMessageBox)
{
    ScriptedMessageBox box;
    ShowRollRateMessage("The simulated roll rate must be greater than zero.");
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Title, "Sim Roll Rate Out Of Limits");
    EXPECT_EQ(box.Shown[0].Flags, 529);
    EXPECT_EQ(box.Shown[0].HelpId, 130);
}

TEST(ChecksDiceRules, DesignsStepWithWrapAndListRowsPick)
{
    // With true the step goes back, with false forward. Designs count from 1, so stepping back
    // from 1 lands on the last one, 7 for checks.
    EXPECT_EQ(SteppedStyle(1, CheckStyleCount, true), 7);
    EXPECT_EQ(SteppedStyle(7, CheckStyleCount, false), 1);
    EXPECT_EQ(SteppedStyle(3, CheckStyleCount, true), 2);
    EXPECT_EQ(SteppedStyle(5, DiceStyleCount, false), 1);
    EXPECT_EQ(SteppedStyle(9, DiceStyleCount, false), 2);   // an out-of-range design counts as 1
    EXPECT_EQ(ShownStyle(0, CheckStyleCount), 1);
    EXPECT_EQ(ShownStyle(6, DiceStyleCount), 1);

    // The check list, 249 pixels inside: a gap of 7 (6.625 rounded), rows every 35 pixels.
    const int gap = DesignListGap(249, CheckStyleCount, 28);
    // Seven pictures of 28 pixels leave 249 - 196 = 53, shared among eight gaps: one before each
    // row and one after the last.
    EXPECT_EQ(gap, 7);
    // The frame starts half a gap above its picture, so row n begins at 3.5 + 35 * (n - 1).
    EXPECT_EQ(DesignListSelectionTop(gap, 28, 1), 4);      // 3.5 rounds to even
    EXPECT_EQ(DesignListSelectionTop(gap, 28, 2), 38);     // 38.5
    struct Pick {
        int y;
        std::int32_t style;
    };
    // Row 2 begins at 38.5, so pixel 38 still picks design 1 and 39 picks design 2. Positions
    // above or below the list are held to the first and last design.
    for (const Pick p : {Pick{0, 1}, Pick{38, 1}, Pick{39, 2}, Pick{230, 7}, Pick{248, 7}, Pick{-20, 1}, Pick{400, 7}})
        EXPECT_EQ(DesignAtListY(p.y, gap, 28, CheckStyleCount), p.style) << p.y;
    // The dice list, 210 pixels inside: a gap of 8 (8.33 rounded).
    EXPECT_EQ(DesignListGap(210, DiceStyleCount, 32), 8);
    // This is the exact top of row 5, and a row owns its top edge.
    EXPECT_EQ(DesignAtListY(4 + 40 * 4, 8, 32, DiceStyleCount), 5);
}

class ChecksDiceRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    // Resets again afterwards, so that checks and denominations set here do not reach later tests
    // in the same process.
    void TearDown() override { ResetAllState(); }
    static std::vector<CheckDrop> DropsOf(SeatIndex seat, BetSlot slot)
    {
        std::vector<CheckDrop> drops;
        // The drops in use are entries 1 to CheckDropCount; entry 0 is not one of them.
        for (int i = 1; i <= Checks.CheckDropCount; ++i)
            if (Checks.CheckDrops[i].Seat == seat && Checks.CheckDrops[i].Slot == slot) drops.push_back(Checks.CheckDrops[i]);
        return drops;
    }
    ScriptedMessageBox Box;
};

TEST_F(ChecksDiceRulesTest, AutoArrangeOnRestacksEveryBetOffLeavesThemWhereTheyLie)
{
    Game.PlayerNames[1] = "Ann";
    Game.PlayerNames[8] = "Bo";
    Game.BetAmounts[SeatSlotIndex(1, SlotPassLine)] = Dollars(30);
    Game.BetAmounts[SeatSlotIndex(8, SlotField)] = Dollars(5);
    UpdateBetChecks(1, SlotPassLine);
    UpdateBetChecks(8, SlotField);
    const std::vector<CheckDrop> pass = DropsOf(1, SlotPassLine), field = DropsOf(8, SlotField);
    // Two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(pass.empty());
    ASSERT_FALSE(field.empty());
    // Dropped by hand: every check somewhere else.
    for (int i = 1; i <= Checks.CheckDropCount; ++i) Checks.CheckDrops[i].X += 40;
    const auto moved = Checks.CheckDrops;

    SetAutoArrangeChecks(false);
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOff);
    EXPECT_EQ(Checks.CheckDrops, moved);

    // Switching on must undo the shift of 40 for both seats, which brings back the positions saved
    // before it.
    SetAutoArrangeChecks(true);
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOn);
    EXPECT_EQ(DropsOf(1, SlotPassLine), pass);
    EXPECT_EQ(DropsOf(8, SlotField), field);
}

TEST_F(ChecksDiceRulesTest, RestoringDefaultDenominationsAsksFirst)
{
    // Entries 1 to 5 all differ from the defaults, so a denomination left unrestored would show.
    Game.CheckDenominations = {0, Dollars(2), Dollars(10), Dollars(50), Dollars(200), Dollars(1000)};
    const auto chosen = Game.CheckDenominations;
    Box.Answer(AnswerNo);
    EXPECT_FALSE(RestoreDefaultDenominations());
    EXPECT_EQ(Game.CheckDenominations, chosen);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Do you want to restore all checks to their original Kolvarin values?");
    EXPECT_EQ(Box.Shown[0].Title, "Restore Default Denominations");
    EXPECT_EQ(Box.Shown[0].Flags, 9222);
    EXPECT_EQ(Box.Shown[0].HelpId, 0);

    Box.Answer(AnswerYes);
    EXPECT_TRUE(RestoreDefaultDenominations());
    // Entry 0 is copied from the result, so the comparison tests entries 1 to 5 alone.
    const std::array<Money, 6> defaults{Game.CheckDenominations[0], Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
    EXPECT_EQ(Game.CheckDenominations, defaults);
}

}  // namespace
