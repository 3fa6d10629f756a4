// The frame every secondary window shares (the modeless windows the main window opens: the
// logs, statistics, Auto-Bet, Auto-Play, Hot-Keys, dice pad, Dice Roll Files and Table
// palette): its open flag and outer rectangle kept in the game state, placed at that
// rectangle when it loads, stored again whenever it stops being the active window and when it
// closes, the game marked modified as the window's rules say, and the owner it opens with.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

// Where a window keeps its open flag and its outer rectangle (window units); Width and Height
// are null for a window that keeps its place only.
struct StoredWindowPlace {
    std::int32_t* Open = nullptr;
    std::int32_t* Left = nullptr;
    std::int32_t* Top = nullptr;
    std::int32_t* Width = nullptr;
    std::int32_t* Height = nullptr;
};

// Which change of the stored rectangle marks the game modified when the window stops being
// active: any change of what it keeps, a move only (a resize alone does not), or none.
enum class PlaceChangeMarks { AnyChange, MoveOnly, Never };

class SecondaryWindowFrame : public QObject {
public:
    // Watches the window: whenever it stops being the active window, StorePlace runs.
    SecondaryWindowFrame(QWidget* window, StoredWindowPlace place, PlaceChangeMarks marks = PlaceChangeMarks::AnyChange);

    // The stored width and height, or the given ones where the window keeps none or has none
    // stored yet (0).
    double StoredWidthOr(double width) const;
    double StoredHeightOr(double height) const;

    // Load: the window placed (PlaceForm mode 0) at its stored left and top with this outer size.
    void Place(double width, double height);
    // The window stands where it was placed: a window that sizes itself as it shows says so
    // once it has (Place says so itself).
    void KeepAsPlaced();
    // The last step of Load: the open flag set and, unless the window's rules say otherwise,
    // the game marked modified. A window with an owner is made to stay in front of it.
    void MarkOpen(bool marksGame = true);
    // Deactivate: nothing while the window is minimised; otherwise its rectangle is stored,
    // the game marked as the marks say, then the window's own Deactivating steps run. A
    // window that still stands where Place put it has not been changed by the user, whatever
    // it had stored (a place off the screen, or between two pixels): that is stored unmarked.
    void StorePlace();
    // Unload: StorePlace, the open flag cleared, the game marked modified.
    void MarkClosed();

    // Steps of the window's own Deactivate after the place is stored (not while minimised).
    std::function<void()> Deactivating;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    StoredWindowPlace place_;
    PlaceChangeMarks marks_;
    // The rectangle the window took when Place put it there (window units), while it stands so.
    bool asPlaced_ = false;
    std::int32_t placed_[4] = {};
};

// Whether a secondary window opened now is owned by the main window (and stays in front of
// it): when Ctrl was held with the key or click that chose it. Otherwise it stands free.
bool OpenOwnedByMainWindow();
// The owner a secondary window is created with: the main window when owned, else none.
inline QWidget* SecondaryWindowOwner(QWidget* mainWindow, bool owned = OpenOwnedByMainWindow())
{
    return owned ? mainWindow : nullptr;
}
