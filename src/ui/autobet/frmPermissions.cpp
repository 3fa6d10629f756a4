/*
 * Shows a modal grid with one row per player seat: the player's name and three tick boxes for what
 * that player may do. ShowPermissionsWindow builds the window and runs it until it is closed. The
 * constructor lays out the titles and rows, fits the window's height to them and then lets
 * FillPermissionsGrid copy in the current names, ticks and enabled states. A click on a box stores
 * that one permission at once, so closing the window has nothing left to save or undo.
 */
#include "ui/autobet/frmPermissions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include "autobet/editing/Permissions.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"

namespace {

// Design places in window units (1/1440 inch), 15 to a pixel.
constexpr int Px(int units) { return units / 15; }
// Passed to PlaceForm in units, without going through Px.
constexpr int DesignWidth = 7932, DesignHeight = 4644;

}  // namespace

frmPermissions::frmPermissions(QWidget* autoBetWindow) : QDialog(autoBetWindow)
{
    setObjectName(QStringLiteral("frmPermissions"));
    setWindowTitle(QStringLiteral("Auto-Bet Permissions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(8.4);
    QFont playerFont(QStringLiteral("Arial"), 9, QFont::Bold);
    const auto label = [this](const QFont& font, int left, int top, int width, int height) {
        auto* l = new QLabel(this);
        l->setFont(font);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setLineWidth(1);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setWordWrap(true);
        l->setGeometry(Px(left), Px(top), Px(width), Px(height));
        return l;
    };
    struct Title { int index; const char* caption; int left; int width; };
    // The index chooses the slot in lblTitle and the object name, not the position: Player has
    // index 3 but stands leftmost.
    for (const Title& t : {Title{3, "Player", 480, 1935}, Title{0, "Allowed to start new sessions", 2760, 1335},
                           Title{2, "Allowed to activate probability and roll files", 4440, 1335},
                           Title{1, "Allowed to perform actions for other players", 6120, 1335}}) {
        QLabel* l = label(titleFont, t.left, 360, t.width, 945);
        l->setObjectName(QStringLiteral("lblTitle%1").arg(t.index));
        l->setText(QString::fromUtf8(t.caption));
        lblTitle[static_cast<std::size_t>(t.index)] = l;
    }

    // Each box stores its own flag when the user clicks it (a box filled by the grid does not).
    const auto box = [this](SeatIndex seat, int column, int left, const char* name) {
        auto* b = new QCheckBox(this);
        b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(seat));
        // Rows are 360 units or 24 pixels apart: seat 1 starts at 96 pixels, seat 2 at 120.
        b->setGeometry(Px(left), Px(1440 + 360 * (seat - 1)), Px(375), Px(375));
        // Qt does not emit clicked for setChecked, so filling the grid never writes back. Seat and
        // column are captured by value because the handler outlives the loop that makes the boxes.
        connect(b, &QCheckBox::clicked, this, [seat, column](bool ticked) { SetSeatPermission(seat, column, ticked); });
        return b;
    };
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        // Seats count from 1, so the seat number is the index and slot 0 is not filled.
        const auto i = static_cast<std::size_t>(seat);
        lblPlayer[i] = label(playerFont, 480, 1500 + 360 * (seat - 1), 1935, 255);
        lblPlayer[i]->setObjectName(QStringLiteral("lblPlayer%1").arg(seat));
        chkAllowReset[i] = box(seat, PermitNewSessions, 3360, "chkAllowReset");
        chkAllowActProb[i] = box(seat, PermitProbRollFiles, 5040, "chkAllowActProb");
        chkAllowAct4Others[i] = box(seat, PermitActForOthers, 6720, "chkAllowAct4Others");
    }

    // Centred over the Auto-Bet window at the design size, which then stays.
    PlaceForm(this, 2, autoBetWindow, 0, 0, DesignWidth, DesignHeight);
    // A title bar taller than the design allowed for must not cut off the last row.
    const int needed = chkAllowReset[PlayerSeatCount]->geometry().bottom() + Px(240);
    if (height() < needed) resize(width(), needed);
    // Comes after the possible growth, since it locks whatever size the window has by then.
    setFixedSize(size());
    FillPermissionsGrid();
}

void frmPermissions::FillPermissionsGrid()
{
    const auto rows = PermissionsGridRows();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const PermissionsRow& row = rows[i];
        lblPlayer[i]->setText(QString::fromStdString(row.PlayerName));
        // The order must match the column numbers given to the boxes in the constructor. Otherwise
        // a box would show one permission and store another.
        const std::array<QCheckBox*, PermissionColumnCount> boxes = {chkAllowReset[i], chkAllowActProb[i], chkAllowAct4Others[i]};
        for (int column = 0; column < PermissionColumnCount; ++column) {
            QCheckBox* b = boxes[static_cast<std::size_t>(column)];
            b->setChecked(row.Ticked[static_cast<std::size_t>(column)]);
            // Enabled belongs to the row, so a seat's three boxes are usable or greyed together.
            b->setEnabled(row.Enabled);
        }
    }
}

void frmPermissions::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base class has painted, so that the frame ends up on top of it.
    DrawFormFrame(painter, width(), height());
}

void ShowPermissionsWindow(QWidget* autoBetWindow)
{
    // A local window, made afresh for each showing, so its grid starts from the current
    // permissions.
    frmPermissions window(autoBetWindow);
    ExecAfterWriteBeforeWaiting(window);
}
