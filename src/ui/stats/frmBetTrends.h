// The Bet Trends window: for one seated player, the current run of every table bet, won
// decisions in a row as a positive number, lost ones as a negative one, nothing without a
// run. The list scrolls; the window grows or shrinks it downwards.
#pragma once

#include <QScrollBar>

#include "ui/stats/StatsWindowFrame.h"

class frmBetTrends : public StatsWindow {
    Q_OBJECT
public:
    explicit frmBetTrends(QWidget* owner = nullptr);

    QComboBox* cmbPlayer = nullptr;
    StatsClient* picBetTrends = nullptr;
    QScrollBar* vsbBetTrends = nullptr;
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;    // SetUpBetTrendsWindow
    void ShowFigures() override;    // ShowBetTrends
    void mnuPrint_Click();
    // The list's row height in pixels.
    int RowHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Paint(QPainter& painter);
    void PaintList(QPainter& painter);
    void LayOut();
};
