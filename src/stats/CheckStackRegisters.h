// Editing a seat's CheckStack registers #0..#99 (bet slots 100..199, each with a name) as the
// CheckStacks window does: the grid's rows and scrolling, where the edit box goes for a key,
// storing what the box shows, clearing in bulk, and choosing the four registers that stand
// on the seat's rail. The window only shows and forwards; every rule lives here.
#pragma once

#include <array>
#include <string>

#include "core/Types.h"

// The grid's scrolling for its height: the whole rows that fit, the scroll bar's large step
// and its maximum (the first row shown when scrolled to the end).
struct CheckStacksRows {
    int Rows = 1;
    int LargeStep = 1;
    int Maximum = 99;
};
CheckStacksRows FigureCheckStacksRows(int gridHeight, int rowHeight);

// The register under a grid point's y when the grid shows topRow first (clamped to 0..99, so
// a click below the last register gives #99).
int CheckStackRegisterAt(int y, int rowHeight, int topRow);

// The edit box's register and the grid's first row; the keys that move the box.
struct CheckStackCursor {
    int Register = 0;
    int TopRow = 0;
};
enum class CheckStackMove { PageUp, PageDown, Up, Down };
// Page Up and Down scroll by the large step and move the box as far (within 0..99); Up and Down
// move one row, scrolling when the box stands in the first or last whole row, and do nothing
// at the ends.
CheckStackCursor MoveCheckStackCursor(CheckStackCursor at, CheckStackMove move, const CheckStacksRows& rows,
                                      int rowHeight, int gridHeight);

// Whether register reg (0..99) stands on one of the seat's four rail spots (seats 1..8; the
// table's seat 0 has none).
bool IsRailRegister(SeatIndex seat, int reg);

// The edit box's text for the register: its name, or its value in plain number form when the
// value is not 0 or zero values are displayed (else empty).
std::string CheckStackBoxText(SeatIndex seat, int reg, bool nameColumn, bool showZero);

// The value a typed text stores, in plain number form ("12." gives "12").
std::string CheckStackValueText(const std::string& text);

// What the edit box shows, stored in the register. A value that is not a number is 0; one
// beyond the registers' size is limited to it. A register on the seat's rail gets its checks
// rebuilt. Any change marks the game modified; storing what the register already holds
// changes nothing.
void StoreCheckStackValue(SeatIndex seat, int reg, const std::string& text);
void StoreCheckStackName(SeatIndex seat, int reg, const std::string& text);

// Clears every value (0) and/or every name of the seat's registers, rebuilding the rail
// registers' checks; the game is marked modified when anything changed.
void ClearCheckStacks(SeatIndex seat, bool values, bool names);

// The "Set visible checkstacks" choice: boxes[k] is the text of the box of rail spot k (1..4;
// element 0 unused), an empty box counting as 0. A box that is not a register number 0..99,
// or two boxes with the same number, are refused with a message, and the box to correct is
// returned (nothing changed). Otherwise the previous rail registers' checks leave the table,
// the spots take the new registers (and the table-wide rail names "CheckStack #n"), their
// checks are built, the game is marked modified, and 0 is returned. Seats outside 1..8 have no
// rail: nothing happens and 0 is returned.
int AcceptRailStacks(SeatIndex seat, const std::array<std::string, 5>& boxes);
