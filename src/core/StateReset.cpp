#include "core/StateReset.h"

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"

void ResetAllState()
{
    // Each subsystem's state struct first (zero, false, empty), then the built-in defaults.
    ResetGameState();
    ResetMessageBoxState();
    ResetChecksState();

    // Built-in defaults.
    SetMidwayCheckPositions();
    InitCheckPositions();
    FillBetDrawOrder();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) SetRailStackPositions(seat);
}
