#include "dice/DiceState.h"

#include "core/GameState.h"
#include "dice/Generators.h"
#include "dice/Probability.h"

DiceState Dice;

void ResetDiceState()
{
    Dice = DiceState{};
}

void SetDiceDefaults()
{
    SetFairDiceProbabilities();
    Dice.RollsOutOf = 36;
    // The Probability page starts on column 1, row 6: the probability of the total 7. The
    // page keeps its selected cell in the flag words of column 0, rows 1 and 2.
    Dice.ProbabilityTable[1][0].Flags = 1;
    Dice.ProbabilityTable[2][0].Flags = 6;
    Dice.ReseedNewSessions = FlagOn;
    Game.Die1 = 3;
    Game.Die2 = 4;
    Game.DiceTotal = 7;
    Dice.AutoRollDelay = Dollars(1);
}
