/*
 * Holds the shared window state and restores its member defaults.
 */
#include "dicefiles/DiceRollWindowState.h"

DiceRollWindowState DiceRollWindow;

void ResetDiceRollWindowState() { DiceRollWindow = DiceRollWindowState{}; }
