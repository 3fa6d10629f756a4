/*
 * Drives the single text editor that moves over the main payoff grid and the Field grid beside it.
 * StartPayoffEditor sets it up, PressPayoffCell commits the old cell and loads the new one, and
 * arrow and page keys are turned into presses at computed points. The editor's Tag and column lead
 * to a record in Game's tables, which commits change directly. A record marked "for" stores the
 * net win but is shown with the stake added, so reading and writing both convert.
 */
#include "config/pages/PayoffEditing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "config/ConfigureState.h"
#include "config/pages/PayoffRows.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/PayoffTables.h"

namespace {

// Payoff sums stay within Money's range whatever a game file held.
Money AddMoney(Money a, Money b)
{
    Money sum = 0;
    // Two numbers can overflow only when they have the same sign, so the sign of b alone tells
    // which limit to return.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
    return sum;
}

std::string Trimmed(const std::string& text) { return TrimBlanks(text); }

// Characters from a 0-based position, as many as there are up to count.
std::string Part(const std::string& text, std::size_t from, std::size_t count)
{
    return from < text.size() ? text.substr(from, count) : std::string();
}

std::string LastTwo(const std::string& text) { return text.size() >= 2 ? text.substr(text.size() - 2) : text; }

// Indexed by tag - 89, so the order must follow the tags: 89, 92 and 98 are the three headings,
// 105 the last Fire row.
const char* const SubRowLabels[] = {
    "7 Point 7",      "  -- Comeout 7", "  -- Point 7", "Midway",         "  -- Hard 6",    "  -- Easy 6",
    "  -- 7",         "  -- Easy 8",    "  -- Hard 8",  "Fire",           "  -- 0 points",  "  -- 1 point",
    "  -- 2 points",  "  -- 3 points",  "  -- 4 points", "  -- 5 points", "  -- 6 points",
};

int WindowBottomTop(const PayoffGridGeometry& g) { return g.T + (PayoffWindowRows - 1) * g.RH; }

bool TopInWindow(const PayoffGridGeometry& g, int top) { return top >= g.T && top <= WindowBottomTop(g); }

}  // namespace

std::string PayoffRowLabel(int row)
{
    const std::int32_t tag = PayoffRowTag(row);
    if (tag <= 0) return {};
    if (tag >= 89) return SubRowLabels[tag - 89];
    const std::string& name = Core.BetNames[static_cast<std::size_t>(tag)];
    // The number is cut out of the bet's name by position, so these labels depend on the exact
    // wording of Core.BetNames. Trimming drops the blank that comes along with a one-digit number.
    if (tag >= 19 && tag <= 24) return "Pass/Come " + Trimmed(LastTwo(name));
    if (tag >= 25 && tag <= 30) return "Pass/Come " + Trimmed(Part(name, 5, 2)) + " Odds";
    if (tag >= 7 && tag <= 12) return "DP/DC " + Trimmed(LastTwo(name));
    if (tag >= 13 && tag <= 18) return "DP/DC " + Trimmed(Part(name, 11, 2)) + " Odds";
    if (tag == 45) return "Passline/Come (c.o.)";
    if (tag == 48) return "Don't Pass/Come (c.o.)";
    return name;
}

bool IsPayoffHeadingRow(int row) { return row == 81 || row == 84 || row == 90; }

// Counts through the 21 distinct dice pairs by total, smaller die first, until it reaches the row.
// Row 3 is the first pair of total 4 and reads "4    (1.3) (3.1)"; row 4 is "4    (2.2)", with no
// mirrored pair. A row outside 1 to 21 gives an empty label.
std::string FieldRowLabel(int row)
{
    int n = 0;
    // Starting at total - 6 keeps the other die at 6 or less, and stopping at total / 2 keeps a
    // pair from being listed twice.
    for (int total = 2; total <= 12; ++total)
        for (int a = std::max(1, total - 6); a <= total / 2; ++a) {
            if (++n != row) continue;
            const int b = total - a;
            std::string label = std::to_string(total);
            label.resize(5, ' ');
            label += "(" + std::to_string(a) + "." + std::to_string(b) + ")";
            if (a != b) label += " (" + std::to_string(b) + "." + std::to_string(a) + ")";
            return label;
        }
    return {};
}

bool IsFieldColumn(PayoffColumn c)
{
    return c == PayoffColumn::FieldPays || c == PayoffColumn::FieldToFor || c == PayoffColumn::FieldPaysTo;
}
bool IsToForColumn(PayoffColumn c) { return c == PayoffColumn::LeftToFor || c == PayoffColumn::FieldToFor; }
bool IsPaysToColumn(PayoffColumn c) { return c == PayoffColumn::LeftPaysTo || c == PayoffColumn::FieldPaysTo; }

// A column's left edge also identifies it: PayoffColumnAtEdge finds the column again by comparing
// for equality. The six results must therefore stay different from each other.
int PayoffEditorLeft(const PayoffGridGeometry& g, PayoffColumn column)
{
    switch (column) {
    case PayoffColumn::LeftPays: return g.L1 + 6;
    case PayoffColumn::LeftToFor: return g.L4 + 4;
    case PayoffColumn::LeftPaysTo: return g.L4 + g.W4 + 5;
    case PayoffColumn::FieldPays: return g.L3 + 6;
    case PayoffColumn::FieldToFor: return g.L5 + 4;
    case PayoffColumn::FieldPaysTo: return g.L5 + g.W5 + 5;
    case PayoffColumn::None: break;
    }
    return 0;
}

int PayoffEditorWidth(const PayoffGridGeometry& g, PayoffColumn column)
{
    return IsToForColumn(column) ? g.W4 - 5 : g.L4 - g.L1 - 7;
}

PayoffColumn PayoffColumnAtEdge(const PayoffGridGeometry& g, int x)
{
    for (PayoffColumn c : {PayoffColumn::LeftPays, PayoffColumn::LeftToFor, PayoffColumn::LeftPaysTo,
                           PayoffColumn::FieldPays, PayoffColumn::FieldToFor, PayoffColumn::FieldPaysTo})
        if (PayoffEditorLeft(g, c) == x) return c;
    return PayoffColumn::None;
}

// The comparisons are strict, so a point exactly on a dividing line belongs to no column and a
// press there does nothing.
PayoffColumn PayoffColumnAtPoint(const PayoffGridGeometry& g, double x)
{
    if (g.L0 < x && x < g.L4) return PayoffColumn::LeftPays;
    if (g.L4 < x && x < g.L4 + g.W4 - 1) return PayoffColumn::LeftToFor;
    if (g.L4 + g.W4 - 1 < x && x < g.S) return PayoffColumn::LeftPaysTo;
    if (g.L2 < x && x < g.L5) return PayoffColumn::FieldPays;
    if (g.L5 < x && x < g.L5 + g.W5 - 1) return PayoffColumn::FieldToFor;
    if (g.L5 + g.W5 - 1 < x && x < g.L3 + g.W3) return PayoffColumn::FieldPaysTo;
    return PayoffColumn::None;
}

// A record of 4 and 1 marked "for" shows 5, read as 5 for 1; the same figures marked "to" show 4,
// read as 4 to 1.
Money PayoffShownPays(const PayoffRecord& r) { return r.ToFlag != 0 ? r.Pays : AddMoney(r.Pays, r.PaysTo); }

std::string PayoffCellText(const PayoffRecord& r, PayoffColumn column)
{
    if (IsToForColumn(column)) return r.ToFlag != 0 ? "to" : "for";
    if (IsPaysToColumn(column)) return PlainMoneyText(r.PaysTo);
    return PlainMoneyText(PayoffShownPays(r));
}

std::uint32_t PayoffEditorTextColor(const std::string& text)
{
    return text == "for" ? 0xFF00FFu : ColorTextBySign(text);
}

// Maps a tag to its place in one of five tables. The sub-bet offsets differ: tag 90 is entry 1 of
// 7 Point 7 and tag 93 entry 1 of Midway, but tag 99 is entry 0 of Fire. The heading tags 89, 92
// and 98 have no record and give null, which callers must test for.
PayoffRecord* PayoffRecordOfTag(std::int32_t tag, bool field)
{
    if (field) return tag >= 1 && tag <= 21 ? &Game.FieldPayoffTable[static_cast<std::size_t>(tag)] : nullptr;
    if (tag >= 1 && tag <= 88) return &Game.Payoffs[static_cast<std::size_t>(tag)];
    if (tag == 90 || tag == 91) return &Game.SevenPoint7PayoffTable[static_cast<std::size_t>(tag - 89)];
    if (tag >= 93 && tag <= 97) return &Game.MidwayPayoffTable[static_cast<std::size_t>(tag - 92)];
    if (tag >= 99 && tag <= 105) return &Game.FirePayoffTable[static_cast<std::size_t>(tag - 99)];
    return nullptr;
}

PayoffRecord* PayoffEditor::Record() const
{
    const PayoffColumn c = Column();
    if (c == PayoffColumn::None || Tag <= 0) return nullptr;
    return PayoffRecordOfTag(Tag, IsFieldColumn(c));
}

// The main grid scrolls and the Field grid does not. With Top three rows below the first and
// Scroll at 10, the row is 13 in the main grid but 4 in the Field grid.
int PayoffEditor::CurrentRow() const
{
    const int k = static_cast<int>(RoundHalfEven(static_cast<double>(Top - Geometry.T) / Geometry.RH));
    return IsFieldColumn(Column()) ? k + 1 : k + Scroll;
}

void StartPayoffEditor(PayoffEditor& editor, int storedScroll)
{
    editor.Scroll = storedScroll > 0 ? std::min(storedScroll, PayoffScrollMax) : 1;
    Configure.PayoffsScroll = editor.Scroll;
    editor.Left = editor.Top = 0;
    editor.Width = PayoffEditorWidth(editor.Geometry, PayoffColumn::LeftPays);
    // A tag of -1 marks that no cell is being edited, so the first press has nothing to commit.
    editor.Tag = -1;
    editor.Text.clear();
    editor.Visible = false;
    editor.FocusWanted = false;
}

void PayoffEditorStartPoint(const PayoffEditor& editor, int savedLeft, int savedTop, int& x, int& y)
{
    const PayoffGridGeometry& g = editor.Geometry;
    // Any cell of the window's 21 rows, the last one included, is a place to go back to.
    if (savedLeft >= 1 && PayoffColumnAtPoint(g, savedLeft) != PayoffColumn::None && TopInWindow(g, savedTop)) {
        x = savedLeft;
        y = savedTop;
        return;
    }
    // Without a usable saved place, the start point falls inside the first visible cell of the
    // main grid's first column.
    x = g.L1 + 6;
    y = g.T + 1;
}

void PressPayoffCell(PayoffEditor& editor, double x, double y, bool fillingControls)
{
    const PayoffGridGeometry& g = editor.Geometry;
    // Step 1. The column.
    const PayoffColumn column = PayoffColumnAtPoint(g, x);
    if (column == PayoffColumn::None) return;
    const int left = PayoffEditorLeft(g, column);
    // Step 2. The window row.
    if (y < g.T || y >= g.T + PayoffWindowRows * g.RH - 1) return;
    // The lower limit tested above stops one pixel short of the window's end, so rounding a
    // fractional y cannot give a row past the last one.
    const int q = static_cast<int>(RoundHalfEven(y - g.T)) / g.RH;
    const int top = g.T + g.RH * q;
    // Steps 3 and 4.
    if (left == editor.Left && top == editor.Top) {
        // Pressing the current cell again only shows the editor; its text is neither committed nor
        // reloaded, so typing in progress survives.
        editor.Visible = true;
        return;
    }
    // Step 5.
    if (editor.Tag > 0) CommitPayoffEditor(editor);
    // Step 6.
    const bool field = IsFieldColumn(column);
    const int row = field ? q + 1 : q + editor.Scroll;
    if (!field && IsPayoffHeadingRow(row)) {
        // A heading cannot be edited, so the editor stays on its former cell, whose value was just
        // committed, and is shown only if that cell has not been scrolled out of the window.
        editor.Visible = editor.Tag > 0 && TopInWindow(g, editor.Top);
        editor.FocusWanted = editor.Visible;
        return;
    }
    // Steps 7 to 11.
    editor.Visible = true;
    editor.Tag = field ? row : PayoffRowTag(row);
    editor.Width = PayoffEditorWidth(g, column);
    editor.Left = left;
    editor.Top = top;
    // Read only after the tag and position describe the new cell; before that, Record would not
    // answer for the cell pressed.
    if (const PayoffRecord* r = editor.Record()) editor.Text = PayoffCellText(*r, column);
    if (!fillingControls) editor.FocusWanted = true;
}

void PayoffEditorTypingRule(const PayoffEditor& editor, int& decimals, bool& allowMinus)
{
    const PayoffColumn c = editor.Column();
    if (IsPaysToColumn(c)) {
        decimals = 0;
        allowMinus = false;
        return;
    }
    decimals = 2;
    // A minus sign stands for a loss. It can be typed in the Field grid, and in the main grid only
    // for the rows with tags above 89.
    allowMinus = c == PayoffColumn::FieldPays || (c == PayoffColumn::LeftPays && editor.Tag > 89);
}

namespace {

// A to/for key on the record: t, f or a blank. The number shown stays the same.
void SwitchToFor(PayoffEditor& editor, int code)
{
    // The figure on display stays while the odds change. 5 for 1 is stored as 4 and 1; switching
    // to "to" adds the stake back, giving 5 and 1, shown as 5 to 1. Switching back subtracts it
    // again.
    PayoffRecord* r = editor.Record();
    if (!r) return;
    std::int32_t flag = r->ToFlag;
    if (code == 't' || code == 'T') {
        if (flag == -1) return;
        flag = -1;
    } else if (code == 'f' || code == 'F') {
        if (flag == 0) return;
        flag = 0;
    } else if (code == ' ') {
        // The flag is 0 or -1, and inverting all bits turns either one into the other.
        flag = ~flag;
    } else {
        return;
    }
    // Taken from the record while it still holds the old flag, since the correction of Pays
    // depends on the direction of the change.
    const bool wasFor = r->ToFlag == 0;
    const bool nowFor = flag == 0;
    if (wasFor && !nowFor) r->Pays = AddMoney(r->Pays, r->PaysTo);
    else if (!wasFor && nowFor) r->Pays = AddMoney(r->Pays, -r->PaysTo);
    r->ToFlag = flag;
    editor.Text = PayoffCellText(*r, editor.Column());
}

}  // namespace

// Returns the key for the text box to handle, or 0 when it is used up here. Enter commits, and in
// a to/for column every other key goes to SwitchToFor, which changes the record at once.
int PayoffEditorKeyPress(PayoffEditor& editor, int code, int selStart, int selLength)
{
    if (code == 13) {
        CommitPayoffEditor(editor);
        return 0;
    }
    const PayoffColumn c = editor.Column();
    if (IsToForColumn(c)) {
        SwitchToFor(editor, code);
        return 0;
    }
    if (c == PayoffColumn::None) return 0;
    if (code == KeyBackspace) return code;
    int decimals = 0;
    bool allowMinus = false;
    PayoffEditorTypingRule(editor, decimals, allowMinus);
    NumericBoxState box;
    box.Text = editor.Text;
    box.SelStart = selStart;
    box.SelLength = selLength;
    // The same limit of 5 characters applies in PayoffEditorTextPasses, so single keys and whole
    // texts obey one rule.
    box.MaxLength = 5;
    FilterNumericKey(box, code, decimals, allowMinus);
    return code;
}

bool PayoffEditorTextPasses(const PayoffEditor& editor, const std::string& text)
{
    const PayoffColumn c = editor.Column();
    if (IsToForColumn(c) || c == PayoffColumn::None) return false;
    int decimals = 0;
    bool allowMinus = false;
    PayoffEditorTypingRule(editor, decimals, allowMinus);
    return NumericTextPasses(text, decimals, allowMinus, 5);
}

void CommitPayoffEditor(PayoffEditor& editor)
{
    PayoffRecord* r = editor.Record();
    if (!r) return;
    const PayoffColumn c = editor.Column();
    // Nothing is left to store here, as SwitchToFor has already written the record.
    if (IsToForColumn(c)) return;
    if (IsPaysToColumn(c)) {
        const Money b = LeadingNumber(editor.Text) > 0 ? ConvertToCurrency(editor.Text) : 0;
        if (b <= 0) {
            editor.Text = PayoffCellText(*r, c);   // a payoff is never paid against nothing
            return;
        }
        // Keeps the shown first figure when the second changes. For 5 for 1, stored as 4 and 1,
        // typing 2 gives 4 + 1 - 2 = 3, which shows as 5 for 2. The old PaysTo is needed for this,
        // so it is replaced afterwards.
        if (r->ToFlag == 0) r->Pays = AddMoney(AddMoney(r->Pays, r->PaysTo), -b);
        r->PaysTo = b;
        return;
    }
    const Money a = ConvertToCurrency(editor.Text);
    // The typed figure includes the stake on a "for" record, so 5 typed in 5 for 1 is stored as 4.
    // Its range is not tested here; FindPayoffProblem does that.
    r->Pays = r->ToFlag == 0 ? AddMoney(a, -r->PaysTo) : a;
}

namespace {

void PressAt(PayoffEditor& editor, int x, int y) { PressPayoffCell(editor, x, y); }

void MoveToRow(PayoffEditor& editor, int s)
{
    const PayoffGridGeometry& g = editor.Geometry;
    s = std::clamp(s, 1, PayoffScrollMax + PayoffScrollLargeChange);
    // Scrolls only as far as needed to show row s. With 21 rows in the window and Scroll at 1,
    // moving to row 22 scrolls to 2 and presses the window's last row.
    if (s > editor.Scroll + PayoffWindowRows - 1) ScrollPayoffGrid(editor, s - (PayoffWindowRows - 1));
    if (s < editor.Scroll) ScrollPayoffGrid(editor, s);
    PressAt(editor, editor.Left, g.T + (s - editor.Scroll) * g.RH);
}

}  // namespace

bool PayoffEditorKeyDown(PayoffEditor& editor, PayoffKey key)
{
    const PayoffGridGeometry& g = editor.Geometry;
    const PayoffColumn c = editor.Column();
    if (c == PayoffColumn::None) return true;
    if (key == PayoffKey::Left || key == PayoffKey::Right) {
        static constexpr PayoffColumn Order[] = {PayoffColumn::LeftPays,  PayoffColumn::LeftToFor,
                                                 PayoffColumn::LeftPaysTo, PayoffColumn::FieldPays,
                                                 PayoffColumn::FieldToFor, PayoffColumn::FieldPaysTo};
        // The search needs no bound: None was handled above, and the list holds the other six
        // columns.
        int i = 0;
        while (Order[i] != c) ++i;
        const int j = key == PayoffKey::Left ? i - 1 : i + 1;
        // Keeps the height in the window, so moving between the two grids lands on the row
        // alongside. Past either end of the list nothing happens.
        if (j >= 0 && j < 6) PressAt(editor, PayoffEditorLeft(g, Order[j]), editor.Top);
        return true;
    }
    if (IsFieldColumn(c)) {
        switch (key) {
        case PayoffKey::Up:
            // Stops at the window's edge, since the Field grid has no rows beyond it to scroll to.
            if (editor.Top != g.T) PressAt(editor, editor.Left, editor.Top - g.RH);
            break;
        case PayoffKey::Down:
            if (editor.Top != WindowBottomTop(g)) PressAt(editor, editor.Left, editor.Top + g.RH);
            break;
        case PayoffKey::PageUp: PressAt(editor, editor.Left, g.T); break;
        case PayoffKey::PageDown: PressAt(editor, editor.Left, WindowBottomTop(g)); break;
        default: break;
        }
        return true;
    }
    const int r = editor.CurrentRow();
    int s = r;
    switch (key) {
    case PayoffKey::Up:
        s = r - 1;
        // Steps over a heading: Up from row 82 meets 81 and goes to 80, and Down from 80 goes to
        // 82. One extra step is enough because no two headings are adjacent.
        if (IsPayoffHeadingRow(s)) --s;
        break;
    case PayoffKey::Down:
        s = r + 1;
        if (IsPayoffHeadingRow(s)) ++s;
        break;
    case PayoffKey::PageUp: s = r - PayoffScrollLargeChange; break;
    case PayoffKey::PageDown: s = r + PayoffScrollLargeChange; break;
    default: break;
    }
    MoveToRow(editor, s);
    return true;
}

void ScrollPayoffGrid(PayoffEditor& editor, int value)
{
    const PayoffGridGeometry& g = editor.Geometry;
    value = std::clamp(value, 1, PayoffScrollMax);
    // Only an editor in the main grid moves with the rows; one in the Field grid stays put.
    // Scrolled out of the window, the editor is hidden but keeps its tag and text, so the entry
    // can still be committed or scrolled back into view.
    if (editor.Tag > 0 && editor.Left < g.L2) {
        editor.Visible = false;
        // Needs the old Scroll, which is why that is updated last. Going from 1 to 4 moves the
        // editor up three row heights.
        editor.Top -= (value - editor.Scroll) * g.RH;
        if (TopInWindow(g, editor.Top)) {
            editor.Visible = true;
            editor.FocusWanted = true;
        }
    }
    editor.Scroll = value;
    Configure.PayoffsScroll = value;
}

void ReloadPayoffEditor(PayoffEditor& editor)
{
    // Replaces the text with the record's current value and drops uncommitted typing, which suits
    // a table that was changed as a whole.
    if (const PayoffRecord* r = editor.Record()) editor.Text = PayoffCellText(*r, editor.Column());
}

bool AskAndRestoreDefaultPayoffs()
{
    AskUser("Do you want to restore all payoffs to \rtheir original Kolvarin settings?", "Restore Default Payoffs", 138, 9222);
    // Only an explicit No keeps the payoffs; the answer is read from Messages, not from the call's
    // result.
    if (Messages.MessageAnswer == AnswerNo) return false;
    SetDefaultPayoffs();
    return true;
}

// A caption's index is also the preset's column in PresetRows, so both must keep the same order.
const std::array<const char*, FieldPresetCount> FieldPresetCaptions = {
    "&Field w/ 2x on Two and Twelve",
    "&Pass Line",
    "&Don't Pass (bar 12)",
    "Place &6",
    "Place to &Lose 8",
    "Buy &10 (5 % vig)",
    "Lay &4 (5% vig on win only)",
    "H&ard 8",
    "&Horn",
    "&World",
    "H&op 13",
    "&Midway",
    "&Crapless Craps Pass Line",
};

namespace {

// Per Field row, the thirteen presets: p/q pays p to q, p/q* reads (p + q) for q.
const char* const PresetRows[21] = {
    "2/1 -1/1 1/1 0/1 0/1 0/1 0/1 0/1 27/4* 26/5* -1/1 -1/1 -5/7",
    "1/1 -1/1 1/1 0/1 0/1 0/1 0/1 0/1 12/4* 11/5* -1/1 -1/1 -1/2",
    "1/1 -1/3 1/3 0/1 0/1 0/1 -1/1 0/1 -1/1 -1/1 15/1 -1/1 -1/3",
    "1/1 -1/3 1/3 0/1 0/1 0/1 -1/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/3",
    "-1/1 -1/5 1/5 0/1 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/5",
    "-1/1 -1/5 1/5 0/1 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/5",
    "-1/1 -1/11 1/11 7/6 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 1/1 -1/11",
    "-1/1 -1/11 1/11 7/6 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 1/1 -1/11",
    "-1/1 -1/11 1/11 7/6 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 2/1 -1/11",
    "-1/1 1/1 -1/1 -1/1 4/5 -1/1 19/40 -1/1 -1/1 0/5* -1/1 1/1 1/1",
    "-1/1 1/1 -1/1 -1/1 4/5 -1/1 19/40 -1/1 -1/1 0/5* -1/1 1/1 1/1",
    "-1/1 1/1 -1/1 -1/1 4/5 -1/1 19/40 -1/1 -1/1 0/5* -1/1 1/1 1/1",
    "-1/1 -1/11 1/11 0/1 -5/5 0/1 0/1 -1/1 -1/1 -1/1 -1/1 1/1 -1/11",
    "-1/1 -1/11 1/11 0/1 -5/5 0/1 0/1 -1/1 -1/1 -1/1 -1/1 1/1 -1/11",
    "-1/1 -1/11 1/11 0/1 -5/5 0/1 0/1 9/1 -1/1 -1/1 -1/1 2/1 -1/11",
    "1/1 -1/5 1/5 0/1 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/5",
    "1/1 -1/5 1/5 0/1 0/1 0/1 0/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/5",
    "1/1 -1/3 1/3 0/1 0/1 39/21 0/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/3",
    "1/1 -1/3 1/3 0/1 0/1 39/21 0/1 0/1 -1/1 -1/1 -1/1 -1/1 -1/3",
    "1/1 1/1 -1/1 0/1 0/1 0/1 0/1 0/1 12/4* 11/5* -1/1 -1/1 -1/2",
    "2/1 -1/1 0/1 0/1 0/1 0/1 0/1 0/1 27/4* 26/5* -1/1 -1/1 -5/7",
};

// The preset'th cell of a row: "p/q" or "p/q*".
void ReadPresetCell(const char* row, int preset, PayoffRecord& r)
{
    const char* p = row;
    // Each step jumps past the next blank, so a row must have a cell for every preset, separated
    // by exactly one blank; strchr would otherwise give null or the wrong cell.
    for (int k = 0; k < preset; ++k) p = std::strchr(p, ' ') + 1;
    char* end = nullptr;
    const long pays = std::strtol(p, &end, 10);
    // Parsing resumes after the slash at which the first number ended.
    const long paysTo = std::strtol(end + 1, &end, 10);
    r.Pays = Dollars(pays);
    r.PaysTo = Dollars(paysTo);
    // In row 1, the Horn cell "27/4*" stores 27 and 4 with the flag off, so the grid shows 31 for
    // 4.
    r.ToFlag = *end == '*' ? FlagOff : FlagOn;
}

}  // namespace

void SetFieldPayoffPreset(int preset)
{
    if (preset < 0 || preset >= FieldPresetCount) return;
    // Overwrites entries 1 to 21 in full and leaves entry 0 alone. An editor open on a Field cell
    // keeps its old text until ReloadPayoffEditor is called.
    for (int row = 1; row <= 21; ++row) ReadPresetCell(PresetRows[row - 1], preset, Game.FieldPayoffTable[static_cast<std::size_t>(row)]);
}
