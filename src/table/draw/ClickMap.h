// The click map: a hidden picture of the table's size in which every clickable area holds
// its HotspotCode.
//
// STAND-IN: the least the table picture needs until the click map is built: the picture is
// cleared and the outline, felt, rail and line work are painted in the click map's colours
// (996, white, 999); the areas are not flood-filled with their codes yet. The owner of the
// click map replaces ClickMapStub.cpp.
#pragma once

// Repaints picLayoutHotspots as the click map at the current view.
void DrawTableHotspots();
