// The static picture of the whole table, drawn into picTable at the current view: floor,
// felt with spotlight and textures, rail, line work, every label, the Fields, the racks and
// the dealers' tools; then the click map and the live layer are rebuilt.
#pragma once

#include <string>

#include "core/Types.h"

// One pass; returns at once while the table is unsized (TableSize 0) or a pass is running.
// A failing step is recorded in LastErrorText under "DrawTable" and the pass goes on.
void DrawTable();

// A shadowed status line across the middle of picLayout, in 30-point type.
void DrawBannerText(const std::string& text);

// "Pays to PaysTo", or "Pays + PaysTo for PaysTo" when ToFlag is 0.
std::string PayoffText(const PayoffRecord& record);

// A label's escapement in tenths of a degree: the table's rotation plus the label's angle
// on the table, less 360 above 360 (exactly 360 stays, and prints like 0).
std::int32_t LabelEscapement(int angle);

// The label sections of the pass, in their order (used by DrawTable).
void DrawLeftAndCentreLabels();
void DrawSpecialPropLabels();
void DrawRightHalfLabels();
void DrawFieldNumbers();
void DrawRacksAndRailStacks();
void DrawTableTools();
