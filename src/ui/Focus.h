// Where the keyboard focus goes when a window shows one panel of several or hides a control:
// always to a control the user can see, never to one left behind on a hidden panel.
#pragma once

class QWidget;

// Whether the control can take the focus now: shown within its window, enabled, and taking
// the focus from the Tab key.
bool CanTakeFocus(const QWidget* control);
// The panel's first control, in the window's tab order, that can take the focus; nullptr
// when it has none.
QWidget* FirstFocusableControl(QWidget* panel);
// Gives the focus to the panel just shown: to `preferred` when it is shown and enabled, else to the
// panel's first control, else to the panel itself (so no hidden control keeps it).
void FocusShownPanel(QWidget* panel, QWidget* preferred = nullptr);
// Before a part of a window closes or hides: when the window's focus control is `closing` or
// inside it, the focus moves to `to` (which stays shown).
void TakeFocusFrom(QWidget* closing, QWidget* to);
// After controls of the window were hidden or disabled: when its focus control is one of them
// (or inside one), the focus moves to `fallback` when that can take it, else to the window's
// first control that can.
void KeepFocusOnShownControl(QWidget* window, QWidget* fallback = nullptr);
