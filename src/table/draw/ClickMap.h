// The click map: a hidden picture of the table's size (picLayoutHotspots) in which every
// clickable area of the drawn table holds its HotspotCode as the pixel's stored colour
// (red the low byte, green the next, blue the third), so a pointer position on picLayout
// resolves to a bet spot, a seat's rail, a rack check or a table tool by one pixel read.
//
// Only black (0) and white (the line work) occur besides the codes; both mean no area.
// The map is rebuilt in full by every DrawTable and holds scratch masks while it runs.
#pragma once

#include <cstdint>

#include "core/Types.h"

// No area under the pointer: outside the picture, the felt outside every bet, line work.
inline constexpr HotspotCode HotspotNone = 0;

// Fixed codes of the areas that are not bets.
inline constexpr HotspotCode HotspotBuyTool = 990;
inline constexpr HotspotCode HotspotOffTool = 991;
inline constexpr HotspotCode HotspotOnTool = 992;
inline constexpr HotspotCode HotspotTableSurface = 996;
inline constexpr HotspotCode HotspotRecorder = 997;
inline constexpr HotspotCode HotspotCheckBank = 998;
inline constexpr HotspotCode HotspotPropSwitch = 999;
// A seat's own areas: 1000 * seat + k (k 0 its rail section, 1..5 its rack checks, 7..10
// its rail-stack tags, 11..14 its rail CheckStack areas).
constexpr HotspotCode SeatHotspot(SeatIndex seat, int k) { return 1000 * seat + k; }

// Repaints picLayoutHotspots as the click map at the current view, options and seats.
// Called by DrawTable after the view terms and the table's line work; a failing step is
// recorded in LastErrorText and painting goes on with the next one.
void DrawTableHotspots();

// Puts a PropAreaStyle outside 1..3 back to the default display 1, so that the line work,
// the labels and the click map all show the same centre box. DrawTable calls it before it
// draws anything (a value outside the range would otherwise leave the centre box without
// lines while the map floods its cells into the open felt).
void NormalizeCentreDisplay();

// The HotspotCode under pixel (x, y) of picLayout, as the map holds it: white (the line
// work) and black read HotspotNone, and so does a pixel outside the picture. No remaps: the
// pointer input turns a seat's own CheckStack areas and the shared strips into bets itself.
HotspotCode ReadHotspot(int x, int y);
