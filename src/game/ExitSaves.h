// The end of the program: what the exit sequence writes once its questions are answered, and
// what the system's ending of the program (a logout, a shutdown, a closed terminal, Ctrl+C, the
// display gone) writes when nobody can answer them.
#pragma once

#include <string>

#include "core/Types.h"

// The exit's last steps, whatever was answered: the whole game to the data folder's
// "default.crp" (a changed probability table beside it as "default.prb"), the hot keys to
// "HotKeys.dta", the dice roll editor's clipboard file "copyfile.rll" deleted, a page of
// bankroll graphs that waits for more given the last graph, and the printer's document ended.
void SaveAtExit();
// True once SaveAtExit has run: the program is ending.
bool ExitSaved();

// The same without a question, for the system's ending: nobody is asked anything from here on
// (StopAskingTheUser); the rolls the recorder holds and the Events Log's lines are written and
// the log closed; the scripts changed since their last save are kept (KeepUnsavedScripts);
// then SaveAtExit. A named game's own file and a script's own file are left as they were
// saved: what the questions would have asked about is in the default game, which the next
// start opens.
void SaveAtSystemEnd();
// The same for an end that comes where the program stands and lets nothing run after it (the
// window system's library calling exit from inside an event, a signal's end that could not
// wait for the roll in hand): a roll whose dice are still in the air is left out of the game
// saved (LeaveOutTheRollInHand), as it is not yet in the roll file or the Events Log.
void SaveAtSystemEndWhereItStands();

// The data folder's file that keeps a seat's script changed since its last save:
// "Unsaved Auto-Bets (seat N).bet".
std::string UnsavedScriptPath(SeatIndex seat);
// Each seat whose script changed since its last save gets it written to UnsavedScriptPath,
// which becomes the seat's script file: the game saved next names it, so the next start opens
// the script as it was left. The file the seat had before is not changed. A script that
// cannot be written keeps its old name, and the failure is told and recorded.
void KeepUnsavedScripts();
