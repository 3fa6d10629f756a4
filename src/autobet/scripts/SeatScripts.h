// Seat scripts and the editor buffer.
//
// Every seat 0..8 owns a script (AutoBet.ScriptLines[seat], lines 1..n with depth and band),
// the view where the Auto-Bet window last stood in it (AutoBet.ScriptViews[seat]), its file
// (AutoBet.AutoBetFileNames), the file its actions write (AutoBetEditor.AutoBetOutputFile) and
// its modified flag (AutoBet.ScriptModified). Seat 0 is the hot-key script and is never shown.
//
// The Auto-Bet window edits one seat at a time, AutoBet.AutoBetEditorPlayer, in the editor
// buffer AutoBetEditor.EditorLines (never fewer than one line), with its scroll values and
// selection in AutoBetEditor.EditorView and its caption in AutoBetEditor.EditorCaption. While
// the window is open (AutoBet.AutoBetWindowOpen) the buffer is the shown seat's current text
// and the seat's own lines may be older: whatever compiles, saves or moves a script calls
// StoreEditorScript first.
//
// The procedures here change those tables only; when they change what the open window shows
// they call ScriptEditorHooks.ShowEditorBuffer, which the window installs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Types.h"

struct ScriptEditorHooks {
    // The buffer, view or caption changed while the window is open: the window sets its
    // scroll ranges from the buffer, takes the view and caption, and redraws the script.
    std::function<void()> ShowEditorBuffer;
};
void InstallScriptEditorHooks(ScriptEditorHooks hooks);

// Number of lines in the editor buffer (at least 1).
std::int32_t EditorLineCount();

// Window to seat: for a shown player seat (1..8) its lines become a copy of the buffer; for
// any seat 0..8 its view becomes the window's (AutoBetEditor.EditorView).
void StoreEditorScript();

// Shows another seat (the window's player list was clicked): stores the shown seat first
// (when one is shown), then loads the seat's lines (seats 1..8; one empty line for an empty
// script), its view (kept inside the script) and its caption. A seat outside 0..8 keeps the
// seat that was shown and shows it again.
void SwitchEditorSeat(SeatIndex seat);

// Empties a seat's script: lines (seats 1..8; seat 0 keeps its lines), file name, output file,
// modified flag and view. When the seat is the one shown, the buffer becomes one empty line
// and, while the window is open, the view starts afresh and the caption is "Auto-Bet".
// Does not change AutoBetActive or AutoBetsCompiled. A seat outside 0..8 is ignored.
void ClearSeatScript(SeatIndex seat);

// The name part of the seat's script file, as the dialogs and the caption show it (lower
// case, no folder); empty for a script without a file.
std::string ScriptFileNameOf(SeatIndex seat);

// The window caption for a seat: "Auto-Bet (" + the file's name + ")", or "Auto-Bet" for a
// script without a file.
std::string EditorCaptionFor(SeatIndex seat);

// Calls ShowEditorBuffer when the window is open and the hook is installed.
void ShowEditorBufferInWindow();

// A seat's script takes a file name (a path, or empty for none); when the seat is the one
// shown, the window's caption follows it. A seat outside 0..8 is ignored.
void NameSeatScriptFile(SeatIndex seat, const std::string& path);
