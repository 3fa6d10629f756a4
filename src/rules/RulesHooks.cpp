/*
 * Holds the shared hook set; installing replaces it whole, including hooks left empty.
 */
#include "rules/RulesHooks.h"

RulesHookSet RulesHooks;

void InstallRulesHooks(RulesHookSet hooks) { RulesHooks = std::move(hooks); }
