// The Summary window: for one period and the chosen players, side by side the table's and the
// players' rolls, simulated hours and hands, the players' bankroll marks and comps, and a
// grid of their bet decisions. Every figure is a label the statistics engine's Summary fills.
#pragma once

#include <array>

#include "ui/stats/StatsWindowFrame.h"

class frmSummary : public StatsWindow {
    Q_OBJECT
public:
    explicit frmSummary(QWidget* owner = nullptr);

    PlayerSelector selector;
    QLabel *lblTableTitle = nullptr, *lblPlayerTitle = nullptr, *lblPercent = nullptr;
    QLabel *lblTotalRollsTable = nullptr, *lblRollsPerHourTable = nullptr, *lblSimHoursTable = nullptr, *lblTotalHandsTable = nullptr;
    QLabel *lblTotalRollsPlayer = nullptr, *lblRollsPerHourPlayer = nullptr, *lblSimHoursPlayer = nullptr, *lblTotalHandsPlayer = nullptr;
    QLabel *lblBankrollBeginning = nullptr, *lblBankrollHigh = nullptr, *lblBankrollLow = nullptr, *lblBankrollAverage = nullptr,
           *lblBankrollCurrent = nullptr;
    std::array<QLabel*, 7> lblCompdata{};
    std::array<QLabel*, 20> lblSummary{};
    std::array<QLabel*, 10> Label39{};
    QLabel *lblNumBetsDecided = nullptr, *lblNumBetsWon = nullptr, *lblNumBetsLost = nullptr, *lblNumBetsNet = nullptr,
           *lblNumBetsNetPercentage = nullptr;
    QLabel *lblAmountBetsMade = nullptr, *lblAmountBetsWon = nullptr, *lblAmountBetsLost = nullptr, *lblAmountBetsNet = nullptr,
           *lblAmountBetsNetPercentage = nullptr;
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;    // SetUpSummaryWindow
    void ShowFigures() override;    // ShowSummary
    void SetSelectedPlayersLabel();
    void mnuPrint_Click();

private:
    void Paint(QPainter& painter);
};
