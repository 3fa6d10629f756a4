#include "RulesFixture.h"

#include <random>

#include "core/BetNames.h"
#include "rules/BetLimits.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"

namespace {

using BetLimits = RulesTest;

TEST_F(BetLimits, MaximumOfEachKindOfBet)
{
    struct Case { BetSlot slot; std::int64_t max; const char* why; };
    const Case cases[] = {
        {SlotPlace4 + 2, 1000, "the table maximum"},
        {SlotField, 1000, "the table maximum"},
        {SlotLay4, 2000, "Lay 4 at 1 to 2 may win the table maximum"},
        {SlotLay4 + 1, 1500, "Lay 5 at 2 to 3"},
        {SlotHorn, 444, "3000 / (30 / 4 - 0.75)"},
        {SlotWorld, 576, "3000 / (30 / 5 - 0.8)"},
        {SlotCAndE, 428, "3000 / (15 / 2 - 0.5)"},
        {SlotHard4, 428, "3000 / 7"},
        {SlotTwo, 100, "3000 / 30"},
        {SlotAllSmall, 88, "3000 / 34"},
        {SlotMakeAll, 17, "3000 / 175"},
        {SlotSevenPoint7, 1000, "3000 / 3, the better of its two payoffs"},
        {SlotFire, 5, "the Fire maximum"},
        {SlotCheckStack0 + 1, 1000, "a CheckStack keeps the table maximum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FigureMaxBet(1, c.slot), Dollars(c.max)) << BetName(c.slot);
        EXPECT_EQ(Rules.MaxBetInEffect, Dollars(c.max));
    }
}

// The limits figured on every rebet are kept between calls: each change of a term they come
// from must show at the next call.
TEST_F(BetLimits, MaximumFollowsEveryChangeOfItsTerms)
{
    EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(428));
    EXPECT_EQ(FigureMaxBet(1, SlotHorn), Dollars(444));
    EXPECT_EQ(FigureMaxBet(1, SlotSevenPoint7), Dollars(1000));
    EXPECT_EQ(FigureMaxBet(1, SlotFire), Dollars(5));
    EXPECT_EQ(FigureMaxBet(1, SlotLay4), Dollars(2000));

    Rules.MaxPropBetPayoff = Dollars(700);
    EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(100));          // 700 / 7
    EXPECT_EQ(FigureMaxBet(1, SlotHorn), Dollars(103));           // 700 / 6.75
    Game.Payoffs[SlotHard4].Pays = Dollars(9);
    EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(77));           // 700 / 9
    for (BetSlot part : {SlotTwo, SlotThree, SlotEleven, SlotTwelve}) {
        Game.Payoffs[part].Pays = Dollars(15);
        Game.Payoffs[part].PaysTo = Dollars(1);
    }
    EXPECT_EQ(FigureMaxBet(1, SlotHorn), Dollars(233));           // 700 / (15 / 4 - 0.75)
    for (int row : {1, 2}) {
        Game.SevenPoint7PayoffTable[row].Pays = Dollars(6);
        Game.SevenPoint7PayoffTable[row].PaysTo = Dollars(1);
    }
    EXPECT_EQ(FigureMaxBet(1, SlotSevenPoint7), Dollars(116));    // 700 / 6
    Rules.MaxFireBet = Dollars(8);
    EXPECT_EQ(FigureMaxBet(1, SlotFire), Dollars(8));
    Game.Payoffs[SlotLay4].PaysTo = Dollars(1);                   // 1 to 1 now
    EXPECT_EQ(FigureMaxBet(1, SlotLay4), Dollars(1000));
    Rules.MaxBet = Dollars(600);
    EXPECT_EQ(FigureMaxBet(1, SlotLay4), Dollars(600));
    Game.CheckDenominations[1] = Dollars(7);
    EXPECT_EQ(FigureMaxBet(1, SlotLay4), Dollars(595));
    EXPECT_EQ(Rules.MaxBetInEffect, Dollars(595));
}

// The kept maximum of each kind of bet against one figured afresh (the unit changed and put
// back makes the memo figure it again) after each term it is figured from changed alone: every
// payoff record of a split bet, both records of 7 Point 7, a Lay bet's ratio either way, the limits.
TEST_F(BetLimits, KeptMaximumFollowsEachTermOfEachKindOfBet)
{
    struct Case { BetSlot slot; Money* term; std::int64_t dollars; };
    const auto pays = [](BetSlot slot) { return &Game.Payoffs[slot].Pays; };
    const auto paysTo = [](BetSlot slot) { return &Game.Payoffs[slot].PaysTo; };
    const Case cases[] = {
        {SlotLay4, pays(SlotLay4), 3},          {SlotLay4 + 5, paysTo(SlotLay4 + 5), 1},
        {SlotPlace4, &Rules.MaxBet, 700},       {SlotCome4 + 2, &Rules.MaxBet, 650},
        {SlotHard4, pays(SlotHard4), 12},       {SlotHard10, &Rules.MaxPropBetPayoff, 900},
        {SlotAllTall, paysTo(SlotAllTall), 2},  {SlotPoint7, pays(SlotPoint7), 40},
        {SlotHorn, pays(SlotTwo), 40},          {SlotHorn, pays(SlotThree), 40},
        {SlotHorn, pays(SlotEleven), 40},       {SlotHorn, pays(SlotTwelve), 45},
        {SlotWorld, pays(SlotSeven), 60},       {SlotWorld, pays(SlotTwelve), 90},
        {SlotCAndE, pays(SlotCraps), 25},       {SlotCAndE, paysTo(SlotEleven), 0},
        {SlotSevenPoint7, &Rules.MaxPropBetPayoff, 600}, {SlotFire, &Rules.MaxFireBet, 9},
    };
    const auto afresh = [](BetSlot slot) {
        const Money unit = Game.CheckDenominations[1];
        Game.CheckDenominations[1] = unit * 2;
        FigureMaxBet(1, slot);
        Game.CheckDenominations[1] = unit;
        return FigureMaxBet(1, slot);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BetName(c.slot));
        const Money was = *c.term;
        const Money before = FigureMaxBet(1, c.slot);
        *c.term = Dollars(c.dollars);
        const Money kept = FigureMaxBet(1, c.slot);
        EXPECT_EQ(kept, afresh(c.slot));
        EXPECT_NE(kept, before);            // the term counts for the slot
        *c.term = was;
        EXPECT_EQ(FigureMaxBet(1, c.slot), before);
    }
    // 7 Point 7's better payoff of its two records, each in turn.
    for (int row : {1, 2}) {
        const PayoffRecord was = Game.SevenPoint7PayoffTable[row];
        const Money before = FigureMaxBet(1, SlotSevenPoint7);
        Game.SevenPoint7PayoffTable[row].Pays = Dollars(30);
        const Money kept = FigureMaxBet(1, SlotSevenPoint7);
        EXPECT_EQ(kept, afresh(SlotSevenPoint7)) << row;
        EXPECT_NE(kept, before) << row;
        Game.SevenPoint7PayoffTable[row] = was;
    }
}

// A settlement of a Hyper-Drive roll takes a slot's maximum, once compared with its terms, as
// it stands for the rest of it. A term changed after one settlement shows outside it and in the
// next one; a settlement outside Hyper-Drive (dialogs and notices are shown in it) or with the
// short ways off compares on every call; an odds bet's maximum follows its flat bet.
TEST_F(BetLimits, MaximumHeldOnlyWithinAHyperDriveSettlement)
{
    Game.HyperDriveActive = FlagOn;
    {
        const HeldTableMaxima settlement;
        EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(428));
        EXPECT_EQ(FigureMaxBet(2, SlotHard4), Dollars(428));
    }
    Rules.MaxPropBetPayoff = Dollars(700);
    EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(100)) << "after the settlement";
    {
        const HeldTableMaxima settlement;
        EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(100));
    }
    Rules.MaxPropBetPayoff = Dollars(3000);
    {
        const HeldTableMaxima settlement;
        EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(428)) << "in the next settlement";
    }

    struct Case { const char* what; bool hyperDrive, shortcuts; };
    const Case cases[] = {{"outside Hyper-Drive", false, true}, {"with the short ways off", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game.HyperDriveActive = c.hyperDrive ? FlagOn : 0;
        RulesShortcutsOn = c.shortcuts;
        const HeldTableMaxima settlement;
        EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(428));
        Rules.MaxPropBetPayoff = Dollars(700);
        EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(100));
        Rules.MaxPropBetPayoff = Dollars(3000);
    }
    RulesShortcutsOn = true;

    Game.HyperDriveActive = FlagOn;
    const HeldTableMaxima settlement;
    Game.Point = 6;
    Bet(1, SlotPassLine) = Dollars(10);
    const Money odds = FigureMaxBet(1, SlotPassLineOdds);
    Bet(1, SlotPassLine) = Dollars(20);
    EXPECT_EQ(FigureMaxBet(1, SlotPassLineOdds), 2 * odds) << "odds behind their flat bet";
}

TEST_F(BetLimits, PressUnitFollowsTheIncrementAndTheDenominations)
{
    Bet(1, SlotPlace4 + 2) = Dollars(300);
    FigurePressUnit(1, SlotPlace4 + 2);
    EXPECT_EQ(Rules.PressUnitAmount, Dollars(150));               // 25 x 6
    Game.CheckDenominations[3] = Dollars(10);
    FigurePressUnit(1, SlotPlace4 + 2);
    EXPECT_EQ(Rules.PressUnitAmount, Dollars(60));                // 10 x 6
    Game.Payoffs[SlotPlace4 + 2].PayoffIncrement = Dollars(5);
    FigurePressUnit(1, SlotPlace4 + 2);
    EXPECT_EQ(Rules.PressUnitAmount, Dollars(50));                // 10 x 5
}

TEST_F(BetLimits, TableMaximumRoundsDownToTheUnit)
{
    Game.CheckDenominations[1] = Dollars(3);
    EXPECT_EQ(FigureMaxBet(1, SlotPlace4 + 2), Dollars(999));
}

TEST_F(BetLimits, ARatioOfZeroOrLessKeepsTheTableMaximum)
{
    Game.Payoffs[SlotLay4].PaysTo = 0;
    EXPECT_EQ(FigureMaxBet(1, SlotLay4), Dollars(1000));
    Game.Payoffs[SlotHard4].Pays = 0;
    EXPECT_EQ(FigureMaxBet(1, SlotHard4), Dollars(1000));
    Game.Payoffs[SlotTwo].Pays = Dollars(-1);
    EXPECT_EQ(FigureMaxBet(1, SlotTwo), Dollars(1000));
    Game.Payoffs[SlotCraps].Pays = 0;
    Game.Payoffs[SlotEleven].Pays = Dollars(1);       // 1 / 2 - 0.5 = 0: no split maximum
    EXPECT_EQ(FigureMaxBet(1, SlotCAndE), Dollars(1000));
    Game.Point = 4;
    SetLineOddsPayoffs();
    Game.Payoffs[SlotDontPassOdds].Pays = 0;
    Lay(1, SlotDontPass, Dollars(10));
    EXPECT_EQ(FigureMaxBet(1, SlotDontPassOdds), Dollars(1000));
}

// Odds on 6 paying 6 to 5 behind a Come bet on 6 (slot 21, odds 27).
struct OddsCase {
    std::int32_t method;
    Money multiple;
    std::int64_t flat, max;
};

TEST_F(BetLimits, OddsOnSixByMethod)
{
    const OddsCase cases[] = {
        {OddsSingleOdds, Dollars(1), 15, 25},      // one 5-check pays 6: 25 behind 15
        {OddsAutoSelect, Dollars(1), 15, 25},      // a multiple of 1 selects single odds
        {OddsMinorPush, Dollars(2), 7, 15},
        {OddsColorPush, Dollars(2), 35, 75},       // the odds pay 90, whole 5-checks
        {OddsAutoSelect, Dollars(2), 35, 75},
        {OddsAutoSelect, Dollars(2), 25, 50},      // 50 already pays 60
        {OddsAutoSelect, 25000, 10, 25},           // 2.5 times: no push
        {OddsNoPush, Dollars(2), 7, 14},
        {OddsFlatSingleOddsX, Dollars(3), 5, 15},
        {99, Dollars(2), 10, 0},                   // no such method
    };
    for (const OddsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << c.method << " flat " << c.flat);
        Rules.OddsCalcMethod = c.method;
        Rules.OddsAllowed68 = c.multiple;
        Bet(1, SlotCome4 + 2) = Dollars(c.flat);
        EXPECT_EQ(FigureMaxBet(1, SlotComeOdds4 + 2), Dollars(c.max));
        EXPECT_EQ(Rules.OddsMultipleInEffect, c.multiple);
    }
}

TEST_F(BetLimits, DontPassOddsLimitWhatTheyWin)
{
    Game.Point = 4;
    SetLineOddsPayoffs();                          // laid 2 to 1
    Rules.OddsCalcMethod = OddsNoPush;
    Lay(1, SlotDontPass, Dollars(10));
    EXPECT_EQ(FigureMaxBet(1, SlotDontPassOdds), Dollars(40));
    Rules.MaxOddsBet = Dollars(15);
    EXPECT_EQ(FigureMaxBet(1, SlotDontPassOdds), Dollars(30));
}

TEST_F(BetLimits, LineOddsMultipleFollowsThePoint)
{
    Rules.OddsAllowed410 = Dollars(3);
    Rules.OddsAllowed59 = Dollars(4);
    Rules.OddsCalcMethod = OddsNoPush;
    Lay(1, SlotPassLine, Dollars(10));
    Game.Point = 5;
    SetLineOddsPayoffs();
    EXPECT_EQ(FigureMaxBet(1, SlotPassLineOdds), Dollars(40));
    Game.Point = 0;                                // no point: the multiple last used
    EXPECT_EQ(FigureMaxBet(1, SlotPassLineOdds), Dollars(40));
    Game.Point = 10;
    EXPECT_EQ(FigureMaxBet(1, SlotPassLineOdds), Dollars(30));
}

TEST_F(BetLimits, ColourPushSearchEndsWhereNoCandidateCanBeTaken)
{
    // Odds paying 1 to 3 behind a flat bet of 35.25: the odds side never comes to whole
    // 5-checks from 70.50 in steps of 1, so the search stops at the limit and the odds stay
    // at twice the flat bet.
    Rules.OddsCalcMethod = OddsColorPush;
    Rules.OddsAllowed68 = Dollars(2);
    Game.Payoffs[SlotComeOdds4 + 2].Pays = Dollars(1);
    Game.Payoffs[SlotComeOdds4 + 2].PaysTo = Dollars(3);
    Game.CheckDenominations[1] = 2500;             // a quarter unit
    Bet(1, SlotCome4 + 2) = Dollars(35) + 2500;
    EXPECT_EQ(FigureMaxBet(1, SlotComeOdds4 + 2), Dollars(70) + 5000);
}

// The colour push's search against the step-by-step search it stands for, on amounts, ratios
// and check values of every size and sign, many of whose searches run long or never end whole.
TEST_F(BetLimits, ColourPushSearchFindsWhatTheStepByStepSearchFinds)
{
    const auto stepByStep = [](Money k, Money limit, Money a, Money b, Money c) {
        const auto whole = [&](Money x) {
            const __int128 den = static_cast<__int128>(b) * c;
            return den != 0 && (static_cast<__int128>(x) * a) % den == 0;
        };
        while (!whole(k) && k < limit) k += Dollars(1);
        return k;
    };
    std::mt19937_64 random(20261228);
    const auto pick = [&](std::int64_t low, std::int64_t high) { return std::uniform_int_distribution<std::int64_t>(low, high)(random); };
    const Money checks[] = {1, 2500, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500), Dollars(9'999'999)};
    const auto term = [&] {
        // Whole dollars, quarters, cents or ten-thousandths, either sign, sometimes 0.
        const Money grains[] = {Dollars(1), 2500, 100, 1};
        const Money grain = grains[pick(0, 3)];
        return pick(-3, 99'999) * grain * (pick(0, 9) == 0 ? -1 : 1);
    };
    int longSearches = 0;
    for (int n = 0; n < 4000; ++n) {
        const Money from = pick(0, Dollars(2'000));
        const Money limit = from + pick(-Dollars(5), Dollars(3'000));
        const Money a = term(), b = term();
        const Money c = pick(0, 3) == 0 ? pick(1, Dollars(1'000)) : checks[pick(0, 7)];
        const Money expected = stepByStep(from, limit, a, b, c);
        longSearches += expected - from > Dollars(16);
        ASSERT_EQ(SearchWholeOtherSide(from, limit, a, b, c), expected)
            << "from " << from << " limit " << limit << " a " << a << " b " << b << " c " << c;
    }
    EXPECT_GT(longSearches, 1000);     // the search past its first steps is tried too
    // Behind the largest flat bets the step-by-step search takes tens of millions of steps, or
    // runs up to the limit: odds paying 7 to 99,999 in $500 checks come to whole checks
    // 39,999,501 steps on; paying 0.0001 to 3 in $1 checks from $0.50 above a whole dollar, never.
    EXPECT_EQ(SearchWholeOtherSide(Dollars(999'999'999'999), Dollars(99'999'999'999'999), Dollars(7), Dollars(99'999), Dollars(500)),
              Dollars(999'999'999'999) + Dollars(39'999'501));
    EXPECT_EQ(SearchWholeOtherSide(Dollars(999'999'999'999) + 5000, Dollars(99'999'999'999'999), 1, Dollars(3), Dollars(1)),
              Dollars(99'999'999'999'999) + 5000);
}

TEST_F(BetLimits, RoundToUnit)
{
    struct Case { Money amount, unit, result; };
    const Case cases[] = {
        {Dollars(3), Dollars(5), Dollars(5)},   {Dollars(2), Dollars(5), 0},
        {Dollars(12), Dollars(5), Dollars(15)}, {Dollars(10), Dollars(5), Dollars(10)},
        {25000, Dollars(5), 0},                 {25001, Dollars(5), Dollars(5)},
        {0, Dollars(5), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToUnit(c.amount, c.unit), c.result) << c.amount;
}

TEST_F(BetLimits, PressUnitOfEachSeatsOwnBet)
{
    // The unit found last for a slot is kept with its bet: another bet on the slot, of another
    // seat or of the same seat, is searched afresh.
    const std::int64_t cases[][3] = {{1, 60, 30}, {2, 42, 6}, {1, 60, 30}, {3, 60, 30}, {3, 300, 150}, {2, 42, 6}};
    for (const auto& c : cases) {
        const auto seat = static_cast<SeatIndex>(c[0]);
        Bet(seat, SlotPlace4 + 2) = Dollars(c[1]);
        FigurePressUnit(seat, SlotPlace4 + 2);
        EXPECT_EQ(Rules.PressUnitAmount, Dollars(c[2])) << c[0] << " " << c[1];
    }
}

TEST_F(BetLimits, PressUnitOfPlaceSix)
{
    const std::int64_t cases[][2] = {{60, 30}, {42, 6}, {6, 6}, {300, 150}, {0, 6}};
    for (const auto& c : cases) {
        Bet(1, SlotPlace4 + 2) = Dollars(c[0]);
        FigurePressUnit(1, SlotPlace4 + 2);
        EXPECT_EQ(Rules.PressUnitAmount, Dollars(c[1])) << c[0];
    }
}

}  // namespace
