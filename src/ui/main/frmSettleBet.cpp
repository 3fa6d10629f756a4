/*
 * Runs one reusable modal dialog as a function call: a state structure goes in, the user edits and
 * clicks, and the button index comes back. The installed hook creates the window on first use, and
 * ShowFor loads the state into the controls, lays them out and waits. cmdHandle_Click writes the
 * edited texts and toggles back into that state and ends the wait. The toggle tags are kept in
 * members, while the texts live in the edit boxes until that click.
 */
#include "ui/main/frmSettleBet.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"
#include "ui/TextBoxes.h"

namespace {

// Design places in window units (1/1440 inch), 15 to a pixel.
constexpr int Px(int units) { return units / 15; }
constexpr int DesignWidth = 4812, DesignHeight = 4956;
constexpr int ButtonHeight = 25;

struct DesignRect {
    int X, Y, W, H;
};
// The y values step by 480 units, which is 32 pixels: a 25 pixel button and a gap of 7. They hold
// only until LayoutSettleBetForm moves the buttons. The last two are narrow because an amount box
// and a units button share their rows.
constexpr DesignRect HandlePlaces[7] = {
    {1320, 1560, 2175, 375}, {1080, 2040, 2655, 375}, {840, 2520, 3135, 375}, {600, 3000, 3615, 375},
    {360, 3480, 4095, 375},  {120, 3960, 1215, 375},  {120, 4440, 1575, 375},
};

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

void SetTextColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

// A label is 17 pixels high while the rows are 16 pixels apart, so neighbouring rows overlap by
// one pixel.
QLabel* MakeLabel(QWidget* parent, int x, int y, int w, const QColor& text)
{
    auto* label = new QLabel(parent);
    label->setGeometry(Px(x), Px(y), Px(w), Px(255));
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Rgb(128, 255, 255));
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

frmSettleBet* Dialog = nullptr;

}  // namespace

frmSettleBet::frmSettleBet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettleBet"));
    setWindowTitle(QStringLiteral("* * *  Winner  * * *"));
    // No close button is requested, in line with the ignored Escape key and the empty reject():
    // the user leaves through one of the choice buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(192, 192, 192));
    setPalette(p);
    setFixedSize(Px(DesignWidth), Px(DesignHeight));

    for (int n = 0; n < 5; ++n) {
        lblWonBet[n] = MakeLabel(this, 360, 240 + 240 * n, 2295, Rgb(0, 0, 128));
        lblWonBetType[n] = MakeLabel(this, 2640, 240 + 240 * n, 1815, Rgb(0, 0, 192));
        lblWonBet[n]->setVisible(n < 2);
        lblWonBetType[n]->setVisible(n < 2);
        lblWonBet[n]->installEventFilter(this);
        lblWonBetType[n]->installEventFilter(this);
    }
    const char* captions[7] = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", "Press 1 &Unit - Add $x to Bet",
                               "Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet", "Sa&me Bet:",
                               "&Bet:"};
    for (int i = 0; i < 7; ++i) {
        const DesignRect& r = HandlePlaces[i];
        cmdHandle[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdHandle[i]->setObjectName(QStringLiteral("cmdHandle%1").arg(i));
        cmdHandle[i]->setGeometry(Px(r.X), Px(r.Y), Px(r.W), ButtonHeight);
        // With auto-default on, a push button that gets the focus would take over the Enter key
        // from the default that showEvent sets.
        cmdHandle[i]->setAutoDefault(false);
        cmdHandle[i]->installEventFilter(this);
        connect(cmdHandle[i], &QPushButton::clicked, this, [this, i] { cmdHandle_Click(i); });
    }
    cmdMathOperator = new QPushButton(QStringLiteral("+"), this);
    cmdMathOperator->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    cmdMathOperator->setGeometry(Px(1320), Px(3960), Px(375), ButtonHeight);
    cmdMathOperator->setAutoDefault(false);
    connect(cmdMathOperator, &QPushButton::clicked, this, [this] { cmdMathOperator_Click(); });
    // The box numbers equal the indexes of the choice buttons on the same rows; slots 0 to 4 of
    // these arrays stay null.
    for (int box : {5, 6}) {
        const int y = box == 5 ? 3960 : 4440;
        txtModifyAmount[box] = new QLineEdit(QStringLiteral("9,999,999.9999"), this);
        txtModifyAmount[box]->setGeometry(Px(1680), Px(y), Px(1455), ButtonHeight);
        SetNumericKeyFilter(txtModifyAmount[box], 2, false);
        txtModifyAmount[box]->installEventFilter(this);
        connect(txtModifyAmount[box], &QLineEdit::textChanged, this, [this, box] { ColorModifyAmount(box); });
        cmdUnits[box] = new QPushButton(QStringLiteral("$"), this);
        cmdUnits[box]->setGeometry(Px(3150), Px(y), Px(1545), ButtonHeight);
        cmdUnits[box]->setAutoDefault(false);
        connect(cmdUnits[box], &QPushButton::clicked, this, [this, box] { cmdUnits_Click(box); });
    }
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge below
    // it: 49 for the two rows shown at first.
    labelBottom_ = lblWonBet[1]->geometry().bottom() + 1;
}

void frmSettleBet::cmdMathOperator_Click()
{
    operatorTag_ = NextOperatorTag(operatorTag_);
    cmdMathOperator->setText(QString::fromStdString(OperatorCaption(operatorTag_)));
    // The colour of box 5 depends on the operator as well as on the amount, so it is renewed after
    // the tag has changed.
    ColorModifyAmount(5);
}

void frmSettleBet::cmdUnits_Click(int box)
{
    int& tag = unitsTag_[box == 5 ? 0 : 1];
    tag = NextUnitsTag(tag, box);
    QPushButton* button = cmdUnits[box];
    const QString caption = QString::fromStdString(UnitsCaption(tag));
    button->setText(caption);
    QFont f = font();
    f.setPointSizeF(9);
    // The two spaces stand for side padding. A caption that does not fit the button with them
    // drops from 9 to 7 points.
    if (QFontMetrics(f).horizontalAdvance(caption + QStringLiteral("  ")) > button->width()) f.setPointSizeF(7);
    button->setFont(f);
}

// Zero is black whatever the operator. Other amounts are blue, except in box 5, where operator tag
// 1 turns them red.
void frmSettleBet::ColorModifyAmount(int box)
{
    QLineEdit* edit = txtModifyAmount[box];
    if (!edit) return;
    const double value = LeadingNumber(edit->text().toStdString());
    QColor color = Rgb(0, 0, 255);
    if (value == 0) color = Qt::black;
    else if (box == 5 && operatorTag_ == 1) color = Rgb(255, 0, 0);
    SetTextColor(edit, color);
}

void frmSettleBet::LayoutSettleBetForm(bool rebetEnabled)
{
    // Everything but button 0 is disabled for a bet that must come down.
    for (int i = 1; i < 7; ++i) cmdHandle[i]->setEnabled(rebetEnabled);
    cmdMathOperator->setEnabled(rebetEnabled);
    for (int box : {5, 6}) {
        cmdUnits[box]->setEnabled(rebetEnabled);
        txtModifyAmount[box]->setEnabled(rebetEnabled);
    }
    // The buttons stack 11 pixels below the label block, 7 pixels apart.
    int lowest = 1;
    // isVisibleTo() is needed because the dialog is still hidden when ShowFor lays it out;
    // isVisible() would be false for every label then. Rows 0 and 1 always count, so the search
    // starts at 2.
    for (int n = 2; n < 5; ++n)
        if (lblWonBet[n]->isVisibleTo(this)) lowest = n;
    labelBottom_ = lblWonBet[lowest]->geometry().bottom() + 1;
    int y = labelBottom_ + 11;
    int lastBottom = y;
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = cmdHandle[i];
        b->move(b->x(), y);
        if (i >= 5) {
            if (i == 5) cmdMathOperator->move(cmdMathOperator->x(), y);
            txtModifyAmount[i]->move(txtModifyAmount[i]->x(), y);
            cmdUnits[i]->move(cmdUnits[i]->x(), y);
        }
        // Only enabled buttons extend the window, so disabled ones end up below its lower edge.
        // With two label rows the first button is at y 60: with all enabled the last ends at 277
        // and the window is 284 high, with only button 0 enabled it is 92.
        if (b->isEnabled()) lastBottom = y + b->height();
        y += b->height() + 7;
    }
    setFixedSize(width(), lastBottom + 7);
}

// The state is borrowed: the caller must keep it alive until this returns, and state_ is cleared
// then so that a later click cannot write into it. The labels, texts and toggles must be set
// before the layout, which depends on the visible rows.
int frmSettleBet::ShowFor(SettleDialogState& d)
{
    state_ = &d;
    setWindowTitle(QString::fromStdString(d.Caption));
    setProperty("HelpContext", d.HelpContext);
    for (int n = 0; n < 5; ++n) {
        const SettleDialogRow& row = d.Rows[n];
        lblWonBet[n]->setText(QString::fromStdString(row.Caption));
        lblWonBetType[n]->setText(QString::fromStdString(row.Amount));
        QPalette p = lblWonBetType[n]->palette();
        p.setColor(QPalette::WindowText, row.AmountRed ? Rgb(192, 0, 0) : Rgb(0, 0, 192));
        lblWonBetType[n]->setPalette(p);
        const bool visible = n < 2 || row.Visible;
        lblWonBet[n]->setVisible(visible);
        lblWonBetType[n]->setVisible(visible);
    }
    for (int i = 0; i < 7; ++i) cmdHandle[i]->setText(QString::fromStdString(d.ButtonCaptions[i]));
    txtModifyAmount[5]->setText(QString::fromStdString(d.ModifyAmount5Text));
    txtModifyAmount[6]->setText(QString::fromStdString(d.ModifyAmount6Text));
    // The toggles are set one before their value and pressed once, as the rules hand them over.
    operatorTag_ = d.Operator - 1;
    cmdMathOperator_Click();
    // Going through the click handlers keeps tag, caption and font size in step, instead of
    // setting each one here.
    unitsTag_[0] = d.Units5 - 1;
    cmdUnits_Click(5);
    unitsTag_[1] = d.Units6 - 1;
    cmdUnits_Click(6);
    // Setting an unchanged text emits no textChanged, so the colour is renewed explicitly. Box 5
    // already got this from the operator click above.
    ColorModifyAmount(6);
    LayoutSettleBetForm(d.RebetEnabled);

    // Clears the previous answer, so a showing that ends without a click returns 0.
    chosen_ = 0;
    ExecAfterWriteBeforeWaiting(*this);
    state_ = nullptr;
    return chosen_;
}

void frmSettleBet::cmdHandle_Click(int index)
{
    // The method can also be called directly, without the button's own check, so a disabled choice
    // is refused here and the dialog stays open.
    if (!cmdHandle[index]->isEnabled()) return;
    chosen_ = index;
    if (state_) {
        // The write-back has to come before accept(), because ShowFor lets go of the state as soon
        // as the modal wait ends.
        state_->ModifyAmount5Text = txtModifyAmount[5]->text().toStdString();
        state_->ModifyAmount6Text = txtModifyAmount[6]->text().toStdString();
        state_->Operator = operatorTag_;
        state_->Units5 = unitsTag_[0];
        state_->Units6 = unitsTag_[1];
    }
    // Hidden first; the rules carry the choice out once the modal showing has ended.
    accept();
}

void frmSettleBet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (RulesHooks.ShowPlayerStatus) RulesHooks.ShowPlayerStatus();
    int choice = state_ ? state_->DefaultButton : 0;
    // Button 1 stands for the whole group 1 to 6, which is enabled or disabled together. A wanted
    // button 3 therefore becomes 0 when the bet cannot stay up, and so does an index out of range.
    if (choice < 0 || choice > 6 || !cmdHandle[1]->isEnabled()) choice = 0;
    for (int i = 0; i < 7; ++i) cmdHandle[i]->setDefault(i == choice);
    cmdHandle[choice]->setFocus();
    if (Core.SnapMouse != 0) QCursor::setPos(cmdHandle[choice]->mapToGlobal(cmdHandle[choice]->rect().center()));
}

void frmSettleBet::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QRect l0 = lblWonBet[0]->geometry();
    const QRect t0 = lblWonBetType[0]->geometry();
    painter.setPen(palette().color(QPalette::WindowText));
    // The frame encloses both label columns down to labelBottom_, so it follows the number of rows
    // the last layout found.
    painter.drawRect(QRect(QPoint(l0.left() - 1, l0.top() - 1), QPoint(t0.right(), labelBottom_)));
    DrawFormBevel(painter, true, 4, l0.left() - 1, l0.width() + t0.width() + 1, l0.top() - 1, labelBottom_ - l0.top() + 2);
    DrawFormFrame(painter, width(), height());
}

// Hyper-Drive is tested first, so when both modes are active only that question is asked. With
// neither active nothing is shown and the stored message answer stays as it was.
void frmSettleBet::AskToStopRolling()
{
    std::string text, title;
    if (Game.HyperDriveActive != 0) {
        text = "Do you want to stop the Hyper-Drive?";
        title = "Hyper-Drive Active";
    } else if (Game.AutoRollActive != 0) {
        text = "Do you want to stop Auto-Rolling?";
        title = "Auto-Roll Active";
    } else {
        return;
    }
    Messages.MessageAnswer = AskSystemQuestion(text, title);
    if (Messages.MessageAnswer == AnswerYes) StopAutomaticRolling();
}

void frmSettleBet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        AskToStopRolling();
        return;
    }
    if (event->key() == Qt::Key_Escape) return;   // a choice must be made
    QDialog::keyPressEvent(event);
}

void frmSettleBet::mousePressEvent(QMouseEvent* event)
{
    AskToStopRolling();
    QDialog::mousePressEvent(event);
}

// Catches right clicks on the labels and choice buttons, which then count as a request to stop
// rolling. Returning true consumes the press, so it does not travel on to mousePressEvent and ask
// a second time.
bool frmSettleBet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        const bool label = qobject_cast<QLabel*>(watched) != nullptr;
        const bool handle = std::find(cmdHandle.begin(), cmdHandle.end(), watched) != cmdHandle.end();
        if ((label || handle) && press->button() == Qt::RightButton) {
            AskToStopRolling();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && (watched == txtModifyAmount[5] || watched == txtModifyAmount[6])) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // The selection is queued because the mouse press that brings the focus goes on to place
        // the cursor, which would clear a selection made now. Passing the edit box as context
        // drops the call if the box is destroyed first.
        QMetaObject::invokeMethod(edit, [edit] { edit->selectAll(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog sends Escape and close requests here; with an empty body the dialog stays visible and
// the close is refused.
void frmSettleBet::reject() {}

// The window is created and placed at the first settlement only, so later ones find it where the
// user left it. The hook keeps the main window pointer, which must stay valid while the hook is
// installed.
void InstallSettleDialogWindow(QWidget* mainWindow)
{
    RulesHooks.ShowSettleDialog = [mainWindow](SettleDialogState& state) {
        if (!Dialog) {
            Dialog = new frmSettleBet(mainWindow);
            double left = 0, top = 0, width = 0, height = 0;
            FormRectInUnits(Dialog, left, top, width, height);
            PlaceForm(Dialog, 2, mainWindow, 0, 0, width, height);
            // The main window owns the dialog; clearing the pointer on destruction makes a later
            // call build a new one.
            QObject::connect(Dialog, &QObject::destroyed, [] { Dialog = nullptr; });
        }
        return Dialog->ShowFor(state);
    };
}
