// Rolls whose arithmetic grows past what a Money holds: a rebet rule asking for more than any
// bet can be, set by each road that sets one, is limited as every bet change is, and every
// other bet of the roll, of every seat, is still settled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/runtime/RuntimeTestSupport.h"
#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/AutoPlaySettings.h"
#include "game/RollCycle.h"
#include "rules/PayoffTables.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The largest amount the Winner dialog's and the Auto-Play window's boxes take: 14 digits.
constexpr Money Huge = Dollars(99'999'999'999'999);

class SettlementLimits : public RuntimeTest {
protected:
    enum class Road { WinnerDialog, AutoPlayRows, Script };

    void SetUp() override
    {
        RuntimeTest::SetUp();
        InstallRulesHooks({});
        Game.PlayerNames[3].clear();
        Game.PlayerNames[4].clear();
    }
    void TearDown() override
    {
        InstallRulesHooks({});
        RuntimeTest::TearDown();
    }

    static Money& BetOf(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))]; }

    // Seats 1 and 2 each hold Field 10, Hard 4 5 and Pass Line 10 on the point 8, working,
    // with $1,000,000.
    static void SeatTwoPlayers()
    {
        Game.Point = 8;
        for (SeatIndex seat : {1, 2}) {
            for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(seat, period))] = Dollars(1'000'000);
            for (auto [slot, amount] : {std::pair{SlotField, 10}, {SlotHard4, 5}, {SlotPassLine, 10}}) {
                BetOf(seat, slot) = Dollars(amount);
                Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = 1;
                Game.CurrentBetsTotal[Ix(seat)] += Dollars(amount);
            }
            AutoPlay.LosingBetRule[Ix(seat)] = 2;
        }
    }

    static void RollDicePad(int die1, int die2)
    {
        AutoPlay.PadRollPending = FlagOn;
        AutoPlay.PadDie1 = die1;
        AutoPlay.PadDie2 = die2;
        RollDice();
    }

    ScriptedMessageBox Boxes;
};

// A rule asking for more than any bet can be, on both seats' won bets: each bet the roll wins
// is paid and then limited to its maximum (Field: the table's $1,000; Hard 4: the largest
// proposition payoff, $3,000, at 7 to 1, whole dollars: $428), with the maximum's notice; the
// Pass Line, not decided, stays.
TEST_F(SettlementLimits, ARebetBeyondEveryLimitIsLimitedAndTheWholeRollIsSettled)
{
    struct Case {
        Road By;
        const char* Words;          // the script's words after "same bet ", the row's operator...
        std::int32_t Operator;      // 0 +, 1 -, 2 x, 3 /
        std::int32_t Unit;          // 0 "$", 1 "%", 2..6 check units
        int Button;                 // the Winner dialog's 5 ("Same Bet:") or 6 ("Bet:")
    };
    const Case cases[] = {
        {Road::WinnerDialog, "x 99999999999999 $", 2, 0, 5},
        {Road::WinnerDialog, "x 99999999999999 %", 2, 1, 5},
        {Road::WinnerDialog, "+ 99999999999999 $500 units", 0, 6, 5},
        {Road::WinnerDialog, "bet 99999999999999 $500 units", 0, 6, 6},
        {Road::AutoPlayRows, "x 99999999999999 $", 2, 0, 0},
        {Road::AutoPlayRows, "x 99999999999999 %", 2, 1, 0},
        {Road::Script, "x 99999999999999 $", 2, 0, 0},
        {Road::Script, "x 99999999999999 %", 2, 1, 0},
        {Road::Script, "* 99999999999999", 2, 0, 0},
    };
    const char* const roadNames[] = {"the Winner dialog", "the Auto-Play rows", "a script"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(roadNames[static_cast<int>(c.By)]) + ": " + c.Words);
        SetUp();
        SeatTwoPlayers();
        if (c.By == Road::WinnerDialog) {
            RulesHookSet hooks;
            hooks.ShowSettleDialog = [&c](SettleDialogState& d) {
                d.Operator = c.Operator;
                d.ModifyAmount5Text = d.ModifyAmount6Text = "99999999999999";
                d.Units5 = d.Units6 = c.Unit;
                return c.Button;
            };
            InstallRulesHooks(hooks);
        } else if (c.By == Road::AutoPlayRows) {
            SetWinningBetRule({1, 2}, 6);
            SetSettleOperator({1, 2}, 4, c.Operator);
            SetSettleAmount({1, 2}, 4, Huge);
            SetSettleUnits({1, 2}, 4, c.Unit);
        } else {
            const std::string line = std::string("autohandle winning bets = \"same bet ") + c.Words + "\"";
            RunSeats({{1, {line}}, {2, {line}}});
            EXPECT_EQ(AutoPlay.WinningBetRule[1], 6);
            EXPECT_EQ(AutoPlay.WinningBetRule[2], 6);
        }
        Boxes.Shown.clear();
        Game.LastErrorText.clear();

        RollDicePad(2, 2);

        EXPECT_EQ(Game.LastErrorText, "");
        for (SeatIndex seat : {1, 2}) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            EXPECT_EQ(Game.Bankroll[Ix(seat)], Dollars(1'000'000 + 10 + 35));     // Field 1 to 1, Hard 4 7 to 1
            EXPECT_EQ(BetOf(seat, SlotField), Dollars(1000));
            EXPECT_EQ(BetOf(seat, SlotHard4), Dollars(428));
            EXPECT_EQ(BetOf(seat, SlotPassLine), Dollars(10));
            EXPECT_EQ(Game.CurrentBetsTotal[Ix(seat)], Dollars(1000 + 428 + 10));
            int maximumNotices = 0;
            for (const ShownMessage& box : Boxes.Shown)
                if (box.Text.rfind(Game.PlayerNames[Ix(seat)] + ",", 0) == 0 && box.Text.find("The maximum ") != std::string::npos)
                    ++maximumNotices;
            EXPECT_EQ(maximumNotices, 2);       // the Field's and the Hard 4's
        }
    }
}

// Every bet of two seats that may go below 0 at the largest amount a game file takes for a bet,
// the table's limits at the largest the settings take, payoff ratios at the ends of what a game
// file takes (99,999 to 1, 0.0001 to 99,999, -9,999 to 1), under every rule for won and lost bets
// with the largest and the smallest amounts: every roll of the dice, on the come-out and on a
// point, settles and ends without a run-time error.
TEST_F(SettlementLimits, EveryRollSettlesAtTheLargestBetsAndPayoffs)
{
    struct Ratio {
        Money Pays, PaysTo;
    };
    const Ratio ratios[] = {{Dollars(99'999), Dollars(1)}, {1, Dollars(99'999)}, {Dollars(-9'999), Dollars(1)}};
    struct Rule {
        std::int32_t Winning, Losing, Operator, Unit;
        Money Amount;
    };
    std::vector<Rule> rules;
    for (std::int32_t r = 1; r <= 5; ++r) rules.push_back({r, r, 0, 0, 0});
    for (std::int32_t op = 0; op <= 3; ++op)
        for (std::int32_t unit : {0, 1}) rules.push_back({6, 6, op, unit, Huge});
    for (std::int32_t unit : {0, 1}) rules.push_back({6, 6, 3, unit, Money{1}});     // divided by $0.0001 or 0.0001 %
    rules.push_back({7, 7, 0, 0, Huge});
    const Money largestBet = LargestBet;                      // a game file's bound of a bet
    // With the flat bets off, their odds are returned (and made again) behind a flat bet that the
    // roll leaves as it stands; that table also takes checks of up to $99,999,999,999,999, whose
    // units the press units and the Winner dialog's units count in.
    const auto isFlatBet = [](BetSlot slot) { return slot == SlotPassLine || slot == SlotDontPass || (slot >= 7 && slot <= 12) || (slot >= 19 && slot <= 24); };
    const auto seatTheLargestBets = [&](const Ratio& ratio, const Rule& rule, std::int32_t point, bool hyperDrive, bool flatsOff) {
        SetUp();
        Boxes.Shown.clear();
        Game.HyperDriveActive = Flag(hyperDrive);
        // The vig of the Lay and Buy bets charged with the bet (in Hyper-Drive) or out of a win.
        Rules.LayVigOnAllBets = Rules.BuyVigOnAllBets = Flag(hyperDrive);
        Rules.LayVigRate = Rules.BuyVigRate = Dollars(1);
        Rules.MaxBet = Rules.MaxPropBetPayoff = Rules.MaxOddsBet = Rules.MaxFireBet = Dollars(9'999'999);
        Rules.OddsAllowed410 = Rules.OddsAllowed59 = Rules.OddsAllowed68 = Dollars(9'999);
        Rules.UseSpecialPropBets = Rules.AllowPutBets = FlagOn;
        // Each odds method in turn.
        const std::int32_t oddsMethods[] = {OddsNoPush, OddsMinorPush, OddsColorPush, OddsSingleOdds, OddsFlatSingleOddsX};
        Rules.OddsCalcMethod = oddsMethods[static_cast<std::size_t>(&rule - rules.data()) % 5];
        const auto setRatio = [&](PayoffRecord& p) {
            p.Pays = ratio.Pays;
            p.PaysTo = ratio.PaysTo;
        };
        for (PayoffRecord& p : Game.Payoffs) setRatio(p);
        for (PayoffRecord& p : Game.FieldPayoffTable) setRatio(p);
        for (PayoffRecord& p : Game.MidwayPayoffTable) setRatio(p);
        for (PayoffRecord& p : Game.SevenPoint7PayoffTable) setRatio(p);
        for (PayoffRecord& p : Game.FirePayoffTable) setRatio(p);
        if (flatsOff) {
            Game.CheckDenominations[4] = Dollars(9'999'999'999'999);
            Game.CheckDenominations[5] = Dollars(99'999'999'999'999);
        }
        ComputePayoffIncrements();
        Game.Point = point;
        for (SeatIndex seat : {1, 2}) {
            Rules.AllowNegativeBankroll[Ix(seat - 1)] = FlagOn;
            for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(seat, period))] = Dollars(9'999'999);
            AutoPlay.WinningBetRule[Ix(seat)] = rule.Winning;
            AutoPlay.LosingBetRule[Ix(seat)] = rule.Losing;
            for (int row = 4; row <= 7; ++row) {
                Rules.SettleOperators[Ix(SettleRowIndex(seat, row))] = rule.Operator;
                Rules.SettleUnits[Ix(SettleRowIndex(seat, row))] = SettleUnitsOfCode(row <= 5 ? rule.Unit : 0);
                Rules.SettleAmounts[Ix(SettleRowIndex(seat, row))] = rule.Amount;
            }
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
                BetOf(seat, slot) = largestBet;
                Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = flatsOff && isFlatBet(slot) ? 0 : 1;
                Game.CurrentBetsTotal[Ix(seat)] += largestBet;
            }
        }
    };
    // Every total, each the hard way and the easy way where it has both.
    const std::pair<int, int> dice[] = {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {1, 4}, {3, 3}, {2, 4}, {3, 4},
                                        {4, 4}, {2, 6}, {4, 5}, {5, 5}, {4, 6}, {5, 6}, {6, 6}};
    for (const Ratio& ratio : ratios)
        for (const Rule& rule : rules)
            for (std::int32_t point : {0, 6})
                for (bool hyperDrive : {false, true})
                    for (bool flatsOff : {false, true})
                        for (auto [die1, die2] : dice) {
                            SCOPED_TRACE(std::string(hyperDrive ? "Hyper-Drive, " : "") + (flatsOff ? "flat bets off, the largest checks, " : "") +
                                         "pays " + PlainMoneyText(ratio.Pays) + " to " + PlainMoneyText(ratio.PaysTo) +
                                         ", rules " + std::to_string(rule.Winning) + " op " + std::to_string(rule.Operator) +
                                         " unit " + std::to_string(rule.Unit) + " amount " + PlainMoneyText(rule.Amount) +
                                         ", point " + std::to_string(point) + ", roll " + std::to_string(die1) + "-" +
                                         std::to_string(die2));
                            seatTheLargestBets(ratio, rule, point, hyperDrive, flatsOff);
                            Game.LastErrorText.clear();
                            RollDicePad(die1, die2);
                            ASSERT_EQ(Game.LastErrorText, "");
                            ASSERT_EQ(Game.RollEventCounts[Ix(SeatPeriodIndex(0, 2))], 1);   // the session's roll count: the roll was made
                            // Each seat's rail holds what its bets (and the vig paid with them) come to.
                            for (SeatIndex seat : {1, 2}) {
                                Money held = 0;
                                for (BetSlot slot = 1; slot <= LastTableBet; ++slot) held += BetOf(seat, slot);
                                for (int n = 0; n < 6; ++n) {
                                    if (Rules.LayVigOnAllBets != 0) held += Rules.LayVigPaid[Ix(SeatNumberIndex(seat, n))];
                                    if (Rules.BuyVigOnAllBets != 0) held += Rules.BuyVigPaid[Ix(SeatNumberIndex(seat, n))];
                                }
                                ASSERT_EQ(Game.CurrentBetsTotal[Ix(seat)], held) << "seat " << seat;
                            }
                        }
}

}  // namespace
