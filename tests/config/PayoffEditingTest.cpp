#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "config/pages/PayoffEditing.h"
#include "config/pages/PayoffRows.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/Advantage.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"

namespace {

// The page's geometry at 15 window units a pixel with rows 15 pixels high, first row at 23.
class PayoffEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        StartPayoffEditor(ed, 1);
    }
    const PayoffGridGeometry& g() const { return ed.Geometry; }
    int RowTop(int windowRow) const { return g().T + windowRow * g().RH; }
    // Scrolls so that display row r is window row k, then puts the editor on r's cell.
    void Stand(int row, PayoffColumn column = PayoffColumn::LeftPays, int windowRow = 0)
    {
        windowRow = std::min(std::max(windowRow, row - PayoffScrollMax), row - 1);
        ScrollPayoffGrid(ed, row - windowRow);
        PressPayoffCell(ed, PayoffEditorLeft(g(), column), RowTop(windowRow) + 1);
        ASSERT_EQ(ed.CurrentRow(), row);
    }
    void StandField(int row, PayoffColumn column = PayoffColumn::FieldPays)
    {
        PressPayoffCell(ed, PayoffEditorLeft(g(), column), RowTop(row - 1) + 1);
    }
    void Type(const std::string& text)
    {
        ed.Text.clear();
        for (char ch : text)
            if (int code = PayoffEditorKeyPress(ed, ch, static_cast<int>(ed.Text.size()), 0)) ed.Text += static_cast<char>(code);
    }
    PayoffEditor ed;
    ScriptedMessageBox box;
};

TEST(PayoffGridRows, LabelsOfBothGrids)
{
    ResetAllState();
    struct Row { int row; const char* label; };
    const Row rows[] = {
        {1, "Lay 4"},          {7, "DP/DC 4"},           {12, "DP/DC 10"},        {13, "DP/DC 4 Odds"},
        {18, "DP/DC 10 Odds"}, {19, "Pass/Come 4"},      {24, "Pass/Come 10"},    {30, "Pass/Come 10 Odds"},
        {31, "Place 4"},       {42, "Buy 10"},           {43, "Passline/Come (c.o.)"}, {44, "Don't Pass/Come (c.o.)"},
        {45, "Big 6"},         {56, "Craps"},            {57, "Over 7"},          {80, "Point 7"},
        {81, "7 Point 7"},     {82, "  -- Comeout 7"},   {84, "Midway"},          {89, "  -- Hard 8"},
        {90, "Fire"},          {92, "  -- 1 point"},     {97, "  -- 6 points"},
    };
    for (const Row& r : rows) EXPECT_EQ(PayoffRowLabel(r.row), r.label) << r.row;
    EXPECT_EQ(FieldRowLabel(1), "2    (1.1)");
    EXPECT_EQ(FieldRowLabel(4), "4    (2.2)");
    EXPECT_EQ(FieldRowLabel(12), "7    (3.4) (4.3)");
    EXPECT_EQ(FieldRowLabel(18), "10   (4.6) (6.4)");
    EXPECT_EQ(FieldRowLabel(21), "12   (6.6)");
}

TEST(PayoffGridRows, CellTextsAndColours)
{
    PayoffRecord eightFor{0, Dollars(8), FlagOff, Dollars(1)};
    EXPECT_EQ(PayoffCellText(eightFor, PayoffColumn::LeftPays), "9");
    EXPECT_EQ(PayoffCellText(eightFor, PayoffColumn::FieldToFor), "for");
    EXPECT_EQ(PayoffCellText(eightFor, PayoffColumn::LeftPaysTo), "1");
    PayoffRecord fraction{0, 75000, FlagOn, Dollars(1500)};
    EXPECT_EQ(PayoffCellText(fraction, PayoffColumn::LeftPays), "7.5");
    EXPECT_EQ(PayoffCellText(fraction, PayoffColumn::LeftToFor), "to");
    EXPECT_EQ(PayoffCellText(fraction, PayoffColumn::FieldPaysTo), "1500");
    EXPECT_EQ(PayoffEditorTextColor("for"), 0xFF00FFu);
    EXPECT_EQ(PayoffEditorTextColor("-1"), 0xFF0000u);
    EXPECT_EQ(PayoffEditorTextColor("7.5"), 0x0000FFu);
    EXPECT_EQ(PayoffEditorTextColor("to"), 0x000000u);
}

TEST_F(PayoffEditing, PressesChooseCells)
{
    // A press on a bet's name chooses its pays cell.
    PressPayoffCell(ed, 50, RowTop(2) + 4);
    EXPECT_EQ(ed.Column(), PayoffColumn::LeftPays);
    EXPECT_EQ(ed.Tag, 3);
    EXPECT_EQ(ed.Text, "5");          // Lay 6 pays 5 to 6
    EXPECT_EQ(ed.Left, g().L1 + 6);
    EXPECT_EQ(ed.Top, RowTop(2));
    EXPECT_TRUE(ed.FocusWanted && ed.Visible);
    // A press on a combination chooses the Field pays cell of that row.
    PressPayoffCell(ed, g().L2 + 10, RowTop(3) + 2);
    EXPECT_EQ(ed.Column(), PayoffColumn::FieldPays);
    EXPECT_EQ(ed.Tag, 4);
    EXPECT_EQ(ed.Width, g().L4 - g().L1 - 7);
    PressPayoffCell(ed, g().L4 + 5, RowTop(0));
    EXPECT_EQ(ed.Column(), PayoffColumn::LeftToFor);
    EXPECT_EQ(ed.Width, g().W4 - 5);
    EXPECT_EQ(ed.Text, "to");

    // Boundaries, the gap between the grids and places outside the rows change nothing.
    const PayoffEditor before = ed;
    for (double x : {double(g().L4), double(g().S + 5), double(g().L2), double(g().L3 + g().W3)}) {
        PressPayoffCell(ed, x, RowTop(5));
        EXPECT_EQ(ed.Left, before.Left) << x;
        EXPECT_EQ(ed.Top, before.Top) << x;
    }
    PressPayoffCell(ed, 50, g().T - 1);
    PressPayoffCell(ed, 50, g().T + 21 * g().RH - 1);
    EXPECT_EQ(ed.Top, before.Top);
    EXPECT_EQ(ed.Tag, before.Tag);
}

TEST_F(PayoffEditing, PressOnOwnCellOrOnAHeading)
{
    Stand(82, PayoffColumn::LeftPays, 1);   // 7 Point 7 come-out, heading above it
    ed.Text = "4";
    ed.FocusWanted = false;
    // Its own cell: no reload, the typed text stays.
    PressPayoffCell(ed, ed.Left + 3, ed.Top + 3);
    EXPECT_EQ(ed.Text, "4");
    EXPECT_EQ(Game.SevenPoint7PayoffTable[1].Pays, Dollars(2));
    // The "7 Point 7" heading: the pending value is committed, the editor stays, focused.
    PressPayoffCell(ed, 60, ed.Top - g().RH + 1);
    EXPECT_EQ(Game.SevenPoint7PayoffTable[1].Pays, Dollars(4));
    EXPECT_EQ(ed.CurrentRow(), 82);
    EXPECT_TRUE(ed.FocusWanted);
    EXPECT_TRUE(ed.Visible);
}

TEST_F(PayoffEditing, SwitchingToAndFor)
{
    PayoffRecord& r = Game.Payoffs[52];     // Hard 4, 7 to 1, display row 47
    r.Pays = Dollars(8);
    Stand(47, PayoffColumn::LeftToFor);
    EXPECT_EQ(PayoffEditorKeyPress(ed, 'f'), 0);          // never typed into the box
    EXPECT_EQ(r.ToFlag, 0);
    EXPECT_EQ(r.Pays, Dollars(7));
    EXPECT_EQ(ed.Text, "for");
    PayoffEditorKeyPress(ed, 'F');                        // already "for": once only
    EXPECT_EQ(r.Pays, Dollars(7));
    EXPECT_EQ(PayoffCellText(r, PayoffColumn::LeftPays), "8");   // 8 for 1
    PayoffEditorKeyPress(ed, 't');
    EXPECT_EQ(r.ToFlag, -1);
    EXPECT_EQ(r.Pays, Dollars(8));
    PayoffEditorKeyPress(ed, ' ');                        // a blank (or a click) swaps
    EXPECT_EQ(r.ToFlag, 0);
    PayoffEditorKeyPress(ed, ' ');
    EXPECT_EQ(r.ToFlag, -1);
    EXPECT_EQ(r.Pays, Dollars(8));
    PayoffEditorKeyPress(ed, 'x');
    PayoffEditorKeyPress(ed, 13);
    EXPECT_EQ(r.Pays, Dollars(8));
    EXPECT_EQ(r.ToFlag, -1);
    EXPECT_EQ(r.PayoffIncrement, Dollars(1));             // never touched
}

TEST_F(PayoffEditing, CommittingTheNumbers)
{
    // 9 for 1, pays-to 2: reads 9 for 2.
    PayoffRecord& r = Game.Payoffs[53];     // Hard 6, display row 48
    r = {Dollars(1), Dollars(8), FlagOff, Dollars(1)};
    Stand(48, PayoffColumn::LeftPaysTo);
    Type("2");
    PayoffEditorKeyPress(ed, 13);
    EXPECT_EQ(r.Pays, Dollars(7));
    EXPECT_EQ(r.PaysTo, Dollars(2));

    // A pays-to of 0, or none, goes back to the stored one.
    for (const char* text : {"0", "", "00"}) {
        ed.Text = text;
        PayoffEditorKeyPress(ed, 13);
        EXPECT_EQ(ed.Text, "2") << text;
        EXPECT_EQ(r.PaysTo, Dollars(2));
        EXPECT_EQ(r.Pays, Dollars(7));
    }

    // The pays cell of a "for" record takes the total; an empty one stores 0.
    Stand(48, PayoffColumn::LeftPays);
    EXPECT_EQ(ed.Text, "9");
    Type("12.5");
    PayoffEditorKeyPress(ed, 13);
    EXPECT_EQ(r.Pays, 105000);
    Stand(49, PayoffColumn::LeftPays);
    ed.Text.clear();
    PayoffEditorKeyPress(ed, 13);
    EXPECT_EQ(Game.Payoffs[54].Pays, 0);
}

TEST_F(PayoffEditing, CommittingTwiceLeavesWhatTheFirstLeft)
{
    struct Case { PayoffColumn column; std::int32_t flag; const char* text; };
    const Case cases[] = {
        {PayoffColumn::LeftPays, FlagOn, "6"},     {PayoffColumn::LeftPays, FlagOff, "6"},
        {PayoffColumn::LeftPaysTo, FlagOn, "4"},   {PayoffColumn::LeftPaysTo, FlagOff, "4"},
        {PayoffColumn::LeftPaysTo, FlagOff, "0"},  {PayoffColumn::LeftToFor, FlagOff, "for"},
        {PayoffColumn::FieldPays, FlagOff, "-1"},  {PayoffColumn::FieldPaysTo, FlagOff, "3"},
    };
    for (const Case& c : cases) {
        SetUp();
        const bool field = IsFieldColumn(c.column);
        PayoffRecord& r = field ? Game.FieldPayoffTable[5] : Game.Payoffs[33];
        r = {0, Dollars(7), c.flag, Dollars(6)};
        if (field) StandField(5, c.column);
        else Stand(33, c.column);
        ed.Text = c.text;
        PayoffEditorKeyPress(ed, 13);
        const PayoffRecord once = r;
        PayoffEditorKeyPress(ed, 13);                                    // the validation's commit
        PressPayoffCell(ed, ed.Left == g().L1 + 6 ? g().L4 + 4 : g().L1 + 6, RowTop(field ? 0 : 1) + 1);  // a press's
        EXPECT_EQ(r.Pays, once.Pays) << static_cast<int>(c.column) << " " << c.flag;
        EXPECT_EQ(r.PaysTo, once.PaysTo);
        EXPECT_EQ(r.ToFlag, once.ToFlag);
    }
}

TEST_F(PayoffEditing, TypingRules)
{
    struct Case { int row; bool field; PayoffColumn column; bool minus; };
    const Case cases[] = {
        {1, false, PayoffColumn::LeftPays, false},     // Lay 4
        {80, false, PayoffColumn::LeftPays, false},    // Point 7
        {82, false, PayoffColumn::LeftPays, true},     // 7 Point 7
        {85, false, PayoffColumn::LeftPays, true},     // Midway
        {91, false, PayoffColumn::LeftPays, true},     // Fire
        {91, false, PayoffColumn::LeftPaysTo, false},
        {7, true, PayoffColumn::FieldPays, true},
        {7, true, PayoffColumn::FieldPaysTo, false},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.field) StandField(c.row, c.column);
        else Stand(c.row, c.column);
        ed.Text.clear();
        EXPECT_EQ(PayoffEditorKeyPress(ed, '-') == '-', c.minus) << c.row << " " << static_cast<int>(c.column);
    }
    // Two decimals on a pays cell, digits only on a pays-to cell, five characters at most.
    Stand(31);
    Type("1.255");
    EXPECT_EQ(ed.Text, "1.25");
    Type("123456");
    EXPECT_EQ(ed.Text, "12345");
    Stand(31, PayoffColumn::LeftPaysTo);
    Type("2.5");
    EXPECT_EQ(ed.Text, "25");
    EXPECT_EQ(PayoffEditorKeyPress(ed, 8), 8);            // Backspace always passes
}

TEST_F(PayoffEditing, UpAndDownSkipHeadings)
{
    struct Case { int from; PayoffKey key; int to; };
    const Case cases[] = {
        {89, PayoffKey::Down, 91}, {82, PayoffKey::Up, 80},  {80, PayoffKey::Down, 82},
        {83, PayoffKey::Down, 85}, {85, PayoffKey::Up, 83},  {91, PayoffKey::Up, 89},
        {1, PayoffKey::Up, 1},     {97, PayoffKey::Down, 97}, {40, PayoffKey::Down, 41},
    };
    for (const Case& c : cases) {
        SetUp();
        Stand(c.from, PayoffColumn::LeftPays, c.from > 90 ? 20 : 5);
        PayoffEditorKeyDown(ed, c.key);
        EXPECT_EQ(ed.CurrentRow(), c.to) << c.from;
        EXPECT_GE(ed.Top, g().T);
        EXPECT_LE(ed.Top, RowTop(20));
    }
    // At the ends nothing is committed.
    Stand(1, PayoffColumn::LeftPays, 0);
    ed.Text = "3";
    PayoffEditorKeyDown(ed, PayoffKey::Up);
    EXPECT_EQ(Game.Payoffs[1].Pays, Dollars(1));
    EXPECT_EQ(ed.Text, "3");
}

TEST_F(PayoffEditing, PageKeys)
{
    // From window row 5, away from the end: that row goes to the top, the editor 20 rows down.
    Stand(14, PayoffColumn::LeftPays, 5);
    ASSERT_TRUE(PayoffEditorKeyDown(ed, PayoffKey::PageDown));
    EXPECT_EQ(ed.Scroll, 14);
    EXPECT_EQ(ed.CurrentRow(), 34);
    EXPECT_EQ(ed.Top, RowTop(20));
    // From the top visible row: to the last visible row, no scrolling.
    Stand(30, PayoffColumn::LeftPaysTo, 0);
    PayoffEditorKeyDown(ed, PayoffKey::PageDown);
    EXPECT_EQ(ed.Scroll, 30);
    EXPECT_EQ(ed.CurrentRow(), 50);
    EXPECT_EQ(ed.Column(), PayoffColumn::LeftPaysTo);
    // From 61 the target is the "7 Point 7" heading: rows 61..81 come into view, the editor stays.
    Stand(61, PayoffColumn::LeftPays, 11);
    PayoffEditorKeyDown(ed, PayoffKey::PageDown);
    EXPECT_EQ(ed.Scroll, 61);
    EXPECT_EQ(Configure.PayoffsScroll, 61);
    EXPECT_EQ(ed.CurrentRow(), 61);
    EXPECT_EQ(ed.Top, g().T);
    EXPECT_TRUE(ed.Visible);
    // Near the end it stops at row 97 with rows 77..97 in view.
    Stand(85, PayoffColumn::LeftPays, 10);
    PayoffEditorKeyDown(ed, PayoffKey::PageDown);
    EXPECT_EQ(ed.Scroll, 77);
    EXPECT_EQ(ed.CurrentRow(), 97);
    PayoffEditorKeyDown(ed, PayoffKey::PageUp);
    EXPECT_EQ(ed.CurrentRow(), 77);
    PayoffEditorKeyDown(ed, PayoffKey::PageUp);
    EXPECT_EQ(ed.CurrentRow(), 57);
    EXPECT_EQ(ed.Scroll, 57);
}

TEST_F(PayoffEditing, LeftRightAndTheFieldGrid)
{
    Stand(12, PayoffColumn::LeftPaysTo, 3);
    PayoffEditorKeyDown(ed, PayoffKey::Right);
    EXPECT_EQ(ed.Column(), PayoffColumn::FieldPays);
    EXPECT_EQ(ed.Tag, 4);
    PayoffEditorKeyDown(ed, PayoffKey::Left);
    EXPECT_EQ(ed.Column(), PayoffColumn::LeftPaysTo);
    EXPECT_EQ(ed.CurrentRow(), 12);
    // Swallowed at both ends.
    Stand(12, PayoffColumn::LeftPays, 3);
    const int left = ed.Left;
    EXPECT_TRUE(PayoffEditorKeyDown(ed, PayoffKey::Left));
    EXPECT_EQ(ed.Left, left);
    StandField(9, PayoffColumn::FieldPaysTo);
    EXPECT_TRUE(PayoffEditorKeyDown(ed, PayoffKey::Right));
    EXPECT_EQ(ed.Column(), PayoffColumn::FieldPaysTo);
    // Up and Down stop at the Field grid's ends; the page keys go to them.
    PayoffEditorKeyDown(ed, PayoffKey::PageDown);
    EXPECT_EQ(ed.Tag, 21);
    PayoffEditorKeyDown(ed, PayoffKey::Down);
    EXPECT_EQ(ed.Tag, 21);
    PayoffEditorKeyDown(ed, PayoffKey::PageUp);
    PayoffEditorKeyDown(ed, PayoffKey::Up);
    EXPECT_EQ(ed.Tag, 1);
    // From the Field grid onto a heading line of the left grid: the editor stays.
    ScrollPayoffGrid(ed, 75);                  // window row 5 holds display row 80, row 6 the heading 81
    StandField(7, PayoffColumn::FieldPays);
    PayoffEditorKeyDown(ed, PayoffKey::Left);
    EXPECT_EQ(ed.Column(), PayoffColumn::FieldPays);
    EXPECT_EQ(ed.Tag, 7);
}

TEST_F(PayoffEditing, ScrollingCarriesTheEditor)
{
    const auto tables = [] {
        return std::vector<Money>{Game.Payoffs[5].Pays, Game.FieldPayoffTable[3].Pays, Game.FirePayoffTable[6].Pays};
    };
    const auto before = tables();
    Stand(5, PayoffColumn::LeftPays, 4);
    ScrollPayoffGrid(ed, 3);
    EXPECT_EQ(ed.CurrentRow(), 5);
    EXPECT_TRUE(ed.Visible);
    ScrollPayoffGrid(ed, 30);
    EXPECT_FALSE(ed.Visible);
    EXPECT_EQ(ed.CurrentRow(), 5);
    EXPECT_EQ(Configure.PayoffsScroll, 30);
    // Down, delivered while hidden, takes the row after its own and scrolls it into view.
    PayoffEditorKeyDown(ed, PayoffKey::Down);
    EXPECT_EQ(ed.CurrentRow(), 6);
    EXPECT_EQ(ed.Scroll, 6);
    EXPECT_TRUE(ed.Visible);
    ScrollPayoffGrid(ed, 77);
    ScrollPayoffGrid(ed, 1);
    EXPECT_TRUE(ed.Visible);
    EXPECT_EQ(ed.CurrentRow(), 6);
    // An editor in the Field grid stays where it is.
    StandField(2);
    const int top = ed.Top;
    ScrollPayoffGrid(ed, 40);
    EXPECT_EQ(ed.Top, top);
    EXPECT_TRUE(ed.Visible);
    EXPECT_EQ(tables(), before);
}

TEST_F(PayoffEditing, OpeningPlace)
{
    // A new game: the scroll value 0 becomes 1 and the editor starts on the first row.
    StartPayoffEditor(ed, 0);
    EXPECT_EQ(ed.Scroll, 1);
    EXPECT_EQ(Configure.PayoffsScroll, 1);
    int x = 0, y = 0;
    PayoffEditorStartPoint(ed, 0, 0, x, y);
    PressPayoffCell(ed, x, y, true);
    EXPECT_EQ(ed.Tag, 1);
    EXPECT_FALSE(ed.FocusWanted);     // the dialog is still loading
    // The saved place of the last window row reopens there.
    StartPayoffEditor(ed, 40);
    PayoffEditorStartPoint(ed, PayoffEditorLeft(g(), PayoffColumn::LeftPaysTo), RowTop(20), x, y);
    PressPayoffCell(ed, x, y, true);
    EXPECT_EQ(ed.CurrentRow(), 60);
    EXPECT_EQ(ed.Column(), PayoffColumn::LeftPaysTo);
    // A place out of the window, or a stored scroll value out of range, is not taken.
    PayoffEditorStartPoint(ed, 200, RowTop(21), x, y);
    EXPECT_EQ(x, g().L1 + 6);
    EXPECT_EQ(y, g().T + 1);
    StartPayoffEditor(ed, 500);
    EXPECT_EQ(ed.Scroll, 77);
}

TEST_F(PayoffEditing, RestoreDefaultPayoffs)
{
    Game.Payoffs[31].Pays = Dollars(2);
    Game.MidwayPayoffTable[2].ToFlag = FlagOff;
    SetFieldPayoffPreset(8);
    box.Answer(AnswerNo);
    EXPECT_FALSE(AskAndRestoreDefaultPayoffs());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Do you want to restore all payoffs to \rtheir original Kolvarin settings?");
    EXPECT_EQ(box.Shown[0].Title, "Restore Default Payoffs");
    EXPECT_EQ(box.Shown[0].HelpId, 138);
    EXPECT_EQ(box.Shown[0].Flags, 9222);
    EXPECT_EQ(Game.Payoffs[31].Pays, Dollars(2));

    box.Answer(AnswerYes);
    EXPECT_TRUE(AskAndRestoreDefaultPayoffs());
    EXPECT_EQ(Game.Payoffs[31].Pays, Dollars(9));
    EXPECT_EQ(Game.MidwayPayoffTable[2].ToFlag, FlagOn);
    EXPECT_EQ(Game.FieldPayoffTable[1].Pays, Dollars(2));
    EXPECT_EQ(Game.FieldPayoffTable[10].Pays, Dollars(-1));

    // The editor shows the restored value of its cell.
    Stand(31);
    Game.Payoffs[31].Pays = Dollars(3);
    AskAndRestoreDefaultPayoffs();
    ReloadPayoffEditor(ed);
    EXPECT_EQ(ed.Text, "9");
}

TEST(FieldPresets, CaptionsAndShownPayoffs)
{
    ResetAllState();
    EXPECT_STREQ(FieldPresetCaptions[0], "&Field w/ 2x on Two and Twelve");
    EXPECT_STREQ(FieldPresetCaptions[12], "&Crapless Craps Pass Line");
    struct Shown { int preset, row; const char* pays; const char* word; const char* paysTo; };
    const Shown cases[] = {
        {1, 3, "-1", "to", "3"},   {1, 10, "1", "to", "1"},  {1, 2, "-1", "to", "1"},  {1, 21, "-1", "to", "1"},
        {8, 1, "31", "for", "4"},  {8, 3, "-1", "to", "1"},  {9, 11, "5", "for", "5"}, {2, 21, "0", "to", "1"},
        {7, 15, "9", "to", "1"},   {7, 13, "-1", "to", "1"}, {7, 1, "0", "to", "1"},   {6, 10, "19", "to", "40"},
        {12, 1, "-5", "to", "7"},  {5, 18, "39", "to", "21"}, {4, 14, "-5", "to", "5"},
    };
    for (const Shown& c : cases) {
        SetFieldPayoffPreset(c.preset);
        const PayoffRecord& r = Game.FieldPayoffTable[c.row];
        EXPECT_EQ(PayoffCellText(r, PayoffColumn::FieldPays), c.pays) << c.preset << "/" << c.row;
        EXPECT_EQ(PayoffCellText(r, PayoffColumn::FieldToFor), c.word) << c.preset << "/" << c.row;
        EXPECT_EQ(PayoffCellText(r, PayoffColumn::FieldPaysTo), c.paysTo) << c.preset << "/" << c.row;
    }
}

TEST(FieldPresets, EveryPresetPassesTheChecksAndTouchesOnlyTheFieldTable)
{
    for (int preset = 0; preset < FieldPresetCount; ++preset) {
        ResetAllState();
        const auto payoffs = Game.Payoffs;
        const auto fire = Game.FirePayoffTable;
        Game.FieldPayoffTable[7].PayoffIncrement = 123;
        SetFieldPayoffPreset(preset);
        EXPECT_FALSE(FindPayoffProblem().Broken) << preset;
        EXPECT_EQ(Game.FieldPayoffTable[7].PayoffIncrement, 123);
        for (int slot = 0; slot <= 100; ++slot) EXPECT_EQ(Game.Payoffs[slot].Pays, payoffs[slot].Pays);
        for (int n = 0; n <= 6; ++n) EXPECT_EQ(Game.FirePayoffTable[n].Pays, fire[n].Pays);
    }
    // The first preset is the built-in Field table.
    ResetAllState();
    const auto defaults = Game.FieldPayoffTable;
    SetFieldPayoffPreset(3);
    SetFieldPayoffPreset(0);
    for (int row = 1; row <= 21; ++row) {
        EXPECT_EQ(Game.FieldPayoffTable[row].Pays, defaults[row].Pays) << row;
        EXPECT_EQ(Game.FieldPayoffTable[row].ToFlag, defaults[row].ToFlag) << row;
        EXPECT_EQ(Game.FieldPayoffTable[row].PaysTo, defaults[row].PaysTo) << row;
    }
}

// Each preset makes the one-roll Field pay what its bet returns, so the Field's value per
// decision equals that bet's.
TEST(FieldPresets, FieldIsWorthWhatThePresetsBetIsWorth)
{
    struct Case { int preset; BetSlot bet; };
    const Case cases[] = {{1, 43}, {2, 46}, {3, 33}, {7, 54}, {8, 63}, {9, 64}, {10, 67}};
    for (const Case& c : cases) {
        ResetAllState();
        SetFieldPayoffPreset(c.preset);
        double ev = 0, evDec = 0, rolls = 0, sd = 0, sdDec = 0;
        FigureAdvantage(SlotField, ev, evDec, rolls, sd, sdDec);
        double betEv = 0, betEvDec = 0;
        FigureAdvantage(c.bet, betEv, betEvDec, rolls, sd, sdDec);
        EXPECT_NEAR(evDec, betEvDec, 1e-9) << FieldPresetCaptions[c.preset];
    }
}

}  // namespace
