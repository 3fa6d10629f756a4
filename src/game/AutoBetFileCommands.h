// The Auto-Bet window's commands that go through the file dialog, on the script of the seat
// the window shows (AutoBet.AutoBetEditorPlayer): File > New, Open, Save and Save as, and
// Edit > Copy to file and Paste from file.
//
// The window asks first whether to interrupt a running script and closes its pick-lists;
// these do the rest and leave the redraw to the window (the script procedures show a changed
// buffer through ScriptEditorHooks). With no player shown they do nothing.
//
// Nothing is lost on a failure: a script that could not be saved stays marked unsaved and
// the command that wanted it saved stops; a file that cannot be read is refused with a
// message and the script stays as it was.
#pragma once

#include <string>
#include <vector>

// The file types the dialogs offer, the auto-bet type first (so ".bet" is the default).
const std::vector<std::string>& AutoBetFileTypes();

// Before the shown script is emptied or replaced: when it has unsaved changes, asks whether
// to save it (Yes, No, Cancel). True to go on: No, or Yes with the script saved. Cancel, a
// closed Save as dialog and a save that failed (which is reported) give false.
bool AskToSaveShownScript();

// New: the question above, then the shown seat's script, file name and view are cleared.
// A script that was not empty sets GameModified and clears AutoBetsCompiled.
void NewShownScript();

// Open: the question above, then "Open Auto-Bet File" and the file read into the shown seat.
// True when a file was read (AutoBetsCompiled cleared, GameModified set). A file that cannot
// be read is reported and changes nothing.
bool OpenShownScript();

// Save: writes the shown script to its file, or runs Save as when it has none. True when the
// file was written (the script is then unmodified); a failed write is reported.
bool SaveShownScript();

// Save as: "Save Auto-Bet File As", preset with the file's own name when it has one. The new
// name becomes the seat's only once the file was written; after a failure the seat keeps its
// old name and stays modified. True when written.
bool SaveShownScriptAs();

// Copy to file: the selected text, every line ended by CR LF, into a file chosen under "Copy
// Auto-Bets To File". A failed write is reported. The script and selection do not change.
void CopySelectionToFile();

// Paste from file: "Paste From Auto-Bet File", then the file's lines in place of the
// selection (at the caret when there is none), the caret after them. The selection goes only
// once the file has been read: closing the dialog or a file that cannot be read leaves the
// script and selection as they were (a bad file is reported). True when pasted.
bool PasteFileIntoShownScript();
