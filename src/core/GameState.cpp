/*
 * Holds the one shared Game object; a reset assigns a fresh one.
 */
#include "core/GameState.h"

GameState Game;

void ResetGameState() { Game = GameState{}; }
