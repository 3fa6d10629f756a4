// Auto-bet script files: the only reader and writer of them.
//
// A script file is plain text, one script line per text line, no header: the writer ends
// every line, the last included, with CR LF (a script without lines is an empty file), in
// UTF-8; the reader takes each line as it stands but for a TAB, which reads as one blank (the
// language and the editor know blanks only), and accepts CR LF, LF or CR alone as line ends,
// so a file written here reads back byte for byte. A UTF-8 byte-order mark that another editor
// put at the start is skipped; a file that is not valid UTF-8 (an older program's, in
// Windows-1252) reads as its characters. A file of the older record format (LegacyRecords.h)
// is converted while it is read and is never written.
//
// Script files come from outside: a file that cannot be read or converted is refused with a
// reason, and the scripts, the file names and the editor stay as they were.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/ScriptText.h"
#include "core/Types.h"

// Larger files are refused: no script comes near it.
inline constexpr std::size_t MaxScriptFileBytes = std::size_t{64} << 20;

// --- The file format -------------------------------------------------------------------

// The lines of a file's bytes: plain text, or the converted lines of an older-format file.
// False with the reason when an older-format file cannot be converted, or when the file is
// one of records of a format this version does not know (the reason names it).
bool ScriptFileLines(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& lines, std::string& reason);
// Plain text alone, as its characters in UTF-8 (the byte-order marks at its start skipped),
// every TAB a blank.
std::vector<std::string> PlainTextLines(const std::vector<std::uint8_t>& bytes);
// The bytes the writer puts into a file for lines 1..n of a script.
std::vector<std::uint8_t> ScriptFileBytes(const ScriptText& script);

// --- The paste merge -------------------------------------------------------------------

// Lines inserted into a script at a caret (line from 1, column from 0; both brought inside
// the script first). The first inserted line joins the caret line's text before the caret,
// the last takes the rest of the caret line after it. The caret ends after the inserted
// text. No lines to insert leave the script as it is.
struct PastedScript {
    ScriptText Lines;
    std::int32_t CaretLine = 1;
    std::int32_t CaretColumn = 0;
};
PastedScript MergePastedLines(const ScriptText& script, std::int32_t caretLine, std::int32_t caretColumn,
                              const std::vector<std::string>& pasted);

// --- Reading and writing a seat's script -----------------------------------------------

// Reads the file at path into a seat's script (seat 0..8; 0 is the hot-key script).
// Replace mode (AutoBetEditor.PasteFromFileMode 0): the file becomes the whole script, its
// path the seat's file name (not while a hot key runs); a player seat is then unmodified,
// with a fresh view and no output file, and when it is the shown seat the editor shows the
// new script from its top. Paste mode (-1): seat must be the shown seat; the file's lines
// are inserted at the editor's caret (AutoBetEditor.EditorView.SelStartY/SelStartX) and the
// caret ends after them; the seat is then modified and keeps its view, file names and
// output file. An empty file pastes nothing and succeeds.
// Returns -1 when the file was read and stored; 0 when there is no such file or it was
// refused (the reason in LastErrorText under "OpenAutoBets" and in *reason), and then
// nothing has changed. Shows no message.
std::int32_t OpenAutoBets(SeatIndex seat, const std::string& path, std::string* reason = nullptr);

// Writes a player seat's script (1..8) to its file name, atomically: the editor's lines when
// the seat is the one shown in the open window (they are stored into the seat first). False
// when the seat has no file name or the file could not be written; the old file is then as
// it was, the reason is in LastErrorText under "SaveAutoBets" and in *reason. The caller
// clears ScriptModified after a success only.
bool SaveAutoBets(SeatIndex seat, std::string* reason = nullptr);

// The message of a failed save and its box ("Save Auto-Bets", OK with the stop picture).
std::string ScriptSaveFailureText(SeatIndex seat, const std::string& reason);
void ReportScriptSaveFailure(SeatIndex seat, const std::string& reason);
