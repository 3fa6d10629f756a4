// A picture box of the Configure pages: a retained picture on our canvas, shown as it is,
// that can take the focus and hands its presses, releases, keys and focus changes to the page.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/canvas/Canvas.h"

class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, int left, int top, int width, int height, CanvasColor back = 0xFFFFFF);

    Canvas Picture;

    std::function<void(QPoint)> MouseDown;
    std::function<void(QPoint)> MouseUp;
    std::function<void(int key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Clears the picture to its background.
    void Clear();
    // A dotted black rectangle from (x1, y1) to (x2, y2), both corners included.
    void DottedRectangle(int x1, int y1, int x2, int y2);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The grey down-arrow image beside a chooser's preview.
void DrawDownArrow(PictureBox& box);
