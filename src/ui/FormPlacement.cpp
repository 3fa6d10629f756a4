#include "ui/FormPlacement.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "core/CoreState.h"
#include "core/WindowPlacement.h"
#include "platform/Platform.h"

namespace {
int UnitsX() { return Core.UnitsPerPixelX > 0 ? Core.UnitsPerPixelX : 15; }
int UnitsY() { return Core.UnitsPerPixelY > 0 ? Core.UnitsPerPixelY : 15; }

// The frame last seen round a shown window of each kind (a tool window's frame is often
// thinner than a main window's): the best guess for a window that is not framed yet.
QHash<int, QMargins>& SeenFrames()
{
    static QHash<int, QMargins> frames;
    return frames;
}

// A shown window's frame as the window system reports it, once it is on screen.
bool FrameKnown(const QWidget* form)
{
    return form->isWindow() && form->isVisible() && form->windowHandle() != nullptr && form->windowHandle()->isExposed();
}

// The frame round a window: measured when the window is on screen, else the frame last seen
// round a window of its kind, else round any window, else none.
QMargins FrameOf(const QWidget* form)
{
    if (!form->isWindow()) return {};
    if (FrameKnown(form)) {
        const QMargins frame = form->windowHandle()->frameMargins();
        SeenFrames().insert(form->windowType(), frame);
        return frame;
    }
    const auto seen = SeenFrames().constFind(form->windowType());
    if (seen != SeenFrames().constEnd()) return *seen;
    if (!SeenFrames().isEmpty()) return SeenFrames().constBegin().value();
    return {};
}

QSize Extra(const QMargins& frame) { return {frame.left() + frame.right(), frame.top() + frame.bottom()}; }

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

void Place(QWidget* form, int mode, QWidget* parent, double left, double top, double width, double height);

// A window placed before the window system framed it was sized with a guessed frame. The frame
// arrives some time after the window is shown (never where no window manager runs), and its
// arrival moves nothing Qt reports: for two seconds after the window shows, the frame is looked
// at ten times a second and at every move and resize, and a frame other than the guessed one
// places the window again, so that its outer rectangle is the one asked for.
class FrameFollower : public QObject {
public:
    explicit FrameFollower(QWidget* form) : QObject(form), form_(form)
    {
        setObjectName(QStringLiteral("FrameFollower"));
        form->installEventFilter(this);
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            Follow();
            if (++checks_ >= 20) {
                timer_.stop();
                pending_ = false;
            }
        });
    }
    static FrameFollower* Of(QWidget* form)
    {
        auto* follower = form->findChild<FrameFollower*>(QStringLiteral("FrameFollower"), Qt::FindDirectChildrenOnly);
        return follower ? follower : new FrameFollower(form);
    }
    void Placed(int mode, QWidget* parent, double left, double top, double width, double height, QMargins frame,
                QPoint corner, bool framed)
    {
        corner_ = corner;
        framedWhenPlaced_ = framed;
        mode_ = mode;
        parent_ = parent;
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        frame_ = frame;
        pending_ = true;
        if (form_->isVisible()) Watch();
    }

    // A window placed before it was framed is put at its frame's corner with its client there
    // too. Once the window system frames it, the window knows its frame at once but learns
    // only a moment later that its client now lies inside that frame: for that moment it
    // reports its frame a frame's width above and left of where it is. Until it learns, its
    // outer rectangle is the corner placed and its client with the frame it was placed with.
    bool AwaitsItsPlace(QRect& outer) const
    {
        if (!pending_ || framedWhenPlaced_ || !FrameKnown(form_)) return false;
        const QMargins frame = form_->windowHandle()->frameMargins();
        if ((frame.left() == 0 && frame.top() == 0) || form_->geometry().topLeft() != corner_) return false;
        outer = QRect(corner_, form_->size() + Extra(frame_));
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (pending_) {
            switch (event->type()) {
            case QEvent::Show:
                if (watched != form_) break;
                // The window's surface exists from here on; its exposure tells that it is framed.
                if (QWindow* surface = form_->windowHandle(); surface != window_) {
                    if (window_) window_->removeEventFilter(this);
                    window_ = surface;
                    if (window_) window_->installEventFilter(this);
                }
                Watch();
                Follow();
                break;
            case QEvent::Resize:
                // A window sizing itself as it shows, before it is framed (the dice pad), is
                // sized by the client's rectangle, which would put the client where the frame
                // was to go: the frame is put back at its corner.
                if (watched == form_ && form_->isVisible() && !FrameKnown(form_) && form_->windowHandle())
                    form_->windowHandle()->setFramePosition(corner_);
                Follow();
                break;
            case QEvent::Expose:
            case QEvent::Move: Follow(); break;
            case QEvent::Hide:
                if (watched != form_) break;
                timer_.stop();
                pending_ = false;
                break;
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Watch()
    {
        checks_ = 0;
        timer_.start();
    }
    void Follow()
    {
        if (!pending_ || following_ || !FrameKnown(form_) || form_->isMinimized() || form_->isMaximized()) return;
        const QMargins frame = FrameOf(form_);
        if (frame == frame_) return;
        frame_ = frame;
        following_ = true;
        Place(form_, mode_, parent_, left_, top_, width_, height_);
        following_ = false;
    }

    QWidget* form_;
    QPointer<QWindow> window_;
    QTimer timer_;
    int checks_ = 0;
    bool pending_ = false;
    bool following_ = false;
    int mode_ = PlaceKeep;
    QPointer<QWidget> parent_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QMargins frame_;
    QPoint corner_;          // the outer top left placed
    bool framedWhenPlaced_ = false;
};

void Place(QWidget* form, int mode, QWidget* parent, double left, double top, double width, double height)
{
    const QMargins frame = FrameOf(form);
    const QSize extra = Extra(frame);
    PlacementInput in;
    in.Mode = mode;
    in.Requested = {left, top, width, height};
    in.MinimisedOrMaximised = form->isMinimized() || form->isMaximized();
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
    // The outer rectangle in pixels, and the client rectangle inside the frame.
    const QRect outer(qRound(placed.Left / UnitsX()), qRound(placed.Top / UnitsY()), qRound(placed.Width / UnitsX()),
                      qRound(placed.Height / UnitsY()));
    const QSize client(qMax(1, outer.width() - extra.width()), qMax(1, outer.height() - extra.height()));
    if (FrameKnown(form)) {
        form->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client));
    } else {
        // Not framed yet: a window's position is its frame's, its size the client's.
        form->resize(client);
        form->move(outer.topLeft());
    }
    if (form->isWindow())
        FrameFollower::Of(form)->Placed(mode, parent, left, top, width, height, frame, outer.topLeft(), FrameKnown(form));
}
} // namespace

void FormRectInUnits(const QWidget* form, double& left, double& top, double& width, double& height)
{
    const auto* follower = form->findChild<const FrameFollower*>(QStringLiteral("FrameFollower"), Qt::FindDirectChildrenOnly);
    if (QRect outer; follower && follower->AwaitsItsPlace(outer)) {
        left = outer.x() * UnitsX();
        top = outer.y() * UnitsY();
        width = outer.width() * UnitsX();
        height = outer.height() * UnitsY();
        return;
    }
    const QMargins frame = FrameOf(form);
    const QSize extra = Extra(frame);
    const QPoint origin = FrameKnown(form) ? form->frameGeometry().topLeft() : form->pos();
    left = origin.x() * UnitsX();
    top = origin.y() * UnitsY();
    width = (form->width() + extra.width()) * UnitsX();
    height = (form->height() + extra.height()) * UnitsY();
}

void ForgetSeenFrames() { SeenFrames().clear(); }

void PlaceForm(QWidget* form, int mode, QWidget* parent, double left, double top, double width, double height)
{
    if (form) Place(form, mode, parent, left, top, width, height);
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
