/*
 * Checks what closing the configuration dialog does to the game. CloseConfiguration first
 * validates the settings and, if a rule is broken, returns false before it changes the game or
 * redraws. Otherwise it updates the bankroll marks, the Field denominator, the check stacks, the
 * notice mask and the editor position, marks the game modified and draws the table. The tests set
 * the global state and the inputs, close, and read the globals back.
 */
#include <gtest/gtest.h>

#include "config/ConfigureState.h"
#include "config/pages/ConfigClosing.h"
#include "config/pages/ConfigValidation.h"
#include "core/CoreState.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/Atm.h"
#include "rules/RulesHooks.h"
#include "support/ScriptedMessageBox.h"
#include "table/ChecksState.h"

namespace {

class ConfigClosing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallConfigValidationHooks({});
        inputs.DrawTable = [this] { ++draws; };
    }
    // One test installs a hook that reports the configure window as open; left in place, it would
    // reach later tests.
    void TearDown() override { InstallRulesHooks({}); }

    // The current bankroll and the high and low marks all start equal, so a mark that differs
    // after the close was moved by the test's own steps.
    static void Seat(SeatIndex seat, Money bankroll)
    {
        Game.PlayerNames[seat] = "P" + std::to_string(seat);
        Game.Bankroll[SeatPeriodIndex(seat, 0)] = bankroll;
        Game.BankrollInvested[seat] = bankroll;
        for (StatPeriod p : {0, 2, 4}) {
            Game.HighBankroll[SeatPeriodIndex(seat, p)] = bankroll;
            Game.LowBankroll[SeatPeriodIndex(seat, p)] = bankroll;
        }
    }
    static Money High(SeatIndex s, StatPeriod p) { return Game.HighBankroll[SeatPeriodIndex(s, p)]; }
    static Money Low(SeatIndex s, StatPeriod p) { return Game.LowBankroll[SeatPeriodIndex(s, p)]; }
    static int DropsOf(SeatIndex seat, BetSlot slot)
    {
        int n = 0;
        // Drops are numbered from 1, so the loop includes CheckDropCount itself.
        for (int i = 1; i <= Checks.CheckDropCount; ++i)
            if (Checks.CheckDrops[i].Seat == seat && Checks.CheckDrops[i].Slot == slot) ++n;
        return n;
    }

    ConfigClosingInputs inputs;
    int draws = 0;
    ScriptedMessageBox Boxes;
};

TEST_F(ConfigClosing, ABrokenRuleKeepsTheDialogOpenAndChangesNothing)
{
    Game.CheckDenominations[2] = 0;
    // Cleared first, so that a 0 afterwards shows the refused close did not mark the game.
    Game.GameModified = 0;
    EXPECT_FALSE(CloseConfiguration(inputs));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Check values must be greater than zero.");
    EXPECT_EQ(Configure.ConfigTab, PageChecksDice);
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(draws, 0);
}

TEST_F(ConfigClosing, AnUnchangedCloseStillRedrawsAndMarksTheGame)
{
    Game.GameModified = 0;
    EXPECT_TRUE(CloseConfiguration(inputs));
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ConfigClosing, BankrollMarksBeforeTheSessionsFirstRoll)
{
    Seat(3, Dollars(100));
    // Marks left from before (an earlier session) and a withdrawal made in the dialog.
    Game.HighBankroll[SeatPeriodIndex(3, 4)] = Dollars(900);
    Game.LowBankroll[SeatPeriodIndex(3, 4)] = Dollars(40);
    Game.Bankroll[SeatPeriodIndex(3, 0)] = Dollars(600);
    ASSERT_TRUE(CloseConfiguration(inputs));
    // With no roll made yet, periods 0 and 2 start again from the current 600, and the old 100 is
    // lost as a low mark.
    for (StatPeriod p : {0, 2}) {
        EXPECT_EQ(High(3, p), Dollars(600));
        EXPECT_EQ(Low(3, p), Dollars(600));
    }
    // The all-sessions marks only widen.
    EXPECT_EQ(High(3, 4), Dollars(900));
    // Period 4 keeps its extremes: 600 lies between 40 and 900, so neither mark moves.
    EXPECT_EQ(Low(3, 4), Dollars(40));
}

TEST_F(ConfigClosing, BankrollMarksAfterRollsOnlyWiden)
{
    Seat(1, Dollars(100));
    // A roll count above zero selects the widening rule for all three periods: the 500 withdrawal
    // lifts the high mark from 100 to 600, while the low mark stays at 100.
    Game.RollEventCounts[18] = 7;   // the table's rolls of this session
    RulesHookSet hooks;
    hooks.ConfigureWindowActive = [] { return true; };
    InstallRulesHooks(hooks);
    AtmTransaction(1, 0, Dollars(500));
    ASSERT_TRUE(CloseConfiguration(inputs));
    for (StatPeriod p : {0, 2, 4}) {
        EXPECT_EQ(High(1, p), Dollars(600)) << p;
        EXPECT_EQ(Low(1, p), Dollars(100)) << p;
    }
}

TEST_F(ConfigClosing, FieldDenominatorIsTheSharedOneOrOne)
{
    struct Row {
        int Combination;
        Money Pays, PaysTo;
    };
    struct Case {
        const char* Name;
        std::vector<Row> Rows;     // every other row pays nothing
        Money Expected;
    };
    const std::vector<Case> cases = {
        {"OneToOneAndTwoToOne", {{1, Dollars(2), Dollars(1)}, {2, Dollars(1), Dollars(1)}}, Dollars(1)},
        {"ThreeToTwoEverywhere", {{1, Dollars(3), Dollars(2)}, {2, Dollars(3), Dollars(2)}, {5, -Dollars(2), Dollars(2)}}, Dollars(2)},
        {"OneToOneAndThreeToTwo", {{1, Dollars(1), Dollars(1)}, {2, Dollars(3), Dollars(2)}}, Dollars(1)},
    };
    for (const Case& c : cases) {
        // The filler rows pay nothing and carry a denominator of 5. If they counted,
        // ThreeToTwoEverywhere would find both 2 and 5 and fall back to 1 instead of 2.
        for (int i = 1; i <= 21; ++i) Game.FieldPayoffTable[i] = {0, 0, -1, Dollars(5)};
        for (const Row& r : c.Rows) Game.FieldPayoffTable[r.Combination] = {0, r.Pays, -1, r.PaysTo};
        ASSERT_TRUE(CloseConfiguration(inputs)) << c.Name;
        // The denominator is kept only when the paying rows agree on it: 2 to 1 with 1 to 1 gives
        // 1, 3 to 2 throughout gives 2, and 1 to 1 with 3 to 2 falls back to 1.
        EXPECT_EQ(Game.Payoffs[SlotField].PaysTo, c.Expected) << c.Name;
    }
}

TEST_F(ConfigClosing, StacksAreRebuiltFromTheNewDenominations)
{
    Seat(2, Dollars(1000));
    Game.BetAmounts[SeatSlotIndex(2, SlotPassLine)] = Dollars(25);
    Game.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
    ASSERT_TRUE(CloseConfiguration(inputs));
    EXPECT_EQ(DropsOf(2, SlotPassLine), 1);   // one 25 check
    Game.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(10), Dollars(100), Dollars(500)};
    ASSERT_TRUE(CloseConfiguration(inputs));
    // Exactly 3 also shows that the old stack was removed first; with the earlier 25 check left in
    // the list the count would be 4.
    EXPECT_EQ(DropsOf(2, SlotPassLine), 3);   // 10, 10, 5
}

TEST_F(ConfigClosing, RegistersOffTheRailGetNoChecks)
{
    Seat(1, Dollars(100));
    Game.BetAmounts[SeatSlotIndex(1, 150)] = Dollars(30);   // a CheckStack register without a rail spot
    Game.BetAmounts[SeatSlotIndex(1, 101)] = Dollars(5);    // the register of the first rail spot
    ASSERT_TRUE(CloseConfiguration(inputs));
    EXPECT_EQ(DropsOf(1, 150), 0);
    EXPECT_EQ(DropsOf(1, 101), 1);
}

TEST_F(ConfigClosing, NoticeMaskFollowsTheBoxesAndTheEditorPlaceIsKept)
{
    Core.NoticeMask = 0xFF;
    inputs.HasNoticeBoxes = true;
    // Box i sets bit 1 << i, so these give 1 + 2 + 8 + 16 = 27. The mask is built anew, which also
    // clears the three high bits of 0xFF.
    inputs.NoticeBoxes = {true, true, false, true, true};
    inputs.HasPayoffEditor = true;
    inputs.PayoffEditorLeft = 136.5;
    inputs.PayoffEditorTop = 40.4;
    ASSERT_TRUE(CloseConfiguration(inputs));
    EXPECT_EQ(Core.NoticeMask, 1 | 2 | 8 | 16);
    // The fraction is dropped: 136.5 must give 136, so rounding a half upwards would fail here.
    EXPECT_EQ(Configure.PayoffEditorPosition[0], 136);
    EXPECT_EQ(Configure.PayoffEditorPosition[1], 40);

    // Without the Misc. page's boxes the classes stay as they were.
    inputs.HasNoticeBoxes = false;
    // NoticeBoxes still holds the earlier ticks, so a mask wrongly rebuilt from them would be 27,
    // not 7.
    Core.NoticeMask = 7;
    ASSERT_TRUE(CloseConfiguration(inputs));
    EXPECT_EQ(Core.NoticeMask, 7);
}

} // namespace
