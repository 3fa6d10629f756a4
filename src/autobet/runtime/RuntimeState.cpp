/*
 * Defines the one shared run state; resetting it also drops facts and plans.
 */
#include "autobet/runtime/RuntimeState.h"

RuntimeState Runtime;

void ResetRuntimeState() { Runtime = RuntimeState{}; }
