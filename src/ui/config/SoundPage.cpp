/*
 * Lets the user pick, test and silence the game's sounds and set the volume. The handlers write a
 * choice to Core, or to the master volume, as soon as it is made, so there is no later step that
 * gathers the controls' values. The test buttons read Core and therefore play the current
 * selection. LoadControls goes the other way, from Core to the controls, and blocks signals where
 * a half-filled control would write back.
 */
#include "ui/config/SoundPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "config/pages/SoundPageRules.h"
#include "core/CoreState.h"
#include "core/Types.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"

namespace {

// A test button and its list on one row.
void PlaceRow(int top, QPushButton* button, QComboBox* list)
{
    // The button covers x 160 to 240 and the list begins at 240, so their edges share a pixel
    // column.
    button->setGeometry(160, top, 81, 23);
    list->setGeometry(240, top, 97, 23);
}

// Fills a list with its items and selects the stored choice, or "< none >" when the choice
// lies beyond today's list; the choice is stored back as selected.
void FillSoundList(QComboBox* list, const std::vector<std::string>& counted, bool offerRandom, std::int32_t& choice)
{
    {
        // choice refers to the same Core field that the list's currentIndexChanged handler writes.
        // Unblocked, clearing and refilling would overwrite the stored choice before it is read
        // below.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& item : SoundListItems(counted, offerRandom)) list->addItem(QString::fromStdString(item));
    }
    // The count is taken after the refill, since the choice is fitted to the items now in the
    // list.
    choice = FittedSoundChoice(choice, list->count());
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(choice);
}

}  // namespace

SoundPage::SoundPage(frmConfigure* dialog) : ConfigPage(dialog, PageSound)
{
    cmdTestStickPerson = new QPushButton(QStringLiteral("StickPerson"), this);
    cmdTestDice = new QPushButton(QStringLiteral("Dice"), this);
    cmdTestChecks = new QPushButton(QStringLiteral("Checks"), this);
    cmdTestWin = new QPushButton(QStringLiteral("Win"), this);
    cmbStickPerson = new QComboBox(this);
    cmbDiceSound = new QComboBox(this);
    cmbCheckSound = new QComboBox(this);
    cmbWinSound = new QComboBox(this);
    PlaceRow(76, cmdTestStickPerson, cmbStickPerson);
    PlaceRow(108, cmdTestDice, cmbDiceSound);
    PlaceRow(140, cmdTestChecks, cmbCheckSound);
    PlaceRow(172, cmdTestWin, cmbWinSound);

    chkAutoBetSounds = new QCheckBox(QStringLiteral(" Disable Auto-Bet sounds"), this);
    chkAutoBetSounds->setGeometry(160, 222, 200, 20);
    chkDisableAllSound = new QCheckBox(QStringLiteral(" Disable all game sounds"), this);
    chkDisableAllSound->setGeometry(160, 246, 200, 20);
    QPalette red = chkDisableAllSound->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    chkDisableAllSound->setPalette(red);

    vsbVolume = new QScrollBar(Qt::Vertical, this);
    vsbVolume->setGeometry(392, 88, 17, 161);
    // The range must come before setValue: a scroll bar starts with a maximum of 99 and would cut
    // 255 down to it.
    vsbVolume->setRange(0, 255);
    vsbVolume->setInvertedAppearance(true);   // 255 at the top
    vsbVolume->setInvertedControls(true);
    vsbVolume->setSingleStep(10);
    vsbVolume->setPageStep(50);
    // valueChanged is connected further down, so this starting value doesn't reach the master
    // volume.
    vsbVolume->setValue(255);
    lblMax = new QLabel(QStringLiteral("max"), this);
    lblMax->setGeometry(380, 68, 41, 18);
    lblMax->setAlignment(Qt::AlignCenter);
    lblMin = new QLabel(QStringLiteral("min"), this);
    lblMin->setGeometry(380, 250, 41, 18);
    lblMin->setAlignment(Qt::AlignCenter);
    lblVolume = new QLabel(this);
    lblVolume->setGeometry(374, 98, 16, 141);
    lblVolume->setAlignment(Qt::AlignCenter);

    connect(cmbStickPerson, &QComboBox::currentIndexChanged, this, [](int i) { Core.StickCallSet = i; });
    connect(cmbDiceSound, &QComboBox::currentIndexChanged, this, [](int i) { Core.DiceSound = i; });
    connect(cmbCheckSound, &QComboBox::currentIndexChanged, this, [](int i) { Core.CheckSound = i; });
    connect(cmbWinSound, &QComboBox::currentIndexChanged, this, [](int i) { Core.WinSound = i; });
    connect(cmdTestStickPerson, &QPushButton::clicked, this, [] { PlayStickPersonTest(); });
    connect(cmdTestDice, &QPushButton::clicked, this, [] { PlayTestSound(Core.DiceSoundFiles, Core.DiceSound); });
    connect(cmdTestChecks, &QPushButton::clicked, this, [] { PlayTestSound(Core.CheckSoundFiles, Core.CheckSound); });
    connect(cmdTestWin, &QPushButton::clicked, this, [] { PlayTestSound(Core.WinSoundFiles, Core.WinSound); });
    connect(chkAutoBetSounds, &QCheckBox::toggled, this, [](bool on) { Core.DisableAutoBetSounds = Flag(on); });
    // Turning the box on or off also greys or frees the other controls at once.
    connect(chkDisableAllSound, &QCheckBox::toggled, this, [this](bool on) {
        Core.DisableAllSounds = Flag(on);
        EnableSoundControls();
    });
    connect(vsbVolume, &QScrollBar::valueChanged, this, [](int v) { SetMasterVolume(VolumeOfBar(v)); });
}

void SoundPage::LoadControls()
{
    lblVolume->setText(QStringLiteral("V\no\nl\nu\nm\ne"));
    FillSoundList(cmbStickPerson, Core.StickCallSets, false, Core.StickCallSet);
    FillSoundList(cmbDiceSound, Core.DiceSoundFiles, true, Core.DiceSound);
    FillSoundList(cmbCheckSound, Core.CheckSoundFiles, true, Core.CheckSound);
    FillSoundList(cmbWinSound, Core.WinSoundFiles, true, Core.WinSound);
    chkAutoBetSounds->setChecked(Core.DisableAutoBetSounds != 0);
    chkDisableAllSound->setChecked(Core.DisableAllSounds != 0);
    // Called directly because setChecked fires toggled just when the state changes; a box that
    // already matches Core would leave the controls as they were.
    EnableSoundControls();
    // The bar shows the volume as it stands; showing it changes nothing.
    const QSignalBlocker quiet(vsbVolume);
    vsbVolume->setValue(BarOfVolume(MasterVolume()));
}

// chkDisableAllSound is left out of the list, or it could not be switched off again once on. The
// volume bar stays usable too.
void SoundPage::EnableSoundControls()
{
    const bool on = Core.DisableAllSounds == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbStickPerson, cmbDiceSound, cmbCheckSound, cmbWinSound, chkAutoBetSounds,
                                                      cmdTestStickPerson, cmdTestDice, cmdTestChecks, cmdTestWin})
        w->setEnabled(on);
}

void SoundPage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    // The frame is measured from the outermost controls with a margin of 30, so it follows them
    // when they move: here it runs from 130, 46 to 439, 296.
    const int x1 = cmdTestStickPerson->x() - 30, y1 = cmdTestStickPerson->y() - 30;
    const int x2 = vsbVolume->x() + vsbVolume->width() + 30;
    const int y2 = chkDisableAllSound->y() + chkDisableAllSound->height() + 30;
    DrawFormBevel(painter, false, 2, x1, x2 - x1 + 1, y1, y2 - y1 + 1);
    painter.fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 1, y2 - 1)), QColor(0, 255, 255));
    painter.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel beyond the QRect, so a rectangle ending at
    // x2 - 1 puts its right line on x2, just outside the cyan fill.
    painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}
