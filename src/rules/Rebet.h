// The actions that settle what stays on a decided bet (Rules.SettlingSlot of the seat): take
// it down, or re-bet it by one of seven rules. Each hands its change(s) to ChangeBet, so every
// table rule applies, then rebuilds the bet's checks and reports the net effect.
#pragma once

#include "core/Types.h"

void TakeDownSettledBet(SeatIndex seat);
void RebetSameBet(SeatIndex seat);
void RebetPressOneUnit(SeatIndex seat);
void RebetPressDouble(SeatIndex seat);
void RebetParlay(SeatIndex seat);
void RebetRemainder(SeatIndex seat);
// source 5..12: the seat's settle row source - 5.
void RebetModified(SeatIndex seat, int source);
void RebetAmountOrUnits(SeatIndex seat, int source);
