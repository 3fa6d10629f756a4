// Our GDI-like drawing surface over a QImage (antialiasing off, so pixels are exact).
// Filled in with the table drawing; for now only the surface itself.
#pragma once

#include <QImage>

struct Canvas {
    QImage Image;
};

void CreateCanvas(Canvas& canvas, int width, int height);
