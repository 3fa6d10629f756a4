// The "Path" window: where the program and every file it uses lie (the program folder, the
// game file, the Events Log, the dice roll and probability files, and each seated player's
// auto-bet script and Sessions Log), in one scrollable picture. It changes nothing.
#pragma once

#include <QDialog>

class QScrollBar;
class QWidget;

class frmPath : public QDialog {
    Q_OBJECT
public:
    explicit frmPath(QWidget* parent = nullptr);

    QWidget* picpath = nullptr;
    QScrollBar* vsbPath = nullptr;
    QScrollBar* hsbPath = nullptr;

    // Redraws the whole picture from the current values.
    void DrawPicPath();
    // The drawn picture (tests read it).
    const QImage& Picture() const;
    // The y of the line below the last section drawn, in picture pixels.
    int ContentBottom() const { return contentBottom_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int contentBottom_ = 0;
};

// Shows the window modally over the main window.
void ShowPathWindow(QWidget* parent);
