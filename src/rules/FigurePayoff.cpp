#include "rules/FigurePayoff.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "rules/MoneyMath.h"
#include "rules/PayoffTables.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"
#include "rules/Vig.h"

namespace {

using Wide = __int128;

// The Pass/Come or Don't record group of a point (first slot of the group), 0 for no point.
const PayoffRecord* PointRecord(BetSlot groupFirst, int point)
{
    const int k = PointNumberIndex(point);
    return k < 0 ? nullptr : &Game.Payoffs[groupFirst + k];
}

// A split bet: (amount / parts x Pays) / PaysTo - (parts - 1) x amount / parts, figured in
// floating point and rounded once.
Money SplitPayoff(Money amount, int parts, const PayoffRecord& r)
{
    const double a = MoneyToDouble(amount);
    const double paysTo = MoneyToDouble(r.PaysTo);
    if (paysTo == 0.0) return 0;
    return RoundToMoneyLimited((a / parts * MoneyToDouble(r.Pays)) / paysTo - (parts - 1) * a / parts);
}

const PayoffRecord* FieldRecord()
{
    const int row = FieldCombinationRow(Game.Die1, Game.Die2);
    return row >= 1 && row <= 21 && Game.Die1 + Game.Die2 == Game.DiceTotal ? &Game.FieldPayoffTable[row] : nullptr;
}

const PayoffRecord* MidwayRecord()
{
    switch (Game.DiceTotal) {
    case 6: return &Game.MidwayPayoffTable[Game.Die1 == 3 ? 1 : 2];
    case 7: return &Game.MidwayPayoffTable[3];
    case 8: return &Game.MidwayPayoffTable[Game.Die1 == 4 ? 5 : 4];
    default: return nullptr;
    }
}

// payoff / unit rounded to a ten-thousandth, then floored to whole units (unit > 0); in 64 bits
// for the usual amounts (128-bit division is slow), the same steps otherwise.
[[gnu::noinline]] Money NetOfUnit(Money payoff, Money unit)
{
    constexpr Money Small = Money{1} << 62;
    if (payoff > -Small / MoneyScale && payoff < Small / MoneyScale && unit < Small) {
        const Money num = payoff * MoneyScale;
        Money q = num / unit, r = num % unit;
        if (r < 0) { r += unit; q -= 1; }
        if (2 * r > unit || (2 * r == unit && (q & 1) != 0)) q += 1;
        const Money whole = q >= 0 ? q / MoneyScale : -((-q + MoneyScale - 1) / MoneyScale);
        return whole * unit;
    }
    const Wide num = static_cast<Wide>(payoff) * MoneyScale;
    Wide q = num / unit, r = num % unit;
    if (r < 0) { r += unit; q -= 1; }
    if (2 * r > unit || (2 * r == unit && (q & 1) != 0)) q += 1;
    const Wide whole = q >= 0 ? q / MoneyScale : -((-q + MoneyScale - 1) / MoneyScale);
    return static_cast<Money>(whole * unit);
}

}  // namespace

Money NetOfPayoff(Money payoff)
{
    const Money unit = TableUnit();
    if (unit <= 0) return payoff;
    if (unit == MoneyScale) {
        // A $1 unit: the quotient is exact, so the steps of NetOfUnit are a floor to whole dollars.
        Money whole = payoff / MoneyScale;
        if (payoff % MoneyScale < 0) whole -= 1;
        return whole * MoneyScale;
    }
    return NetOfUnit(payoff, unit);
}

namespace {

// Steps 4 and 5 of a win or a Field decision: the decisions paid from another record than
// their own take it into the working record, and their payoff at it; any other keeps `payoff`.
Money PayoffAtOtherRecord(BetSlot slot, SettleResult result, Money amount, Money payoff)
{
    PayoffRecord& working = Game.Payoffs[0];
    const int p = Game.PointBeforeRoll;
    const PayoffRecord* record = nullptr;
    int parts = 1;
    switch (slot) {
    case SlotPassLine: record = p == 0 ? &Game.Payoffs[SlotCome] : PointRecord(SlotCome4, p); break;
    case SlotPassLineOdds: record = PointRecord(SlotComeOdds4, p); break;
    case SlotDontPass: record = p == 0 ? &Game.Payoffs[SlotDontCome] : PointRecord(SlotDontCome4, p); break;
    case SlotDontPassOdds: record = PointRecord(SlotDontComeOdds4, p); break;
    case SlotCAndE:
        record = &Game.Payoffs[Game.DiceTotal == 11 ? SlotEleven : SlotCraps];
        parts = 2;
        break;
    case SlotHorn:
        record = &Game.Payoffs[Game.DiceTotal == 2 ? SlotTwo : Game.DiceTotal == 3 ? SlotThree : Game.DiceTotal == 11 ? SlotEleven : SlotTwelve];
        parts = 4;
        break;
    case SlotWorld:
        record = &Game.Payoffs[Game.DiceTotal == 2 ? SlotTwo : Game.DiceTotal == 3 ? SlotThree : Game.DiceTotal == 7 ? SlotSeven
                               : Game.DiceTotal == 11 ? SlotEleven : SlotTwelve];
        parts = 5;
        break;
    case SlotSevenPoint7:
        if (result == 1 || result == 2) record = &Game.SevenPoint7PayoffTable[result];
        break;
    case SlotMidway: record = MidwayRecord(); break;
    case SlotFire: {
        const int made = FirePointsMadeCount();
        if (made >= 0 && made <= 6) record = &Game.FirePayoffTable[made];
        break;
    }
    case SlotField: record = FieldRecord(); break;
    default: break;
    }
    if (record != nullptr) {
        UseRatio(working, *record);
        if (parts > 1) payoff = SplitPayoff(amount, parts, working);
        else payoff = PayoffAtRatio(amount, working);
    }
    return payoff;
}

}  // namespace

Money FigurePayoffOfDecision(SeatIndex seat, BetSlot slot, SettleResult result, Money amount)
{
    PayoffRecord& working = Game.Payoffs[0];
    const PayoffRecord& own = Game.Payoffs[slot];
    const bool win = result > 0;

    // Steps 1 and 2. The working record, and the payoff at it (a loss is the amount itself).
    Money payoff = 0;
    if (win) {
        UseRatio(working, own);
        payoff = PayoffAtRatio(amount, own);
    } else {
        UseLossRatio(working, own);
        payoff = LossPayoff(amount);
    }

    // Step 3. A winning Buy or Lay bet gives up its vig; a losing one too when it was paid up front.
    if (const Money* vig = VigHeldOn(seat, slot)) {
        if (payoff > 0 || VigChargedOnAllBets(slot)) payoff -= *vig;
    }

    // Steps 4 and 5. The decisions paid from another record.
    if ((win || slot == SlotField) && ((PayoffWaysOf(slot) & PayoffWayOtherRecord) != 0 || !RulesShortcutsOn))
        payoff = PayoffAtOtherRecord(slot, result, amount, payoff);

    return SetPayoff(payoff);
}
