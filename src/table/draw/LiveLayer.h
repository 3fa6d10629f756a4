// What the table picture calls on the live layer of checks and dice.
//
// STAND-IN: the least the table picture needs until the live layer is built. RedrawLayout
// only copies the table picture onto the visible one; the dice pictures printed on the
// layout are not drawn yet. DrawCheck is complete. The owner of the live layer replaces
// LiveLayerStubs.cpp (and may move these declarations).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/canvas/Canvas.h"

// Every die-face picture printed on the layout, onto picTable at the current view.
void DrawLayoutDicePictures();
// Check sheet image `index` centred on the design point (x, y), unrotated: mask with AND,
// then the image with XOR.
void DrawCheck(Canvas& target, std::int32_t x, std::int32_t y, int index);
// picTable onto picLayout and the live layer over it (nothing while Hyper-Drive runs); then
// the window showing picLayout is asked to repaint.
void RedrawLayout();
// The main window's repaint of picLayout (none by default).
void InstallLayoutRefreshHook(std::function<void()> refresh);
