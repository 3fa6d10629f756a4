// The Auto-Play window: each selected player's automatic play options, edited live for
// several players at once (full odds, Place bets down, passing the dice, the rules for won
// and lost bets with their modify rows, the bet adjustment and its biases, and which bets
// work on the come-out roll). What the selected players disagree on shows in dark red.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Types.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class SecondaryWindowFrame;

class frmAutoPlay : public QMainWindow {
    Q_OBJECT
public:
    explicit frmAutoPlay(QWidget* parent = nullptr);
    ~frmAutoPlay() override;

    QWidget* client = nullptr;
    QLabel* picPlayer = nullptr;
    QListWidget* lstPlayer = nullptr;
    QCheckBox *chkAutoTakeFullOdds = nullptr, *chkAutoLayFullOdds = nullptr, *chkAutoDownPlaceBets = nullptr,
              *chkAutoPassDice = nullptr;
    std::array<QRadioButton*, 8> optHandleWinningBets{}, optHandleLosingBets{};
    std::array<QRadioButton*, 3> optAutoAdjustBetAmounts{};
    std::array<QPushButton*, 13> cmdMathOperator{}, cmdUnits{};   // [9], [10]
    std::array<QLineEdit*, 13> txtModifyAmount{};                  // [9] .. [12]
    QComboBox *cmbLayBias = nullptr, *cmbPlaceBias = nullptr, *cmbDoBias = nullptr, *cmbDontBias = nullptr;
    QListWidget* lstWorkOnComeOut = nullptr;
    QPushButton *cmdYes = nullptr, *cmdNo = nullptr, *cmdSelectAll = nullptr, *cmdDefault = nullptr;

    // The two showings of the settings and the player list's own operation.
    void ConfigAutoPlayForm();
    void ShowAutoPlayData();
    // Takes the player list's selection as it stands; runs on every change of it.
    void lstPlayer_MouseUp();
    // The heading's lines as drawn last.
    QString HeadingUpper, HeadingLower;

    // Commands, as the controls make them (public for the tests).
    void FlagClicked(int flag, bool checked);            // AutoPlayFlag order
    void OptionPressed(int group, int index);            // 0 winning, 1 losing, 2 adjust
    void BiasChosen(int bias, int entry);                // AutoPlayBias order
    void cmdMathOperator_Click(int index);
    void cmdUnits_Click(int index);
    void AmountChanged(int index);
    void ComeOutCommand(std::int32_t value);             // 1 Yes, 0 No, -1 Default
    void lstWorkOnComeOut_DblClick();
    void ShowMathOperatorCaption(int index);
    void ShowUnitsCaption(int index);
    void SetTxtModifyColor(int index);
    std::vector<SeatIndex> SelectedSeats() const;
    int OperatorCode(int index) const;
    int UnitsCode(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SecondaryWindowFrame* frame_ = nullptr;
    void DrawHeading();
    void FitPlayerList();
    void SetCaptionColor(QWidget* w, bool mixed);
    void SetFace(QPushButton* b, bool mixed);
    void SetAmountBox(int index, bool mixed, Money amount);
    void RedrawTableLayer();
    std::array<QComboBox*, 4> Biases() const { return {cmbLayBias, cmbPlaceBias, cmbDoBias, cmbDontBias}; }
    std::array<QCheckBox*, 4> Flags() const
    {
        return {chkAutoTakeFullOdds, chkAutoLayFullOdds, chkAutoDownPlaceBets, chkAutoPassDice};
    }
    std::array<int, 13> operatorCode_{}, unitsCode_{};
};

frmAutoPlay* AutoPlayWindow();
// "Auto-&Play ..." (F3): restores and shows the window (owned by the main window when asked).
void ShowAutoPlayWindow(QWidget* mainWindow, bool ownedByMain);
void CloseAutoPlayWindow();
// The window's part in the refresh dispatchers.
void RegisterAutoPlayWindowRefresh();
