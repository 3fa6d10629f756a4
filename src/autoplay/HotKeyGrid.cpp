/*
 * Changes the one shared HotKeyTable for the grid, while the scroll position, the anchor and the
 * row buffer stay in the HotKeyGridState passed in. Rows count from 1, and the cursor may stand
 * one past the last row, the place where a row is appended. Copy and Cut fill the buffer that
 * Paste inserts at the cursor, and a drop is a Cut followed by a Paste. Cut and Delete then pull
 * the cursor and the top row back into range.
 */
#include "autoplay/HotKeyGrid.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<HotKeyRow>& Rows() { return HotKeyTable.HotKeys; }

void ClampTop(HotKeyGridState& grid)
{
    if (grid.Top > HotKeyCount() && grid.Top != 1) grid.Top = std::max(1, HotKeyCount());
}

// Takes the selected rows out of the table into the buffer; the others close up in order.
void TakeSelectedRows(HotKeyGridState& grid, bool remove)
{
    // Emptied even when no row is selected, so a Copy of nothing also leaves nothing to paste.
    grid.RowBuffer.clear();
    grid.RowsCutAbove = 0;
    std::vector<HotKeyRow> kept;
    const std::int32_t count = HotKeyCount();
    for (std::int32_t row = 1; row <= count; ++row) {
        HotKeyRow& r = HotKeyAt(row);
        if (r.Selected) {
            HotKeyRow taken = r;
            taken.Selected = false;
            grid.RowBuffer.push_back(taken);
            if (row < grid.PressRow) ++grid.RowsCutAbove;
        } else if (remove) {
            kept.push_back(r);
        }
    }
    if (remove) Rows() = std::move(kept);
}

void AfterRemoval(HotKeyGridState& grid)
{
    // One past the last row is still allowed, but no further: when 10 rows shrink to 7, a cursor
    // on 9 goes to 8.
    if (HotKeyTable.HotKeyCursorRow > HotKeyCount()) HotKeyTable.HotKeyCursorRow = HotKeyCount() + 1;
    ClampTop(grid);
}

} // namespace

std::int32_t HotKeyRowAtY(const HotKeyGridState& grid, double y)
{
    // With the top row at 5, a y of 40 gives 5 + 40 / 16 = row 7. The result has no upper bound,
    // so callers must expect a row past the table.
    const auto pixel = static_cast<std::int64_t>(std::nearbyint(y));
    // Division that drops the remainder; a point above the grid counts as its first row.
    return grid.Top + static_cast<std::int32_t>(std::max<std::int64_t>(pixel, 0) / HotKeyRowHeight);
}

std::int32_t HotKeyScrollMax() { return std::max(1, HotKeyCount()); }

void SetHotKeyCursorRow(std::int32_t row) { HotKeyTable.HotKeyCursorRow = std::min(row, HotKeyCount() + 1); }

void PressHotKeyRow(HotKeyGridState& grid, std::int32_t p, bool shift, bool ctrl)
{
    const std::int32_t count = HotKeyCount();
    // Step 4.
    if (grid.AnchorRow == 0) grid.AnchorRow = p;
    // Step 5. Shift alone, Ctrl alone, or any other combination counting as none.
    const bool shiftOnly = shift && !ctrl, ctrlOnly = ctrl && !shift;
    if (shiftOnly) {
        // The range is added to the selection and the anchor keeps the mark it had: anchor 3 and a
        // press on 6 select 4, 5 and 6. The test against count is needed because a press may lie
        // below the last row.
        const std::int32_t from = std::min(grid.AnchorRow, p), to = std::max(grid.AnchorRow, p);
        for (std::int32_t i = from; i <= to && i <= count; ++i)
            if (i != grid.AnchorRow && i >= 1) HotKeyAt(i).Selected = true;
    } else if (p > count) {
        if (!ctrlOnly)
            for (HotKeyRow& r : Rows()) r.Selected = false;
    } else if (ctrlOnly) {
        HotKeyAt(p).Selected = !HotKeyAt(p).Selected;
    } else {
        for (HotKeyRow& r : Rows()) r.Selected = false;
        HotKeyAt(p).Selected = true;
    }
    // Step 6.
    SetHotKeyCursorRow(p);
    grid.AnchorRow = p;
}

void MoveHotKeyCursorByKey(HotKeyGridState& grid, HotKeyCursorKey key)
{
    std::int32_t& cursor = HotKeyTable.HotKeyCursorRow;
    const std::int32_t count = HotKeyCount();
    switch (key) {
    case HotKeyCursorKey::Up:
        if (cursor > 1) --cursor;
        break;
    case HotKeyCursorKey::Down:
        if (cursor <= count) ++cursor;
        break;
    case HotKeyCursorKey::PageUp: cursor = cursor <= HotKeyGridRows ? 1 : cursor - HotKeyGridRows; break;
    case HotKeyCursorKey::PageDown:
        // Stops one past the last row: with 50 rows, 30 goes to 50 and 31 or more to 51.
        cursor = cursor > count - (HotKeyGridRows - 1) ? count + 1 : cursor + HotKeyGridRows;
        break;
    }
    if (cursor < grid.Top) grid.Top = cursor;
    // Scrolls just far enough: a cursor on 25 with the top at 1 makes the top 6, so 25 is the last
    // row shown.
    if (cursor > grid.Top + HotKeyGridRows - 1) grid.Top = cursor - (HotKeyGridRows - 1);
    // The scroll bar holds the top within its range.
    grid.Top = std::clamp(grid.Top, 1, HotKeyScrollMax());
}

void InsertHotKey(HotKeyGridState& /*grid*/, std::int32_t& position, HotKeyRow row)
{
    const std::int32_t count = HotKeyCount();
    if (position > count) position = count + 1;
    if (position < 1) position = 1;
    row.Selected = false;
    Rows().insert(Rows().begin() + (position - 1), std::move(row));
}

std::string HotKeyClipboardText(const std::vector<HotKeyRow>& rows)
{
    std::string text;
    for (const HotKeyRow& r : rows) text += "Ctrl " + r.Key + "   " + r.Path + "   " + r.Description + "\r\n";
    return text;
}

std::string CopyHotKeyRows(HotKeyGridState& grid)
{
    TakeSelectedRows(grid, false);
    return HotKeyClipboardText(grid.RowBuffer);
}

std::string CutHotKeyRows(HotKeyGridState& grid)
{
    TakeSelectedRows(grid, true);
    AfterRemoval(grid);
    return HotKeyClipboardText(grid.RowBuffer);
}

void DeleteHotKeyRows(HotKeyGridState& grid)
{
    auto& rows = Rows();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const HotKeyRow& r) { return r.Selected; }), rows.end());
    AfterRemoval(grid);
}

void PasteHotKeyRows(HotKeyGridState& grid)
{
    for (HotKeyRow& r : Rows()) r.Selected = false;
    const std::size_t room = static_cast<std::size_t>(MaxHotKeyRows) - Rows().size();
    const std::size_t n = std::min(grid.RowBuffer.size(), room);   // the grid holds no more
    std::int32_t at = HotKeyTable.HotKeyCursorRow;
    at = std::clamp(at, 1, HotKeyCount() + 1);
    // Marks a copy, so the buffer's rows stay unselected and can be pasted again. The cursor is
    // not moved and ends on the first pasted row.
    std::vector<HotKeyRow> pasted(grid.RowBuffer.begin(), grid.RowBuffer.begin() + static_cast<std::ptrdiff_t>(n));
    for (HotKeyRow& r : pasted) r.Selected = true;
    Rows().insert(Rows().begin() + (at - 1), pasted.begin(), pasted.end());
}

void SelectAllHotKeyRows()
{
    for (HotKeyRow& r : Rows()) r.Selected = true;
}

std::string DropHotKeyRows(HotKeyGridState& grid, std::int32_t dropRow)
{
    // Makes the Cut count the rows taken from above the drop row. When rows 2 and 3 are dropped on
    // 6, two rows go from above it, and the cursor at 6 - 2 = 4 puts them just before the old row
    // 6.
    grid.PressRow = dropRow;
    const std::string text = CutHotKeyRows(grid);
    SetHotKeyCursorRow(dropRow - grid.RowsCutAbove);
    grid.AnchorRow = HotKeyTable.HotKeyCursorRow;
    PasteHotKeyRows(grid);
    return text;
}

HotKeyEditEnabling HotKeyEditMenuEnabling(const HotKeyGridState& grid)
{
    HotKeyEditEnabling e;
    const bool anySelected = std::any_of(Rows().begin(), Rows().end(), [](const HotKeyRow& r) { return r.Selected; });
    e.Cut = e.Copy = e.Delete = anySelected;
    e.SelectAll = HotKeyCount() > 0;
    e.Paste = !grid.RowBuffer.empty();
    return e;
}
