// The stages of one roll, called by RollDice in this order: the betting-turn narration,
// (the dice), the stick-person calls and the counting of the roll, the outcome and the
// point, the settlement of every bet; then the end of a hand and passing the dice.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

// What the players changed since the last roll, written to the Events Log (EventsLogOn).
void NarrateBettingTurn();

// The stick-person's call of the total and the hard way (not in Hyper-Drive).
void PlayRollCalls();
// Hand and roll counters, every roll event, the rolls since each event, the trackers of
// the multi-roll propositions.
void CountRoll();

// Pass, miss, point established; the point; the hand's tallies and their calls.
void DecideOutcome();

// Every bet of every seat that the roll decides, in the fixed order; Come and Don't Come
// bets moved to their numbers.
void SettleRoll();
// RollDice starts: its first settlement makes the set of held slots afresh.
void ForgetSlotsMarkedAtLastSettlement();

// Settles one bet of the seat at the settlement position (1..8 stand for the seats 1, 8, 2,
// 7, 3, 6, 4, 5) with the result (1, -1, 2, -2).
void SettleOneBet(std::int32_t position, SettleResult result, BetSlot slot);
// The same for the seat (1..8) itself, its position known, and its bet on the slot
// (1..LastTableBet), amount, not 0: the settlement order calls it for the seats that have
// money on the bet.
void SettleHeldBet(SeatIndex seat, SettleResult result, BetSlot slot, Money amount);

// Moves the dice to the next player who will shoot. mode 0: after a seven-out; 1: asked
// for (messages, Events Log); 2: the shooter has left the table.
void PassTheDice(std::int32_t mode);

// The seat behind a settlement position.
inline constexpr SeatIndex SeatsInSettlementOrder[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
constexpr SeatIndex SeatOfPosition(std::int32_t position)
{
    return position >= 1 && position <= 8 ? SeatsInSettlementOrder[position] : 0;
}

// What the Winner dialog (frmSettleBet) shows for the bet being settled: SettleOneBet fills
// it, when the seat's rule is to ask and Hyper-Drive is off, before the handlers show it.
struct WinnerRow {
    std::string Text;            // lblWonBet
    Money Value = 0;             // lblWonBetType shows "$" + FormatNumberWithCommas(Value)
    bool Visible = false;
    bool Marked = false;         // tag "1": the buttons go below the lowest marked row
    bool DarkRed = false;        // value in colour 192
};
struct WinnerDialogTexts {
    std::string Caption;
    std::int32_t HelpId = 0;
    WinnerRow Rows[5];
};
extern WinnerDialogTexts WinnerTexts;

// The calls the settlement order makes; tests watch the order through them.
extern void (*SettleBetCall)(std::int32_t position, SettleResult result, BetSlot slot);
extern void (*MoveBetCall)(SeatIndex seat, BetSlot from, BetSlot to);
