// The Sound page: the stick-person call set and the dice, check and win sounds found beside
// the program, a test button for each, switching off the auto-bet sounds or every game
// sound, and the volume bar (the program's own master volume).
#pragma once

#include <array>

#include "ui/config/ConfigPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

class SoundPage : public ConfigPage {
    Q_OBJECT
public:
    explicit SoundPage(frmConfigure* dialog);

    void LoadControls() override;

    QPushButton *cmdTestStickPerson = nullptr, *cmdTestDice = nullptr, *cmdTestChecks = nullptr, *cmdTestWin = nullptr;
    QComboBox *cmbStickPerson = nullptr, *cmbDiceSound = nullptr, *cmbCheckSound = nullptr, *cmbWinSound = nullptr;
    QCheckBox *chkAutoBetSounds = nullptr, *chkDisableAllSound = nullptr;
    QScrollBar* vsbVolume = nullptr;
    QLabel *lblVolume = nullptr, *lblMax = nullptr, *lblMin = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void EnableSoundControls();
};
