/*
 * Drives the checks and dice page of the configuration dialog with simulated clicks and keys, then
 * compares the shared game, table and rules state, the page's texts and the drawn pictures with
 * what the user should get. Each test starts from reset state with one bet on a drawn table, so a
 * redraw can be detected by counting changed pixels. Settings a test wants shown from the start
 * are written before Open builds the dialog. Some edits take effect at once, while others wait
 * until the dialog closes or the user tries to leave the page, and the tests keep these moments
 * apart.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "config/ConfigureState.h"
#include "config/pages/ChecksDiceRules.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "table/BetChecks.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"
#include "ui/config/ChecksDicePage.h"
#include "ui/config/PictureBox.h"
#include "ui/config/frmConfigure.h"

namespace {

class ChecksDicePageTest : public ::testing::Test {
protected:
    // The bet and the dice values go in before the drawing, because the pixel comparisons need
    // both on the layout picture. UpdateBetChecks reads the stored amount, so it follows the
    // assignment.
    void SetUp() override
    {
        ResetAllState();
        ResetSpriteSheets();
        Core.NoticeMask = 31;
        // Ann has 20 on the Pass Line: four 5 checks.
        Game.PlayerNames[1] = "Ann";
        Game.BetAmounts[SeatSlotIndex(1, SlotPassLine)] = Dollars(20);
        UpdateBetChecks(1, SlotPassLine);
        Game.Die1 = 3;
        Game.Die2 = 4;
        DrawWholeTable();
    }
    void TearDown() override
    {
        // The dialog goes first, so that no page is alive while the state and sprite sheets under
        // it are reset.
        dialog.reset();
        ResetAllState();
        ResetSpriteSheets();
    }

    // The whole table at 700 pixels in a square window, drawn.
    static void DrawWholeTable()
    {
        const int side = 778;
        SizeTablePictures(side, side);
        Table.WindowWidth = Table.WindowHeight = float(side);
        Table.TableSize = 700;
        Table.RotationAngle = 0;
        Table.RotationCos = 1.0;
        Table.RotationSin = 0.0;
        // With the origin at zero, the conversions below give the unshifted place of design point
        // (624, 257). Subtracting that from half the window, 778 / 2 = 389, gives the origin that
        // puts the point in the middle. An origin left from earlier would be counted in the
        // result.
        Table.LayoutOriginX = Table.LayoutOriginY = 0;
        ComputeViewTerms();
        Table.LayoutOriginX = Nearest(side / 2.0 - DesignToPixelX(624, 257));
        Table.LayoutOriginY = Nearest(side / 2.0 - DesignToPixelY(624, 257));
        DrawTable();
    }
    void Open()
    {
        // Stored before the dialog is built, so that it opens on this page.
        Configure.ConfigTab = PageChecksDice;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        // Keyboard focus needs an active window; without this wait the hasFocus checks and typed
        // keys would depend on timing. ASSERT_TRUE also requires Open to return void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // The cast is unchecked and relies on this index holding a ChecksDicePage. The reference dies
    // with the dialog, so it has to be fetched again after a reopening.
    ChecksDicePage& Page() { return *static_cast<ChecksDicePage*>(dialog->Page(PageChecksDice)); }
    static void Type(QLineEdit* box, const char* text)
    {
        box->setFocus();
        // With the old text selected, the first key replaces it. The keys arrive singly, so typing
        // "10" passes through "1" and the page reacts to that value as well.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // A press on a tab of the strip (row 0 the back row).
    void PressTab(int row, int k)
    {
        // The two rows start at different left edges, 19 and 11, and the front row lies one tab
        // height lower. Tabs count from zero: PressTab(1, 1) presses at x = 11 + one and a half
        // tab widths.
        const int d = row == 0 ? 19 : 11, t = row == 0 ? 10 : 10 + dialog->TabHeight();
        QTest::mouseClick(dialog->Surface(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(d + k * dialog->TabWidth() + dialog->TabWidth() / 2, t + dialog->TabHeight() / 2));
    }
    static std::vector<CheckDrop> DropsOf(SeatIndex seat, BetSlot slot)
    {
        std::vector<CheckDrop> drops;
        // The drops are counted from 1 up to and including CheckDropCount. List order is kept, so
        // two results are equal only if the drops also come in the same order.
        for (int i = 1; i <= Checks.CheckDropCount; ++i)
            if (Checks.CheckDrops[i].Seat == seat && Checks.CheckDrops[i].Slot == slot) drops.push_back(Checks.CheckDrops[i]);
        return drops;
    }
    static int PixelsApart(const QImage& a, const QImage& b)
    {
        // A size mismatch gives -1, which fails both the "equal to 0" and the "greater than 0"
        // expectations instead of passing as a change.
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // A press and release at the middle of a design's row in its list.
    static void PickFromList(PictureBox* list, int rows, int rowHeight, int style)
    {
        // The page's own layout rules give the row's place, so rows and rowHeight must be those
        // the list is drawn with. A selection is gap + rowHeight high, and half of that below its
        // top is the middle.
        const int gap = DesignListGap(list->height(), rows, rowHeight);
        const QPoint at(list->width() / 2, DesignListSelectionTop(gap, rowHeight, style) + (gap + rowHeight) / 2);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Declared before the dialog, so it is destroyed after it. Shown records the boxes in order,
    // and Answer sets the reply before the action that asks.
    ScriptedMessageBox Boxes;
    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(ChecksDicePageTest, DenominationsRedrawAtOnceAndRestackWhenTheDialogCloses)
{
    Open();
    // Boxes count from 0 and denominations from 1, so box 1 edits CheckDenominations[2].
    EXPECT_EQ(Page().txtDenomination[1]->text(), "5");
    ASSERT_EQ(DropsOf(1, SlotPassLine).size(), 4u);
    // A deep copy, so that later drawing into the same picture cannot alter the snapshot.
    const QImage preview = Page().picChecksSelected->Picture.Image.copy();
    const QImage layout = Pictures.picLayout.Image.copy();

    Type(Page().txtDenomination[1], "10");
    EXPECT_EQ(Game.CheckDenominations[2], Dollars(10));
    EXPECT_GT(PixelsApart(preview, Page().picChecksSelected->Picture.Image), 0);
    // The four checks on the layout now read 10; they are stacked afresh only on closing.
    EXPECT_GT(PixelsApart(layout, Pictures.picLayout.Image), 0);
    EXPECT_EQ(DropsOf(1, SlotPassLine).size(), 4u);

    // Closing restacks the bet: 20 in checks of 10 makes two drops, both of denomination 2, where
    // there had been four.
    ASSERT_TRUE(dialog->close());
    const std::vector<CheckDrop> drops = DropsOf(1, SlotPassLine);
    ASSERT_EQ(drops.size(), 2u);
    for (const CheckDrop& d : drops) EXPECT_EQ(d.Check, 2);
}

TEST_F(ChecksDicePageTest, AnEmptiedDenominationStoresZeroAndKeepsTheUserOnTheBox)
{
    Open();
    QLineEdit* box = Page().txtDenomination[0];
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // The zero is stored as soon as the box is empty; the value is refused only when the user
    // tries to leave the page.
    EXPECT_EQ(Game.CheckDenominations[1], 0);
    PressTab(1, 1);   // Colors, in the front row
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Check values must be greater than zero.");
    EXPECT_EQ(Configure.ConfigTab, PageChecksDice);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(ChecksDicePageTest, RestoringDefaultDenominationsRefillsTheBoxes)
{
    // Entry 0 has no box; entries 1 to 5 fill boxes 0 to 4. The values differ from the defaults
    // throughout, so a restore shows in each box.
    Game.CheckDenominations = {0, Dollars(2), Dollars(10), Dollars(50), Dollars(200), Dollars(1000)};
    Open();
    EXPECT_EQ(Page().txtDenomination[4]->text(), "1000");
    ASSERT_TRUE(dialog->mnuRestoreDefaultDenoms->isEnabled());
    // The reply is set first because trigger runs the handler, with its question, before it
    // returns. After No, both the stored values and the boxes must stay as they were.
    Boxes.Answer(AnswerNo);
    dialog->mnuRestoreDefaultDenoms->trigger();
    EXPECT_EQ(Game.CheckDenominations[1], Dollars(2));
    EXPECT_EQ(Page().txtDenomination[0]->text(), "2");
    Boxes.Answer(AnswerYes);
    dialog->mnuRestoreDefaultDenoms->trigger();
    const char* texts[5] = {"1", "5", "25", "100", "500"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Page().txtDenomination[i]->text(), texts[i]);
        EXPECT_EQ(Game.CheckDenominations[i + 1], Dollars(std::atoi(texts[i])));
    }
}

TEST_F(ChecksDicePageTest, DesignKeysWrapAndRedrawTheTable)
{
    // Each design starts at an end of its range, so the first key has to wrap: Up takes checks
    // from 1 to 7, and Down takes dice from 5 to 1.
    Table.CheckStyle = 1;
    Table.DiceStyle = 5;
    Open();
    const QImage layout = Pictures.picLayout.Image.copy();
    Page().picChecksSelected->setFocus();
    QTest::keyClick(Page().picChecksSelected, Qt::Key_Up);
    EXPECT_EQ(Table.CheckStyle, 7);
    EXPECT_GT(PixelsApart(layout, Pictures.picLayout.Image), 0);   // Ann's checks in the new design
    QTest::keyClick(Page().picChecksSelected, Qt::Key_Down);
    EXPECT_EQ(Table.CheckStyle, 1);

    // Taken once the checks are back at design 1, so only the dice can account for the difference
    // measured below.
    const QImage dice = Pictures.picLayout.Image.copy();
    Page().picDiceSelected->setFocus();
    QTest::keyClick(Page().picDiceSelected, Qt::Key_Down);
    EXPECT_EQ(Table.DiceStyle, 1);
    EXPECT_GT(PixelsApart(dice, Pictures.picLayout.Image), 0);      // the dice on the layout
    QTest::keyClick(Page().picDiceSelected, Qt::Key_Up);
    EXPECT_EQ(Table.DiceStyle, 5);
}

TEST_F(ChecksDicePageTest, DesignListsOpenPickAndClose)
{
    Table.CheckStyle = 0;   // beyond the designs: the list shows it as the first
    Open();
    ChecksDicePage& page = Page();
    QTest::mouseClick(page.imgChipsDnArw, Qt::LeftButton);
    ASSERT_TRUE(page.picChecks->isVisible());
    EXPECT_TRUE(page.picChecks->hasFocus());
    // Opening the list is enough to replace the stored 0 with 1, before anything is picked.
    EXPECT_EQ(Table.CheckStyle, 1);
    PickFromList(page.picChecks, CheckStyleCount, 28, 4);
    EXPECT_EQ(Table.CheckStyle, 4);
    EXPECT_FALSE(page.picChecks->isVisible());
    // Focus returns to the preview, so the keyboard can open the list again from there.
    EXPECT_TRUE(page.picChecksSelected->hasFocus());

    // A press on the preview while the list is open closes it and keeps the design.
    QTest::mouseClick(page.picChecksSelected, Qt::LeftButton);
    ASSERT_TRUE(page.picChecks->isVisible());
    QTest::mouseClick(page.picChecksSelected, Qt::LeftButton);
    EXPECT_FALSE(page.picChecks->isVisible());
    EXPECT_EQ(Table.CheckStyle, 4);
    // Space opens it, Down steps inside it, Enter closes it.
    QTest::keyClick(page.picChecksSelected, Qt::Key_Space);
    ASSERT_TRUE(page.picChecks->isVisible());
    // The key goes to the list, which took the focus on opening, and moves the design from 4 to 5
    // while the list stays open.
    QTest::keyClick(page.picChecks, Qt::Key_Down);
    EXPECT_EQ(Table.CheckStyle, 5);
    QTest::keyClick(page.picChecks, Qt::Key_Return);
    EXPECT_FALSE(page.picChecks->isVisible());
    // The list closes when the focus leaves it.
    QTest::mouseClick(page.picChecksSelected, Qt::LeftButton);
    ASSERT_TRUE(page.picChecks->isVisible());
    page.txtRollsPerHour->setFocus();
    EXPECT_FALSE(page.picChecks->isVisible());

    // Taken after the last change of the check design, so the difference below comes from the dice
    // pick. It needs the reset state to start with a dice design other than 3.
    const QImage layout = Pictures.picLayout.Image.copy();
    QTest::mouseClick(page.picDiceSelected, Qt::LeftButton);
    ASSERT_TRUE(page.picDice->isVisible());
    PickFromList(page.picDice, DiceStyleCount, 32, 3);
    EXPECT_EQ(Table.DiceStyle, 3);
    EXPECT_FALSE(page.picDice->isVisible());
    EXPECT_GT(PixelsApart(layout, Pictures.picLayout.Image), 0);
}

TEST_F(ChecksDicePageTest, OutOfRangeDesignsShowAsTheFirst)
{
    // DiceStyle keeps its reset value here, so the dice baseline is the first design only as long
    // as that value is drawn as the first.
    Table.CheckStyle = 1;
    Open();
    const QImage dice = Page().picDiceSelected->Picture.Image.copy();
    const QImage checks = Page().picChecksSelected->Picture.Image.copy();
    // The old dialog is gone before the styles change, so the reopened page has to read them
    // afresh. The image copies outlive it.
    dialog.reset();
    Table.DiceStyle = 9;
    Table.CheckStyle = 8;
    Open();
    EXPECT_EQ(PixelsApart(dice, Page().picDiceSelected->Picture.Image), 0);
    EXPECT_EQ(PixelsApart(checks, Page().picChecksSelected->Picture.Image), 0);
    dialog.reset();
    // The counter-check: a valid second design must look different, or the two equal comparisons
    // above would prove nothing.
    Table.DiceStyle = 2;
    Table.CheckStyle = 2;
    Open();
    EXPECT_GT(PixelsApart(dice, Page().picDiceSelected->Picture.Image), 0);
    EXPECT_GT(PixelsApart(checks, Page().picChecksSelected->Picture.Image), 0);
}

TEST_F(ChecksDicePageTest, CentsAutoArrangeAndDiceAction)
{
    // Amounts are whole numbers in ten-thousandths, so a quarter is 2,500 and divides exactly. A
    // value below one dollar gives the cents sign something to change in the preview.
    Game.CheckDenominations[1] = Dollars(1) / 4;
    Open();
    ChecksDicePage& page = Page();
    EXPECT_EQ(page.txtDenomination[0]->text(), "0.25");
    EXPECT_TRUE(page.chkUseCentsSymbol->isChecked());
    const QImage cents = page.picChecksSelected->Picture.Image.copy();
    page.chkUseCentsSymbol->click();
    EXPECT_EQ(Table.UseCentsSymbol, 0);
    EXPECT_GT(PixelsApart(cents, page.picChecksSelected->Picture.Image), 0);

    // Off leaves a check dropped by hand where it lies; on stacks every bet afresh.
    const std::vector<CheckDrop> stacked = DropsOf(1, SlotPassLine);
    page.chkAutoArrangeChips->click();
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOff);
    // Shifting the stored positions stands in for dragging the checks by hand.
    for (int i = 1; i <= Checks.CheckDropCount; ++i) Checks.CheckDrops[i].X += 30;
    const std::vector<CheckDrop> moved = DropsOf(1, SlotPassLine);
    EXPECT_NE(moved, stacked);
    page.chkAutoArrangeChips->click();
    EXPECT_EQ(Game.AutoArrangeChecks, FlagOn);
    // Equality with the first stacking requires that the same bets always stack at the same
    // positions, in the same order.
    EXPECT_EQ(DropsOf(1, SlotPassLine), stacked);

    // Option 2 is chosen first, so that the click on option 1 is sure to be a real change.
    page.optDiceAction[2]->click();
    EXPECT_EQ(Checks.DiceAction, 2);
    page.optDiceAction[1]->click();
    EXPECT_EQ(Checks.DiceAction, 1);
}

TEST_F(ChecksDicePageTest, RollRateIsShownInEachUnitAndStoredAfterItsCheck)
{
    Open();
    ChecksDicePage& page = Page();
    EXPECT_EQ(page.cmbRollsPerTime->currentText(), "Rolls / hr");
    EXPECT_EQ(page.txtRollsPerHour->text(), "120");
    // All from 120 rolls an hour: unit 3 is hours a roll, 1 / 120 = 0.0083; unit 5 is seconds a
    // roll, 3600 / 120 = 30; unit 2 is rolls a second, 120 / 3600 = 0.0333.
    const std::pair<int, const char*> shown[] = {{3, "0.0083"}, {5, "30"}, {2, "0.0333"}};
    for (const auto& [unit, text] : shown) {
        page.cmbRollsPerTime->setCurrentIndex(unit);
        EXPECT_EQ(page.txtRollsPerHour->text(), text) << unit;
    }
    // Changing the unit must not count as an edit. Otherwise the rounded text would be stored
    // back, and 0.0083 hours a roll would turn 120 into about 120.48.
    EXPECT_TRUE(page.RateTag().isEmpty());

    // Over the limit of the unit, then leaving the page: refused, on the box.
    page.cmbRollsPerTime->setCurrentIndex(1);
    Type(page.txtRollsPerHour, "600001");
    EXPECT_EQ(page.RateTag(), "changed");
    PressTab(1, 1);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "The maximum simulated Rolls / min rate is 600,000.");
    EXPECT_EQ(Boxes.Shown[0].Title, "Sim Roll Rate Out Of Limits");
    EXPECT_EQ(Configure.ConfigTab, PageChecksDice);
    EXPECT_TRUE(page.txtRollsPerHour->hasFocus());
    // A refused entry stays in the box for correction while the stored rate keeps its last valid
    // value.
    EXPECT_EQ(Rules.RollsPerHour, Dollars(120));

    // Zero, then opening the unit list: refused, still marked.
    Type(page.txtRollsPerHour, "0");
    // The check runs as the list opens, while the text can still be read in the unit it was typed
    // in.
    page.cmbRollsPerTime->showPopup();
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "The simulated roll rate must be greater than zero.");
    EXPECT_EQ(Rules.RollsPerHour, Dollars(120));
    EXPECT_EQ(page.RateTag(), "changed");

    // 10,000 seconds a roll: 0.36 rolls an hour, stored as the list drops down.
    page.cmbRollsPerTime->setCurrentIndex(5);
    Type(page.txtRollsPerHour, "10000");
    page.cmbRollsPerTime->showPopup();
    page.cmbRollsPerTime->hidePopup();
    // 3600 seconds / 10,000 = 0.36, held as 3,600 ten-thousandths.
    EXPECT_EQ(Rules.RollsPerHour, Dollars(36) / 100);
    EXPECT_TRUE(page.RateTag().isEmpty());
    // Still two boxes: choosing unit 5 from code, with the refused 0 in the box, asked nothing,
    // and the valid rate passed quietly.
    EXPECT_EQ(Boxes.Shown.size(), 2u);
    // Leaving the page now passes.
    PressTab(1, 1);
    EXPECT_EQ(Configure.ConfigTab, PageColors);
}

TEST_F(ChecksDicePageTest, TheSmallestRateShowsAsLessThanATenThousandthAndGivesWayToTyping)
{
    Rules.RollsPerHour = 1;   // 0.0001 rolls an hour
    Open();
    ChecksDicePage& page = Page();
    // In rolls a second the rate is 0.0001 / 3600, which four decimals would show as zero; the
    // page shows a "less than" text instead.
    page.cmbRollsPerTime->setCurrentIndex(2);
    EXPECT_EQ(page.txtRollsPerHour->text(), "<.0001");
    page.txtRollsPerHour->setFocus();
    // The cursor goes to the end with nothing selected, so plain editing would give "<.00015". The
    // page itself must clear the marker text when a digit is typed.
    page.txtRollsPerHour->end(false);
    QTest::keyClick(page.txtRollsPerHour, Qt::Key_5);
    EXPECT_EQ(page.txtRollsPerHour->text(), "5");
    ASSERT_TRUE(dialog->close());
    // Closing stores the typed rate without the unit list being opened: 5 a second is 5 * 3600 =
    // 18,000 an hour.
    EXPECT_EQ(Rules.RollsPerHour, Dollars(5 * 3600));
}

TEST_F(ChecksDicePageTest, PictureOfThePage)
{
    const char* folder = std::getenv("KOLVARIN_SHOTS");
    // Without the variable the test is reported as skipped, not passed. The folder must already
    // exist, since save does not create it.
    if (!folder) GTEST_SKIP() << "set KOLVARIN_SHOTS to a folder to keep a picture of the page";
    Open();
    dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/ChecksDice.png"));
    QTest::mouseClick(Page().picChecksSelected, Qt::LeftButton);
    dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/ChecksDice-list.png"));
    // A second press closes the checks list, so the next picture shows the dice list alone.
    QTest::mouseClick(Page().picChecksSelected, Qt::LeftButton);
    QTest::mouseClick(Page().picDiceSelected, Qt::LeftButton);
    dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/ChecksDice-dice.png"));
    Pictures.picLayout.Image.save(QString::fromLocal8Bit(folder) + QStringLiteral("/ChecksDice-table.png"));
}

}  // namespace
