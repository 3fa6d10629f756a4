// The About window, the opening screen: the product's name, the version, a small die that
// keeps turning (a press on its left or right half speeds it up, slows it down or reverses
// it) and "&Play", which closes the window. Ctrl+Alt+E shows the last trapped error under
// the title "Last Error".
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* imgKolvarin = nullptr;
    QLabel* lblTM = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdAboutOK = nullptr;
    QPushButton* cmdPlay = nullptr;       // the same button as cmdAboutOK
    QTimer Timer1;

    // The box that shows the last error (the program's own message box; tests may replace it).
    std::function<void(QWidget* parent, const QString& text)> ShowLastError;

    // The die: the next frame 0..15, the direction +1 or -1 and the timer's interval.
    int FrameIndex() const { return frame_; }
    int Direction() const { return direction_; }
    int Interval() const { return Timer1.interval(); }
    // One tick of the die; a press at (x, y) pixels of the client area.
    void Timer1_Timer();
    void PressAt(double x, double y);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Activate();
    void Play();

    int frame_ = 0;
    int direction_ = 1;
    int shownFrame_ = -1;
    bool played_ = false;
};

// The sixteen frames of the turning die, 47 x 41 pixels each side by side (752 x 41), on the
// window's grey.
const QImage& RotatingDiceStrip();

// Shows the About window modally over the given window.
void ShowAboutWindow(QWidget* parent);
