// The Bankroll window: one seated player's bankroll graph over a page of 525 rolls with its
// moving average, scale and reference lines, the roll and bankroll figures beside it, and the
// controls of automatic rolling (the Auto-Roll / Hyper-Drive button and the throttle). The
// graph is drawn into a hidden picture and copied to the visible one in one block; after each
// roll only the newest segment is drawn onto the visible picture (during Hyper-Drive the graph
// is redrawn whole at the frame's refresh rate instead).
#pragma once

#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include <array>

#include "stats/BankrollGraph.h"
#include "ui/ThrottleBar.h"
#include "ui/stats/StatsWindowFrame.h"

class frmBankroll;

// picBankrollGraph: shows the visible image; its paint asks for a redraw.
class BankrollGraphPicture : public QWidget {
    Q_OBJECT
public:
    explicit BankrollGraphPicture(frmBankroll* owner);
    QImage Visible;
    QImage Build;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    frmBankroll* owner_;
};

// picRolls1, picRolls2: the roll number of a reference line in the middle of its scroll bar;
// a press in the box moves the line there, the arrow keys move it by one roll.
class RollBox : public QLabel {
    Q_OBJECT
public:
    RollBox(frmBankroll* owner, int line);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmBankroll* owner_;
    int line_;
};

class frmBankroll : public StatsWindow {
    Q_OBJECT
public:
    explicit frmBankroll(QWidget* owner = nullptr);
    ~frmBankroll() override;

    // Controls.
    QPushButton* cmdScale = nullptr;
    QFrame* FrameRolls = nullptr;
    QLabel *lblNumRolls = nullptr, *lblRollsPerHr = nullptr, *lblSimHrs = nullptr;
    QComboBox* cmbPlayer = nullptr;
    QPushButton* cmdHyperDriveActive = nullptr;
    ThrottleBar* hsbThrottle = nullptr;
    QLabel *Label10 = nullptr, *Label12 = nullptr;
    QFrame* FrameBankroll = nullptr;
    QLabel *lblHighBankroll = nullptr, *lblCurrentBankroll = nullptr, *lblLowBankroll = nullptr;
    QLabel* lblAutoPrint = nullptr;
    QLabel* lblMovingAverage = nullptr;
    std::array<QLabel*, 7> lblScale{};
    QLabel* lblVertAxis = nullptr;
    QPushButton *picUpScaleUp = nullptr, *picDownScaleUp = nullptr;
    QLabel *lblRefline1H = nullptr, *lblRefline2H = nullptr;
    BankrollGraphPicture* picBankrollGraph = nullptr;
    QLabel *lblRollsLeft = nullptr, *lblRollsRight = nullptr, *lblHAxis = nullptr;
    QScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr;
    RollBox *picRolls1 = nullptr, *picRolls2 = nullptr;
    QLabel *lblRollsDif = nullptr, *lblBankrollDif = nullptr;

    // Menus.
    QAction *mnuAutoPrint = nullptr, *mnuPrintNow = nullptr;
    std::array<QAction*, 2> mnuGraphPlotType{};
    std::array<QAction*, 4> mnuGraphAdjustType{};
    std::array<QAction*, 3> mnuGraphStyle{};
    std::array<QAction*, 10> mnuSetColor{};
    QAction *mnuDisplayGridLines = nullptr, *mnuDisplayRefLines = nullptr, *mnuDisplayAverage = nullptr;
    QAction *mnuSetAverage = nullptr, *mnuSetTimeDelay = nullptr, *mnuSetAutoStop = nullptr, *mnuShowLoggedMessages = nullptr;

    // The window's routines.
    void SetUpWindow() override;        // SetUpBankrollWindow
    void ShowFigures() override;        // PlotNewestBankrollPoint
    void ResetBankrollGraph(std::int32_t rescale);
    void DrawBankrollGraphGrid();
    void PlotNewestBankrollPoint();
    void ShowBankrollFigures();
    void SetBankrollGraphColors(std::int32_t scheme);

    // Event handlers.
    void cmdHyperDriveActive_Click();
    void hsbThrottle_Change(int throttle);
    void cmbPlayer_Click(int index);
    void cmdScale_MouseUp(int x);
    void MoveBand(int direction);
    void RefLineScroll_Change(int line);
    void GraphPointer(Qt::MouseButtons buttons, double x);
    void mnuPrintNow_Click();
    // The Print menu opening: false when the stop question was asked instead.
    bool mnuPrint_Open();

    GraphGeometry Geometry() const { return geometry_; }
    BankrollGraphColors Colors() const { return colors_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Activation: the pointer moves onto the Auto-Roll button while SnapMouse is on.
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void LayOut();
    void DrawRefLine(int line, QPainter& painter);
    void ShowRefLineDifferences();
    void SetHyperDriveCaption();
    void SetRefLineControlsVisible(bool on);

    GraphGeometry geometry_;
    BankrollGraphColors colors_{};
    bool movingOtherLine_ = false;
    bool filling_ = false;
    bool drawing_ = false;
    std::function<void(const std::string&)> previousCaptionHook_;
};

// The one Bankroll window, if open.
frmBankroll* BankrollWindow();
