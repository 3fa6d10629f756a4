/*
 * Builds and runs the opening dialog, with a die drawn from a strip of frames that is painted once
 * and then reused. Showing or activating the window starts the timer and reveals the button. Each
 * tick picks a frame and asks for a repaint of the die's rectangle, where the paint step copies
 * that frame from the strip. Mouse presses change only the timer's interval or the direction.
 * Play() is the way out: it sets the flag without which a close event is refused.
 */
#include "ui/main/frmAbout.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"

namespace {

// Design places in window units (1/1440 inch), 15 to a pixel.
constexpr int Px(int units) { return units / 15; }
// Timer1_Timer wraps at a literal 15, which is FrameCount - 1, so the two must change together.
constexpr int FrameWidth = 47, FrameHeight = 41, FrameCount = 16;
const QColor WindowGrey(192, 192, 192);

// The product's name, 178 x 32 pixels.
QPixmap NamePicture()
{
    QImage image(178, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QFont f(QStringLiteral("Arial"), 20, QFont::Bold);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(128, 0, 0));
    // The dark copy is drawn first, two pixels right and down, and so becomes the shadow of the
    // brighter one.
    p.drawText(QRect(2, 2, 176, 30), Qt::AlignCenter, QStringLiteral("Kolvarin"));
    p.setPen(QColor(220, 0, 0));
    p.drawText(QRect(0, 0, 176, 30), Qt::AlignCenter, QStringLiteral("Kolvarin"));
    return QPixmap::fromImage(image);
}

}  // namespace

const QImage& RotatingDiceStrip()
{
    static const QImage strip = [] {
        QImage image(FrameWidth * FrameCount, FrameHeight, QImage::Format_RGB32);
        image.fill(WindowGrey);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        // A die turning a quarter turn about its vertical axis over the sixteen frames: the
        // front face narrows as the next face comes round; pips 1 then 2, 3 ... as it goes.
        for (int k = 0; k < FrameCount; ++k) {
            // Four frames make a quarter turn: 0, 22.5, 45 and 67.5 degrees. For k = 2 both faces
            // are 19.8 wide, 39 together once truncated, so x0 = 94 + (47 - 39) / 2 = 98 centres
            // the die in its frame.
            const double angle = (k % 4) * 22.5;
            const double front = 28 * qCos(qDegreesToRadians(angle));
            const double side = 28 * qSin(qDegreesToRadians(angle));
            const int x0 = FrameWidth * k + (FrameWidth - static_cast<int>(front + side)) / 2;
            const int y0 = 6;
            // Frames 0 to 3 show face 1 with 2 beside it; frames 12 to 15 show 4 with 5.
            const int faces[2] = {k / 4 + 1, (k / 4 + 1) % 6 + 1};
            const QRectF faceRects[2] = {QRectF(x0, y0, front, 28), QRectF(x0 + front, y0, side, 28)};
            for (int f = 0; f < 2; ++f) {
                const QRectF r = faceRects[f];
                // When k is a multiple of 4 the side face has no width and would leave a stray
                // outline.
                if (r.width() < 1) continue;
                p.setPen(Qt::black);
                p.setBrush(f == 0 ? QColor(210, 0, 0) : QColor(150, 0, 0));
                p.drawRect(r);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                // Pip places are given on a 28 unit face and squeezed sideways with it; the added
                // 0.5 keeps pips visible on a narrow face.
                const double sx = r.width() / 28.0;
                auto pip = [&](double px, double py) { p.drawEllipse(QPointF(r.left() + px * sx, r.top() + py), 2.5 * sx + 0.5, 2.5); };
                const int n = faces[f];
                // The tests add up: a five is the centre pip plus both diagonals.
                if (n % 2 == 1) pip(14, 14);
                if (n >= 2) { pip(7, 7); pip(21, 21); }
                if (n >= 4) { pip(21, 7); pip(7, 21); }
                if (n == 6) { pip(7, 14); pip(21, 14); }
            }
        }
        return image;
    }();
    return strip;
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kolvarin"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowGrey);
    setPalette(pal);
    // Px drops the remainder, so this is 313 by 352 pixels.
    setFixedSize(Px(4704), Px(5292));

    imgKolvarin = new QLabel(this);
    imgKolvarin->setPixmap(NamePicture());
    imgKolvarin->setGeometry(Px(1440), Px(360), 178, 32);

    lblTM = new QLabel(QStringLiteral("TM"), this);
    lblTM->setFont(QFont(QStringLiteral("MS Serif"), 5));
    lblTM->setAlignment(Qt::AlignCenter);
    QPalette blue = lblTM->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblTM->setPalette(blue);
    // Load step 4: the mark stands at the right edge of the name picture.
    lblTM->setGeometry(imgKolvarin->x() + imgKolvarin->width(), Px(360), Px(255), Px(255));

    // Load step 3.
    lblVersion = new QLabel(QStringLiteral("Pro version ") + QStringLiteral("1.0h"), this);
    lblVersion->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lblVersion->setPalette(blue);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setGeometry(Px(1200), Px(840), Px(2772), Px(372));

    cmdAboutOK = new QPushButton(QStringLiteral("&Play"), this);
    cmdAboutOK->setGeometry(Px(240), Px(4800), Px(2055), Px(375));
    cmdAboutOK->setDefault(true);
    // While the button is hidden, keyPressEvent swallows Esc and Enter; Activate() shows it.
    cmdAboutOK->setVisible(false);
    cmdPlay = cmdAboutOK;
    connect(cmdAboutOK, &QPushButton::clicked, this, [this] { Play(); });

    // Load step 2; the timer waits for the first activation.
    direction_ = 1;
    Timer1.setInterval(80);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    ShowLastError = [](QWidget*, const QString& text) {
        AskUser(text.toStdString(), "Last Error", 0, MbOk | MbPictureOk);
    };
}

// Runs on the first showing and again whenever the window becomes active. start(80) also resets
// the interval, so a speed chosen by presses is lost then, while the direction stays.
void frmAbout::Activate()
{
    if (Core.SnapMouse != 0 && isVisible())
        QCursor::setPos(cmdAboutOK->mapToGlobal(cmdAboutOK->rect().center()));
    Timer1.start(80);
    cmdAboutOK->setVisible(true);
}

void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Activate();
}

void frmAbout::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void frmAbout::Timer1_Timer()
{
    // frame_ is already the next frame, so a reversal shows one tick late: with 5 on screen and
    // frame_ at 6, the die goes to 6 and then back to 5.
    shownFrame_ = frame_;
    update(QRect(30, imgKolvarin->y(), FrameWidth, FrameHeight));
    frame_ += direction_;
    if (frame_ > 15) frame_ = 0;
    if (frame_ < 0) frame_ = 15;
}

void frmAbout::PressAt(double x, double y)
{
    if (!(y > 19 && y < 62)) return;
    int half = 0;
    if (x > 31 && x < 54) half = -1;
    else if (x > 53 && x < 74) half = 1;
    if (half == 0) return;
    int interval = Timer1.interval();
    // A press on the half matching the direction shortens the interval, 80 to 50 for example. On
    // the other half 80 becomes 110, and the next press there, no longer under 100, reverses the
    // die and keeps 110.
    if (half == direction_) {
        interval = interval < 31 ? 30 : interval - 30;
    } else if (interval < 100) {
        interval += 30;
    } else {
        direction_ = -direction_;
    }
    Timer1.setInterval(interval);
}

void frmAbout::mousePressEvent(QMouseEvent* event)
{
    PressAt(event->position().x(), event->position().y());
    QDialog::mousePressEvent(event);
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    DrawFormFrame(painter, width(), height());
    // Halfway between the version label's bottom (56 + 24) and pixel 88, which is 84.
    const int y = (lblVersion->y() + lblVersion->height() + Px(1320)) / 2;
    painter.setPen(Qt::black);
    painter.drawLine(Px(240), y, Px(4455), y);
    painter.setPen(Qt::white);
    painter.drawLine(Px(240), y + 1, Px(4455), y + 1);
    // It is -1 until the first tick, so no die is drawn before then.
    if (shownFrame_ >= 0)
        painter.drawImage(QPoint(30, imgKolvarin->y()), RotatingDiceStrip(),
                          QRect(FrameWidth * shownFrame_, 0, FrameWidth, FrameHeight));
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Masking leaves out other modifiers such as the keypad's; adding Shift to Ctrl+Alt+E makes it
    // no match.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_E && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        if (!Game.LastErrorText.empty() && ShowLastError) ShowLastError(this, QString::fromStdString(Game.LastErrorText));
        return;
    }
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (cmdAboutOK->isVisible()) Play();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::Play()
{
    Timer1.stop();
    // Set before accept(), so that a close event that follows is let through.
    played_ = true;
    accept();
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    if (!played_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc is the "&Play" button's, handled with the keys.
void frmAbout::reject() {}

void ShowAboutWindow(QWidget* parent)
{
    frmAbout about(parent);
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(&about, left, top, width, height);
    PlaceForm(&about, parent ? 2 : 1, parent, 0, 0, width, height);
    ExecAfterWriteBeforeWaiting(about);
}
