/*
 * Defines the shared settings object, which a reset returns to its member initialisers.
 */
#include "core/CoreState.h"

CoreState Core;

void ResetCoreState() { Core = CoreState{}; }
