// The script editor's buffer operations: keys, mouse positions, clipboard and block edits,
// find and replace, the compiler's error span made a selection, and what the view needs to
// draw (bands, scroll ranges, the tidied text of a line).
//
// Everything works on the editor buffer AutoBetEditor.EditorLines (lines 1..n, never fewer
// than one) and its selection in AutoBetEditor.EditorView: the anchor (SelStartX, SelStartY)
// and the caret (SelEndX, SelEndY). Lines count from 1; a column counts the characters before
// a position and may stand past the end of its line after Up or Down. Edits set
// AutoBet.AutoBetsCompiled to 0 and the shown seat's ScriptModified to -1.
//
// The window asks the user's leave before a change while a script runs, calls these, then
// scrolls and redraws. No procedure here shows anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/ScriptText.h"

// Key codes and modifier bits the editor understands (the window maps its key events to them).
enum EditorKey : std::int32_t {
    KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35,
    KeyHome = 36, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40,
};
constexpr std::int32_t ShiftBit = 1, CtrlBit = 2, AltBit = 4;

// Characters of a line (UTF-8 sequences count as one).
std::int32_t EditorLineLength(std::int32_t line);
bool EditorSelectionEmpty();
// The shown script changed: next roll compiles again, the seat's script is modified.
void MarkEditorScriptEdited();
// Every line's depth and band back to 0 (no highlighting until the next check).
void ClearEditorBlocks();

// --- Keys ----------------------------------------------------------------------------------
// The caret keys (Up, Down, Left, Right, PgUp, PgDn, Home, End): moves the caret, and the
// anchor with it unless Shift is held. page = the lines of one page (at least 1). Down on a
// last line with text appends an empty line (not a change of the script). False for any
// other key.
bool MoveEditorCaret(std::int32_t key, std::int32_t shift, std::int32_t page);
// Enter once any selection that had to go is gone: splits the anchor line at the anchor, the
// new line carrying the indentation of the first part.
void SplitEditorLine();
// Backspace, first half: moves the caret one position back (clamped first). False when the
// caret stood at line 1, column 0. Without Shift the anchor follows. The caller then deletes.
bool StepEditorCaretBack(std::int32_t shift);
// Tab: indents (or outdents) the lines from anchor to caret, or at the anchor of one line.
void IndentEditorText(bool outdent);
// Typing: inserts a character of " " .. "z" at the anchor (any selection already deleted by
// the caller); false for every other code.
bool TypeEditorCharacter(std::int32_t code);
// Whether a typed code is taken at all (the caller deletes a selection only then).
bool IsTypedCharacter(std::int32_t code);

// --- Mouse ---------------------------------------------------------------------------------
// The caret from a point of the view: x, y in pixels, cellWidth and lineHeight the character
// cell, the view's TopLine and LeftColumn as the scroll values. A point below the last line
// appends an empty line when the last has text. The column is clamped to the line.
void PlaceEditorCaretAt(std::int32_t x, std::int32_t y, std::int32_t cellWidth,
                        std::int32_t lineHeight, std::int32_t shift);
// Double-click: the word around the anchor column of the anchor line.
void SelectEditorWord();

// --- Clipboard and block edits -------------------------------------------------------------
// The pieces of the selection, one per line it covers.
std::vector<std::string> SelectedEditorPieces();
// The pieces joined by CR LF, none after the last (the clipboard form).
std::string SelectedEditorText();
// Every piece ended by CR LF (the file form of Copy to file).
std::string SelectedEditorFileBytes();
// Delete: the selection, or the character right of the caret, or a join with the next line,
// or an empty line. Always marks the script edited (also when nothing was removed).
void DeleteEditorSelection();
// Paste, once the selection is gone: inserts the text at the caret; CR breaks lines, LF and
// every character outside " " .. "~" are dropped. Empty text does nothing and returns false.
bool InsertEditorText(const std::string& text);
// What Paste inserts: the reduced rich text when it holds "\line", else the plain text.
std::string PasteTextOf(const std::string& plain, const std::string& rich);
std::string ReduceRichText(const std::string& rich);
// Select all: line 1 column 0 to the last line before its trailing blanks.
void SelectAllEditorText();

// --- Find and replace ----------------------------------------------------------------------
// The Find What text the selection suggests.
std::string FindTextOfSelection();
// Selects the next (previous) occurrence, wrapping past the end (start). False when the text
// occurs nowhere or is empty.
bool FindNextInEditor(const std::string& find, bool matchCase);
bool FindPreviousInEditor(const std::string& find, bool matchCase);
// Replace: when the selection is the Find What text (under the case rule), it becomes the
// replacement and the caret stands after it (down) or before it. True when it replaced.
bool ReplaceEditorSelection(const std::string& find, const std::string& replacement,
                            bool matchCase, bool down);
// Replace All from line 1 under the case rule; the number of replacements.
std::int32_t ReplaceAllInEditor(const std::string& find, const std::string& replacement,
                                bool matchCase);

// --- Checking ------------------------------------------------------------------------------
// One line that is empty or all blanks: nothing to check.
bool EditorScriptIsEmpty();
// The compiler's failing span as the selection, tidied: start past blanks, end back past
// comments, blanks and ":" (a span of a comment alone selects it); never ending before its
// start. A start line above the end line (the caret's)
// is tidied as the next redraw would tidy it, and the start taken on its tidied text.
void SelectErrorSpan(std::int32_t firstLine, std::int32_t lastLine, std::int32_t firstColumn,
                     std::int32_t lastColumn);
// A column the compiler gave in a line as typed (its columns count in the seat's stored
// lines), moved onto the same character of the editor's line when the check re-indented it:
// only the leading blanks differ. Column 0, the line's start, stays 0.
std::int32_t EditorColumnOfTyped(std::int32_t line, std::int32_t column, const ScriptText& typed);
// "Auto-bet script error in line 7" / "... in lines 4 thru 5" for the selection.
std::string ErrorSpanTitle();

// --- The view ------------------------------------------------------------------------------
// The horizontal scroll maximum from the longest line.
std::int32_t EditorHScrollMax();
// The highlight bands from the depths the compiler left.
void ColorArrangeLines();
// Moves TopLine and LeftColumn so the selection shows. page = the large change of the
// vertical bar, columns = the columns that fit, hMax = the horizontal maximum.
void ScrollEditorSelectionIntoView(std::int32_t page, std::int32_t columns, std::int32_t hMax);

// How a line is drawn: the tidied text (spacing, keyword capitals) and its coloured runs.
// Columns from 0, [Begin, End).
enum class RunKind : std::uint8_t { Keyword, Comment, Label };
struct DisplayRun {
    std::int32_t Begin = 0;
    std::int32_t End = 0;
    RunKind Kind = RunKind::Keyword;
};
struct DisplayLine {
    std::string Text;
    std::vector<DisplayRun> Runs;
};
DisplayLine DisplayLineOf(const std::string& stored);
// Drawing a line away from the caret: the line is rewritten in the buffer as DisplayLineOf
// tidies it (not an edit: the script stays unmodified and compiled), and that is returned.
DisplayLine TidyEditorLine(std::int32_t line);
