/*
 * Drives the probability page of the configuration dialog with simulated mouse and key events,
 * then compares the global Dice state, the page's widgets and the pixels of its grid. Each test
 * starts from reset globals and a newly shown dialog. An edit runs from a click on a cell, through
 * typing into the one shared editor, to a commit that either changes the table or leaves it alone
 * and reports through a scripted message box. Values are stored in thousandths of a percent, so
 * 16.667 % is 16667.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "dice/ProbabilityFile.h"
#include "game/FileDialog.h"
#include "game/StateReset.h"
#include "platform/Printer.h"
#include "support/ProcessLocale.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/config/ProbabilityPage.h"
#include "ui/config/frmConfigure.h"

namespace fs = std::filesystem;

namespace {

// The tests rely on this grid layout: rows 1 to 11 hold the totals 2 to 12, with the total in
// column 1 and its outcomes from column 2 on. Rows 12 and 13 hold the faces of die 1 and die 2,
// face f in column f + 1. Total 7 is therefore row 6, and face 3 of die 2 is column 4 of row 13.
class ProbabilityPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog takes its page and contents from the globals, so the reset and the choice of
        // tab must come before it is built.
        ResetAllState();
        Core.NoticeMask = 31;
        Configure.ConfigTab = PageProbability;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        // A fatal failure here keeps the test body from running, since focus changes do not take
        // effect in a window that is not active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void TearDown() override
    {
        // An installed presenter may hold references to a test's local variables, so it must not
        // stay behind for the next test.
        InstallFileDialogPresenter(nullptr);
        dialog.reset();
    }
    // The cast is not checked at run time; it holds as long as PageProbability is the index of a
    // ProbabilityPage.
    ProbabilityPage& Page() { return *static_cast<ProbabilityPage*>(dialog->Page(PageProbability)); }
    // A press inside a cell's value area, as the user clicks it.
    void Click(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Arguments are column first, while Dice.ProbabilityTable is indexed row first: Click(2,
        // 12) hits ProbabilityTable[12][2].
        QTest::mouseClick(&Page(), button, Qt::NoModifier,
                          QPoint(Page().CellLeft(column) + 40, Page().CellTop(row) + Page().CellHeight() / 2));
    }
    void Type(const char* text)
    {
        QLineEdit* box = Page().txtPercent;
        // Selecting everything makes the new text replace the old value instead of adding to it.
        // Nothing is committed yet; that takes Enter or a move to another cell.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    CanvasColor PixelInValueArea(int column, int row)
    {
        // A point near the top right corner shows the cell's background and not its digits. The
        // tests expect palette colour 14 for a locked cell and 15 for an unlocked one.
        return GetPixelColor(Page().Grid(), Page().CellLeft(column) + Page().CellWidth() - 4, Page().CellTop(row) + 2);
    }

    // Stands in for real message boxes: Shown records them in order, and Answer sets the reply
    // before the action that asks.
    ScriptedMessageBox Boxes;
    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(ProbabilityPageTest, OpensOnTheStoredCellAndShowsTheTable)
{
    ProbabilityPage& p = Page();
    EXPECT_EQ(p.txtPercent->text(), "16.667");    // the total 7
    EXPECT_EQ(p.lblPercentageDice->text(), "Percentage Dice");
    EXPECT_EQ(p.lblPrbFileName->text(), "untitled");
    EXPECT_EQ(p.txtRollsOutOf->text(), "36");
    EXPECT_TRUE(p.optProbability[0]->isChecked());
    EXPECT_FALSE(p.picAxis->isVisible());
    EXPECT_EQ(PixelInValueArea(1, 6), PaletteColor(15));
    // Saves a picture of the dialog to the path in the environment variable; without the variable
    // nothing is written.
    if (const char* shot = std::getenv("KOLVARIN_SHOT")) dialog->grab().save(QString::fromLocal8Bit(shot));
}

TEST_F(ProbabilityPageTest, CaptionAndNotesStandClearOfTheGridAndThePanels)
{
    ProbabilityPage& p = Page();
    // The caption: whole in its label, clear of cell 5.1 (column 6, the row of total 6) with
    // its border, and of the notes above it.
    QLabel* caption = p.lblPercentageDice;
    const QFontMetrics captionMetrics(caption->font());
    EXPECT_GE(caption->height(), captionMetrics.height());
    EXPECT_LE(captionMetrics.horizontalAdvance(caption->text()), caption->width());
    const QRect cell51(p.CellLeft(6), p.CellTop(5), p.CellWidth() + 1, p.CellHeight() + 1);
    EXPECT_FALSE(caption->geometry().intersects(cell51));
    for (QLabel* note : p.lblNote) {
        EXPECT_FALSE(caption->geometry().intersects(note->geometry()));
        EXPECT_LE(QFontMetrics(note->font()).horizontalAdvance(note->text()), note->width()) << note->text().toStdString();
    }
    // The open axis panels cover the notes whole: nothing of them shows beside the panels.
    p.ShowAxisPanels();
    // The panels are joined into one region, so a note lying partly under one panel and partly
    // under its neighbour still counts as covered.
    QRegion panels;
    for (QWidget* panel : {p.picAxisDie1, p.picAxis, p.picAxisDie2}) panels += panel->geometry();
    for (QLabel* note : p.lblNote)
        EXPECT_TRUE((QRegion(note->geometry()) - panels).isEmpty())
            << note->text().toStdString();
    p.CancelAxis();
}

TEST_F(ProbabilityPageTest, ARefusedEditTellsWhy)
{
    ProbabilityPage& p = Page();
    const struct {
        const char* Name;
        double Others;     // the value of every other outcome, locked
        double Own;        // the edited outcome's value before
        const char* Typed;
        const char* Told;
    } rows[] = {
        {"above 100 % with every other outcome locked", 0, 100000, "150",
         "Every other outcome is locked, so this outcome cannot be set above 100%."},
        {"no outcome left above zero", 0, 100000, "0",
         "This value would leave no outcome with a chance of coming up, so the dice could not be rolled."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Boxes.Shown.clear();
        // Visits the 36 outcomes: column 2 has rows 1 to 11, column 3 rows 2 to 10, and so on down
        // to row 6 alone in column 7.
        for (int c = 2; c <= 7; ++c)
            for (int r = c - 1; r <= 13 - c; ++r) Dice.ProbabilityTable[r][c] = {ProbLocked, static_cast<std::int32_t>(row.Others)};
        // Replaces what the loop just stored for 1.1, so this one outcome is unlocked and holds
        // the full 100 %. It has to follow the loop.
        Dice.ProbabilityTable[1][2] = {0, static_cast<std::int32_t>(row.Own)};   // 1.1
        // The table was changed without the page's knowledge, so the cells are redrawn before the
        // click puts a value into the editor.
        p.DrawProbabilityCells();
        Click(2, 1);
        Type(row.Typed);
        QTest::keyClick(p.txtPercent, Qt::Key_Return);
        EXPECT_EQ(Dice.ProbabilityTable[1][2].Value, static_cast<std::int32_t>(row.Own));
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, row.Told);
        EXPECT_EQ(Boxes.Shown[0].Title, "Value Not Changed");
        EXPECT_EQ(p.txtPercent->text(), "100.000");   // the old value is back in the editor
    }
}

// A refused edit, in either editing mode, leaves nothing to save: New goes on without asking.
TEST_F(ProbabilityPageTest, ARefusedEditLeavesNothingToSave)
{
    ProbabilityPage& p = Page();
    // Both rows ask for 40 % where the locks leave no room. Five locked faces of about 16.667 %
    // take up some 83.3 %, so the sixth cannot reach 40 %. In the second row total 3 is locked
    // along with 1.2, which fixes 2.1 as well.
    const struct {
        const char* Name;
        std::vector<std::pair<int, int>> Locked;   // column, row
        int Column, Row;
        const char* Mode;                          // the caption after the edit
    } rows[] = {
        {"Percentage Dice: five faces of die 1 locked", {{2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}}, 7, 12, "Percentage Dice"},
        {"Free Form Dice: a locked total with its other outcome locked", {{1, 2}, {2, 2}}, 3, 2, "Free Form Dice"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // With the flag clear, New resets the table without a question, so one row's locks do not
        // carry over to the next.
        Dice.ProbabilityModified = 0;
        dialog->mnuNew->trigger();
        for (const auto& [column, row2] : row.Locked) Dice.ProbabilityTable[row2][column].Flags = ProbLocked;
        p.DrawProbabilityCells();
        // Cleared again after the setup, so that a flag found set below could only come from the
        // refused edit.
        Dice.ProbabilityModified = 0;
        Boxes.Shown.clear();
        Click(row.Column, row.Row);
        Type("40");
        QTest::keyClick(p.txtPercent, Qt::Key_Return);
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Title, "Value Not Changed");
        EXPECT_EQ(p.lblPercentageDice->text().toStdString(), row.Mode);
        EXPECT_EQ(Dice.ProbabilityModified, 0);
        dialog->mnuNew->trigger();
        EXPECT_EQ(Boxes.Shown.size(), 1u);   // no "Save Probabilities?"
    }
}

TEST_F(ProbabilityPageTest, TypingCommitsOnEnterAndOnMovingAway)
{
    ProbabilityPage& p = Page();
    Click(2, 12);                                   // face 1 of die 1
    EXPECT_EQ(ProbabilityCurrentColumn(), 2);
    EXPECT_EQ(ProbabilityCurrentRow(), 12);
    Type("20");
    QTest::keyClick(p.txtPercent, Qt::Key_Return);
    EXPECT_EQ(Dice.ProbabilityTable[12][2].Value, 20000);
    // One face at 20 % leaves 16 % for each of the other five. Against a fair die 2, total 7 is
    // the sum of rounded products, 3333 + 5 x 2667 = 16668, and not 16667.
    EXPECT_EQ(Dice.ProbabilityTable[6][1].Value, 16668);
    EXPECT_EQ(p.txtPercent->text(), "20.000");
    EXPECT_EQ(PixelInValueArea(2, 12), PaletteColor(14));   // locked: yellow
    EXPECT_EQ(Dice.ProbabilityModified, FlagOn);
    QTest::keyClicks(p.txtPercent, "5");                    // refused while locked
    EXPECT_EQ(p.txtPercent->text(), "20.000");

    // Moving to another cell commits what was typed; arrows wrap round the row.
    Click(1, 6);
    Type("20");
    QTest::keyClick(p.txtPercent, Qt::Key_Left);           // before column 1: the row's last column
    EXPECT_EQ(ProbabilityCurrentColumn(), 7);
    EXPECT_EQ(Dice.ProbabilityTable[6][1].Value, 20000);
    // Total 7 was set by itself and no longer follows from the faces of the two dice, so the page
    // has left percentage dice.
    EXPECT_EQ(p.lblPercentageDice->text(), "Free Form Dice");
    // Column 7 has cells only in rows 6, 12 and 13. Down skips the gap, so two presses lead from 6
    // to 13 and a third wraps back to 6.
    QTest::keyClick(p.txtPercent, Qt::Key_Down);
    QTest::keyClick(p.txtPercent, Qt::Key_Down);
    EXPECT_EQ(ProbabilityCurrentRow(), 13);
    QTest::keyClick(p.txtPercent, Qt::Key_Down);
    EXPECT_EQ(ProbabilityCurrentRow(), 6);

    // A click between cells does nothing.
    QTest::mouseClick(&p, Qt::LeftButton, Qt::NoModifier, QPoint(p.CellLeft(3) + 10, p.CellTop(3) + 5));
    EXPECT_EQ(ProbabilityCurrentColumn(), 7);
}

TEST_F(ProbabilityPageTest, LockToggleAndUnlockAll)
{
    ProbabilityPage& p = Page();
    Click(3, 4, Qt::RightButton);                   // right button: current and locked
    EXPECT_EQ(Dice.ProbabilityTable[4][3].Flags, ProbLocked);
    EXPECT_EQ(PixelInValueArea(3, 4), PaletteColor(14));
    QTest::keyClick(p.txtPercent, Qt::Key_L);
    EXPECT_EQ(Dice.ProbabilityTable[4][3].Flags, 0);
    // Locks the cell again, so that the unlock button has something to clear.
    QTest::keyClick(p.txtPercent, Qt::Key_L);
    QTest::mouseClick(p.cmdUnLock, Qt::LeftButton);
    EXPECT_EQ(Dice.ProbabilityTable[4][3].Flags, 0);
    EXPECT_EQ(PixelInValueArea(3, 4), PaletteColor(15));
}

TEST_F(ProbabilityPageTest, DisplayModesAndRollsOutOf)
{
    ProbabilityPage& p = Page();
    p.optProbability[2]->click();
    EXPECT_EQ(Configure.ProbabilityDisplayMode, 2);
    // Mode 2 shows the expected count: 16.667 % of 36 rolls is 6.000.
    EXPECT_EQ(p.txtPercent->text(), "6.000");
    p.txtRollsOutOf->setFocus();
    p.txtRollsOutOf->selectAll();
    QTest::keyClicks(p.txtRollsOutOf, "3600");
    EXPECT_EQ(p.txtPercent->text(), "6.000");               // not before Enter
    QTest::keyClick(p.txtRollsOutOf, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Dice.RollsOutOf, 3600);
    // The count comes from the stored 16667, not from an exact sixth: 3600 x 0.16667 = 600.012,
    // where a sixth would give 600.000.
    EXPECT_EQ(p.txtPercent->text(), "600.012");
    p.chkUseSkewedProbability->click();
    EXPECT_EQ(Dice.UseSkewedProbabilities, FlagOn);
}

TEST_F(ProbabilityPageTest, AxisPanelsAcceptAndCancel)
{
    ProbabilityPage& p = Page();
    dialog->mnuAxes->trigger();
    EXPECT_TRUE(p.picAxis->isVisible());
    // Cleared after the panels open, so the check below shows that Cancel itself marks nothing as
    // changed.
    Dice.ProbabilityModified = 0;
    QTest::mouseClick(p.cmdAxisCancel, Qt::LeftButton);
    EXPECT_FALSE(p.picAxis->isVisible());
    EXPECT_EQ(Dice.ProbabilityModified, 0);

    dialog->mnuAxes->trigger();
    // Beyond the range on purpose: OK brings 150 down to 100 and writes that back into the field.
    p.txtDie1SE->setText("150");
    p.txtDie2SE->setText("50");
    p.optDie2Axis[2]->setChecked(true);
    QTest::mouseClick(p.cmdAxisOK, Qt::LeftButton);
    EXPECT_EQ(p.txtDie1SE->text(), "100");
    EXPECT_FALSE(p.picAxisDie1->isVisible());
    // At 100 % the two faces on the axis never come up and the other four share everything, 25000
    // each.
    EXPECT_EQ(Dice.ProbabilityTable[12][2].Value, 0);
    EXPECT_EQ(Dice.ProbabilityTable[12][3].Value, 25000);
    // At 50 % each axis face keeps half its chance, 8333. The other four share the rest: (100000 -
    // 2 x 8333) / 4 = 20833.5, rounded to 20834.
    EXPECT_EQ(Dice.ProbabilityTable[13][4].Value, 8333);
    EXPECT_EQ(Dice.ProbabilityTable[13][2].Value, 20834);
    // Accepting the axis also locks the faces; this cell is face 4 of die 2.
    EXPECT_EQ(PixelInValueArea(5, 13), PaletteColor(14));
}

TEST_F(ProbabilityPageTest, FileMenuNewOpenSave)
{
    TempFolder folder("prbpage");
    ProbabilityPage& p = Page();
    const std::string path = (folder.Path() / "tuned.prb").string();
    Click(1, 6);
    Type("25");
    QTest::keyClick(p.txtPercent, Qt::Key_Return);
    // The current cell is saved with the table, and opening the file further down must select it
    // again.
    SetProbabilityCurrentCell(4, 13);
    std::string error;
    ASSERT_TRUE(SaveProbabilityFile(path, error)) << error;

    // New with an unsaved table: Cancel keeps everything, No resets.
    Dice.ProbabilityModified = FlagOn;
    // The reply has to be set before the trigger, because New asks and acts on the answer within
    // that call.
    Boxes.Answer(AnswerCancel);
    dialog->mnuNew->trigger();
    EXPECT_EQ(Dice.ProbabilityTable[6][1].Value, 25000);
    Boxes.Answer(AnswerNo);
    dialog->mnuNew->trigger();
    EXPECT_EQ(Dice.ProbabilityTable[6][1].Value, 16667);
    EXPECT_EQ(p.lblPrbFileName->text(), "untitled");
    EXPECT_EQ(Dice.ProbabilityModified, 0);

    // Open through the file dialog: the file's current cell is selected.
    InstallFileDialogPresenter([&](const FileDialogRequest& request) { FileDialogOk(request, "tuned.prb", folder.Slashed()); });
    dialog->mnuOpen->trigger();
    EXPECT_EQ(Dice.ProbabilityTable[6][1].Value, 25000);
    EXPECT_EQ(p.lblPrbFileName->text(), "tuned.prb");
    EXPECT_EQ(ProbabilityCurrentColumn(), 4);
    EXPECT_EQ(ProbabilityCurrentRow(), 13);
    // The editor follows the current cell and sits at a fixed offset inside it.
    EXPECT_EQ(p.txtPercent->pos(), QPoint(p.CellLeft(4) + 34, p.CellTop(13) + 3));

    // Save writes at once to a file that is not a default one; a failed save keeps the change.
    Dice.ProbabilityModified = FlagOn;
    dialog->mnuSave->trigger();
    EXPECT_EQ(Dice.ProbabilityModified, 0);
    // The folder "gone" was not created, so the write fails.
    Dice.ProbabilityFilePath = (folder.Path() / "gone" / "tuned.prb").string();
    Dice.ProbabilityModified = FlagOn;
    // Earlier questions are still in the list, so the failure's box is counted from here.
    const std::size_t shown = Boxes.Shown.size();
    dialog->mnuSave->trigger();
    EXPECT_EQ(Dice.ProbabilityModified, FlagOn);
    ASSERT_EQ(Boxes.Shown.size(), shown + 1);
    EXPECT_EQ(Boxes.Shown.back().Title, "Save Probability File");
}

// A probability of 2.5 % typed into the grid is 2.5 %, and is shown with '.', whatever locale the
// user's environment gives the C library.
TEST_F(ProbabilityPageTest, APercentWithAFractionUnderTheUsersLocale)
{
    // Under a locale with a decimal comma, the C library's number reading would stop at the '.'
    // and take "2.5" as 2, storing 2000. The test only means something when such a locale can be
    // in force.
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    ProbabilityPage& p = Page();
    Click(2, 12);                                   // face 1 of die 1
    Type("2.5");
    QTest::keyClick(p.txtPercent, Qt::Key_Return);
    EXPECT_EQ(Dice.ProbabilityTable[12][2].Value, 2500);
    EXPECT_EQ(p.txtPercent->text().toStdString(), "2.500");
}

}  // namespace
