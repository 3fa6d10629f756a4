#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPrintDevice.h"
#include "rules/ChangeBet.h"
#include "stats/CheckStackRegisters.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"
#include "table/ChecksState.h"
#include "ui/stats/StatsWindows.h"
#include "ui/stats/frmBetResults.h"
#include "ui/stats/frmCheckStacks.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
Money& Register(SeatIndex seat, int reg) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, FirstCheckStack + reg))]; }
std::string& NameOf(SeatIndex seat, int reg) { return Game.CheckStackNames[Ix(seat + SeatCount * reg)]; }

int ChecksOn(SeatIndex seat, int slot)
{
    int n = 0;
    for (int row = 1; row <= Checks.CheckDropCount; ++row)
        if (Checks.CheckDrops[Ix(row)].Seat == seat && Checks.CheckDrops[Ix(row)].Slot == slot) ++n;
    return n;
}

// Whether the rectangle of the image holds a pixel of the colour.
bool Holds(const QImage& image, QRect area, QColor color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color) return true;
    return false;
}

class CheckStacksWindow : public testing::Test {
protected:
    std::string clipboard;
    frmCheckStacks* window = nullptr;

    void SetUp() override
    {
        ResetAllState();
        Game.PlayerNames[1] = "Ann";
        Game.PlayerNames[3] = "Bob";
        Stats.CheckStacksPlayer = 3;
        InstallClipboard({[this] { return clipboard; }, [this](const std::string& text) { clipboard = text; }});
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<StatsWindow*>(w)) w->close();
        QCoreApplication::processEvents();
        ClearWindowRefreshes();
        InstallClipboard({});
        InstallPrintDevice(nullptr);
        PrintToPdfFile("");
    }
    void Open()
    {
        window = new frmCheckStacks();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The middle of register reg's value or name cell, in the grid's pixels.
    QPoint Cell(int reg, bool name) const
    {
        const int x = name ? window->NameLeft() + 20 : window->ValueLeft() + 20;
        return QPoint(x, (reg - window->VScroll1->value()) * window->RowHeight() + window->RowHeight() / 2);
    }
    void Click(int reg, bool name) { QTest::mouseClick(window->picCheckStacks, Qt::LeftButton, Qt::NoModifier, Cell(reg, name)); }
    QLineEdit* Box() const { return window->txtCheckStack; }
};

TEST_F(CheckStacksWindow, TheGridShowsTheRegisters)
{
    Register(3, 1) = Dollars(25);          // on the rail (#1..#4 by default)
    Register(3, 6) = -Dollars(7);
    NameOf(3, 8) = "rent";
    Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CheckStacks"));
    ASSERT_EQ(window->cmbPlayer->count(), 2);
    EXPECT_EQ(window->cmbPlayer->currentText(), QStringLiteral("Bob"));
    // The box starts on the value cell of #0.
    EXPECT_EQ(window->BoxRegister(), 0);
    EXPECT_FALSE(window->BoxInNameColumn());
    const QImage grid = window->picCheckStacks->grab().toImage();
    const int H = window->RowHeight(), V = window->ValueLeft(), N = window->NameLeft();
    auto numberCell = [&](int reg) { return QRect(1, reg * H + 1, V - 4, H - 3); };
    auto valueCell = [&](int reg) { return QRect(V + 1, reg * H, N - V - 3, H - 2); };
    auto nameCell = [&](int reg) { return QRect(N + 1, reg * H, 60, H - 2); };
    // Rail registers' numbers are magenta, the others black on the cyan button.
    EXPECT_TRUE(Holds(grid, numberCell(1), QColor(255, 0, 255)));
    EXPECT_TRUE(Holds(grid, numberCell(4), QColor(255, 0, 255)));
    EXPECT_FALSE(Holds(grid, numberCell(5), QColor(255, 0, 255)));
    EXPECT_TRUE(Holds(grid, numberCell(5), QColor(0, 0, 0)));
    EXPECT_TRUE(Holds(grid, numberCell(5), QColor(128, 255, 255)));
    // Values: blue above 0, red below; a named register shows its 0 in black; an empty row
    // shows nothing.
    EXPECT_TRUE(Holds(grid, valueCell(1), QColor(0, 0, 255)));
    EXPECT_TRUE(Holds(grid, valueCell(6), QColor(255, 0, 0)));
    EXPECT_TRUE(Holds(grid, valueCell(8), QColor(0, 0, 0)));
    EXPECT_TRUE(Holds(grid, nameCell(8), QColor(0, 0, 0)));
    EXPECT_FALSE(Holds(grid, valueCell(7), QColor(0, 0, 0)));
    EXPECT_FALSE(Holds(grid, nameCell(7), QColor(0, 0, 0)));
    // Display zero values: every register shows its value.
    window->mnuDisplayZero->trigger();
    EXPECT_EQ(Stats.CheckStacksShowZero, FlagOn);
    const QImage zeros = window->picCheckStacks->grab().toImage();
    EXPECT_TRUE(Holds(zeros, valueCell(7), QColor(0, 0, 0)));
    EXPECT_EQ(Box()->text(), QStringLiteral("0"));

    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    if (!kept.isEmpty()) window->grab().save(kept + QStringLiteral("/frmCheckStacks.png"));
}

TEST_F(CheckStacksWindow, KeysMoveTheEditBox)
{
    Open();
    const int H = window->RowHeight();
    // A grid of 25 whole rows pages by 24.
    const int gridHeight = window->picCheckStacks->height();
    window->resize(window->width(), window->height() + 25 * H + H / 2 - gridHeight);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->VScroll1->pageStep(), 24);
    EXPECT_EQ(window->VScroll1->maximum(), 75);

    window->VScroll1->setValue(70);
    EXPECT_EQ(Stats.CheckStacksTopRow, 70);
    Click(90, false);
    EXPECT_EQ(window->BoxRegister(), 90);
    QTest::keyClick(Box(), Qt::Key_PageDown);
    EXPECT_EQ(window->BoxRegister(), 99);
    EXPECT_EQ(window->VScroll1->value(), 75);
    EXPECT_EQ(Box()->y(), (99 - 75) * H);
    // Down at #99 scrolled to the end changes nothing.
    QTest::keyClick(Box(), Qt::Key_Down);
    EXPECT_EQ(window->BoxRegister(), 99);
    // Right and Left switch cells of the same register.
    QTest::keyClick(Box(), Qt::Key_Right);
    EXPECT_TRUE(window->BoxInNameColumn());
    EXPECT_EQ(window->BoxRegister(), 99);
    QTest::keyClick(Box(), Qt::Key_Right);
    EXPECT_TRUE(window->BoxInNameColumn());
    QTest::keyClick(Box(), Qt::Key_Left);
    EXPECT_FALSE(window->BoxInNameColumn());
    // Page Up from #10 lands on #0; Up there changes nothing.
    window->VScroll1->setValue(5);
    Click(10, false);
    QTest::keyClick(Box(), Qt::Key_PageUp);
    EXPECT_EQ(window->BoxRegister(), 0);
    EXPECT_EQ(window->VScroll1->value(), 0);
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_EQ(window->BoxRegister(), 0);
    QTest::keyClick(Box(), Qt::Key_Down);
    EXPECT_EQ(window->BoxRegister(), 1);
    // Scrolling moves the box with its register.
    window->VScroll1->setValue(1);
    EXPECT_EQ(Box()->y(), 0);
    // A click below the last register takes #99.
    window->VScroll1->setValue(75);
    QTest::mouseClick(window->picCheckStacks, Qt::LeftButton, Qt::NoModifier, QPoint(window->ValueLeft() + 5, 30 * H));
    EXPECT_EQ(window->BoxRegister(), 99);
}

TEST_F(CheckStacksWindow, EditsStoreWhatTheBoxShows)
{
    Open();
    Game.GameModified = 0;
    // #3 stands on Bob's rail: every keystroke is stored and its checks follow.
    Click(3, false);
    QTest::keyClicks(Box(), "12.5");
    EXPECT_EQ(Register(3, 3), Dollars(12) + 5000);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_GT(ChecksOn(3, 103), 0);
    EXPECT_EQ(Box()->palette().color(QPalette::Text), QColor(0, 0, 255));
    // The value column takes numbers only.
    QTest::keyClicks(Box(), "x");
    EXPECT_EQ(Box()->text(), QStringLiteral("12.5"));

    // A partial cut keeps what the box still shows.
    Box()->setSelection(1, 2);                 // "2."
    window->mnuCut->trigger();
    EXPECT_EQ(clipboard, "2.");
    EXPECT_EQ(Box()->text(), QStringLiteral("15"));
    EXPECT_EQ(Register(3, 3), Dollars(15));
    // Cutting the whole value stores 0 and takes the rail checks away.
    Box()->selectAll();
    window->mnuCut->trigger();
    EXPECT_EQ(Register(3, 3), 0);
    EXPECT_EQ(ChecksOn(3, 103), 0);
    // Pasted text that is no number is 0, unfiltered; a number pasted is stored.
    clipboard = "-40.25";
    window->mnuPaste->trigger();
    EXPECT_EQ(Register(3, 3), -Dollars(40) - 2500);
    EXPECT_EQ(Box()->palette().color(QPalette::Text), QColor(255, 0, 0));

    // Names: a partial cut of a name keeps the rest; the value stays.
    Click(3, true);
    EXPECT_TRUE(window->BoxInNameColumn());
    Game.GameModified = 0;
    QTest::keyClicks(Box(), "rent money");
    EXPECT_EQ(NameOf(3, 3), "rent money");
    EXPECT_EQ(Game.GameModified, FlagOn);
    Box()->setSelection(4, 6);
    window->mnuCut->trigger();
    EXPECT_EQ(NameOf(3, 3), "rent");
    EXPECT_EQ(Register(3, 3), -Dollars(40) - 2500);
    Box()->setSelection(0, 1);
    window->mnuDelete->trigger();
    EXPECT_EQ(NameOf(3, 3), "ent");
    // Ann's registers are untouched.
    EXPECT_EQ(NameOf(1, 3), "");
    EXPECT_EQ(Register(1, 3), 0);
}

TEST_F(CheckStacksWindow, MenuKeysAndFontSizes)
{
    Open();
    Click(2, false);
    // Ctrl+Z is the zero values option, not an undo of the box.
    QTest::keyClicks(Box(), "7");
    QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->mnuDisplayZero->isChecked());
    EXPECT_EQ(Box()->text(), QStringLiteral("7"));
    // Shift+Del asks before deleting everything; No keeps it all.
    ScriptedMessageBox box;
    NameOf(3, 9) = "kept";
    box.Answer(AnswerNo);
    QTest::keyClick(Box(), Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(box.Shown.size(), 1U);
    EXPECT_EQ(box.Shown[0].Text, "Are you sure you want to delete all the CheckStack values and names for Bob?");
    EXPECT_EQ(box.Shown[0].Title, "Delete All");
    EXPECT_EQ(box.Shown[0].Flags, 9222);
    EXPECT_EQ(Register(3, 2), Dollars(7));
    window->mnuDeleteAllValues->trigger();
    EXPECT_EQ(box.Shown.back().Title, "Delete All Values");
    EXPECT_EQ(Register(3, 2), 0);
    EXPECT_EQ(NameOf(3, 9), "kept");
    EXPECT_EQ(Box()->text(), QStringLiteral("0"));
    window->mnuDeleteAllNames->trigger();
    EXPECT_EQ(NameOf(3, 9), "");

    // Smaller stops at 6, Larger at 12, Normal is 9; Ctrl+0 of the main keyboard is Normal.
    for (int i = 0; i < 5; ++i) window->mnuFontSize_Click(0);
    EXPECT_EQ(Stats.CheckStacksFontSize, 6);
    EXPECT_TRUE(window->mnuFontSize[0]->isChecked());
    const int smallRow = window->RowHeight();
    for (int i = 0; i < 8; ++i) window->mnuFontSize_Click(2);
    EXPECT_EQ(Stats.CheckStacksFontSize, 12);
    EXPECT_TRUE(window->mnuFontSize[2]->isChecked());
    EXPECT_GT(window->RowHeight(), smallRow);
    EXPECT_EQ(Box()->height(), window->RowHeight() - 1);
    QTest::keyClick(Box(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Stats.CheckStacksFontSize, 9);
    EXPECT_TRUE(window->mnuFontSize[1]->isChecked());
    EXPECT_FALSE(window->mnuFontSize[2]->isChecked());
    EXPECT_EQ(Box()->text(), QStringLiteral("0"));     // the key typed nothing
    QTest::keyClick(Box(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(Stats.CheckStacksFontSize, 9);            // the keypad's minus is not bound
    window->mnuFontBold->trigger();
    EXPECT_EQ(Stats.CheckStacksFontBold, FlagOn);
    EXPECT_TRUE(window->txtCheckStack->font().bold());
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    if (!kept.isEmpty()) {
        for (int i = 0; i < 3; ++i) window->mnuFontSize_Click(2);
        NameOf(3, 4) = "Vacation fund";
        Register(3, 4) = Dollars(1234) + 5678;
        Click(4, true);
        window->grab().save(kept + QStringLiteral("/frmCheckStacks-large.png"));
    }
}

// A font flag holding any value but 0 (1, as another program may have left it) is set: the
// grid shows it, its menu entry is checked, and it stays set, as -1, for the game file.
TEST_F(CheckStacksWindow, AFontFlagHoldingOneIsSetAndStaysSet)
{
    Stats.CheckStacksFontBold = 1;
    Stats.CheckStacksFontItalic = 1;
    Open();
    EXPECT_TRUE(window->mnuFontBold->isChecked());
    EXPECT_TRUE(window->mnuFontItalic->isChecked());
    EXPECT_TRUE(window->txtCheckStack->font().bold());
    EXPECT_TRUE(window->txtCheckStack->font().italic());
    EXPECT_EQ(Stats.CheckStacksFontBold, FlagOn);
    EXPECT_EQ(Stats.CheckStacksFontItalic, FlagOn);
}

TEST_F(CheckStacksWindow, SetVisibleCheckStacks)
{
    ScriptedMessageBox box;
    Register(3, 10) = Dollars(30);
    Open();
    QTest::mouseDClick(window->picCheckStacks, Qt::LeftButton, Qt::NoModifier, Cell(5, false));
    ASSERT_TRUE(window->picSetStacks->isVisible());
    EXPECT_EQ(window->txtStackNum[4]->text(), QStringLiteral("4"));
    EXPECT_EQ(window->txtStackNum[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), window->txtStackNum[4]);
    EXPECT_EQ(window->Label1[0]->text(), QStringLiteral("Set 1st checkstack to #"));
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    if (!kept.isEmpty()) window->grab().save(kept + QStringLiteral("/frmCheckStacks-rail.png"));
    // 7, 7, 2, 3 from the top: refused, the top box to correct.
    const char* twice[5] = {"", "3", "2", "7", "7"};
    for (int k = 1; k <= 4; ++k) window->txtStackNum[Ix(k)]->setText(QString::fromLatin1(twice[k]));
    window->cmdOK->click();
    ASSERT_EQ(box.Shown.size(), 1U);
    EXPECT_EQ(box.Shown[0].Text, "Each CheckStack entry should be a different number.");
    EXPECT_TRUE(window->picSetStacks->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->txtStackNum[4]);
    // The boxes take digits only.
    window->txtStackNum[3]->clear();
    QTest::keyClicks(window->txtStackNum[3], "-1a0");
    EXPECT_EQ(window->txtStackNum[3]->text(), QStringLiteral("10"));
    // 0, 10, 20, 30 from the top.
    const char* chosen[5] = {"", "30", "20", "10", "0"};
    for (int k = 1; k <= 4; ++k) window->txtStackNum[Ix(k)]->setText(QString::fromLatin1(chosen[k]));
    window->cmdOK->click();
    EXPECT_FALSE(window->picSetStacks->isVisible());
    EXPECT_EQ(Core.BetNames[104], "CheckStack #0");
    EXPECT_EQ(Core.BetNames[101], "CheckStack #30");
    EXPECT_GT(ChecksOn(3, 110), 0);
    QCoreApplication::processEvents();
    const QImage grid = window->picCheckStacks->grab().toImage();
    const int H = window->RowHeight(), V = window->ValueLeft();
    EXPECT_TRUE(Holds(grid, QRect(1, 10 * H + 1, V - 4, H - 3), QColor(255, 0, 255)));
    EXPECT_FALSE(Holds(grid, QRect(1, 1 * H + 1, V - 4, H - 3), QColor(255, 0, 255)));
    // Cancel leaves everything.
    window->mnuSetStacks->trigger();
    window->txtStackNum[1]->setText(QStringLiteral("55"));
    window->cmdCancel->click();
    EXPECT_FALSE(window->picSetStacks->isVisible());
    EXPECT_EQ(Game.RailSlotMap[Ix(SeatSlotIndex(3, 1))], 130);
}

TEST_F(CheckStacksWindow, NobodySeatedShowsTheTablesRegisters)
{
    Game.PlayerNames[1].clear();
    Game.PlayerNames[3].clear();
    Open();
    EXPECT_EQ(window->cmbPlayer->count(), 0);
    EXPECT_EQ(Stats.CheckStacksPlayer, 0);
    EXPECT_FALSE(window->mnuSetStacks->isEnabled());
    Click(4, false);
    QTest::keyClicks(Box(), "5");
    EXPECT_EQ(Register(0, 4), Dollars(5));
    ScriptedMessageBox box;
    window->mnuPrint_Click();
    EXPECT_TRUE(box.Shown.empty());
}

// A change at the table or by a script reaches the open window.
TEST_F(CheckStacksWindow, BetChangesAndRollsRefreshTheWindow)
{
    Open();
    Click(2, false);
    ChangeBet(3, FirstCheckStack + 2, Dollars(8));
    EXPECT_EQ(Box()->text(), QStringLiteral("8"));
    Register(3, 2) = Dollars(9);
    UpdateWindowsAfterRoll();
    EXPECT_EQ(Box()->text(), QStringLiteral("9"));
    // A value being typed stays as typed while it holds what the register holds.
    Box()->selectAll();
    QTest::keyClicks(Box(), "12.");
    UpdateWindowsAfterRoll();
    EXPECT_EQ(Box()->text(), QStringLiteral("12."));
    QTest::keyClicks(Box(), "5");
    EXPECT_EQ(Register(3, 2), Dollars(12) + 5000);
    // Another player: the box keeps its register and shows that player's.
    Register(1, 2) = Dollars(4);
    window->cmbPlayer->setCurrentIndex(0);
    EXPECT_EQ(Stats.CheckStacksPlayer, 1);
    EXPECT_EQ(Box()->text(), QStringLiteral("4"));
}

// A bet placed at the table shows at once in the open Bet Results window.
TEST_F(CheckStacksWindow, ABetChangeRefreshesBetResults)
{
    Game.Bankroll[1] = Dollars(1000);
    Stats.BetResultsPlayerMask = 1 << 1;
    auto* results = new frmBetResults();
    results->show();
    QTest::mouseDClick(results->lblBets, Qt::LeftButton);
    EXPECT_EQ(results->lblCurrentNum->text(), QStringLiteral("0"));
    ChangeBet(1, SlotField, Dollars(5));
    ASSERT_EQ(Game.BetAmounts[Ix(SeatSlotIndex(1, SlotField))], Dollars(5));
    EXPECT_EQ(results->lblCurrentNum->text(), QStringLiteral("1"));
    EXPECT_EQ(results->lblCurrentDollar->text(), QStringLiteral("5"));
}

TEST_F(CheckStacksWindow, ThePrintoutGoesToOnePage)
{
    QTemporaryDir folder;
    ScriptedMessageBox box;
    InstallPrintDevice(MakeQtPrintDevice());
    for (int reg = 0; reg < 100; ++reg) {
        Register(3, reg) = reg % 3 == 0 ? Dollars(reg) : -Dollars(reg) / 4;
        NameOf(3, reg) = "Register number " + std::to_string(reg);
    }
    Open();
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    const QString path = kept.isEmpty() ? folder.filePath(QStringLiteral("checkstacks.pdf")) : kept + QStringLiteral("/checkstacks.pdf");
    PrintToPdfFile(path.toStdString());
    window->mnuPrint_Click();       // the defaults: #0 to #99
    ASSERT_EQ(box.Shown.size(), 2U);
    EXPECT_EQ(box.Shown[0].Title, "Print Range");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    EXPECT_FALSE(Reports.Printing);
}

TEST_F(CheckStacksWindow, TheMenuEntryOpensIt)
{
    QWidget* shown = ShowStatisticsWindow(StatsWindowKind::CheckStacks);
    EXPECT_NE(qobject_cast<frmCheckStacks*>(shown), nullptr);
    EXPECT_EQ(ShowStatisticsWindow(StatsWindowKind::CheckStacks), shown);
    EXPECT_EQ(Stats.CheckStacksWindowOpen, FlagOn);
    shown->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Stats.CheckStacksWindowOpen, 0);
}

}  // namespace
