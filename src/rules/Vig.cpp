#include "rules/Vig.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "rules/MoneyMath.h"
#include "rules/Notices.h"
#include "rules/RulesState.h"

namespace {

constexpr bool IsBuy(BetSlot slot) { return InGroup(slot, SlotBuy4); }
constexpr bool IsLay(BetSlot slot) { return InGroup(slot, SlotLay4); }

Money RoundVig(Money v, std::int32_t rounding)
{
    const Money unit = TableUnit();
    if (unit <= 0) return v;
    const Money whole = FloorDiv(v, unit);
    const Money rest = v - whole * unit;               // q - Int(q), in money
    switch (rounding) {
    case VigRoundedDown: return whole * unit;
    case VigRoundedUp: return rest == 0 ? v : (whole + 1) * unit;
    default: return 2 * rest > unit ? (whole + 1) * unit : whole * unit;   // half rounds down
    }
}

Money AtLeastOneUnit(Money v, Money amount)
{
    const Money unit = TableUnit();
    return (v < unit && amount > 0) ? unit : v;
}

}  // namespace

void FigureBuyVig(BetSlot slot, Money amount)
{
    Rules.BuyVigAmount = 0;
    if (Rules.BuyVigRate == 0 || !IsBuy(slot)) return;
    Money v = MoneyMul(amount, Rules.BuyVigRate);
    v = RoundVig(v, Rules.BuyVigRounding);
    Rules.BuyVigAmount = AtLeastOneUnit(v, amount);
}

void FigureLayVig(BetSlot slot, Money amount)
{
    Rules.LayVigAmount = 0;
    if (Rules.LayVigRate == 0 || !IsLay(slot)) return;
    const PayoffRecord& r = Game.Payoffs[slot];
    if (r.PaysTo <= 0) return;
    // The vig is figured on what the Lay bet would win, at most the largest bet: a payoff
    // raised after the bet was made can make the win of a large bet pass what a Money holds.
    Money v = MoneyMulLimited(Rules.LayVigRate, MoneyMulDivLimited(amount, r.Pays, r.PaysTo));
    if (v < 0) return;
    v = RoundVig(v, Rules.LayVigRounding);
    Rules.LayVigAmount = std::min(AtLeastOneUnit(v, amount), LargestBet);
}

bool VigChargedOnAllBets(BetSlot slot)
{
    if (IsBuy(slot)) return Rules.BuyVigOnAllBets != 0;
    if (IsLay(slot)) return Rules.LayVigOnAllBets != 0;
    return false;
}

void KeepVigInStep(SeatIndex seat, BetSlot slot)
{
    Money* held = VigHeldOn(seat, slot);
    if (held == nullptr) return;
    const bool onAll = VigChargedOnAllBets(slot);

    // Steps 1 and 2. The vig of the new amount replaces the vig held.
    const Money oldVig = *held;
    const Money amount = Game.BetAmounts[SeatSlotIndex(seat, slot)];
    Money newVig = 0;
    if (IsBuy(slot)) {
        FigureBuyVig(slot, amount);
        newVig = Rules.BuyVigAmount;
    } else {
        FigureLayVig(slot, amount);
        newVig = Rules.LayVigAmount;
    }
    *held = newVig;

    // Step 3. Paid from, or returned to, the rail at once.
    if (onAll) Game.CurrentBetsTotal[seat] += newVig - oldVig;

    // Step 4. The notice.
    if (Game.HyperDriveActive != 0 || newVig == oldVig) return;
    std::string text = (onAll ? "Total vig charge $" : "If you win, the vig charge will be $") + FormatNumberWithCommas(newVig);
    if (oldVig > 0) {
        if (newVig > oldVig)
            text = "Vig increased by $" + FormatNumberWithCommas(newVig - oldVig) + CR + CR + text;
        else if (newVig != 0 && newVig < oldVig)
            text = "Vig decreased by $" + FormatNumberWithCommas(oldVig - newVig) + CR + CR + text;
        else if (newVig == 0 && onAll)
            text = "Vig charge returned $" + FormatNumberWithCommas(oldVig);
    }
    if (newVig > 0 || onAll)
        ShowNotice(SeatNoticeText(seat, text), BetTitle(slot), IsBuy(slot) ? 225 : 1, NoticeCharges);
}
