// The payoff of a plain loss or a plain win (a bet without vig paid at its own record) is
// figured the short way; for every slot, result and amount it must leave what the step-by-step
// way leaves.
#include "RulesFixture.h"

#include <array>
#include <cstdint>
#include <limits>

#include "core/BetNames.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "rules/FigurePayoff.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"

namespace {

using PayoffShortcut = RulesTest;

// What FigurePayoff returns and leaves; the last place tells whether it refused an overflow.
std::array<Money, 8> Figure(SeatIndex seat, BetSlot slot, SettleResult result, Money amount, bool shortcut)
{
    RulesShortcutsOn = shortcut;
    Game.Payoffs[0] = PayoffRecord{Dollars(7), Dollars(8), Dollars(9), Dollars(10)};   // what the last decision left
    Rules.PayoffAmount = Rules.NetPayoff = Dollars(11);
    Money net = 0, overflow = 0;
    try {
        net = FigurePayoff(seat, slot, result, amount);
    } catch (const RunTimeError&) {
        overflow = 1;
    }
    RulesShortcutsOn = true;
    const PayoffRecord& w = Game.Payoffs[0];
    return {net, Rules.PayoffAmount, Rules.NetPayoff, w.PayoffIncrement, w.Pays, w.ToFlag, w.PaysTo, overflow};
}

TEST_F(PayoffShortcut, EveryDecisionIsFiguredAsStepByStep)
{
    // A Field that loses half on its losing totals, vig held on the Buy and Lay bets and paid up
    // front on the Buy bets, a record with its "for" flag set, and a $5 unit for some amounts.
    for (PayoffRecord& row : Game.FieldPayoffTable)
        if (row.Pays < 0) row.PaysTo = Dollars(2);
    for (int k = 0; k < 6; ++k) {
        Rules.BuyVigPaid[SeatNumberIndex(1, k)] = Cents(25 + k);
        Rules.LayVigPaid[SeatNumberIndex(1, k)] = Cents(50 + k);
    }
    Rules.BuyVigOnAllBets = FlagOn;
    Game.Payoffs[SlotHard6].ToFlag = Dollars(1);
    Game.Die1 = 2;
    Game.Die2 = 3;
    Game.DiceTotal = 5;
    const Money amounts[] = {Dollars(5), Cents(730), Dollars(0), Dollars(123456789), std::numeric_limits<Money>::max() / 3};
    int figured = 0;
    for (Money unit : {Dollars(1), Dollars(5)}) {
        Game.CheckDenominations[1] = unit;
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
            for (SettleResult result : {-2, -1, 1, 2})
                for (Money amount : amounts) {
                    EXPECT_EQ(Figure(1, slot, result, amount, true), Figure(1, slot, result, amount, false))
                        << BetName(slot) << " result " << result << " amount " << amount << " unit " << unit;
                    ++figured;
                }
    }
    EXPECT_EQ(figured, 2 * LastTableBet * 4 * 5);
}

// Wins, losses and Field decisions on every total, each way a pair of dice shows it, on the come-out and
// on each point, with a Fire bet's points made: the records a bet may be paid from all come up.
TEST_F(PayoffShortcut, EveryDecisionOnEveryRollIsFiguredAsStepByStep)
{
    int figured = 0;
    for (int die1 = 1; die1 <= 6; ++die1)
        for (int die2 = die1; die2 <= 6; ++die2)
            for (int point : {0, 4, 5, 6, 8, 9, 10}) {
                Game.Die1 = die1;
                Game.Die2 = die2;
                Game.DiceTotal = die1 + die2;
                Game.PointBeforeRoll = point;
                Dice.FirePointsCount = point / 2;
                for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
                    for (SettleResult result : {-1, 1, 2}) {
                        EXPECT_EQ(Figure(1, slot, result, Cents(1250), true), Figure(1, slot, result, Cents(1250), false))
                            << BetName(slot) << " result " << result << " dice " << die1 << die2 << " point " << point;
                        ++figured;
                    }
            }
    EXPECT_EQ(figured, 21 * 7 * LastTableBet * 3);
}

}  // namespace
