// Automatic rolling: Auto-Roll (drawn, with a delay between rolls) and Hyper-Drive (nothing
// drawn, no sound, no message until it stops). ToggleAutoRoll is the one switch for both.
#pragma once

#include <cstdint>

// Stops automatic rolling when it runs; otherwise, unless a script is running (it then asks
// whether to interrupt it) or a roll is in progress, starts it in the form Throttle chooses
// (12 Auto-Roll, 0..11 Hyper-Drive) and runs the roll loop until it stops.
void ToggleAutoRoll();

// Moves the throttle bars' value (clamped to 0..12); while automatic rolling runs, crossing
// 12 switches it between Auto-Roll and Hyper-Drive.
void ChangeThrottle(std::int32_t throttle);

// Asks for AutoStopInterval (whole rolls, 0 = never).
void PromptAutoStop();
// Asks for AutoRollDelay (seconds 0..300, fractions allowed).
void PromptAutoRollDelay();

// What the next press of the Auto-Roll buttons does: "Start &Auto-Roll", "Stop &Auto-Roll",
// "Start &Hyper-Drive" or "Stop &Hyper-Drive".
const char* AutoRollButtonCaption();
