/*
 * Edits the settings that decide which bets earn comps and how the comps are worked out, writing
 * each change straight into Rules with no separate apply step. The bet list is the working copy of
 * the bet choices: an item's text holds its yes or no, and its user data holds the bet slot. The
 * buttons and a double click rewrite the texts of the selected items, and then the stored set is
 * rebuilt from the whole list. Loading goes the other way, from Rules into the controls, and the
 * change handlers may run while it does.
 */
#include "ui/config/CompsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "config/pages/BankrollCompsRules.h"
#include "config/pages/BetsPageRules.h"
#include "core/Amounts.h"
#include "core/Types.h"
#include "rules/Comps.h"
#include "rules/RulesState.h"
#include "ui/TextBoxes.h"

CompsPage::CompsPage(frmConfigure* dialog) : ConfigPage(dialog, PageComps)
{
    picCompList = MakeCyanBox(this, 16, 16, 250, 330);
    auto* heading = new QLabel(QStringLiteral("Bets figured in comps"), picCompList);
    heading->setGeometry(0, 4, 250, 20);
    heading->setAlignment(Qt::AlignCenter);
    lstCompBets = new QListWidget(picCompList);
    lstCompBets->setObjectName(QStringLiteral("lstCompBets"));
    lstCompBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdYes = new QPushButton(QStringLiteral("Yes"), picCompList);
    cmdNo = new QPushButton(QStringLiteral("No"), picCompList);
    cmdSelectAll = new QPushButton(QStringLiteral("Select All"), picCompList);
    cmdDefault = new QPushButton(QStringLiteral("Default"), picCompList);
    // The buttons are placed before the list because the list takes its height from cmdYes: 266 -
    // 8 - 26 = 232 pixels, so it runs from 26 to 258.
    cmdYes->setGeometry(10, 266, 111, 24);
    cmdNo->setGeometry(129, 266, 111, 24);
    cmdSelectAll->setGeometry(10, 296, 111, 24);
    cmdDefault->setGeometry(129, 296, 111, 24);
    // The list ends 8 pixels above the Yes button.
    lstCompBets->setGeometry(10, 26, 230, cmdYes->y() - 8 - 26);

    // Applies one rule to every selected item and then stores the list. The rule gets the slot and
    // the answer now shown; the three answer buttons ignore that answer, and the double click
    // inverts it. The connections below capture this closure by value, since the local is gone
    // once the constructor returns.
    auto setSelected = [this](const std::function<bool(BetSlot, bool)>& yes) {
        for (QListWidgetItem* item : lstCompBets->selectedItems()) {
            const BetSlot slot = item->data(Qt::UserRole).toInt();
            item->setText(QString::fromStdString(YesNoItemText(slot, yes(slot, ItemSaysYes(item->text().toStdString())))));
        }
        StoreCompBetsFromList();
    };
    connect(cmdYes, &QPushButton::clicked, this, [=, this] {
        setSelected([](BetSlot, bool) { return true; });
        lstCompBets->setFocus();
    });
    connect(cmdNo, &QPushButton::clicked, this, [=, this] {
        setSelected([](BetSlot, bool) { return false; });
        lstCompBets->setFocus();
    });
    connect(cmdDefault, &QPushButton::clicked, this, [=, this] {
        setSelected([](BetSlot slot, bool) { return CountsForCompsByDefault(slot); });
        lstCompBets->setFocus();
    });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstCompBets->selectAll();
        lstCompBets->setFocus();
    });
    // Each selected item flips by its own answer, so a mixed selection stays mixed.
    connect(lstCompBets, &QListWidget::itemDoubleClicked, this,
            [=] { setSelected([](BetSlot, bool yes) { return !yes; }); });

    auto* basis = new QLabel(QStringLiteral("Figure comps based on:"), this);
    basis->setGeometry(290, 16, 270, 28);
    QFont big = basis->font();
    big.setPointSize(12);
    basis->setFont(big);
    auto* group = new QButtonGroup(this);
    const char* options[3] = {" Theoretical house vig", " Total comp action", " Average comp action and time"};
    for (int i = 0; i < 3; ++i) {
        optBaseComps[i] = new QRadioButton(QString::fromLatin1(options[i]), this);
        optBaseComps[i]->setGeometry(300, 52 + i * 24, 260, 20);
        group->addButton(optBaseComps[i], i);
        // A change of choice signals twice, off for the old button and on for the new one. Only
        // the on signal stores: going from 0 to 2 writes 2 once.
        connect(optBaseComps[i], &QRadioButton::toggled, this, [i](bool on) {
            if (on) Rules.CompBasis = i;
        });
    }
    chkCompsUseTrueProbs = new QCheckBox(QStringLiteral(" Always figure with the true dice probabilities"), this);
    chkCompsUseTrueProbs->setGeometry(290, 140, 280, 20);
    connect(chkCompsUseTrueProbs, &QCheckBox::toggled, this,
            [](bool on) { Rules.CompsUseTrueProbabilities = Flag(on); });
    auto* rate = new QLabel(QStringLiteral("Comp rate:"), this);
    rate->setGeometry(290, 176, 80, 21);
    txtCompRate = MakeSettingBox(this, 374, 176, 60, 2, false, 5);
    auto* percent = new QLabel(QStringLiteral("%"), this);
    percent->setGeometry(438, 176, 20, 21);
    // textChanged also fires for setText, so loading the page passes through here and colours the
    // box too. While typing, each keystroke stores the rate as it then reads.
    connect(txtCompRate, &QLineEdit::textChanged, this, [this](const QString& text) {
        Rules.CompRate = ConvertToCurrency(text.toStdString());
        ColorTextBoxBySign(txtCompRate);
    });
}

void CompsPage::FillCompBetsList()
{
    // Emptied first so that loading again does not list the bets twice. Filling the list stores
    // nothing.
    lstCompBets->clear();
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        auto* item = new QListWidgetItem(QString::fromStdString(YesNoItemText(slot, CountsForComps(slot))));
        item->setData(Qt::UserRole, slot);
        lstCompBets->addItem(item);
    }
}

void CompsPage::StoreCompBetsFromList()
{
    // The loop below only switches bets on, so the old marks must go first or a bet changed to No
    // would keep counting. The list must be filled before this runs: an empty one would leave no
    // bet marked.
    Rules.CompBetSet[1] = Rules.CompBetSet[2] = Rules.CompBetSet[3] = 0;
    for (int i = 0; i < lstCompBets->count(); ++i) {
        QListWidgetItem* item = lstCompBets->item(i);
        if (ItemSaysYes(item->text().toStdString())) SetCountsForComps(item->data(Qt::UserRole).toInt(), true);
    }
}

void CompsPage::LoadControls()
{
    FillCompBetsList();
    const std::int32_t basis = Rules.CompBasis;
    // The basis is used as an index into three buttons, so a value outside 0 to 2 is skipped and
    // the buttons stay as they were.
    if (basis >= 0 && basis <= 2) optBaseComps[basis]->setChecked(true);
    chkCompsUseTrueProbs->setChecked(Rules.CompsUseTrueProbabilities != 0);
    txtCompRate->setText(PlainText(Rules.CompRate));
}

void CompsPage::paintEvent(QPaintEvent* event)
{
    // The bevel lies outside the cyan box, on the page's own surface, so the page has to draw it.
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    BevelAround(painter, picCompList);
}
