// The Events Log window: the log page by page through its line index, in colour (session
// starts and rolls blue, a roll's total on light cyan), with the latest roll optionally on the
// first row; Find, a fresh log, another log, Save As, the printout, and the recording options.
// It never reads the log from its start to show it: it reads the lines that fit from the
// first visible line's place.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>

class QAction;
class QMenu;
class QScrollBar;
class SecondaryWindowFrame;

class frmEventsLog : public QMainWindow {
    Q_OBJECT
public:
    explicit frmEventsLog(QWidget* parent = nullptr);
    ~frmEventsLog() override;

    QWidget* picEventsLog = nullptr;
    QScrollBar* vsbEventsLog = nullptr;
    QScrollBar* hsbEventslog = nullptr;
    QImage picEventsLogBuild;

    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuRecordEventsActive = nullptr;
    QAction* mnuRecordAll = nullptr;
    QAction* mnuDeselectAllEvents = nullptr;
    std::array<QAction*, 8> mnuRecordGroups{};   // Rolls .. Bankroll changes
    QAction* mnuClearLog = nullptr;
    QAction* mnuKeepLatestRollOnTop = nullptr;
    QAction* mnuFontItalic = nullptr;
    QAction* mnuFontBold = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    QAction* mnuFind = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuFindPrevious = nullptr;

    // The page drawn again from the log.
    void Repaint();
    void Find(std::int32_t direction);
    void mnuFind_Click();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuFontSize_Click(int index);

    std::int32_t EventsLogLineCount = 0;
    std::int32_t EventsLogLineHeight = 0;
    std::string EventsLogFindText;
    // The texts of the rows the last paint drew, top row first.
    QStringList ShownLines;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void DrawPage();
    void SetScrollBar();
    void ScrollChanged(int value);
    void ThumbDragged(int value);
    void ResetToTop();
    void ApplyFont();
    QFont DisplayFont() const;

    // The place store on leaving stores the rectangle and marks nothing.
    SecondaryWindowFrame* frame_ = nullptr;

    bool scrolling_ = false;
    int scrollTag_ = 1;
};

// Opens the window (or brings it to the front).
void ShowEventsLogWindow(QWidget* mainWindow);
frmEventsLog* EventsLogWindow();
void CloseEventsLogWindow();
