// The frame every statistics window shares: a modeless window opened from the main window's
// Statistics menu, placed, stored and marked as every secondary window (ui/SecondaryWindow.h:
// the game marked modified when it opens, closes, or loses activation after a move or
// resize), raised and sunken frames, a "&Help"
// menu with its help id, and its part in the refresh dispatchers. During Hyper-Drive the
// per-roll refresh is gathered and shown at a rate a person can see, not after every roll.
//
// The windows with a choice of players and a period (Summary, Hands, Roll Totals, Bet
// Results) also share the player list, its selection caption and the period selector.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/Refresh.h"
#include "core/Types.h"
#include "ui/SecondaryWindow.h"

// The client area below the menu bar: light grey, drawn by the window's paint handler.
class StatsClient : public QWidget {
    Q_OBJECT
public:
    explicit StatsClient(QWidget* parent);
    std::function<void(QPainter&)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class StatsWindow : public QWidget {
    Q_OBJECT
public:
    // designSize: the client area in pixels; place: width and height null for a fixed-size
    // window. The window deletes itself when it closes.
    StatsWindow(const QString& title, std::int32_t helpId, RefreshWindow slot, StoredWindowPlace place,
                QSize designSize, bool resizable, QWidget* owner);
    ~StatsWindow() override;

    QMenuBar* menuBar = nullptr;
    StatsClient* client = nullptr;
    QAction* mnuHelp = nullptr;

    // The full refresh and the per-roll refresh of the window.
    virtual void SetUpWindow() = 0;
    virtual void ShowFigures() = 0;

    // The per-roll refresh as the dispatcher calls it: at once, or gathered during Hyper-Drive.
    void AfterRoll();
    // Shows what was gathered (also when Hyper-Drive ends).
    void FlushPendingRefresh();
    bool RefreshPending() const { return pending_; }
    // True inside ShowFigures when it shows rolls gathered during Hyper-Drive.
    bool RefreshWasGathered() const { return gathered_; }

    // The client area's size in pixels (the menu bar comes on top of it).
    void SetClientSize(QSize size);

protected:
    // The Load steps, after the window's own first steps: place, set up, open flag.
    void Load();
    // Adds the "&Help" menu last in the menu bar.
    void AddHelpMenu();
    void closeEvent(QCloseEvent* event) override;
    // Extra steps of a window's Deactivate (the Roll Totals scroll positions).
    virtual void Deactivating() {}

    std::int32_t helpId_;
    RefreshWindow slot_;
    StoredWindowPlace place_;
    bool resizable_;

private:
    SecondaryWindowFrame* frame_;
    QTimer pendingTimer_;
    bool pending_ = false;
    bool gathered_ = false;
};

// The period selector: white with black text while its list is open, blue with white text
// otherwise (also when the list closes without a choice).
class PeriodBox : public QComboBox {
    Q_OBJECT
public:
    explicit PeriodBox(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
};

// The selectors of the player-and-period windows.
struct PlayerSelector {
    QLabel* lblPlayer = nullptr;
    QListWidget* lstPlayer = nullptr;
    QComboBox* cmbHand = nullptr;
    std::int32_t* Mask = nullptr;
    StatPeriod* Period = nullptr;
    bool Filling = false;

    // Creates the three controls in the client at the design places (pixels).
    void Create(QWidget* client, QRect caption, QRect list, QRect period);
    // Steps 1 to 4 of filling the player list (the period is selected by SelectPeriod).
    void FillPlayerList();
    // The selection caption and whether the list shows.
    void SetSelectedPlayersLabel();
    // Selects the window's period (a damaged value: "Current session"), as a choice does.
    void SelectPeriod();
    // The mask from the selected entries, the caption and the figures; run after every change
    // of the list's selection by the user and after a double click on the caption.
    void RebuildMask();
    // The selected entries' seats as a mask.
    std::int32_t SelectedSeats() const;
    // Called after a change of players and after a choice of period.
    std::function<void()> PlayersChanged;
    std::function<void()> PeriodChosen;
    // The two sunken bevels of the frame around the caption and the visible list.
    void PaintBevels(QPainter& painter) const;
};

// A selection list's changes reach the window once the list has made them: after every click
// (also one on an entry already selected, which the list decides only at the release), drag and
// key, so that the window always shows what the list shows. Selecting from code while the
// list's signals are blocked reaches nothing.
void FollowSelection(QListWidget* list, std::function<void()> changed);
// Selects every entry of the list without reaching its follower (the caller rebuilds once).
void SelectEveryEntry(QListWidget* list);

// The single-player selector (Bet Trends, CheckStacks): emptied and refilled with the seated
// players in seat order (item data the seat), the stored seat chosen again, else the first.
// Returns the chosen seat, 0 when nobody is seated; the filling raises no choice of its own.
SeatIndex FillSinglePlayerCombo(QComboBox* combo, SeatIndex stored);

// The caption rule of every selector window.
QString SelectedPlayersCaption(int selected);

// The period names in StatPeriod order.
inline const char* const PeriodNames[5] = {"Current hand", "Last hand", "Current session", "Last session", "All sessions"};

// Pixels of window units (1/1440 inch), 15 to the pixel.
constexpr int Px(int units) { return units / 15; }
// A label with the window's look: text, colour, background, alignment, border.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, QColor text_color = QColor(0, 0, 0),
                  QColor back = QColor(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool border = false);
void SetLabelColor(QLabel* label, QColor color);
QColor ColorOf(std::int32_t stored);
