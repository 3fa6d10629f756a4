/*
 * Brings the program back to its starting values in three passes that must keep their order: clear
 * the subsystems' state, lay the built-in defaults over it, then place each player seat's rail
 * stacks.
 */
#include "game/StateReset.h"

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/runtime/RuntimeState.h"
#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "game/Defaults.h"
#include "game/GameFile.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "logs/EventsLog.h"
#include "logs/SessionsState.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/input/TableInput.h"

void ResetAllState()
{
    // Each subsystem's state struct first (zero, false, empty), then the built-in defaults.
    ResetGameState();
    ResetCoreState();
    ResetMessageBoxState();
    ResetGameFileState();
    ResetAutoPlayState();
    ResetHotKeyState();
    ResetRulesState();
    ResetSessionsState();
    ResetDiceRollWindowState();
    ResetEditorState();
    ResetConfigureState();
    ResetAutoBetState();
    ResetRuntimeState();
    ResetChecksState();
    ResetLiveLayerState();
    ResetTableState();
    ResetDiceState();
    ResetDiceFilesState();
    ReleaseRecordingLock();
    // Lines still pending from an open batch are written to the log before its handles close and
    // its lock is released. That write uses the paths stored when the log was opened, so clearing
    // Core earlier does not misdirect it. The batch depth also returns to 0.
    ResetLogsState();
    ResetStatsState();
    ResetTableInputState();

    // Runs after the last reset, since a struct cleared later would lose the defaults just put
    // into it.
    SetBuiltInDefaults();
    // Start-up sets the rail stacks once the start-up game is open; a reset does it here.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) SetRailStackPositions(seat);
}
