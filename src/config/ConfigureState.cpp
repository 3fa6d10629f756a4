/*
 * Defines the one shared Configure object; resetting assigns a fresh value, restoring the struct's
 * initialisers.
 */
#include "config/ConfigureState.h"

ConfigureState Configure;

void ResetConfigureState() { Configure = ConfigureState{}; }
