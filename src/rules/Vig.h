// The commission of Buy (37..42) and Lay (1..6) bets: the vig of a bet amount, and keeping
// the vig held on a bet in step with its amount.
#pragma once

#include "core/BetNames.h"
#include "core/Types.h"
#include "rules/RulesState.h"

// Rules.BuyVigAmount / Rules.LayVigAmount = the vig of a whole bet of that amount; 0 for
// any other slot or a rate of 0.
void FigureBuyVig(BetSlot slot, Money amount);
void FigureLayVig(BetSlot slot, Money amount);

// Whether the slot is a Buy or Lay bet, one VigHeldOn holds a vig for.
constexpr bool SlotHoldsVig(BetSlot slot) { return InGroup(slot, SlotBuy4) || InGroup(slot, SlotLay4); }
// The vig held on the seat's Buy or Lay bet (a reference into BuyVigPaid / LayVigPaid);
// nullptr for other slots.
inline Money* VigHeldOn(SeatIndex seat, BetSlot slot)
{
    if (InGroup(slot, SlotBuy4)) return &Rules.BuyVigPaid[SeatNumberIndex(seat, slot - SlotBuy4)];
    if (InGroup(slot, SlotLay4)) return &Rules.LayVigPaid[SeatNumberIndex(seat, slot - SlotLay4)];
    return nullptr;
}
// Whether the slot's vig is paid up front and held on the layout.
bool VigChargedOnAllBets(BetSlot slot);

// After a change of a Buy or Lay bet: the vig held follows the new amount, the rail pays or
// gets back the difference when the vig is charged on all bets, and the player is told.
void KeepVigInStep(SeatIndex seat, BetSlot slot);
