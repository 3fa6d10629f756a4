/*
 * Shows and changes the money settings of one seat, whose number is kept in
 * Configure.BankrollTabSeat and is 0 when nobody is seated. LoadControls lists the named seats and
 * hands the chosen row to PlayerChosen, which stores the seat first and then fills the controls
 * from it. The handlers write to that seat at once; with seat 0 they take the user's change back
 * and call NeedAddPlayer. Setting a text box from code runs its handler as typing does, so the
 * seat must be right before any text is set.
 */
#include "ui/config/BankrollPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "config/ConfigureState.h"
#include "config/pages/BankrollCompsRules.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "rules/Atm.h"
#include "rules/RulesState.h"
#include "ui/TextBoxes.h"
#include "ui/config/frmConfigure.h"

namespace {

QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, 20);
    label->setAlignment(align);
    return label;
}

// An amount label coloured by the sign of the amount it shows.
void ShowAmount(QLabel* label, Money amount)
{
    label->setText(QString::fromStdString(FormatNumberWithCommas(amount)));
    const QColor colour = amount < 0 ? QColor(255, 0, 0) : amount > 0 ? QColor(0, 0, 255) : QColor(0, 0, 0);
    // Starting from the label's own palette changes the text colour and leaves its other colours
    // alone.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// 0 means no player, so callers must rule it out before using seat - 1 as an index.
SeatIndex Seat() { return Configure.BankrollTabSeat; }
bool Filling() { return Configure.FillingControls != 0; }

} // namespace

BankrollPage::BankrollPage(frmConfigure* dialog) : ConfigPage(dialog, PageBankroll)
{
    cmbPlayer = new QComboBox(this);
    cmbPlayer->setGeometry(24, 24, 200, 22);
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this](int index) { PlayerChosen(index); });

    Label(this, QStringLiteral("Amount Invested:"), 24, 64, 130, Qt::AlignRight | Qt::AlignVCenter);
    lblInvestedBankroll = Label(this, QStringLiteral("0"), 160, 64, 110);
    lblWonLost = Label(this, QStringLiteral("Won/Lost:"), 24, 88, 130, Qt::AlignRight | Qt::AlignVCenter);
    lblNet = Label(this, QStringLiteral("0"), 160, 88, 110);
    Label(this, QStringLiteral("Current Bankroll:"), 24, 112, 130, Qt::AlignRight | Qt::AlignVCenter);
    lblCurrentBankroll = Label(this, QStringLiteral("0"), 160, 112, 110);

    picATM = MakeCyanBox(this, 320, 24, 230, 112);
    QLabel* atm = Label(picATM, QStringLiteral("ATM"), 0, 4, 230, Qt::AlignCenter);
    QFont big = atm->font();
    big.setPointSize(16);
    atm->setFont(big);
    atm->setFixedHeight(28);
    QPalette blue = atm->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    atm->setPalette(blue);
    txtAddSub = MakeSettingBox(picATM, 65, 40, 100, 2, false, 7);
    // Runs for setText as well as for typing, so Rules.AtmAmount follows the box and AtmClicked
    // need not read the text.
    connect(txtAddSub, &QLineEdit::textChanged, this, [this](const QString& text) {
        Rules.AtmAmount = ConvertToCurrency(text.toStdString());
        ColorTextBoxBySign(txtAddSub);
    });
    const char* captions[2] = {"Withdraw", "Deposit"};
    for (int i = 0; i < 2; ++i) {
        cmdAddSub[i] = new QPushButton(QString::fromLatin1(captions[i]), picATM);
        cmdAddSub[i]->setGeometry(16 + i * 108, 74, 90, 26);
        connect(cmdAddSub[i], &QPushButton::clicked, this, [this, i] { AtmClicked(i); });
    }

    chkAllowNegBankroll = new QCheckBox(QStringLiteral(" Allow negative bankroll amounts"), this);
    chkAllowNegBankroll->setGeometry(24, 160, 300, 20);
    // clicked is not emitted by setChecked, so the handler can correct the box without calling
    // itself.
    connect(chkAllowNegBankroll, &QCheckBox::clicked, this, [this] { AllowNegativeClicked(); });

    Label(this, QStringLiteral("For every new session:"), 24, 204, 300);
    picAbsBankroll = MakeCyanBox(this, 24, 226, 526, 96);
    auto* group = new QButtonGroup(this);
    const char* options[3] = {" Start bankroll with:", " Prompt for starting bankroll",
                              " Carry forward bankroll from previous session"};
    // The button's index is the value stored in BankrollInitMode, so the order of the captions
    // must not change.
    for (int i = 0; i < 3; ++i) {
        optBankrollInitType[i] = new QRadioButton(QString::fromLatin1(options[i]), picAbsBankroll);
        optBankrollInitType[i]->setGeometry(16, 10 + i * 28, 340, 20);
        group->addButton(optBankrollInitType[i], i);
        connect(optBankrollInitType[i], &QRadioButton::clicked, this, [this, i] { InitTypeClicked(i); });
    }
    // Without a player a choice is cleared again, so none may be forced on.
    group->setExclusive(true);
    txtBankrollInitAmount = MakeSettingBox(picAbsBankroll, 200, 9, 100, 2, true, 7);
    connect(txtBankrollInitAmount, &QLineEdit::textChanged, this, [this] { StartAmountChanged(); });
}

void BankrollPage::LoadControls()
{
    txtAddSub->setText(PlainText(Rules.AtmAmount));
    // Clearing and adding items moves the current index, and each move would run PlayerChosen on a
    // half-filled list.
    cmbPlayer->blockSignals(true);
    cmbPlayer->clear();
    int chosen = -1;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (Game.PlayerNames[seat].empty()) continue;
        // Unnamed seats are skipped, so a row is not a seat number and the seat travels as item
        // data. With seats 2 and 5 named, row 1 carries 5.
        cmbPlayer->addItem(QString::fromStdString(Game.PlayerNames[seat]), seat);
        if (seat == Configure.BankrollTabSeat) chosen = cmbPlayer->count() - 1;
    }
    cmbPlayer->blockSignals(false);
    if (cmbPlayer->count() == 0) {
        // Must come before setText: StartAmountChanged then sees seat 0 with the text "0" and
        // returns without a message.
        Configure.BankrollTabSeat = 0;
        txtBankrollInitAmount->setText(QStringLiteral("0"));
        return;
    }
    // Falls back to the first listed player when the remembered seat no longer has a name.
    const int index = chosen >= 0 ? chosen : 0;
    cmbPlayer->setCurrentIndex(index);
    // Called directly because the first added item is already current, so setCurrentIndex(0) emits
    // no signal. For another row this repeats the same work harmlessly.
    PlayerChosen(index);
}

void BankrollPage::PlayerChosen(int index)
{
    if (index < 0) return;
    const SeatIndex seat = cmbPlayer->itemData(index).toInt();
    // Stored before the start amount is set below; otherwise StartAmountChanged would write the
    // new player's amount to the previous seat.
    Configure.BankrollTabSeat = seat;
    const std::int32_t mode = Configure.BankrollInitMode[seat - 1];
    // The check keeps an odd stored mode from indexing past the three buttons.
    if (mode >= 0 && mode <= 2) optBankrollInitType[mode]->setChecked(true);
    ShowAmounts();
    lblWonLost->setText(QString::fromStdString(WonLostCaption(seat)));
    txtBankrollInitAmount->setText(PlainText(Configure.BankrollInitAmount[seat - 1]));
    // The flag is saved and put back rather than cleared, so a fill already under way in a caller
    // stays marked.
    const std::int32_t filling = Configure.FillingControls;
    Configure.FillingControls = FlagOn;
    chkAllowNegBankroll->setChecked(Rules.AllowNegativeBankroll[seat - 1] != 0);
    Configure.FillingControls = filling;
}

void BankrollPage::ShowAmounts()
{
    const SeatIndex seat = Seat();
    if (seat < 1) return;
    const Money invested = Game.BankrollInvested[seat];
    const Money bankroll = Game.Bankroll[SeatPeriodIndex(seat, 0)];
    ShowAmount(lblInvestedBankroll, invested);
    ShowAmount(lblCurrentBankroll, bankroll);
    // Invested 500 with a bankroll of 350 shows -150 in red.
    ShowAmount(lblNet, bankroll - invested);
}

void BankrollPage::AllowNegativeClicked()
{
    if (Filling()) return;
    // The box has already changed when clicked arrives, so this is the state the user asks for.
    const bool checked = chkAllowNegBankroll->isChecked();
    if (Seat() == 0) {
        if (checked) {
            chkAllowNegBankroll->setChecked(false);
            ::NeedAddPlayer();
        }
        return;
    }
    // A false result means the change was not accepted, and the tick goes back on.
    if (!SetAllowNegativeBankroll(Seat(), checked)) chkAllowNegBankroll->setChecked(true);
}

void BankrollPage::InitTypeClicked(int index)
{
    if (Seat() == 0) {
        if (Filling()) return;
        // An exclusive group does not let its checked button be cleared, so exclusivity is lifted
        // for that one step.
        optBankrollInitType[index]->group()->setExclusive(false);
        optBankrollInitType[index]->setChecked(false);
        optBankrollInitType[index]->group()->setExclusive(true);
        ::NeedAddPlayer();
        return;
    }
    Configure.BankrollInitMode[Seat() - 1] = index;
}

void BankrollPage::StartAmountChanged()
{
    if (Seat() == 0) {
        // Also ends the recursion: the setText below re-enters this method, finds "0" and returns,
        // so the message comes once.
        if (txtBankrollInitAmount->text() == QStringLiteral("0") || Filling()) return;
        txtBankrollInitAmount->setText(QStringLiteral("0"));
        ::NeedAddPlayer();
        return;
    }
    Configure.BankrollInitAmount[Seat() - 1] = ConvertToCurrency(txtBankrollInitAmount->text().toStdString());
    ColorTextBoxBySign(txtBankrollInitAmount);
}

void BankrollPage::AtmClicked(int deposit)
{
    if (Seat() == 0) {
        ::NeedAddPlayer();
        return;
    }
    AtmTransaction(Seat(), deposit, Rules.AtmAmount);
    // The transaction is made on the seat's stored money, so the labels are read again afterwards.
    ShowAmounts();
    frmConfigure::RedrawTable();
}

void BankrollPage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    // The bevels lie outside the two boxes, on the page's own surface, so the page has to paint
    // them.
    BevelAround(painter, picAbsBankroll);
    BevelAround(painter, picATM);
}
