// The Sessions window: one seated player's Sessions Log at a time. The class table counts the
// sessions Won, Broke-even and Lost with their shares and lets each class be included or not;
// for the chosen one of the 32 session figures the middle shows either its histogram (525
// bins grouped into bars, the mean and whole standard deviations marked, two sliders that
// mark a range) or the included sessions' values beside fifteen summary figures; the two
// bottom rows give the range in the figure's units and in standard deviations, with the
// number of sessions inside it. The menus start fresh logs, open and save logs, delete
// sessions, set the bar width and break points, search the data and print.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logs/SessionsLogFile.h"

class QAction;
class QPainter;
class SecondaryWindowFrame;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

class frmSessions : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSessions(QWidget* parent = nullptr);
    ~frmSessions() override;

    // Controls, by their design names.
    std::array<QLabel*, 11> lblRaw{};
    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> lblSessions{};
    std::array<QLabel*, 4> lblSessionsPct{};
    std::array<QCheckBox*, 3> chkInclude{};
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> optDisplay{};
    QComboBox* cmbPlayer = nullptr;
    QComboBox* cmbStat = nullptr;
    QWidget* picHistogram = nullptr;
    QImage picHistobuild;
    QLabel* lblVertAxis = nullptr;
    QLabel* lblHighGames = nullptr;
    QLabel* Label4 = nullptr;
    QScrollBar* vsbRaw = nullptr;
    std::array<QLabel*, 15> Label8{};
    std::array<QLabel*, 17> lblCurrent{};
    std::array<QLineEdit*, 2> txtValueCount{};
    std::array<QLineEdit*, 2> txtSDCount{};

    QAction* mnuNew = nullptr;
    QAction* mnuNewAll = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuSetBreakPoint = nullptr;
    std::array<QAction*, 5> mnuGraphBarWidth{};   // 1..4
    QAction* mnuDeleteAll = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuFindPrevious = nullptr;
    QAction* mnuPrintHistogram = nullptr;
    QAction* mnuPrintRawData = nullptr;

    // The analysis of the shown log; reset empties the four range boxes first.
    void UpdateSessionsLog(bool reset);
    void SetUpSessionsLogWindow();
    void GetNumSessionsSetScrollBar();
    void Find(std::int32_t direction);
    void DrawSessionsHistogram();
    void ErrorShowSessionsRawData();
    void PlaceSlider(int slider, float position);

    // Handlers.
    void cmbPlayer_Click();
    void cmbStat_Click();
    void chkInclude_Click(int i);
    void optDisplay_Click(int i);
    void mnuGraphBarWidth_Click(int k);
    void mnuNew_Click();
    void mnuNewAll_Click();
    void mnuOpen_Click();
    void mnuSaveAs_Click(SeatIndex seat);
    void mnuDeleteAll_Click();
    void mnuDelete_Click();
    void mnuFind_Click();
    void mnuSetBreakPoint_Click();
    void mnuPrintHistogram_Click();
    void mnuPrintRawData_Click();
    // The histogram's pointer and keys (buttons 1 left, 2 right; shift 1 Shift, 2 Ctrl, 4
    // Alt); y = -999 marks a call from the keys, x then being a bin position.
    void picHistogram_MouseMove(int button, int shift, double x, double y);
    void picHistogram_KeyDown(int key, int shift);
    void vsbRaw_Change(int value);
    void vsbRaw_Scroll(int value);

    // What the Data view shows now (session numbers and values), for tests.
    const std::vector<SessionRow>& RawRows() const { return rawRows_; }
    int ActiveSlider = 0;
    std::string FindText;

    // Paints the client area's frames and its non-persistent layer (called by the client).
    void PaintClient(QPainter& painter);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void PaintHistogramLayer(QPainter& painter);
    bool HistogramEvent(QEvent* event);
    static int ButtonsOf(Qt::MouseButtons buttons);
    static int ShiftOf(Qt::KeyboardModifiers modifiers);
    void ShowFigures();
    void BlankFigures();
    void FitFigureFonts();
    void SetCaption();
    void ShowView();
    void UpdateBoxesOfSlider(int k, float position);
    void ShowRangeCount();
    std::string ShownLogPath() const;
    bool AskYesNo(const std::string& text, const std::string& title, std::int32_t helpId, std::int32_t flags);
    enum class FreshLog { Made, Skipped, Cancelled };
    FreshLog MakeFreshLog(SeatIndex seat, const std::string& renameQuestion);
    int RowPitch() const;
    int RawRowCount() const;

    // The place store on leaving marks the game when the window moved (a resize alone does not).
    SecondaryWindowFrame* frame_ = nullptr;

    bool guard_ = false;
    int rememberedScroll_ = 1;
    std::vector<SessionRow> rawRows_;
    QWidget* client_ = nullptr;
    bool notice_ = false;
};

// Opens the window (or brings it to the front).
void ShowSessionsWindow(QWidget* mainWindow);
frmSessions* SessionsWindow();
void CloseSessionsWindow();
