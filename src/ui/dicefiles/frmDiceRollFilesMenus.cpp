// The Dice Roll Files window's menus: File and Edit (with the text boxes' clipboard entries),
// Display (layout, fonts, auto-scroll, the output format) and Highlight (the dice pairs' colours).
#include "ui/dicefiles/frmDiceRollFiles.h"

#include <QApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/DiceRollFileCommands.h"
#include "platform/Platform.h"
#include "ui/QtPlatform.h"
#include "ui/main/frmCrapTable.h"

// --- File and Edit menus ---------------------------------------------------------------

bool frmDiceRollFiles::mnuFile_Open()
{
    // A false result means the menu's entries were not brought up to date, and the caller should
    // go no further.
    if (AskToStopAutomaticPlay()) return false;
    mnuClose->setEnabled(DiceRollFileIsOpen());
    return true;
}

bool frmDiceRollFiles::mnuEdit_Open()
{
    // Form_KeyDown calls this too, so a shortcut obeys the same question and the same enabling as
    // the menu.
    if (AskToStopAutomaticPlay()) return false;
    const bool open = DiceRollFileIsOpen();
    const bool selected = CountSelectedDiceRolls() != 0;
    mnuPaste->setEnabled(open && DiceRollClipboardHasRolls());
    mnuPasteFrom->setEnabled(open);
    mnuSelectAll->setEnabled(DiceRollFileRollCount() != 0);
    for (QAction* a : {mnuCut, mnuCopy, mnuDelete}) a->setEnabled(selected);
    mnuCopyTo->setEnabled(selected);
    return true;
}

namespace {
// The text box that has the focus, if any.
QLineEdit* FocusedBox(frmDiceRollFiles* w)
{
    QWidget* f = QApplication::focusWidget();
    // Compares pointers, so focus on the list or on another control gives null, and the Edit
    // commands then act on the rolls.
    for (QLineEdit* box : {w->txtNextRollNum, w->txtDiceRollOutputFormat, w->txtFontSize})
        if (f == box) return box;
    return nullptr;
}
}  // namespace

void frmDiceRollFiles::mnuCut_Click()
{
    // A focused box takes the command even when nothing in it is selected. The return keeps such a
    // Cut from falling through and removing rolls instead.
    if (QLineEdit* box = FocusedBox(this)) {
        if (box->hasSelectedText()) box->cut();
        return;
    }
    // The rolls are deleted only after the copy reports success, so a failed copy loses nothing.
    if (CopySelectedDiceRolls()) mnuDelete_Click();
}

void frmDiceRollFiles::mnuCopy_Click()
{
    if (QLineEdit* box = FocusedBox(this)) {
        if (box->hasSelectedText()) box->copy();
        return;
    }
    CopySelectedDiceRolls();
}

void frmDiceRollFiles::mnuPaste_Click()
{
    if (QLineEdit* box = FocusedBox(this)) {
        // QLineEdit's insert replaces any selected text and respects the box's length limit.
        box->insert(ToQt(GetClipboardText()));
        return;
    }
    PasteCopiedDiceRolls();
    AfterListEdit();
}

void frmDiceRollFiles::mnuDelete_Click()
{
    if (QLineEdit* box = FocusedBox(this)) {
        if (!box->hasSelectedText()) box->del();
        else box->del();
        return;
    }
    // The window is refreshed only if rolls were really deleted; Paste above refreshes it in
    // either case.
    if (DeleteSelectedDiceRolls()) AfterListEdit();
}

void frmDiceRollFiles::mnuSelectAll_Click()
{
    if (QLineEdit* box = FocusedBox(this)) {
        box->selectAll();
        return;
    }
    SelectAllDiceRolls();
    ShowCounts();
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuNewOpen_Click()
{
    NewOpenDiceRollFileCommand();
    RefreshDiceRollFilesWindow();
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuClose_Click()
{
    CloseDiceRollFile();
    setWindowTitle(QStringLiteral("Dice Roll Files"));
    RefreshDiceRollFilesWindow();
}

// --- Display menu ----------------------------------------------------------------------

void frmDiceRollFiles::mnuDisplay_Open()
{
    for (int i = 0; i < 4; ++i) mnuAutoScroll[i]->setChecked(i == DiceRollWindow.DiceRollAutoScroll);
}

void frmDiceRollFiles::mnuBasic_Click()
{
    // Only this one bit changes. The number, dice and total bits survive while their entries are
    // disabled, so a return to Multi-column brings the same choice back.
    DiceRollWindow.DiceRollDisplayFlags |= DiceRollBasicDisplay;
    mnuBasic->setChecked(true);
    mnuMultiColumn->setChecked(false);
    for (QAction* a : {mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal}) a->setEnabled(false);
    LayOutWindow();
}

void frmDiceRollFiles::mnuMultiColumn_Click()
{
    // Clears the Basic bit and sets the panels bit in one step, so panels hidden earlier come back
    // with this layout; the other bits stay.
    DiceRollWindow.DiceRollDisplayFlags = (DiceRollWindow.DiceRollDisplayFlags & ~DiceRollBasicDisplay) | DiceRollShowPanels;
    mnuMultiColumn->setChecked(true);
    mnuBasic->setChecked(false);
    for (QAction* a : {mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal}) a->setEnabled(true);
    LayOutWindow();
}

void frmDiceRollFiles::mnuDisplayFlag_Click(std::int32_t bit, QAction* entry)
{
    DiceRollWindow.DiceRollDisplayFlags ^= bit;
    // The check is read back from the flag, not from the action, so the two can't drift apart.
    entry->setChecked((DiceRollWindow.DiceRollDisplayFlags & bit) != 0);
    LayOutWindow();
}

void frmDiceRollFiles::SetFontChecks()
{
    for (QAction* a : mnuFontSize) a->setChecked(false);
    // Entry 1 stands for exactly 9 points, entry 2 for anything larger and entry 0 for anything
    // smaller: 12 checks entry 2, and 8 checks entry 0.
    if (ListFontSize >= 9) mnuFontSize[ListFontSize == 9 ? 1 : 2]->setChecked(true);
    else mnuFontSize[0]->setChecked(true);
}

void frmDiceRollFiles::mnuFontSize_Click(int index)
{
    // The largest list font the list still shows a row of: 72 points.
    switch (index) {
    case 0:
        // A size of 6 or less is left alone, so a smaller stored size stays as loaded.
        if (ListFontSize > 6) ListFontSize -= 1;
        break;
    case 1: ListFontSize = 9; break;
    case 2: ListFontSize = std::min(ListFontSize + 1, 72.0); break;
    // Takes the size from the stored setting, held within limits: 0 becomes 1 and 100 becomes 72.
    default: ListFontSize = std::clamp<double>(DiceRollWindow.DiceRollListFontSize, 1, 72); break;
    }
    // Index 3 has just read the stored setting, so it is not written back.
    if (index != 3) DiceRollWindow.DiceRollListFontSize = static_cast<int>(std::nearbyint(ListFontSize));
    SetFontChecks();
    LayOutWindow();
}

void frmDiceRollFiles::mnuAutoScroll_Click(int index)
{
    for (QAction* a : mnuAutoScroll) a->setChecked(false);
    DiceRollWindow.DiceRollAutoScroll = index;
    mnuAutoScroll[index]->setChecked(true);
    // The new first roll must be known before the bar's change handler runs below, since the
    // handler works from it.
    DiceRollWindow.DiceRollFirstShown =
        AutoScrollMenuFirstShown(index, DiceFiles.DiceRollFileNextRoll, layout_.PageStep, DiceRollWindow.DiceRollFirstShown);
    BarRemembered = vsbDiceRolls->value();
    vsbDiceRolls_change();
}

void frmDiceRollFiles::mnuFormatOutput_Click()
{
    // These fields set up the input box and must be filled before AskUser. The answer comes back
    // in MessageInputText1, and after a cancel neither the format nor its text box changes.
    Messages.PresetText1 = DiceRollWindow.DiceRollOutputFormat;
    Messages.Input1Width = 300;
    Messages.Input1MaxLength = 256;
    if (AskUser("Enter the format that you'd like to use to print rolls \rand/or to output rolls to a text file. \r",
                "Format Dice Rolls Output", 210, 73) != AnswerCancel) {
        DiceRollWindow.DiceRollOutputFormat = Messages.MessageInputText1;
        txtDiceRollOutputFormat->setText(ToQt(Messages.MessageInputText1));
    }
}

// --- Highlight menu --------------------------------------------------------------------

namespace {
// Returns a reference, so callers write straight into the table that Highlighted reads, with the
// same index. Order matters: Pair(3, 4) is entry 31 and Pair(4, 3) is entry 25.
std::int32_t& Pair(int die1, int die2) { return DiceRollWindow.DiceRollHighlights[static_cast<std::size_t>(7 * die2 + die1)]; }
}  // namespace

void frmDiceRollFiles::mnuHighlight_Open()
{
    for (int i = 0; i < 8; ++i) mnuColors[i]->setChecked(i == DiceRollWindow.DiceRollHighlightColor);
    for (int t = 2; t <= 12; ++t) {
        // A total is checked only if each ordered pair that makes it is set: 4 needs 1-3, 2-2 and
        // 3-1. Totals 2 to 12 map to entries 0 to 10.
        bool all = true;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                mnuPip[a - 1][b - 1]->setChecked(Pair(a, b) != 0);
                if (a + b == t && Pair(a, b) == 0) all = false;
            }
        mnuAll[t - 2]->setChecked(all);
    }
}

void frmDiceRollFiles::SetHiLite()
{
    bool any = false;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) any = any || Pair(a, b) != 0;
    // Every change to the pairs must end here, or the list's plain fill would follow an old
    // summary. Faces from 1 up start at entry 8, so no pair can overwrite entry 0.
    DiceRollWindow.DiceRollHighlights[0] = any ? FlagOn : 0;
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuColors_Click(int index)
{
    for (QAction* a : mnuColors) a->setChecked(false);
    mnuColors[index]->setChecked(true);
    // The colour leaves the pairs alone, so a redraw is enough and the summary needs no new count.
    DiceRollWindow.DiceRollHighlightColor = index;
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuClearAll_Click()
{
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) Pair(a, b) = 0;
    SetHiLite();
}

void frmDiceRollFiles::mnuHighliteAll_Click()
{
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) Pair(a, b) = FlagOn;
    SetHiLite();
}

void frmDiceRollFiles::mnuAll_Click(int index)
{
    // The action has flipped its check already.
    const bool on = mnuAll[index]->isChecked();
    // Index 5 stands for total 7, so it sets or clears the six pairs from 1-6 to 6-1. The other
    // totals keep their pairs.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (a + b == index + 2) Pair(a, b) = on ? FlagOn : 0;
    SetHiLite();
}

void frmDiceRollFiles::mnuPip_Click(int die1, int die2)
{
    // The faces come in as 1 to 6, while the menu array counts from 0.
    Pair(die1, die2) = mnuPip[die1 - 1][die2 - 1]->isChecked() ? FlagOn : 0;
    SetHiLite();
}

void frmDiceRollFiles::Image1_Click()
{
    DiceRollWindow.DiceRollDisplayFlags ^= DiceRollShowPanels;
    LayOutWindow();
}
