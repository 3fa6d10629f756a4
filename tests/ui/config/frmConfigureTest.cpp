#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "ui/config/ConfigPage.h"
#include "ui/config/frmConfigure.h"
#include "ui/main/frmCrapTable.h"

namespace {

QStringList VisibleBarEntries(const frmConfigure& dialog)
{
    QStringList entries;
    for (QAction* entry : dialog.menuBar->actions())
        if (entry->isVisible()) entries << entry->text();
    return entries;
}

QStringList VisibleEntries(QMenu* menu)
{
    QStringList entries;
    for (QAction* entry : menu->actions())
        if (entry->isVisible()) entries << entry->text();
    return entries;
}

class ConfigureDialog : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { dialog.reset(); }

    frmConfigure& Open(int tab)
    {
        Configure.ConfigTab = tab;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        return *dialog;
    }
    // A press on the dialog's surface at (x, y).
    void Press(int x, int y) { QTest::mouseClick(dialog->Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    // The centre of tab column k of a row (0 back, 1 front).
    QPoint TabCentre(int row, int k) const
    {
        const int d = row == 0 ? 19 : 11, t = row == 0 ? 10 : 10 + dialog->TabHeight();
        return {d + k * dialog->TabWidth() + dialog->TabWidth() / 2, t + dialog->TabHeight() / 2};
    }
    CanvasColor Pixel(int x, int y) const { return GetPixelColor(dialog->TabStrip(), x, y); }

    ScriptedMessageBox Boxes;
    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(ConfigureDialog, EachPageShowsItsOwnMenus)
{
    Open(PageChecksDice);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Configure"));
    EXPECT_EQ(VisibleBarEntries(*dialog), (QStringList{"&Options", "&Help"}));
    EXPECT_EQ(VisibleEntries(dialog->mnuOptions), (QStringList{"&Restore default denominations"}));

    const struct {
        int Tab;
        QStringList Bar;
    } rows[] = {
        {PageProbability, {"&File", "&Options", "&Help"}},
        {PagePayoffs, {"&Print", "&Options", "&Help"}},
        {PageAdvantage, {"&Print", "&Options", "&Help"}},
        {PageColors, {"&Options", "&Help"}},
        {PageComps, {"&Help"}},
        {PageSound, {"&Help"}},
        {PageMisc, {"&Help"}},
        {PageBankroll, {"&Help"}},
        {PageBets, {"&Help"}},
    };
    for (const auto& row : rows) {
        Configure.ConfigTab = row.Tab;
        dialog->ShowTab();
        EXPECT_EQ(VisibleBarEntries(*dialog), row.Bar) << row.Tab;
        for (int tab = 0; tab < ConfigPageCount; ++tab) EXPECT_EQ(dialog->Page(tab)->isVisible(), tab == row.Tab);
    }
    Configure.ConfigTab = PageProbability;
    dialog->ShowTab();
    EXPECT_EQ(VisibleEntries(dialog->mnuOptions), (QStringList{"Compute percentage dice about an a&xis"}));
    EXPECT_TRUE(dialog->mnuOptionsPayoffs->menuAction()->isVisible() == false);
}

TEST_F(ConfigureDialog, TabStripGeometryAndItsDarkSurround)
{
    Open(PageChecksDice);
    EXPECT_EQ(dialog->TabHeight(), 20);
    EXPECT_GE(dialog->TabWidth(), 108);
    const int w = dialog->TabWidth();
    // The page frame starts 50 pixels down: black line, open under the chosen first tab.
    EXPECT_EQ(Pixel(11, 50), 0x000000);
    EXPECT_EQ(Pixel(11 + w + 5, 50), 0x000000);
    EXPECT_EQ(Pixel(20, 51), 0xC0C0C0);
    EXPECT_EQ(Pixel(11 + w + 10, 51), 0xFFFFFF);
    // Outside the tabs and the page the surface is dark; the tab faces stay light grey.
    EXPECT_EQ(Pixel(3, 3), 0x666666);
    EXPECT_EQ(Pixel(2, 200), 0x666666);
    EXPECT_EQ(Pixel(TabCentre(1, 2).x(), 10 + 20 + 4), 0xC0C0C0);
    // The back row is shifted 8 pixels right: its first tab's outline at x = 19.
    EXPECT_EQ(Pixel(19, 25), 0x000000);
    EXPECT_EQ(Pixel(11, 40), 0x000000);
}

TEST_F(ConfigureDialog, PressesPickColumnsAndSwapTheRows)
{
    Open(PageChecksDice);
    Press(TabCentre(1, 3).x(), TabCentre(1, 3).y());
    EXPECT_EQ(Configure.ConfigTab, PageSound);
    EXPECT_TRUE(dialog->Page(PageSound)->isVisible());
    // Back row, column 2: Payoffs; the rows swap, the front row now holds Bankroll .. Advantage.
    Press(TabCentre(0, 2).x(), TabCentre(0, 2).y());
    EXPECT_EQ(Configure.ConfigTab, PagePayoffs);
    Press(TabCentre(1, 4).x(), TabCentre(1, 4).y());
    EXPECT_EQ(Configure.ConfigTab, PageAdvantage);
    // A back-row press is read 8 pixels to the left: just right of a back-row tab's left edge
    // still counts as the column before it.
    const int w = dialog->TabWidth();
    Press(11 + w + 3, TabCentre(0, 0).y());
    EXPECT_EQ(Configure.ConfigTab, PageChecksDice);
    // The front row's rightmost pixel column and the space above the strip change nothing.
    Press(11 + 5 * w, TabCentre(1, 0).y());
    Press(100, 5);
    EXPECT_EQ(Configure.ConfigTab, PageChecksDice);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ConfigureDialog, APressAnywhereRunsTheCheckAndLandsOnTheBrokenRule)
{
    Open(PageComps);
    Rules.MaxBet = 0;
    Press(100, 5);   // above the strip
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "The maximum bet must be greater than or equal to the minimum bet.");
    EXPECT_EQ(Configure.ConfigTab, PageBets);
    EXPECT_TRUE(dialog->Page(PageBets)->isVisible());
    // A tab press is refused the same way.
    Press(TabCentre(0, 1).x(), TabCentre(0, 1).y());
    EXPECT_EQ(Configure.ConfigTab, PageBets);
    EXPECT_EQ(Boxes.Shown.size(), 2u);
}

TEST_F(ConfigureDialog, AltKeysChangePageAfterTheCheck)
{
    Open(PageChecksDice);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_N, Qt::AltModifier);   // through the window, as typed
    QTest::qWait(250);                                                      // the button's animated click
    EXPECT_EQ(Configure.ConfigTab, PageBankroll);
    // Alt+N again: the check runs, nothing else changes.
    Rules.MaxBet = 0;
    dialog->cmdAltKeys[PageBankroll]->click();
    EXPECT_EQ(Configure.ConfigTab, PageBets);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    Rules.MaxBet = Dollars(1000);
    dialog->cmdAltKeys[PageBankroll]->click();
    EXPECT_EQ(Configure.ConfigTab, PageBankroll);
    dialog->cmdAltKeys[PageBankroll]->click();
    EXPECT_EQ(Configure.ConfigTab, PageBankroll);
    EXPECT_EQ(Boxes.Shown.size(), 1u);
}

TEST_F(ConfigureDialog, ClosingIsRefusedWhileARuleIsBroken)
{
    Open(PageBets);
    Game.CheckDenominations[1] = 0;
    Game.GameModified = 0;
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Configure.ConfigTab, PageChecksDice);
    EXPECT_EQ(Game.GameModified, 0);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Check values must be greater than zero.");

    Game.CheckDenominations[1] = Dollars(1);
    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Game.GameModified, FlagOn);
}

TEST_F(ConfigureDialog, HelpOpensTopic130OnEveryPage)
{
    std::vector<std::int32_t> topics;
    InstallHelpViewer([&](std::int32_t id) { topics.push_back(id); });
    Open(PageBets);
    dialog->mnuHelp->trigger();
    Configure.ConfigTab = PageProbability;
    dialog->ShowTab();
    dialog->mnuHelp->trigger();
    InstallHelpViewer(nullptr);
    EXPECT_EQ(topics, (std::vector<std::int32_t>{130, 130}));
}

TEST(ConfigureMenuEntry, GameConfigureOpensTheDialogModally)
{
    ResetAllState();
    ScriptedMessageBox boxes;
    frmCrapTable window;
    window.resize(900, 600);
    window.show();
    Game.GameModified = 0;
    bool seen = false;
    QTimer::singleShot(50, [&] {
        frmConfigure* open = OpenConfigureDialog();
        seen = open != nullptr && open->isVisible() && open->isModal();
        if (open) open->close();
    });
    ASSERT_TRUE(window.mnuConfigure->isEnabled());
    window.mnuConfigure->trigger();
    QElapsedTimer clock;
    clock.start();
    while (!seen && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(seen);
    EXPECT_EQ(OpenConfigureDialog(), nullptr);
    EXPECT_EQ(Game.GameModified, FlagOn);
}

} // namespace
