// The "same bet" rules of the settle rows, one table for every road that sets a row (a seat's
// script, the Auto-Play window, the Winner dialog, the game file): each rule as a script
// writes it, its operator, amount and unit, and what it makes of a $10 Field bet once the bet
// is decided, won or lost (Field pays 1 to 1, so a check unit is the check itself).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "dice/RollStages.h"

struct SameBetRule {
    const char* Words;        // what follows "same bet " in an autohandle text; nullptr: no script says it
    std::int32_t Operator;    // 0 +, 1 -, 2 x, 3 /
    Money Amount;
    std::int32_t Unit;        // 0 "$", 1 "%", 2..6 units of check denomination 1..5
    std::int64_t Bet;         // the bet afterwards, in dollars
    const char* Title;        // the notice's title
};

inline constexpr SameBetRule SameBetRules[] = {
    {"x 150%", 2, Dollars(150), 1, 15, "Same bet times 150%"},
    {"+ 50%", 0, Dollars(50), 1, 15, "Same bet plus 50%"},
    {"- 50%", 1, Dollars(50), 1, 5, "Same bet minus 50%"},
    {"* 200%", 2, Dollars(200), 1, 20, "Same bet times 200%"},
    {"/ 50%", 3, Dollars(50), 1, 20, "Same bet divided by 50%"},
    {"x 3", 2, Dollars(3), 0, 30, "Same bet times 3"},
    {"+ $5", 0, Dollars(5), 0, 15, "Same bet plus $5"},
    {"- 4$", 1, Dollars(4), 0, 6, "Same bet minus $4"},
    {"/ 2", 3, Dollars(2), 0, 5, "Same bet divided by 2"},
    {nullptr, 0, Dollars(3), 2, 13, "Same bet plus 3 $1 units"},
    {nullptr, 2, Dollars(2), 3, 100, "Same bet times 2 $5 units"},
    {nullptr, 1, Dollars(1), 4, 0, "Same bet minus 1 $25 units"},
    {nullptr, 0, Dollars(1) / 10, 5, 20, "Same bet plus 0.1 $100 units"},
    {nullptr, 1, Dollars(1) / 100, 6, 5, "Same bet minus 0.01 $500 units"},
};

// Seat 1 (settlement position 1) has $10 on the Field, working, and the dice decide it: a 3
// wins it, a 5 loses it. Its bankroll is $1,000 less the bet.
inline void SettleTenOnTheField(bool won)
{
    const auto at = static_cast<std::size_t>(SeatSlotIndex(1, SlotField));
    Game.Bankroll[1] = Dollars(990);
    Game.BetAmounts[at] = Game.BetAmountsAtRoll[at] = Game.EstablishedBetAmounts[at] = Dollars(10);
    Game.WorkingState[at] = 1;
    Game.CurrentBetsTotal[1] = Dollars(10);
    Game.Die1 = won ? 1 : 2;
    Game.Die2 = won ? 2 : 3;
    Game.DiceTotal = Game.Die1 + Game.Die2;
    SettleOneBet(1, won ? 1 : -1, SlotField);
}

inline Money FieldBetOfSeat1() { return Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(1, SlotField))]; }
