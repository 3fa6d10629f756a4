/*
 * Holds the one shared Sessions object and restores its defaults.
 */
#include "logs/SessionsState.h"

SessionsState Sessions;

void ResetSessionsState() { Sessions = SessionsState{}; }
