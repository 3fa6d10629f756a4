// The payoff of a decided bet: the record that applies to the decision, the exact signed
// result with the vig taken off (Rules.PayoffAmount), that result floored to whole table
// units (Rules.NetPayoff, the amount credited), and the ratio used left in Game.Payoffs[0].
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/Types.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"
#include "rules/Vig.h"

// Every decision step by step: what FigurePayoff figures.
Money FigurePayoffOfDecision(SeatIndex seat, BetSlot slot, SettleResult result, Money amount);
// The payoff floored to whole table units, as NetPayoff takes it.
Money NetOfPayoff(Money payoff);

// Step 1 of a win: the working record takes the ratio of the record it is paid at.
inline void UseRatio(PayoffRecord& working, const PayoffRecord& from)
{
    working.Pays = from.Pays;
    working.ToFlag = from.ToFlag;
    working.PaysTo = from.PaysTo;
}
// Step 2 of a win: the payoff at that ratio (none at a ratio "to 0").
// Beyond MoneyLimit the payoff is that limit: a roll settles every bet whatever it pays.
inline Money PayoffAtRatio(Money amount, const PayoffRecord& r) { return r.PaysTo != 0 ? MoneyMulDivLimited(amount, r.Pays, r.PaysTo) : 0; }

// Step 1 of a loss: the working record pays -1 for 1.
inline void UseLossRatio(PayoffRecord& working, const PayoffRecord& own)
{
    working.Pays = Dollars(-1);
    working.ToFlag = own.ToFlag;
    working.PaysTo = Dollars(1);
}

// Step 2 of a loss: the amount taken away.
inline Money LossPayoff(Money amount) { return MoneyMulDiv(amount, Dollars(-1), Dollars(1)); }

// Step 6: the payoff and its net (a payoff of whole dollars at a $1 unit is its own net).
inline Money SetPayoff(Money payoff)
{
    Rules.PayoffAmount = payoff;
    Rules.NetPayoff = TableUnit() == MoneyScale && IsWholeMoney(payoff) ? payoff : NetOfPayoff(payoff);
    return Rules.NetPayoff;
}

// The slots whose wins are paid from another record than their own (the Field's decisions,
// won or lost, too): the cases of the step that looks for it.
inline constexpr BetSlot SlotsPaidAtOtherRecord[] = {SlotPassLine, SlotPassLineOdds, SlotDontPass, SlotDontPassOdds,
                                                     SlotCAndE,    SlotHorn,         SlotWorld,    SlotSevenPoint7,
                                                     SlotMidway,   SlotFire,         SlotField};

// What the steps of a decision come to, by table bet: a plain loss (the amount taken away: not
// the Field, no vig to give up) and a plain win (paid at its own ratio: no vig, no other record).
enum : unsigned char { PayoffWayOtherRecord = 1, PayoffWayPlainLoss = 2, PayoffWayPlainWin = 4 };
inline constexpr std::array<unsigned char, LastTableBet + 1> PayoffWaysOfSlot = [] {
    std::array<unsigned char, LastTableBet + 1> ways{};
    for (BetSlot slot : SlotsPaidAtOtherRecord) ways[static_cast<std::size_t>(slot)] = PayoffWayOtherRecord;
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        unsigned char& way = ways[static_cast<std::size_t>(slot)];
        if (slot != SlotField && !SlotHoldsVig(slot)) way |= PayoffWayPlainLoss;
        if ((way & PayoffWayOtherRecord) == 0 && !SlotHoldsVig(slot)) way |= PayoffWayPlainWin;
    }
    return ways;
}();
inline unsigned PayoffWaysOf(BetSlot slot) { return static_cast<unsigned>(slot) <= LastTableBet ? PayoffWaysOfSlot[static_cast<std::size_t>(slot)] : 0; }

// result: 1 or 2 a win, -1 or -2 a loss (7 Point 7: 1 won on the come-out, 2 on a point);
// amount: the bet being decided. Returns NetPayoff.
inline Money FigurePayoff(SeatIndex seat, BetSlot slot, SettleResult result, Money amount)
{
    // Kept in line where a bet is settled: most decisions are plain. A plain loss: steps 3 to 5
    // leave its payoff, the amount itself taken away, as it is (and for any amount but the
    // lowest the loss needs no rounding). A plain win: steps 3 to 5 leave the payoff at its own
    // ratio as it is.
    const unsigned ways = RulesShortcutsOn ? PayoffWaysOf(slot) : 0;
    if (result <= 0 && (ways & PayoffWayPlainLoss) != 0 && amount != INT64_MIN) {
        UseLossRatio(Game.Payoffs[0], Game.Payoffs[slot]);
        return SetPayoff(LossPayoff(amount));
    }
    if (result > 0 && (ways & PayoffWayPlainWin) != 0) {
        const PayoffRecord& own = Game.Payoffs[slot];
        UseRatio(Game.Payoffs[0], own);
        return SetPayoff(PayoffAtRatio(amount, own));
    }
    return FigurePayoffOfDecision(seat, slot, result, amount);
}
