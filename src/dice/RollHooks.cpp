/*
 * Holds the single shared hook set; installing replaces it whole.
 */
#include "dice/RollHooks.h"

RollHookSet RollHooks;

void InstallRollHooks(RollHookSet hooks) { RollHooks = std::move(hooks); }
