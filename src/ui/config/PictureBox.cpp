/*
 * Keeps a canvas that the owner draws on and copies it to the screen at each paint. Input and
 * focus events go to whichever callbacks the owner has set. Code drawing straight on Picture must
 * call update itself, as Clear and DottedRectangle do.
 */
#include "ui/config/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, int left, int top, int width, int height, CanvasColor back) : QWidget(parent)
{
    setGeometry(left, top, width, height);
    CreateCanvas(Picture, width, height, back);
}

void PictureBox::Clear()
{
    ClearCanvas(Picture);
    update();
}

void PictureBox::DottedRectangle(int x1, int y1, int x2, int y2)
{
    // The caller's line style and colour are put back at the end.
    const LineStyle style = Picture.DrawStyle;
    const CanvasColor fore = Picture.ForeColor;
    Picture.DrawStyle = LineStyle::Dot;
    Picture.ForeColor = 0x000000;
    DrawLine(Picture, x1, y1, x2, y1);
    DrawLine(Picture, x2, y1, x2, y2);
    DrawLine(Picture, x2, y2, x1, y2);
    DrawLine(Picture, x1, y2, x1, y1);
    Picture.DrawStyle = style;
    Picture.ForeColor = fore;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture.Image);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // Other buttons, or an unset callback, do nothing.
    if (event->button() == Qt::LeftButton && MouseDown) MouseDown(event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && MouseUp) MouseUp(event->position().toPoint());
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // A set callback consumes every key; otherwise the base class lets it pass to the parent.
    if (KeyDown) KeyDown(event->key());
    else QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (GotFocus) GotFocus();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (LostFocus) LostFocus();
}

void DrawDownArrow(PictureBox& box)
{
    Canvas& c = box.Picture;
    const int w = CanvasWidth(c), h = CanvasHeight(c);
    SetBackColor(c, 0xC0C0C0);
    c.ForeColor = 0xFFFFFF;
    DrawLine(c, 0, 0, w - 1, 0);
    DrawLine(c, 0, 0, 0, h - 1);
    c.ForeColor = 0x808080;
    // Drawn after the white edges, so the shared corners end up grey.
    DrawLine(c, w - 1, 0, w - 1, h);
    DrawLine(c, 0, h - 1, w, h - 1);
    // A black triangle pointing down, centred.
    const int cx = w / 2, top = h / 2 - 2;
    c.ForeColor = 0x000000;
    // Both ends move in by one per row: at width 18, x runs 6 to 13, then 7 to 12, 8 to 11 and 9
    // to 10.
    for (int row = 0; row < 4; ++row) DrawLine(c, cx - 3 + row, top + row, cx + 4 - row, top + row);
    box.update();
}
