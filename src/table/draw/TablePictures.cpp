/*
 * Owns the shared table pictures and recreates them at a given size, restoring font and fill
 * style.
 */
#include "table/draw/TablePictures.h"

TablePictures Pictures;

void SizeTablePictures(int width, int height)
{
    for (Canvas* c : {&Pictures.picTable, &Pictures.picLayout, &Pictures.picLayoutHotspots}) {
        CreateCanvas(*c, width, height, 0);
        c->Font = CanvasFont{"Arial", 9.0, true, false};
    }
    Pictures.picLayoutHotspots.FillSolid = true;
}
