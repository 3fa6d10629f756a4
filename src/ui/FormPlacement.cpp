#include "ui/FormPlacement.h"

#include <QPainter>

#include "core/CoreState.h"
#include "core/WindowPlacement.h"
#include "platform/Platform.h"

namespace {
int UnitsX() { return Core.UnitsPerPixelX > 0 ? Core.UnitsPerPixelX : 15; }
int UnitsY() { return Core.UnitsPerPixelY > 0 ? Core.UnitsPerPixelY : 15; }

// The outer frame's extra width and height in pixels (an estimate before the window is shown).
QSize FrameExtra(const QWidget* form)
{
    if (form->isVisible()) {
        const QRect outer = form->frameGeometry();
        return {outer.width() - form->width(), outer.height() - form->height()};
    }
    return form->isWindow() ? QSize(2, 30) : QSize(0, 0);
}

void DrawLines(QPainter& painter, const std::vector<BevelLine>& lines)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const BevelLine& l : lines) {
        painter.setPen(QPen(l.Light ? QColor(255, 255, 255) : QColor(128, 128, 128), 1));
        painter.drawLine(l.X1, l.Y1, l.X2, l.Y2);
    }
    painter.restore();
}
} // namespace

void FormRectInUnits(const QWidget* form, double& left, double& top, double& width, double& height)
{
    const QSize extra = FrameExtra(form);
    const QPoint origin = form->isVisible() ? form->frameGeometry().topLeft() : form->pos();
    left = origin.x() * UnitsX();
    top = origin.y() * UnitsY();
    width = (form->width() + extra.width()) * UnitsX();
    height = (form->height() + extra.height()) * UnitsY();
}

void PlaceForm(QWidget* form, int mode, QWidget* parent, double left, double top, double width, double height)
{
    if (!form) return;
    PlacementInput in;
    in.Mode = mode;
    in.Requested = {left, top, width, height};
    in.MinimisedOrMaximised = form->isMinimized() || form->isMaximized();
    const QSize extra = FrameExtra(form);
    in.FrameHeightPixels = extra.height();
    in.PresentWidth = (form->width() + extra.width()) * UnitsX();
    in.PresentHeight = (form->height() + extra.height()) * UnitsY();
    if (parent) {
        double l, t, w, h;
        FormRectInUnits(parent, l, t, w, h);
        in.Parent = {l, t, w, h};
    }
    const WorkArea area = ScreenWorkArea();
    in.WorkLeft = area.Left;
    in.WorkTop = area.Top;
    in.WorkWidth = area.Width;
    in.WorkHeight = area.Height;
    in.UnitsX = UnitsX();
    in.UnitsY = UnitsY();
    UnitRect placed;
    if (!PlaceFormRect(in, placed)) return;
    const int x = qRound(placed.Left / UnitsX()), y = qRound(placed.Top / UnitsY());
    const int w = qMax(1, qRound(placed.Width / UnitsX()) - extra.width());
    const int h = qMax(1, qRound(placed.Height / UnitsY()) - extra.height());
    form->resize(w, h);
    form->move(x, y);
}

void DrawFormFrame(QPainter& painter, int clientWidth, int clientHeight)
{
    DrawLines(painter, FormFrameLines(clientWidth, clientHeight));
}

void DrawFormBevel(QPainter& painter, bool raised, int thickness, int left, int width, int top, int height)
{
    DrawLines(painter, BevelLines(raised, thickness, left, width, top, height));
}

void DrawObjectBevel(QWidget* object, bool raised, int thickness, int left, int width, int top, int height)
{
    if (!object) return;
    QPainter painter(object);
    DrawFormBevel(painter, raised, thickness, left, width, top, height);
}
