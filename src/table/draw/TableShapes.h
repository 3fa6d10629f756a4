// The shape primitives of the table picture and the click map: the table's outline, the
// felt, the rail, the line work of the layout and rotated label text. Each makes its own
// pen and brush and puts back what the picture had selected before.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/Canvas.h"

// The whole table, rail included, with the dealers' bulge. Mode 1: on picTable; mode 2:
// picLayoutHotspots is cleared to black first. Edge and fill in the colour.
void DrawTableOutline(std::int32_t mode, CanvasColor color);
// The felt, always on picLayoutHotspots. Mode 1: cleared to black first, filled in the
// Felt colour; any other mode: filled black. Edge in the colour.
void DrawFeltShape(std::int32_t mode, CanvasColor color);
// The players' rail on picLayoutHotspots: mode 1 bands in Rail (int) with edges and the
// six section lines in Rail (ext); any other mode black bands with edges and lines of 996.
void DrawRailShape(std::int32_t mode);
// The line work of both ends, the centre proposition box and the "Prop Bets" tab. Mode 1:
// on picTable in the colour; mode 2: on picLayoutHotspots with the click map's extra lines
// and the tab in 999; any other mode draws nothing.
void DrawLayoutLines(std::int32_t mode, CanvasColor color);

// The outline of the small box below the check bank, at the middle of the dealers' side, on
// the canvas in its own fore colour and line width: the picture and the click map draw the
// same box.
void DrawCheckBankBox(Canvas& c);

// One text in a font made for the call, in the surface's fore colour without background,
// turned by the escapement (tenths of a degree, counter-clockwise) about the top-left of
// its first character cell at (x, y). toLayout not 0: on picLayout, else on picTable.
void PrintRotatedText(std::int32_t toLayout, const std::string& text, float x, float y, const std::string& fontName,
                      std::int32_t height, std::int32_t weight, std::int32_t escapement, std::int16_t italic,
                      std::int16_t underline, std::int16_t strikeout);
