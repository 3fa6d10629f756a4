#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <cstdlib>
#include <memory>

#include "config/ConfigureState.h"
#include "config/pages/AdvantageTable.h"
#include "config/pages/ConfigValidation.h"
#include "config/pages/PayoffRows.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "game/StateReset.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPrintDevice.h"
#include "rules/Advantage.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "ui/config/AdvantagePage.h"
#include "ui/config/PayoffsPage.h"
#include "ui/config/frmConfigure.h"

namespace {

// A rectangle of the picture holds a pixel of the colour.
bool HasColour(const Canvas& c, int left, int top, int right, int bottom, CanvasColor colour)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (GetPixelColor(c, x, y) == colour) return true;
    return false;
}

class PayoffsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Configure.ConfigTab = PagePayoffs;
        Open();
    }
    void TearDown() override
    {
        dialog.reset();
        InstallPrintDevice(nullptr);
        PrintToPdfFile("");
    }
    void Open()
    {
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QApplication::processEvents();
    }
    void Reopen()
    {
        dialog->close();
        dialog.reset();
        Open();
    }
    PayoffsPage& Page() { return *static_cast<PayoffsPage*>(dialog->Page(PagePayoffs)); }
    const PayoffGridGeometry& G() { return Page().Geometry(); }
    int RowTop(int windowRow) { return G().T + windowRow * G().RH; }
    void Click(int x, int y) { QTest::mouseClick(&Page(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    QLineEdit* Box() { return Page().txtPayoffs; }
    void Key(Qt::Key key) { QTest::keyClick(Box(), key); }
    QAction* Preset(int k) { return dialog->mnuSetFieldPayoffs->actions().at(k); }
    void Shot(const char* name)
    {
        if (const char* folder = std::getenv("KOLVARIN_SNAPSHOTS"))
            dialog->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    ScriptedMessageBox boxes;
    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(PayoffsPageTest, GridsShowEveryPayoff)
{
    PayoffsPage& p = Page();
    const Canvas& c = p.Picture();
    // 21 rows centred on the page; the titles 3 pixels above them.
    EXPECT_EQ(p.vsbPayoffs->height(), 21 * G().RH - 1);
    EXPECT_NEAR(G().T, (ConfigPage::PageHeight - 21 * G().RH) / 2.0, 0.5);
    EXPECT_EQ(p.lblPayoffsTitle[0]->y() + p.lblPayoffsTitle[0]->height() + 3, G().T);
    EXPECT_EQ(p.vsbPayoffs->minimum(), 1);
    EXPECT_EQ(p.vsbPayoffs->maximum(), 77);
    EXPECT_EQ(p.vsbPayoffs->pageStep(), 20);
    // The editor opens on the first row's pays cell, focused.
    EXPECT_EQ(p.Editor().Tag, 1);
    EXPECT_EQ(Box()->text(), "1");
    EXPECT_TRUE(Box()->hasFocus());
    EXPECT_EQ(Box()->height(), G().RH - 1);

    const int y = RowTop(2) + 2;                       // Lay 6: 5 to 6 in blue
    EXPECT_EQ(GetPixelColor(c, G().L0 + 1, y), 0xFFFF00);
    EXPECT_EQ(GetPixelColor(c, G().L1, y), PaletteColor(3));
    EXPECT_TRUE(HasColour(c, G().L1 + 1, RowTop(2), G().L4 - 1, RowTop(3) - 2, PaletteColor(9)));
    EXPECT_TRUE(HasColour(c, G().L0 + 3, RowTop(2), G().L1 - 1, RowTop(3) - 2, 0x000000));
    // The Field grid: the sevens lose (red), 2 and 12 pay (blue), "to" is black.
    EXPECT_TRUE(HasColour(c, G().L3 + 1, RowTop(9), G().L5 - 1, RowTop(10) - 2, PaletteColor(12)));
    EXPECT_TRUE(HasColour(c, G().L3 + 1, RowTop(20), G().L5 - 1, RowTop(21) - 2, PaletteColor(9)));
    EXPECT_FALSE(HasColour(c, G().L5 + 1, RowTop(9), G().L5 + G().W5 - 2, RowTop(10) - 2, PaletteColor(12)));
    Shot("payoffs-top.png");

    // At the end: the headings light cyan across, the Field grid unmoved.
    p.vsbPayoffs->setValue(77);
    EXPECT_EQ(Configure.PayoffsScroll, 77);
    p.DrawPage();
    const int heading = RowTop(81 - 77) + 2;
    EXPECT_EQ(GetPixelColor(c, G().L1 + 3, heading), 0xFFFF00);
    EXPECT_EQ(GetPixelColor(c, G().L4 + G().W4 + 2, heading), 0xFFFF00);
    EXPECT_EQ(GetPixelColor(c, G().L1 + 3, heading + G().RH), 0xFFFFFF);
    EXPECT_TRUE(HasColour(c, G().L3 + 1, RowTop(9), G().L5 - 1, RowTop(10) - 2, PaletteColor(12)));
    Shot("payoffs-end.png");
}

TEST_F(PayoffsPageTest, RowsHoldTheirWholeText)
{
    PayoffsPage& p = Page();
    const Canvas& c = p.Picture();
    // No letter reaches a row's line or the row below: the Field labels ("2 (1.1)", with
    // descenders) and the left grid's labels, on every line of both grids.
    for (int k = 1; k < 21; ++k) {
        const int line = RowTop(k) - 1;
        for (int x = G().L0 + 1; x < G().L1; ++x) EXPECT_NE(GetPixelColor(c, x, line), 0x000000) << "left row " << k << " x " << x;
        for (int x = G().L2 + 1; x < G().L3; ++x) EXPECT_NE(GetPixelColor(c, x, line), 0x000000) << "Field row " << k << " x " << x;
    }
    // The word "to" keeps its two letters apart: two separate blots of ink, none touching.
    const int left = G().L4 + 1, right = G().L4 + G().W4 - 2, top = RowTop(0), bottom = RowTop(1) - 2;
    std::vector<std::vector<int>> seen(static_cast<std::size_t>(right - left + 1), std::vector<int>(static_cast<std::size_t>(bottom - top + 1)));
    int blots = 0;
    std::function<void(int, int)> fill = [&](int x, int y) {
        if (x < left || x > right || y < top || y > bottom) return;
        int& mark = seen[static_cast<std::size_t>(x - left)][static_cast<std::size_t>(y - top)];
        if (mark || GetPixelColor(c, x, y) != 0x000000) return;
        mark = 1;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) fill(x + dx, y + dy);
    };
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (!seen[static_cast<std::size_t>(x - left)][static_cast<std::size_t>(y - top)] && GetPixelColor(c, x, y) == 0x000000) {
                ++blots;
                fill(x, y);
            }
    EXPECT_EQ(blots, 2) << "the letters of \"to\"";
}

TEST_F(PayoffsPageTest, EditingThroughTheWindow)
{
    PayoffRecord& hard4 = Game.Payoffs[52];           // display row 47
    hard4.Pays = Dollars(8);
    Page().vsbPayoffs->setValue(40);
    Click(G().L4 + 8, RowTop(7) + 3);                 // its to/for cell
    ASSERT_EQ(Page().Editor().Tag, 52);
    EXPECT_EQ(Box()->text(), "to");
    QTest::keyClick(Box(), 'f');
    EXPECT_EQ(Box()->text(), "for");
    EXPECT_EQ(hard4.Pays, Dollars(7));
    QTest::keyClick(Box(), 'f');
    EXPECT_EQ(hard4.Pays, Dollars(7));
    EXPECT_EQ(Box()->palette().color(QPalette::Text), QColor(255, 0, 255));
    Key(Qt::Key_Left);                                 // the pays cell: 8 for 1
    EXPECT_EQ(Box()->text(), "8");

    // Typing: a minus is refused here, digits taken; Enter commits.
    Box()->selectAll();
    QTest::keyClicks(Box(), "-12");
    EXPECT_EQ(Box()->text(), "12");
    Key(Qt::Key_Return);
    EXPECT_EQ(hard4.Pays, Dollars(11));
    EXPECT_EQ(Box()->palette().color(QPalette::Text), QColor(0, 0, 255));

    // Moving commits too; the pays-to cell refuses 0 by going back.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Box()->selectAll();
    QTest::keyClicks(Box(), "0");
    Key(Qt::Key_Down);
    EXPECT_EQ(hard4.PaysTo, Dollars(1));
    EXPECT_EQ(Page().Editor().Tag, 53);
    // A minus on a Fire row is taken and shows red.
    Page().vsbPayoffs->setValue(77);
    Click(G().L1 + 10, RowTop(95 - 77) + 3);
    Box()->selectAll();
    QTest::keyClicks(Box(), "-1");
    EXPECT_EQ(Box()->palette().color(QPalette::Text), QColor(255, 0, 0));
    Key(Qt::Key_Return);
    EXPECT_EQ(Game.FirePayoffTable[4].Pays, Dollars(-1));
    EXPECT_EQ(Game.GameModified, 0);
}

TEST_F(PayoffsPageTest, KeysWithAltHeldTypeNothing)
{
    // The first row's pays cell (Lay 4), then Alt + a letter or a digit.
    Click(G().L1 + 6, RowTop(0) + 3);
    const int tag = Page().Editor().Tag;
    ASSERT_GE(tag, 0);
    const PayoffRecord before = Game.Payoffs[static_cast<std::size_t>(tag)];
    const QString shown = Box()->text();
    for (Qt::Key key : {Qt::Key_Y, Qt::Key_5}) QTest::keyClick(Box(), key, Qt::AltModifier);
    EXPECT_EQ(Box()->text(), shown);
    Click(G().L1 + 6, RowTop(3) + 3);   // another cell: the old one commits
    EXPECT_EQ(Game.Payoffs[static_cast<std::size_t>(tag)].Pays, before.Pays);
    EXPECT_EQ(Game.Payoffs[static_cast<std::size_t>(tag)].PaysTo, before.PaysTo);
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(PayoffsPageTest, KeysMoveAndScroll)
{
    PayoffsPage& p = Page();
    p.vsbPayoffs->setValue(70);
    Click(G().L1 + 10, RowTop(19) + 3);               // display row 89, the last Midway row
    Key(Qt::Key_Down);
    EXPECT_EQ(p.Editor().CurrentRow(), 91);
    EXPECT_EQ(p.vsbPayoffs->value(), 71);
    p.vsbPayoffs->setValue(60);
    Click(G().L1 + 10, RowTop(20) + 3);   // window row 20: row 80
    ASSERT_EQ(p.Editor().CurrentRow(), 80);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(p.Editor().CurrentRow(), 80);            // 82 up skips the heading

    // Page Down from 61: rows 61..81 in view, the editor stays on 61.
    p.vsbPayoffs->setValue(50);
    Click(G().L1 + 10, RowTop(11) + 3);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(p.vsbPayoffs->value(), 61);
    EXPECT_EQ(Configure.PayoffsScroll, 61);
    EXPECT_EQ(p.Editor().CurrentRow(), 61);
    EXPECT_EQ(Box()->y(), G().T);
    EXPECT_TRUE(Box()->isVisible());

    // Scrolled off with the scroll bar the editor hides; Down to the page brings it back.
    p.vsbPayoffs->setValue(1);
    EXPECT_FALSE(Box()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), &p);        // the keys now go to the page
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(p.Editor().CurrentRow(), 62);
    EXPECT_EQ(p.vsbPayoffs->value(), 42);              // now the last row in view
    EXPECT_EQ(Box()->y(), RowTop(20));
    EXPECT_TRUE(Box()->isVisible());
    // Right from the left grid's pays-to cell goes over to the Field grid on the same line.
    p.vsbPayoffs->setValue(1);
    Click(G().L4 + G().W4 + 10, RowTop(2) + 3);
    Key(Qt::Key_Right);
    EXPECT_EQ(p.Editor().Column(), PayoffColumn::FieldPays);
    EXPECT_EQ(p.Editor().Tag, 3);
    Key(Qt::Key_Left);
    EXPECT_EQ(p.Editor().Column(), PayoffColumn::LeftPaysTo);
}

TEST_F(PayoffsPageTest, PresetsAndRestore)
{
    PayoffsPage& p = Page();
    Game.Payoffs[53] = {Dollars(1), Dollars(8), FlagOff, Dollars(1)};   // 9 for 1
    p.vsbPayoffs->setValue(40);
    Click(G().L1 + 10, RowTop(8) + 3);                                   // display row 48
    ASSERT_EQ(Box()->text(), "9");
    ASSERT_EQ(dialog->mnuSetFieldPayoffs->actions().size(), 13);
    EXPECT_EQ(Preset(8)->text(), "&Horn");
    Preset(1)->trigger();                                                // Pass Line
    EXPECT_EQ(Game.FieldPayoffTable[3].PaysTo, Dollars(3));
    EXPECT_EQ(Box()->text(), "9");
    Click(G().L1 + 10, RowTop(9) + 3);
    EXPECT_EQ(Game.Payoffs[53].Pays, Dollars(8));
    EXPECT_EQ(Game.Payoffs[53].ToFlag, FlagOff);
    // The Field grid shows the preset at once: 4 loses 1 to 3.
    EXPECT_TRUE(HasColour(p.Picture(), G().L3 + 1, RowTop(2), G().L5 - 1, RowTop(3) - 2, PaletteColor(12)));

    boxes.Answer(AnswerNo);
    dialog->mnuRestoreDefaultPayoffs->trigger();
    EXPECT_EQ(Game.FieldPayoffTable[3].PaysTo, Dollars(3));
    Game.Payoffs[54].Pays = Dollars(3);                                  // the editor's cell: Hard 8
    boxes.Answer(AnswerYes);
    dialog->mnuRestoreDefaultPayoffs->trigger();
    EXPECT_EQ(Game.FieldPayoffTable[3].PaysTo, Dollars(1));
    EXPECT_EQ(Box()->text(), "9");
    EXPECT_EQ(Box()->selectedText(), "9");
    Shot("payoffs-restored.png");
}

TEST_F(PayoffsPageTest, TheCheckLandsOnTheFailingCell)
{
    Game.Payoffs[31].Pays = 0;                                           // Place 4
    EXPECT_EQ(ValidateConfiguration(), 0);
    EXPECT_EQ(Page().vsbPayoffs->value(), 31);
    EXPECT_EQ(Page().Editor().Tag, 31);
    EXPECT_EQ(Page().Editor().Column(), PayoffColumn::LeftPays);
    EXPECT_TRUE(Box()->hasFocus());
    Box()->selectAll();
    QTest::keyClicks(Box(), "9");                                        // mended in the editor
    Game.FirePayoffTable[4].Pays = Dollars(-3);                          // display row 95
    EXPECT_EQ(ValidateConfiguration(), 0);
    EXPECT_EQ(Page().vsbPayoffs->value(), 77);
    EXPECT_EQ(Page().Editor().CurrentRow(), 95);
    EXPECT_EQ(Game.Payoffs[31].Pays, Dollars(9));
    Box()->selectAll();
    QTest::keyClicks(Box(), "24");
    Game.FieldPayoffTable[6].Pays = Dollars(-2);
    EXPECT_EQ(ValidateConfiguration(), 0);
    EXPECT_EQ(Page().Editor().Column(), PayoffColumn::FieldPays);
    EXPECT_EQ(Page().Editor().Tag, 6);
    // A value typed and not yet entered counts: the check commits it first.
    Box()->selectAll();
    QTest::keyClicks(Box(), "-1");
    EXPECT_EQ(ValidateConfiguration(), -1);
    EXPECT_EQ(Game.FieldPayoffTable[6].Pays, Dollars(-1));
}

TEST_F(PayoffsPageTest, ReopensWhereItWasLeft)
{
    Page().vsbPayoffs->setValue(30);
    Click(G().L4 + G().W4 + 10, RowTop(20) + 3);                         // the last window row
    ASSERT_EQ(Page().Editor().CurrentRow(), 50);
    Reopen();
    EXPECT_EQ(Page().vsbPayoffs->value(), 30);
    EXPECT_EQ(Page().Editor().CurrentRow(), 50);
    EXPECT_EQ(Page().Editor().Column(), PayoffColumn::LeftPaysTo);
    EXPECT_TRUE(Box()->isVisible());
}

TEST_F(PayoffsPageTest, PrintoutsGoToPdfPages)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir folder;
    InstallPrintDevice(MakeQtPrintDevice());
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    const auto render = [&](const QString& name) {
        const QString pdf = (kept.isEmpty() ? folder.path() : kept) + QLatin1Char('/') + name;
        PrintToPdfFile((pdf + QStringLiteral(".pdf")).toStdString());
        dialog->mnuPrintAdvPay->trigger();
        QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                                     QStringLiteral("-singlefile"), pdf + QStringLiteral(".pdf"), pdf + QStringLiteral("-page")});
        return QImage(pdf + QStringLiteral("-page.png"));
    };
    // Counts the pixels of a hue in a band of the page (fractions of its size): dark ones for
    // black, the others by the channel that stands out (small text is smoothed by the renderer).
    const auto count = [](const QImage& page, double left, double top, double right, double bottom, QColor colour) {
        int n = 0;
        for (int y = int(top * page.height()); y < int(bottom * page.height()); ++y)
            for (int x = int(left * page.width()); x < int(right * page.width()); ++x) {
                const QColor c = page.pixelColor(x, y);
                const bool dark = c.red() < 110 && c.green() < 110 && c.blue() < 110;
                const bool blue = c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
                const bool red = c.red() > c.green() + 60 && c.red() > c.blue() + 60;
                if (colour == QColor(Qt::black) ? dark : colour.blue() == 255 ? blue : red) ++n;
            }
        return n;
    };

    const QImage payoffs = render(QStringLiteral("payoffs"));
    ASSERT_FALSE(payoffs.isNull());
    // Both blocks: text down the left half and in the Field block, blue figures, red losses.
    EXPECT_GT(count(payoffs, 0.05, 0.15, 0.3, 0.8, Qt::black), 200);
    EXPECT_GT(count(payoffs, 0.05, 0.1, 0.4, 0.9, QColor(0, 0, 255)), 50);
    EXPECT_GT(count(payoffs, 0.35, 0.1, 0.7, 0.3, QColor(255, 0, 0)), 5);
    EXPECT_GT(count(payoffs, 0.35, 0.1, 0.7, 0.3, QColor(0, 0, 255)), 5);

    Configure.ConfigTab = PageAdvantage;
    dialog->ShowTab();
    const QImage advantage = render(QStringLiteral("advantage"));
    ASSERT_FALSE(advantage.isNull());
    EXPECT_GT(count(advantage, 0.05, 0.1, 0.95, 0.9, QColor(255, 0, 0)), 100);   // every bet's edge
    EXPECT_GT(count(advantage, 0.5, 0.1, 0.95, 0.9, QColor(0, 0, 255)), 100);    // decision figures
    EXPECT_GT(count(advantage, 0.0, 0.1, 0.2, 0.9, Qt::black), 200);             // the bets' labels
}

class AdvantagePageTest : public PayoffsPageTest {
protected:
    void SetUp() override
    {
        ResetAllState();
        Configure.ConfigTab = PageAdvantage;
        Open();
    }
    AdvantagePage& Adv() { return *static_cast<AdvantagePage*>(dialog->Page(PageAdvantage)); }
    void Draw() { Adv().DrawAdvantageGrid(); }
};

TEST_F(AdvantagePageTest, FiguresAreFigureAdvantages)
{
    AdvantagePage& a = Adv();
    for (int first : {1, 30, 71}) {
        a.vsbAdvantage->setValue(first);
        EXPECT_EQ(Configure.AdvantageScroll, first);
        Draw();
        for (int j = 0; j < 21; ++j) {
            const BetSlot slot = first + j;
            double ev = 0, evDec = 0, rolls = 0, sd = 0, sdDec = 0;
            FigureAdvantage(slot, ev, evDec, rolls, sd, sdDec);
            const double figures[5] = {ev, sd, evDec, sdDec, 120 * ev};
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(a.Cell(j, k).Text, FormatNumber(figures[k - 1] * 100, "0.00;-0.00;0.00")) << slot << " " << k;
        }
    }
    EXPECT_EQ(a.RowLabel(0), "Hop 22");
    EXPECT_EQ(a.RowLabel(20), "Fire");
    a.vsbAdvantage->setValue(1);
    Draw();
    EXPECT_EQ(a.RowLabel(0), "Lay 4");
    EXPECT_EQ(a.RowLabel(20), "Pass/Come 6");
    // Lay 4 costs the player: its EV/Roll is dark red on the cyan cell.
    const int T = a.vsbAdvantage->y(), L1 = a.lblAdvTitle[1]->x(), L2 = a.lblAdvTitle[2]->x();
    EXPECT_TRUE(HasColour(a.Picture(), L1 + 1, T, L2 - 1, T + a.RowHeight() - 2, 192));
    EXPECT_TRUE(HasColour(a.Picture(), L1 + 1, T, L2 - 1, T + a.RowHeight() - 2, 0xFFFF80));
    Shot("advantage.png");
}

TEST_F(AdvantagePageTest, OptionsChangeTheViewAndTheDecisions)
{
    AdvantagePage& a = Adv();
    a.vsbAdvantage->setValue(40);
    Draw();
    const std::string placeLine = a.Cell(3, 3).Text;     // slot 43's EV/Dec
    dialog->mnuShowMiscData->trigger();
    EXPECT_EQ(Rules.AdvantageOptions[1], -1);
    EXPECT_EQ(a.lblAdvTitle[1]->text(), "Rolls/Dec");
    EXPECT_EQ(a.lblAdvTitle[5]->text(), "Time/Dec");
    EXPECT_FALSE(a.lblAdvTitle[6]->isVisible());
    Draw();
    const AdvantageFigures pass = FigureAdvantageOf(43);
    EXPECT_EQ(a.Cell(3, 1).Text, FormatNumber(pass.RollsPerDecision, "0.00;-0.00;0.00"));
    EXPECT_EQ(a.Cell(3, 5).Text, TimePerDecisionText(pass.RollsPerDecision, Rules.RollsPerHour));
    Shot("advantage-misc.png");
    dialog->mnuShowMiscData->trigger();
    EXPECT_EQ(a.lblAdvTitle[1]->text(), "EV/Roll");
    EXPECT_TRUE(a.lblAdvTitle[6]->isVisible());

    // Counting the pushes as decisions changes the Don't Pass per decision (slot 46), kept on reopening.
    Draw();
    const std::string dontPass = a.Cell(6, 3).Text;
    dialog->mnuCountZeroOutcomes->trigger();
    EXPECT_EQ(Rules.AdvantageOptions[0], -1);
    Draw();
    EXPECT_NE(a.Cell(6, 3).Text, dontPass);
    EXPECT_EQ(a.Cell(3, 3).Text, placeLine);
    dialog->mnuShowMiscData->trigger();
    Reopen();
    EXPECT_TRUE(dialog->mnuCountZeroOutcomes->isChecked());
    EXPECT_TRUE(dialog->mnuShowMiscData->isChecked());
    EXPECT_EQ(Adv().lblAdvTitle[4]->text(), "Decs/Min");
    EXPECT_EQ(Adv().vsbAdvantage->value(), 40);
}

}  // namespace
