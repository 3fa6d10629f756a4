// The selection lists of the statistics windows: whatever the user does in a list (a click, a
// click on an entry already selected, Ctrl+click, Shift+click, a drag, the keys), the caption,
// the stored selection (which the game file and the printouts take) and the figures follow the
// selection the list shows once the user lets go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <string>

#include "autoplay/AutoPlayState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"
#include "platform/Platform.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"
#include "support/SeededTable.h"
#include "ui/stats/frmBetResults.h"
#include "ui/stats/frmHands.h"
#include "ui/stats/frmRollTotals.h"
#include "ui/stats/frmSummary.h"
#include "ui/stats/StatsWindowFixture.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Three seated players with different bets, after some rolls, so that every choice of players
// and of bets shows other figures.
void SeatThreeAndRoll()
{
    StartSeededTable(-4242);
    const char* names[] = {"", "Ann", "Bob", "Cy"};
    const BetSlot bets[] = {0, 43, 46, 33};
    for (SeatIndex seat : {1, 2, 3}) {
        TakeSeat(seat, Dollars(1000));
        Game.PlayerNames[Ix(seat)] = names[seat];
        AddPlayerStatistics(seat, Dollars(1000));
        AutoPlay.WinningBetRule[Ix(seat)] = 2;
        AutoPlay.LosingBetRule[Ix(seat)] = 2;
        const std::size_t at = Ix(SeatSlotIndex(seat, bets[seat]));
        Game.BetAmounts[at] = Dollars(5 * seat);
        Game.WorkingState[at] = 1;
        Game.CurrentBetsTotal[Ix(seat)] += Dollars(5 * seat);
    }
    Game.Shooter = 1;
    Dice.OriginalShooter = 1;
    Dice.AutoStopInterval = Dollars(120);
    Game.AutoRollActive = FlagOn;
    Game.HyperDriveActive = FlagOn;
    RollDice();
    Game.AutoRollActive = 0;
    Game.HyperDriveActive = 0;
    // Every period shows the whole run.
    Stats.SummaryPeriod = Stats.HandsPeriod = Stats.RollTotalsPeriod = Stats.BetResultsPeriod = 2;
}

// One selection list of a statistics window, opened as the user opens it.
struct OpenList {
    StatsWindow* Window = nullptr;
    QListWidget* List = nullptr;
    QLabel* Caption = nullptr;          // double-clicked to select every entry
    int First = 0;                      // the first of the three entries the roads use
    std::function<QString(int selected)> CaptionFor;
    std::function<std::string()> Stored;             // the window's stored selection
    std::function<std::string()> StoredFromList;     // the same, made from the list's entries
    std::function<void()> RebuildFromList;           // the window's own rebuild, done by hand
};

std::string MaskText(std::int32_t mask) { return std::to_string(mask); }

std::int32_t MaskOfList(const QListWidget* list)
{
    std::int32_t mask = 0;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) mask |= 1 << list->item(i)->data(Qt::UserRole).toInt();
    return mask;
}

template <class Window>
OpenList PlayerList(std::int32_t* mask)
{
    auto* window = new Window();
    window->show();
    OpenList open;
    open.Window = window;
    open.List = window->selector.lstPlayer;
    open.Caption = window->selector.lblPlayer;
    open.CaptionFor = [](int selected) { return SelectedPlayersCaption(selected); };
    open.Stored = [mask] { return MaskText(*mask); };
    open.StoredFromList = [list = open.List] { return MaskText(MaskOfList(list)); };
    open.RebuildFromList = [window] { window->selector.RebuildMask(); };
    return open;
}

OpenList BetList()
{
    auto* window = new frmBetResults();
    window->show();
    OpenList open;
    open.Window = window;
    open.List = window->lstBets;
    open.Caption = window->lblBets;
    open.First = 41;    // "Buy 10", "Pass Line", "Pass Line Odds"
    open.CaptionFor = [](int selected) { return SelectedBetsCaption(selected, 91); };
    open.Stored = [] { return Stats.BetResultsSelection; };
    open.StoredFromList = [list = open.List] {
        std::string s;
        for (int i = 0; i < list->count(); ++i) s += list->item(i)->isSelected() ? 'S' : '0';
        return s;
    };
    open.RebuildFromList = [window] { window->lstBets_MouseUp(); };
    return open;
}

// What the window shows: every label's text and the picture of its client area.
struct Shown {
    std::string Texts;   // one line each
    QImage Picture;
};

Shown WhatTheWindowShows(const StatsWindow* window)
{
    QApplication::processEvents();
    Shown shown;
    for (const QLabel* label : window->client->findChildren<QLabel*>()) shown.Texts += label->text().toStdString() + '\n';
    shown.Picture = window->client->grab().toImage();
    return shown;
}

// The roads, on the three entries First, First + 1 and First + 2 (a, b, c).
enum class Start { All, FirstAlone };
struct Road {
    const char* Name;
    Start From;
    std::function<void(QListWidget* list, int first)> Do;
};

QPoint At(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

void Click(QListWidget* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, At(list, row));
}

void Drag(QListWidget* list, int from, int to)
{
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, At(list, from));
    for (int row = from; row != to; row += to > from ? 1 : -1) QTest::mouseMove(list->viewport(), At(list, row));
    QTest::mouseMove(list->viewport(), At(list, to));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, At(list, to));
}

const Road Roads[] = {
    {"a click on an entry of the whole selection", Start::All, [](QListWidget* l, int a) { Click(l, a + 1); }},
    {"a click on another entry", Start::FirstAlone, [](QListWidget* l, int a) { Click(l, a + 2); }},
    {"Ctrl+click takes a selected entry out", Start::All, [](QListWidget* l, int a) { Click(l, a + 1, Qt::ControlModifier); }},
    {"Ctrl+click adds an entry", Start::FirstAlone, [](QListWidget* l, int a) { Click(l, a + 2, Qt::ControlModifier); }},
    {"Shift+click selects a range", Start::FirstAlone, [](QListWidget* l, int a) { Click(l, a + 2, Qt::ShiftModifier); }},
    {"Shift+click on a selected entry narrows the range", Start::All,
     [](QListWidget* l, int a) {
         Click(l, a + 2);
         Click(l, a, Qt::ShiftModifier);
         Click(l, a + 1, Qt::ShiftModifier);
     }},
    {"a drag over three entries", Start::FirstAlone, [](QListWidget* l, int a) { Drag(l, a + 2, a); }},
    {"a drag that starts on a selected entry", Start::All, [](QListWidget* l, int a) { Drag(l, a + 1, a + 2); }},
    {"the down arrow", Start::FirstAlone, [](QListWidget* l, int) { QTest::keyClick(l, Qt::Key_Down); }},
    {"Shift+down arrow", Start::FirstAlone,
     [](QListWidget* l, int) {
         QTest::keyClick(l, Qt::Key_Down, Qt::ShiftModifier);
         QTest::keyClick(l, Qt::Key_Down, Qt::ShiftModifier);
     }},
    {"Ctrl+A", Start::FirstAlone, [](QListWidget* l, int) { QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier); }},
    {"Ctrl+down arrow and Ctrl+Space add an entry", Start::FirstAlone,
     [](QListWidget* l, int) {
         QTest::keyClick(l, Qt::Key_Down, Qt::ControlModifier);
         QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
     }},
};

struct ListCase {
    const char* Name;
    std::function<OpenList()> Open;
};

class SelectionLists : public StatsWindowFixture {
protected:
    void SetUp() override
    {
        StatsWindowFixture::SetUp();
        SeatThreeAndRoll();
    }
    ScriptedMessageBox messages;
};

TEST_F(SelectionLists, TheWindowFollowsWhatTheListShowsOnEveryRoad)
{
    const ListCase lists[] = {
        {"Summary players", [] { return PlayerList<frmSummary>(&Stats.SummaryPlayerMask); }},
        {"Roll Totals players", [] { return PlayerList<frmRollTotals>(&Stats.RollTotalsPlayerMask); }},
        {"Hands players", [] { return PlayerList<frmHands>(&Stats.HandsPlayerMask); }},
        {"Bet Results players", [] { return PlayerList<frmBetResults>(&Stats.BetResultsPlayerMask); }},
        {"Bet Results bets", [] { return BetList(); }},
    };
    for (const ListCase& row : lists) {
        for (const Road& road : Roads) {
            SCOPED_TRACE(testing::Message() << row.Name << ", " << road.Name);
            OpenList open = row.Open();
            QListWidget* list = open.List;
            ASSERT_GE(list->count(), 3);
            list->scrollToItem(list->item(open.First + 2));
            list->scrollToItem(list->item(open.First));
            // The start, as the user makes it.
            if (road.From == Start::All) QTest::mouseDClick(open.Caption, Qt::LeftButton);
            else Click(list, open.First);
            ASSERT_EQ(list->selectedItems().size(), road.From == Start::All ? list->count() : 1);
            const std::string before = open.StoredFromList();

            road.Do(list, open.First);
            QApplication::processEvents();

            const auto selected = static_cast<int>(list->selectedItems().size());
            EXPECT_EQ(open.Caption->text().toStdString(), open.CaptionFor(selected).toStdString());
            EXPECT_EQ(open.Stored(), open.StoredFromList());
            EXPECT_NE(open.StoredFromList(), before) << "the road changed nothing: not a test of it";
            // The figures are those of the list's selection: rebuilding by hand changes nothing.
            const Shown shown = WhatTheWindowShows(open.Window);
            open.RebuildFromList();
            const Shown rebuilt = WhatTheWindowShows(open.Window);
            EXPECT_EQ(shown.Texts, rebuilt.Texts);
            EXPECT_TRUE(shown.Picture == rebuilt.Picture) << "the drawn figures are of another selection";
            // Closing the window keeps the selection for the next opening and the game file.
            const std::string kept = open.Stored();
            open.Window->close();
            QApplication::processEvents();
            EXPECT_EQ(open.Stored(), kept);
        }
    }
}

}  // namespace
