// The players' status panels of the main window (picStatus 1..8): each seated player's name,
// rail, bets, bankroll and result, the shooter's dice; a press makes the panel's player the
// current player and starts a drag of the panel; the "St&atus boxes" placement choice.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "core/Types.h"

class QKeyEvent;
class QRubberBand;

// What a panel asks of the main window.
struct StatusPanelHookSet {
    std::function<bool()> KeyInBoxVisible;
    // Commits the amount typed into the key-in box; false when the rules refused or trimmed
    // it (a message was shown). The focus goes back to the box.
    std::function<bool()> CommitEnteredBet;
    // The key-in box's slot (its tag) and setting it.
    std::function<BetSlot()> KeyInBoxSlot;
    std::function<void(BetSlot)> SetKeyInBoxSlot;
    std::function<void()> RedrawLayout;
    std::function<void()> FocusTable;                        // picLayout
    std::function<void(QKeyEvent*)> KeyDown;                 // the table's key handler
    std::function<void(int)> SetHelpContext;
    // The placement became free by a drag: the five Status boxes entries are unchecked.
    std::function<void()> UncheckPlacementEntries;
    // The table picture (drops on it place the panel too).
    std::function<QWidget*()> TablePicture;
    std::function<bool()> AutoSizeChecked;                   // mnuAutoSize
    std::function<void()> DrawTable;
};
extern StatusPanelHookSet StatusPanelHooks;

// Panel sizes: 150 x 70 outside, a one-pixel border.
inline constexpr int StatusPanelOuterWidth = 150;
inline constexpr int StatusPanelOuterHeight = 70;

// An amount as a panel shows it: whole units "#,#;-#,#;0" or two decimals "#,0.00".
std::string PanelAmountText(Money amount, bool twoDecimals);
// Whether a seat's panel shows two decimals: a fractional table unit, or a fractional
// bankroll, bets total or invested amount of this seat (each panel decides for itself).
bool PanelShowsDecimals(SeatIndex seat);

class StatusPanel : public QWidget {
    Q_OBJECT
public:
    StatusPanel(SeatIndex seat, QWidget* parent);

    SeatIndex Seat() const { return seat_; }
    // Redraws the panel from the game state (nothing for a vacant seat).
    void Redraw();
    const QImage& Picture() const { return picture_; }

    // Press, drag and drop as the pointer makes them, in the panel's pixels (for tests).
    void Press(int x, int y);
    // The release at a point of the screen: dropped on the widget under it.
    void Release(const QPoint& globalPoint);
    // The drop on a widget at a point of that widget.
    void DropOn(QWidget* target, const QPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    SeatIndex seat_;
    QImage picture_;
    bool dragging_ = false;
    QRubberBand* outline_ = nullptr;
};

// Every seated player's panel redrawn, the current player's brought to the front.
void ShowPlayerStatus(const std::array<StatusPanel*, 9>& panels);
// The same for the panels CreateStatusPanels made (the live layer's redraw ends with it).
void ShowAllPlayerStatus();
// The panels CreateStatusPanels made ([1..8]).
const std::array<StatusPanel*, 9>& AllStatusPanels();
// The panels shown for the seated players and hidden for the others, at the places of
// Table.StatusPanelLeft / Top.
void SyncStatusPanels(const std::array<StatusPanel*, 9>& panels);
// The drag state: the seat of the panel being dragged and the grab point inside it.
SeatIndex DraggedPanelSeat();
QPoint PanelGrabOffset();
// A panel dropped on the table picture at (x, y) of the picture: free placement, the grab
// point under the pointer.
void DropPanelOnTable(const std::array<StatusPanel*, 9>& panels, int x, int y);

// "St&atus boxes" item i (0..4) chosen: checkedNow tells whether it is now checked (choosing
// the checked item again unchecks it and sets free placement).
void StatusViewChosen(const std::array<StatusPanel*, 9>& panels, int item, bool checkedNow);

// Creates the eight panels on the table picture and installs ShowPlayerStatus and the seat
// operations' panel hooks.
std::array<StatusPanel*, 9> CreateStatusPanels(QWidget* table);
