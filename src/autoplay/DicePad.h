// The dice pad's geometry: its four layouts, the layout step that sizes the cells from the
// window, the cells with their labels and colours, the highlight of the last roll, the hit
// test of a click and the faces of a chosen total. All sizes are pixels; the window measures
// and draws, these decide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The layouts, in the order of the pad's menu.
enum DicePadLayout : int { PadNumbers = 0, PadTriangle = 1, PadBox = 2, PadFaces = 3 };

// DicePadOptions bits.
enum : std::int32_t {
    PadOptionNumbers = 1, PadOptionTriangle = 2, PadOptionBox = 4, PadOptionFaces = 8,
    PadOptionCounter = 16, PadOptionHyperDrive = 32, PadOptionRandom = 64,
};

// PadOrientation: 0 the 5-1-5 block of the 11 numbers, 1 wide, 2 tall.
enum : int { PadBlock = 0, PadWide = 1, PadTall = 2 };

inline constexpr int PadCounterHeight = 20;

// What the menu's marks say while the pad is open.
struct DicePadParts {
    int Layout = PadBox;
    bool Counter = false;
    bool HyperDriveButton = false;   // with the throttle bar
    bool RandomButton = false;
};

// The marks a loading pad takes from DicePadOptions: the lowest layout bit wins; with none
// the triangle without counter or buttons (and options becomes 0).
DicePadParts DicePadPartsFromOptions(std::int32_t& options);
// DicePadOptions rebuilt from the marks.
std::int32_t DicePadOptionsOf(const DicePadParts& parts);

// The layout step's inputs (the window's sizes as they stand) and results.
struct DicePadSizes {
    int ClientWidth = 0, ClientHeight = 0;
    int OuterWidth = 0, OuterHeight = 0;
    int FrameWidth = 0, FrameHeight = 0;     // outer less client
};
struct DicePadGeometry {
    int Orientation = PadBlock;
    int RowCount = 0;
    int Top = 0;                 // client y of the first row of cells
    int CellWidth = 0, CellHeight = 0;
    int HyperDriveTop = 0, ThrottleTop = 0, RandomTop = 0;   // the controls, one cell high
    int OuterWidth = 0, OuterHeight = 0;                     // the window snapped to whole cells
};
// The layout step; orientation is the pad's present one (the box leaves it as it is).
DicePadGeometry LayOutDicePad(const DicePadParts& parts, const DicePadSizes& sizes, int orientation);

// The shape of the 11 numbers and of the triangle, from the window's outer size.
int NumbersShape(int outerWidth, int outerHeight);    // PadWide (row), PadTall (column) or PadBlock
bool TriangleIsWide(int outerWidth, int outerHeight);
bool FacesAreWide(int outerWidth, int outerHeight);

// One drawn cell.
struct DicePadCell {
    int X = 0, Y = 0, Width = 0, Height = 0;
    std::string Label;
    int Total = 0;              // 2..12; 0 for a face
    int Die1 = 0, Die2 = 0;     // the pair of a combination cell
    int Die = 0, Face = 0;      // die 1 or 2 and face 1..6 of a face cell
    // The black area beyond the line the cell ends (triangle only): width 0 for none.
    int FillX = 0, FillY = 0, FillWidth = 0, FillHeight = 0;
    int Fill2X = 0, Fill2Y = 0, Fill2Width = 0, Fill2Height = 0;
};
std::vector<DicePadCell> DicePadCells(int layout, const DicePadGeometry& g);

// The cell colour (0xRRGGBB) under colour scheme 0 multi-colour, 1 red and cyan, 2 grey.
std::uint32_t DicePadCellColor(const DicePadCell& cell, int scheme);
// Whether the cell carries the dotted mark: the last roll, or the pending face.
bool DicePadCellMarked(const DicePadCell& cell, int layout, int die1, int die2, int pending1, int pending2);
// The sample text the font is fitted to.
const char* DicePadSampleText(int layout);
// The font size the fitting starts from: 1.5 x cell height, half to even, at least 4.
int DicePadStartFontSize(int cellHeight);

// A click: what the cell under it chooses.
struct DicePadHit {
    enum Kind { None, Total, Pair, Face } What = None;
    int TotalValue = 0;     // Total
    int Die1 = 0, Die2 = 0; // Pair
    int Die = 0, FaceValue = 0;   // Face: die 1 or 2, face 1..6
};
// The shape is the one the layout step chose (so a click always means the cell drawn under it).
DicePadHit HitTestDicePad(int layout, const DicePadGeometry& g, double x, double y);

// The two faces of a total, each ordered pair equally likely for a uniform r in [0, 1).
void FacesForTotal(int total, double r, int& die1, int& die2);
