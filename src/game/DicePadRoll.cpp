/*
 * Clamped faces wait in AutoPlay while RollDice runs, and a total is first split into two faces.
 */
#include "game/DicePadRoll.h"

#include <algorithm>

#include "autoplay/AutoPlayState.h"
#include "autoplay/DicePad.h"
#include "dice/Generators.h"
#include "game/RollCycle.h"

void RollPadDice(int die1, int die2)
{
    AutoPlay.PadDie1 = std::clamp(die1, 1, 6);
    AutoPlay.PadDie2 = std::clamp(die2, 1, 6);
    AutoPlay.PadRollPending = -1;
    RollDice();
    AutoPlay.PadRollPending = 0;
}

void RollPadTotal(int total)
{
    int die1 = 1, die2 = 1;
    // Totals 2 and 12 have one pair each, so no random fraction is drawn.
    FacesForTotal(total, total == 2 || total == 12 ? 0.0 : GeneralRandomFraction(), die1, die2);
    RollPadDice(die1, die2);
}
