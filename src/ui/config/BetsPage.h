// The Bets page: table limits and odds, the barred number, the shooter rule, Put and
// abandoned-bet rules, the optional bets, and the two drop-down panels (working on the
// come-out roll, vigorish).
#pragma once

#include <array>

#include "ui/config/ConfigPage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class DropPanel;

class BetsPage : public ConfigPage {
    Q_OBJECT
public:
    explicit BetsPage(frmConfigure* dialog);

    void LoadControls() override;
    void FocusField(const ConfigProblem& problem) override;
    void DialogSurfacePressed() override;

    // Limits.
    QWidget* picMinMax = nullptr;
    QLineEdit *txtMinPlacardBet = nullptr, *txtMaxPlacardBet = nullptr, *txtMinPlacardPropBet = nullptr;
    QLineEdit *txtMaxPropBetPayoff = nullptr, *txtMaxOddsBet = nullptr;
    QLineEdit *txtOddsAllowed410 = nullptr, *txtOddsAllowed59 = nullptr, *txtOddsAllowed68 = nullptr;
    QComboBox* cmbOddsCalcMethod = nullptr;
    QWidget* picBar212 = nullptr;
    std::array<QRadioButton*, 2> optBarDont{};
    // Rules and optional bets.
    QComboBox* cmbBetNeededToShoot = nullptr;
    QCheckBox *chkAllowPutBets = nullptr, *chkReturnAbandonedBets = nullptr;
    QCheckBox *chkUseBig68 = nullptr, *chkUseSpecialPropBets = nullptr, *chkUseMidwayBet = nullptr, *chkUseFireBet = nullptr;
    QLabel* lblMaxFireBet = nullptr;
    QLineEdit* txtMaxFireBet = nullptr;
    // Working on the come-out roll.
    DropPanel* picWorkOnComeout = nullptr;
    QListWidget* lstWorkOnComeOut = nullptr;
    QPushButton *cmdWorkingYes = nullptr, *cmdWorkingNo = nullptr, *cmdWorkingSelectAll = nullptr, *cmdWorkingDefault = nullptr;
    // Vigorish.
    DropPanel* picVigorish = nullptr;
    QWidget *picLayVig = nullptr, *picBuyVig = nullptr;
    QLineEdit *txtLayVigPct = nullptr, *txtBuyVigPct = nullptr;
    QComboBox *cmbRoundLayVig = nullptr, *cmbRoundBuyVig = nullptr;
    std::array<QRadioButton*, 2> optLayVig{}, optBuyVig{};

    // The panels open and close.
    void ToggleVigorish();
    void PressComeOutPanel(int y);
    void CollapseComeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildLimits();
    void BuildRules();
    void BuildComeOutPanel();
    void BuildVigorish();
    QWidget* BuildVigSection(bool lay);
    void FillComeOutList();
    void OptionalBetClicked(int bet, QCheckBox* box);
    void FocusMoved(QWidget* now);

    bool restoring_ = false;   // a refused vig change being put back
};
