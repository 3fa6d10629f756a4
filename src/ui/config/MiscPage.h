// The Misc. page: which classes of notices the program shows, colour printing, pointer
// snapping, and the random number generator with its seeding.
#pragma once

#include <array>

#include "ui/config/ConfigPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class MiscPage : public ConfigPage {
    Q_OBJECT
public:
    explicit MiscPage(frmConfigure* dialog);

    void LoadControls() override;
    void GatherClosingInputs(ConfigClosingInputs& inputs) override;

    QWidget* picNotices = nullptr;
    std::array<QCheckBox*, 5> chkNotify{};
    QCheckBox *chkColorPrint = nullptr, *chkSnapMouse = nullptr;
    QWidget* picRNG = nullptr;
    QComboBox* cmbRNG = nullptr;
    std::array<QRadioButton*, 2> optSeedRNG{};
    QPushButton* cmdSeedRNG = nullptr;
    QCheckBox* chkReSeed = nullptr;
    QLabel* lblLastSeed = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void GeneratorChosen(int index);
};
