// Window placement (every window places itself inside the screen's work area when it opens),
// the three-dimensional frame geometry, and the one question every print command asks.
// Outer places and sizes are window units (1/1440 inch); inner positions are pixels.
#pragma once

#include <cstdint>
#include <vector>

// FormPlacement
enum : std::int32_t {
    PlaceKeep = 0,          // the given place and size, kept on screen
    PlaceCentreScreen = 1,  // centred in the work area
    PlaceCentreParent = 2,  // centred over a parent window, inside the work area
    PlaceFillWorkArea = 3,  // the whole work area
};

struct UnitRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct PlacementInput {
    std::int32_t Mode = PlaceKeep;
    UnitRect Requested;             // left, top (mode 0), width, height
    UnitRect Parent;                // mode 2
    double PresentWidth = 0;        // the window's present outer size
    double PresentHeight = 0;
    int FrameHeightPixels = 0;      // outer less client height, pixels
    bool MinimisedOrMaximised = false;
    // The work area in pixels and the screen's units per pixel.
    int WorkLeft = 0, WorkTop = 0, WorkWidth = 1920, WorkHeight = 1040;
    int UnitsX = 15, UnitsY = 15;
};

// The place a window is moved to; false when it is not to be moved (minimised or maximised).
bool PlaceFormRect(const PlacementInput& input, UnitRect& placed);

// The lines of a bevel around a pixel box (left, top, width, height), thickness rings wide, in
// drawing order: each ring four connected lines, the first two in the bottom-and-right colour
// and the last two in the top-and-left colour. Raised: light top-left, dark bottom-right.
struct BevelLine {
    int X1, Y1, X2, Y2;
    bool Light;                     // white; else dark grey (128, 128, 128)
};
std::vector<BevelLine> BevelLines(bool raised, int thickness, int left, int width, int top, int height);
// The one-pixel raised frame on the edge of a client area.
std::vector<BevelLine> FormFrameLines(int clientWidth, int clientHeight);

// "Confirm ready to print?" (title "Print", help 130, Yes/No with No the default); true
// unless the answer is No.
bool ConfirmReadyToPrint();
