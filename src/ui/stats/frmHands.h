// The Hands window: for one period and the chosen players (none: the table), hands and rolls
// with the most and the average rolls, come-out rolls, passes and misses per hand, and the
// come-out table by dice total, as counts or percentages. In the two hand periods it shows
// the roll count alone and explains a hand credited to another player than the shooter.
#pragma once

#include <QPushButton>
#include <array>

#include "ui/stats/StatsWindowFrame.h"

class frmHands : public StatsWindow {
    Q_OBJECT
public:
    explicit frmHands(QWidget* owner = nullptr);
    ~frmHands() override;

    PlayerSelector selector;
    std::array<QLabel*, 11> lblHands{};
    QLabel *lblHandTotal = nullptr, *lblTotalRolls = nullptr, *lblHandMostRolls = nullptr, *lblHandAverageRolls = nullptr,
           *lblMostComeoutRolls = nullptr, *lblAvgComeoutRolls = nullptr, *lblHandMostPasses = nullptr,
           *lblHandAveragePasses = nullptr, *lblHandMostMisses = nullptr, *lblHandAverageMisses = nullptr;
    QLabel* lblExplain = nullptr;
    // The come-out table: element 0 the headings, 2..15 the rows (no element 1).
    std::array<QLabel*, 16> lblComeoutRoll{}, lblNumComeoutRolls{}, lblNumPasses{}, lblNumMisses{};
    QPushButton* cmdUnits = nullptr;
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;    // SetUpHandsWindow
    void ShowFigures() override;    // ShowHands
    void SetSelectedPlayersLabel();
    void SetCmdUnitsCaption();
    void SelectShooterInList();
    void cmdUnits_Click();
    void mnuPrint_Click();

private:
    void Paint(QPainter& painter);
    // The figure rows of the chosen period: all ten, or the roll count and the explanation.
    void ShowPeriodRows();
    bool HandPeriod() const;
};
