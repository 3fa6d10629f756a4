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

// Step 1 of a loss: the working record pays -1 for 1.
inline void UseLossRatio(PayoffRecord& working, const PayoffRecord& own)
{
    working.Pays = Dollars(-1);
    working.ToFlag = own.ToFlag;
    working.PaysTo = Dollars(1);
}

// Step 2 of a loss: the amount taken away.
inline Money LossPayoff(Money amount) { return MoneyMulDiv(amount, Dollars(-1), Dollars(1)); }

// The table bets whose loss is plain: neither the Field (paid at its dice's record) nor a Buy
// or Lay bet (which may give up its vig).
inline constexpr std::array<bool, LastTableBet + 1> PlainLossSlots = [] {
    std::array<bool, LastTableBet + 1> plain{};
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) plain[static_cast<std::size_t>(slot)] = slot != SlotField && !SlotHoldsVig(slot);
    return plain;
}();

// result: 1 or 2 a win, -1 or -2 a loss (7 Point 7: 1 won on the come-out, 2 on a point);
// amount: the bet being decided. Returns NetPayoff.
inline Money FigurePayoff(SeatIndex seat, BetSlot slot, SettleResult result, Money amount)
{
    // Most decisions are losses of a bet without vig paid at its own record (every loss but the
    // Field's and the Buy and Lay bets'): steps 3 to 5 leave their payoff, the amount itself
    // taken away, as it is (and for any amount but the lowest the loss needs no rounding). Kept
    // in line where a bet is settled; a loss of whole dollars at a $1 unit is its own net.
    const bool plainLoss = RulesShortcutsOn && result <= 0 && static_cast<unsigned>(slot) <= LastTableBet &&
                           PlainLossSlots[static_cast<std::size_t>(slot)] && amount != INT64_MIN;
    if (!plainLoss) return FigurePayoffOfDecision(seat, slot, result, amount);
    UseLossRatio(Game.Payoffs[0], Game.Payoffs[slot]);
    const Money payoff = LossPayoff(amount);
    Rules.PayoffAmount = payoff;
    Rules.NetPayoff = TableUnit() == MoneyScale && IsWholeMoney(payoff) ? payoff : NetOfPayoff(payoff);
    return Rules.NetPayoff;
}
