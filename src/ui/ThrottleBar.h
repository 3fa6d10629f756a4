// The throttle bar of the Bankroll window and the dice pad: a horizontal bar whose left end
// is 12 (Auto-Roll, "slow") and whose right end is 0 (the fastest Hyper-Drive). Its arrows and
// its trough move the thumb toward the side pressed, and the throttle follows the thumb.
#pragma once

#include <QScrollBar>

#include <functional>

class ThrottleBar : public QScrollBar {
public:
    ThrottleBar(int largeStep, QWidget* parent);

    // The throttle the thumb shows, 0..12.
    int Throttle() const;
    // Moves the thumb to a throttle (0..12); the change handling runs when it moves.
    void SetThrottle(int throttle);
    // Moves the thumb to the program's throttle without running the change handling: the bar
    // shows a throttle set elsewhere (the other window's bar).
    void ShowThrottle();
    // The change handling, with the new throttle.
    std::function<void(int)> Changed;
};
