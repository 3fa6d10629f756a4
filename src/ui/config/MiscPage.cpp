/*
 * Lays out the notice, printing, mouse and random-generator controls and ties them to the
 * program's settings. The generator, seeding, colour and mouse controls act at once, writing to
 * the shared Dice and Core state or through SetColorPrinting, while the notice boxes have no
 * handler and are read when the closing inputs are gathered. The constructor builds the widgets
 * and connects them last; LoadControls then copies the settings in, which can itself fire those
 * handlers.
 */
#include "ui/config/MiscPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "config/pages/MiscPageRules.h"
#include "core/CoreState.h"
#include "core/Types.h"
#include "dice/DiceState.h"

namespace {

QLabel* Heading(QWidget* parent, const char* text, int left, int top, int width)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(left, top, width, 18);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QCheckBox* Box(QWidget* parent, const char* caption, int left, int top, int width)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setGeometry(left, top, width, 20);
    return box;
}

// An item's position is the value stored in Dice.RngChoice, so reordering the list changes what a
// stored choice means: a choice of 4 shows "RNG #5".
const char* const GeneratorItems[RngKindCount] = {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5",
                                                  "RNG #6 (#1 and #5)", "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)"};
// Entry i stands for bit i of Core.NoticeMask, so the order must stay in step with the mask.
const char* const NoticeCaptions[5] = {" Actions not allowed", " Betting limits reached", " Charges and/or change",
                                       " Auto-Bet messages normal play", " Auto-Bet messages Hyper-Drive"};

}  // namespace

MiscPage::MiscPage(frmConfigure* dialog) : ConfigPage(dialog, PageMisc)
{
    Heading(this, "Notices", 48, 40, 235);
    picNotices = MakeCyanBox(this, 48, 56, 235, 169);
    static constexpr int NoticeTops[5] = {10, 40, 72, 104, 136};
    for (int i = 0; i < 5; ++i) chkNotify[i] = Box(picNotices, NoticeCaptions[i], 16, NoticeTops[i], 215);
    chkColorPrint = Box(this, " Color printer", 64, 240, 200);
    chkSnapMouse = Box(this, " Snap mouse-pointer", 64, 272, 200);

    Heading(this, "Random Number Generator", 336, 40, 187);
    picRNG = MakeCyanBox(this, 336, 56, 187, 209);
    cmbRNG = new QComboBox(picRNG);
    cmbRNG->setGeometry(16, 10, 153, 22);
    for (const char* item : GeneratorItems) cmbRNG->addItem(QString::fromLatin1(item));
    auto* group = new QButtonGroup(this);
    optSeedRNG[0] = new QRadioButton(QStringLiteral(" Seed normally"), picRNG);
    optSeedRNG[1] = new QRadioButton(QStringLiteral(" User seed"), picRNG);
    for (int i = 0; i < 2; ++i) {
        optSeedRNG[i]->setGeometry(40, 40 + 24 * i, 140, 20);
        group->addButton(optSeedRNG[i], i);
    }
    // Checked before the handlers are connected, so building the page leaves Dice.UseUserSeed
    // alone.
    optSeedRNG[0]->setChecked(true);
    cmdSeedRNG = new QPushButton(QStringLiteral("Seed RNG now"), picRNG);
    cmdSeedRNG->setGeometry(16, 88, 153, 25);
    chkReSeed = Box(picRNG, " Re-seed new sessions", 16, 128, 165);
    Heading(picRNG, "Last entered seed:", 0, 160, 187);
    lblLastSeed = Heading(picRNG, "", 0, 184, 187);
    QPalette purple = lblLastSeed->palette();
    purple.setColor(QPalette::WindowText, QColor(192, 0, 192));
    lblLastSeed->setPalette(purple);

    connect(cmbRNG, &QComboBox::currentIndexChanged, this, [this](int index) { GeneratorChosen(index); });
    connect(optSeedRNG[1], &QRadioButton::toggled, this, [](bool on) { Dice.UseUserSeed = Flag(on); });
    connect(cmdSeedRNG, &QPushButton::clicked, this, [this] {
        // Without a successful seeding the label keeps its text and no message follows.
        if (!SeedGeneratorNow()) return;
        lblLastSeed->setText(QString::fromStdString(LastSeedText()));
        TellGeneratorSeeded();
    });
    connect(chkReSeed, &QCheckBox::toggled, this, [](bool on) { Dice.ReseedNewSessions = Flag(on); });
    connect(chkColorPrint, &QCheckBox::toggled, this, [](bool on) { SetColorPrinting(on); });
    connect(chkSnapMouse, &QCheckBox::toggled, this, [](bool on) { Core.SnapMouse = Flag(on); });
}

void MiscPage::GeneratorChosen(int index)
{
    if (index < 0) return;
    // Passing an unusable choice back to the combo box fires currentIndexChanged, which calls this
    // method again with the fallback; that nested call stores it.
    const std::int32_t usable = GeneratorAfterFallback(index);
    if (usable != index) {
        cmbRNG->setCurrentIndex(usable);   // chosen again, as the generator that is there
        return;
    }
    Dice.RngChoice = usable;
}

void MiscPage::LoadControls()
{
    // A stored choice outside 0 to RngKindCount - 1 falls back to the first generator.
    const std::int32_t choice = Dice.RngChoice >= 0 && Dice.RngChoice < RngKindCount ? Dice.RngChoice : 0;
    {
        // The blocker ends with its block, before GeneratorChosen runs: a fallback there relies on
        // the combo box's signal to get stored. The direct call is needed because an unchanged
        // index sends no signal.
        const QSignalBlocker quiet(cmbRNG);
        cmbRNG->setCurrentIndex(choice);
    }
    GeneratorChosen(choice);
    optSeedRNG[Dice.UseUserSeed != 0 ? 1 : 0]->setChecked(true);
    // Written explicitly since toggled stays silent when the button already had this state; the
    // flag always ends up matching the button.
    Dice.UseUserSeed = Flag(optSeedRNG[1]->isChecked());
    chkReSeed->setChecked(Dice.ReseedNewSessions != 0);
    lblLastSeed->setText(QString::fromStdString(LastSeedText()));
    // Box i shows bit i: a mask of 5 (binary 00101) ticks boxes 0 and 2.
    for (int i = 0; i < 5; ++i) chkNotify[i]->setChecked((Core.NoticeMask & (1 << i)) != 0);
    chkColorPrint->setChecked(ColorPrinting());
    SetColorPrinting(chkColorPrint->isChecked());
    chkSnapMouse->setChecked(Core.SnapMouse != 0);
}

void MiscPage::GatherClosingInputs(ConfigClosingInputs& inputs)
{
    inputs.HasNoticeBoxes = true;
    for (int i = 0; i < 5; ++i) inputs.NoticeBoxes[i] = chkNotify[i]->isChecked();
}

void MiscPage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    BevelAround(painter, picNotices);
    BevelAround(painter, picRNG);
}
