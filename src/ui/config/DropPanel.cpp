/*
 * Draws a cyan panel with a header made of a caption and an arrow, and reports presses and toggle
 * keys through the Pressed callback. What a press does is up to the owner of that callback; the
 * panel itself opens or closes nothing. A shared tag property marks the panel, its header parts
 * and adopted widgets as belonging together.
 */
#include "ui/config/DropPanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The down-arrow picture at the header's right edge.
class ArrowPicture : public QWidget {
public:
    explicit ArrowPicture(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        p.setPen(Qt::white);
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const int cx = width() / 2, cy = height() / 2;
        // The point faces down because y grows downwards: with a centre of (8, 10) the corners are
        // (4, 8), (12, 8) and (8, 12).
        const QPoint tri[3] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
        p.drawPolygon(tri, 3);
    }
};
} // namespace

DropPanel::DropPanel(QWidget* parent, const QString& caption, const QString& tag) : QWidget(parent), tag_(tag)
{
    // The panel carries its own tag, so Owns is true for the panel itself as well as for its
    // parts.
    setProperty(TagProperty, tag);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(palette);
    caption_ = new QLabel(caption, this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setProperty(TagProperty, tag);
    caption_->installEventFilter(this);
    arrow_ = new ArrowPicture(this);
    arrow_->setProperty(TagProperty, tag);
    arrow_->installEventFilter(this);
}

// Only tags the widget; its parent stays the same. Widgets nested inside it are not tagged and
// need their own call.
void DropPanel::Adopt(QWidget* child) { child->setProperty(TagProperty, tag_); }

// Compares tag texts and not parents, so two panels must not share a tag. Null is never owned.
bool DropPanel::Owns(const QWidget* widget) const
{
    return widget && widget->property(TagProperty).toString() == tag_;
}

void DropPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The header parts are laid out at each paint, which keeps the arrow at the right edge when
    // the width changes.
    caption_->setGeometry(0, 0, width() - ArrowWidth, HeaderHeight);
    arrow_->setGeometry(width() - ArrowWidth, 0, ArrowWidth, HeaderHeight);
    p.setPen(Qt::black);
    p.drawLine(0, HeaderHeight - 2, width() - 1, HeaderHeight - 2);
    if (hasFocus()) {
        QPen dotted(Qt::black);
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(QRect(QPoint(8, 4), QPoint(width() - ArrowWidth - 8, HeaderHeight - 6)));
    }
}

void DropPanel::mousePressEvent(QMouseEvent* event)
{
    // Passes the height of the press within the panel; header presses and keys pass 0 instead.
    if (Pressed) Pressed(static_cast<int>(event->position().y()));
}

void DropPanel::keyPressEvent(QKeyEvent* event)
{
    // Keypad keys carry an extra modifier, which would make the exact test for Alt fail on a
    // keypad arrow.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool toggle = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                        ((key == Qt::Key_Down || key == Qt::Key_Up) && mods == Qt::AltModifier);
    if (toggle && Pressed) {
        Pressed(0);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DropPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (FocusGained) FocusGained();
    // Repaints so that the dotted focus frame appears; losing the focus repaints to remove it.
    update();
}

void DropPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool DropPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == caption_ || watched == arrow_)) {
        // On the caption the focus moves before Pressed runs, so FocusGained comes first if the
        // panel lacked the focus; on the arrow Pressed runs first. Returning true keeps the press
        // from also reaching mousePressEvent, which would call Pressed a second time.
        if (watched == caption_) setFocus(Qt::MouseFocusReason);
        if (Pressed) Pressed(0);
        if (watched == arrow_) setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
