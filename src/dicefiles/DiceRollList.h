// The roll list of the Dice Roll Files window without its pixels: the layout of its columns
// and panels, the 1..30000 scroll bar's mapping onto the rolls, the auto-scroll placements,
// and the keys, clicks and next-roll box that move the next roll and the selection.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// DiceRollDisplayFlags bits.
inline constexpr std::int32_t DiceRollShowRollNumbers = 1;
inline constexpr std::int32_t DiceRollShowDice = 2;
inline constexpr std::int32_t DiceRollShowTotal = 4;
inline constexpr std::int32_t DiceRollBasicDisplay = 8;
inline constexpr std::int32_t DiceRollShowPanels = 16;

inline constexpr std::int32_t DiceRollScrollMax = 30000;

// --- Layout ---------------------------------------------------------------------------
// Everything in pixels; text widths measured by the window in its fonts.
struct DiceRollLayoutInput {
    std::int32_t Flags = 31;
    int Margin = 16;                 // m: left of the first title, also every other margin
    int ScrollBarWidth = 17;         // S
    int PanelWidth = 337;            // F
    int InnerWidth = 640;            // the window's client area
    int InnerHeight = 440;
    int ListTop = 32;
    int TextHeight = 15;             // of "|" in the list font
    int RollNumberListWidth = 70;    // "9999999999" in the list font
    int RollNumberTitleWidth = 50;   // "  Roll # " in the window's font
    int DieListWidth = 21;           // "888" in the list font
    int DieTitleWidth = 40;          // " Die 9" in the window's font
    int BothItemWidth = 80;          // "88(8.8) 8888" in the list font
    int DiceItemWidth = 35;          // "88.88"
    int TotalItemWidth = 21;         // "888"
    int TabHeight = 65;
    std::function<int(const std::string&)> CaptionWidth;   // in the window's font
};

struct DiceRollTitle {
    bool Visible = false;
    bool Centred = false;
    int Left = 0;
    int Width = 0;
    std::string Caption;
};

struct DiceRollLayout {
    bool PanelsVisible = true;
    bool OpenTabVisible = false;     // Image1(0): hides the panels
    bool CloseTabVisible = false;    // Image1(1): shows them
    std::array<DiceRollTitle, 4> Titles;
    int ListLeft = 0, ListTop = 0, ListWidth = 0, ListHeight = 0;
    int PanelLeft = 0;
    int TabLeft = 0, TabTop = 0;
    std::int32_t Columns = 1;
    int ColumnWidth = 0;
    int RowHeight = 1;
    std::int32_t VisibleRows = 1;
    std::int32_t LineStep = 1;       // rolls
    std::int32_t PageStep = 1;
};
DiceRollLayout LayOutDiceRollList(const DiceRollLayoutInput& in);

// (visible rows - 1, at least 1) x columns, capped at the range a scroll step can hold.
std::int32_t DiceRollPageStep(std::int32_t visibleRows, std::int32_t columns);

// --- Scrolling ------------------------------------------------------------------------
// The bar's value for a first shown roll: 1 only for the first row, 30000 only past the end.
std::int32_t DiceRollScrollValue(std::int32_t firstShown, std::int32_t total);
// Keeps a first shown roll within 1..total + 1 and on the start of its row.
std::int32_t AlignDiceRollFirstShown(std::int32_t firstShown, std::int32_t total, std::int32_t columns);
// The scroll step: a move of the bar from remembered to value moves the first shown roll by
// a row when it was one line step, else by a page (nothing remembered: 0).
std::int32_t ScrollDiceRollList(std::int32_t firstShown, std::int32_t value, std::int32_t remembered,
                                std::int32_t lineStep, std::int32_t pageStep, std::int32_t total, std::int32_t columns);
// A drag of the thumb to a value.
std::int32_t DiceRollFirstShownForThumb(std::int32_t value, std::int32_t total, std::int32_t columns);

// Where the list stands after a roll (DiceRollAutoScroll 0 Off, 1 Top, 2 Mid, 3 Bottom),
// before the scroll step aligns it.
std::int32_t AfterRollFirstShown(std::int32_t autoScroll, std::int32_t next, std::int32_t columns, std::int32_t pageStep,
                                 std::int32_t visibleRows, std::int32_t firstShown);
// Where it stands at once when an Auto-scroll entry is chosen.
std::int32_t AutoScrollMenuFirstShown(std::int32_t autoScroll, std::int32_t next, std::int32_t pageStep,
                                      std::int32_t firstShown);

// --- Navigation ---------------------------------------------------------------------
enum class DiceRollListKey { Left, Right, Up, Down, PageUp, PageDown };
enum class DiceRollListScroll { None, RowUp, RowDown, PageUp, PageDown };
struct DiceRollKeyMove {
    bool Moved = false;
    std::int32_t Next = 0;
    DiceRollListScroll Scroll = DiceRollListScroll::None;
};
DiceRollKeyMove MoveNextRollByKey(DiceRollListKey key, std::int32_t next, std::int32_t total, std::int32_t columns,
                                  std::int32_t pageStep, std::int32_t firstShown);

// The roll under a click at (x, y) of the list (total + 1 below the last roll).
struct DiceRollListGeometry {
    bool Basic = true;
    bool RollNumbers = true;
    int RollNumberWidth = 0;          // W0
    int RowHeight = 1;
    int ColumnWidth = 1;
    std::int32_t Columns = 1;
};
std::int32_t DiceRollAtPoint(const DiceRollListGeometry& g, int x, int y, std::int32_t firstShown, std::int32_t total);

// Enter in the next-roll box with its number (-1 for an empty box).
struct NextRollEntry {
    std::int32_t Next = 1;           // also the selection end and the box's new text
    std::int32_t Selected = 0;
    std::int32_t FirstShown = 1;
    bool MovesBar = false;           // the bar's remembered value and value become BarValue
    std::int32_t BarValue = 1;
};
NextRollEntry EnterNextRoll(std::int64_t typed, std::int32_t total, std::int32_t firstShown, std::int32_t pageStep);
