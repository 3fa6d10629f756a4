// Automatic rolling: Auto-Roll (drawn, with a delay between rolls) and Hyper-Drive (nothing
// drawn, no sound, no message until it stops). ToggleAutoRoll (game/RollCycle.h) is the one
// switch for both; what lives here is what the subsystems below the roll cycle need: the stop,
// the throttle, the prompts and the captions.
#pragma once

#include <cstdint>

// Stops Auto-Roll or Hyper-Drive when it runs (the stopping half of ToggleAutoRoll, with its
// message, captions and redraw); does nothing otherwise.
void StopAutoRoll();

// Hyper-Drive's display: the plain table with its banner, the pointer timers off.
void EnterHyperDriveDisplay();
// Hands AutoRollButtonCaption to the Bankroll window and the dice pad.
void ShowAutoRollCaptions();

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
