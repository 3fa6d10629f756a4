#include "core/StateReset.h"

#include "core/GameState.h"
#include "core/MessageBox.h"

void ResetAllState()
{
    // Each subsystem's state struct first (zero, false, empty), then the built-in defaults.
    ResetGameState();
    ResetMessageBoxState();
}
