#include "platform/canvas/Canvas.h"

void CreateCanvas(Canvas& canvas, int width, int height)
{
    canvas.Image = QImage(width, height, QImage::Format_RGB32);
    canvas.Image.fill(Qt::white);
}
