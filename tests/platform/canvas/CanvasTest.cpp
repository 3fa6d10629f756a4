#include <gtest/gtest.h>

#include "platform/canvas/Canvas.h"

TEST(Canvas, StartsWhite)
{
    Canvas c;
    CreateCanvas(c, 4, 3);
    EXPECT_EQ(c.Image.pixel(3, 2), qRgb(255, 255, 255));
}
