// The table area of the main window: shows picLayout and keeps the table pictures the size
// of the area. A resize restarts a 200 ms one-shot timer; when it fires (and the window is
// not minimised) the pictures are sized to the area, the table is auto-sized when asked
// (or when it was never sized), drawn, and the status panels arranged. A 100 ms timer runs
// the selected-check ring.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class TableView : public QWidget {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    // Whether "&Auto-size/center" is ticked (the main window tells; off by default).
    void SetAutoSizeQuery(std::function<bool()> autoSize);
    // After each drawing on resize: the main window moves its status panels.
    void SetAfterResize(std::function<void()> afterResize);

    // Sizes the pictures to the area and draws the table now (the timer's work).
    void ResizeTable();

    QTimer tmrResize;
    // The selected-check ring: every 100 ms the next frame (and every fourth tick, while
    // "Flash bets" is ticked, the flash phase); it draws only while the table has it on.
    QTimer tmrCheckRing;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<bool()> autoSize_;
    std::function<void()> afterResize_;
};
