// The hand-over from a decided bet to what stays on it: the seat's winning-bet or
// losing-bet rule, or the Winner dialog (frmSettleBet) for a seat that handles its bets by
// hand; the win sound and the release of the vig a Buy or Lay bet held. The bet is the
// seat's Rules.SettlingSlot; the settlement has left PayoffAmount and NetPayoff.
#pragma once

#include <string>

#include "core/Types.h"

void HandleWonBet(SeatIndex seat);        // a win or a push (NetPayoff 0 or more)
// Whether the seat's rule for a won bet, as HandleWonBet would carry it out now, reads the
// press unit (Rules.PressUnitAmount, figured by the settlement just before).
bool WonBetRuleReadsPressUnit(SeatIndex seat);
void HandleLostBet(SeatIndex seat);       // NetPayoff below 0
// An odds bet that was not working when its flat bet was decided (44, 47, 25..30, 13..18).
void HandleReturnedBet(SeatIndex seat);

// Shows the Winner dialog for the seat (modal) and carries out the answer.
void LayoutSettleBetForm(SeatIndex seat);
// The dialog's answer: button 0..6 clicked with the choice part as the user left it in
// Rules.SettleDialog (frmSettleBet's cmdHandle click).
void AnswerSettleDialog(int button);

// Captions of the dialog's operator and unit buttons for their tags.
std::string OperatorCaption(std::int32_t tag);
std::string UnitsCaption(std::int32_t tag);
// The next tag of the operator button (3 back to 0).
std::int32_t NextOperatorTag(std::int32_t tag);
// The next tag of a unit button (6 back to 0; button 6 skips 1, "%").
std::int32_t NextUnitsTag(std::int32_t tag, int button);
