// The Roll Totals window: for one period and a choice of players, how often each outcome of
// the dice came up, as bars of the actual against the probable percentage with a table of
// figures beside them, in one of four display modes (11 totals, 21 combinations, 36 ordered
// combinations, the dice faces). The chart's frame is kept in a persistent image that
// changes only with the mode, the colours and the scroll position; the bars and figures are
// drawn over it at every paint from the tables the statistics engine fills.
#pragma once

#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "ui/stats/StatsWindowFrame.h"

class frmRollTotals : public StatsWindow {
    Q_OBJECT
public:
    explicit frmRollTotals(QWidget* owner = nullptr);
    ~frmRollTotals() override;

    PlayerSelector selector;
    QLabel* lblExplain = nullptr;
    QScrollBar *hscr = nullptr, *vscr = nullptr;
    QLabel *lblProbPct = nullptr, *lblActualPct = nullptr, *lblNumRolls = nullptr, *lblNumRollsSince = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *lblTotalRolls = nullptr;
    std::array<QRadioButton*, 2> optShowProb{};
    std::array<QAction*, 4> mnuDisplayTotals{};
    std::array<QAction*, 4> mnuBackgroundColor{};
    std::array<QAction*, 10> mnuGraphColor{};
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;     // SetUpRollTotalsWindow
    void ShowFigures() override;     // ShowRollTotals
    void DrawRollTotalsChart();
    void SetSelectedPlayersLabel() { selector.SetSelectedPlayersLabel(); }
    void mnuPrint_Click();

    // The chart's left and top edges (x0, y0) as last drawn.
    int ChartLeft() const { return x0_; }
    int ChartTop() const { return y0_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void Deactivating() override;

private:
    void Paint(QPainter& painter);
    void DecideScrollBars();
    void ChooseMode(int mode);

    QImage chart_;
    int x0_ = 234, y0_ = 18;
};
