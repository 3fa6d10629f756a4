#include "ui/stats/StatsWindows.h"

#include <QApplication>
#include <QPointer>

#include "game/GameFile.h"
#include "stats/StatisticsReports.h"
#include "ui/main/WindowLayout.h"
#include "ui/main/frmCrapTable.h"

#include "stats/StatsState.h"
#include "ui/stats/frmBankroll.h"
#include "ui/stats/frmBetResults.h"
#include "ui/stats/frmBetTrends.h"
#include "ui/stats/frmCheckStacks.h"
#include "ui/stats/frmHands.h"
#include "ui/stats/frmRollFreqs.h"
#include "ui/stats/frmRollTotals.h"
#include "ui/stats/frmSummary.h"

namespace {

QPointer<QWidget> Windows[StatsWindowKindCount];

QWidget* Create(StatsWindowKind kind, QWidget* owner)
{
    switch (kind) {
    case StatsWindowKind::Summary: return new frmSummary(owner);
    case StatsWindowKind::Bankroll: return new frmBankroll(owner);
    case StatsWindowKind::RollTotals: return new frmRollTotals(owner);
    case StatsWindowKind::RollFrequencies: return new frmRollFreqs(owner);
    case StatsWindowKind::BetResults: return new frmBetResults(owner);
    case StatsWindowKind::BetTrends: return new frmBetTrends(owner);
    case StatsWindowKind::Hands: return new frmHands(owner);
    case StatsWindowKind::CheckStacks: return new frmCheckStacks(owner);
    }
    return nullptr;
}

std::int32_t OpenFlag(StatsWindowKind kind)
{
    switch (kind) {
    case StatsWindowKind::Summary: return Stats.SummaryWindowOpen;
    case StatsWindowKind::Bankroll: return Stats.BankrollWindowOpen;
    case StatsWindowKind::RollTotals: return Stats.RollTotalsWindowOpen;
    case StatsWindowKind::RollFrequencies: return Stats.RollFreqsWindowOpen;
    case StatsWindowKind::BetResults: return Stats.BetResultsWindowOpen;
    case StatsWindowKind::BetTrends: return Stats.BetTrendsWindowOpen;
    case StatsWindowKind::Hands: return Stats.HandsWindowOpen;
    case StatsWindowKind::CheckStacks: return Stats.CheckStacksWindowOpen;
    }
    return 0;
}

}  // namespace

QWidget* StatisticsWindow(StatsWindowKind kind) { return Windows[static_cast<int>(kind)]; }

QWidget* ShowStatisticsWindow(StatsWindowKind kind, QWidget* owner)
{
    QPointer<QWidget>& slot = Windows[static_cast<int>(kind)];
    if (!slot) slot = Create(kind, owner);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void SyncStatisticsWindows()
{
    // In the game file's order, with the first field of each window's place in record 3.
    using K = StatsWindowKind;
    const std::pair<K, int> windows[] = {
        {K::Summary, 10}, {K::Bankroll, 15}, {K::RollTotals, 20}, {K::RollFrequencies, 25},
        {K::BetResults, 30}, {K::BetTrends, 35}, {K::CheckStacks, 40}, {K::Hands, 45},
    };
    for (const auto& [kind, field] : windows) {
        const QPointer<QWidget>& slot = Windows[static_cast<int>(kind)];
        const bool open = OpenFlag(kind) != 0;
        if (open && !slot) ShowReopenedWindow(GameFileOrder(3, field), [kind] {
            if (!Windows[static_cast<int>(kind)] && OpenFlag(kind) != 0) ShowStatisticsWindow(kind);
        });
        else if (!open && slot) slot->close();
    }
}

void CloseStatisticsWindows()
{
    for (QPointer<QWidget>& slot : Windows)
        if (slot) slot->close();
}

void InstallStatisticsWindows()
{
    ReportHooks hooks;
    hooks.SetBusyPointer = [](bool busy) {
        if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        else while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    };
    hooks.GameFilePath = [] { return GameFiles.GameFilePath; };
    hooks.ActiveWindow = [] {
        QWidget* active = QApplication::activeWindow();
        if (active != nullptr && active == StatisticsWindow(StatsWindowKind::Bankroll)) return 1;
        if (active != nullptr && MainTableWindowExists() && active == MainTableWindow()) return 2;
        return 0;
    };
    hooks.ShowWindowAgain = [](int window) {
        QWidget* w = window == 1 ? StatisticsWindow(StatsWindowKind::Bankroll) : MainTableWindowExists() ? MainTableWindow() : nullptr;
        if (w != nullptr && !w->isMinimized()) {
            w->show();
            w->activateWindow();
        }
    };
    InstallReportHooks(hooks);

    // After a game is opened: its windows open, the others close, before every window is
    // refreshed.
    GameFileHooks& game = InstalledGameFileHooks();
    game.AfterOpen = [previous = game.AfterOpen] {
        if (previous) previous();
        SyncStatisticsWindows();
    };
}
