/*
 * Checks the payoff tables and the table rules that a reset installs, and the functions that
 * derive further values from them. The tables live in the global Game, and the derived values are
 * stored there rather than worked out on reading, so each test resets the state, edits ratios,
 * units or the point, and then calls the matching function before it looks at the result. Pure
 * lookups such as FieldCombinationRow need no reset.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"

namespace {

// One expected record in whole dollars. The increment is the smallest bet whose win is a whole
// number of table units, so 7 to 6 has 6 and 2 to 1 has 1.
struct RatioRow {
    BetSlot slot;
    std::int64_t pays, paysTo, increment;     // increment with the table unit 1
};

// The built-in ratios and their smallest whole-paying bets.
const RatioRow DefaultRows[] = {
    {1, 1, 2, 2},    {2, 2, 3, 3},    {3, 5, 6, 6},    {4, 5, 6, 6},    {5, 2, 3, 3},    {6, 1, 2, 2},
    {7, 1, 1, 1},    {12, 1, 1, 1},   {13, 1, 2, 2},   {14, 2, 3, 3},   {15, 5, 6, 6},   {18, 1, 2, 2},
    {19, 1, 1, 1},   {25, 2, 1, 1},   {26, 3, 2, 2},   {27, 6, 5, 5},   {29, 3, 2, 2},   {30, 2, 1, 1},
    {31, 9, 5, 5},   {32, 7, 5, 5},   {33, 7, 6, 6},   {34, 7, 6, 6},   {35, 7, 5, 5},   {36, 9, 5, 5},
    {37, 2, 1, 1},   {38, 3, 2, 2},   {39, 6, 5, 5},   {41, 3, 2, 2},   {43, 1, 1, 1},   {49, 1, 1, 1},
    {52, 7, 1, 1},   {53, 9, 1, 1},   {56, 30, 1, 1},  {57, 15, 1, 1},  {58, 4, 1, 1},   {61, 7, 1, 1},
    {62, 1, 2, 2},   {63, 1, 4, 4},   {64, 1, 5, 5},   {65, 1, 1, 1},   {67, 15, 1, 1},  {71, 30, 1, 1},
    {76, 30, 1, 1},  {82, 15, 1, 1},  {83, 30, 1, 1},  {84, 34, 1, 1},  {86, 175, 1, 1}, {87, 1, 1, 1},
    {88, 7, 1, 1},   {89, 1, 1, 1},   {91, 1, 1, 1},
};

TEST(PayoffTables, BuiltInRatiosAndIncrements)
{
    ResetAllState();
    for (const RatioRow& r : DefaultRows) {
        SCOPED_TRACE(BetName(r.slot));
        const PayoffRecord& p = Game.Payoffs[r.slot];
        EXPECT_EQ(p.Pays, Dollars(r.pays));
        EXPECT_EQ(p.PaysTo, Dollars(r.paysTo));
        EXPECT_EQ(p.ToFlag, -1);
        EXPECT_EQ(p.PayoffIncrement, Dollars(r.increment));
    }
}

// The increment grows in proportion to the unit: at 7 to 6 with a $5 unit it is $30, which wins
// $35, or seven units. Changing the unit has no effect on the stored increments until
// ComputePayoffIncrements runs.
TEST(PayoffTables, IncrementsScaleWithTheTableUnit)
{
    ResetAllState();
    Game.CheckDenominations[1] = Dollars(5);
    ComputePayoffIncrements();
    for (const RatioRow& r : DefaultRows) {
        SCOPED_TRACE(BetName(r.slot));
        EXPECT_EQ(Game.Payoffs[r.slot].PayoffIncrement, Dollars(5 * r.increment));
    }
    EXPECT_EQ(Game.Payoffs[SlotPlace4 + 2].PayoffIncrement, Dollars(30));
}

// Ratios are reduced on their stored ten-thousandths. 15000 to 10000 shares 5000, leaving 2 units,
// which win 3. 12345 to 10000 shares only 5, leaving 2000 units, which win 2469. The sign of a
// losing ratio plays no part in the increment.
TEST(PayoffTables, IncrementOfFractionalAndLosingRatios)
{
    ResetAllState();
    Game.Payoffs[33].Pays = 15000;          // 1.5 to 1
    Game.Payoffs[33].PaysTo = Dollars(1);
    Game.Payoffs[34].Pays = Dollars(-1);    // -1 to 1: loses the bet
    Game.Payoffs[34].PaysTo = Dollars(1);
    Game.Payoffs[35].Pays = 12345;          // 1.2345 to 1: 2000 units make a whole win
    Game.Payoffs[35].PaysTo = Dollars(1);
    ComputePayoffIncrements();
    EXPECT_EQ(Game.Payoffs[33].PayoffIncrement, Dollars(2));
    EXPECT_EQ(Game.Payoffs[34].PayoffIncrement, Dollars(1));
    EXPECT_EQ(Game.Payoffs[35].PayoffIncrement, Dollars(2000));
}

// Any ratio the payoff editor can hold, from 0.01 to 99,999 on either side, gives the exact
// smallest increment (the denominator over the common divisor, in table units).
TEST(PayoffTables, IncrementsAreExactForEveryRatio)
{
    // The units column is paysTo divided by the common divisor of both sides. For 35 to 14 the
    // divisor is 7, giving 2; for 0 to 7 it is 7 as well, giving 1.
    struct Case { Money pays, paysTo; std::int64_t units; };
    const Case cases[] = {
        {100, Dollars(99999), 9999900},             // 0.01 to 99,999
        {Dollars(99999), 100, 1},                   // 99,999 to 0.01
        {Dollars(99999), Dollars(99998), 99998},    // neighbours share no divisor
        {-100, Dollars(99999), 9999900},            // a loss works the same way
        {Dollars(35), Dollars(14), 2},              // 5 to 2
        {0, Dollars(7), 1},                         // pays nothing: any bet
    };
    for (const Case& c : cases) {
        // Resetting inside the loop keeps one case's ratio and unit out of the next.
        ResetAllState();
        Game.CheckDenominations[1] = Dollars(5);
        Game.Payoffs[33].Pays = c.pays;
        Game.Payoffs[33].PaysTo = c.paysTo;
        ComputePayoffIncrements();
        const Money increment = Game.Payoffs[33].PayoffIncrement;
        EXPECT_EQ(increment, c.units * Dollars(5)) << c.pays << "/" << c.paysTo;
        // The win on the increment is whole; on any smaller multiple of the unit it is not.
        const auto whole = [&](Money amount) {
            // Multiplying both sides out avoids a rounded division: the win, amount x pays /
            // paysTo, must be a multiple of the $5 unit.
            return static_cast<__int128>(c.pays) * amount % (static_cast<__int128>(c.paysTo) * Dollars(5)) == 0;
        };
        EXPECT_TRUE(whole(increment));
        // With an increment of one unit, one unit less is 0, whose win of 0 counts as whole, so
        // the check would fail for no reason.
        if (c.units > 1) {
            EXPECT_FALSE(whole(increment - Dollars(5)));
        }
    }
}

TEST(PayoffTables, SecondaryTables)
{
    ResetAllState();
    // Indexed by dice combination, not by total. Element 0 is a filler, as the rows start at 1.
    const std::int64_t field[22] = {0, 2, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 2};
    for (int c = 1; c <= 21; ++c) {
        EXPECT_EQ(Game.FieldPayoffTable[c].Pays, Dollars(field[c])) << c;
        EXPECT_EQ(Game.FieldPayoffTable[c].PaysTo, Dollars(1));
    }
    EXPECT_EQ(Game.SevenPoint7PayoffTable[1].Pays, Dollars(2));
    EXPECT_EQ(Game.SevenPoint7PayoffTable[2].Pays, Dollars(3));
    const std::int64_t midway[6] = {0, 2, 1, 1, 1, 2};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Game.MidwayPayoffTable[r].Pays, Dollars(midway[r]));
    // Indexed by the number of points made, so here row 0 is a real row: up to three points lose
    // the bet, and six pay 999 to 1.
    const std::int64_t fire[7] = {-1, -1, -1, -1, 24, 249, 999};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(Game.FirePayoffTable[n].Pays, Dollars(fire[n]));
    EXPECT_EQ(Game.Payoffs[0].PaysTo, 0);           // the scratch record is untouched
}

// SetLineOddsPayoffs fills record 44 (Pass Line odds) and record 47 (Don't Pass odds) for the
// current point.
TEST(PayoffTables, LineOddsFollowThePoint)
{
    struct Case { int point; std::int64_t passPays, passTo, dontPays, dontTo; };
    const Case cases[] = {{4, 2, 1, 1, 2}, {5, 3, 2, 2, 3}, {6, 6, 5, 5, 6}, {8, 6, 5, 5, 6}, {9, 3, 2, 2, 3}, {10, 2, 1, 1, 2}};
    for (const Case& c : cases) {
        ResetAllState();
        // 4 and 10 both pay 2 to 1 by default, so a mix-up of their rows would go unseen. The
        // changed row also shows that the ratio is copied from the table rather than fixed in the
        // code.
        Game.Payoffs[SlotComeOdds4 + 5].Pays = Dollars(7);       // marks row 30 (and not 25)
        Game.Point = c.point;
        SetLineOddsPayoffs();
        const std::int64_t passPays = c.point == 10 ? 7 : c.passPays;
        EXPECT_EQ(Game.Payoffs[44].Pays, Dollars(passPays)) << c.point;
        EXPECT_EQ(Game.Payoffs[44].PaysTo, Dollars(c.passTo)) << c.point;
        EXPECT_EQ(Game.Payoffs[47].Pays, Dollars(c.dontPays)) << c.point;
        EXPECT_EQ(Game.Payoffs[47].PaysTo, Dollars(c.dontTo)) << c.point;
    }
}

// Restoring the defaults must respect a point in progress: with the point on 6 the odds records
// get 6 to 5 and 5 to 6, and with no point they fall back to 1 to 1.
TEST(PayoffTables, DefaultsWhileAPointIsOn)
{
    ResetAllState();
    Game.Point = 6;
    SetDefaultPayoffs();
    EXPECT_EQ(Game.Payoffs[44].Pays, Dollars(6));
    EXPECT_EQ(Game.Payoffs[44].PaysTo, Dollars(5));
    EXPECT_EQ(Game.Payoffs[47].Pays, Dollars(5));
    EXPECT_EQ(Game.Payoffs[47].PaysTo, Dollars(6));
    Game.Point = 0;
    SetDefaultPayoffs();
    EXPECT_EQ(Game.Payoffs[44].Pays, Dollars(1));
    EXPECT_EQ(Game.Payoffs[47].PaysTo, Dollars(1));
}

// The Field's main record can hold one denominator only. It takes the one shared by the rows with
// a nonzero payoff, and 1 when these differ.
TEST(PayoffTables, FieldRecordTakesTheSharedDenominator)
{
    ResetAllState();
    for (int c = 1; c <= 21; ++c) Game.FieldPayoffTable[c].PaysTo = Dollars(2);
    Game.FieldPayoffTable[3].Pays = 0;
    Game.FieldPayoffTable[3].PaysTo = Dollars(7);       // pays nothing: not counted
    SetFieldRecordPaysTo();
    EXPECT_EQ(Game.Payoffs[SlotField].PaysTo, Dollars(2));
    // Row 4 pays something, so its 3 conflicts with the 2 of the others.
    Game.FieldPayoffTable[4].PaysTo = Dollars(3);
    SetFieldRecordPaysTo();
    EXPECT_EQ(Game.Payoffs[SlotField].PaysTo, Dollars(1));
}

// Rows are numbered by total, then by the lower die. Totals 2 to 6 take rows 1 to 9, so 1-6 is 10,
// 2-5 is 11 and 3-4 is 12.
TEST(PayoffTables, FieldCombinationRows)
{
    EXPECT_EQ(FieldCombinationRow(1, 1), 1);
    EXPECT_EQ(FieldCombinationRow(3, 1), 3);
    EXPECT_EQ(FieldCombinationRow(2, 2), 4);
    EXPECT_EQ(FieldCombinationRow(4, 3), 12);
    EXPECT_EQ(FieldCombinationRow(4, 4), 15);
    EXPECT_EQ(FieldCombinationRow(6, 5), 20);
    EXPECT_EQ(FieldCombinationRow(6, 6), 21);
    // Every pair of faces has its row, the same either way round, the rows in order of the
    // total; anything but two faces has none.
    int last = 0, lastTotal = 0;
    for (int total = 2; total <= 12; ++total)
        for (int low = 1; low <= 6; ++low) {
            const int high = total - low;
            // Keeps each pair once, lower die first, and drops faces that don't exist.
            if (high < low || high > 6) continue;
            const int row = FieldCombinationRow(low, high);
            // Expecting exactly one more than the last row rules out gaps and duplicates alike.
            EXPECT_EQ(row, last + 1) << low << "-" << high;
            EXPECT_EQ(FieldCombinationRow(high, low), row);
            EXPECT_GE(total, lastTotal);
            last = row;
            lastTotal = total;
        }
    // Six doubles and fifteen mixed pairs make 21.
    EXPECT_EQ(last, 21);
    // The faces are checked one by one, not by their sum: -1 and 6 add up to 5, a possible total,
    // and still give 0.
    for (const auto& [a, b] : {std::pair{0, 3}, {3, 0}, {7, 1}, {1, 7}, {-1, 6}, {6, 9}, {7, 7}})
        EXPECT_EQ(FieldCombinationRow(a, b), 0) << a << "-" << b;
}

// Pins the rules a reset leaves. Values without Dollars are either plain numbers and flags, where
// -1 means on, or raw ten-thousandths: OddsAllowed68 at 25000 is 2.5 times, and a vig rate of 500
// is 0.05.
TEST(TableRules, FirstStartDefaults)
{
    ResetAllState();
    EXPECT_EQ(Rules.MinBet, Dollars(1));
    EXPECT_EQ(Rules.MinPropBet, Dollars(1));
    EXPECT_EQ(Rules.MaxBet, Dollars(1000));
    EXPECT_EQ(Rules.MaxPropBetPayoff, Dollars(3000));
    EXPECT_EQ(Rules.MaxOddsBet, Dollars(3000));
    EXPECT_EQ(Rules.MaxFireBet, Dollars(5));
    EXPECT_EQ(Rules.OddsAllowed410, Dollars(2));
    EXPECT_EQ(Rules.OddsAllowed59, Dollars(2));
    EXPECT_EQ(Rules.OddsAllowed68, 25000);
    EXPECT_EQ(Rules.OddsCalcMethod, 0);
    EXPECT_EQ(Rules.BarredNumber, 12);
    EXPECT_EQ(Rules.BetNeededToShoot, 1);
    EXPECT_EQ(Rules.AllowPutBets, -1);
    EXPECT_EQ(Game.UseBig6And8, -1);
    EXPECT_EQ(Game.UseMidwayBet, -1);
    EXPECT_EQ(Rules.UseSpecialPropBets, -1);
    EXPECT_EQ(Game.UseFireBet, -1);
    EXPECT_EQ(Rules.BuyVigRate, 500);
    EXPECT_EQ(Rules.BuyVigOnAllBets, -1);
    EXPECT_EQ(Rules.LayVigRate, 500);
    EXPECT_EQ(Rules.LayVigOnAllBets, -1);
    EXPECT_EQ(Rules.AtmAmount, Dollars(500));
    EXPECT_EQ(Rules.RollsPerHour, Dollars(120));
    EXPECT_EQ(Rules.CompRate, Dollars(30));
    EXPECT_EQ(Rules.CompsUseTrueProbabilities, -1);
    // The cast lets a set with its top bit on be compared with a plain hexadecimal pattern instead
    // of a negative number.
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[1]), 0xC0FC0FFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[2]), 0xFFFF6FFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[3]), 0xFFFFFFFFu);
}

TEST(TableRules, WorkingOnTheComeOut)
{
    ResetAllState();
    for (BetSlot bet = 1; bet <= 91; ++bet) {
        // Slots 25 to 42 and the four single slots start as not working on the come-out; all
        // others up to 91 start as working.
        const bool off = (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48;
        EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, bet)], off ? 0 : 1) << bet;
    }
    // The Configure dialog's "Default" button restores one bet and leaves the others alone.
    Game.WorksOnComeOut[SeatSlotIndex(0, 25)] = 1;
    // Both slots now hold the opposite of their default, so the 0 left in slot 24 proves that only
    // slot 25 was restored.
    Game.WorksOnComeOut[SeatSlotIndex(0, 24)] = 0;
    SetDefaultWorkingState(25);
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, 25)], 0);
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, 24)], 0);
}

}  // namespace
