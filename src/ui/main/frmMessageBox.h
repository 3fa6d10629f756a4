// The program's message and input box window (frmMsg of the engine's ShowMessageBox): a white,
// fixed dialog laid out from the message's flags, with up to five buttons, up to two input
// boxes, a picture, the "Hide" box and a drop-down list. Created afresh for every message.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/MessageBox.h"

class frmMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMessageBox(MessageBoxState& state, QWidget* parent = nullptr);

    // The controls, for tests and for the few callers that look at them.
    QLabel* lblMsg = nullptr;
    QLabel* picDice = nullptr;
    QLabel* picDisplay = nullptr;
    std::array<QPushButton*, ButtonCount> cmdButton{};
    std::array<QLineEdit*, 2> txtInput{};
    QCheckBox* chkHide = nullptr;
    QComboBox* cmbUser = nullptr;

    // Presses cmdButton(k) as a click would.
    void PressButton(int k);
    // The closing of a modeless box by its caller.
    void CloseFromCaller();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void LayOut();
    void AskToStop();
    void FinishClosing();
    void SnapPointerTo(QPushButton* button);

    MessageBoxState& state_;
    bool closing_ = false;
};

// Installs the window as the engine's message presenter (modal and modeless).
void InstallMessageBoxPresenter();
