// The Payoffs page without its window: the two payoff grids' geometry and labels, what each
// cell shows, and the one floating cell editor (choosing a cell with a press, typing,
// switching "to" and "for", committing into the payoff record, the arrow and page keys), the
// default payoffs and the Field presets. The page in ui/config draws the grids and mirrors
// the editor's state into its text box.
//
// A record reads A to B when ToFlag is not 0 and A for B when it is 0; B is PaysTo, A is Pays
// for "to" and Pays + PaysTo for "for": Pays always holds the net win.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Amounts.h"
#include "core/Types.h"

// Where the grids stand on the page, in its pixels (read from the page's title labels and
// scroll bar): L0 "Bet", L1 "Payoff", L4/W4 the left grid's to/for column, S the scroll bar's
// left edge, L2 "Field", L3/W3 its "Payoff", L5/W5 the Field grid's to/for column, T the
// grids' first-row top, RH the row height.
struct PayoffGridGeometry {
    int L0 = 4, L1 = 136, L4 = 186, W4 = 23, S = 258, ScrollWidth = 17;
    int L2 = 306, L3 = 438, W3 = 123, L5 = 488, W5 = 23;
    int T = 23, RH = 15;
};

inline constexpr int PayoffWindowRows = 21;
inline constexpr int PayoffScrollMax = 77;        // the last value of the left grid's scroll bar
inline constexpr int PayoffScrollLargeChange = 20;

// The label of a left-grid display row 1..97 (sub-rows begin with two blanks).
std::string PayoffRowLabel(int row);
bool IsPayoffHeadingRow(int row);
// The label of Field row 1..21 ("7    (1.6) (6.1)").
std::string FieldRowLabel(int row);

// The six cells the editor can stand on.
enum class PayoffColumn { None, LeftPays, LeftToFor, LeftPaysTo, FieldPays, FieldToFor, FieldPaysTo };
bool IsFieldColumn(PayoffColumn column);
bool IsToForColumn(PayoffColumn column);
bool IsPaysToColumn(PayoffColumn column);
// The editor's left edge and width on a cell.
int PayoffEditorLeft(const PayoffGridGeometry& g, PayoffColumn column);
int PayoffEditorWidth(const PayoffGridGeometry& g, PayoffColumn column);
// The cell whose editor left edge is x (None for any other x).
PayoffColumn PayoffColumnAtEdge(const PayoffGridGeometry& g, int x);
// The cell a press at x chooses (None on a boundary or outside both grids).
PayoffColumn PayoffColumnAtPoint(const PayoffGridGeometry& g, double x);

// A record's numerator as shown: Pays for "to", Pays + PaysTo for "for".
Money PayoffShownPays(const PayoffRecord& record);
// What the editor shows on a cell of the record: plain decimal text, or "to" / "for".
std::string PayoffCellText(const PayoffRecord& record, PayoffColumn column);
// The editor's text colour (0xRRGGBB): "for" light magenta, else by the sign of the number.
std::uint32_t PayoffEditorTextColor(const std::string& text);

// The record a row tag edits: left-grid tags 1..105 (nullptr on the three headings), Field
// rows 1..21 when field is set.
PayoffRecord* PayoffRecordOfTag(std::int32_t tag, bool field);

// The floating editor and the left grid's scroll value. The dialog keeps one while it is
// open; the page calls the event routines and then shows the state.
struct PayoffEditor {
    PayoffGridGeometry Geometry;
    int Scroll = 1;                  // the scroll bar's value: the display row at the top
    int Left = 0, Top = 0, Width = 0;
    std::int32_t Tag = -1;           // the row's tag; -1 while no cell is chosen
    std::string Text;                // the text in the box, at most 5 characters on a number cell
    bool Visible = false;
    // Set when the editor is to take the focus and select its whole text; the page clears it.
    bool FocusWanted = false;

    PayoffColumn Column() const { return PayoffColumnAtEdge(Geometry, Left); }
    PayoffRecord* Record() const;
    // The display row (left grid) or Field row the editor stands on, from its top edge.
    int CurrentRow() const;
};

// Puts the scroll value in range 1..77 (a stored 0 means the first row) and the editor on no
// cell; PayoffsScroll follows the scroll value.
void StartPayoffEditor(PayoffEditor& editor, int storedScroll);
// Where the dialog's load presses: the saved place when it is a cell of the window, else the
// first visible row's pays cell.
void PayoffEditorStartPoint(const PayoffEditor& editor, int savedLeft, int savedTop, int& x, int& y);

// A press on the page at (x, y): commits the old cell and moves the editor to the new one.
// fillingControls: the dialog is loading (the editor then takes no focus).
void PressPayoffCell(PayoffEditor& editor, double x, double y, bool fillingControls = false);
// A typed key (character code, 13 Enter, 8 Backspace, 32 a blank or a click on the editor):
// returns the code the box is to take (0: refused). selStart/selLength: the box's selection.
int PayoffEditorKeyPress(PayoffEditor& editor, int code, int selStart = 0, int selLength = 0);
// Whether the user may leave a whole text in the editor on its cell (a paste or a drop): a
// number the cell's keys could have typed, five characters at most; "to" and "for" cells and
// the headings take none (their keys switch them).
bool PayoffEditorTextPasses(const PayoffEditor& editor, const std::string& text);
// Enter: the value in the box goes into the record of its cell.
void CommitPayoffEditor(PayoffEditor& editor);
// Arrow keys (Qt-free codes below) and Page Up / Page Down: true when the key was handled
// (swallowed, whether or not the editor moved).
enum class PayoffKey { Left, Up, Right, Down, PageUp, PageDown };
bool PayoffEditorKeyDown(PayoffEditor& editor, PayoffKey key);
// The scroll bar's value changed: the editor follows its row on the left grid.
void ScrollPayoffGrid(PayoffEditor& editor, int value);
// Reloads the editor's text from its cell after a whole table changed.
void ReloadPayoffEditor(PayoffEditor& editor);
// The typing filter of the editor's cell: decimals and minus sign.
void PayoffEditorTypingRule(const PayoffEditor& editor, int& decimals, bool& allowMinus);

// "&Restore default payoffs": asks first; true when the tables were restored.
bool AskAndRestoreDefaultPayoffs();

// The thirteen presets of "&Set Field payoffs to", in menu order.
inline constexpr int FieldPresetCount = 13;
extern const std::array<const char*, FieldPresetCount> FieldPresetCaptions;
// Rewrites Pays, ToFlag and PaysTo of Field rows 1..21 (nothing else).
void SetFieldPayoffPreset(int preset);
