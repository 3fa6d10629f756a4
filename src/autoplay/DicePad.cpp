/*
 * Turns the dice pad's option bits into a window layout, the layout into drawable cells, and a
 * mouse position back into a total, a pair or a single face. Options become parts, parts and
 * window sizes become a geometry, and both DicePadCells and HitTestDicePad work from that
 * geometry, so a change to the placement in one has to be mirrored in the other. Colours, marks
 * and font size are worked out separately for drawing. The functions keep no state between calls.
 */
#include "autoplay/DicePad.h"

#include <algorithm>
#include <cmath>

DicePadParts DicePadPartsFromOptions(std::int32_t& options)
{
    DicePadParts parts;
    const std::int32_t layoutBits[4] = {PadOptionNumbers, PadOptionTriangle, PadOptionBox, PadOptionFaces};
    int layout = -1;
    // The first layout bit found wins. Its index is stored as Layout, so the order of layoutBits
    // must follow the layout numbers.
    for (int i = 0; i < 4 && layout < 0; ++i)
        if (options & layoutBits[i]) layout = i;
    if (layout < 0) {
        // Without a layout bit the caller's own options are cleared too, and the bits for the
        // extra parts are dropped unread.
        options = 0;
        parts.Layout = PadTriangle;
        return parts;
    }
    parts.Layout = layout;
    parts.Counter = (options & PadOptionCounter) != 0;
    parts.HyperDriveButton = (options & PadOptionHyperDrive) != 0;
    parts.RandomButton = (options & PadOptionRandom) != 0;
    return parts;
}

std::int32_t DicePadOptionsOf(const DicePadParts& parts)
{
    // The layout number is the bit position, so layout 2 with no extra parts gives 4. The clamp
    // keeps the shift within the four layout bits.
    std::int32_t options = 1 << std::clamp(parts.Layout, 0, 3);
    if (parts.Counter) options |= PadOptionCounter;
    if (parts.HyperDriveButton) options |= PadOptionHyperDrive;
    if (parts.RandomButton) options |= PadOptionRandom;
    return options;
}

int NumbersShape(int outerWidth, int outerHeight)
{
    // Wide means more than twice the height: 300 by 149 is wide, 300 by 150 a block. 2LL doubles
    // in 64 bits, so a large size cannot overflow.
    if (2LL * outerHeight < outerWidth) return PadWide;
    if (2LL * outerWidth < outerHeight) return PadTall;
    return PadBlock;
}

// The triangle has no block form: whatever is not wide, 300 by 150 included, is laid out tall.
bool TriangleIsWide(int outerWidth, int outerHeight) { return 2LL * outerHeight < outerWidth; }

bool FacesAreWide(int outerWidth, int outerHeight) { return outerWidth > outerHeight; }

DicePadGeometry LayOutDicePad(const DicePadParts& parts, const DicePadSizes& sizes, int orientation)
{
    DicePadGeometry g;
    g.Orientation = orientation;
    g.Top = parts.Counter ? PadCounterHeight : 0;
    g.OuterWidth = sizes.OuterWidth;
    const int client = std::max(0, sizes.ClientWidth);
    int columns = 0;   // the cells the window's width snaps to; 0 keeps the width
    switch (parts.Layout) {
    case PadNumbers:
        switch (NumbersShape(sizes.OuterWidth, sizes.OuterHeight)) {
        case PadWide: g.RowCount = 1, g.CellWidth = client / 11, columns = 11, g.Orientation = PadWide; break;
        case PadTall: g.RowCount = 11, g.CellWidth = client, g.Orientation = PadTall; break;
        default: g.RowCount = 3, g.CellWidth = client / 5, columns = 5, g.Orientation = PadBlock; break;
        }
        break;
    case PadTriangle:
        if (TriangleIsWide(sizes.OuterWidth, sizes.OuterHeight)) {
            g.RowCount = 6, g.CellWidth = client / 11, columns = 11, g.Orientation = PadWide;
        } else {
            g.RowCount = 11, g.CellWidth = client / 6, columns = 6, g.Orientation = PadTall;
        }
        break;
    case PadBox: g.RowCount = 6, g.CellWidth = client / 6, columns = 6; break;
    default:
        if (FacesAreWide(sizes.OuterWidth, sizes.OuterHeight)) {
            g.RowCount = 2, g.CellWidth = client / 6, columns = 6, g.Orientation = PadWide;
        } else {
            g.RowCount = 6, g.CellWidth = client / 2, columns = 2, g.Orientation = PadTall;
        }
        break;
    }
    // Integer division drops the leftover pixels and the window shrinks to match: a client width
    // of 300 in 11 columns gives cells of 27 and a width of 297 plus the frame.
    if (columns > 0) g.OuterWidth = sizes.FrameWidth + columns * g.CellWidth;
    if (parts.HyperDriveButton) g.RowCount += 2;
    if (parts.RandomButton) g.RowCount += 1;
    // The button rows must be counted before this division, while Top still covers the counter
    // alone. A box with both buttons, no counter and 300 pixels has nine rows of 33: HyperDrive at
    // 0, throttle at 33, Random at 66, dice cells from 99.
    g.CellHeight = sizes.ClientHeight > g.Top ? (sizes.ClientHeight - g.Top) / g.RowCount : 1;
    if (parts.HyperDriveButton) {
        g.HyperDriveTop = g.Top;
        g.ThrottleTop = g.Top + g.CellHeight;
        g.Top += 2 * g.CellHeight;
    }
    if (parts.RandomButton) {
        g.RandomTop = g.Top;
        g.Top += g.CellHeight;
    }
    g.OuterHeight = sizes.FrameHeight + g.RowCount * g.CellHeight + (parts.Counter ? PadCounterHeight : 0);
    return g;
}

namespace {

DicePadCell Cell(int x, int y, int w, int h, std::string label)
{
    DicePadCell c;
    c.X = x, c.Y = y, c.Width = w, c.Height = h;
    c.Label = std::move(label);
    return c;
}

// A filled rectangle given by two corners, both inside it.
void SetFill(int& fx, int& fy, int& fw, int& fh, int x1, int y1, int x2, int y2)
{
    fx = std::min(x1, x2), fy = std::min(y1, y2);
    // Both corners count, hence the 1: from 10 to 40 is 31 pixels.
    fw = std::abs(x2 - x1) + 1, fh = std::abs(y2 - y1) + 1;
}

} // namespace

std::vector<DicePadCell> DicePadCells(int layout, const DicePadGeometry& g)
{
    const int W = g.CellWidth, H = g.CellHeight, top = g.Top;
    std::vector<DicePadCell> cells;
    switch (layout) {
    case PadNumbers:
        for (int n = 0; n <= 10; ++n) {
            DicePadCell c;
            const std::string label = std::to_string(n + 2);
            // In the block form 2 to 6 fill the first row, 7 spans the second and 8 to 12 fill the
            // third.
            if (g.Orientation == PadWide) c = Cell(n * W, top, W, H, label);
            else if (g.Orientation == PadTall) c = Cell(0, top + n * H, W, H, label);
            else if (n <= 4) c = Cell(n * W, top, W, H, label);
            else if (n == 5) c = Cell(0, top + H, 5 * W, H, label);
            else c = Cell((n - 6) * W, top + 2 * H, W, H, label);
            c.Total = n + 2;
            cells.push_back(c);
        }
        break;
    case PadTriangle:
        for (int i = 0; i <= 5; ++i) {
            for (int j = 0; j <= 5; ++j) {
                // d is the total less 2 and f the place among that total's cells. Past 7 the count
                // runs back from a first die of 6, so each total still starts at 0: 6.3 lands at
                // 0, 3.6 at 3.
                const int d = i + j, f = d <= 5 ? j : 5 - i;
                const bool wide = g.Orientation == PadWide;
                const int x = wide ? d * W : f * W, y = wide ? top + f * H : top + d * H;
                DicePadCell c = Cell(x, y, W, H, std::to_string(i + 1) + "." + std::to_string(j + 1));
                c.Total = d + 2, c.Die1 = i + 1, c.Die2 = j + 1;
                // These cells are the last of their totals, so the fill covers the empty space
                // beyond them.
                if (i == 0 || j == 5) {
                    if (wide) SetFill(c.FillX, c.FillY, c.FillWidth, c.FillHeight, x, y + H, x + W, y + 7 * H);
                    else SetFill(c.FillX, c.FillY, c.FillWidth, c.FillHeight, x + W, y, 7 * W, y + H);
                }
                if (i == 5 && j == 5) {
                    if (wide) SetFill(c.Fill2X, c.Fill2Y, c.Fill2Width, c.Fill2Height, x + W, top, x + 2 * W, top + 7 * H);
                    else SetFill(c.Fill2X, c.Fill2Y, c.Fill2Width, c.Fill2Height, 0, y + H, 7 * W, y + 2 * H);
                }
                cells.push_back(c);
            }
        }
        break;
    case PadBox:
        for (int i = 0; i <= 5; ++i) {
            for (int j = 0; j <= 5; ++j) {
                DicePadCell c = Cell(j * W, top + i * H, W, H, std::to_string(i + 1) + "." + std::to_string(j + 1));
                c.Total = i + j + 2, c.Die1 = i + 1, c.Die2 = j + 1;
                cells.push_back(c);
            }
        }
        break;
    default:
        for (int u = 0; u <= 1; ++u) {
            for (int i = 0; i <= 5; ++i) {
                DicePadCell c = g.Orientation == PadWide ? Cell(i * W, top + u * H, W, H, std::to_string(i + 1))
                                                         : Cell(u * W, top + i * H, W, H, std::to_string(i + 1));
                c.Die = u + 1, c.Face = i + 1;
                cells.push_back(c);
            }
        }
        break;
    }
    return cells;
}

std::uint32_t DicePadCellColor(const DicePadCell& cell, int scheme)
{
    constexpr std::uint32_t Green = 0x00FF00, Magenta = 0xFF00FF, Yellow = 0xFFFF00, Blue = 0x4040FF,
                            Cyan = 0x00FFFF, Red = 0xFF0000, Grey = 0xC0C0C0;
    if (scheme == 2) return Grey;
    if (cell.Face != 0) {
        if (scheme == 1) return cell.Die == 1 ? Cyan : Red;
        const std::uint32_t faces[6] = {Green, Magenta, Yellow, Blue, Cyan, Red};
        return faces[std::clamp(cell.Face, 1, 6) - 1];
    }
    if (scheme == 1) return cell.Total % 2 != 0 ? Red : Cyan;
    const int distance = std::abs(7 - cell.Total);   // 0 for 7 .. 5 for 2 and 12
    const std::uint32_t byDistance[6] = {Red, Cyan, Blue, Yellow, Magenta, Green};
    // Total 9 is 2 away from 7 and gets Blue. The min keeps the index inside the table for a total
    // outside 2 to 12.
    return byDistance[std::min(distance, 5)];
}

bool DicePadCellMarked(const DicePadCell& cell, int layout, int die1, int die2, int pending1, int pending2)
{
    switch (layout) {
    case PadNumbers: return die1 + die2 == cell.Total;
    case PadTriangle:
    case PadBox: return die1 == cell.Die1 && die2 == cell.Die2;
    default: {
        const int last = cell.Die == 1 ? die1 : die2, pending = cell.Die == 1 ? pending1 : pending2;
        // The last roll shows only while neither die is chosen. After 3 and 4, with 5 pending for
        // die 1, that 5 alone is marked; a pending 0 matches no face.
        return (pending1 + pending2 == 0 && cell.Face == last) || cell.Face == pending;
    }
    }
}

const char* DicePadSampleText(int layout)
{
    switch (layout) {
    case PadNumbers: return "12";
    case PadFaces: return "6";
    default: return "6-6";
    }
}

int DicePadStartFontSize(int cellHeight)
{
    // A cell height of 15 gives 22.5 and so 22, while 17 gives 25.5 and so 26.
    const int size = static_cast<int>(std::nearbyint(1.5 * cellHeight));   // half to even
    return std::max(size, 4);
}

DicePadHit HitTestDicePad(int layout, const DicePadGeometry& g, double x, double y)
{
    DicePadHit hit;
    // A pad with no room for a cell chooses nothing (and never divides by a zero size).
    if (g.CellWidth <= 0 || g.CellHeight <= 0 || y < g.Top || x < 0) return hit;
    const auto row = static_cast<int>(std::floor((y - g.Top) / g.CellHeight)) + 1;
    const auto column = static_cast<int>(std::floor(x / g.CellWidth)) + 1;
    auto pair = [&hit](int d1, int d2) {
        // Drops positions in the triangle's empty corners, whose formulas give a die outside 1 to
        // 6: in the wide form column 2, row 3 gives a first die of 0.
        if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return;
        hit.What = DicePadHit::Pair, hit.Die1 = d1, hit.Die2 = d2;
    };
    switch (layout) {
    case PadNumbers: {
        int cell = 0;
        switch (g.Orientation) {
        case PadWide: cell = column <= 11 ? column : 0; break;
        case PadTall: cell = row <= 11 ? row : 0; break;
        default:
            // Row 1 holds cells 1 to 5, row 2 is cell 6 at each of its columns, row 3 holds 7 to
            // 11; the total is the cell plus 1.
            if (column <= 5 && row <= 3) cell = row == 1 ? column : row == 2 ? 6 : column + 6;
            break;
        }
        if (cell >= 1) hit.What = DicePadHit::Total, hit.TotalValue = cell + 1;
        break;
    }
    case PadTriangle:
        if (g.Orientation == PadWide) {
            // Reverses the placement in DicePadCells, with one formula up to total 7 and another
            // above it. Column 8, row 4 gives 7 - 4 = 3 and 4 + 8 - 6 = 6, the cell 3.6.
            if (column <= 6) pair(column - row + 1, row);
            else pair(7 - row, row + column - 6);
        } else {
            if (row <= 6) pair(row - column + 1, column);
            else pair(7 - column, column + row - 6);
        }
        break;
    case PadBox:
        if (column <= 6 && row <= 6) pair(row, column);
        break;
    default: {
        const bool wide = g.Orientation == PadWide;
        if (wide ? column <= 6 && row <= 2 : column <= 2 && row <= 6) {
            hit.What = DicePadHit::Face;
            hit.Die = wide ? row : column;
            hit.FaceValue = wide ? column : row;
        }
        break;
    }
    }
    return hit;
}

void FacesForTotal(int total, double r, int& die1, int& die2)
{
    total = std::clamp(total, 2, 12);
    // lo is the smallest first die that leaves the second at 6 or less; pairs counts the ordered
    // ways to the total. For 9 they are 3 and 4, and r = 0.5 gives step 2, so 5 and 4.
    const int lo = std::max(1, total - 6);
    const int pairs = 6 - std::abs(7 - total);
    // The clamp puts r = 1.0 on the last pair instead of one past it, which would push the first
    // die beyond its range.
    const int step = std::clamp(static_cast<int>(std::floor(r * pairs)), 0, pairs - 1);
    die1 = lo + step;
    die2 = total - die1;
}
