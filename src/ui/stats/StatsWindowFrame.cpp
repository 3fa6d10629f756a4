/*
 * Supplies what the statistics windows share: placing, refreshing and closing, and a selector for
 * players and a period. Load places the window, registers its refresh callbacks under its slot and
 * fills it; after that each roll arrives through AfterRoll, which draws at once or leaves it to a
 * timer during Hyper-Drive. The selector writes the user's choice through the Mask and Period
 * pointers first and then calls back, so a callback reads the new values. Its Filling flag marks
 * changes made by the program, which must not be taken for the user's.
 */
#include "ui/stats/StatsWindowFrame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"

namespace {

// The per-roll refresh during Hyper-Drive: about ten times a second.
constexpr int HyperDriveRefreshMs = 100;

const QColor WindowGrey(192, 192, 192);
const QColor SelectorBlue(0, 0, 255);

// Labels, lists and buttons read different palette roles, so all of them are set. An invalid back
// colour leaves the background as it is.
void SetColors(QWidget* w, QColor text, QColor back)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// Double clicks on the caption and the period box losing the focus reach the selector.
class SelectorEvents : public QObject {
public:
    // Being a child of the caption label, the filter is deleted with it. It keeps a plain pointer
    // to the selector, which must stay at the same address as long as the widgets exist.
    explicit SelectorEvents(PlayerSelector* s) : QObject(s->lblPlayer), s_(s) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == s_->lblPlayer && event->type() == QEvent::MouseButtonDblClick) {
            // Selecting everything is silent, so the mask is rebuilt once by hand afterwards.
            SelectEveryEntry(s_->lstPlayer);
            s_->RebuildMask();
            return true;
        }
        if (watched == s_->cmbHand && event->type() == QEvent::FocusOut) SetColors(s_->cmbHand, Qt::white, SelectorBlue);
        return false;
    }

private:
    PlayerSelector* s_;
};

}  // namespace

// Signals are blocked, so a FollowSelection callback does not run; the caller has to do that work
// itself.
void SelectEveryEntry(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->selectAll();
}

void FollowSelection(QListWidget* list, std::function<void()> changed)
{
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, std::move(changed));
}

// The lowest byte is red and the third is blue: 0xFF8000 gives red 0, green 128, blue 255. Higher
// bits are ignored.
QColor ColorOf(std::int32_t stored) { return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF); }

void SetLabelColor(QLabel* label, QColor color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, QColor textColor, QColor back, Qt::Alignment align,
                  bool border)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align);
    SetColors(label, textColor, back);
    if (border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

StatsClient::StatsClient(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowGrey);
    setPalette(pal);
}

void StatsClient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (Paint) Paint(painter);
}

StatsWindow::StatsWindow(const QString& title, std::int32_t helpId, RefreshWindow slot, StoredWindowPlace place,
                         QSize designSize, bool resizable, QWidget* owner)
    : QWidget(owner, Qt::Window), helpId_(helpId), slot_(slot), place_(place), resizable_(resizable),
      frame_(new SecondaryWindowFrame(this, place))
{
    frame_->Deactivating = [this] { Deactivating(); };
    // Closing also destroys the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint;
    setWindowFlags(flags);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    client = new StatsClient(this);
    layout->addWidget(client);
    SetClientSize(designSize);

    pendingTimer_.setInterval(HyperDriveRefreshMs);
    connect(&pendingTimer_, &QTimer::timeout, this, [this] { FlushPendingRefresh(); });
}

// The registered callbacks hold this pointer, so they must go even when the window is destroyed
// without a close event, for instance together with its owner.
StatsWindow::~StatsWindow() { UnregisterWindowRefresh(slot_); }

// The size asked for is that of the client area, so the menu bar height is added: 300 pixels with
// a bar of 22 make 322. The font height plus 8 is a lower limit for the bar.
void StatsWindow::SetClientSize(QSize size)
{
    const int bar = std::max(menuBar->sizeHint().height(), QFontMetrics(menuBar->font()).height() + 8);
    const QSize outer(size.width(), size.height() + bar);
    if (resizable_) resize(outer);
    else setFixedSize(outer);
}

void StatsWindow::AddHelpMenu()
{
    mnuHelp = menuBar->addAction(QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, [this] { ShowHelpTopic(helpId_); });
}

void StatsWindow::Load()
{
    // Step 1. The remembered place; a fixed window keeps its designed size.
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(this, left, top, width, height);
    // The stored size is used only when both pointers are set; otherwise the current size stands.
    if (resizable_ && place_.Width && place_.Height) {
        width = *place_.Width;
        height = *place_.Height;
    }
    frame_->Place(width, height);

    // Step 2. The refresh dispatchers, then the full refresh.
    WindowRefresh refresh;
    // The stored open flag decides, not the visibility of the widget; a missing flag counts as
    // closed.
    refresh.IsOpen = [this] { return place_.Open && *place_.Open != 0; };
    refresh.SetUp = [this] { SetUpWindow(); };
    refresh.AfterRoll = [this] { AfterRoll(); };
    RegisterWindowRefresh(slot_, refresh);
    SetUpWindow();

    // Step 3.
    frame_->MarkOpen();
}

// Outside Hyper-Drive the figures are drawn immediately and a waiting refresh is dropped, as this
// drawing already covers it. During Hyper-Drive a roll only sets a flag, so thirty rolls within
// one 100 ms interval cost one drawing.
void StatsWindow::AfterRoll()
{
    if (Game.HyperDriveActive == 0) {
        pending_ = false;
        pendingTimer_.stop();
        ShowFigures();
        return;
    }
    // Hyper-Drive: the figures are shown by the timer, whose ticks run in the loop's yields.
    if (!pending_) {
        pending_ = true;
        if (!pendingTimer_.isActive()) pendingTimer_.start();
    }
}

// The timer is stopped by the first tick that finds nothing waiting, so the last rolls of a
// Hyper-Drive run are still drawn after it ends.
void StatsWindow::FlushPendingRefresh()
{
    if (!pending_) {
        pendingTimer_.stop();
        return;
    }
    // Cleared before drawing, so that a roll arriving meanwhile can ask for another refresh.
    // gathered_ is set just while ShowFigures runs from the timer.
    pending_ = false;
    gathered_ = true;
    ShowFigures();
    gathered_ = false;
}

void StatsWindow::closeEvent(QCloseEvent* event)
{
    // The Unload steps.
    frame_->MarkClosed();
    UnregisterWindowRefresh(slot_);
    // Deletion follows the close with a delay, and a tick in between must not draw into a closed
    // window.
    pendingTimer_.stop();
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------------------

PeriodBox::PeriodBox(QWidget* parent) : QComboBox(parent) { SetColors(this, Qt::white, SelectorBlue); }

void PeriodBox::showPopup()
{
    // The box is white on blue while closed and black on white while its list is open, so the
    // colours change before the list appears.
    SetColors(this, Qt::black, Qt::white);
    QComboBox::showPopup();
}

void PeriodBox::hidePopup()
{
    QComboBox::hidePopup();
    SetColors(this, Qt::white, SelectorBlue);
}

// The order of the tests matters: a lone seated player who is selected gives "1 player selected",
// because that test comes before the comparison with the seated count.
QString SelectedPlayersCaption(int selected)
{
    const int seated = SeatedPlayerCount();
    if (seated == 0) return QStringLiteral("No players present");
    if (selected == 0) return QStringLiteral("No players selected");
    if (selected == 1) return QStringLiteral("1 player selected");
    if (selected == seated && seated == 2) return QStringLiteral("Both players selected");
    if (selected == seated) return QStringLiteral("All players selected");
    return QString::number(selected) + QStringLiteral(" players selected");
}

// Returns the seat really chosen, or 0 when nobody is seated. With names at seats 2 and 5, a
// stored 5 returns 5, while a stored 3 falls back to the first entry and returns 2.
SeatIndex FillSinglePlayerCombo(QComboBox* combo, SeatIndex stored)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    int chosen = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const std::string& name = Game.PlayerNames[static_cast<std::size_t>(seat)];
        if (name.empty()) continue;
        // The count before adding is the index this entry is about to get.
        if (seat == stored) chosen = combo->count();
        combo->addItem(QString::fromStdString(name), seat);
    }
    if (combo->count() == 0) return 0;
    combo->setCurrentIndex(chosen);
    return combo->itemData(chosen).toInt();
}

void PlayerSelector::Create(QWidget* client, QRect caption, QRect list, QRect period)
{
    lblPlayer = MakeLabel(client, QStringLiteral("No players selected"), caption, Qt::white, SelectorBlue, Qt::AlignCenter, true);
    lstPlayer = new QListWidget(client);
    lstPlayer->setGeometry(list);
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlayer->setFrameStyle(QFrame::NoFrame);
    lstPlayer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstPlayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmbHand = new PeriodBox(client);
    cmbHand->setGeometry(period);
    SetColors(cmbHand, Qt::white, SelectorBlue);
    for (int p = 0; p < 5; ++p) cmbHand->addItem(QString::fromLatin1(PeriodNames[p]), p);
    auto* events = new SelectorEvents(this);
    lblPlayer->installEventFilter(events);
    cmbHand->installEventFilter(events);
    FollowSelection(lstPlayer, [this] { RebuildMask(); });
    // activated comes from the user's choice only, not from setCurrentIndex, so SelectPeriod has
    // to call PeriodChosen itself.
    QObject::connect(cmbHand, qOverload<int>(&QComboBox::activated), cmbHand, [this](int index) {
        if (Filling) return;
        SetColors(cmbHand, Qt::white, SelectorBlue);
        if (Period) *Period = index;
        if (PeriodChosen) PeriodChosen();
    });
}

// Clearing and reselecting emit selection signals; without Filling they would overwrite the mask
// with a half-built selection. The mask is only read here, so the bit of a seat that is now empty
// stays until the next change of selection.
void PlayerSelector::FillPlayerList()
{
    Filling = true;
    lstPlayer->clear();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const std::string& name = Game.PlayerNames[static_cast<std::size_t>(seat)];
        if (name.empty()) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(name), lstPlayer);
        item->setData(Qt::UserRole, seat);
    }
    const int h = QFontMetrics(lstPlayer->font()).height() + 2;
    // The list is made as high as its rows because its scroll bars are switched off; with no
    // players the height is 0.
    lstPlayer->resize(lstPlayer->width(), h * lstPlayer->count());
    for (int i = 0; i < lstPlayer->count(); ++i) {
        const int seat = lstPlayer->item(i)->data(Qt::UserRole).toInt();
        lstPlayer->item(i)->setSelected(Mask && (*Mask & (1 << seat)) != 0);
    }
    Filling = false;
    SetSelectedPlayersLabel();
}

void PlayerSelector::SetSelectedPlayersLabel()
{
    lblPlayer->setText(SelectedPlayersCaption(static_cast<int>(lstPlayer->selectedItems().size())));
    lstPlayer->setVisible(SeatedPlayerCount() > 0);
}

void PlayerSelector::SelectPeriod()
{
    // A period outside 0 to 4 is replaced by 2 in the stored value as well, before the callback
    // can read it.
    if (Period && (*Period < 0 || *Period > 4)) *Period = 2;
    const int p = Period ? *Period : 2;
    Filling = true;
    cmbHand->setCurrentIndex(p);
    Filling = false;
    SetColors(cmbHand, Qt::white, SelectorBlue);
    if (PeriodChosen) PeriodChosen();
}

// Each seat is the bit of its own number, so seats 1 and 3 give 2 + 8 = 10 and bit 0 stays unused.
std::int32_t PlayerSelector::SelectedSeats() const
{
    std::int32_t mask = 0;
    for (QListWidgetItem* item : lstPlayer->selectedItems()) mask |= 1 << item->data(Qt::UserRole).toInt();
    return mask;
}

void PlayerSelector::RebuildMask()
{
    if (Filling) return;
    if (Mask) *Mask = SelectedSeats();
    SetSelectedPlayersLabel();
    if (PlayersChanged) PlayersChanged();
}

// The bevels lie around the widgets, so they are painted on the parent. A hidden or empty list
// gets none.
void PlayerSelector::PaintBevels(QPainter& painter) const
{
    DrawFormBevel(painter, false, 2, lblPlayer->x(), lblPlayer->width(), lblPlayer->y(), lblPlayer->height());
    if (lstPlayer->isVisible() && lstPlayer->height() > 0)
        DrawFormBevel(painter, false, 2, lstPlayer->x(), lstPlayer->width(), lstPlayer->y(), lstPlayer->height());
}
