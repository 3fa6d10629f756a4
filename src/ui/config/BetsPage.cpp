/*
 * Edits the bet limits, betting rules, vigorish and the bets that work on the come-out roll, and
 * applies each change at once to Rules, Game or Configure. The Build methods create the controls
 * and connect them, and LoadControls later fills them from the settings. Changes that can be
 * refused go through functions returning false, after which the handler puts the control back,
 * using Configure.FillingControls or restoring_ where its own correction must not count as input.
 * The two drop panels grow out of their headers when pressed and fold again when the focus moves
 * elsewhere in the window.
 */
#include "ui/config/BetsPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "config/ConfigureState.h"
#include "config/pages/BetsPageRules.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "ui/Focus.h"
#include "ui/TextBoxes.h"
#include "ui/config/DropPanel.h"
#include "ui/config/frmConfigure.h"

namespace {

QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, int height = 20,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(left, top, width, height);
    label->setAlignment(align);
    return label;
}

// A setting text box that stores its Money setting on every change.
QLineEdit* MoneyBox(QWidget* parent, int left, int top, int width, int maxLength, Money& setting)
{
    QLineEdit* box = MakeSettingBox(parent, left, top, width, 2, false, maxLength);
    // The setting is held by reference and must outlive the box. The handler also runs on setText,
    // so loading a value writes it back to the same setting.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, &setting](const QString& text) {
        setting = ConvertToCurrency(text.toStdString());
        ColorTextBoxBySign(box);
    });
    return box;
}

QCheckBox* FlagBox(QWidget* parent, const char* caption, int left, int top, int width)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setGeometry(left, top, width, 20);
    return box;
}

// Sets a button from code with FillingControls raised, so that handlers testing Filling() ignore
// it. The old value is put back afterwards, which keeps nested fills marked.
void SetChecked(QAbstractButton* button, bool on)
{
    const std::int32_t filling = Configure.FillingControls;
    Configure.FillingControls = FlagOn;
    button->setChecked(on);
    Configure.FillingControls = filling;
}

bool Filling() { return Configure.FillingControls != 0; }

} // namespace

BetsPage::BetsPage(frmConfigure* dialog) : ConfigPage(dialog, PageBets)
{
    BuildLimits();
    BuildRules();
    // The panels last, so that they open over the controls below them.
    BuildVigorish();
    BuildComeOutPanel();
    // Connected last because FocusMoved uses both panels, which must exist by then. The signal
    // covers the whole application; naming this page as context ends the connection when the page
    // goes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void BetsPage::BuildLimits()
{
    Label(this, "Limits", 16, 2, 250, 18, Qt::AlignCenter);
    picMinMax = MakeCyanBox(this, 16, 22, 250, 262);
    // Box is the address of a member pointer, so the loops can create each box and store it in its
    // member in one step.
    struct Row {
        const char* Caption;
        QLineEdit** Box;
        Money* Setting;
    };
    const Row rows[] = {
        {"Minimum bet", &txtMinPlacardBet, &Rules.MinBet},
        {"Maximum bet", &txtMaxPlacardBet, &Rules.MaxBet},
        {"Min prop bet", &txtMinPlacardPropBet, &Rules.MinPropBet},
        {"Max prop bet payoff", &txtMaxPropBetPayoff, &Rules.MaxPropBetPayoff},
        {"Max odds bet", &txtMaxOddsBet, &Rules.MaxOddsBet},
    };
    // Steps of 26 put the five rows at 8, 34, 60, 86 and 112, which leaves 138 free for the odds
    // rows.
    int y = 8;
    for (const Row& row : rows) {
        Label(picMinMax, row.Caption, 8, y, 142, 21, Qt::AlignRight | Qt::AlignVCenter);
        *row.Box = MoneyBox(picMinMax, 156, y, 80, 7, *row.Setting);
        y += 26;
    }
    Label(picMinMax, "Odds allowed:", 8, 138, 70, 36)->setWordWrap(true);
    const Row odds[] = {
        {"4 and 10", &txtOddsAllowed410, &Rules.OddsAllowed410},
        {"5 and 9", &txtOddsAllowed59, &Rules.OddsAllowed59},
        {"6 and 8", &txtOddsAllowed68, &Rules.OddsAllowed68},
    };
    y = 138;
    // These rows stand at 138, 162 and 186, ending above the method caption at 212.
    for (const Row& row : odds) {
        Label(picMinMax, row.Caption, 80, y, 70, 21, Qt::AlignRight | Qt::AlignVCenter);
        *row.Box = MoneyBox(picMinMax, 156, y, 44, 4, *row.Setting);
        Label(picMinMax, "X", 204, y, 20, 21);
        y += 24;
    }
    Label(picMinMax, "Odds calculation method:", 8, 212, 230, 18);
    cmbOddsCalcMethod = new QComboBox(picMinMax);
    cmbOddsCalcMethod->setGeometry(8, 232, 228, 22);
    // The position in this list is the value stored in Rules.OddsCalcMethod, so new entries belong
    // at the end, and the range check in LoadControls must grow with them.
    for (const char* item : {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push", "X Flat w/ Color Push",
                             "X Flat - Single Odds", "Flat - Single Odds X"})
        cmbOddsCalcMethod->addItem(QString::fromLatin1(item));
    // activated reports the user's choice only, so setting the index while loading does not write
    // to the rule.
    connect(cmbOddsCalcMethod, &QComboBox::activated, this, [](int index) { Rules.OddsCalcMethod = index; });

    Label(this, "Don't Pass / Don't Come", 16, 294, 250, 18, Qt::AlignCenter);
    picBar212 = MakeCyanBox(this, 16, 314, 250, 34);
    auto* group = new QButtonGroup(this);
    const char* captions[2] = {" Bar 2", " Bar 12"};
    for (int i = 0; i < 2; ++i) {
        optBarDont[i] = new QRadioButton(QString::fromLatin1(captions[i]), picBar212);
        optBarDont[i]->setGeometry(30 + i * 110, 7, 90, 20);
        group->addButton(optBarDont[i], i);
        connect(optBarDont[i], &QRadioButton::clicked, this, [i] {
            if (Filling()) return;
            Rules.BarredNumber = i == 0 ? 2 : 12;
            frmConfigure::RedrawTable();
        });
    }
    // Gives the pair a choice from the start; LoadControls then selects by BarredNumber, and only
    // for 2 or 12.
    optBarDont[1]->setChecked(true);
}

void BetsPage::BuildRules()
{
    const int left = 292, width = 270;
    cmbBetNeededToShoot = new QComboBox(this);
    cmbBetNeededToShoot->setGeometry(left, 92, width, 22);
    // The index is the stored rule: 0 for no bet, 1 for a line bet, 2 for any bet.
    for (const char* item : {"No bets required to shoot", "Line bet required to shoot", "Any bet required to shoot"})
        cmbBetNeededToShoot->addItem(QString::fromLatin1(item));
    connect(cmbBetNeededToShoot, &QComboBox::activated, this, [](int index) { Rules.BetNeededToShoot = index; });

    chkAllowPutBets = FlagBox(this, " Allow \"Put\" bets", left, 126, width);
    // toggled also fires when LoadControls sets the box, which merely stores the state just read.
    connect(chkAllowPutBets, &QCheckBox::toggled, this, [](bool on) { Rules.AllowPutBets = Flag(on); });
    chkReturnAbandonedBets = FlagBox(this, " Return abandoned contract bets", left, 148, width);
    connect(chkReturnAbandonedBets, &QCheckBox::toggled, this, [](bool on) { Configure.ReturnAbandonedBets = Flag(on); });

    // A single ampersand would mark a shortcut key; the doubled one shows as one character.
    chkUseBig68 = FlagBox(this, " Use Big 6 && 8 bets", left, 184, width);
    chkUseSpecialPropBets = FlagBox(this, " Use special prop bets", left, 206, width);
    chkUseMidwayBet = FlagBox(this, " Use Midway bet", left, 228, width);
    chkUseFireBet = FlagBox(this, " Use Fire bet", left, 250, 120);
    lblMaxFireBet = Label(this, "Max", left + 124, 250, 32);
    txtMaxFireBet = MoneyBox(this, left + 158, 249, 70, 7, Rules.MaxFireBet);
    const std::pair<QCheckBox*, OptionalBet> options[] = {
        {chkUseBig68, OptionalBet::Big6And8},
        {chkUseSpecialPropBets, OptionalBet::SpecialProps},
        {chkUseMidwayBet, OptionalBet::Midway},
        {chkUseFireBet, OptionalBet::Fire},
    };
    // Uses clicked, so loading does not pass through SetOptionalBet. The pointer and the bet are
    // copied into the handler, as the local table is gone when it runs.
    for (const auto& [box, bet] : options)
        connect(box, &QCheckBox::clicked, this, [this, box = box, bet = bet] { OptionalBetClicked(static_cast<int>(bet), box); });
}

void BetsPage::OptionalBetClicked(int which, QCheckBox* box)
{
    if (Filling()) return;
    const auto bet = static_cast<OptionalBet>(which);
    // On refusal the tick goes back on, and neither the Fire limit's visibility nor the table is
    // touched.
    if (!SetOptionalBet(bet, box->isChecked())) {
        SetChecked(box, true);
        return;
    }
    // Fire is the one optional bet with a limit of its own on this page, shown only while the bet
    // is in use.
    if (bet == OptionalBet::Fire) {
        txtMaxFireBet->setVisible(box->isChecked());
        lblMaxFireBet->setVisible(box->isChecked());
    }
    frmConfigure::RedrawTable();
}

// --- Working on the come-out roll ---------------------------------------------------------

void BetsPage::BuildComeOutPanel()
{
    const QString tag = QStringLiteral("WorkOnComeOut");
    picWorkOnComeout = new DropPanel(this, QStringLiteral("Working on the come-out roll"), tag);
    picWorkOnComeout->setGeometry(292, 22, 270, DropPanel::HeaderHeight);
    lstWorkOnComeOut = new QListWidget(picWorkOnComeout);
    // Several items can be selected, and the buttons below act on all of them together.
    lstWorkOnComeOut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstWorkOnComeOut->setGeometry(8, DropPanel::HeaderHeight + 4, 254, 196);
    picWorkOnComeout->Adopt(lstWorkOnComeOut);
    cmdWorkingYes = new QPushButton(QStringLiteral("&Yes"), picWorkOnComeout);
    cmdWorkingNo = new QPushButton(QStringLiteral("&No"), picWorkOnComeout);
    cmdWorkingSelectAll = new QPushButton(QStringLiteral("S&elect All"), picWorkOnComeout);
    cmdWorkingDefault = new QPushButton(QStringLiteral("De&fault"), picWorkOnComeout);
    // The list ends 200 pixels below the header, so the first button row starts 6 pixels under it.
    const int top = DropPanel::HeaderHeight + 206;
    cmdWorkingYes->setGeometry(8, top, 123, 24);
    cmdWorkingNo->setGeometry(139, top, 123, 24);
    cmdWorkingSelectAll->setGeometry(8, top + 28, 123, 24);
    cmdWorkingDefault->setGeometry(139, top + 28, 123, 24);
    for (QWidget* w : {static_cast<QWidget*>(cmdWorkingYes), static_cast<QWidget*>(cmdWorkingNo),
                       static_cast<QWidget*>(cmdWorkingSelectAll), static_cast<QWidget*>(cmdWorkingDefault)}) {
        picWorkOnComeout->Adopt(w);
        // Hidden until the panel opens, which also keeps the Tab key from reaching controls inside
        // a folded panel.
        w->hide();
    }
    lstWorkOnComeOut->hide();

    auto selectedSlots = [this] {
        std::vector<BetSlot> chosen;
        // The slot comes from the item's data, since neither its row nor its text is a slot
        // number.
        for (QListWidgetItem* item : lstWorkOnComeOut->selectedItems()) chosen.push_back(item->data(Qt::UserRole).toInt());
        return chosen;
    };
    // The items show the table's values after each change; the selection stays.
    auto showValues = [this] {
        for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
            QListWidgetItem* item = lstWorkOnComeOut->item(i);
            const BetSlot slot = item->data(Qt::UserRole).toInt();
            // Read back from Game rather than assumed from the button pressed, so an item shows
            // what was really stored.
            item->setText(QString::fromStdString(YesNoItemText(slot, Game.WorksOnComeOut[SeatSlotIndex(0, slot)] == 1)));
        }
    };
    // The two helper lambdas are copied into the handler because they are locals of this method.
    // Focus then returns to the list, so the keyboard can go on from there.
    connect(cmdWorkingYes, &QPushButton::clicked, this, [=, this] {
        SetWorksOnComeOut(selectedSlots(), true);
        showValues();
        lstWorkOnComeOut->setFocus();
    });
    connect(cmdWorkingNo, &QPushButton::clicked, this, [=, this] {
        SetWorksOnComeOut(selectedSlots(), false);
        showValues();
        lstWorkOnComeOut->setFocus();
    });
    connect(cmdWorkingDefault, &QPushButton::clicked, this, [=, this] {
        RestoreWorksOnComeOut(selectedSlots());
        showValues();
        lstWorkOnComeOut->setFocus();
    });
    connect(cmdWorkingSelectAll, &QPushButton::clicked, this, [this] {
        lstWorkOnComeOut->selectAll();
        lstWorkOnComeOut->setFocus();
    });
    // A double click flips each selected item by what it says now. Both lists are complete before
    // anything is set: items reading yes, no, yes put two slots in the list to switch off and one
    // in the list to switch on.
    connect(lstWorkOnComeOut, &QListWidget::itemDoubleClicked, this, [=, this] {
        std::vector<BetSlot> yes, no;
        for (QListWidgetItem* item : lstWorkOnComeOut->selectedItems())
            (ItemSaysYes(item->text().toStdString()) ? no : yes).push_back(item->data(Qt::UserRole).toInt());
        SetWorksOnComeOut(no, false);
        SetWorksOnComeOut(yes, true);
        showValues();
    });
    picWorkOnComeout->Pressed = [this](int y) { PressComeOutPanel(y); };
}

void BetsPage::FillComeOutList()
{
    // The list is rebuilt from the current values, which also drops any selection left from the
    // last time.
    lstWorkOnComeOut->clear();
    for (BetSlot slot : ComeOutListSlots()) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(YesNoItemText(slot, Game.WorksOnComeOut[SeatSlotIndex(0, slot)] == 1)));
        item->setData(Qt::UserRole, slot);
        lstWorkOnComeOut->addItem(item);
    }
}

void BetsPage::PressComeOutPanel(int y)
{
    // A folded panel opens wherever it is pressed. An open one folds only on its header; a press
    // lower down refills the list and leaves it open.
    if (!picWorkOnComeout->Expanded() || y >= DropPanel::HeaderHeight) {
        FillComeOutList();
        // The height follows the last button row plus its left margin and 2 pixels: 234 + 24 + 8 +
        // 2 gives 268 below the header's top offset, HeaderHeight.
        picWorkOnComeout->resize(picWorkOnComeout->width(),
                                 cmdWorkingSelectAll->y() + cmdWorkingSelectAll->height() + cmdWorkingSelectAll->x() + 2);
        picWorkOnComeout->raise();
        for (QWidget* w : {static_cast<QWidget*>(lstWorkOnComeOut), static_cast<QWidget*>(cmdWorkingYes),
                           static_cast<QWidget*>(cmdWorkingNo), static_cast<QWidget*>(cmdWorkingSelectAll),
                           static_cast<QWidget*>(cmdWorkingDefault)})
            w->show();
    } else {
        CollapseComeOut();
    }
    // The page paints the bevel around the panel, so a new panel size needs a repaint of the page.
    update();
}

void BetsPage::CollapseComeOut()
{
    // Makes the call harmless on a folded panel, so callers need not check first.
    if (!picWorkOnComeout->Expanded()) return;
    // Done before the hiding below, because Qt moves the focus on to another widget when the one
    // holding it is hidden.
    TakeFocusFrom(picWorkOnComeout, picWorkOnComeout);   // the header keeps the keys
    picWorkOnComeout->resize(picWorkOnComeout->width(), DropPanel::HeaderHeight);
    for (QWidget* w : {static_cast<QWidget*>(lstWorkOnComeOut), static_cast<QWidget*>(cmdWorkingYes),
                       static_cast<QWidget*>(cmdWorkingNo), static_cast<QWidget*>(cmdWorkingSelectAll),
                       static_cast<QWidget*>(cmdWorkingDefault)})
        w->hide();
    update();
}

// A press on the dialog's bare surface may leave the focus where it was, so FocusMoved alone would
// not fold this panel.
void BetsPage::DialogSurfacePressed() { CollapseComeOut(); }

// --- Vigorish -----------------------------------------------------------------------------

void BetsPage::BuildVigorish()
{
    picVigorish = new DropPanel(this, QStringLiteral("Vigorish"), QStringLiteral("Vigorish"));
    picVigorish->setGeometry(292, 56, 270, DropPanel::HeaderHeight);
    picLayVig = BuildVigSection(true);
    picBuyVig = BuildVigSection(false);
    picLayVig->move(0, DropPanel::HeaderHeight);
    // The sections overlap by 2 pixels: each is 74 high, so the Buy section starts 72 below the
    // Lay section.
    picBuyVig->move(0, DropPanel::HeaderHeight + picLayVig->height() - 2);
    picLayVig->hide();
    picBuyVig->hide();
    // The press position is ignored, unlike in the come-out panel, so a reported press always
    // switches between open and folded.
    picVigorish->Pressed = [this](int) { ToggleVigorish(); };
    picVigorish->FocusGained = [this] { CollapseComeOut(); };
}

// Builds the same set of controls for Lay or Buy bets and stores them in the members of that kind.
// The handlers keep the kind, so one body serves both; the caller places the section and hides it.
QWidget* BetsPage::BuildVigSection(bool lay)
{
    const VigKind kind = lay ? VigKind::Lay : VigKind::Buy;
    auto* section = new QWidget(picVigorish);
    section->resize(270, 74);
    picVigorish->Adopt(section);
    Label(section, lay ? "Lay bets" : "Buy bets", 8, 4, 66, 20);
    QLineEdit* pct = MakeSettingBox(section, 74, 4, 36, 2, false, 3);
    Label(section, "%", 113, 4, 14, 20);
    auto* rounding = new QComboBox(section);
    rounding->setGeometry(128, 4, 136, 22);
    for (const char* item : {"Rounded normally", "Rounded down", "Rounded up"}) rounding->addItem(QString::fromLatin1(item));
    auto* group = new QButtonGroup(section);
    // Must be a reference to the member array: the click handlers below capture it and use it long
    // after this method has returned.
    std::array<QRadioButton*, 2>& options = lay ? optLayVig : optBuyVig;
    const char* captions[2][2] = {{" Charge all Buy bets", " Charge winning Buy bets only"},
                                  {" Charge all Lay bets", " Charge winning Lay bets only"}};
    for (int i = 0; i < 2; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[lay ? 1 : 0][i]), section);
        options[i]->setGeometry(8, 30 + i * 20, 254, 20);
        group->addButton(options[i], i);
        picVigorish->Adopt(options[i]);
    }
    // Charging all bets is the starting choice; LoadControls picks the second button when the
    // stored flag is 0.
    options[0]->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(pct), static_cast<QWidget*>(rounding)}) picVigorish->Adopt(w);
    (lay ? txtLayVigPct : txtBuyVigPct) = pct;
    (lay ? cmbRoundLayVig : cmbRoundBuyVig) = rounding;

    connect(pct, &QLineEdit::textChanged, this, [this, pct, kind](const QString& text) {
        // Colouring comes before the guard so that loaded and restored texts are coloured too.
        ColorTextBoxBySign(pct);
        if (Filling() || restoring_) return;
        if (ChangeVigRate(kind, VigRateOfText(text.toStdString()))) return;
        // Refused: the previous rate is back; its text with it, selected.
        restoring_ = true;
        // setText runs this handler again, and restoring_ makes that inner run stop before it asks
        // for another rate change.
        pct->setText(QString::fromStdString(VigRateText(kind == VigKind::Buy ? Rules.BuyVigRate : Rules.LayVigRate)));
        restoring_ = false;
        pct->selectAll();
    });
    connect(rounding, &QComboBox::activated, this, [this, rounding, kind](int index) {
        if (Filling() || restoring_) return;
        // The index is the rounding value itself: 0 normal, 1 down, 2 up. If refused, the box goes
        // back to the value still held in Rules.
        if (ChangeVigRounding(kind, index)) return;
        restoring_ = true;
        rounding->setCurrentIndex(kind == VigKind::Buy ? Rules.BuyVigRounding : Rules.LayVigRounding);
        restoring_ = false;
    });
    for (int i = 0; i < 2; ++i)
        connect(options[i], &QRadioButton::clicked, this, [this, kind, i, &options] {
            if (Filling() || restoring_) return;
            // Button 0 means the charge falls on all bets, so i == 0 is passed as the new flag.
            if (ChangeVigOnAllBets(kind, i == 0)) return;
            restoring_ = true;
            // After a refusal the stored flag decides which button is shown, whichever one was
            // clicked.
            const bool onAll = (kind == VigKind::Buy ? Rules.BuyVigOnAllBets : Rules.LayVigOnAllBets) != 0;
            options[onAll ? 0 : 1]->setChecked(true);
            restoring_ = false;
        });
    return section;
}

void BetsPage::ToggleVigorish()
{
    if (picVigorish->Expanded()) {
        TakeFocusFrom(picVigorish, picVigorish);
        picVigorish->resize(picVigorish->width(), DropPanel::HeaderHeight);
        picLayVig->hide();
        picBuyVig->hide();
    } else {
        // Both sections less their overlap: 74 + 74 - 2 gives 146 pixels under the header.
        picVigorish->resize(picVigorish->width(), picBuyVig->height() + DropPanel::HeaderHeight + picLayVig->height() - 2);
        picVigorish->raise();
        picLayVig->show();
        picBuyVig->show();
    }
    update();
}

void BetsPage::FocusMoved(QWidget* now)
{
    // No focus at all, or focus in another window, leaves the panels open, so switching windows or
    // answering a message does not fold them.
    if (!now || now->window() != window()) return;
    // The Expanded test matters because ToggleVigorish would open a folded panel.
    if (picVigorish->Expanded() && !picVigorish->Owns(now)) ToggleVigorish();
    if (picWorkOnComeout->Expanded() && !picWorkOnComeout->Owns(now)) CollapseComeOut();
}

// --- Loading, focus, painting ---------------------------------------------------------------

void BetsPage::LoadControls()
{
    // The values are copied into the table before the first setText, whose handler writes to the
    // same settings.
    const std::pair<QLineEdit*, Money> boxes[] = {
        {txtMinPlacardBet, Rules.MinBet},           {txtMaxPlacardBet, Rules.MaxBet},
        {txtMinPlacardPropBet, Rules.MinPropBet},   {txtMaxPropBetPayoff, Rules.MaxPropBetPayoff},
        {txtMaxOddsBet, Rules.MaxOddsBet},          {txtOddsAllowed410, Rules.OddsAllowed410},
        {txtOddsAllowed59, Rules.OddsAllowed59},    {txtOddsAllowed68, Rules.OddsAllowed68},
        {txtMaxFireBet, Rules.MaxFireBet},
    };
    for (const auto& [box, value] : boxes) {
        box->setText(PlainText(value));
        // Needed although the handler colours too: a text equal to the one already shown emits no
        // change.
        ColorTextBoxBySign(box);
    }
    const int method = Rules.OddsCalcMethod;
    // An unknown method is shown as the first entry, while the stored rule stays as it is.
    cmbOddsCalcMethod->setCurrentIndex(method >= 0 && method <= 5 ? method : 0);
    const int needed = Rules.BetNeededToShoot;
    cmbBetNeededToShoot->setCurrentIndex(needed >= 0 && needed <= 2 ? needed : 0);
    if (Rules.BarredNumber == 2) optBarDont[0]->setChecked(true);
    if (Rules.BarredNumber == 12) optBarDont[1]->setChecked(true);
    chkAllowPutBets->setChecked(Rules.AllowPutBets != 0);
    chkReturnAbandonedBets->setChecked(Configure.ReturnAbandonedBets != 0);
    chkUseBig68->setChecked(Game.UseBig6And8 != 0);
    chkUseSpecialPropBets->setChecked(Rules.UseSpecialPropBets != 0);
    chkUseMidwayBet->setChecked(Game.UseMidwayBet != 0);
    chkUseFireBet->setChecked(Game.UseFireBet != 0);
    // Set directly because OptionalBetClicked, which otherwise shows and hides these two, does not
    // run on setChecked.
    txtMaxFireBet->setVisible(Game.UseFireBet != 0);
    lblMaxFireBet->setVisible(Game.UseFireBet != 0);

    // A changed text here reaches ChangeVigRate unless FillingControls is raised, and this method
    // does not raise it.
    txtBuyVigPct->setText(QString::fromStdString(VigRateText(Rules.BuyVigRate)));
    txtLayVigPct->setText(QString::fromStdString(VigRateText(Rules.LayVigRate)));
    auto rounding = [](std::int32_t value) { return value >= 0 && value <= 2 ? value : 0; };
    cmbRoundBuyVig->setCurrentIndex(rounding(Rules.BuyVigRounding));
    cmbRoundLayVig->setCurrentIndex(rounding(Rules.LayVigRounding));
    if (Rules.BuyVigOnAllBets == 0) optBuyVig[1]->setChecked(true);
    if (Rules.LayVigOnAllBets == 0) optLayVig[1]->setChecked(true);
}

// Moves the user to the box at fault after a failed check. Four limit fields are known here; for
// other fields it returns and leaves the focus alone.
void BetsPage::FocusField(const ConfigProblem& problem)
{
    QLineEdit* box = nullptr;
    switch (problem.Field) {
    case ConfigField::MinBet: box = txtMinPlacardBet; break;
    case ConfigField::MinPropBet: box = txtMinPlacardPropBet; break;
    case ConfigField::MaxBet: box = txtMaxPlacardBet; break;
    case ConfigField::MaxFireBet: box = txtMaxFireBet; break;
    default: return;
    }
    box->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, typing replaces the rejected value.
    box->selectAll();
}

void BetsPage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    // Uses the panels' present size, so each method that resizes one ends with update(). The casts
    // give the list a single pointer type.
    for (QWidget* box : {picMinMax, picBar212, static_cast<QWidget*>(picWorkOnComeout), static_cast<QWidget*>(picVigorish)})
        BevelAround(painter, box);
}
