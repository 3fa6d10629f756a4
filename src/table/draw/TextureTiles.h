// Our own artwork of the texture sheet: nine 56 x 56 tiles stacked from the top, tile 0
// plain white, tiles 1..8 grey textures that tile seamlessly. A surface takes a texture by
// AND-ing a tile over itself, so lighter greys darken less.
#pragma once

#include "platform/canvas/Canvas.h"

inline constexpr int TextureTileSide = 56;

// Paints all nine tiles on a 56 x 504 surface.
void PaintTextureTiles(Canvas& sheet);
