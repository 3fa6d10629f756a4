// The dice pad ("Dice Rolls"): a small tool window on which the user picks the next roll by
// clicking a total, a pair of faces or one face of each die, with an optional roll counter,
// an Auto-Roll / Hyper-Drive button with its throttle bar and a Random Roll button. Opened
// and closed by "Roll your o&wn numbers" (F12); keeps its place, size and options.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>

#include "autoplay/DicePad.h"

class QAction;
class QMenu;
class QPushButton;
class ThrottleBar;
class SecondaryWindowFrame;

class frmRYON : public QDialog {
    Q_OBJECT
public:
    explicit frmRYON(QWidget* parent = nullptr);
    ~frmRYON() override;

    QPushButton* cmdHyperDrive = nullptr;
    ThrottleBar* hsbThrottle = nullptr;
    QPushButton* cmdRandomRoll = nullptr;
    QMenu* mnuDisplay = nullptr;
    QAction* mnuHide = nullptr;
    std::array<QAction*, 4> mnuDisplayRYON{};
    QAction *mnuRollCounter = nullptr, *mnuHyperDriveButton = nullptr, *mnuRandomButton = nullptr;
    QAction *mnuSetAutoRollTimeDelay = nullptr, *mnuSetAutoStop = nullptr;
    std::array<QAction*, 3> mnuColor{};

    // Draws the whole pad (during Hyper-Drive the counter strip only).
    void Form_Paint();
    // Sizes the cells from the window, snaps it to whole cells and places the buttons.
    void LayOutPad();
    // A press on the pad (button 1 left, 2 right), x and y in pixels of the client area.
    void PadMouseDown(int button, double x, double y);
    void cmdRandomRoll_Click();
    void cmdHyperDrive_Click();
    void hsbThrottle_Change(int throttle);
    // What the menu's marks say.
    DicePadParts Parts() const;
    int ColorScheme() const;
    const DicePadGeometry& Geometry() const { return geometry_; }
    int PendingDie1Face() const { return pending1_; }
    int PendingDie2Face() const { return pending2_; }
    // The picture on the pad (for tests and screenshots).
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The place and size store on leaving; the pad's options are stored with them.
    SecondaryWindowFrame* frame_ = nullptr;
    void CreateMenu();
    void ChooseLayout(int layout);
    void ShowPopupMenu();
    void ClickCell(double x, double y);
    void DrawCell(QPainter& painter, const DicePadCell& cell, int layout, int scheme);

    DicePadGeometry geometry_;
    QImage picture_;
    bool resizing_ = false;
    bool laidOut_ = false;   // the pad has sized itself as it showed
    int pending1_ = 0, pending2_ = 0;
};

// The pad while it is open (nullptr otherwise).
frmRYON* DicePadWindow();
// "Roll your o&wn numbers": opens the pad owned by the main window, or closes it when open.
void ToggleDicePad(QWidget* mainWindow);
void ShowDicePad(QWidget* mainWindow);
void CloseDicePad();
// The pad's part in the roll cycle's hooks and the refresh dispatchers.
void InstallDicePadHooks();
