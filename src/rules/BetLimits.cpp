#include "rules/BetLimits.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"

namespace {

using Wide = __int128;

// The one-roll bets whose payoffs make up the split bets (each part carries an equal share).
constexpr BetSlot HornParts[] = {SlotTwo, SlotThree, SlotEleven, SlotTwelve};
constexpr BetSlot WorldParts[] = {SlotTwo, SlotThree, SlotEleven, SlotTwelve, SlotSeven};
constexpr BetSlot CAndEParts[] = {SlotCraps, SlotEleven};

// Whether two lists of terms are the same, compared in line (these checks run on every rebet).
template <std::size_t N>
bool SameTerms(const std::array<Money, N>& a, const std::array<Money, N>& b)
{
    Money differ = 0;
    for (std::size_t i = 0; i < N; ++i) differ |= a[i] ^ b[i];
    return differ == 0;
}

Money Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

// The ratio Pays / PaysTo of a record, held as Money; false when it is not above 0.
bool PositiveRatio(const PayoffRecord& r, Money& ratio)
{
    if (r.PaysTo <= 0 || r.Pays <= 0) return false;
    ratio = MoneyDiv(r.Pays, r.PaysTo);
    return ratio > 0;
}

// MaxPropBetPayoff / v, or the fallback when v is not above 0.
Money PropMaximum(Money v, Money fallback)
{
    if (v <= 0) return fallback;
    return MoneyDiv(Rules.MaxPropBetPayoff, v);
}

// x x paysTo / pays of a record (the amount laid to win x), at most the largest bet (a ratio
// far below 1 to 1 can ask for more than a Money holds); the fallback for a ratio not above 0.
Money LaidForWin(Money x, const PayoffRecord& r, Money fallback)
{
    if (r.Pays <= 0 || r.PaysTo <= 0) return fallback;
    return std::min(MoneyMulDivLimited(x, r.PaysTo, r.Pays), LargestBet);
}

// The largest split-bet ratio of the given one-roll records, less the parts that lose: the
// net win per unit when the best-paying part wins.
Money SplitBetRatio(std::span<const BetSlot> parts, Money fallback)
{
    const int divisor = static_cast<int>(parts.size());
    Money v = 0;
    bool any = false;
    for (BetSlot s : parts) {
        Money ratio = 0;
        if (PositiveRatio(Game.Payoffs[s], ratio) && (!any || ratio > v)) {
            v = ratio;
            any = true;
        }
    }
    if (!any) return fallback;
    // v / divisor - (divisor - 1) / divisor, each step held as Money.
    v = MoneyDiv(v, Dollars(divisor)) - MoneyDiv(Dollars(divisor - 1), Dollars(divisor));
    return PropMaximum(v, fallback);
}

// The odds multiple of an odds slot (the point's for the line odds; the last one otherwise).
Money OddsMultiple(BetSlot o)
{
    int number = 0;
    if (o == SlotPassLineOdds || o == SlotDontPassOdds) number = Game.Point;
    else number = NumberOfSlot(o);
    switch (number) {
    case 6: case 8: Rules.OddsMultipleInEffect = Rules.OddsAllowed68; break;
    case 5: case 9: Rules.OddsMultipleInEffect = Rules.OddsAllowed59; break;
    case 4: case 10: Rules.OddsMultipleInEffect = Rules.OddsAllowed410; break;
    default: break;
    }
    return Rules.OddsMultipleInEffect;
}

// Whether k / b x a / c comes to a whole number (all Money; the quotient is exact).
bool WholeOtherSide(Money k, Money a, Money b, Money c)
{
    const Wide den = static_cast<Wide>(b) * c;
    if (den == 0) return false;
    return (static_cast<Wide>(k) * a) % den == 0;
}

Wide AbsWide(Wide x) { return x < 0 ? -x : x; }

Wide GcdWide(Wide x, Wide y)
{
    while (y != 0) {
        const Wide r = x % y;
        x = y;
        y = r;
    }
    return x;
}

// x y mod n, for x and y in 0..n-1 and n below 2^125, by doubling (the product itself may not
// fit in 128 bits).
Wide MulModWide(Wide x, Wide y, Wide n)
{
    Wide r = 0;
    for (; y > 0; y >>= 1) {
        if ((y & 1) != 0 && (r += x) >= n) r -= n;
        if ((x += x) >= n) x -= n;
    }
    return r;
}

// The inverse of x modulo n, x and n coprime (n >= 1).
Wide InverseModWide(Wide x, Wide n)
{
    Wide r0 = n, r1 = x % n, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const Wide q = r0 / r1;
        const Wide r2 = r0 - q * r1, t2 = t0 - q * t1;
        r0 = r1;
        r1 = r2;
        t0 = t1;
        t1 = t2;
    }
    t0 %= n;
    return t0 < 0 ? t0 + n : t0;
}

}  // namespace

Money SearchWholeOtherSide(Money from, Money limit, Money a, Money b, Money c)
{
    constexpr Money Step = Dollars(1);
    // The first steps one by one: the usual search ends among them.
    Money k = from;
    for (int i = 0; i < 16; ++i, k += Step)
        if (WholeOtherSide(k, a, b, c) || k >= limit) return k;
    // Then from the congruence: j steps on, k + j x Step comes to whole checks where
    // j x (Step x a) == -(k x a) (mod b x c). The first such j below the steps to the limit
    // is where the search stops; without one it stops at the first amount at or above the limit.
    const Money toLimit = static_cast<Money>((static_cast<Wide>(limit) - k + Step - 1) / Step);
    const Wide n = AbsWide(static_cast<Wide>(b) * c);
    if (n == 0) return k + toLimit * Step;
    const Wide aa = AbsWide(a);
    const Wide s = Step * aa % n;
    Wide t = -(static_cast<Wide>(k) * aa) % n;
    if (t < 0) t += n;
    const Wide g = GcdWide(s, n);
    if (t % g != 0) return k + toLimit * Step;
    const Wide m = n / g;
    const Wide j = m == 1 ? 0 : MulModWide(t / g % m, InverseModWide(s / g, m), m);
    return j < toLimit ? k + static_cast<Money>(j) * Step : k + toLimit * Step;
}

namespace {

// The maximum of a bet that is not an odds bet: it depends on the table alone (the unit, the
// limits and the payoff ratios), not on the seat's other bets.
Money FigureTableMaximum(BetSlot slot, Money unit)
{
    const Money tableMax = FloorToUnit(Rules.MaxBet, unit);
    const auto& p = Game.Payoffs;
    Money x = tableMax;
    if (slot >= SlotLay4 && slot <= SlotLay4 + 5) {
        x = LaidForWin(x, p[slot], tableMax);
    } else if (slot == SlotHorn) {
        x = SplitBetRatio(HornParts, tableMax);
    } else if (slot == SlotWorld) {
        x = SplitBetRatio(WorldParts, tableMax);
    } else if (slot == SlotCAndE) {
        x = SplitBetRatio(CAndEParts, tableMax);
    } else if (slot >= SlotHard4 && slot <= SlotPoint7) {
        Money ratio = 0;
        x = PositiveRatio(p[slot], ratio) ? PropMaximum(ratio, tableMax) : tableMax;
    } else if (slot == SlotSevenPoint7) {
        Money v = 0, r2 = 0;
        const bool one = PositiveRatio(Game.SevenPoint7PayoffTable[1], v);
        const bool two = PositiveRatio(Game.SevenPoint7PayoffTable[2], r2);
        if (two && (!one || r2 > v)) v = r2;
        x = (one || two) ? PropMaximum(v, tableMax) : tableMax;
    } else if (slot == SlotFire) {
        x = FloorToUnit(Rules.MaxFireBet, unit);
    }
    return x;
}

// Whether a slot's maximum is the table maximum alone: no Lay bet, proposition, split bet or
// Fire bet (FigureTableMaximum reads the unit and the maximum bet for it, nothing else).
bool TableMaximumAlone(BetSlot slot)
{
    return !(slot >= SlotLay4 && slot <= SlotLay4 + 5) && !(slot >= SlotHard4 && slot <= SlotSevenPoint7) && slot != SlotFire;
}

template <class Visit>
void VisitRecordTerms(const PayoffRecord& r, Visit visit)
{
    visit(r.Pays);
    visit(r.PaysTo);
}

// The terms of a slot whose maximum is the table maximum alone, in the order every slot but the
// Fire bet's begins with.
template <class Visit>
void VisitTableMaximumTerms(Money unit, Visit visit)
{
    visit(unit);
    visit(Rules.MaxBet);
}

// Every term FigureTableMaximum reads for a slot, in a fixed order: the unit, then the limits
// and the payoff terms of the records the slot's ratio comes from.
template <class Visit>
void VisitTermsOfTableMaximum(BetSlot slot, Money unit, Visit visit)
{
    if (slot == SlotFire) {
        visit(unit);
        visit(Rules.MaxFireBet);
        return;
    }
    VisitTableMaximumTerms(unit, visit);
    if (TableMaximumAlone(slot)) return;
    if (slot >= SlotLay4 && slot <= SlotLay4 + 5) return VisitRecordTerms(Game.Payoffs[slot], visit);
    visit(Rules.MaxPropBetPayoff);
    const auto addParts = [&](std::span<const BetSlot> parts) {
        for (BetSlot part : parts) VisitRecordTerms(Game.Payoffs[part], visit);
    };
    if (slot == SlotHorn) addParts(HornParts);
    else if (slot == SlotWorld) addParts(WorldParts);
    else if (slot == SlotCAndE) addParts(CAndEParts);
    else if (slot == SlotSevenPoint7) {
        VisitRecordTerms(Game.SevenPoint7PayoffTable[1], visit);
        VisitRecordTerms(Game.SevenPoint7PayoffTable[2], visit);
    } else VisitRecordTerms(Game.Payoffs[slot], visit);
}

// The terms of a slot, unused places 0 (one more place than the World bet's 13 needs: a kept
// maximum then takes 128 bytes, which the rebets index by a shift).
using TableMaximumTerms = std::array<Money, 4 + 2 * std::size(WorldParts)>;

TableMaximumTerms TermsOfTableMaximum(BetSlot slot, Money unit)
{
    TableMaximumTerms terms{};
    std::size_t n = 0;
    VisitTermsOfTableMaximum(slot, unit, [&](Money term) { terms[n++] = term; });
    return terms;
}

// Whether the terms kept for a slot are its terms now, compared in line.
bool SameTermsOfTableMaximum(const TableMaximumTerms& kept, BetSlot slot, Money unit)
{
    Money differ = 0;
    std::size_t n = 0;
    VisitTermsOfTableMaximum(slot, unit, [&](Money term) { differ |= term ^ kept[n++]; });
    return differ == 0;
}

// The same for a slot whose maximum is the table maximum alone (the list
// VisitTermsOfTableMaximum gives it), without the tests of the slot.
bool SameTableMaximumTerms(const TableMaximumTerms& kept, Money unit)
{
    Money differ = 0;
    std::size_t n = 0;
    VisitTableMaximumTerms(unit, [&](Money term) { differ |= term ^ kept[n++]; });
    return differ == 0;
}

// Whether a slot's table maximum is kept, and then what it was figured from: the unit and the
// maximum bet alone, or more.
enum class KeptTerms : std::uint8_t { None, TableMaximumAlone, More };

// A slot's table maximum with the terms it was figured from.
struct TableMaximum {
    KeptTerms kind = KeptTerms::None;
    TableMaximumTerms terms{};
    Money amount = 0;
};
static_assert(sizeof(TableMaximum) == 128);
std::array<TableMaximum, 101> TableMaximumMemo;

// By slot, the Hyper-Drive settlement (its TableMaximaSerial) in which the kept maximum was
// last found to follow its terms; at first a value the serial never reaches.
std::array<std::uint64_t, 101> TableMaximumCheckedIn = [] {
    std::array<std::uint64_t, 101> never{};
    never.fill(~std::uint64_t{0});
    return never;
}();

// The kept maximum of a slot, just found to follow its terms: in a Hyper-Drive settlement it
// holds for the rest of it (a short way, which the tests turn off with the others).
void NoteTableMaximumChecked(BetSlot slot)
{
    if ((TableMaximaSerial & 1) != 0 && Game.HyperDriveActive != 0 && RulesShortcutsOn)
        TableMaximumCheckedIn[static_cast<std::size_t>(slot)] = TableMaximaSerial;
}

// The press unit candidates c[i] x I / c[1] of one payoff record's increment I, figured as
// the search first reaches them and kept with the increment and denominations they came from.
// The press unit the search found last, with the bet it was found for.
struct PressUnits {
    Money increment = 0;
    std::array<Money, 6> denominations{};
    std::array<Money, 6> unit{};
    unsigned known = 0;     // bit i: unit[i] figured
    bool lastKnown = false;
    Money lastBet = 0;
    Money lastUnit = 0;
};
std::array<PressUnits, 101> PressUnitMemo;

// Whether the unit found last was found for this bet with these terms (checked on every decision).
bool SameLastPressUnit(const PressUnits& units, Money increment, Money bet)
{
    return units.lastKnown && ((units.increment ^ increment) | (units.lastBet ^ bet)) == 0 &&
           SameTerms(units.denominations, Game.CheckDenominations);
}

// The press unit of a bet: the largest candidate below the bet that divides it, else I.
Money SearchPressUnit(PressUnits& units, Money increment, Money bet)
{
    const auto& c = Game.CheckDenominations;
    if (units.increment != increment || !SameTerms(units.denominations, c)) {
        units.increment = increment;
        units.denominations = c;
        units.known = 0;
        units.lastKnown = false;
    }
    if (units.lastKnown && units.lastBet == bet) return units.lastUnit;
    Money p = increment;
    for (int i = 5; i >= 1; --i) {
        const auto at = static_cast<std::size_t>(i);
        if ((units.known & (1u << i)) == 0) {
            // Limited: a large check times a large increment lies beyond a Money.
            units.unit[at] = c[1] > 0 ? MoneyMulDivLimited(c[i], increment, c[1]) : increment;
            units.known |= 1u << i;
        }
        p = units.unit[at];
        if (p > 0 && p < bet && bet % p == 0) break;
        p = increment;     // none found so far: the last one tried, I itself
    }
    units.lastKnown = true;
    units.lastBet = bet;
    units.lastUnit = p;
    return p;
}

[[gnu::noinline]] Money SearchRecordedPressUnit(PressUnits& units, Money increment, Money bet)
{
    return SearchPressUnit(units, increment, bet);
}

// A slot without a payoff record: no increment, nothing kept.
[[gnu::noinline]] Money SearchUnrecordedPressUnit(Money bet)
{
    PressUnits units;
    return SearchPressUnit(units, 0, bet);
}

}  // namespace

Money RoundToUnit(Money amount, Money unit)
{
    if (unit == 0) return 0;
    // r = amount / unit, compared exactly: r <= 0.5 gives 0.
    const Wide twice = 2 * static_cast<Wide>(amount);
    const bool atMostHalf = unit > 0 ? twice <= unit : twice >= unit;
    if (atMostHalf) return 0;
    if (amount % unit == 0) return amount;
    const Money units = FloorDiv(amount, unit) + 1;
    return units * unit;
}

Money FigureMaxOdds(BetSlot o, Money flat, Money a, Money b)
{
    const Money unit = TableUnit();
    const Money tableMax = FloorToUnit(Rules.MaxBet, unit);
    const Money m = OddsMultiple(o);
    // The products are limited: a large flat bet times a large multiple lies beyond a Money, and
    // the odds' own maximum (at most the largest odds bet) is far below the limit.
    const Money m0 = MoneyMulLimited(m, flat);
    Money x = m0;

    int method = Rules.OddsCalcMethod;
    if (method == OddsAutoSelect) {
        if (!IsWholeMoney(m)) method = OddsNoPush;
        else if (m == Dollars(1)) method = OddsSingleOdds;
        else if (m == Dollars(3)) method = OddsFlatSingleOddsX;
        else method = OddsColorPush;
    }
    const auto& c = Game.CheckDenominations;

    switch (method) {
    case OddsNoPush:
        break;
    case OddsMinorPush: {
        const Money w = MoneyMulLimited(unit, b);
        if (w <= 0) { x = tableMax; break; }
        const Money t = FloorToUnit(m0, w);
        x = (t < m0 && t + w < MoneyMulLimited(m + Dollars(1), flat)) ? t + w : t;
        if (x == 0) x = m0;
        break;
    }
    case OddsColorPush: {
        const Money limit = MoneyMulLimited(m + Dollars(1), flat);
        std::array<Money, 6> k{};
        for (int i = 5; i >= 1; --i) {
            k[i] = m0;
            if (c[i] > 0 && flat / c[i] > 1) {
                // Raised a whole money unit at a time until the other side of the odds comes
                // to whole checks of this value. A candidate that reaches the limit is refused
                // anyway, so the search stops there, and a search that found nothing below
                // the limit leaves the candidate unraised.
                k[i] = SearchWholeOtherSide(k[i], limit, a, b, c[i]);
                if (!WholeOtherSide(k[i], a, b, c[i])) k[i] = m0;
            }
        }
        auto inside = [&](Money ki) { return m0 < ki && ki < limit; };
        if (inside(k[5]) && flat % Dollars(100) == 0) x = k[5];
        else if (inside(k[4]) && flat % Dollars(25) == 0) x = k[4];
        else if (inside(k[3]) && flat % Dollars(5) == 0) x = k[3];
        else if (inside(k[2])) x = k[2];
        else x = k[1];
        break;
    }
    case OddsSingleOdds:
        for (int i = 1; i <= 5; ++i) {
            if (c[i] <= 0) continue;
            const Money count = Dollars(FloorDiv(m0, c[i]));
            x = std::max(x, MoneyMulLimited(RoundToUnit(count, b), c[i]));
        }
        break;
    case OddsFlatSingleOddsX:
        for (int i = 1; i <= 5; ++i) {
            if (c[i] <= 0) continue;
            const Money count = Dollars(FloorDiv(flat, c[i]));
            x = std::max(x, MoneyMulLimited(MoneyMulLimited(RoundToUnit(count, b), c[i]), m));
        }
        break;
    default:
        x = 0;
        break;
    }

    const Money cap = FloorToUnit(Rules.MaxOddsBet, unit);
    if (x > cap) x = cap;
    x = FloorToUnit(x, unit);
    Rules.MaxBetInEffect = x;
    return x;
}

namespace {

// The odds slots (13..18, 25..30, 44 and 47, all below 64) as bits, so that the rebets' way in
// needs one test for them.
constexpr std::uint64_t OddsSlotBits = [] {
    std::uint64_t bits = 0;
    for (BetSlot slot = 0; slot < 64; ++slot)
        if (IsOddsSlot(slot)) bits |= std::uint64_t{1} << slot;
    return bits;
}();

// The maximum of an odds bet (it depends on the flat bet behind it) or of a slot past the memo.
[[gnu::noinline]] Money FigureMaxBetOfOddsOrOther(SeatIndex seat, BetSlot slot)
{
    const Money unit = TableUnit();
    const auto& p = Game.Payoffs;
    Money x = 0;
    if (slot == SlotPassLineOdds) {
        x = FigureMaxOdds(slot, Bet(seat, SlotPassLine), p[slot].Pays, p[slot].PaysTo);
    } else if (slot >= SlotComeOdds4 && slot <= SlotComeOdds4 + 5) {
        x = FigureMaxOdds(slot, Bet(seat, slot - 6), p[slot].Pays, p[slot].PaysTo);
    } else if (slot == SlotDontPassOdds || (slot >= SlotDontComeOdds4 && slot <= SlotDontComeOdds4 + 5)) {
        const Money tableMax = FloorToUnit(Rules.MaxBet, unit);
        const BetSlot flat = slot == SlotDontPassOdds ? SlotDontPass : slot - 6;
        x = FigureMaxOdds(slot, Bet(seat, flat), p[slot].PaysTo, p[slot].Pays);
        x = LaidForWin(x, p[slot], tableMax);
    } else {
        x = FigureTableMaximum(slot, unit);
    }
    x = FloorToUnit(x, unit);
    Rules.MaxBetInEffect = x;
    return x;
}

// The table maximum figured again and kept with its terms; also Rules.MaxBetInEffect.
[[gnu::noinline]] Money RefigureTableMaximum(TableMaximum& memo, BetSlot slot, Money unit)
{
    memo.kind = KeptTerms::None;
    memo.amount = FloorToUnit(FigureTableMaximum(slot, unit), unit);
    memo.terms = TermsOfTableMaximum(slot, unit);
    memo.kind = TableMaximumAlone(slot) ? KeptTerms::TableMaximumAlone : KeptTerms::More;
    NoteTableMaximumChecked(slot);
    Rules.MaxBetInEffect = memo.amount;
    return memo.amount;
}

// Rebets come through here on every roll: the kept amount (floored to the unit, one of its
// terms) is figured again only when one of its terms has changed since the last time. Most
// slots' maximum is the table maximum alone, compared without the walk of the slot's kind.
[[gnu::noinline]] Money FigureKeptTableMaximum(TableMaximum& memo, BetSlot slot)
{
    const Money unit = TableUnit();
    const bool same = memo.kind == KeptTerms::TableMaximumAlone ? SameTableMaximumTerms(memo.terms, unit)
                                                               : memo.kind != KeptTerms::None && SameTermsOfTableMaximum(memo.terms, slot, unit);
    if (!same) [[unlikely]]
        return RefigureTableMaximum(memo, slot, unit);
    NoteTableMaximumChecked(slot);
    Rules.MaxBetInEffect = memo.amount;
    return memo.amount;
}

}  // namespace

Money FigureMaxBet(SeatIndex seat, BetSlot slot)
{
    const bool odds = slot >= 0 && slot < 64 && (OddsSlotBits >> slot & 1) != 0;
    if (odds || slot < 0 || slot >= static_cast<BetSlot>(TableMaximumMemo.size())) return FigureMaxBetOfOddsOrOther(seat, slot);
    // In a Hyper-Drive settlement the terms stand still (HeldTableMaxima): a slot whose kept
    // maximum was found to follow them once in it is taken as it stands for the other seats'
    // bets on it.
    const auto at = static_cast<std::size_t>(slot);
    if (TableMaximumCheckedIn[at] != TableMaximaSerial) return FigureKeptTableMaximum(TableMaximumMemo[at], slot);
#ifndef NDEBUG
    // A term written during a held settlement would leave a stale maximum: checked builds (the
    // sanitizer test run among them) compare the terms on every call.
    assert(TableMaximumMemo[at].kind != KeptTerms::None && SameTermsOfTableMaximum(TableMaximumMemo[at].terms, slot, TableUnit()) &&
           "a table maximum's term was written during a settlement");
#endif
    Rules.MaxBetInEffect = TableMaximumMemo[at].amount;
    return TableMaximumMemo[at].amount;
}

std::uint64_t TableMaximaSerial = 0;

void FigurePressUnit(SeatIndex seat, BetSlot slot)
{
    const Money bet = Bet(seat, slot);
    if (slot >= 0 && slot <= 100) {
        PressUnits& units = PressUnitMemo[static_cast<std::size_t>(slot)];
        const Money increment = Game.Payoffs[slot].PayoffIncrement;
        Rules.PressUnitAmount = SameLastPressUnit(units, increment, bet) ? units.lastUnit : SearchRecordedPressUnit(units, increment, bet);
        return;
    }
    Rules.PressUnitAmount = SearchUnrecordedPressUnit(bet);
}
