/*
 * Picks which control gets the keyboard focus as panels are shown, hidden or closed. The public
 * functions share one visibility test and one walk of the window's tab order, and the ones that
 * move focus do nothing without a panel or window.
 */
#include "ui/Focus.h"

#include <QWidget>

namespace {
bool ShownAndEnabled(const QWidget* control)
{
    // Visibility is judged relative to the window, so a control can pass before the window itself
    // is on screen.
    return control && control->isVisibleTo(control->window()) && control->isEnabled();
}
} // namespace

bool CanTakeFocus(const QWidget* control)
{
    return ShownAndEnabled(control) && (control->focusPolicy() & Qt::TabFocus);
}

QWidget* FirstFocusableControl(QWidget* panel)
{
    if (!panel) return nullptr;
    QWidget* start = panel->window();
    QWidget* w = start;
    do {
        // isAncestorOf also accepts the panel itself, hence the separate test.
        if (w != panel && panel->isAncestorOf(w) && CanTakeFocus(w)) return w;
        w = w->nextInFocusChain();
    } while (w && w != start);
    return nullptr;
}

void FocusShownPanel(QWidget* panel, QWidget* preferred)
{
    if (!panel) return;
    QWidget* target = ShownAndEnabled(preferred) ? preferred : FirstFocusableControl(panel);
    (target ? target : panel)->setFocus(Qt::OtherFocusReason);
}

void KeepFocusOnShownControl(QWidget* window, QWidget* fallback)
{
    if (!window) return;
    window = window->window();
    const QWidget* focused = window->focusWidget();
    if (ShownAndEnabled(focused)) return;
    // With nothing focused and no fallback, the window is left unfocused.
    if (!focused && !fallback) return;
    QWidget* target = CanTakeFocus(fallback) ? fallback : FirstFocusableControl(window);
    if (target) target->setFocus(Qt::OtherFocusReason);
    else if (focused) const_cast<QWidget*>(focused)->clearFocus();
}

void TakeFocusFrom(QWidget* closing, QWidget* to)
{
    if (!closing || !to) return;
    if (closing->isAncestorOf(closing->window()->focusWidget())) to->setFocus(Qt::OtherFocusReason);
}
