// The view of the table: rounding to pixels, the design-to-pixel transform, centring and
// auto-size, the view commands (move, rotate, zoom), the Field's arc and the placement of
// the players' status panels. Every operation only changes Table (TableState.h); its
// caller draws the table next.
#pragma once

#include <cstdint>

// A computed value taken to a whole pixel: nearest integer, a half to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); saturates at the 32-bit range, NaN gives 0.
std::int32_t Nearest(double v);

// TableSize forced into 500..5000 (0, "never sized", stays 0).
std::int32_t ClampTableSize(std::int32_t size);

// Recomputes ScaleX, ScaleY, the four transform terms and the check radii from TableSize
// and the rotation (the first step of every table pass).
void ComputeViewTerms();

// Unrounded pixel position of a design point under the current terms.
double DesignToPixelX(double x, double y);
double DesignToPixelY(double x, double y);

// Fits (flag 1) and/or straightens (flag 2) the table, then centres it on the free area.
void CenterTableView(std::int32_t flags);
// Fits the table to the free area with a 50-pixel side margin and centres it.
void AutoSizeTable();

// Moves: mode 0 steps 50 pixels; any other mode snaps the table's edge to the window's
// (mode 2 counts the dealers' rack bulge).
void MoveViewLeft(std::int32_t mode);
void MoveViewRight(std::int32_t mode);
void MoveViewUp(std::int32_t mode);
void MoveViewDown(std::int32_t mode);
// Turns the table by degrees (counter-clockwise positive) about the free area's centre.
void RotateTableView(std::int32_t degrees);
// Zooms about the window centre: 0 +-100, 1 fit the height, 2 fit the width, 3 5000 / 500.
void ZoomTableIn(std::int32_t mode);
void ZoomTableOut(std::int32_t mode);

// Design y of the Field's arc at design x (left end below 624, right end from 624).
// Returns false, leaving y alone, when x lies beyond the arc's reach.
bool TableEndArcY(std::int32_t x, std::int32_t& y);

// Status panels: rows, columns, near the players or stacked, by StatusBoxAlignment.
void ArrangeStatusPanels();
void PlaceStatusPanelsNearPlayers();
