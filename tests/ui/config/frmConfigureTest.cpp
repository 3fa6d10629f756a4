#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "ui/Focus.h"
#include "ui/config/BetsPage.h"
#include "ui/config/DropPanel.h"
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

// Alt and the access letter of a menu the page shows drop that menu, every time it is pressed:
// four pages have a menu called "&Options", and the menus of the other pages must not share
// the key with it (the key would then go to each of them in turn, and open nothing three times
// out of four).
TEST_F(ConfigureDialog, AnAccessKeyDropsThePagesOwnMenuEveryTime)
{
    Open(PageChecksDice);
    const struct {
        int Tab;
        Qt::Key Key;
        QMenu* frmConfigure::*Menu;
    } rows[] = {
        {PageChecksDice, Qt::Key_O, &frmConfigure::mnuOptions},
        {PageColors, Qt::Key_O, &frmConfigure::mnuOptionsColors},
        {PagePayoffs, Qt::Key_O, &frmConfigure::mnuOptionsPayoffs},
        {PageProbability, Qt::Key_O, &frmConfigure::mnuOptions},
        {PageProbability, Qt::Key_F, &frmConfigure::mnuFile},
        {PageAdvantage, Qt::Key_O, &frmConfigure::mnuOptionsAdvantage},
    };
    for (const auto& row : rows) {
        Configure.ConfigTab = row.Tab;
        dialog->ShowTab();
        dialog->activateWindow();
        QApplication::processEvents();
        for (int press = 1; press <= 4; ++press) {
            QTest::keyClick(dialog.get(), row.Key, Qt::AltModifier);
            QApplication::processEvents();
            QWidget* dropped = QApplication::activePopupWidget();
            EXPECT_EQ(dropped, dialog.get()->*row.Menu) << "page " << row.Tab << ", press " << press;
            if (dropped != nullptr) QTest::keyClick(dropped, Qt::Key_Escape);
            QApplication::processEvents();
        }
    }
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

// What a page's controls show: texts, checks, chosen entries, list items, slider values.
QStringList PageState(QWidget* page)
{
    QStringList state;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ');
        if (auto* box = qobject_cast<QLineEdit*>(w)) state << name + box->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) state << name + QString::number(button->isChecked());
        else if (auto* combo = qobject_cast<QComboBox*>(w)) state << name + QString::number(combo->currentIndex());
        else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) state << name + QString::number(slider->value());
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) state << name + list->item(i)->text();
    }
    return state;
}

// The roads to a page: its tab, its Alt key, the configuration check's jump to a broken rule.
enum class Road { Tab, AltKey, Jump };

// Breaks a rule whose check jumps to the page; false when no rule of the page is checked.
bool BreakRuleOf(int page)
{
    switch (page) {
    case PageChecksDice: Game.CheckDenominations[1] = 0; return true;
    case PageBets: Rules.MaxBet = 0; return true;
    case PagePayoffs: Game.FieldPayoffTable[3].PaysTo = 0; return true;
    default: return false;
    }
}

TEST_F(ConfigureDialog, AfterEveryPageChangeTheKeysGoToThePageShown)
{
    const char AltLetters[] = "DCMSINBARV";
    for (Road road : {Road::Tab, Road::AltKey, Road::Jump}) {
        for (int target = 0; target < ConfigPageCount; ++target) {
            SCOPED_TRACE(testing::Message() << "road " << static_cast<int>(road) << ", page " << target);
            ResetAllState();
            const int source = (target + 1) % ConfigPageCount;
            if (road == Road::Jump && !BreakRuleOf(target)) continue;
            Open(source);
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            // The focus on a control of the page about to be left.
            QWidget* left = FirstFocusableControl(dialog->Page(source));
            if (left) left->setFocus();
            QApplication::processEvents();

            switch (road) {
            case Road::Tab:
            case Road::Jump: {
                // The target's tab; a jump starts from a press on the source page's own tab.
                const int tab = road == Road::Tab ? target : source;
                const bool sameGroup = (tab < 5) == (Configure.ConfigTab < 5);
                const QPoint p = TabCentre(sameGroup ? 1 : 0, tab % 5);
                Press(p.x(), p.y());
                break;
            }
            case Road::AltKey:
                QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(Qt::Key_A + AltLetters[target] - 'A'),
                                Qt::AltModifier);
                for (int i = 0; i < 50 && Configure.ConfigTab != target; ++i) QTest::qWait(20);
                break;
            }
            ASSERT_EQ(Configure.ConfigTab, target);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(focused->isVisible()) << focused->metaObject()->className();
            EXPECT_TRUE(focused == dialog->Page(target) || dialog->Page(target)->isAncestorOf(focused))
                << focused->metaObject()->className();

            std::vector<QStringList> before;
            for (int tab = 0; tab < ConfigPageCount; ++tab) before.push_back(PageState(dialog->Page(tab)));
            QTest::keyClick(dialog->windowHandle(), Qt::Key_7);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Space);
            QApplication::processEvents();
            for (int tab = 0; tab < ConfigPageCount; ++tab) {
                if (tab == target) continue;
                EXPECT_EQ(PageState(dialog->Page(tab)).join(u'|').toStdString(),
                          before[static_cast<std::size_t>(tab)].join(u'|').toStdString())
                    << tab;
            }
            dialog.reset();
        }
    }
}

TEST_F(ConfigureDialog, ACollapsingDropPanelTakesTheFocusFromItsHiddenControls)
{
    Open(PageBets);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* bets = static_cast<BetsPage*>(dialog->Page(PageBets));
    for (DropPanel* panel : {bets->picWorkOnComeout, bets->picVigorish}) {
        const bool comeOut = panel == bets->picWorkOnComeout;
        panel->setFocus();
        QTest::keyClick(panel, Qt::Key_Space);   // opens
        QWidget* inside = comeOut ? static_cast<QWidget*>(bets->lstWorkOnComeOut) : bets->txtLayVigPct;
        ASSERT_TRUE(inside->isVisible());
        inside->setFocus();
        const QStringList before = PageState(bets);
        // Closed from outside: by a press on the dialog's surface, or as the Part's own toggle.
        if (comeOut) Press(100, 5);
        else bets->ToggleVigorish();
        ASSERT_FALSE(inside->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(panel));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_7);
        EXPECT_EQ(PageState(bets).join(u'|').toStdString(), before.join(u'|').toStdString());
    }
}

TEST_F(ConfigureDialog, APressOnAPageOrItsLabelsRunsNoCheck)
{
    Open(PageBets);
    Rules.MaxBet = 0;
    QWidget* page = dialog->Page(PageBets);
    // A blank spot of the page, and one of its labels.
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(280, 340));
    QLabel* label = page->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(Boxes.Shown.empty());
    // The dialog's own surface still runs it.
    Press(100, 5);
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
