/*
 * Holds the shared auto-bet state; resetting assigns a newly built value, which also gives the
 * linked program a new generation.
 */
#include "autobet/AutoBetState.h"

AutoBetState AutoBet;

void ResetAutoBetState() { AutoBet = AutoBetState{}; }
