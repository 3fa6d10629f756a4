// The decisions of the Configure dialog's Bets page: switching the optional bets on and off
// (taking their bets down first), the Buy and Lay vig with its refusal when a player cannot
// pay the up-front vig, and the list of bets working on the come-out roll.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

// --- Optional bets ------------------------------------------------------------------------

enum class OptionalBet { Big6And8, SpecialProps, Midway, Fire };

// The setting's current value (true on).
bool OptionalBetOn(OptionalBet bet);
// The bets of the option, in the order they are taken down per seat.
const std::vector<BetSlot>& OptionalBetSlots(OptionalBet bet);

// The click on the option's box, now checked (on) or clear. Switching off while a player has
// money on one of its bets asks first (Yes/No); No, or a bet that could not be taken down,
// keeps the option on (then the user is told) and the function returns false: the box must
// be checked again. Otherwise the setting is stored and the option's follow-up runs (Midway
// check positions, the centre display); the caller redraws the table.
bool SetOptionalBet(OptionalBet bet, bool on);

// --- Vigorish -----------------------------------------------------------------------------

enum class VigKind { Buy, Lay };

// The seat's money on the layout: its table bets 1..91 plus the vig of each kind charged up
// front, into Game.CurrentBetsTotal.
void TotalUpBets(SeatIndex seat);

// The refusal text, worded for one seated player or several, into Messages.MessageText.
std::string VigRefusalText();

// A change of the rate (a fraction: 0.05 for 5 %), the rounding (0..2) or the charge-all flag
// of one kind. The new value is stored and every seat's vig (for rate and rounding) and total
// refigured; when a seated player whose negative bankroll is not allowed can no longer cover
// the bets on the layout, the refusal is shown, the previous value, vig and totals come back
// and the function returns false.
bool ChangeVigRate(VigKind kind, Money rate);
bool ChangeVigRounding(VigKind kind, std::int32_t rounding);
bool ChangeVigOnAllBets(VigKind kind, bool onAll);

// The rate typed in a percentage box: "5" is 0.05, "4.5" 0.045, "" 0; and the text shown.
Money VigRateOfText(const std::string& percentText);
std::string VigRateText(Money rate);

// --- Working on the come-out roll ---------------------------------------------------------

// The 66 bets of the list, in slot order.
const std::vector<BetSlot>& ComeOutListSlots();
// A list item: the bet's name and " - Yes" or " - No".
std::string YesNoItemText(BetSlot slot, bool yes);
// Whether an item's text reads Yes (its end, exact case).
bool ItemSaysYes(const std::string& itemText);
// Sets the table's default (seat 0) of each slot: 1 works on the come-out, 0 does not;
// then brings the working states of the bets on the layout up to date.
void SetWorksOnComeOut(const std::vector<BetSlot>& slots, bool works);
// Each slot back to its built-in default, then the same update.
void RestoreWorksOnComeOut(const std::vector<BetSlot>& slots);
// Flips each slot, then the same update.
void FlipWorksOnComeOut(const std::vector<BetSlot>& slots);
