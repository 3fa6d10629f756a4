/*
 * Shows a palette of nine buttons that zoom, move, centre and rotate the view of the table. A
 * click turns the held Shift and Ctrl keys into a number from 0 to 3, and ClickButton hands it to
 * the matching table function, asks for a redraw and marks the game as modified. The main window
 * is reached only through MoveWindowHooks, where an unset hook is skipped. ShowMoveWindow creates
 * the palette when there is none, and closing it deletes it.
 */
#include "ui/main/frmMove.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QPointer>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"

MoveWindowHookSet MoveWindowHooks;

namespace {

constexpr int ButtonSize = 25;   // 372 window units
// Turns null by itself once the closed palette has been deleted, which is how ShowMoveWindow knows
// to make a new one.
QPointer<frmMove> Palette;

// The 41 x 41 symbol of a button: black on light grey.
QIcon Symbol(int button)
{
    QPixmap pixmap(41, 41);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::black);
    // The arrow is drawn pointing up around the centre of the symbol and turned clockwise by the
    // angle, so 90 points right. Save and restore keep the turn from affecting later drawing.
    auto arrow = [&](double angle) {
        p.save();
        p.translate(20.5, 20.5);
        p.rotate(angle);
        p.drawLine(QPointF(0, 12), QPointF(0, -4));
        const QPointF head[3] = {QPointF(0, -13), QPointF(-8, -3), QPointF(8, -3)};
        p.drawPolygon(head, 3);
        p.restore();
    };
    auto turn = [&](bool clockwise) {
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counted counter-clockwise from the right.
        // Both arcs span 300 degrees: one runs from 120 down to -180, the other is its mirror
        // image, from 60 up to 360.
        p.drawArc(QRectF(8, 8, 25, 25), clockwise ? 120 * 16 : 60 * 16, clockwise ? -300 * 16 : 300 * 16);
        p.setBrush(Qt::black);
        const QPointF tip = clockwise ? QPointF(14, 8) : QPointF(27, 8);
        const double d = clockwise ? 1 : -1;
        const QPointF head[3] = {tip + QPointF(7 * d, -1), tip + QPointF(-1 * d, -7), tip + QPointF(-1 * d, 6)};
        p.drawPolygon(head, 3);
    };
    switch (button) {
    case frmMove::ZoomIn: p.drawLine(8, 20, 32, 20); p.drawLine(20, 8, 20, 32); break;
    case frmMove::ZoomOut: p.drawLine(8, 20, 32, 20); break;
    case frmMove::MoveUp: arrow(0); break;
    case frmMove::MoveRight: arrow(90); break;
    case frmMove::MoveDown: arrow(180); break;
    case frmMove::MoveLeft: arrow(270); break;
    case frmMove::Center: p.drawRect(16, 16, 8, 8); break;
    case frmMove::RotateCCW: turn(false); break;
    case frmMove::RotateCW: turn(true); break;
    default: break;
    }
    return QIcon(pixmap);
}

std::int32_t HeldModifiers()
{
    // Asks the system for the keys held right now instead of relying on the last key event this
    // program received. Shift gives 1, Ctrl 2, both 3.
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    return ((mods & Qt::ShiftModifier) ? 1 : 0) + ((mods & Qt::ControlModifier) ? 2 : 0);
}

void Call(const std::function<void()>& hook)
{
    if (hook) hook();
}

}  // namespace

frmMove::frmMove(QWidget* parent)
    : QDialog(parent), frame_(new SecondaryWindowFrame(this, {&Core.MoveWindowOpen, &Core.MoveWindowLeft, &Core.MoveWindowTop}))
{
    setObjectName(QStringLiteral("frmMove"));
    setWindowTitle(QStringLiteral("Table"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    setFixedSize(3 * ButtonSize, 3 * ButtonSize);
    // The order must match the button numbers, since the same index picks the name, the grid cell,
    // the symbol and the action.
    const char* names[ButtonTotal] = {"cmdZoomIn",   "cmdMoveUp",   "cmdZoomOut", "cmdMoveLeft", "cmdCenter",
                                      "cmdMoveRight", "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"};
    for (int b = 0; b < ButtonTotal; ++b) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(names[b]));
        // Fills the 3 x 3 grid row by row: button 5 lands in column 2, row 1, at x 50 and y 25.
        button->setGeometry((b % 3) * ButtonSize, (b / 3) * ButtonSize, ButtonSize, ButtonSize);
        button->setIcon(Symbol(b));
        button->setIconSize(QSize(ButtonSize - 4, ButtonSize - 4));
        // A click must not move the keyboard focus to a button, so that keys still arrive at
        // keyPressEvent.
        button->setFocusPolicy(Qt::NoFocus);
        QPalette bp = button->palette();
        bp.setColor(QPalette::Button, QColor(192, 192, 192));
        button->setPalette(bp);
        connect(button, &QToolButton::clicked, this, [this, b] { ClickButton(b, HeldModifiers()); });
        Buttons[b] = button;
    }
    // Load: at its stored place, kept at least partly on the screen.
    frame_->Place(3 * ButtonSize * Core.UnitsPerPixelX, 3 * ButtonSize * Core.UnitsPerPixelY);
    frame_->MarkOpen(false);   // opening the palette alone does not mark the game
    if (MoveWindowHooks.CheckMenuEntry) MoveWindowHooks.CheckMenuEntry(true);
}

frmMove::~frmMove() = default;

void frmMove::ClickButton(int button, std::int32_t m)
{
    // Step 1. The table is no longer fitted to the window on a resize.
    Call(MoveWindowHooks.UncheckAutoSize);
    // Step 3. The view operation; a plain zoom at the end of the range does nothing more.
    static constexpr std::int32_t ccw[4] = {30, 90, 45, 180};
    switch (button) {
    case ZoomIn:
        // At the largest size a plain zoom leaves without a redraw and without marking the game,
        // though automatic sizing is already off by then. With Shift or Ctrl held the call still
        // goes through.
        if (m == 0 && Table.TableSize >= MaxTableSize) return;
        ZoomTableIn(m);
        break;
    case ZoomOut:
        if (m == 0 && Table.TableSize <= MinTableSize) return;
        ZoomTableOut(m);
        break;
    case MoveUp: MoveViewUp(m); break;
    case MoveDown: MoveViewDown(m); break;
    case MoveLeft: MoveViewLeft(m); break;
    case MoveRight: MoveViewRight(m); break;
    case Center: CenterTableView(m); break;
    // The held keys choose the step: none 30 degrees, Shift 90, Ctrl 45, both 180. The other
    // direction uses the same steps with a minus sign.
    case RotateCCW: RotateTableView(ccw[m & 3]); break;
    case RotateCW: RotateTableView(-ccw[m & 3]); break;
    default: return;
    }
    // Steps 4 and 5.
    Call(MoveWindowHooks.DrawTable);
    // A changed view counts as a change to the game, even if nothing on the table was touched.
    Game.GameModified = FlagOn;
}

void frmMove::keyPressEvent(QKeyEvent* event)
{
    // Every key is the table's: the main window's one key handler takes it.
    if (MoveWindowHooks.KeyDown) {
        // The base class is left out here, so QDialog's own handling of Esc and Enter applies only
        // when no hook is set.
        MoveWindowHooks.KeyDown(event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMove::closeEvent(QCloseEvent* event)
{
    if (MoveWindowHooks.CheckMenuEntry) MoveWindowHooks.CheckMenuEntry(false);
    frame_->MarkClosed();
    Call(MoveWindowHooks.FocusMainWindow);
    QDialog::closeEvent(event);
    // The window is still handling its own close event, so it can't be deleted on the spot; Qt
    // does it later from the event loop.
    deleteLater();
}

// Gives null when no palette exists, so callers have to check the result.
frmMove* MoveWindow() { return Palette.data(); }

void ShowMoveWindow(QWidget* mainWindow)
{
    if (!Palette) Palette = new frmMove(mainWindow);
    Palette->show();
}

void CloseMoveWindow()
{
    if (Palette) Palette->close();
}

void ToggleMoveWindow(QWidget* mainWindow)
{
    // A palette that exists but is hidden counts as closed, so the toggle shows it again.
    if (Palette && Palette->isVisible()) CloseMoveWindow();
    else ShowMoveWindow(mainWindow);
}
