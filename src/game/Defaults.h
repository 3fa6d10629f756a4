// The built-in defaults of the whole game state: what a first start without a game file
// shows. A game file opened later replaces what it holds.
#pragma once

// Sets every built-in default, in the fixed order (later steps read earlier ones). Called by
// ResetAllState() after every state struct has been cleared, and by start-up.
void SetBuiltInDefaults();

// The core subsystem's own defaults, each one step of SetBuiltInDefaults.
void SetCoreScalarDefaults();       // NoticeMask, SnapMouse, the sound switches
void SetEditorDefaults();           // the auto-bet editor's arrays and options
void SetKeyInReturnDefaults();      // the key-in box's return spot
void SetWindowFirstPlaces();        // status panels' alignment, zoom/move palette and dice pad
