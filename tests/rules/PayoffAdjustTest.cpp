/*
 * Checks how a requested bet change is moved so that the resulting bet pays in whole units. Most
 * cases call AdjustForOddsPayoff directly, which takes its request and limits from Rules and
 * writes the adjusted change back to Rules.AllowedBetChange; others go through ChangeBet to show
 * the same adjustment inside the full bet path. The payoff increments must match the current
 * ratios before either is called.
 */
#include "RulesFixture.h"

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/MessageBox.h"
#include "rules/ChangeBet.h"
#include "rules/PayoffAdjust.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"

namespace {

constexpr BetSlot Place6 = SlotPlace4 + 2;     // 7 to 6: increment 6

// Amounts are whole dollars. Both change and result are differences from the bet already down, not
// new totals.
struct AdjustCase {
    const char* what;
    std::int32_t mode, bias;
    std::int64_t bet, change, max, min;
    std::int64_t result;
    const char* text;                           // added to MessageText ("" none)
};

class WholePayoff : public RulesTest {
protected:
    // AllowedBetChange is input and output at once, so it is set afresh for each case. The text is
    // cleared so that a message from an earlier case can't pass for this one's.
    Money Adjust(const AdjustCase& c)
    {
        AutoPlay.AutoAdjustBetAmounts[1] = c.mode;
        AutoPlay.PlaceBetsBias[1] = c.bias;
        Bet(1, Place6) = Dollars(c.bet);
        Rules.AllowedBetChange = Dollars(c.change);
        Rules.MaxBetInEffect = Dollars(c.max);
        Rules.MinBetInEffect = Dollars(c.min);
        Messages.MessageText.clear();
        AdjustForOddsPayoff(1, Place6);
        return Rules.AllowedBetChange;
    }
};

TEST_F(WholePayoff, PlaceSixCases)
{
    // The total is what gets adjusted: 6 + 5 = 11 becomes 12, a change of 6. A lowered bet goes
    // down whatever the bias: 12 - 5 = 7 becomes 6. In colour mode 31 rises to 60, two units of
    // 30, hence 29.
    const AdjustCase cases[] = {
        {"raise to the increment", AdjustMinor, BiasIncrease, 0, 5, 1000, 1, 6, ""},
        {"nearest would not raise the bet", AdjustMinor, BiasNearest, 0, 5, 1000, 1, 6, ""},
        {"decrease would not raise the bet", AdjustMinor, BiasDecrease, 0, 5, 1000, 1, 6, ""},
        {"on top of a bet", AdjustMinor, BiasNearest, 6, 5, 1000, 1, 6, ""},
        {"already whole, minor", AdjustMinor, BiasNearest, 0, 30, 1000, 1, 30, ""},
        {"already whole, colour", AdjustColor, BiasNearest, 0, 30, 1000, 1, 30, ""},
        {"colour: 25 is too small for a 5-check unit", AdjustColor, BiasIncrease, 0, 25, 1000, 1, 30, ""},
        {"colour, nearest", AdjustColor, BiasNearest, 0, 25, 1000, 1, 24, ""},
        {"lowered, increase", AdjustMinor, BiasIncrease, 12, -5, 1000, 1, -6, ""},
        {"lowered, decrease", AdjustMinor, BiasDecrease, 12, -5, 1000, 1, -6, ""},
        {"lowered, nearest", AdjustMinor, BiasNearest, 12, -5, 1000, 1, -6, ""},
        {"over the maximum", AdjustMinor, BiasNearest, 96, 4, 100, 1, 0, "Maximum bet for proper odds payoff is: $96"},
        {"no room either way", AdjustColor, BiasNearest, 0, 5, 5, 1, 5, "Unable to auto-adjust bet for proper odds payoff."},
        {"taken away entirely", AdjustMinor, BiasNearest, 12, -12, 1000, 1, -12, ""},
        {"colour unit from a bet of 30 rechecked", AdjustColor, BiasIncrease, 31, 0, 1000, 1, 29, ""},
    };
    for (const AdjustCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Adjust(c), Dollars(c.result));
        EXPECT_EQ(Messages.MessageText, c.text);
    }
}

TEST_F(WholePayoff, PassLineKeepsItsContract)
{
    Game.Payoffs[SlotCome4 + 2].Pays = Dollars(7);          // Pass/Come 6 at 7 to 6
    Game.Payoffs[SlotCome4 + 2].PaysTo = Dollars(6);
    // Writing a ratio doesn't update its stored increment, so it is recomputed here.
    ComputePayoffIncrements();
    Game.Point = 6;
    Lay(1, SlotPassLine, Dollars(13), true);
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustMinor;
    // A change of 0 still adjusts the bet. From $13 it goes up to 18, since 12 would take down
    // part of a bet that must stay while the point is on.
    ChangeBet(1, SlotPassLine, 0);
    EXPECT_EQ(Bet(1, SlotPassLine), Dollars(18));
}

TEST_F(WholePayoff, HyperDriveAdjustsWithoutText)
{
    Game.HyperDriveActive = FlagOn;
    Messages.MessageText = "kept";
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustMinor;
    Bet(1, Place6) = Dollars(96);
    Rules.AllowedBetChange = Dollars(4);
    Rules.MaxBetInEffect = Dollars(100);
    Rules.MinBetInEffect = Dollars(1);
    AdjustForOddsPayoff(1, Place6);
    // 96 + 4 would need 102, over the limit of 100, so the change falls to 0 as usual, but the
    // message stays as it was.
    EXPECT_EQ(Rules.AllowedBetChange, 0);
    EXPECT_EQ(Messages.MessageText, "kept");
}

TEST_F(WholePayoff, ThroughTheRuleEngine)
{
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustMinor;
    ChangeBet(1, Place6, Dollars(5));
    EXPECT_EQ(Bet(1, Place6), Dollars(6));
    ChangeBet(1, Place6, Dollars(5));
    EXPECT_EQ(Bet(1, Place6), Dollars(12));
    EXPECT_TRUE(Boxes.Shown.empty());
    // An odds bet at its limit is not pushed to a colour.
    AutoPlay.AutoAdjustBetAmounts[1] = AdjustColor;
    Game.Point = 6;
    // The odds records depend on the point, so Game.Point must be set first.
    SetLineOddsPayoffs();
    Lay(1, SlotPassLine, Dollars(10), true);
    ChangeBet(1, SlotPassLineOdds, Dollars(25));
    EXPECT_EQ(Bet(1, SlotPassLineOdds), Dollars(25));
}

}  // namespace
