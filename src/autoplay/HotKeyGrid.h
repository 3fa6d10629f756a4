// What the Hot-Keys window's grid does to the hot-key table: the cursor, the selection made
// with presses and keys, inserting a new hot key, the row buffer of Cut, Copy and Paste,
// Delete, Select All and the drag-and-drop move. The window draws; these change the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/HotKeys.h"

inline constexpr int HotKeyGridRows = 20;       // rows shown at a time
inline constexpr int HotKeyRowHeight = 16;      // pixels

// The window's own part, afresh each time the window is loaded.
struct HotKeyGridState {
    std::int32_t Top = 1;               // table row at the grid's first screen row (the scroll bar)
    std::int32_t AnchorRow = 0;         // the fixed end of a Shift-press range; 0 until the first press
    std::int32_t PressRow = 0;          // table row of the last press; a drag starts from it
    std::int32_t RowsCutAbove = 0;      // rows the last Cut took from above PressRow
    std::vector<HotKeyRow> RowBuffer;   // the rows of the last Copy or Cut, in table order
};

// The table row under a y in pixels of the grid.
std::int32_t HotKeyRowAtY(const HotKeyGridState& grid, double y);
// The scroll bar's range: 1 .. the row count, 1 .. 1 for at most one row.
std::int32_t HotKeyScrollMax();

// A press of a button other than the right one on table row p, not in insert mode: the
// selection by the modifiers (Shift alone, Ctrl alone, or none), then the cursor and the
// anchor move to p.
void PressHotKeyRow(HotKeyGridState& grid, std::int32_t p, bool shift, bool ctrl);

enum class HotKeyCursorKey { Up, Down, PageUp, PageDown };
// Moves the cursor (not the selection) and scrolls so that it stays among the rows shown.
void MoveHotKeyCursorByKey(HotKeyGridState& grid, HotKeyCursorKey key);
// The cursor to a row, clamped to HotKeyCount + 1.
void SetHotKeyCursorRow(std::int32_t row);

// Inserts the row at the position (past the last: appended); the position comes back
// clamped. The new row is not selected.
void InsertHotKey(HotKeyGridState& grid, std::int32_t& position, HotKeyRow row);

// One clipboard line per row: "Ctrl " key, three blanks, file, three blanks, description, CR LF.
std::string HotKeyClipboardText(const std::vector<HotKeyRow>& rows);

// Copy: the selected rows become the buffer; returns their clipboard text (empty when none).
std::string CopyHotKeyRows(HotKeyGridState& grid);
// Cut: as Copy, and the selected rows leave the table (counting those above PressRow).
std::string CutHotKeyRows(HotKeyGridState& grid);
// Delete: the selected rows leave the table; the buffer is not touched.
void DeleteHotKeyRows(HotKeyGridState& grid);
// Paste: the buffer's rows go in at the cursor, selected, every other row deselected.
void PasteHotKeyRows(HotKeyGridState& grid);
void SelectAllHotKeyRows();
// The drag-and-drop move to the row under the drop point: a Cut, then a Paste at the drop
// row less the rows taken from above it. Returns the Cut's clipboard text.
std::string DropHotKeyRows(HotKeyGridState& grid, std::int32_t dropRow);

// The Edit menu's enabling while the grid is the target.
struct HotKeyEditEnabling {
    bool Cut = false, Copy = false, Paste = false, Delete = false, SelectAll = false;
};
HotKeyEditEnabling HotKeyEditMenuEnabling(const HotKeyGridState& grid);
