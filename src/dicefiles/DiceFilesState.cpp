/*
 * Holds the program's one DiceFiles; resetting assigns in place, so references stay valid.
 */
#include "dicefiles/DiceFilesState.h"

DiceFilesState DiceFiles;

void ResetDiceFilesState()
{
    DiceFiles = DiceFilesState{};
}
