/*
 * Works out with plain arithmetic where the roll list's columns and panels go, which roll stands
 * first in the list, and which roll a key, a click or a typed number picks. Nothing is kept
 * between calls: positions and steps come in as arguments and the results go back by value.
 * LayOutDiceRollList settles the columns and the line and page steps, on which the scrolling and
 * navigation functions then depend. Rolls count from 1, and total + 1 is a legal position too: the
 * place after the last roll, where recording appends. Sums that could pass 32 bits are done in 64
 * and brought back by Clamp32.
 */
#include "dicefiles/DiceRollList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Nearest whole number, a half going to the even one.
std::int64_t RoundEven(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// Saturates instead of wrapping, so a step past either end of the 32-bit range stops at that end
// and does not change sign.
std::int32_t Clamp32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Whole part of a division, truncated toward zero.
std::int64_t Div(std::int64_t a, std::int64_t b) { return b == 0 ? 0 : a / b; }

} // namespace

// --- Layout ---------------------------------------------------------------------------

std::int32_t DiceRollPageStep(std::int32_t visibleRows, std::int32_t columns)
{
    // One row less than is visible, so a page move keeps a row of the old view: 24 rows of 2
    // columns give 23 * 2 = 46. With one row or none the step is still a full row, never 0.
    const std::int64_t rows = visibleRows <= 1 ? 1 : visibleRows - 1;
    return Clamp32(std::min<std::int64_t>(rows * std::max(columns, 1), std::numeric_limits<std::int32_t>::max() / 4));
}

DiceRollLayout LayOutDiceRollList(const DiceRollLayoutInput& in)
{
    DiceRollLayout out;
    const std::int32_t flags = in.Flags;
    const bool basic = (flags & DiceRollBasicDisplay) != 0;
    const int m = in.Margin, S = in.ScrollBarWidth, F = in.PanelWidth;

    // Step 2. Row height.
    out.RowHeight = std::max(1, in.TextHeight + 1);
    // Step 3. Panels and tabs.
    out.PanelsVisible = basic || (flags & DiceRollShowPanels) != 0;
    out.OpenTabVisible = out.PanelsVisible && !basic;
    out.CloseTabVisible = !out.PanelsVisible;
    // Step 4. Title widths.
    const int W0 = std::max(in.RollNumberListWidth, in.RollNumberTitleWidth);
    const int W1 = std::max(in.DieListWidth, in.DieTitleWidth);
    out.Titles[0] = {false, false, m, W0, "  Roll #"};
    out.Titles[1] = {false, true, m + W0, W1, "Die 1"};
    out.Titles[2] = {false, true, m + W0 + W1, W1, "Die 2"};
    out.Titles[3] = {false, true, m + W0 + 2 * W1, W0, "Total"};
    int B = 0;
    if (basic) {
        // Step 5.
        for (DiceRollTitle& t : out.Titles) t.Visible = true;
        B = W0 + W1 + W1 + W0 + 1;
        out.ColumnWidth = W0;
    } else {
        // Step 6.
        int x = m;
        if (flags & DiceRollShowRollNumbers) {
            B = W0;
            out.Titles[0].Visible = true;
            x = m + W0;
        }
        // Outside the basic display the fourth title heads all the item columns, and titles 1 and
        // 2 stay hidden.
        DiceRollTitle& item = out.Titles[3];
        item.Visible = true;
        item.Centred = false;
        item.Left = x;
        const bool dice = (flags & DiceRollShowDice) != 0, total = (flags & DiceRollShowTotal) != 0;
        if (dice && total) {
            out.ColumnWidth = in.BothItemWidth;
            item.Caption = " (Die1.Die2) Total";
        } else if (dice) {
            out.ColumnWidth = in.DiceItemWidth;
            item.Caption = " Die1.Die2";
        } else if (total) {
            out.ColumnWidth = in.TotalItemWidth;
            item.Caption = " Total";
        } else {
            out.ColumnWidth = in.TotalItemWidth;
            item.Caption.clear();
        }
        // ColumnWidth divides the free width in step 9, so it must not be 0.
        out.ColumnWidth = std::max(out.ColumnWidth, 1);
        B += out.ColumnWidth;
    }
    // Step 7. The width needed.
    int D = 3 * m + B + S + 2 + (out.PanelsVisible ? F : 0);
    // A narrower window does not shrink D below the width needed, so at least one column fits. The
    // basic display ignores spare width.
    if (!basic && in.InnerWidth > D) D = in.InnerWidth;
    // Step 8. Panels and the list's width.
    out.ListLeft = m;
    out.ListTop = in.ListTop;
    if (out.PanelsVisible) {
        out.PanelLeft = D - F - m;
        out.ListWidth = out.PanelLeft - 2 * m;
    } else {
        out.ListWidth = D - 2 * m;
    }
    // Step 9. Columns.
    if (basic) {
        out.Columns = 1;
    } else {
        const bool numbers = (flags & DiceRollShowRollNumbers) != 0;
        // With the default sizes and flags 23: B = 70 + 80 = 150, D = 640 (554 needed), PanelLeft
        // = 287 and ListWidth = 255, so A = 166 and 166 / 80 gives 2 columns.
        const int A = out.ListWidth - 2 - S - (numbers ? W0 : 0);
        out.Columns = std::max(1, A / out.ColumnWidth);
        // Cut back to whole columns: 255 becomes 17 + 160 + 2 + 70 = 249. The tabs are placed from
        // this final width, so step 10 has to come later.
        out.ListWidth = S + out.ColumnWidth * out.Columns + 2 + (numbers ? W0 : 0);
        if (out.Columns > 3) out.Titles[3].Caption += " (" + std::to_string(out.Columns) + " columns)";
        // Measured only after the column count has joined the caption. Calling an empty
        // std::function would throw, hence the test.
        out.Titles[3].Width = (in.CaptionWidth ? in.CaptionWidth(out.Titles[3].Caption) : 0) + 20;
    }
    // Step 10. Tabs beside the list.
    out.TabLeft = out.ListLeft + out.ListWidth + 2;
    // Step 11. Height: the bottom margin equals the left margin.
    const int H = in.InnerHeight - in.ListTop - m;
    // A window that is too low still gets a list of one row, which keeps VisibleRows at 1 or more.
    out.ListHeight = H < out.RowHeight + 1 ? out.RowHeight + 1 : H;
    // Steps 12-13. Rows and steps.
    out.VisibleRows = std::max(0, out.ListHeight / out.RowHeight);
    out.LineStep = out.Columns;
    out.PageStep = DiceRollPageStep(out.VisibleRows, out.Columns);
    // Step 14.
    out.TabTop = (out.ListHeight - in.TabHeight) / 2 + out.ListTop;
    return out;
}

// --- Scrolling ------------------------------------------------------------------------

std::int32_t DiceRollScrollValue(std::int32_t firstShown, std::int32_t total)
{
    std::int64_t p = 0;
    // Roll 51 of 100 gives 51 / 101 * 30000 = 15148.5, rounded to 15149.
    if (total > 1) p = RoundEven(static_cast<double>(firstShown) / (static_cast<double>(total) + 1.0) * DiceRollScrollMax);
    if (firstShown == 1) p = 1;
    else p = std::clamp<std::int64_t>(p, 1, DiceRollScrollMax);
    // In a long file rounding can push a middle position onto an end value. Roll 11 of 10,000,000
    // comes to 0 and is clamped to 1, so it is moved to 2; the next line does the same at the top
    // end.
    if (p == 1 && firstShown > 1) p = 2;
    if (p == DiceRollScrollMax && firstShown < static_cast<std::int64_t>(total) + 1) p = DiceRollScrollMax - 1;
    return static_cast<std::int32_t>(p);
}

std::int32_t AlignDiceRollFirstShown(std::int32_t firstShown, std::int32_t total, std::int32_t columns)
{
    const std::int64_t C = std::max(columns, 1);
    std::int64_t first = std::min<std::int64_t>(firstShown, static_cast<std::int64_t>(total) + 1);
    // With 3 columns rows start at 1, 4, 7, so roll 8 goes to 3 * (7 / 3) + 1 = 7. A value below 1
    // is raised to 1 afterwards.
    first = C * Div(first - 1, C) + 1;
    return Clamp32(std::max<std::int64_t>(first, 1));
}

std::int32_t ScrollDiceRollList(std::int32_t firstShown, std::int32_t value, std::int32_t remembered,
                                std::int32_t lineStep, std::int32_t pageStep, std::int32_t total, std::int32_t columns)
{
    std::int64_t first = firstShown;
    if (remembered > 0) {
        // Only a move of exactly lineStep counts as a line: with lineStep 2, going from 10 to 12
        // adds 2, while 10 to 13 adds a whole page.
        if (value > remembered) first += static_cast<std::int64_t>(value) - lineStep == remembered ? lineStep : pageStep;
        else if (value < remembered) first -= static_cast<std::int64_t>(value) + lineStep == remembered ? lineStep : pageStep;
    }
    return AlignDiceRollFirstShown(Clamp32(first), total, columns);
}

std::int32_t DiceRollFirstShownForThumb(std::int32_t value, std::int32_t total, std::int32_t columns)
{
    if (value == 1) return 1;
    const std::int64_t C = std::max(columns, 1);
    // Value 15000 with 100 rolls and 3 columns: 101 / 2 = 50.5 rounds to 50, and 3 * (50 / 3) + 1
    // = 49 starts the row.
    const std::int64_t R = RoundEven((static_cast<double>(total) + 1.0) * value / DiceRollScrollMax);
    return Clamp32(std::max<std::int64_t>(C * Div(R, C) + 1, 1));
}

std::int32_t AfterRollFirstShown(std::int32_t autoScroll, std::int32_t next, std::int32_t columns, std::int32_t pageStep,
                                 std::int32_t visibleRows, std::int32_t firstShown)
{
    const std::int64_t N = next, C = std::max(columns, 1), P = pageStep;
    switch (autoScroll) {
    case 1: return next;
    // Next roll 50, 3 columns, page step 30: 48 - 15 + 1 = 34. Near the start this falls below 1,
    // which the aligning scroll step corrects.
    case 2: return Clamp32(C * Div(N - 1, C) - Div(P, 2) + 1);
    // With one visible row the page step is that whole row, so going back by it would leave the
    // next roll out of view.
    case 3: return visibleRows == 1 ? next : Clamp32(N - P);
    default: return firstShown;
    }
}

std::int32_t AutoScrollMenuFirstShown(std::int32_t autoScroll, std::int32_t next, std::int32_t pageStep,
                                      std::int32_t firstShown)
{
    switch (autoScroll) {
    case 1: return next;
    // Counts from the next roll itself, not from its row: 50 with page step 30 gives 35, where
    // AfterRollFirstShown gives 34 for 3 columns.
    case 2: return Clamp32(static_cast<std::int64_t>(next) - pageStep / 2);
    case 3: return Clamp32(static_cast<std::int64_t>(next) - pageStep);
    default: return firstShown;
    }
}

// --- Navigation ---------------------------------------------------------------------

DiceRollKeyMove MoveNextRollByKey(DiceRollListKey key, std::int32_t next, std::int32_t total, std::int32_t columns,
                                  std::int32_t pageStep, std::int32_t firstShown)
{
    const std::int64_t N = next, T = total, C = std::max(columns, 1), P = pageStep, F = firstShown;
    DiceRollKeyMove move;
    std::int64_t to = N;
    bool up = false, page = false;
    switch (key) {
    case DiceRollListKey::Left:
        // A refused key returns Moved false with Next still 0, so Next means something only when
        // Moved is true.
        if (N <= 1) return move;
        to = N - 1;
        up = true;
        break;
    case DiceRollListKey::Right:
        if (N > T) return move;
        to = N + 1;
        break;
    case DiceRollListKey::Up:
        if (N <= C) return move;
        to = N - C;
        up = true;
        break;
    case DiceRollListKey::Down:
        // Down is refused when it would pass total + 1, whereas PageDown stops there. With 10
        // rolls and 3 columns, 8 goes to 11 but 9 stays.
        if (N + C > T + 1) return move;
        to = N + C;
        break;
    case DiceRollListKey::PageUp:
        to = N > P ? N - P : 1;
        up = page = true;
        break;
    case DiceRollListKey::PageDown:
        to = N + P <= T ? N + P : T + 1;
        page = true;
        break;
    }
    move.Moved = true;
    move.Next = Clamp32(to);
    if (up && to < F) move.Scroll = page ? DiceRollListScroll::PageUp : DiceRollListScroll::RowUp;
    // The limits differ by one. With F = 1 and P = 30, a page move to 31 scrolls, but a row move
    // scrolls only from 32.
    if (!up && (page ? to - F >= P : to - F > P)) move.Scroll = page ? DiceRollListScroll::PageDown : DiceRollListScroll::RowDown;
    return move;
}

std::int32_t DiceRollAtPoint(const DiceRollListGeometry& g, int x, int y, std::int32_t firstShown, std::int32_t total)
{
    const std::int64_t r = y < 0 ? 0 : y / std::max(g.RowHeight, 1);
    std::int64_t roll = 0;
    if (g.Basic) {
        roll = firstShown + r;
    } else {
        const std::int64_t C = std::max(g.Columns, 1);
        std::int64_t k = 0;
        // A click on the roll number picks the first roll of its row; one right of the last column
        // picks the last. With number width 70, column width 80, row height 16, 2 columns and
        // first roll 1, point (160, 40) is row 2, column 1: roll 1 + 4 + 1 = 6.
        if (!(g.RollNumbers && x <= g.RollNumberWidth)) {
            const std::int64_t xp = g.RollNumbers ? x - g.RollNumberWidth : x;
            k = xp >= C * g.ColumnWidth ? C - 1 : std::max<std::int64_t>(0, xp / std::max(g.ColumnWidth, 1));
        }
        roll = firstShown + r * C + k;
    }
    if (roll > total) roll = static_cast<std::int64_t>(total) + 1;
    return Clamp32(roll);
}

NextRollEntry EnterNextRoll(std::int64_t typed, std::int32_t total, std::int32_t firstShown, std::int32_t pageStep)
{
    NextRollEntry entry;
    std::int64_t n = typed;
    if (n > total) n = static_cast<std::int64_t>(total) + 1;
    // An empty box (-1) ends up at 1. In an empty file 1 is already total + 1, so Selected is 0.
    if (n <= 0) n = 1;
    entry.Next = Clamp32(n);
    entry.Selected = n <= total ? 1 : 0;
    std::int64_t F = firstShown;
    if (n < F || n > F + pageStep) {
        // Puts the roll half a page down, without aligning to a row: 100 with page step 30 gives
        // 85.
        F = RoundEven(static_cast<double>(n) - pageStep / 2.0);
        if (F < 1) F = 1;
    }
    entry.FirstShown = Clamp32(F);
    // One roll would make the divisor 0, so the bar is then left alone. This scale differs from
    // DiceRollScrollValue: first roll 85 of 200 gives 84 / 199 * 30000 = 12663 here, 12687 there.
    if (total > 1) {
        std::int64_t p = RoundEven(static_cast<double>(F - 1) / (static_cast<double>(total) - 1.0) * DiceRollScrollMax);
        if (p == 0) p = 1;
        entry.MovesBar = true;
        entry.BarValue = Clamp32(std::clamp<std::int64_t>(p, 1, DiceRollScrollMax));
    }
    return entry;
}
