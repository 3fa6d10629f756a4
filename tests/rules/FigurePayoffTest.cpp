/*
 * Exercises FigurePayoff with chosen dice, points, vig and table units. Each test puts its inputs
 * into the shared Game, Dice and Rules state, calls FigurePayoff, then checks the net it returns
 * and what it leaves behind: Rules.PayoffAmount before rounding, Rules.NetPayoff after it, and the
 * ratio used in Game.Payoffs[0]. The call must come before those reads, since the next call
 * overwrites them.
 */
#include "RulesFixture.h"

#include "core/BetNames.h"
#include "dice/DiceState.h"
#include "rules/FigurePayoff.h"
#include "rules/RulesState.h"

namespace {

// One decision and its expected outcome. The amount is in whole dollars, while payoff and net are
// Money, in ten-thousandths of a dollar.
struct PayoffCase {
    const char* what;
    BetSlot slot;
    SettleResult result;
    std::int64_t amount;
    int die1, die2, pointBefore;
    Money payoff;          // PayoffAmount
    Money net;             // NetPayoff
};

TEST_F(RulesTest, PayoffOfDecidedBets)
{
    // Place 6 shows the two results apart: 5 x 7 / 6 is 5.8333, kept as 58333, and the net drops
    // to $5. The combined bets net the winning part against the losing parts: Horn of 4 on 12 wins
    // $30 on $1 and loses the other $3, giving $27. A Field bet on 3-4 loses $5 even with result
    // 1, because the dice row sets the sign.
    const PayoffCase cases[] = {
        {"Place 6 of 5", SlotPlace4 + 2, 1, 5, 3, 3, 6, 58333, Dollars(5)},
        {"Pass Line on the come-out", SlotPassLine, 1, 10, 3, 4, 0, Dollars(10), Dollars(10)},
        {"Pass Line odds on 9", SlotPassLineOdds, 1, 10, 4, 5, 9, Dollars(15), Dollars(15)},
        {"Don't Pass odds on 4", SlotDontPassOdds, 1, 20, 3, 4, 4, Dollars(10), Dollars(10)},
        {"C and E of 2 on 3", SlotCAndE, 1, 2, 1, 2, 0, Dollars(6), Dollars(6)},
        {"C and E of 2 on 11", SlotCAndE, 1, 2, 5, 6, 0, Dollars(14), Dollars(14)},
        {"Horn of 4 on 12", SlotHorn, 1, 4, 6, 6, 0, Dollars(27), Dollars(27)},
        {"Horn of 4 on 3", SlotHorn, 1, 4, 2, 1, 0, Dollars(12), Dollars(12)},
        {"World of 5 on 7", SlotWorld, 1, 5, 3, 4, 0, 0, 0},
        {"Field of 5 on 1-1", SlotField, 1, 5, 1, 1, 0, Dollars(10), Dollars(10)},
        {"Field of 5 on 6-6", SlotField, 1, 5, 6, 6, 0, Dollars(10), Dollars(10)},
        {"Field of 5 on 2-2", SlotField, 1, 5, 2, 2, 0, Dollars(5), Dollars(5)},
        {"Field of 5 on 3-4, called a win", SlotField, 1, 5, 3, 4, 0, Dollars(-5), Dollars(-5)},
        {"Midway hard 6", SlotMidway, 1, 5, 3, 3, 0, Dollars(10), Dollars(10)},
        {"Midway easy 8", SlotMidway, 1, 5, 5, 3, 0, Dollars(5), Dollars(5)},
        {"7 Point 7 on a point", SlotSevenPoint7, 2, 5, 3, 4, 6, Dollars(15), Dollars(15)},
        {"a plain loss", SlotHard4, -1, 5, 3, 4, 0, Dollars(-5), Dollars(-5)},
    };
    for (const PayoffCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The total is a separate field, so it must be set together with the dice.
        Game.Die1 = c.die1;
        Game.Die2 = c.die2;
        Game.DiceTotal = c.die1 + c.die2;
        Game.PointBeforeRoll = c.pointBefore;
        EXPECT_EQ(FigurePayoff(1, c.slot, c.result, Dollars(c.amount)), c.net);
        EXPECT_EQ(Rules.PayoffAmount, c.payoff);
        EXPECT_EQ(Rules.NetPayoff, c.net);
    }
}

// Shows which record each line bet is paid from, by reading the marker that arrives in
// Game.Payoffs[0]. With no point the Come and Don't Come records serve; with a point the record is
// a base plus the point's place in 4, 5, 6, 8, 9, 10. Pass Line on 9 is 19 + 4 = 23.
TEST_F(RulesTest, PayoffRecordsOfTheLineBets)
{
    // Each point's record, marked with a payoff of its own.
    for (BetSlot slot = 7; slot <= 30; ++slot) Game.Payoffs[slot].Pays = Dollars(slot);
    Game.Payoffs[SlotCome].Pays = Dollars(45);
    Game.Payoffs[SlotDontCome].Pays = Dollars(48);
    struct Case { BetSlot slot; int point; BetSlot record; };
    const Case cases[] = {{SlotPassLine, 0, 45}, {SlotPassLine, 9, 23}, {SlotPassLine, 4, 19}, {SlotPassLineOdds, 9, 29},
                          {SlotPassLineOdds, 10, 30}, {SlotDontPass, 0, 48}, {SlotDontPass, 4, 7}, {SlotDontPass, 8, 10},
                          {SlotDontPassOdds, 4, 13}, {SlotDontPassOdds, 6, 15}};
    for (const Case& c : cases) {
        Game.PointBeforeRoll = c.point;
        FigurePayoff(1, c.slot, 1, Dollars(1));
        EXPECT_EQ(Game.Payoffs[0].Pays, Dollars(c.record)) << BetName(c.slot) << " on " << c.point;
    }
    // A loss uses no record of the bet: the working record becomes -1 to 1.
    FigurePayoff(1, SlotPassLine, -1, Dollars(1));
    EXPECT_EQ(Game.Payoffs[0].Pays, Dollars(-1));
    EXPECT_EQ(Game.Payoffs[0].PaysTo, Dollars(1));
}

TEST_F(RulesTest, PayoffRoundsToTheTableUnit)
{
    // With a unit of $0.25, the win of 5.8333 rounds down to 5.75.
    Game.CheckDenominations[1] = 2500;
    FigurePayoff(1, SlotPlace4 + 2, 1, Dollars(5));
    EXPECT_EQ(Rules.NetPayoff, Dollars(5) + 7500);
    // A fractional loss grows to the next whole unit.
    Game.CheckDenominations[1] = Dollars(1);
    Game.FieldPayoffTable[10].Pays = -5000;             // 1-6 loses half the bet
    Game.Die1 = 1;
    Game.Die2 = 6;
    Game.DiceTotal = 7;
    FigurePayoff(1, SlotField, -1, Dollars(5));
    // PayoffAmount keeps the exact -2.50; only the net is rounded.
    EXPECT_EQ(Rules.PayoffAmount, Dollars(-2) - 5000);
    EXPECT_EQ(Rules.NetPayoff, Dollars(-3));
    // Amounts beyond the usual range round the same way.
    EXPECT_EQ(FigurePayoff(1, SlotPlace4 + 2, 1, Dollars(100'000'000'005)), Dollars(116'666'666'672));
    EXPECT_EQ(Rules.PayoffAmount, Dollars(116'666'666'672) + 5000);
    EXPECT_EQ(FigurePayoff(1, SlotHard4, -1, Dollars(100'000'000'000) + 2500), Dollars(-100'000'000'001));
}

TEST_F(RulesTest, PayoffOfFire)
{
    // The count of points picks the row: 4 points pay 24 to 1, so $2 wins $48, while 3 points lose
    // the bet although the result passed is a win.
    Dice.FirePointsCount = 4;
    EXPECT_EQ(FigurePayoff(1, SlotFire, 1, Dollars(2)), Dollars(48));
    Dice.FirePointsCount = 3;
    EXPECT_EQ(FigurePayoff(1, SlotFire, 1, Dollars(2)), Dollars(-2));
}

TEST_F(RulesTest, PayoffLessTheVig)
{
    // The held vig comes off a win and is added to a loss: $20 at 1 to 2 wins 10 - 1 = 9, or loses
    // 20 + 1 = 21. With LayVigOnAllBets at 0 the loss is the bare $20.
    Rules.LayVigPaid[SeatNumberIndex(1, 0)] = Dollars(1);
    EXPECT_EQ(FigurePayoff(1, SlotLay4, 1, Dollars(20)), Dollars(9));
    EXPECT_EQ(FigurePayoff(1, SlotLay4, -1, Dollars(20)), Dollars(-21));
    Rules.LayVigOnAllBets = 0;
    EXPECT_EQ(FigurePayoff(1, SlotLay4, -1, Dollars(20)), Dollars(-20));
    Rules.BuyVigPaid[SeatNumberIndex(1, 5)] = Dollars(1);
    EXPECT_EQ(FigurePayoff(1, SlotBuy4 + 5, 1, Dollars(20)), Dollars(39));
}

}  // namespace
