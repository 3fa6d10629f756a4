// The actions that settle what stays on a decided bet (Rules.SettlingSlot of the seat): take
// it down, or re-bet it by one of seven rules. Each hands its change(s) to ChangeBet, so every
// table rule applies, then rebuilds the bet's checks and reports the net effect.
#pragma once

#include "core/GameState.h"
#include "core/Types.h"
#include "rules/ChangeBet.h"
#include "rules/RulesState.h"

void TakeDownSettledBet(SeatIndex seat);
// The bet made again the same: the rules applied again and, outside Hyper-Drive, the checks
// rebuilt and the net effect reported (RebetSameBetAtTable). In Hyper-Drive nothing is
// reported, and the rules applied again are all, taken in line on most decisions.
void RebetSameBetAtTable(SeatIndex seat);
inline void RebetSameBet(SeatIndex seat)
{
    if (Game.HyperDriveActive == 0) return RebetSameBetAtTable(seat);
    ApplyBetRulesAgain(seat, Rules.SettlingSlot);
}
void RebetPressOneUnit(SeatIndex seat);
void RebetPressDouble(SeatIndex seat);
void RebetParlay(SeatIndex seat);
void RebetRemainder(SeatIndex seat);
// source 5..12: the seat's settle row source - 5.
void RebetModified(SeatIndex seat, int source);
void RebetAmountOrUnits(SeatIndex seat, int source);
