#include "ui/ThrottleBar.h"

#include <QSignalBlocker>

#include "dice/DiceState.h"

namespace {
// The bar's own position runs from 0 at the left end to 12 at the right, as every scroll bar's
// does, so that its arrows, trough, keys and wheel all move the thumb the way they point.
constexpr int Slowest = 12;
} // namespace

ThrottleBar::ThrottleBar(int largeStep, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, Slowest);
    setSingleStep(1);
    setPageStep(largeStep);
    setValue(Slowest);      // throttle 0
    connect(this, &QScrollBar::valueChanged, this, [this](int position) {
        if (Changed) Changed(Slowest - position);
    });
}

int ThrottleBar::Throttle() const { return Slowest - value(); }

void ThrottleBar::SetThrottle(int throttle) { setValue(Slowest - throttle); }

void ThrottleBar::ShowThrottle()
{
    if (Throttle() == Dice.Throttle) return;
    const QSignalBlocker quiet(this);
    SetThrottle(Dice.Throttle);
}
