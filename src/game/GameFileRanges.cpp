// The values of a game file that the program itself could have written. The decoder checks
// that each value fits its field; this pass checks that it lies within what play and the
// settings windows can bring about, so that the arithmetic built on it has room.
#include "game/GameFileFormat.h"

#include <string>

#include "core/Types.h"
#include "game/RollCycle.h"
#include "rules/ChangeBet.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "stats/BankrollGraph.h"

namespace {

// What the Configure dialog accepts: seven-character amounts, four-character odds multiples,
// five-character payoff cells (the pays-to cell takes digits only).
constexpr Money LimitMax = Dollars(9'999'999);
constexpr Money OddsMultipleMax = Dollars(9'999);
constexpr Money PaysMin = Dollars(-9'999);
constexpr Money PaysMax = Dollars(99'999);
constexpr Money PaysToMax = Dollars(99'999);
constexpr Money RollsPerHourMax = Dollars(36'000'000);

// Every bet maximum stops at the largest bet, and so does a vig held (the bet rules').
constexpr Money BetMax = LargestBet;
// A seat's money and the bankroll graph's marks: a bankroll and what the ATM gave stop at
// their bound in play.
constexpr Money MoneyMax = BankrollBound;
// The money on a rail: every table bet at its largest and the vig held on the six Lay and six
// Buy bets. (A rail is never below 0; older files were taken down to -MoneyMax.)
constexpr Money RailMax = (LastTableBet + 12) * BetMax;
// CheckStacks hold either sign up to the largest value below 10^14.
constexpr Money CheckStackMax = MaxCheckStackValue;

struct RangeCheck {
    std::string& Error;

    bool Fails() const { return !Error.empty(); }

    template <class T>
    void In(T value, T low, T high, const char* what)
    {
        if (Fails() || (value >= low && value <= high)) return;
        Error = std::string(what) + " is out of range (" + std::to_string(value) + ")";
    }
    // A count per statistics column: those of a session (periods 0..3) stop with its roll limit
    // (SessionRollLimit); only the all-sessions counts go on, up to the 32-bit limit.
    void Count(std::int32_t value, int column, const char* what)
    {
        const bool allSessions = column / SeatCount == 4;
        In(value, 0, allSessions ? INT32_MAX : SessionRollLimit, what);
    }
};

template <std::size_t N>
void CheckPayoffs(RangeCheck& c, const std::array<PayoffRecord, N>& table)
{
    for (const PayoffRecord& p : table) {
        c.In(p.Pays, PaysMin, PaysMax, "a payoff");
        c.In(p.PaysTo, Money{0}, PaysToMax, "a payoff's denominator");
        if (!c.Fails() && p.PaysTo % MoneyScale != 0)
            c.Error = "a payoff's denominator is not a whole number (" + std::to_string(p.PaysTo) + ")";
    }
}

void CheckRules(RangeCheck& c, const GameFileImage& g)
{
    for (Money limit : {g.MinBet, g.MinPropBet, g.MaxBet, g.MaxPropBetPayoff, g.MaxOddsBet, g.MaxFireBet})
        c.In(limit, Money{0}, LimitMax, "a table limit");
    for (Money multiple : {g.OddsAllowed410, g.OddsAllowed59, g.OddsAllowed68})
        c.In(multiple, Money{0}, OddsMultipleMax, "an odds multiple");
    c.In(g.AtmAmount, Money{0}, LimitMax, "the ATM amount");
    // A check value of 0 or below has brought back the standard set as it was read.
    for (int k = 1; k <= 5; ++k) c.In(g.CheckDenominations[static_cast<std::size_t>(k)], Money{1}, LimitMax, "a check value");
    c.In(g.RollsPerHour, Money{0}, RollsPerHourMax, "the rolls per hour");
    CheckPayoffs(c, g.Payoffs);
    CheckPayoffs(c, g.SevenPoint7PayoffTable);
    CheckPayoffs(c, g.MidwayPayoffTable);
    CheckPayoffs(c, g.FirePayoffTable);
    CheckPayoffs(c, g.FieldPayoffTable);
}

void CheckBets(RangeCheck& c, const GameFileImage& g)
{
    for (SeatIndex s = 0; s < SeatCount; ++s) {
        for (int n = 1; n < SlotCount; ++n) {
            const auto i = static_cast<std::size_t>(SeatSlotIndex(s, n));
            const bool table = n <= LastTableBet;
            for (Money amount : {g.BetAmounts[i], g.BetAmountsAtRoll[i], g.RoundStartBets[i]}) {
                if (table) c.In(amount, Money{0}, BetMax, "a bet amount");
                else if (n >= FirstCheckStack) c.In(amount, -CheckStackMax, CheckStackMax, "a CheckStack amount");
            }
            if (table) c.In(g.EstablishedBetAmounts[i], Money{0}, BetMax, "an established bet amount");
        }
        c.In(g.CurrentBetsTotal[s], -MoneyMax, RailMax, "the money on a rail");
        for (Money m : {g.BankrollAtThrow[s], g.RoundStartBankroll[s], g.BankrollInvested[s]})
            c.In(m, -MoneyMax, MoneyMax, "a bankroll");
        for (int n = 0; n < 6; ++n) {
            const auto i = static_cast<std::size_t>(SeatSlotIndex(s, n));
            c.In(g.LayVigPaid[i], Money{0}, BetMax, "a vig held");
            c.In(g.BuyVigPaid[i], Money{0}, BetMax, "a vig held");
            c.In(g.ComePointAmounts[i], -BetMax, BetMax, "a Come bet's amount");
        }
        // A streak runs within a session.
        for (int k = 0; k < 202; ++k)
            c.In(g.BetTrends[static_cast<std::size_t>(s + SeatCount * k)], -SessionRollLimit, SessionRollLimit, "a Bet Trends streak");
    }
    for (std::size_t i = 0; i < g.Bankroll.size(); ++i)
        for (Money m : {g.Bankroll[i], g.BeginningBankroll[i], g.HighBankroll[i], g.LowBankroll[i]})
            c.In(m, -MoneyMax, MoneyMax, "a bankroll");
    for (Money amount : g.BankrollInitAmount) c.In(amount, -LimitMax, LimitMax, "a beginning bankroll");
    for (SeatIndex s = 0; s < SeatCount; ++s) {
        // Entry 0 is the first point's session roll number, as a whole amount.
        c.In(g.BankrollHistory[static_cast<std::size_t>(SeatSlotIndex(s, 0))], Money{0}, Dollars(SessionRollLimit + 1),
             "the bankroll graph's first roll number");
        for (int n = 1; n < BankrollHistoryPoints; ++n)
            c.In(g.BankrollHistory[static_cast<std::size_t>(SeatSlotIndex(s, n))], -MoneyMax, MoneyMax, "a bankroll graph mark");
    }
    // The graph's scales are steps of its ladder (one of 0 or below was made 0.2 as it was read);
    // its top follows a bankroll by steps of the scale, far within the limit, which leaves its
    // differences with a mark room.
    const Money largestScale = ScaleLadderValue(ScaleLadderSize - 1);
    for (Money scale : {g.BankrollGraphScale, g.BankrollGraphBaseScale}) c.In(scale, Money{1}, largestScale, "the bankroll graph's scale");
    c.In(g.BankrollGraphTop, -MoneyLimit, MoneyLimit, "the bankroll graph's top");
}

void CheckStatistics(RangeCheck& c, const GameFileImage& g)
{
    for (int e = 0; e < RollEventCount; ++e)
        for (int column = 0; column < SeatPeriodCount; ++column)
            c.Count(g.RollEventCounts[static_cast<std::size_t>(column + SeatPeriodCount * e)], column, "a roll event count");
    for (std::size_t k = 0; k < g.ComeOutStats.size(); ++k)
        c.Count(g.ComeOutStats[k], static_cast<int>(k % SeatPeriodCount), "a come-out count");
    for (int column = 0; column < SeatPeriodCount; ++column)
        for (auto* table : {&g.HandCount, &g.RollsPlayed, &g.MostRollsInHand, &g.MostComeOutRollsInHand, &g.MostPassesInHand,
                            &g.MostMissesInHand})
            c.Count((*table)[static_cast<std::size_t>(column)], column, "a hand count");
    // The gaps and their histogram start afresh with every session.
    for (std::int32_t gap : g.RollsSinceEvent) c.In(gap, 0, SessionRollLimit, "a rolls-since count");
    for (std::int32_t count : g.RollGapHistogram) c.In(count, 0, SessionRollLimit, "a roll gap count");
    for (std::int32_t tally : {g.HandComeOutRolls, g.HandPasses, g.HandMisses, g.RollsWithoutSeven})
        c.In(tally, 0, SessionRollLimit, "a hand tally");
    c.In(g.AllSmallTallHits, 0, 0x1FFC, "the All Small/All Tall hits");   // one bit per total 2..12
}

// The settings that no other check covers: what the windows can store.
void CheckWindowSettings(RangeCheck& c, const GameFileImage& g)
{
    // Flags need no check: the reader takes any value but 0 as set.
    c.In(g.SessionsLogStatistic, 0, 31, "the Sessions Log statistic");
    c.In(g.RollFreqsItem, 0, 87, "the Roll Frequencies item");
    c.In(g.DicePadOptions, 0, 127, "the dice pad options");
    c.In(g.RollTotalsScrollX, 0, 660, "the Roll Totals scroll position");
    c.In(g.RollTotalsScrollY, 0, 400, "the Roll Totals scroll position");
    // The lines take no texture: neither the Colors page nor a colour scheme gives them one.
    c.In(g.TableTextures[1], 0, 0, "the texture of the lines");
}

}  // namespace

bool CheckGameFileValues(const GameFileImage& image, std::string& error)
{
    error.clear();
    RangeCheck c{error};
    CheckRules(c, image);
    CheckBets(c, image);
    CheckStatistics(c, image);
    CheckWindowSettings(c, image);
    return !c.Fails();
}
