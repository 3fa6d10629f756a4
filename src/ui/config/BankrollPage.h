// The Bankroll page: one seated player at a time: money invested, won or lost and current
// bankroll, the ATM, the "Allow negative bankroll amounts" rule and how each new session
// starts the player's bankroll. Without players every bankroll change is refused.
#pragma once

#include <array>

#include "ui/config/ConfigPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class BankrollPage : public ConfigPage {
    Q_OBJECT
public:
    explicit BankrollPage(frmConfigure* dialog);

    void LoadControls() override;

    QComboBox* cmbPlayer = nullptr;
    QLabel *lblInvestedBankroll = nullptr, *lblWonLost = nullptr, *lblNet = nullptr, *lblCurrentBankroll = nullptr;
    QWidget* picATM = nullptr;
    QLineEdit* txtAddSub = nullptr;
    std::array<QPushButton*, 2> cmdAddSub{};          // 0 Withdraw, 1 Deposit
    QCheckBox* chkAllowNegBankroll = nullptr;
    QWidget* picAbsBankroll = nullptr;
    std::array<QRadioButton*, 3> optBankrollInitType{};
    QLineEdit* txtBankrollInitAmount = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PlayerChosen(int index);
    void ShowAmounts();
    void AllowNegativeClicked();
    void InitTypeClicked(int index);
    void StartAmountChanged();
    void AtmClicked(int deposit);
};
