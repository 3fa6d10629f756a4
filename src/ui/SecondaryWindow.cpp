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

void SecondaryWindowFrame::Place(double width, double height)
{
    PlaceForm(window_, 0, window_, place_.Left ? *place_.Left : 0, place_.Top ? *place_.Top : 0, width, height);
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
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(window_, left, top, width, height);
    bool moved = false, resized = false;
    auto store = [](std::int32_t* slot, double value, bool& changed) {
        if (!slot) return;
        const auto v = static_cast<std::int32_t>(std::lround(value));
        if (*slot != v) changed = true;
        *slot = v;
    };
    store(place_.Left, left, moved);
    store(place_.Top, top, moved);
    store(place_.Width, width, resized);
    store(place_.Height, height, resized);
    if ((marks_ == PlaceChangeMarks::AnyChange && (moved || resized)) || (marks_ == PlaceChangeMarks::MoveOnly && moved))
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
