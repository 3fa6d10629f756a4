/*
 * Shows a message in a window of its own, takes the user's answer through buttons, two input boxes
 * or a list, and hands it back to the engine. The constructor makes all the controls once, and
 * LayOut then shows, places and fills those the message's flags call for. Closing is guarded by
 * closing_: until FinishClosing has set it and passed the inputs on, closeEvent and reject refuse
 * to close the window. The message state is held by reference, so it has to outlive the box.
 * InstallMessageBoxPresenter hooks the window into the engine, once as a blocking box and once as
 * a modeless notice.
 */
#include "ui/main/frmMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "ui/QtPlatform.h"
#include "core/WindowPlacement.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"
#include "ui/main/SystemEnd.h"
#include "ui/TextBoxes.h"

namespace {

// The modeless box now showing, if there is one. A QPointer turns null by itself when the box is
// deleted, so a notice that was closed leaves no dangling pointer here.
QPointer<frmMessageBox> ModelessBox;

QFont BoldArial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The box's pictures, drawn once: a pair of dice, OK, stop, question mark and alert.
QPixmap DicePicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Draws one die; the pips are offsets from the die's top left corner, each the centre of a
    // small white dot.
    auto die = [&p](QRect r, std::initializer_list<QPoint> pips) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(220, 0, 0));
        p.drawRect(r);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        for (QPoint pip : pips) p.drawEllipse(r.topLeft() + pip, 2, 2);
    };
    die(QRect(1, 1, 17, 17), {{5, 5}, {9, 9}, {13, 13}});
    // This die starts at 13, before the first one ends, so it must be drawn second to lie on top.
    die(QRect(13, 13, 17, 17), {{5, 5}, {13, 5}, {5, 13}, {13, 13}});
    return pixmap;
}

// Draws the 32 x 32 picture for a kind from 1 to 4. Another kind gives a fully transparent
// picture, not a null one.
QPixmap Picture(int kind)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font = BoldArial(16);
    p.setFont(font);
    switch (kind) {
    case 1:                                    // OK: a green disc with a tick
        p.setBrush(QColor(0, 150, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 30, 30);
        p.setPen(QPen(Qt::white, 4));
        p.drawPolyline(QPolygon({QPoint(8, 16), QPoint(14, 22), QPoint(24, 9)}));
        break;
    case 2: {                                  // stop: a red octagon
        QPolygonF octagon;
        for (QPointF q : {QPointF(10, 1), QPointF(22, 1), QPointF(31, 10), QPointF(31, 22), QPointF(22, 31),
                          QPointF(10, 31), QPointF(1, 22), QPointF(1, 10)})
            octagon << q;
        p.setBrush(QColor(200, 0, 0));
        p.setPen(QPen(Qt::white, 1));
        p.drawPolygon(octagon);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case 3:                                    // question mark: a blue disc
        p.setBrush(QColor(0, 70, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 30, 30);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 4: {                                  // alert: a yellow triangle
        p.setBrush(QColor(255, 210, 0));
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(QPolygonF({QPointF(16, 1), QPointF(31, 30), QPointF(1, 30)}));
        p.setPen(Qt::black);
        // The text area starts 6 pixels down so that the mark sits in the wide lower part of the
        // triangle.
        p.drawText(QRect(0, 6, 32, 26), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    default:
        break;
    }
    return pixmap;
}

// The window messages centre over.
QWidget* PlacementParent()
{
    // A message raised from another dialog is centred over that dialog. With no active window, or
    // with frmRYON or frmMove active, DialogOwner() decides instead.
    QWidget* active = QApplication::activeWindow();
    if (!active || active->objectName() == QLatin1String("frmRYON") || active->objectName() == QLatin1String("frmMove"))
        return DialogOwner();
    return active;
}

} // namespace

frmMessageBox::frmMessageBox(MessageBoxState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("Message"));
    // A fixed dialog frame without control box, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(BoldArial(8.4));

    picDice = new QLabel(this);
    picDice->setPixmap(DicePicture());
    picDice->setGeometry(16, 16, 32, 32);
    lblMsg = new QLabel(QStringLiteral("Message goes here."), this);
    lblMsg->setFont(BoldArial(9));
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picDisplay = new QLabel(this);
    for (int k = 0; k < ButtonCount; ++k) {
        cmdButton[k] = new QPushButton(QString::fromLatin1(ButtonCaptions[k]), this);
        cmdButton[k]->setFont(BoldArial(9));
        // QDialog would otherwise make whichever button has the focus the default one. With this
        // off, the default stays the button that LayOut picks from the flags.
        cmdButton[k]->setAutoDefault(false);
        // The focused control gets keys and clicks before the dialog does, so F2 and the right
        // mouse button have to be caught through a filter.
        cmdButton[k]->installEventFilter(this);
        connect(cmdButton[k], &QPushButton::clicked, this, [this, k] { PressButton(k); });
    }
    for (int i = 0; i < 2; ++i) {
        txtInput[i] = new QLineEdit(this);
        txtInput[i]->setFont(BoldArial(9));
        // The starting limit for both boxes; LayOut can replace it for the first box only.
        txtInput[i]->setMaxLength(19);
        txtInput[i]->installEventFilter(this);
    }
    chkHide = new QCheckBox(QStringLiteral("Hide"), this);
    chkHide->setFont(BoldArial(6));
    cmbUser = new QComboBox(this);
    cmbUser->setEditable(false);
    for (QWidget* w : {static_cast<QWidget*>(picDice), static_cast<QWidget*>(picDisplay), static_cast<QWidget*>(lblMsg)})
        w->installEventFilter(this);
    LayOut();
}

// Runs once, from the constructor. It measures the text with Qt, leaves the arithmetic to
// LayOutMessageBox, and applies the resulting rectangles to the controls.
void frmMessageBox::LayOut()
{
    const std::int32_t flags = state_.MessageFlags;
    // 1. Title.
    if (!state_.MessageTitle.empty()) setWindowTitle(ToQt(state_.MessageTitle));
    // 3. The label, measured in its font.
    const QString text = ToQt(state_.MessageText);
    lblMsg->setText(text);
    const QFontMetrics metrics(lblMsg->font());
    // The huge rectangle keeps the text from wrapping, so this is its natural size with only its
    // own line breaks.
    const QRect natural = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    MessageBoxMetrics m;
    m.Flags = flags;
    m.LabelWidth = text.isEmpty() ? 0 : natural.width();
    // An empty text still counts as one line high, though its width is 0.
    m.LabelHeight = text.isEmpty() ? metrics.height() : natural.height();
    // Lets the layout ask how high the text becomes at a given width. It captures metrics and text
    // by reference, so it may be called only while LayOut is running.
    m.WrappedHeight = [&metrics, &text](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height();
    };
    m.InputWidth = state_.Input1Width > 0 ? state_.Input1Width : 81;
    m.UnitsX = Core.UnitsPerPixelX;
    m.UnitsY = Core.UnitsPerPixelY;
    const MessageBoxLayout l = LayOutMessageBox(m);
    // The layout gives the window's size in units but the controls' rectangles in pixels. A width
    // of 3000 at 15 units per pixel makes 200 pixels. The fallback of 15 also prevents a division
    // by zero.
    const int T = m.UnitsX > 0 ? m.UnitsX : 15;
    const int U = m.UnitsY > 0 ? m.UnitsY : 15;

    lblMsg->setWordWrap(l.WordWrap);
    lblMsg->setGeometry(l.Label.Left, l.Label.Top, qMax(1, l.Label.Width), qMax(1, l.Label.Height));
    // 5. The picture.
    picDisplay->setVisible(l.PictureShown);
    if (l.PictureShown) {
        picDisplay->setPixmap(Picture(PictureOf(flags)));
        picDisplay->setGeometry(l.Picture.Left, l.Picture.Top, l.Picture.Width, l.Picture.Height);
    }
    // 6./10. Buttons.
    for (int k = 0; k < ButtonCount; ++k) {
        cmdButton[k]->setVisible(l.ButtonVisible[k]);
        cmdButton[k]->setGeometry(l.Buttons[k].Left, l.Buttons[k].Top, l.Buttons[k].Width, l.Buttons[k].Height);
    }
    // 7. Input boxes, their presets and their key filter.
    for (int i = 0; i < 2; ++i) {
        txtInput[i]->setVisible(i < l.InputCount);
        // Only the first box follows the width the message asks for; the second is 81 pixels wide
        // in every case.
        txtInput[i]->setGeometry(l.Inputs[i].Left, l.Inputs[i].Top, i == 0 ? m.InputWidth : 81, l.Inputs[i].Height);
    }
    txtInput[0]->setText(ToQt(state_.PresetText1));
    txtInput[1]->setText(ToQt(state_.PresetText2));
    if (state_.Input1MaxLength > 0) SetTextLimit(txtInput[0], state_.Input1MaxLength);
    int decimals = 0;
    bool allowMinus = false;
    // InputFilterOf fills decimals and allowMinus. When it reports no filter, -1 is passed on in
    // place of a number of decimals.
    const bool filtered = InputFilterOf(flags, decimals, allowMinus);
    for (QLineEdit* box : txtInput) SetNumericKeyFilter(box, filtered ? decimals : -1, allowMinus);
    // 11. Hide.
    chkHide->setVisible(l.HideShown);
    chkHide->setGeometry(l.Hide.Left, l.Hide.Top, l.Hide.Width, l.Hide.Height);
    // 12. The list.
    cmbUser->setVisible(l.ListShown);
    if (l.ListShown) {
        cmbUser->clear();
        for (const std::string& item : state_.UserList) cmbUser->addItem(ToQt(item));
        // Nothing is chosen at first. FinishClosing reports this index of -1 as choice 0.
        cmbUser->setCurrentIndex(-1);
        cmbUser->setGeometry(l.List.Left, l.List.Top, l.List.Width, l.List.Height);
    }
    // 13./14. Size, then the place over the parent window.
    setFixedSize(l.Width / T, l.Height / U);
    // Has to follow the fixing of the size, because the width and height read here are what
    // PlaceForm centres with.
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(this, left, top, width, height);
    QWidget* parent = PlacementParent();
    PlaceForm(this, parent ? PlaceCentreParent : PlaceCentreScreen, parent, 0, 0, width, height);

    // The default button: Enter presses it; it is first in the tab order.
    const int defaultButton = DefaultButtonOf(flags);
    for (int k = 0; k < ButtonCount; ++k) cmdButton[k]->setDefault(k == defaultButton && l.ButtonVisible[k]);
    if (defaultButton >= 0 && l.ButtonVisible[defaultButton]) {
        // Chains the default button first and the others after it in index order. With five
        // buttons and default 2 the order is 2, 0, 1, 3, 4.
        QWidget* previous = cmdButton[defaultButton];
        for (int k = 0; k < ButtonCount; ++k)
            if (k != defaultButton) {
                setTabOrder(previous, cmdButton[k]);
                previous = cmdButton[k];
            }
    }
}

void frmMessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Takes back one override cursor, such as an hourglass set by work in progress, so the user
    // sees a normal pointer. Qt ignores the call when none is set.
    QApplication::restoreOverrideCursor();
    // The first input box takes the typing; without one the default button has the focus.
    const int defaultButton = DefaultButtonOf(state_.MessageFlags);
    if (txtInput[0]->isVisibleTo(this)) {
        txtInput[0]->setFocus();
        txtInput[0]->selectAll();
    } else if (defaultButton >= 0 && cmdButton[defaultButton]->isVisibleTo(this)) {
        cmdButton[defaultButton]->setFocus();
    }
}

void frmMessageBox::SnapPointerTo(QPushButton* button)
{
    // The pointer moves only when the Core.SnapMouse setting is on, and only to a button that is
    // really on the screen.
    if (!Core.SnapMouse || !button || !button->isVisible()) return;
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
}

bool frmMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    // Keys of the input boxes go through the numeric filter; F2 asks to stop.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2) {
            AskToStop();
            // The key is used up here. Passed on, it could reach keyPressEvent and ask the same
            // question again.
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // The selection waits until the focus event has been handled, so that the box's own focus
        // handling can't undo it. Naming the box as context drops the call if the box is deleted
        // first.
        for (QLineEdit* box : txtInput)
            if (watched == box) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        for (QPushButton* button : cmdButton)
            if (watched == button) SnapPointerTo(button);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool onButton = std::find(cmdButton.begin(), cmdButton.end(), watched) != cmdButton.end();
        // On a push button only the right mouse button asks to stop, so a left click still presses
        // it.
        if ((onButton && mouse->button() == Qt::RightButton) || watched == picDice || watched == picDisplay ||
            watched == lblMsg) {
            AskToStop();
            return onButton;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        AskToStop();
        return;
    }
    if (event->key() == Qt::Key_Escape) return;        // no button answers to Esc
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the default button from the flags even when another button has the focus.
        // With no default, or a hidden one, it does nothing.
        const int k = DefaultButtonOf(state_.MessageFlags);
        if (k >= 0 && cmdButton[k]->isVisible()) PressButton(k);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMessageBox::mousePressEvent(QMouseEvent* event)
{
    AskToStop();
    QDialog::mousePressEvent(event);
}

// Closes the box without an answer if the engine's question to stop is confirmed; otherwise the
// box stays open as it was.
void frmMessageBox::AskToStop()
{
    if (AskToStopFromMessageBox()) {
        FinishClosing();
        done(0);
    }
}

void frmMessageBox::PressButton(int k)
{
    // A second press while the box is already closing is dropped, so the engine gets one answer
    // per message.
    if (closing_) return;
    // The tick in Hide counts only if that box was offered with this message.
    PressMessageButton(k, chkHide->isVisible() && chkHide->isChecked());
    FinishClosing();
    // The answer is read after the engine has handled the press. The presenter ignores this result
    // code and works with the state itself.
    done(state_.MessageAnswer);
}

// Passes the inputs to the engine exactly once, whichever way of closing comes first; later calls
// return at once.
void frmMessageBox::FinishClosing()
{
    if (closing_) return;
    closing_ = true;
    // Choices count from 1: the first entry has index 0 and gives 1, while no selection or no list
    // gives 0. isVisibleTo still works when the dialog itself is already hidden, as after a modal
    // wait that has ended.
    const int choice = cmbUser->isVisibleTo(this) ? cmbUser->currentIndex() + 1 : 0;
    CloseMessageBoxWith(txtInput[0]->text().toStdString(), txtInput[1]->text().toStdString(), choice);
}

void frmMessageBox::CloseFromCaller()
{
    // Must come before close(), since closeEvent ignores the request as long as closing_ is false.
    FinishClosing();
    close();
}

void frmMessageBox::closeEvent(QCloseEvent* event)
{
    // Only the box's own buttons or its caller close it.
    if (!closing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc and the window's own close rejects nothing; the closing by a button or the caller does
// (the dialog closes only through a reject).
void frmMessageBox::reject()
{
    if (closing_) QDialog::reject();
}

void InstallMessageBoxPresenter()
{
    InstallMessagePresenter([](MessageBoxState& state) {
        frmMessageBox box(state, PlacementParent());
        box.setModal(true);
        ExecAfterWriteBeforeWaiting(box);
        // Closed unanswered as the program ends: its inputs are written as at any closing.
        if (state.NobodyToAnswer) box.CloseFromCaller();
        // Lets waiting events, such as repaints of the area the box covered, run before the engine
        // carries on.
        if (!EndIfTheWindowSystemIsLost()) QCoreApplication::processEvents();
    });
    InstallModelessMessageHooks(
        [](MessageBoxState& state) {
            // A notice that follows another takes its place, as the same box shown again would.
            if (ModelessBox) {
                // The old notice is hidden rather than closed, because closeEvent would refuse a
                // close here. Its inputs are not passed to the engine.
                ModelessBox->hide();
                ModelessBox->deleteLater();
            }
            // The box lives on after this function returns and keeps its reference to state, which
            // must stay valid until the box is gone.
            ModelessBox = new frmMessageBox(state, PlacementParent());
            ModelessBox->setAttribute(Qt::WA_DeleteOnClose);
            ModelessBox->show();
            // The engine goes on working without waiting for an answer, so events are run here to
            // get the notice painted.
            if (!EndIfTheWindowSystemIsLost()) QCoreApplication::processEvents();
        },
        [] {
            // Does nothing when no notice is showing, so the engine may call it at any time.
            if (ModelessBox) ModelessBox->CloseFromCaller();
        });
}
