/*
 * Defines the shared auto-play state; a reset restores the declared defaults, DicePadOptions 4
 * included.
 */
#include "autoplay/AutoPlayState.h"

AutoPlayState AutoPlay;

void ResetAutoPlayState() { AutoPlay = AutoPlayState{}; }
