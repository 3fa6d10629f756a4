// What the Auto-Bet Steps window does to the run's state: Next, closing the window and the end
// of a run in step mode. The window shows the step the run hands it (ShowStep) and calls
// these; it holds no state of its own beyond its controls.
#pragma once

#include "autobet/runtime/AutoBetRun.h"

// Next: the waiting run goes on to its next statement.
void StepsNext();

// The user closed the steps window with its box: step mode is off, so the run goes on
// without showing or waiting for steps.
void StepsClosedByUser();

// The steps window went (whoever closed it): no step waits any longer, and the pause at the
// end of the run is skipped.
void StepsWindowUnloaded();

// The editor's selection at the end of a run in step mode: the end of its last line.
StepSelection EndOfScriptSelection();

// The editor's selection becomes the given one.
void SelectInEditor(const StepSelection& selection);
