/*
 * Edits the automatic-play settings of the seats selected in the player list. A change of
 * selection becomes a seat mask and a heading, and ShowAutoPlayData then sets the controls from
 * what ShowingFor reports for those seats. A user's action goes the other way: its handler stores
 * the value for the selected seats and calls ShowAutoPlayData again. Showing can call the handlers
 * in turn when it changes a check box, an amount or a bias, so the two sides nest until controls
 * and settings agree. The single window is held in a pointer shared by the refresh callbacks and
 * the functions at the end.
 */
#include "ui/autoplay/frmAutoPlay.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "game/AutoPlaySettings.h"
#include "platform/Platform.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"
#include "ui/Focus.h"
#include "ui/TextBoxes.h"
#include "ui/main/frmCrapTable.h"

namespace {

// Cleared in closeEvent, and by QPointer itself if the window is destroyed without being closed,
// so it does not dangle.
QPointer<frmAutoPlay> Window;

// Turns design units into whole pixels, 15 to the pixel, dropping the rest: 255 gives 17 and 1776
// gives 118.
constexpr int Px(int units) { return units / 15; }
constexpr int DesignWidth = 9600;

const QColor Black(0, 0, 0), DarkRed(192, 0, 0), LightGrey(192, 192, 192), White(255, 255, 255),
    LightCyan(128, 255, 255), Blue(0, 0, 255), Yellow(255, 255, 0);

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

void Paint(QWidget* w, const QColor& back)
{
    // A child widget does not fill itself with its palette's Window colour unless this is set.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
}

// A bias list: its box turns yellow while its list is open, and white again when the box
// loses the focus (the open list itself takes the focus without that).
class BiasList : public QComboBox {
public:
    explicit BiasList(QWidget* parent) : QComboBox(parent) { SetBack(White); }
    void showPopup() override
    {
        SetBack(Yellow);
        QComboBox::showPopup();
    }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::PopupFocusReason) SetBack(White);
        QComboBox::focusOutEvent(event);
    }

private:
    void SetBack(const QColor& back)
    {
        QPalette p = palette();
        // Both roles are set because styles differ in which one they draw a combo box with.
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) p.setColor(role, back);
        setPalette(p);
    }
};

QWidget* Panel(QWidget* parent, int x, int y, int w, int h)
{
    auto* panel = new QWidget(parent);
    panel->setGeometry(Px(x), Px(y), Px(w), Px(h));
    Paint(panel, LightCyan);
    return panel;
}

QLabel* Title(QWidget* parent, const char* text, int x, int y, int w)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(Px(x), Px(y), Px(w), Px(255));
    label->setAlignment(Qt::AlignCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Blue);
    label->setPalette(p);
    return label;
}

// The index is the button's place in its group and the rule number OptionPressed passes to
// SetWinningBetRule, so the order must not change on its own.
const char* const WinningCaptions[8] = {" Manual", " Take Bet and Winnings", " Same Bet/Take Winnings", " Press 1 Unit",
                                        " Press Double", " Parlay", " Same Bet", " Bet"};
// Numbered in the same way for SetLosingBetRule; the two entries reading " Same Bet" are still
// passed on as different numbers, 2 and 6.
const char* const LosingCaptions[8] = {" Manual", " No Bet/Take Remainder (if any)", " Same Bet", " Bet Remainder (if any)",
                                       " Same Bet Plus 1 Unit", " Double Bet", " Same Bet", " Bet"};
const char* const AdjustCaptions[3] = {" Manual", " Auto w/ minor correction", " Auto w/ color correction"};

int SeatedCount()
{
    int n = 0;
    // Seats count from 1, and an empty name means an empty seat.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) n += Game.PlayerNames[Ix(seat)].empty() ? 0 : 1;
    return n;
}

} // namespace

frmAutoPlay::frmAutoPlay(QWidget* parent)
    : QMainWindow(parent),
      frame_(new SecondaryWindowFrame(this, {&AutoPlay.AutoPlayWindowOpen, &AutoPlay.AutoPlayWindowLeft, &AutoPlay.AutoPlayWindowTop}))
{
    setObjectName(QStringLiteral("frmAutoPlay"));
    setWindowTitle(QStringLiteral("Auto-Play"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Closing deletes the window, so each opening builds it anew from the stored settings.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    client = new QWidget(this);
    Paint(client, LightGrey);
    {
        QPalette p = client->palette();
        // Set on the client so that its children inherit the grey while disabled; SetCaptionColor
        // does not touch the Disabled group, so the grey lasts.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
        client->setPalette(p);
    }
    client->installEventFilter(this);
    setCentralWidget(client);
    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    connect(help, &QAction::triggered, this, [] { ShowHelpTopic(215); });

    // The heading and the player list.
    picPlayer = new QLabel(client);
    picPlayer->setGeometry(Px(240), Px(360), Px(1935), Px(690));
    picPlayer->installEventFilter(this);
    lstPlayer = new QListWidget(client);
    lstPlayer->setGeometry(Px(240), Px(1275), Px(1935), Px(1776));
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlayer->installEventFilter(this);
    // Every change of the selection (a click with or without Ctrl or Shift, a drag, a key)
    // is taken once the list has made it. Not on the mouse release: the list makes a plain
    // click on one of several selected players select it alone only after the release.
    connect(lstPlayer, &QListWidget::itemSelectionChanged, this, [this] { lstPlayer_MouseUp(); });

    // The check boxes.
    const char* flagCaptions[4] = {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets", "Auto-&Pass the Dice"};
    const int flagTops[4] = {3750, 4230, 4590, 5070}, flagHeights[4] = {255, 255, 495, 495};
    // k is at once the caption's index, the place in Flags() and the AutoPlayFlag number, so these
    // orders must agree.
    for (int k = 0; k < 4; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(flagCaptions[k]), client);
        box->setGeometry(Px(240), Px(flagTops[k]), Px(2415), Px(flagHeights[k]));
        box->installEventFilter(this);
        // The clicked signal comes from the user, not from setChecked; ShowAutoPlayData therefore
        // calls FlagClicked itself when it changes a box.
        connect(box, &QCheckBox::clicked, this, [this, k](bool checked) { FlagClicked(k, checked); });
        (k == 0 ? chkAutoTakeFullOdds : k == 1 ? chkAutoLayFullOdds : k == 2 ? chkAutoDownPlaceBets : chkAutoPassDice) = box;
    }

    // The two rule panels with their modify rows.
    QLabel* winningTitle = Title(client, "Auto-Handle Winning &Bets", 2520, 120, 3375);
    QLabel* losingTitle = Title(client, "Auto-Handle Los&ing Bets", 2520, 3360, 3375);
    const QFont small(QStringLiteral("Arial"), 8, QFont::Bold);
    for (int group = 0; group < 2; ++group) {
        QWidget* panel = Panel(client, 2520, group == 0 ? 360 : 3600, 3375, 2775);
        panel->setFont(small);
        auto& options = group == 0 ? optHandleWinningBets : optHandleLosingBets;
        auto* buttons = new QButtonGroup(panel);
        for (int i = 0; i < 8; ++i) {
            auto* option = new QRadioButton(QString::fromLatin1(group == 0 ? WinningCaptions[i] : LosingCaptions[i]), panel);
            // Rows are 300 units apart; the last two, at 1920 and 2220, are narrower to leave room
            // for the operator, the amounts and the unit beside them.
            option->setGeometry(Px(240), Px(120 + 300 * i), Px(i >= 6 ? 1215 : 3015), Px(255));
            option->installEventFilter(this);
            buttons->addButton(option, i);
            options[Ix(i)] = option;
        }
        (group == 0 ? winningTitle : losingTitle)->setBuddy(options[0]);
        // The modify controls are numbered 9 for winning and 10 for losing bets; the second amount
        // of each is two higher, so 9 goes with 11 and 10 with 12.
        const int k = 9 + group;
        cmdMathOperator[Ix(k)] = new QPushButton(QStringLiteral("+"), panel);
        cmdMathOperator[Ix(k)]->setObjectName(QStringLiteral("cmdMathOperator"));
        cmdMathOperator[Ix(k)]->setGeometry(Px(1425), Px(1890), Px(315), Px(315));
        connect(cmdMathOperator[Ix(k)], &QPushButton::clicked, this, [this, k] { cmdMathOperator_Click(k); });
        txtModifyAmount[Ix(k)] = new QLineEdit(QStringLiteral("0"), panel);
        txtModifyAmount[Ix(k)]->setGeometry(Px(1740), Px(1890), Px(1215), 21);
        cmdUnits[Ix(k)] = new QPushButton(QStringLiteral("$"), panel);
        cmdUnits[Ix(k)]->setObjectName(QStringLiteral("cmdUnits"));
        cmdUnits[Ix(k)]->setGeometry(Px(2955), Px(1890), Px(315), Px(315));
        connect(cmdUnits[Ix(k)], &QPushButton::clicked, this, [this, k] { cmdUnits_Click(k); });
        txtModifyAmount[Ix(k + 2)] = new QLineEdit(QStringLiteral("0"), panel);
        txtModifyAmount[Ix(k + 2)]->setGeometry(Px(1740), Px(2220), Px(1215), 21);
        for (QPushButton* b : {cmdMathOperator[Ix(k)], cmdUnits[Ix(k)]}) {
            // A click on the button then leaves the focus where it was, for instance in an amount
            // box being typed in.
            b->setFocusPolicy(Qt::TabFocus);
            b->setAutoFillBackground(true);
            SetFace(b, false);
        }
    }
    for (int k = 9; k <= 12; ++k) {
        QLineEdit* box = txtModifyAmount[Ix(k)];
        SetNumericKeyFilter(box, 2, false);
        box->installEventFilter(this);
        // textEdited is not sent for setText, which is why SetAmountBox calls AmountChanged by
        // hand.
        connect(box, &QLineEdit::textEdited, this, [this, k] { AmountChanged(k); });
    }

    // The come-out panel.
    QLabel* comeOutTitle = Title(client, "&Working on the Come-out Roll", 6240, 120, 3135);
    QWidget* comeOut = Panel(client, 6240, 360, 3135, 2775);
    lstWorkOnComeOut = new QListWidget(comeOut);
    lstWorkOnComeOut->setObjectName(QStringLiteral("lstWorkOnComeOut"));
    lstWorkOnComeOut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list ends 10 pixels above the buttons: it starts at 12 and is 140 - 12 - 10 = 118 high,
    // and the buttons begin at 140.
    lstWorkOnComeOut->setGeometry(Px(240), Px(180), Px(2655), Px(2100) - Px(180) - 10);
    // Mouse events of a list go to its viewport, so the double click is watched for there.
    lstWorkOnComeOut->viewport()->installEventFilter(this);
    comeOutTitle->setBuddy(lstWorkOnComeOut);
    cmdYes = new QPushButton(QStringLiteral("&Yes"), comeOut);
    cmdYes->setGeometry(Px(240), Px(2100), Px(1335), Px(255));
    cmdNo = new QPushButton(QStringLiteral("&No"), comeOut);
    cmdNo->setGeometry(Px(1575), Px(2100), Px(1335), Px(255));
    cmdSelectAll = new QPushButton(QStringLiteral("S&elect All"), comeOut);
    cmdSelectAll->setGeometry(Px(240), Px(2340), Px(1335), Px(255));
    cmdDefault = new QPushButton(QStringLiteral("De&fault"), comeOut);
    cmdDefault->setGeometry(Px(1575), Px(2340), Px(1335), Px(255));
    for (QPushButton* b : {cmdYes, cmdDefault}) b->installEventFilter(this);
    // The command's value is 1 for yes, 0 for no and -1 for the table's default.
    connect(cmdYes, &QPushButton::clicked, this, [this] { ComeOutCommand(1); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { ComeOutCommand(-1); });
    connect(cmdNo, &QPushButton::clicked, this, [this] {
        // Asked here at the click, unlike Yes and Default, whose question eventFilter puts at the
        // press; a true answer drops the command.
        if (!AskStopHyperDriveOrScriptQuestion()) ComeOutCommand(0);
    });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstWorkOnComeOut->selectAll();
        lstWorkOnComeOut->setFocus();
    });

    // The adjust panel.
    QLabel* adjustTitle = Title(client, "Auto-&Adjust Bet Amounts", 6240, 3360, 3135);
    QWidget* adjust = Panel(client, 6240, 3600, 3135, 2775);
    auto* adjustButtons = new QButtonGroup(adjust);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(AdjustCaptions[i]), adjust);
        option->setGeometry(Px(240), Px(120 + 255 * i), Px(2655), Px(255));
        option->installEventFilter(this);
        adjustButtons->addButton(option, i);
        optAutoAdjustBetAmounts[Ix(i)] = option;
    }
    adjustTitle->setBuddy(optAutoAdjustBetAmounts[0]);
    const int biasTops[4] = {1080, 1455, 1830, 2205};
    const char* biasNames[4] = {"Lay bets bias: ", "Place bets bias: ", "\"Do\" odds bias: ", "\"Don't\" odds bias: "};
    const int biasOrder[4] = {0, 1, 2, 3};
    for (int k : biasOrder) {
        auto* list = new BiasList(adjust);
        list->setGeometry(Px(240), Px(biasTops[k]), Px(2655), Px(330));
        for (const char* word : {"nearest", "increase", "decrease"})
            list->addItem(QString::fromLatin1(biasNames[k]) + QString::fromLatin1(word));
        // The first entry added became current by itself. With no choice at all, the first unmixed
        // value shown counts as a change, even when it is entry 0.
        list->setCurrentIndex(-1);
        list->installEventFilter(this);
        // activated reports the user's choice only; ShowAutoPlayData calls BiasChosen itself after
        // setCurrentIndex.
        connect(list, &QComboBox::activated, this, [this, k](int entry) { BiasChosen(k, entry); });
        (k == 0 ? cmbLayBias : k == 1 ? cmbPlaceBias : k == 2 ? cmbDoBias : cmbDontBias) = list;
    }
    // The design's choices before the first showing.
    optHandleWinningBets[0]->setChecked(true);
    optHandleLosingBets[1]->setChecked(true);
    optAutoAdjustBetAmounts[2]->setChecked(true);

    // The window sees every key first (F3 closes it).
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // Load.
    const int menuHeight = menuBar()->sizeHint().height();
    // The lower panels end at 6375 units, which is pixel 425, and 10 more pixels make 435.
    const int clientHeight = Px(3600 + 2775) + 10;
    resize(Px(DesignWidth) - 8, clientHeight + menuHeight);
    setFixedSize(size());
    // Place is given units here, so the pixel heights are multiplied by 15 again.
    frame_->Place(DesignWidth - 6 * 15, (clientHeight + menuHeight + 30) * 15);
    Window = this;
    // Must come after the controls of all panels are made, since it goes on to set them through
    // ShowAutoPlayData.
    ConfigAutoPlayForm();
    frame_->MarkOpen();
}

frmAutoPlay::~frmAutoPlay()
{
    // The deletion follows the closing with a delay, and a newer window may already stand in
    // Window; that one must not be forgotten.
    if (Window == this) Window = nullptr;
}

// --- Selection and heading -------------------------------------------------------------------

std::vector<SeatIndex> frmAutoPlay::SelectedSeats() const
{
    // Rows hold occupied seats only, so the seat number comes from the row's data: with seats 1
    // and 3 taken, the second row gives 3.
    std::vector<SeatIndex> seats;
    for (int i = 0; i < lstPlayer->count(); ++i)
        if (lstPlayer->item(i)->isSelected()) seats.push_back(lstPlayer->item(i)->data(Qt::UserRole).toInt());
    return seats;
}

void frmAutoPlay::FitPlayerList()
{
    const int h = QFontMetrics(font()).height();
    // Each row gets two pixels more than the font's height: three players at 15 pixels with a
    // frame of 1 make 17 * 3 + 2 = 53.
    lstPlayer->setFixedHeight(lstPlayer->count() == 0 ? 0 : (h + 2) * lstPlayer->count() + 2 * lstPlayer->frameWidth());
}

void frmAutoPlay::DrawHeading()
{
    QPixmap picture(picPlayer->size());
    picture.fill(Blue);
    QPainter p(&picture);
    p.setPen(White);
    p.setFont(font());
    const QFontMetrics fm(font());
    auto line = [&](const QString& text, int y) {
        const int x = picture.width() / 2 - fm.horizontalAdvance(text) / 2;
        // y is the middle of the line, while drawText wants the baseline: height 15, ascent 12 and
        // y 20 give 20 - 7 + 12 = 25.
        p.drawText(x, y - fm.height() / 2 + fm.ascent(), text);
    };
    if (HeadingLower.isEmpty()) {
        line(HeadingUpper, 20);
    } else {
        line(HeadingUpper, 13);
        line(HeadingLower, 28);
    }
    p.end();
    picPlayer->setPixmap(picture);
}

// Turns the selection into the stored mask, the heading and a new showing. The list's signal calls
// it, and so does the code that changed the selection with that signal blocked.
void frmAutoPlay::lstPlayer_MouseUp()
{
    // Step 1.
    const std::int32_t mask = SeatMaskOf(SelectedSeats());
    // Only a mask that differs marks the game as modified, since ConfigAutoPlayForm comes through
    // here at every filling too.
    if (mask != AutoPlay.AutoPlayPlayerMask) Game.GameModified = FlagOn;
    AutoPlay.AutoPlayPlayerMask = mask;
    // Steps 2 and 3.
    const int seated = SeatedCount();
    std::vector<std::string> names;
    for (int i = 0; i < lstPlayer->count(); ++i)
        if (lstPlayer->item(i)->isSelected()) names.push_back(lstPlayer->item(i)->text().toStdString());
    const std::string only = lstPlayer->count() > 0 ? lstPlayer->item(0)->text().toStdString() : std::string();
    const AutoPlayHeading heading = HeadingFor(seated, names, only);
    if (seated == 1 && lstPlayer->count() > 0) {
        AutoPlay.AutoPlayPlayerMask = 1;
        // Without the block, selecting the row would emit itemSelectionChanged and enter this
        // method again from within.
        const QSignalBlocker quiet(lstPlayer);   // this showing goes on with it selected
        lstPlayer->item(0)->setSelected(true);
    }
    lstPlayer->setVisible(heading.ListShown);
    KeepFocusOnShownControl(this);
    HeadingUpper = QString::fromStdString(heading.Upper);
    HeadingLower = QString::fromStdString(heading.Lower);
    DrawHeading();
    // Step 4.
    ShowAutoPlayData();
}

// Fills both lists anew and then shows the settings, for the constructor and for the SetUp
// refresh. The come-out list loses its selection here, which a mere ShowAutoPlayData keeps.
void frmAutoPlay::ConfigAutoPlayForm()
{
    // Step 1. The come-out list with the table's defaults.
    lstWorkOnComeOut->clear();
    for (BetSlot slot : AutoPlayComeOutSlots()) {
        // Read under seat 0; when players are selected, ShowAutoPlayData replaces these texts with
        // the values reported for them.
        auto* item = new QListWidgetItem(
            QString::fromStdString(ComeOutEntryText(slot, Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] == 1)));
        item->setData(Qt::UserRole, slot);
        lstWorkOnComeOut->addItem(item);
    }
    // Steps 2 to 4. The seated players, fitted, selected by the mask.
    {
        // The list is rebuilt from the mask, which its passing states must not overwrite.
        const QSignalBlocker quiet(lstPlayer);
        lstPlayer->clear();
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
            if (Game.PlayerNames[Ix(seat)].empty()) continue;
            auto* item = new QListWidgetItem(QString::fromStdString(Game.PlayerNames[Ix(seat)]));
            item->setData(Qt::UserRole, seat);
            lstPlayer->addItem(item);
            // Seat 3 tests bit 3, value 8. The row is added first, because an item outside a list
            // cannot be selected.
            item->setSelected((AutoPlay.AutoPlayPlayerMask & (1 << seat)) != 0);
        }
    }
    // Follows the filling, as the height depends on the number of rows; the call after it stands
    // in for the blocked selection signal.
    FitPlayerList();
    // Step 5.
    lstPlayer_MouseUp();
}

// --- Showing ---------------------------------------------------------------------------------

void frmAutoPlay::SetCaptionColor(QWidget* w, bool mixed)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(group, role, mixed ? DarkRed : Black);
    w->setPalette(p);
}

void frmAutoPlay::SetFace(QPushButton* b, bool mixed)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, mixed ? DarkRed : LightGrey);
    b->setPalette(p);
    b->setProperty("mixed", mixed);
}

// A mixed amount changes only the colours and leaves the old text standing. An unmixed one that
// changes the text is passed to AmountChanged, which shows everything again; that inner showing
// finds the text already right and goes no deeper.
void frmAutoPlay::SetAmountBox(int k, bool mixed, Money amount)
{
    QLineEdit* box = txtModifyAmount[Ix(k)];
    QPalette p = box->palette();
    p.setColor(QPalette::Base, mixed ? DarkRed : White);
    box->setPalette(p);
    if (!mixed) {
        const QString wanted = QString::fromStdString(AmountBoxText(amount));
        // The box the user is typing in keeps the text as typed while it reads as the stored
        // amount ("12." on its way to "12.5"); its plain form comes back when it loses the focus.
        const bool typing = focusWidget() == box && AmountOfText(box->text().toStdString()) == amount;
        if (!typing && box->text() != wanted) {
            {
                const QSignalBlocker quiet(box);
                box->setText(wanted);
            }
            AmountChanged(k);   // a changed text counts as the box's change
        }
    }
    SetTxtModifyColor(k);
}

// Brings the controls in line with the selected seats. A handler called from here shows everything
// again before it returns, and the outer pass then goes on with the values it had read. Handlers
// are called only on a difference, and the control is changed before the call, so the inner pass
// no longer finds that difference.
void frmAutoPlay::ShowAutoPlayData()
{
    const bool on = AutoPlay.AutoPlayPlayerMask != 0;
    // Step 1. Enabling; without a selection no option stays chosen.
    for (QCheckBox* box : Flags()) box->setEnabled(on);
    auto enableGroup = [on](auto& options) {
        if (!on && options[0]->group()) {
            // An exclusive group does not let its chosen button be unchecked, so exclusiveness is
            // lifted for the moment.
            options[0]->group()->setExclusive(false);
            for (QRadioButton* o : options) o->setChecked(false);
            options[0]->group()->setExclusive(true);
        }
        for (QRadioButton* o : options) o->setEnabled(on);
    };
    enableGroup(optHandleWinningBets);
    enableGroup(optHandleLosingBets);
    enableGroup(optAutoAdjustBetAmounts);
    for (int k = 9; k <= 12; ++k) txtModifyAmount[Ix(k)]->setEnabled(on);
    for (QComboBox* list : Biases()) list->setEnabled(on);
    lstWorkOnComeOut->setEnabled(on);
    for (QPushButton* b : {cmdDefault, cmdNo, cmdYes, cmdSelectAll}) b->setEnabled(on);
    // Step 2.
    if (!on) return;
    // Steps 3 and 4.
    const std::vector<SeatIndex> seats = SelectedSeats();
    const AutoPlayShowing s = ShowingFor(seats);
    auto showFlag = [this, &s](int k) {
        QCheckBox* box = Flags()[Ix(k)];
        const ShownValue& v = s.Flags[Ix(k)];
        SetCaptionColor(box, v.Mixed);
        // For a mixed value the box keeps its last tick and only the caption's colour tells; a
        // tick that is already right needs no click.
        if (v.Mixed || box->isChecked() == (v.Value != 0)) return;
        {
            const QSignalBlocker quiet(box);
            box->setChecked(v.Value != 0);
        }
        FlagClicked(k, v.Value != 0);   // a changed check counts as the box's click
    };
    auto showOptions = [this](auto& options, const ShownOptions& shown) {
        // Each option is coloured on its own, apart from which one is chosen; a Chosen outside the
        // list leaves none checked.
        for (std::size_t i = 0; i < options.size(); ++i) SetCaptionColor(options[i], shown.Marked[i]);
        if (shown.Chosen >= 0 && static_cast<std::size_t>(shown.Chosen) < options.size()) {
            // setChecked does not lead to OptionPressed, which only a mouse press calls, so
            // nothing is stored here.
            options[Ix(shown.Chosen)]->setChecked(true);
        } else {
            options[0]->group()->setExclusive(false);
            for (QRadioButton* o : options) o->setChecked(false);
            options[0]->group()->setExclusive(true);
        }
    };
    auto showOperator = [this](int k, const ShownValue& v) {
        SetFace(cmdMathOperator[Ix(k)], v.Mixed);
        // A mixed value leaves the former code in place, and the next click on the button counts
        // on from it.
        if (v.Mixed) return;
        operatorCode_[Ix(k)] = static_cast<int>(v.Value);
        ShowMathOperatorCaption(k);
    };
    auto showUnits = [this](int k, const ShownValue& v) {
        SetFace(cmdUnits[Ix(k)], v.Mixed);
        if (v.Mixed) return;
        unitsCode_[Ix(k)] = static_cast<int>(v.Value);
        ShowUnitsCaption(k);
    };
    for (int k = 0; k < 4; ++k) showFlag(k);                               // steps 1 to 4
    showOptions(optHandleWinningBets, s.Winning);                          // step 5
    // The operator comes before its amounts, because SetTxtModifyColor reads the button's caption
    // to colour a subtraction.
    showOperator(9, s.Operators[0]);                                       // step 6
    // The amounts are numbered from box 9 on, so box 11 takes element 2 and box 12 element 3.
    SetAmountBox(9, s.Amounts[0].Mixed, s.Amounts[0].Value);               // step 7
    SetAmountBox(11, s.Amounts[2].Mixed, s.Amounts[2].Value);              // step 8
    showUnits(9, s.Units[0]);                                              // step 9
    showOptions(optHandleLosingBets, s.Losing);                            // step 10
    showOperator(10, s.Operators[1]);                                      // step 11
    SetAmountBox(10, s.Amounts[1].Mixed, s.Amounts[1].Value);              // step 12
    SetAmountBox(12, s.Amounts[3].Mixed, s.Amounts[3].Value);              // step 13
    showUnits(10, s.Units[1]);                                             // step 14
    showOptions(optAutoAdjustBetAmounts, s.Adjust);                        // step 15
    for (int k = 0; k < 4; ++k) {                                          // steps 16 to 19
        QComboBox* list = Biases()[Ix(k)];
        const ShownValue& v = s.Biases[Ix(k)];
        SetCaptionColor(list, v.Mixed);
        if (v.Mixed || list->currentIndex() == v.Value) continue;
        {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(static_cast<int>(v.Value));
        }
        BiasChosen(k, static_cast<int>(v.Value));
    }
    // Step 20. Entries rewritten only where their text changes.
    for (int i = 0; i < lstWorkOnComeOut->count() && Ix(i) < s.ComeOutWorks.size(); ++i) {
        // Row i and element i must mean the same bet, and the loop stops at the shorter of the
        // two. Changing the text in place keeps the row's selection.
        QListWidgetItem* item = lstWorkOnComeOut->item(i);
        const QString wanted = QString::fromStdString(ComeOutEntryText(item->data(Qt::UserRole).toInt(), s.ComeOutWorks[Ix(i)]));
        if (item->text() != wanted) item->setText(wanted);
    }
    SetCaptionColor(lstWorkOnComeOut, s.ComeOutMixed);
}

void frmAutoPlay::ShowMathOperatorCaption(int k)
{
    static const char* const captions[4] = {"+", "-", "x", "/"};
    const int code = operatorCode_[Ix(k)];
    // A code outside 0 to 3 leaves the caption as it was.
    if (code >= 0 && code <= 3) cmdMathOperator[Ix(k)]->setText(QString::fromLatin1(captions[code]));
}

void frmAutoPlay::ShowUnitsCaption(int k) { cmdUnits[Ix(k)]->setText(unitsCode_[Ix(k)] != 0 ? "%" : "$"); }

int frmAutoPlay::OperatorCode(int k) const { return operatorCode_[Ix(k)]; }
int frmAutoPlay::UnitsCode(int k) const { return unitsCode_[Ix(k)]; }

void frmAutoPlay::SetTxtModifyColor(int k)
{
    QLineEdit* box = txtModifyAmount[Ix(k)];
    QColor color = Blue;
    // The first test that holds decides: a mixed box gets white text on its dark red, zero is
    // black, a subtraction dark red and the rest blue. Boxes 11 and 12 have no operator of their
    // own, so a 5 there stays blue even when the button above shows "-".
    if (box->palette().color(QPalette::Base) != White) color = White;
    else if (AmountOfText(box->text().toStdString()) == 0) color = Black;
    else if ((k == 9 || k == 10) && cmdMathOperator[Ix(k)]->text() == QStringLiteral("-")) color = DarkRed;
    QPalette p = box->palette();
    p.setColor(QPalette::Text, color);
    box->setPalette(p);
}

// --- Commands --------------------------------------------------------------------------------

void frmAutoPlay::RedrawTableLayer()
{
    // Without an installed hook nothing is redrawn.
    if (RulesHooks.RedrawLayout) RulesHooks.RedrawLayout();
}

// Called by the user's click and by showFlag. The flag is stored first, so that showing and
// redrawing come after the new value is in place.
void frmAutoPlay::FlagClicked(int flag, bool checked)
{
    SetAutoPlayFlag(SelectedSeats(), static_cast<AutoPlayFlag>(flag), checked);
    ShowAutoPlayData();
    RedrawTableLayer();
    Game.GameModified = FlagOn;
}

// The press does not reach the radio button: eventFilter takes it, and the dot moves only when
// ShowAutoPlayData shows the stored rule. A true answer to the question therefore leaves the old
// choice standing.
void frmAutoPlay::OptionPressed(int group, int index)
{
    if (AskStopHyperDriveOrScriptQuestion()) return;
    const std::vector<SeatIndex> seats = SelectedSeats();
    if (group == 0) SetWinningBetRule(seats, index);
    else if (group == 1) SetLosingBetRule(seats, index);
    else SetAutoAdjustBetAmounts(seats, index);
    ShowAutoPlayData();
    // Only the adjust group has the table redrawn; the winning and losing rules do not.
    if (group == 2) RedrawTableLayer();
    Game.GameModified = FlagOn;
}

void frmAutoPlay::BiasChosen(int bias, int entry)
{
    // This also keeps a shown value outside the list from nesting without end, as it returns
    // before showing again.
    if (entry < 0 || entry > 2) return;
    // The game counts as modified only when the setter returns true.
    if (SetAutoPlayBias(SelectedSeats(), static_cast<AutoPlayBias>(bias), entry)) Game.GameModified = FlagOn;
    ShowAutoPlayData();
}

void frmAutoPlay::cmdMathOperator_Click(int k)
{
    // The codes go round from 3 back to 0, so "/" is followed by "+".
    operatorCode_[Ix(k)] = (operatorCode_[Ix(k)] + 1) % 4;
    ShowMathOperatorCaption(k);
    // The setters number these items 5 lower than the form does: 9 becomes 4 and 10 becomes 5.
    SetSettleOperator(SelectedSeats(), k - 5, operatorCode_[Ix(k)]);
    SetTxtModifyColor(k);
    ShowAutoPlayData();
    Game.GameModified = FlagOn;
}

void frmAutoPlay::cmdUnits_Click(int k)
{
    // Flips between 0, shown as "$", and 1, shown as "%".
    unitsCode_[Ix(k)] = (unitsCode_[Ix(k)] + 1) % 2;
    ShowUnitsCaption(k);
    SetSettleUnits(SelectedSeats(), k - 5, unitsCode_[Ix(k)]);
    ShowAutoPlayData();
    Game.GameModified = FlagOn;
}

void frmAutoPlay::AmountChanged(int k)
{
    // Boxes 9 to 12 become items 4 to 7. The text is read as it stands, so an amount is stored at
    // each edit and not only when the box is left.
    SetSettleAmount(SelectedSeats(), k - 5, AmountOfText(txtModifyAmount[Ix(k)]->text().toStdString()));
    SetTxtModifyColor(k);
    ShowAutoPlayData();
    Game.GameModified = FlagOn;
}

void frmAutoPlay::ComeOutCommand(std::int32_t value)
{
    std::vector<BetSlot> bets;
    for (QListWidgetItem* item : lstWorkOnComeOut->selectedItems()) bets.push_back(item->data(Qt::UserRole).toInt());
    SetComeOutWorking(SelectedSeats(), bets, value);
    for (QListWidgetItem* item : lstWorkOnComeOut->selectedItems()) {
        const BetSlot slot = item->data(Qt::UserRole).toInt();
        // For -1 the new text follows the table's default under seat 0; otherwise only the value 1
        // reads as working.
        const bool works = value >= 0 ? value == 1 : Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] == 1;
        item->setText(QString::fromStdString(ComeOutEntryText(slot, works)));
    }
    ShowAutoPlayData();
    RedrawTableLayer();
    Game.GameModified = FlagOn;
}

void frmAutoPlay::lstWorkOnComeOut_DblClick()
{
    if (AskStopHyperDriveOrScriptQuestion()) return;
    const std::vector<SeatIndex> seats = SelectedSeats();
    for (QListWidgetItem* item : lstWorkOnComeOut->selectedItems()) {
        const BetSlot slot = item->data(Qt::UserRole).toInt();
        // The present state is read from the end of the text, so this depends on ComeOutEntryText
        // closing a working entry with "Yes". Each selected bet flips on its own: a Yes and a No
        // trade places.
        const bool works = !item->text().endsWith(QStringLiteral("Yes"));
        SetComeOutWorking(seats, {slot}, works ? 1 : 0);
        item->setText(QString::fromStdString(ComeOutEntryText(slot, works)));
    }
    ShowAutoPlayData();
    RedrawTableLayer();
    Game.GameModified = FlagOn;
}

// --- Frame and events ------------------------------------------------------------------------

bool frmAutoPlay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        close();
        return true;
    }
    if (watched == client && type == QEvent::Paint) {
        QPainter p(client);
        DrawFormFrame(p, client->width(), client->height());
        // False lets the event go on to the client. Its background was filled before the event
        // came, so the frame just drawn stays visible.
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // The options react to presses (any button), never to the keyboard.
        for (int group = 0; group < 3; ++group) {
            const int n = group == 2 ? 3 : 8;
            for (int i = 0; i < n; ++i) {
                QRadioButton* o = group == 0 ? optHandleWinningBets[Ix(i)] : group == 1 ? optHandleLosingBets[Ix(i)]
                                                                                          : optAutoAdjustBetAmounts[Ix(i)];
                if (watched == o) {
                    // A disabled option stores nothing, but its press is swallowed all the same,
                    // so the button does not check itself by mouse.
                    if (o->isEnabled()) OptionPressed(group, i);
                    return true;
                }
            }
        }
        // The stop question on the press, which then completes no click.
        for (QWidget* w : {static_cast<QWidget*>(chkAutoTakeFullOdds), static_cast<QWidget*>(chkAutoLayFullOdds),
                           static_cast<QWidget*>(chkAutoDownPlaceBets), static_cast<QWidget*>(chkAutoPassDice),
                           static_cast<QWidget*>(cmdYes), static_cast<QWidget*>(cmdDefault), static_cast<QWidget*>(cmbLayBias),
                           static_cast<QWidget*>(cmbPlaceBias), static_cast<QWidget*>(cmbDoBias), static_cast<QWidget*>(cmbDontBias)})
            if (watched == w && AskStopHyperDriveOrScriptQuestion()) return true;
    }
    if (type == QEvent::MouseButtonDblClick && watched == picPlayer) {
        {
            // Selecting all rows would emit the change signal; with it blocked, the selection is
            // taken once, by the call below.
            const QSignalBlocker quiet(lstPlayer);
            lstPlayer->selectAll();
        }
        lstPlayer_MouseUp();
        return true;
    }
    if (type == QEvent::MouseButtonDblClick && watched == lstWorkOnComeOut->viewport()) {
        // Put off until the list has finished with the double click itself, so that the selection
        // read then is settled.
        QTimer::singleShot(0, this, [this] { lstWorkOnComeOut_DblClick(); });
        return false;
    }
    // Selecting the text is put off, because the click that gives a box the focus would otherwise
    // set the cursor next and undo it.
    if (type == QEvent::FocusIn)
        for (int k = 9; k <= 12; ++k)
            if (watched == txtModifyAmount[Ix(k)]) QTimer::singleShot(0, txtModifyAmount[Ix(k)], &QLineEdit::selectAll);
    // An amount box left by the focus shows its amount in plain form again.
    if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        for (int k = 9; k <= 12; ++k)
            if (watched == txtModifyAmount[Ix(k)])
                QTimer::singleShot(0, this, [this] {
                    // By now the focus has moved on, so SetAmountBox no longer takes the box as
                    // being typed in and puts "12." back in plain form.
                    if (AutoPlay.AutoPlayPlayerMask != 0) ShowAutoPlayData();
                });
    return QMainWindow::eventFilter(watched, event);
}

void frmAutoPlay::closeEvent(QCloseEvent* event)
{
    frame_->MarkClosed();
    // Forgotten at once, since the deletion follows only later; an opening in between then makes a
    // new window.
    Window = nullptr;
    QMainWindow::closeEvent(event);
}

frmAutoPlay* AutoPlayWindow() { return Window.data(); }

void ShowAutoPlayWindow(QWidget* mainWindow, bool ownedByMain)
{
    // The constructor stores the new window in Window itself, so the lines below can use the
    // pointer straight away.
    if (!Window) new frmAutoPlay(SecondaryWindowOwner(mainWindow, ownedByMain));
    if (Window->isMinimized()) Window->showNormal();
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void CloseAutoPlayWindow()
{
    if (Window) Window->close();
}

void RegisterAutoPlayWindowRefresh()
{
    WindowRefresh refresh;
    refresh.IsOpen = [] { return Window != nullptr; };
    // SetUp and AfterRoll use Window unchecked, so they may be called only while IsOpen answers
    // true. A roll refreshes just the values, while SetUp rebuilds the lists as well.
    refresh.SetUp = [] { Window->ConfigAutoPlayForm(); };
    refresh.AfterRoll = [] { Window->ShowAutoPlayData(); };
    RegisterWindowRefresh(RefreshWindow::AutoPlay, refresh);
}
