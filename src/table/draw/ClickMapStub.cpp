// STAND-IN for the click map (see ClickMap.h).
#include "table/draw/ClickMap.h"
#include "table/draw/TableShapes.h"

void DrawTableHotspots()
{
    DrawTableOutline(2, 996);
    DrawFeltShape(2, 996);
    DrawRailShape(0);
    DrawLayoutLines(2, 0xFFFFFF);
}
