// The three pictures of the table in the main window: the static table picture, the
// visible layout and the click map (also the scratch of the felt and rail steps). All have
// the size of the window's table area; the main window shows picLayout.
#pragma once

#include "platform/canvas/Canvas.h"

struct TablePictures {
    Canvas picTable;            // the static table picture (hidden), background black
    Canvas picLayout;           // what the user sees: picTable plus the live layer
    Canvas picLayoutHotspots;   // the click map, solid fill style
};

extern TablePictures Pictures;

// Sizes the three pictures to the main window's table area (cleared to black) and gives
// them the main window's font (Arial, 9 points, bold).
void SizeTablePictures(int width, int height);
