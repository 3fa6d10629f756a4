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

#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "dice/ProbabilityFile.h"
#include "game/FileDialog.h"
#include "game/StateReset.h"
#include "platform/Printer.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/config/ProbabilityPage.h"
#include "ui/config/frmConfigure.h"

namespace fs = std::filesystem;

namespace {

class ProbabilityPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.NoticeMask = 31;
        Configure.ConfigTab = PageProbability;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void TearDown() override
    {
        InstallFileDialogPresenter(nullptr);
        dialog.reset();
    }
    ProbabilityPage& Page() { return *static_cast<ProbabilityPage*>(dialog->Page(PageProbability)); }
    // A press inside a cell's value area, as the user clicks it.
    void Click(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&Page(), button, Qt::NoModifier,
                          QPoint(Page().CellLeft(column) + 40, Page().CellTop(row) + Page().CellHeight() / 2));
    }
    void Type(const char* text)
    {
        QLineEdit* box = Page().txtPercent;
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    CanvasColor PixelInValueArea(int column, int row)
    {
        return GetPixelColor(Page().Grid(), Page().CellLeft(column) + Page().CellWidth() - 4, Page().CellTop(row) + 2);
    }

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
    if (const char* shot = std::getenv("KOLVARIN_SHOT")) dialog->grab().save(QString::fromLocal8Bit(shot));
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
    EXPECT_EQ(p.lblPercentageDice->text(), "Free Form Dice");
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
    EXPECT_EQ(p.txtPercent->text(), "6.000");
    p.txtRollsOutOf->setFocus();
    p.txtRollsOutOf->selectAll();
    QTest::keyClicks(p.txtRollsOutOf, "3600");
    EXPECT_EQ(p.txtPercent->text(), "6.000");               // not before Enter
    QTest::keyClick(p.txtRollsOutOf, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Dice.RollsOutOf, 3600);
    EXPECT_EQ(p.txtPercent->text(), "600.012");
    p.chkUseSkewedProbability->click();
    EXPECT_EQ(Dice.UseSkewedProbabilities, FlagOn);
}

TEST_F(ProbabilityPageTest, AxisPanelsAcceptAndCancel)
{
    ProbabilityPage& p = Page();
    dialog->mnuAxes->trigger();
    EXPECT_TRUE(p.picAxis->isVisible());
    Dice.ProbabilityModified = 0;
    QTest::mouseClick(p.cmdAxisCancel, Qt::LeftButton);
    EXPECT_FALSE(p.picAxis->isVisible());
    EXPECT_EQ(Dice.ProbabilityModified, 0);

    dialog->mnuAxes->trigger();
    p.txtDie1SE->setText("150");
    p.txtDie2SE->setText("50");
    p.optDie2Axis[2]->setChecked(true);
    QTest::mouseClick(p.cmdAxisOK, Qt::LeftButton);
    EXPECT_EQ(p.txtDie1SE->text(), "100");
    EXPECT_FALSE(p.picAxisDie1->isVisible());
    EXPECT_EQ(Dice.ProbabilityTable[12][2].Value, 0);
    EXPECT_EQ(Dice.ProbabilityTable[12][3].Value, 25000);
    EXPECT_EQ(Dice.ProbabilityTable[13][4].Value, 8333);
    EXPECT_EQ(Dice.ProbabilityTable[13][2].Value, 20834);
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
    SetProbabilityCurrentCell(4, 13);
    std::string error;
    ASSERT_TRUE(SaveProbabilityFile(path, error)) << error;

    // New with an unsaved table: Cancel keeps everything, No resets.
    Dice.ProbabilityModified = FlagOn;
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
    EXPECT_EQ(p.txtPercent->pos(), QPoint(p.CellLeft(4) + 34, p.CellTop(13) + 3));

    // Save writes at once to a file that is not a default one; a failed save keeps the change.
    Dice.ProbabilityModified = FlagOn;
    dialog->mnuSave->trigger();
    EXPECT_EQ(Dice.ProbabilityModified, 0);
    Dice.ProbabilityFilePath = (folder.Path() / "gone" / "tuned.prb").string();
    Dice.ProbabilityModified = FlagOn;
    const std::size_t shown = Boxes.Shown.size();
    dialog->mnuSave->trigger();
    EXPECT_EQ(Dice.ProbabilityModified, FlagOn);
    ASSERT_EQ(Boxes.Shown.size(), shown + 1);
    EXPECT_EQ(Boxes.Shown.back().Title, "Save Probability File");
}

}  // namespace
