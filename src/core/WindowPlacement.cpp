/*
 * Works out window rectangles and frame lines as plain numbers, leaving the moving and drawing to
 * the caller. PlaceFormRect converts the pixel work area to window units, repairs an unusable
 * size, then applies the mode. The two line functions share no state with it; the print question
 * takes its answer from the shared Messages state.
 */
#include "core/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "core/MessageBox.h"

bool PlaceFormRect(const PlacementInput& in, UnitRect& placed)
{
    // 1. A minimised or maximised window stays as it is.
    if (in.MinimisedOrMaximised) return false;
    // 2. The work area in window units.
    const double WL = std::nearbyint(static_cast<double>(in.WorkLeft) * in.UnitsX);
    const double WT = std::nearbyint(static_cast<double>(in.WorkTop) * in.UnitsY);
    const double WW = std::nearbyint(static_cast<double>(in.WorkWidth) * in.UnitsX);
    const double WH = std::nearbyint(static_cast<double>(in.WorkHeight) * in.UnitsY);
    // 3. The frame height.
    const double F = std::nearbyint(static_cast<double>(in.FrameHeightPixels) * in.UnitsY);
    double left = in.Requested.Left, top = in.Requested.Top;
    double width = in.Requested.Width, height = in.Requested.Height;
    // 4. An invalid stored size: the present size (at least 960 by F) at the top left.
    if (width < 960 || height < F) {
        // One bad dimension discards the whole request, position included; modes 1 to 3 then set
        // their own position from the replaced size.
        left = 0;
        top = 0;
        width = std::max(in.PresentWidth, 960.0);
        height = std::max(in.PresentHeight, F);
    }
    // 5. By mode.
    switch (in.Mode) {
    case PlaceKeep:
        if (top < WT) top = WT;
        if (top > WT + WH - F) top = WT + WH - F;
        // Keeps 400 units in view on either side: with WL 0, WW 28800 and width 6000, left stays
        // within -5600..28400.
        if (left + width - 400 < WL) left = WL - width + 400;
        if (left > WL + WW - 400) left = WL + WW - 400;
        break;
    case PlaceCentreScreen:
        left = WL + (WW - width) / 2;
        top = WT + (WH - height) / 2;
        break;
    case PlaceCentreParent:
        left = in.Parent.Left + (in.Parent.Width - width) / 2;
        // The right edge is corrected before the left, so a window wider than the work area ends
        // at WL and overhangs on the right. Top and bottom follow the same order.
        if (left + width > WL + WW) left = WL + WW - width;
        if (left < WL) left = WL;
        top = in.Parent.Top + (in.Parent.Height - height) / 2;
        if (top + height > WT + WH) top = WT + WH - height;
        if (top < WT) top = WT;
        break;
    case PlaceFillWorkArea:
        left = WL;
        top = WT;
        width = WW;
        height = WH;
        break;
    default:
        break;
    }
    placed = {left, top, width, height};
    return true;
}

std::vector<BevelLine> BevelLines(bool raised, int thickness, int left, int width, int top, int height)
{
    std::vector<BevelLine> lines;
    for (int i = 0; i < thickness; ++i) {
        const int bottom = top + height + i, right = left + width + i;
        // Rings lie outside the box and grow outward: left 10, width 20, top 5, height 8 give ring
        // 0 right 30, bottom 13, upper 4, outerLeft 9.
        const int upper = top - i - 1, outerLeft = left - i - 1;
        // Bottom edge, right edge: dark when raised.
        lines.push_back({left - i, bottom, right, bottom, !raised});
        lines.push_back({right, bottom, right, upper, !raised});
        // Top edge, left edge: light when raised.
        lines.push_back({right, upper, outerLeft, upper, raised});
        lines.push_back({outerLeft, upper, outerLeft, bottom, raised});
    }
    return lines;
}

std::vector<BevelLine> FormFrameLines(int clientWidth, int clientHeight)
{
    // Unlike BevelLines this stays inside the area: at 100 by 50 the left line starts at y 48,
    // leaving row 49 to the dark bottom line.
    return {
        {0, clientHeight - 2, 0, 0, true},
        {0, 0, clientWidth - 1, 0, true},
        {clientWidth - 1, 0, clientWidth - 1, clientHeight - 1, false},
        {clientWidth - 1, clientHeight - 1, 0, clientHeight - 1, false},
    };
}

bool ConfirmReadyToPrint()
{
    AskUser("Confirm ready to print?", "Print", 130, 9222);
    return Messages.MessageAnswer != AnswerNo;
}
