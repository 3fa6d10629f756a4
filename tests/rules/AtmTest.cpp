/*
 * Exercises the two money paths of the rules: AtmTransaction, which moves a sum between a seat's
 * bankroll and the ATM, and BankrollLimitReached, which announces that a bankroll has passed
 * either bank limit. A withdrawal raises the bankroll and a deposit lowers it, while
 * BankrollInvested moves by the same signed sum. The tests set the shared Game and Rules state
 * first, make the call, then compare that state with the message boxes collected in Boxes.Shown.
 * Sums that would pass a limit are trimmed rather than refused, and Hyper-Drive suppresses the
 * boxes.
 */
#include "RulesFixture.h"

#include <limits>

#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/Amounts.h"
#include "rules/Atm.h"
#include "rules/RulesState.h"

namespace {

class Atm : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        RulesHookSet hooks;
        // Both lambdas capture this, so they are valid only while this fixture object lives;
        // GoogleTest builds a new one for each test, and its SetUp installs its own pair. The flag
        // is read at the moment of the call, so a test may change ConfigureActive after SetUp.
        hooks.ConfigureWindowActive = [this] { return ConfigureActive; };
        hooks.DrawShowerCheck = [this](std::int32_t x, std::int32_t y, std::int32_t check) { Shower.push_back({x, y, check}); };
        InstallRulesHooks(hooks);
    }
    bool ConfigureActive = false;
    struct Check { std::int32_t x, y, check; };
    // Collects the checks that would otherwise be drawn, in call order, so that their number and
    // positions can be tested.
    std::vector<Check> Shower;
};

// Second argument 0 means withdrawal, 1 deposit. Here 9,999,800 + 500 would pass 9,999,999, so
// only 199 is allowed.
TEST_F(Atm, WithdrawalUpToTheBankLimit)
{
    Game.Bankroll[1] = Dollars(9'999'800);
    AtmTransaction(1, 0, Dollars(500));
    EXPECT_EQ(Game.Bankroll[1], Dollars(9'999'999));
    EXPECT_EQ(Game.BankrollInvested[1], Dollars(199));
    // Only entry 1, the seat's period 0, was set above, yet periods 2 and 4 must end at the same
    // figure: a transaction has to leave all three bankrolls equal.
    EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(1, 2)], Dollars(9'999'999));
    EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(1, 4)], Dollars(9'999'999));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Requested amount:  $500\rAllowed amount:  $199\r\rThe full amount of this transaction was not allowed since it "
              "would have caused the current bankroll to exceed the bank limit of $9,999,999");
    EXPECT_EQ(Boxes.Shown[0].Title, "ATM Withdrawal");
    EXPECT_EQ(Boxes.Shown[0].Flags, 65537);
    EXPECT_EQ(Boxes.Shown[0].HelpId, 130);
}

// The seat starts with $1,000 and laying a bet does not reduce its bankroll. With $800 on the
// table only 1,000 - 800 = 200 can be deposited.
TEST_F(Atm, DepositCannotUncoverTheBets)
{
    Lay(1, SlotField, Dollars(800));
    AtmTransaction(1, 1, Dollars(300));
    EXPECT_EQ(Game.Bankroll[1], Dollars(800));
    EXPECT_EQ(Game.BankrollInvested[1], Dollars(-200));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Requested amount:  $300\rAllowed amount:  $200\r\rThe full amount of this transaction was not allowed since it "
              "would have caused your current bankroll to drop below the amount of your current bets.\r\rYou can deposit more "
              "by checking the box marked, \"Allow negative bankroll amounts\" on the Configuration screen, and/or by reducing "
              "the amount of your current bets.");
    EXPECT_EQ(Boxes.Shown[0].Title, "ATM Deposit");
}

// With no bets down the floor is 0, and the message gives a negative bankroll as the reason
// instead of uncovered bets.
TEST_F(Atm, DepositCannotMakeTheBankrollNegative)
{
    Game.Bankroll[1] = Dollars(100);
    ConfigureActive = true;                 // from the Configure window: no " on the Configuration screen"
    AtmTransaction(1, 1, Dollars(300));
    EXPECT_EQ(Game.Bankroll[1], 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Requested amount:  $300\rAllowed amount:  $100\r\rThe full amount of this transaction was not allowed since it "
              "would have resulted in a negative current bankroll.\r\rYou can deposit more by checking the box marked, \"Allow "
              "negative bankroll amounts\".");
}

TEST_F(Atm, DepositsWhereNegativeBankrollsAreAllowed)
{
    Game.Bankroll[1] = Dollars(100);
    // With this flag on, the floor for deposits drops from the bets on the table to -BankLimit.
    Rules.AllowNegativeBankroll[0] = FlagOn;
    AtmTransaction(1, 1, Dollars(300));
    EXPECT_EQ(Game.Bankroll[1], Dollars(-200));
    EXPECT_TRUE(Boxes.Shown.empty());
    // From -9,999,000 only $999 is left above the low limit, so a request for $5,000 is trimmed to
    // that.
    Game.Bankroll[1] = Dollars(-9'999'000);
    AtmTransaction(1, 1, Dollars(5000));
    EXPECT_EQ(Game.Bankroll[1], -BankLimit);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Requested amount:  $5,000\rAllowed amount:  $999\r\rThe full amount of this transaction was not allowed since it "
              "would have caused your current bankroll to exceed the bank limit of $-9,999,999");
}

// A deposit never raises the bankroll and a withdrawal never lowers it: at and around each
// limit the allowed amount lies between 0 and the amount asked for, and an allowed amount
// of 0 is told and moves nothing.
TEST_F(Atm, TransactionsAtAndAroundEachLimit)
{
    struct Case {
        const char* name;
        int deposit;
        // onTable goes into CurrentBetsTotal directly, without laying a bet, so a row can hold
        // bets above the bankroll.
        Money bankroll, onTable, amount;
        bool negativeAllowed;
        Money allowed;
        bool told;
    };
    const Money limit = BankLimit;
    // Rows beyond a limit matter most: from limit + 101 the room left is -101, which must count as
    // 0. Used as it stands, it would turn a withdrawal into a deduction, or a deposit into a gain.
    const Case cases[] = {
        {"deposit, bets above the bankroll", 1, Dollars(100), Dollars(150), Dollars(10), false, 0, true},
        {"deposit, bets equal to the bankroll", 1, Dollars(150), Dollars(150), Dollars(10), false, 0, true},
        {"deposit, leaves the rail at 0", 1, Dollars(160), Dollars(150), Dollars(10), false, Dollars(10), false},
        {"deposit, a cent over the rail", 1, Dollars(160), Dollars(150), Dollars(10) + Cents(1), false, Dollars(10), true},
        {"deposit, bankroll already negative", 1, Dollars(-5), 0, Dollars(10), false, 0, true},
        {"deposit, down to the low limit", 1, -limit + Dollars(1), 0, Dollars(1), true, Dollars(1), false},
        {"deposit, at the low limit", 1, -limit, 0, Dollars(1), true, 0, true},
        {"deposit, beyond the low limit", 1, -limit - Dollars(100), 0, Dollars(10), true, 0, true},
        {"withdrawal, up to the limit", 0, limit - Dollars(1), 0, Dollars(1), false, Dollars(1), false},
        {"withdrawal, at the limit", 0, limit, 0, Dollars(1), false, 0, true},
        {"withdrawal, beyond the limit", 0, limit + Dollars(101), 0, Dollars(10), false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes.Shown.clear();
        Game.Bankroll[1] = c.bankroll;
        // A start other than 0 shows that the invested sum is adjusted by the amount moved, not
        // overwritten.
        Game.BankrollInvested[1] = Dollars(1000);
        Game.CurrentBetsTotal[1] = c.onTable;
        Rules.AllowNegativeBankroll[0] = c.negativeAllowed ? FlagOn : 0;
        AtmTransaction(1, c.deposit, c.amount);
        const Money moved = c.deposit != 0 ? -c.allowed : c.allowed;
        EXPECT_EQ(Game.Bankroll[1], c.bankroll + moved);
        EXPECT_EQ(Game.BankrollInvested[1], Dollars(1000) + moved);
        // ASSERT rather than EXPECT, because Shown[0] is read next and must exist.
        ASSERT_EQ(Boxes.Shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            // The closing \r keeps a shorter number from matching the start of a longer one, such
            // as $1 within $10.
            EXPECT_NE(Boxes.Shown[0].Text.find("Allowed amount:  $" + FormatNumberWithCommas(c.allowed) + "\r"), std::string::npos)
                << Boxes.Shown[0].Text;
        }
    }
}

// The amount of a transaction is a positive sum of money: zero or less moves nothing at all,
// however often, and the largest amount is trimmed to the limits like any other.
TEST_F(Atm, OnlyAPositiveAmountMovesMoneyAndNoneWrapsTheBankroll)
{
    struct Case {
        const char* name;
        int deposit;
        Money amount;
        int times;
        bool negativeAllowed;
        Money bankrollAfter;
    };
    // Repeating the largest amount shows that a second call at the limit adds nothing. The
    // smallest Money value has no positive counterpart, so code that merely negated it would
    // overflow.
    const Money start = Dollars(1000), largest = std::numeric_limits<Money>::max();
    const Case cases[] = {
        {"deposit of 0", 1, 0, 1, false, start},
        {"withdrawal of 0", 0, 0, 1, false, start},
        {"deposit of -20,000,000", 1, -Dollars(20'000'000), 1, false, start},
        {"deposit of -20,000,000, negative bankrolls allowed", 1, -Dollars(20'000'000), 1, true, start},
        {"withdrawal of -5,000", 0, -Dollars(5000), 1, false, start},
        {"withdrawal of -5,000, negative bankrolls allowed", 0, -Dollars(5000), 1, true, start},
        {"two deposits of -900,000,000,000,000", 1, -Dollars(900'000'000'000'000), 2, true, start},
        {"two withdrawals of -900,000,000,000,000", 0, -Dollars(900'000'000'000'000), 2, true, start},
        {"deposit of the most negative amount", 1, std::numeric_limits<Money>::min(), 1, true, start},
        {"withdrawal of the largest amount", 0, largest, 2, false, BankLimit},
        {"deposit of the largest amount", 1, largest, 2, false, Dollars(800)},
        {"deposit of the largest amount, negative bankrolls allowed", 1, largest, 2, true, -BankLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes.Shown.clear();
        for (StatPeriod period : {0, 2, 4}) {
            // The marks of 1,200 and 700 differ from the bankroll of 1,000, so an unwanted reset
            // of either would show.
            Game.Bankroll[SeatPeriodIndex(1, period)] = start;
            Game.HighBankroll[SeatPeriodIndex(1, period)] = Dollars(1200);
            Game.LowBankroll[SeatPeriodIndex(1, period)] = Dollars(700);
        }
        Game.BankrollInvested[1] = start;
        Game.CurrentBetsTotal[1] = Dollars(800);
        Rules.AllowNegativeBankroll[0] = c.negativeAllowed ? FlagOn : 0;
        for (int i = 0; i < c.times; ++i) AtmTransaction(1, c.deposit, c.amount);
        EXPECT_EQ(Game.Bankroll[1], c.bankrollAfter);
        EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(1, 2)], c.bankrollAfter);
        EXPECT_EQ(Game.BankrollInvested[1], start + (c.bankrollAfter - start));
        // Only the zero and negative rows end at the starting figure. Unlike a positive request
        // trimmed to 0, which is told, these must stay silent.
        if (c.bankrollAfter == start) {
            // Nothing moved: no message, and the marks are left as they were.
            EXPECT_TRUE(Boxes.Shown.empty());
            EXPECT_EQ(Game.HighBankroll[SeatPeriodIndex(1, 0)], Dollars(1200));
            EXPECT_EQ(Game.LowBankroll[SeatPeriodIndex(1, 0)], Dollars(700));
        }
    }
}

// The limit still applies here: the request for $300 takes only the $100 there is.
TEST_F(Atm, TrimsInHyperDriveWithoutAMessage)
{
    Game.HyperDriveActive = FlagOn;
    Game.Bankroll[1] = Dollars(100);
    AtmTransaction(1, 1, Dollars(300));
    EXPECT_EQ(Game.Bankroll[1], 0);
    EXPECT_TRUE(Boxes.Shown.empty());
}

// Before any roll, a transaction sets both marks to the new bankroll: 1,000 + 500 = 1,500, for the
// low mark as well as the high.
TEST_F(Atm, MarksResetOnlyBeforeTheSessionsFirstRoll)
{
    AtmTransaction(1, 0, Dollars(500));
    for (StatPeriod p : {0, 2, 4}) {
        EXPECT_EQ(Game.HighBankroll[SeatPeriodIndex(1, p)], Dollars(1500));
        EXPECT_EQ(Game.LowBankroll[SeatPeriodIndex(1, p)], Dollars(1500));
    }
    // One roll counted under seat 0, period 2 is enough to end the resetting. The next withdrawal
    // lifts the bankroll to 2,000 while the high mark stays at 1,500.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 1;
    AtmTransaction(1, 0, Dollars(500));
    EXPECT_EQ(Game.HighBankroll[1], Dollars(1500));
}

TEST_F(Atm, BreakingTheBankLimit)
{
    // One Money unit past the limit, the smallest possible excess. Automatic rolling is switched
    // on so that the check for its stopping means something.
    Game.Bankroll[1] = BankLimit + 1;
    Game.AutoRollActive = FlagOn;
    BankrollLimitReached(1);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "Congratulations!\r\rAnn broke the max bankroll limit of $9,999,999\r\rSelect \"New\" from the \"Game\" menu to "
              "reset the table.");
    EXPECT_EQ(Boxes.Shown[0].Title, "Kolvarin");
    EXPECT_EQ(Boxes.Shown[0].Flags, 1);
    // Breaking the upper limit sends exactly 1,000 checks through the DrawShowerCheck hook; the
    // bounds below are inclusive.
    ASSERT_EQ(Shower.size(), 1000u);
    for (const Check& c : Shower) {
        EXPECT_GE(c.x, 105);
        EXPECT_LE(c.x, 1142);
        EXPECT_GE(c.y, 86);
        EXPECT_LE(c.y, 429);
        EXPECT_GE(c.check, 1);
        EXPECT_LE(c.check, 5);
    }
    EXPECT_EQ(Game.AutoRollActive, 0);          // automatic rolling stopped
    // The announcement does not trim the bankroll back to the limit.
    EXPECT_EQ(Game.Bankroll[1], BankLimit + 1);

    // The same call picks its message by the side that was passed. Boxes are not cleared in
    // between, so this one is the second entry.
    Game.Bankroll[1] = -BankLimit - 1;
    BankrollLimitReached(1);
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text,
              "Sorry ... \r\rAnn has exceeded the min bankroll limit of $9,999,999\r\rSelect \"New\" from the \"Game\" menu to "
              "reset the table.");
}

// In Hyper-Drive the news goes to AutoRollStopReason instead of a box, without the player's name,
// and no checks are drawn.
TEST_F(Atm, BankLimitInHyperDrive)
{
    Game.HyperDriveActive = FlagOn;
    Game.Bankroll[1] = BankLimit + 1;
    BankrollLimitReached(1);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(Shower.empty());
    EXPECT_EQ(Game.AutoRollStopReason,
              "Stopped by breaking the max bankroll limit of $9,999,999\r\rSelect \"New\" from the \"Game\" menu to reset the "
              "table.");
    Game.Bankroll[1] = -BankLimit - 1;
    BankrollLimitReached(1);
    // rfind with position 0 tests for a prefix, so the second call must have replaced the earlier
    // reason rather than added to it.
    EXPECT_EQ(Game.AutoRollStopReason.rfind("Stopped by exceeding the min bankroll limit of $9,999,999\r\r", 0), 0u);
}

}  // namespace
