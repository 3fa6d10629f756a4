/*
 * Draws each seated player's panel of bankroll, bets and result, and lets the user drag it about
 * the table. A panel paints into its own picture when the figures change, and paint events merely
 * copy that picture. Pressing a panel makes its player current and begins a drag; the release
 * stores the new place in Table, from which a sync later positions the panels. The seat being
 * dragged and the grab point are shared by the whole file. The main window is reached through
 * hooks, which are tested before each call because they may be empty.
 */
#include "ui/main/StatusPanel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "game/Seats.h"
#include "dice/RollHooks.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "table/TableState.h"
#include "table/TableView.h"

// Filled in by the main window's setup; an entry left empty makes its step fall away or use a
// default.
StatusPanelHookSet StatusPanelHooks;

namespace {

// Indexed by seat, with entry 0 unused. The table widget owns the panels as their parent, and
// these pointers are cleared when it is destroyed.
std::array<StatusPanel*, 9> Panels{};
// Set by each press and kept after the release; 0 means no panel has been pressed yet.
SeatIndex DragSeat = 0;
// Where inside the panel the press landed. Subtracting it from a drop point gives the panel's new
// top left corner.
QPoint GrabOffset;

std::size_t At(int i) { return static_cast<std::size_t>(i); }
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
// Stored colours hold red in the lowest byte and blue in the third, so 0x0000FF is red and
// 0xFF0000 is blue.
QColor FromStored(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The range is tested before the name is looked up, so a seat number out of range is simply not
// seated.
bool Seated(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount && !Game.PlayerNames[At(seat)].empty(); }
bool Fractional(Money m) { return m % MoneyScale != 0; }

// Puts a comma wherever the digits still to come are a multiple of three: 1234567 becomes
// 1,234,567. The sign is dropped, and callers put it in front themselves.
std::string Grouped(std::int64_t whole)
{
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Half away from zero, as the pattern formatting rounds.
std::int64_t RoundedTo(Money amount, Money step)
{
    // The result is a number of steps, not an amount. With a step of 100, 250 gives (250 + 50) /
    // 100 = 3 and -250 gives -3; the negative side is rounded as a positive number because integer
    // division cuts toward zero.
    const Money half = step / 2;
    return amount >= 0 ? (amount + half) / step : -((-amount + half) / step);
}

// The four panel pictures of a die face: the pip boxes of each face 1..6.
void DrawDie(QPainter& p, int top, int face)
{
    const QColor faceColor = FromStored(Table.TableColors[ColorDie1]);
    const QColor pipColor = FromStored(Table.TableColors[ColorDie1Pips]);
    // Both corners are included, so 4 to 20 is 17 pixels wide. The black square therefore leaves a
    // one-pixel edge round the face, and each pip is 3 by 3.
    auto box = [&](int x1, int y1, int x2, int y2, const QColor& c) { p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), c); };
    box(4, top, 20, top + 16, Qt::black);
    box(5, top + 1, 19, top + 15, faceColor);
    auto pip = [&](int x, int y) { box(x, top + y, x + 2, top + y + 2, pipColor); };
    // The faces are put together from pairs: 5 is the centre and both diagonals, 6 is both
    // diagonals and the middle pair at the sides.
    const bool centre = face == 1 || face == 3 || face == 5;
    const bool diagonal = face >= 2;
    const bool other = face >= 4;
    if (centre) pip(11, 7);
    if (diagonal) {
        pip(7, 3);
        pip(15, 11);
    }
    if (other) {
        pip(15, 3);
        pip(7, 11);
    }
    if (face == 6) {
        pip(7, 7);
        pip(15, 7);
    }
}

// Calling an empty std::function throws, hence the test.
void Call(const std::function<void()>& hook)
{
    if (hook) hook();
}

// The widget and its stored place change together. Moving the widget alone would be undone by the
// next sync, which positions panels from Table.
void MovePanel(StatusPanel* panel, int left, int top)
{
    panel->move(left, top);
    Table.StatusPanelLeft[At(panel->Seat())] = left;
    Table.StatusPanelTop[At(panel->Seat())] = top;
}

// The menu entries are unchecked as well, so the menu doesn't show an arrangement that no longer
// holds.
void SetFreePlacement()
{
    Core.StatusBoxAlignment = StatusPanelsFree;
    Call(StatusPanelHooks.UncheckPlacementEntries);
}

}  // namespace

// The sign is taken after rounding, so a small negative amount that rounds to nothing prints as 0
// or 0.00 without a minus. With two decimals, -123456 hundredths print as -1,234.56.
std::string PanelAmountText(Money amount, bool twoDecimals)
{
    if (twoDecimals) {
        const std::int64_t cents = RoundedTo(amount, MoneyScale / 100);
        const std::int64_t whole = (cents < 0 ? -cents : cents) / 100;
        char tail[4];
        std::snprintf(tail, sizeof tail, "%02d", static_cast<int>((cents < 0 ? -cents : cents) % 100));
        return std::string(cents < 0 ? "-" : "") + (whole == 0 ? "0" : Grouped(whole)) + "." + tail;
    }
    const std::int64_t units = RoundedTo(amount, MoneyScale);
    if (units == 0) return "0";
    return std::string(units < 0 ? "-" : "") + Grouped(units);
}

// One answer for the whole panel, so its amounts share a format and line up. A fractional first
// check denomination is enough; otherwise one fractional figure of this player decides. The seat
// must be valid, since it is used as an index.
bool PanelShowsDecimals(SeatIndex seat)
{
    if (Fractional(Game.CheckDenominations[1])) return true;
    return Fractional(Game.Bankroll[At(seat)]) || Fractional(Game.CurrentBetsTotal[At(seat)]) ||
           Fractional(Game.BankrollInvested[At(seat)]);
}

// The panel starts hidden and is shown by a sync once its seat has a player. Mouse tracking is on
// so that move events arrive without a button held, which the help context needs.
StatusPanel::StatusPanel(SeatIndex seat, QWidget* parent) : QWidget(parent), seat_(seat)
{
    setObjectName(QStringLiteral("picStatus"));
    setProperty("Seat", seat);
    setFixedSize(StatusPanelOuterWidth, StatusPanelOuterHeight);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    picture_ = QImage(StatusPanelOuterWidth, StatusPanelOuterHeight, QImage::Format_RGB32);
    picture_.fill(palette().color(QPalette::Base));
    hide();
}

// Paints into picture_, not onto the widget, so it can be called at any time outside a paint
// event. An empty seat returns early and keeps its old picture, as its panel is hidden by the
// sync.
void StatusPanel::Redraw()
{
    if (!Seated(seat_)) return;
    const SeatIndex s = seat_;
    const int W = StatusPanelOuterWidth, H = StatusPanelOuterHeight;
    const int scaleHeight = H - 2;
    const bool current = Game.CurrentPlayer == s;
    const bool shooter = Game.Shooter == s;
    // Step 1 and 2: this panel's amount pattern.
    const bool decimals = PanelShowsDecimals(s);

    QImage& img = picture_;
    QPainter outer(&img);
    outer.setRenderHint(QPainter::Antialiasing, false);
    outer.setRenderHint(QPainter::TextAntialiasing, true);
    // The flat one-pixel border; everything else is drawn inside it.
    outer.fillRect(img.rect(), Qt::black);
    // From here on, coordinates are those inside the border: 0 to W - 3 across and 0 to H - 3
    // down.
    outer.translate(1, 1);
    QPainter& p = outer;

    // Step 3.
    p.fillRect(QRect(0, 0, W - 2, H - 2), current ? QColor(255, 255, 32) : QColor(96, 255, 255));
    // Step 4. A raised bevel two rings thick round (2, 2, Width - 6, Height - 6).
    const int left = 2, top = 2, bw = W - 6, bh = H - 6;
    // The first pass draws the inner ring from 1 to W - 4, the second the outer ring from 0 to W -
    // 3. White on the top and left with grey on the bottom and right gives the raised look.
    for (int k = 0; k < 2; ++k) {
        const int x1 = left - k - 1, y1 = top - k - 1, x2 = left + bw + k, y2 = top + bh + k;
        p.setPen(Qt::white);
        p.drawLine(x1, y1, x2, y1);
        p.drawLine(x1, y1, x1, y2);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x1, y2, x2, y2);
        p.drawLine(x2, y1, x2, y2);
    }
    // Step 5.
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSizeF(12);
    nameFont.setBold(true);
    const QFontMetricsF nameMetrics(nameFont);
    const int h = Round(nameMetrics.height() - 1);
    // Step 6.
    p.fillRect(QRect(QPoint(2, 2), QPoint(W - 2 - 3, h + 1)), current ? QColor(204, 204, 0) : QColor(0, 204, 204));
    // Step 7.
    auto print = [&](const QFont& font, const QColor& color, double x, double y, const QString& text) {
        // Qt places text by its baseline, so the font's ascent is added to let callers give the
        // top of the line.
        p.setFont(font);
        p.setPen(color);
        p.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
    };
    const QString name = QString::fromStdString(Game.PlayerNames[At(s)]);
    print(nameFont, Qt::black, W / 2.0 - nameMetrics.horizontalAdvance(name) / 2.0, 1, name);
    // Step 8.
    if (shooter) {
        // Centres the two dice in the space below the name band. Each die is 17 pixels high and
        // the second starts 19 lower, which leaves a gap of 2.
        const int m = Round((scaleHeight - 40 - h) / 2.0) + h + 2;
        DrawDie(p, m, Game.Die1);
        DrawDie(p, m + 19, Game.Die2);
    }
    // Step 9.
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    const QFontMetricsF sm(small);
    const Money bankroll = Game.Bankroll[At(s)];
    const Money bets = Game.CurrentBetsTotal[At(s)];
    // The rail is what the player holds outside the bets; diff compares the bankroll with what was
    // put in.
    const Money rail = bankroll - bets;
    const Money diff = bankroll - Game.BankrollInvested[At(s)];
    const QString tBankroll = QString::fromStdString(PanelAmountText(bankroll, decimals));
    const QString tBets = QString::fromStdString(PanelAmountText(bets, decimals));
    const QString tRail = QString::fromStdString(PanelAmountText(rail, decimals));
    // Printed without a sign, because the Won or Lost label already tells the direction.
    const QString tDiff = QString::fromStdString(PanelAmountText(diff < 0 ? -diff : diff, decimals));
    int a = 0;
    // The widest amount sets the column width a, so all four can be aligned on the right.
    for (const QString& t : {tBankroll, tBets, tRail, tDiff}) a = std::max(a, Round(sm.horizontalAdvance(t)));
    const QString bankrollLabel = QStringLiteral("Bankroll:  ");
    const int l = Round(sm.horizontalAdvance(bankrollLabel));
    // c is where labels end and amounts begin: labels finish at c, amounts at c + a. For the
    // shooter, the added 16 moves the block 8 pixels to the right to make room for the dice.
    const int c = shooter ? Round((W + 16 - (a + l)) / 2.0 + l) : Round((W - (a + l)) / 2.0 + l);
    const int sStep = Round(sm.height() - 3);
    const int y1 = h + 1;
    const QColor red(255, 0, 0), blue(0, 0, 255);
    auto lineAt = [&](int y, const QString& label, const QString& amount, const QColor& color) {
        print(small, Qt::black, c - sm.horizontalAdvance(label), y, label);
        print(small, color, c + a - sm.horizontalAdvance(amount), y, amount);
    };
    // Step 10.
    lineAt(y1, QStringLiteral("Rail:  "), tRail, rail < 0 ? red : blue);
    // Step 11.
    int count = 0;
    // Counts the slots holding money, so two amounts on different slots are two bets.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
        if (Game.BetAmounts[At(SeatSlotIndex(s, slot))] > 0) ++count;
    lineAt(y1 + sStep, count == 1 ? QStringLiteral("1 Bet:  ") : QString::number(count) + QStringLiteral(" Bets:  "), tBets,
           blue);
    // Step 12.
    const int yRule = y1 + 2 * sStep + 2;
    p.setPen(Qt::black);
    p.drawLine(c - l, yRule, c + a, yRule);
    lineAt(yRule, bankrollLabel, tBankroll, bankroll < 0 ? red : blue);
    // Step 13.
    lineAt(y1 + 3 * sStep + 2, diff > 0 ? QStringLiteral("Won:  ") : (diff < 0 ? QStringLiteral("Lost:  ") : QStringLiteral("Even:  ")),
           tDiff, diff < 0 ? red : blue);
    // Painting on the picture is finished before the repaint that will read it is requested.
    p.end();
    update();
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

// The order matters: a keyed-in amount is settled while its own player is still current, and the
// layout is redrawn after the player and selected check are final.
void StatusPanel::Press(int x, int y)
{
    // Step 1. An amount being keyed in is committed first; a refusal ends the press.
    if (StatusPanelHooks.KeyInBoxVisible && StatusPanelHooks.KeyInBoxVisible()) {
        // The text is cleared first so that any message found afterwards comes from this commit. A
        // refusal or a message ends the press before the player changes or a drag begins.
        Messages.MessageText.clear();
        const bool committed = StatusPanelHooks.CommitEnteredBet ? StatusPanelHooks.CommitEnteredBet() : true;
        if (!committed || !Messages.MessageText.empty()) return;
    }
    // Step 2. The panel's player becomes the current player; a key-in box on a rail spot stays
    //         on the same spot of the new player's rail.
    const SeatIndex old = Game.CurrentPlayer;
    if (Seated(seat_) && seat_ != old) {
        const BetSlot slot = StatusPanelHooks.KeyInBoxSlot ? StatusPanelHooks.KeyInBoxSlot() : 0;
        int spot = 0;
        // Slots above 99 are rail spots. The first three are looked up in the old player's map,
        // and no match means spot 4. A box on the old player's spot 2 thus moves to spot 2 of the
        // new player. The test of old keeps an unset player from being used as an index.
        if (slot > 99 && old >= 1) {
            spot = 4;
            for (int k = 1; k <= 3; ++k)
                if (Game.RailSlotMap[At(SeatSlotIndex(old, k))] == slot) {
                    spot = k;
                    break;
                }
        }
        Game.CurrentPlayer = seat_;
        if (spot > 0 && StatusPanelHooks.SetKeyInBoxSlot)
            StatusPanelHooks.SetKeyInBoxSlot(Game.RailSlotMap[At(SeatSlotIndex(seat_, spot))]);
    }
    // Steps 3 and 4. The drag begins.
    DragSeat = seat_;
    GrabOffset = QPoint(x, y);
    dragging_ = true;
    // Step 5.
    if (Game.SelectedCheck == 0) Game.SelectedCheck = 1;
    // Step 6.
    Call(StatusPanelHooks.RedrawLayout);
    // Step 7.
    if (!(StatusPanelHooks.KeyInBoxVisible && StatusPanelHooks.KeyInBoxVisible())) Call(StatusPanelHooks.FocusTable);
}

void StatusPanel::mousePressEvent(QMouseEvent* event)
{
    Press(Round(event->position().x()), Round(event->position().y()));
    event->accept();
}

void StatusPanel::mouseMoveEvent(QMouseEvent* event)
{
    // While an amount is being keyed in, the help context is left alone.
    if (!(StatusPanelHooks.KeyInBoxVisible && StatusPanelHooks.KeyInBoxVisible()) && StatusPanelHooks.SetHelpContext)
        StatusPanelHooks.SetHelpContext(180);
    // Mouse tracking sends moves without a button too, and those must not draw an outline.
    if (!dragging_ || !(event->buttons() & Qt::AllButtons)) return;
    // The outline follows the pointer while the button is held.
    if (!outline_) outline_ = new QRubberBand(QRubberBand::Rectangle, parentWidget());
    // Worked out in the parent's coordinates. Grabbed at (10, 5) with the pointer at (200, 100),
    // the outline stands at (190, 95), so the same point stays under the pointer.
    const QPoint at = mapToParent(event->position().toPoint()) - GrabOffset;
    outline_->setGeometry(QRect(at, size()));
    outline_->show();
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Hidden before the drop is handled, so that the search for the widget under the pointer finds
    // what lies beneath the outline.
    if (outline_) outline_->hide();
    if (dragging_) Release(event->globalPosition().toPoint());
    dragging_ = false;
}

void StatusPanel::Release(const QPoint& globalPoint)
{
    dragging_ = false;
    // Gives null when the pointer is not over one of the program's widgets; the panel then stays
    // where it was.
    QWidget* target = QApplication::widgetAt(globalPoint);
    if (target == outline_ && outline_) target = nullptr;
    if (target) DropOn(target, target->mapFromGlobal(globalPoint));
}

// The point is relative to the target. A drop on a panel, which may be this one, is converted to
// table coordinates by adding that panel's position: a panel at (300, 200), a point of (15, 10)
// and a grab at (10, 5) give (305, 205). Targets other than a panel or the table are ignored.
void StatusPanel::DropOn(QWidget* target, const QPoint& point)
{
    if (auto* panel = qobject_cast<StatusPanel*>(target)) {
        // A press and release without moving leaves the panel and the placement as they were.
        if (point != GrabOffset) SetFreePlacement();
        MovePanel(this, panel->x() + point.x() - GrabOffset.x(), panel->y() + point.y() - GrabOffset.y());
        return;
    }
    QWidget* table = StatusPanelHooks.TablePicture ? StatusPanelHooks.TablePicture() : parentWidget();
    if (target == table) DropPanelOnTable(Panels, point.x(), point.y());
}

void StatusPanel::keyPressEvent(QKeyEvent* event)
{
    // Keys go to the main window's handler, so its shortcuts work while a panel has the focus.
    if (StatusPanelHooks.KeyDown) StatusPanelHooks.KeyDown(event);
    else QWidget::keyPressEvent(event);
}

void StatusPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Taking the focus drops a table action still waiting, and the layout is redrawn only if there
    // was one.
    if (Rules.PendingTableAction > 0) {
        Rules.PendingTableAction = 0;
        Call(StatusPanelHooks.RedrawLayout);
    }
}

void ShowPlayerStatus(const std::array<StatusPanel*, 9>& panels)
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        if (panels[At(seat)]) panels[At(seat)]->Redraw();
    const SeatIndex current = Game.CurrentPlayer;
    // Panels may overlap, so the current player's is brought to the front after the redraw.
    if (current >= 1 && current <= PlayerSeatCount && panels[At(current)]) panels[At(current)]->raise();
}

void ShowAllPlayerStatus() { ShowPlayerStatus(Panels); }
const std::array<StatusPanel*, 9>& AllStatusPanels() { return Panels; }

// Applies the places stored in Table to the widgets, shows the panels of seated players, hides the
// others, then redraws. It reads the stored places and does not change them.
void SyncStatusPanels(const std::array<StatusPanel*, 9>& panels)
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        StatusPanel* panel = panels[At(seat)];
        if (!panel) continue;
        // A seated player's panel is shown inside the table area: one whose place would reach
        // past an edge (a free place kept from a larger window, a place near a seat beyond the
        // window, a window not at its full size yet) stands at that edge. Its place stays as
        // it was put, so the panel goes back there when the table area has room again.
        QPoint shown(Table.StatusPanelLeft[At(seat)], Table.StatusPanelTop[At(seat)]);
        if (Seated(seat) && panel->parentWidget()) {
            const QSize area = panel->parentWidget()->size();
            // If a panel is 120 wide and the area 800, a stored left of 750 is shown at 680. The
            // inner max keeps the upper limit from falling below 0 when the area is smaller than
            // the panel, as std::clamp requires.
            shown.setX(std::clamp(shown.x(), 0, std::max(0, area.width() - panel->width())));
            shown.setY(std::clamp(shown.y(), 0, std::max(0, area.height() - panel->height())));
        }
        panel->move(shown);
        panel->setVisible(Seated(seat));
    }
    ShowPlayerStatus(panels);
}

SeatIndex DraggedPanelSeat() { return DragSeat; }
QPoint PanelGrabOffset() { return GrabOffset; }

// Takes the point in table coordinates and moves the panel last pressed. The range test covers the
// time before the first press, when DragSeat is 0.
void DropPanelOnTable(const std::array<StatusPanel*, 9>& panels, int x, int y)
{
    if (DragSeat < 1 || DragSeat > PlayerSeatCount || !panels[At(DragSeat)]) return;
    SetFreePlacement();
    MovePanel(panels[At(DragSeat)], x - GrabOffset.x(), y - GrabOffset.y());
}

void StatusViewChosen(const std::array<StatusPanel*, 9>& panels, int item, bool checkedNow)
{
    if (item < 0 || item > 4) return;
    if (!checkedNow) {
        // The checked item chosen again: free placement, nothing moves.
        Core.StatusBoxAlignment = StatusPanelsFree;
        return;
    }
    // The menu items map to consecutive alignment values beginning at StatusPanelsTop, so both
    // orders must agree. The alignment is set before arranging, and the sync then carries the
    // arranged places to the widgets.
    Core.StatusBoxAlignment = StatusPanelsTop + item;
    ArrangeStatusPanels();
    SyncStatusPanels(panels);
    // With automatic sizing on, the table is sized again after the panels have their places, and
    // then drawn.
    if (StatusPanelHooks.AutoSizeChecked && StatusPanelHooks.AutoSizeChecked()) {
        AutoSizeTable();
        Call(StatusPanelHooks.DrawTable);
    }
    Game.GameModified = FlagOn;
}

// Builds one panel per seat as a child of the table and registers the redraw with the rules, the
// roll and the refresh code. The array is returned as a copy, so clearing the shared one later
// does not change the caller's.
std::array<StatusPanel*, 9> CreateStatusPanels(QWidget* table)
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) Panels[At(seat)] = new StatusPanel(seat, table);
    Table.StatusPanelWidth = StatusPanelOuterWidth;
    Table.StatusPanelHeight = StatusPanelOuterHeight;
    // Reads the shared array when called, not when registered, so it works with whatever panels
    // exist at that moment.
    const auto show = [] { ShowPlayerStatus(Panels); };
    RulesHooks.ShowPlayerStatus = show;
    RollHooks.ShowPlayerStatus = show;
    RollHooks.BringStatusToFront = [](SeatIndex seat) {
        if (seat >= 1 && seat <= PlayerSeatCount && Panels[At(seat)]) Panels[At(seat)]->raise();
    };
    RegisterStatusPanelRefresh(show);
    SeatHooks.SyncStatusPanels = [] { SyncStatusPanels(Panels); };
    // The pointers and hooks are dropped with the table, since the panels go with it. The refresh
    // registered above is not removed; it then meets null entries and skips them.
    QObject::connect(table, &QObject::destroyed, [] {
        Panels = {};
        RulesHooks.ShowPlayerStatus = nullptr;
        RollHooks.ShowPlayerStatus = nullptr;
        RollHooks.BringStatusToFront = nullptr;
        SeatHooks.SyncStatusPanels = nullptr;
    });
    return Panels;
}
