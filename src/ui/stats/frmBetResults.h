// The Bet Results window: for the chosen seated players, bets and period, how many of the
// chosen bets are on the table now and were at the last throw, and a grid of their decisions
// (wagers, wins, losses, net, net percentage, expected value). The figures come from the
// statistics engine; the window keeps the selections, lays out and colours the labels.
#pragma once

#include <array>

#include "ui/stats/StatsWindowFrame.h"

class frmBetResults : public StatsWindow {
    Q_OBJECT
public:
    explicit frmBetResults(QWidget* owner = nullptr);

    PlayerSelector selector;
    QLabel* lblBets = nullptr;
    QListWidget* lstBets = nullptr;
    // "On the table": lblLeftSide(12..16) with Label7 and the four values.
    QLabel *Label7 = nullptr, *lblCurrentNum = nullptr, *lblCurrentDollar = nullptr, *lblLastRollNum = nullptr,
           *lblLastRollDollar = nullptr;
    std::array<QLabel*, 17> lblLeftSide{};
    // The decisions grid, rows 0 (headings) .. 11.
    std::array<QLabel*, 12> lblWagers{}, lblWins{}, lblLosses{}, lblNet{}, lblNetPct{};
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;    // SetUpBetResultsWindow
    void ShowFigures() override;    // ShowBetResults
    void SetSelectedPlayersLabel();
    void SetSelectedBetsLabel();
    // After every change of the bet list's selection by the user: caption, stored selection,
    // figures.
    void lstBets_MouseUp();
    void mnuPrint_Click();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter);
};

// The bet caption rule: none, one, all of total, or the count.
QString SelectedBetsCaption(int selected, int total);
