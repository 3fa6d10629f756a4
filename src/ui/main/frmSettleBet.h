// The Winner dialog: shown modally from inside a roll's settlement for each decided bet of a
// seat that handles its won and lost bets by hand. It draws what the bet rules filled in
// Rules.SettleDialog, lets the user adjust the "Same Bet:" and "Bet:" lines and returns the
// button chosen; the rules store the choice and carry it out (AnswerSettleDialog).
#pragma once

#include <QDialog>
#include <array>

#include "core/Types.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct SettleDialogState;

class frmSettleBet : public QDialog {
    Q_OBJECT
public:
    explicit frmSettleBet(QWidget* parent = nullptr);

    // Fills the window from the state, lays it out and shows it modally; returns the button
    // clicked (0..6) with the choice part written back into the state.
    int ShowFor(SettleDialogState& state);

    std::array<QLabel*, 5> lblWonBet{};
    std::array<QLabel*, 5> lblWonBetType{};
    std::array<QPushButton*, 7> cmdHandle{};
    QPushButton* cmdMathOperator = nullptr;
    std::array<QLineEdit*, 7> txtModifyAmount{};   // [5], [6]
    std::array<QPushButton*, 7> cmdUnits{};        // [5], [6]

    // The window's tag: the bottom y of the lowest label row in use.
    int LabelBlockBottom() const { return labelBottom_; }
    int OperatorTag() const { return operatorTag_; }
    int UnitsTag(int box) const { return unitsTag_[box == 5 ? 0 : 1]; }

    // The clicks, as the buttons make them (public for the tests).
    void cmdMathOperator_Click();
    void cmdUnits_Click(int box);
    void cmdHandle_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void LayoutSettleBetForm(bool rebetEnabled);
    void ColorModifyAmount(int box);
    void AskToStopRolling();

    SettleDialogState* state_ = nullptr;
    int operatorTag_ = 0;
    std::array<int, 2> unitsTag_{};
    int labelBottom_ = 0;
    int chosen_ = 0;
};

// Installs the dialog as the bet rules' Winner dialog (RulesHooks.ShowSettleDialog).
void InstallSettleDialogWindow(QWidget* mainWindow);
