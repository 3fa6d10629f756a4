/*
 * Runs the dice pad: lays out a grid of cells, draws it into a picture and turns clicks into rolls
 * with chosen or random dice. The checked menu entries hold the live options; layout, painting and
 * hit testing read them through Parts(), so a menu change needs no second copy. A change of size
 * or options goes through LayOutPad, which computes the geometry and then calls Form_Paint, and
 * paintEvent only copies the finished picture to the screen. Clicks are tested against the same
 * geometry that was drawn. The free functions at the end open and close the one pad and connect it
 * to the roll hooks through the Pad pointer.
 */
#include "ui/autoplay/frmRYON.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "game/DicePadRoll.h"
#include "game/RollCycle.h"
#include "platform/Platform.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"
#include "ui/ThrottleBar.h"
#include "ui/main/frmCrapTable.h"

namespace {

// Doubles as the open flag: set in the constructor, cleared in closeEvent. Being a QPointer it
// also turns null by itself if the pad is destroyed some other way, for example together with its
// parent.
QPointer<frmRYON> Pad;

// Designed outer size, in window units.
constexpr int DesignWidth = 1956, DesignHeight = 1680;

// Unpacks a colour with red in the high byte: 0xFF8000 gives red 255, green 128, blue 0.
QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void SetMainMenuMark(bool on)
{
    if (MainTableWindowExists() && MainTableWindow()->mnuRollYourOwnNumbers)
        MainTableWindow()->mnuRollYourOwnNumbers->setChecked(on);
}

QString Caption() { return QString::fromLatin1(AutoRollButtonCaption()); }

} // namespace

// Builds the controls and menu first, then sets the menu marks from the stored options, because
// everything later reads the options from those marks. The cells are not laid out here; that waits
// until the pad is visible.
frmRYON::frmRYON(QWidget* parent)
    : QDialog(parent),
      frame_(new SecondaryWindowFrame(this, {&AutoPlay.DicePadWindowOpen, &Core.DicePadWindowLeft, &Core.DicePadWindowTop,
                                             &AutoPlay.DicePadWindowWidth, &AutoPlay.DicePadWindowHeight}))
{
    // Turns the menu marks back into the stored option value, the reverse of
    // DicePadPartsFromOptions below. Until this runs, changes made in the menu live only in the
    // marks.
    frame_->Deactivating = [this] { AutoPlay.DicePadOptions = DicePadOptionsOf(Parts()); };
    setObjectName(QStringLiteral("frmRYON"));
    setWindowTitle(QStringLiteral("Dice Rolls"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial"), 12));
    setMouseTracking(true);
    setMinimumSize(12, 12);

    const QFont small(QStringLiteral("Arial"), 8);
    cmdHyperDrive = new QPushButton(QStringLiteral("&Start Hyper-Drive"), this);
    cmdHyperDrive->setObjectName(QStringLiteral("cmdHyperDrive"));
    cmdHyperDrive->setFont(small);
    hsbThrottle = new ThrottleBar(4, this);
    hsbThrottle->setObjectName(QStringLiteral("hsbThrottle"));
    cmdRandomRoll = new QPushButton(QStringLiteral("&Random Roll"), this);
    cmdRandomRoll->setObjectName(QStringLiteral("cmdRandomRoll"));
    cmdRandomRoll->setFont(small);
    // The children would otherwise take mouse moves, right clicks and keys for themselves; the
    // filter lets the pad handle these over its buttons too. They start hidden and are shown below
    // according to the options.
    for (QWidget* w : {static_cast<QWidget*>(cmdHyperDrive), static_cast<QWidget*>(hsbThrottle),
                       static_cast<QWidget*>(cmdRandomRoll)}) {
        w->hide();
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(cmdHyperDrive, &QPushButton::clicked, this, [this] { cmdHyperDrive_Click(); });
    connect(cmdRandomRoll, &QPushButton::clicked, this, [this] { cmdRandomRoll_Click(); });
    hsbThrottle->Changed = [this](int throttle) { hsbThrottle_Change(throttle); };
    CreateMenu();

    // Loading, steps 1 to 4.
    SetMainMenuMark(true);
    // The value is used as an index into the three colour entries, so anything outside 0 to 2
    // falls back to 0 first.
    if (AutoPlay.DicePadButtonColor < 0 || AutoPlay.DicePadButtonColor > 2) AutoPlay.DicePadButtonColor = 0;
    mnuColor[static_cast<std::size_t>(AutoPlay.DicePadButtonColor)]->setChecked(true);
    // setChecked does not emit triggered, so restoring the marks here neither repaints nor flags
    // the game as modified. The button visibility therefore has to be set by hand beside each
    // mark.
    const DicePadParts parts = DicePadPartsFromOptions(AutoPlay.DicePadOptions);
    mnuDisplayRYON[static_cast<std::size_t>(parts.Layout)]->setChecked(true);
    mnuRollCounter->setChecked(parts.Counter);
    mnuHyperDriveButton->setChecked(parts.HyperDriveButton);
    cmdHyperDrive->setVisible(parts.HyperDriveButton);
    hsbThrottle->setVisible(parts.HyperDriveButton);
    mnuRandomButton->setChecked(parts.RandomButton);
    cmdRandomRoll->setVisible(parts.RandomButton);
    // Steps 6 to 10. With no size stored the pad opens in its designed size.
    const bool sized = AutoPlay.DicePadWindowWidth > 0 && AutoPlay.DicePadWindowHeight > 0;
    // The designed size is in window units and is divided down to pixels: at 15 units per pixel,
    // 1956 by 1680 becomes 130 by 112.
    resize(DesignWidth / Core.UnitsPerPixelX, DesignHeight / Core.UnitsPerPixelY);
    // Both stored dimensions must be positive to count; if either is missing, zeros are passed for
    // both.
    frame_->Place(sized ? AutoPlay.DicePadWindowWidth : 0, sized ? AutoPlay.DicePadWindowHeight : 0);
    Pad = this;
    cmdHyperDrive->setText(Caption());
    // Only 0 to 12 is handed to the bar. Any other stored value is reset to 0 and the bar is left
    // as it was built.
    if (Dice.Throttle >= 0 && Dice.Throttle <= 12) {
        hsbThrottle->SetThrottle(Dice.Throttle);
    } else {
        Dice.Throttle = 0;
    }
    frame_->MarkOpen();
}

frmRYON::~frmRYON()
{
    // Closing defers the deletion, so a new pad may already be open when this one is destroyed.
    // The comparison keeps the old pad from clearing the pointer to its successor.
    if (Pad == this) Pad = nullptr;
}

void frmRYON::CreateMenu()
{
    mnuDisplay = new QMenu(QStringLiteral("&Display"), this);
    mnuHide = mnuDisplay->addAction(QStringLiteral("Hide\tF12"));
    connect(mnuHide, &QAction::triggered, this, [this] { close(); });
    // The position in this list is the layout number: Parts() returns the index of the checked
    // entry as parts.Layout, and the constructor indexes by the same number. The order must stay
    // in step with the layout constants.
    const char* layouts[4] = {"&11 basic numbers", "&36 combos (triangle)", "&36 combos (box)", "&Individual dice faces"};
    for (int i = 0; i < 4; ++i) {
        mnuDisplayRYON[static_cast<std::size_t>(i)] = mnuDisplay->addAction(QString::fromLatin1(layouts[i]));
        mnuDisplayRYON[static_cast<std::size_t>(i)]->setCheckable(true);
        connect(mnuDisplayRYON[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { ChooseLayout(i); });
    }
    mnuDisplay->addSeparator();
    mnuRollCounter = mnuDisplay->addAction(QStringLiteral("Roll &counter"));
    mnuHyperDriveButton = mnuDisplay->addAction(QStringLiteral("&Auto-roll / hyper-drive button"));
    mnuRandomButton = mnuDisplay->addAction(QStringLiteral("&Random button"));
    for (QAction* a : {mnuRollCounter, mnuHyperDriveButton, mnuRandomButton}) a->setCheckable(true);
    // A checkable entry has already flipped its mark when triggered.
    connect(mnuRollCounter, &QAction::triggered, this, [this](bool on) {
        // Blackens the strip where cells may have been drawn before. The inner block ends this
        // painter before LayOutPad paints, since an image can take only one active painter at a
        // time.
        if (on) {
            QPainter p(&picture_);
            p.fillRect(0, 0, picture_.width(), PadCounterHeight, Qt::black);
            update();
        }
        LayOutPad();
        Game.GameModified = FlagOn;
    });
    connect(mnuHyperDriveButton, &QAction::triggered, this, [this](bool on) {
        cmdHyperDrive->setVisible(on);
        hsbThrottle->setVisible(on);
        LayOutPad();
        Game.GameModified = FlagOn;
    });
    connect(mnuRandomButton, &QAction::triggered, this, [this](bool on) {
        cmdRandomRoll->setVisible(on);
        LayOutPad();
        Game.GameModified = FlagOn;
    });
    mnuDisplay->addSeparator();
    mnuSetAutoRollTimeDelay = mnuDisplay->addAction(QStringLiteral("Set auto-roll &time delay ..."));
    connect(mnuSetAutoRollTimeDelay, &QAction::triggered, this, [] { PromptAutoRollDelay(); });
    mnuSetAutoStop = mnuDisplay->addAction(QStringLiteral("Set auto-&stop ..."));
    connect(mnuSetAutoStop, &QAction::triggered, this, [] { PromptAutoStop(); });
    QMenu* colors = mnuDisplay->addMenu(QStringLiteral("Set &button color"));
    const char* names[3] = {"&Multi-color", "&Red and cyan", "&Gray"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = colors->addAction(QString::fromLatin1(names[i]));
        a->setCheckable(true);
        mnuColor[static_cast<std::size_t>(i)] = a;
        // The entries are in no action group, so the others are unchecked by hand. Setting the
        // chosen one explicitly also keeps it marked when the user picks the current colour again,
        // which Qt would have toggled off.
        connect(a, &QAction::triggered, this, [this, i] {
            for (QAction* c : mnuColor) c->setChecked(false);
            mnuColor[static_cast<std::size_t>(i)]->setChecked(true);
            AutoPlay.DicePadButtonColor = i;
            Form_Paint();
            Game.GameModified = FlagOn;
        });
    }
}

// Clears all four marks before setting one, so that exactly one layout stays checked, even when
// the current one is chosen again.
void frmRYON::ChooseLayout(int layout)
{
    for (QAction* a : mnuDisplayRYON) a->setChecked(false);
    mnuDisplayRYON[static_cast<std::size_t>(layout)]->setChecked(true);
    LayOutPad();
    Game.GameModified = FlagOn;
}

// Takes the first checked layout, or the triangle if none is checked.
DicePadParts frmRYON::Parts() const
{
    DicePadParts parts;
    parts.Layout = PadTriangle;
    for (int i = 0; i < 4; ++i)
        if (mnuDisplayRYON[static_cast<std::size_t>(i)]->isChecked()) {
            parts.Layout = i;
            break;
        }
    parts.Counter = mnuRollCounter->isChecked();
    parts.HyperDriveButton = mnuHyperDriveButton->isChecked();
    parts.RandomButton = mnuRandomButton->isChecked();
    return parts;
}

int frmRYON::ColorScheme() const
{
    for (int i = 0; i < 3; ++i)
        if (mnuColor[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

// --- The layout step and the paint -------------------------------------------------------

void frmRYON::LayOutPad()
{
    // The resize() further down can bring control back here through resizeEvent while the first
    // pass is still running; the flag makes that inner call return at once.
    if (resizing_) return;
    resizing_ = true;
    const DicePadParts parts = Parts();
    // The layout works with outer sizes, so the frame is measured as outer minus client and taken
    // off again afterwards. With an outer width of 140 and a client width of 130 the frame is 10,
    // and a computed outer width of 136 gives a client width of 126.
    const QRect outer = frameGeometry();
    DicePadSizes sizes;
    sizes.ClientWidth = width();
    sizes.ClientHeight = height();
    sizes.OuterWidth = outer.width();
    sizes.OuterHeight = outer.height();
    sizes.FrameWidth = outer.width() - width();
    sizes.FrameHeight = outer.height() - height();
    // The previous orientation goes in as input and the result replaces the whole geometry, which
    // painting and hit testing then share.
    geometry_ = LayOutDicePad(parts, sizes, geometry_.Orientation);
    const int clientWidth = geometry_.OuterWidth - sizes.FrameWidth;
    const int clientHeight = geometry_.OuterHeight - sizes.FrameHeight;
    if (parts.HyperDriveButton) {
        cmdHyperDrive->setGeometry(0, geometry_.HyperDriveTop, clientWidth, geometry_.CellHeight);
        hsbThrottle->setGeometry(0, geometry_.ThrottleTop, clientWidth, geometry_.CellHeight);
    }
    if (parts.RandomButton) cmdRandomRoll->setGeometry(0, geometry_.RandomTop, clientWidth, geometry_.CellHeight);
    if (clientWidth != width() || clientHeight != height()) resize(std::max(clientWidth, 1), std::max(clientHeight, 1));
    // The old picture is carried over onto black instead of being dropped, because during
    // Hyper-Drive Form_Paint redraws only the counter and the cells would otherwise vanish.
    if (picture_.size() != size()) {
        QImage fresh(size(), QImage::Format_RGB32);
        fresh.fill(Qt::black);
        QPainter p(&fresh);
        p.drawImage(0, 0, picture_);
        picture_ = fresh;
    }
    Form_Paint();
    resizing_ = false;
    // The size the pad gives itself as it shows is its place, not the user's change.
    if (!laidOut_ && isVisible()) {
        // Happens once per pad, on the first layout while visible; later size changes are left to
        // count as the user's own.
        laidOut_ = true;
        frame_->KeepAsPlaced();
    }
}

void frmRYON::DrawCell(QPainter& p, const DicePadCell& cell, int layout, int scheme)
{
    const int x = cell.X, y = cell.Y, w = cell.Width, h = cell.Height;
    // Steps 4.1 to 4.3: the face, the raised bevel over its two outer rings, the label.
    p.fillRect(x, y, w, h, Rgb(DicePadCellColor(cell, scheme)));
    // The label is centred in the cell: a label 16 pixels wide in a cell 40 wide starts 12 pixels
    // from its left edge.
    DrawFormBevel(p, true, 2, x + 2, w - 4, y + 2, h - 4);
    const QFontMetrics fm(p.font());
    const QString label = QString::fromStdString(cell.Label);
    const int tx = x + (w - fm.horizontalAdvance(label)) / 2, ty = y + (h - fm.height()) / 2;
    p.setPen(Qt::black);
    p.drawText(tx, ty + fm.ascent(), label);
    if (cell.FillWidth > 0) p.fillRect(cell.FillX, cell.FillY, cell.FillWidth, cell.FillHeight, Qt::black);
    if (cell.Fill2Width > 0) p.fillRect(cell.Fill2X, cell.Fill2Y, cell.Fill2Width, cell.Fill2Height, Qt::black);
    // Step 4.4: the dotted mark of the last roll or the pending face.
    if (DicePadCellMarked(cell, layout, Game.Die1, Game.Die2, pending1_, pending2_)) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The box layout's mark reaches the cell's last pixel row, the others stop one row short:
        // for a cell 20 high, row 19 against row 18, counted from 0. A one-pixel outline ends at
        // start plus height, hence the subtraction of y + 1 below.
        const int bottom = layout == PadBox ? y + h - 1 : y + h - 2;
        p.drawRect(x + 1, y + 1, w - 3, bottom - (y + 1));
        p.setPen(Qt::black);
    }
}

void frmRYON::Form_Paint()
{
    // A fallback for painting before any layout at this size. After LayOutPad the sizes already
    // agree and the existing picture is kept.
    if (picture_.size() != size()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::black);
    }
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const DicePadParts parts = Parts();
    // Step 1. The counter strip: the rolls of the current session.
    if (parts.Counter) {
        // The picture persists between paints, so the old number has to be wiped before the new
        // one is drawn over it.
        p.fillRect(0, 0, 100, PadCounterHeight, Qt::black);
        QFont counter(QStringLiteral("Arial"), 12);
        p.setFont(counter);
        p.setPen(Qt::white);
        const QFontMetrics fm(counter);
        const QString text = QString::fromStdString(FormatNumberWithCommas(Dollars(TableSessionRolls())));
        p.drawText(3, (PadCounterHeight - fm.height()) / 2 + fm.ascent(), text);
    }
    // Step 2. During Hyper-Drive only the counter follows the rolls.
    if (Game.HyperDriveActive == 0) {
        // Step 3. The largest font whose sample fits a cell with 3 pixels to spare all round.
        const int W = geometry_.CellWidth, H = geometry_.CellHeight;
        const QString sample = QString::fromLatin1(DicePadSampleText(parts.Layout));
        QFont font(QStringLiteral("Arial"));
        // Tries sizes downward and stops at the first that fits; both comparisons are strict, so a
        // cell 30 high needs a font height below 24. If not even size 4 fits, the loop ends at 3
        // and the max below brings it back to 4.
        int size = DicePadStartFontSize(H);
        for (; size >= 4; --size) {
            font.setPointSize(size);
            const QFontMetrics fm(font);
            if (fm.horizontalAdvance(sample) < W - 6 && fm.height() < H - 6) break;
        }
        font.setPointSize(std::max(size, 4));
        p.setFont(font);
        // Step 4.
        const int scheme = ColorScheme();
        for (const DicePadCell& cell : DicePadCells(parts.Layout, geometry_)) DrawCell(p, cell, parts.Layout, scheme);
    }
    p.end();
    update();
}

void frmRYON::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void frmRYON::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Sizes set while the pad is still hidden cause no layout; ShowDicePad runs it after show().
    if (isVisible()) LayOutPad();
}

// --- Input -------------------------------------------------------------------------------

void frmRYON::ShowPopupMenu()
{
    mnuDisplay->popup(QCursor::pos());
}

void frmRYON::mousePressEvent(QMouseEvent* event)
{
    const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::LeftButton ? 1 : 4;
    PadMouseDown(button, event->position().x(), event->position().y());
}

// The order of the checks matters: a right click opens the menu even while dice are rolling, the
// stop question comes before the roll check, and only then does a click reach the cells.
void frmRYON::PadMouseDown(int button, double x, double y)
{
    // Step 1.
    if (button == 2) {
        QCoreApplication::processEvents();
        ShowPopupMenu();
        return;
    }
    // Steps 2 and 3: during automatic rolling or a script only the stop question.
    if (AskStopAutomaticPlayQuestion()) return;
    // Step 4.
    if (Dice.RollInProgress != 0) return;
    ClickCell(x, y);
}

// Totals and pairs roll at once, while a single face is remembered until the other die has one
// too. A click outside every cell changes nothing.
void frmRYON::ClickCell(double x, double y)
{
    const DicePadParts parts = Parts();
    const DicePadHit hit = HitTestDicePad(parts.Layout, geometry_, x, y);
    switch (hit.What) {
    case DicePadHit::Total: RollPadTotal(hit.TotalValue); break;
    case DicePadHit::Pair: RollPadDice(hit.Die1, hit.Die2); break;
    case DicePadHit::Face: {
        (hit.Die == 1 ? pending1_ : pending2_) = hit.FaceValue;
        // Clicking face 3 for die 1 leaves die 2 at 0, so the pad only repaints to mark the 3.
        // Clicking 5 for die 2 then rolls 3 and 5. Another click for the same die before that
        // simply replaces its face.
        if (pending1_ == 0 || pending2_ == 0) {
            Form_Paint();
            return;
        }
        // The pending faces are copied and cleared before the roll, so a repaint during it no
        // longer shows them as pending and the next click starts a new pair.
        const int d1 = pending1_, d2 = pending2_;
        pending1_ = pending2_ = 0;
        RollPadDice(d1, d2);
        break;
    }
    case DicePadHit::None: return;
    }
    // If the pad was closed during the roll, Pad is null and the members must not be touched any
    // more. The same check follows the rolls and the toggle in the button handlers below.
    if (Pad) Form_Paint();
}

void frmRYON::cmdRandomRoll_Click()
{
    // A yes from the stop question uses up the click: it does not roll as well.
    if (AskStopAutomaticPlayQuestion()) return;
    if (Dice.RollInProgress == 0) RollDice();
    if (Pad) Form_Paint();
}

void frmRYON::cmdHyperDrive_Click()
{
    ToggleAutoRoll();
    if (Pad) Form_Paint();
}

void frmRYON::hsbThrottle_Change(int throttle)
{
    ChangeThrottle(throttle);
    // The caption is fetched after ChangeThrottle so that it reflects the new setting.
    cmdHyperDrive->setText(Caption());
    Game.GameModified = FlagOn;
}

// Mouse tracking is on for the pad and its children, so this also runs when no button is held.
void frmRYON::mouseMoveEvent(QMouseEvent*) { AutoPlay.LastActivityTime = MillisecondClock(); }

// The base class is deliberately not called: QDialog would close the pad on Escape and press a
// default button on Enter.
void frmRYON::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the table's key handler, as if pressed on the table.
    if (MainTableWindowExists())
        MainTableWindow()->Form_KeyDown(VirtualKeyOf(event), ModifierValueOf(event->modifiers()), true);
}

// Returning true swallows the event. Keys pressed on a focused button therefore go to the table
// and do not operate the button, and a right click opens the pad's menu except on the throttle
// bar, which keeps its own handling. Mouse moves are noted and passed on.
bool frmRYON::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: AutoPlay.LastActivityTime = MillisecondClock(); break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && watched != hsbThrottle) {
            ShowPopupMenu();
            return true;
        }
        break;
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Activation and closing --------------------------------------------------------------

void frmRYON::closeEvent(QCloseEvent* event)
{
    // Pad is cleared before the deferred deletion, so from here on the pad counts as closed and a
    // new one can be opened while this object still exists. deleteLater is used because the object
    // is still inside its own event handler.
    SetMainMenuMark(false);
    frame_->MarkClosed();
    Pad = nullptr;
    QDialog::closeEvent(event);
    deleteLater();
}

// --- Opening and the hooks -----------------------------------------------------------------

frmRYON* DicePadWindow() { return Pad.data(); }

void ShowDicePad(QWidget* mainWindow)
{
    if (!Pad) {
        auto* pad = new frmRYON(mainWindow);
        // Shown before it is laid out: LayOutPad records the size as placed only while the pad is
        // visible.
        pad->show();
        pad->LayOutPad();
    } else {
        Pad->show();
    }
}

void CloseDicePad()
{
    if (Pad) Pad->close();
}

void ToggleDicePad(QWidget* mainWindow)
{
    if (Pad) CloseDicePad();
    else ShowDicePad(mainWindow);
}

// To be called once at start-up. A second call would wrap the caption hook around itself and
// update the pad twice for each caption.
void InstallDicePadHooks()
{
    RollHooks.RepaintDicePad = [] {
        if (Pad) Pad->Form_Paint();
    };
    // The Auto-Roll captions go to the Bankroll window and to the pad, whose bar follows the
    // throttle wherever it was moved.
    auto others = RollHooks.SetAutoRollCaptions;
    // The hook installed earlier is captured by value and called first, so it still gets its
    // caption when no pad is open.
    RollHooks.SetAutoRollCaptions = [others](const std::string& caption) {
        if (others) others(caption);
        if (!Pad) return;
        Pad->cmdHyperDrive->setText(QString::fromStdString(caption));
        Pad->hsbThrottle->ShowThrottle();
    };
    WindowRefresh refresh;
    refresh.IsOpen = [] { return Pad != nullptr; };
    // Uses Pad without a check, so it may run only after IsOpen has returned true.
    refresh.SetUp = [] { Pad->Form_Paint(); };
    RegisterWindowRefresh(RefreshWindow::DicePad, refresh);
}
