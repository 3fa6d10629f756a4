#include "ui/SecondaryWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>

#include "core/GameState.h"
#include "ui/FormPlacement.h"

SecondaryWindowFrame::SecondaryWindowFrame(QWidget* window, StoredWindowPlace place, PlaceChangeMarks marks)
    : QObject(window), window_(window), place_(place), marks_(marks)
{
    window->installEventFilter(this);
}

double SecondaryWindowFrame::StoredWidthOr(double width) const
{
    return place_.Width && *place_.Width > 0 ? *place_.Width : width;
}

double SecondaryWindowFrame::StoredHeightOr(double height) const
{
    return place_.Height && *place_.Height > 0 ? *place_.Height : height;
}

namespace {
// The window's outer rectangle in whole window units: left, top, width, height.
void MeasureInUnits(const QWidget* window, std::int32_t (&rect)[4])
{
    double r[4] = {};
    FormRectInUnits(window, r[0], r[1], r[2], r[3]);
    for (int k = 0; k < 4; ++k) rect[k] = static_cast<std::int32_t>(std::lround(r[k]));
}
}  // namespace

void SecondaryWindowFrame::Place(double width, double height)
{
    PlaceForm(window_, 0, window_, place_.Left ? *place_.Left : 0, place_.Top ? *place_.Top : 0, width, height);
    KeepAsPlaced();
}

void SecondaryWindowFrame::KeepAsPlaced()
{
    MeasureInUnits(window_, placed_);
    asPlaced_ = true;
}

namespace {
// A window with an owner stays in front of it. The X window managers keep a window in front
// of another only when it is a dialog-type window that names it (WM_TRANSIENT_FOR); Qt names
// the owner of no plain window. So an owned window becomes a dialog-type window before it is
// first shown, with every button of its title bar as it was.
void KeepInFrontOfOwner(QWidget* window)
{
    if (window->parentWidget() == nullptr || window->windowType() != Qt::Window) return;
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}
} // namespace

void SecondaryWindowFrame::MarkOpen(bool marksGame)
{
    KeepInFrontOfOwner(window_);
    if (place_.Open) *place_.Open = FlagOn;
    if (marksGame) Game.GameModified = FlagOn;
}

void SecondaryWindowFrame::StorePlace()
{
    if (window_->isMinimized()) return;
    std::int32_t rect[4] = {};
    MeasureInUnits(window_, rect);
    std::int32_t* fields[4] = {place_.Left, place_.Top, place_.Width, place_.Height};
    bool moved = false, resized = false, asPlaced = asPlaced_;
    for (int k = 0; k < 4; ++k) {
        if (!fields[k]) continue;
        if (*fields[k] != rect[k]) (k < 2 ? moved : resized) = true;
        if (placed_[k] != rect[k]) asPlaced = false;
        *fields[k] = rect[k];
    }
    asPlaced_ = asPlaced;
    if (!asPlaced &&
        ((marks_ == PlaceChangeMarks::AnyChange && (moved || resized)) || (marks_ == PlaceChangeMarks::MoveOnly && moved)))
        Game.GameModified = FlagOn;
    if (Deactivating) Deactivating();
}

void SecondaryWindowFrame::MarkClosed()
{
    StorePlace();
    if (place_.Open) *place_.Open = 0;
    Game.GameModified = FlagOn;
}

bool SecondaryWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::ActivationChange && !window_->isActiveWindow() &&
        window_->isVisible())
        StorePlace();
    return QObject::eventFilter(watched, event);
}

// Ctrl as the key or click that chose the window carried it, not as the keyboard stands when the
// window opens (a window can open after Ctrl was let go, and a key or click made by a program
// holds no key on the keyboard at all).
bool OpenOwnedByMainWindow() { return (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0; }
