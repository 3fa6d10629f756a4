/*
 * Fills the table's check values in ascending order, which the largest-first stacking in
 * BetChecks.cpp depends on.
 */
#include "table/CheckDenominations.h"

#include "core/GameState.h"

void SetDefaultDenominations()
{
    Game.CheckDenominations[1] = Dollars(1);
    Game.CheckDenominations[2] = Dollars(5);
    Game.CheckDenominations[3] = Dollars(25);
    Game.CheckDenominations[4] = Dollars(100);
    Game.CheckDenominations[5] = Dollars(500);
}
