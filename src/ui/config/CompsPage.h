// The Comps page: which bets count for comps, the basis and rate of the comps, and whether
// they are figured with the true dice probabilities.
#pragma once

#include <array>

#include "ui/config/ConfigPage.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class CompsPage : public ConfigPage {
    Q_OBJECT
public:
    explicit CompsPage(frmConfigure* dialog);

    void LoadControls() override;

    QWidget* picCompList = nullptr;
    QListWidget* lstCompBets = nullptr;
    QPushButton *cmdYes = nullptr, *cmdNo = nullptr, *cmdSelectAll = nullptr, *cmdDefault = nullptr;
    std::array<QRadioButton*, 3> optBaseComps{};
    QCheckBox* chkCompsUseTrueProbs = nullptr;
    QLineEdit* txtCompRate = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FillCompBetsList();
    void StoreCompBetsFromList();
};
