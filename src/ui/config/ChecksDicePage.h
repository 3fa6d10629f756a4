// The Checks/Dice page: the five check denominations, the check and dice designs with their
// previews and drop-down design lists, the cents sign, automatic check arrangement, the dice
// action, and the simulated roll rate with its six units.
#pragma once

#include <QComboBox>
#include <array>

#include "platform/canvas/Canvas.h"
#include "ui/config/ConfigPage.h"

class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The roll-rate unit list: about to drop down, it first lets the page store a typed rate.
class RollUnitList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<bool()> DroppingDown;   // false: the list stays closed
    void showPopup() override;
};

class ChecksDicePage : public ConfigPage {
    Q_OBJECT
public:
    explicit ChecksDicePage(frmConfigure* dialog);

    void LoadControls() override;
    void FocusField(const ConfigProblem& problem) override;
    bool CommitPendingEntry() override;
    void PageShown() override;

    // Check chooser.
    PictureBox *picChecksSelected = nullptr, *imgChipsDnArw = nullptr, *picChecks = nullptr;
    std::array<QLineEdit*, 5> txtDenomination{};
    QLabel* lblDenominations = nullptr;
    QCheckBox *chkUseCentsSymbol = nullptr, *chkAutoArrangeChips = nullptr;
    // Dice chooser and action.
    PictureBox *picDiceSelected = nullptr, *imgDiceDnArw = nullptr, *picDice = nullptr;
    QLabel* lblDiceAction = nullptr;
    std::array<QRadioButton*, 3> optDiceAction{};
    // Simulated roll rate.
    QLabel* lblRollRate = nullptr;
    RollUnitList* cmbRollsPerTime = nullptr;
    QLineEdit* txtRollsPerHour = nullptr;

    // The rate box's mark: "changed" from the first key typed until the rate is stored.
    QString RateTag() const { return rateChanged_ ? QStringLiteral("changed") : QString(); }
    // Stores the typed rate: -1, or 0 after its message (the rate box then has the focus).
    std::int32_t ValidateRollRate();

    void DrawSelectedChecks();
    void DrawSelectedDice();
    void ToggleCheckList();
    void ToggleDiceList();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildChecks();
    void BuildDice();
    void BuildRollRate();
    void DenominationChanged(int i);
    void CheckPreviewKey(int key);
    void DicePreviewKey(int key);
    void CheckListKey(int key);
    void DiceListKey(int key);
    void PaintCheckList();
    void PaintDiceList();
    void ShowRollRate();
    // Centre x of check k (1..5) in the preview and the list: above its denomination box.
    int CheckCentreX(int k) const;
    int CheckListGap() const;
    int DiceListGap() const;

    bool rateChanged_ = false;
    Canvas checkListBackground_;
    Canvas diceListBackground_;
};
