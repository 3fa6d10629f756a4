// The dice pad's rolls: the faces the user chose (or a total, two faces of it at random) go
// to the roll cycle as the next roll's dice.
#pragma once

// Rolls the two faces. A roll the cycle refuses before it takes the dice (a bankroll beyond
// its limit, a script that does not compile, the shooter rule, the roll limit) drops them,
// so that no later roll takes them by surprise.
void RollPadDice(int die1, int die2);
// Rolls a total 2..12, its faces drawn from the general-purpose uniform fraction.
void RollPadTotal(int total);
