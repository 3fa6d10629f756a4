// The Roll Frequencies window: for one of 88 roll events, how often it came in the current
// session at the table, its actual and probable percentages, the rolls since it last came,
// the mean gap between its appearances and the histogram of those gaps (1 to 199 and 200+).
// The histogram's grid lives in the persistent image; the counts are drawn over it.
#pragma once

#include <QImage>
#include <QPushButton>

#include "stats/RollFrequencies.h"
#include "ui/stats/StatsWindowFrame.h"

class frmRollFreqs : public StatsWindow {
    Q_OBJECT
public:
    explicit frmRollFreqs(QWidget* owner = nullptr);

    QComboBox* cmbFreqNum = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QLabel *lblTotalRollsAll = nullptr, *lblTotalRolls = nullptr, *lblLastRolled = nullptr, *lblActualPercent = nullptr;
    QLabel *lblProbable = nullptr, *lblIdealPercent = nullptr, *lblAverage = nullptr;
    QPushButton* cmdProbable = nullptr;
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;      // SetUpRollFrequenciesWindow
    void ShowFigures() override;      // ShowRollFrequencies
    void cmdProbable_Click();
    void mnuPrint_Click();

private:
    void DrawHistogramGrid();
    void Paint(QPainter& painter);
    bool SkewedShown() const;

    QImage grid_;
    RollFrequencyFigures figures_;
    int top_ = 0, column_ = 0, line_ = 0;
};
