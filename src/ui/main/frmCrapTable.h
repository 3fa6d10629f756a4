// The main window: the menu bar, the table area (picLayout) and the players' status panels.
// The drawn table, the pointer and keyboard input and the menus' commands come with the
// table and its input; here is the window they live in.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>

class QAction;

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);

    // The table area and the hidden measuring picture (Arial, not bold).
    QWidget* picLayout = nullptr;
    QLabel* picTools = nullptr;
    std::array<QWidget*, 9> picStatus{};              // [1..8]

    // Menu entries whose check marks the game file keeps.
    std::array<QAction*, 5> mnuStatusView{};          // top, bottom, left side, right side, near players
    QAction* mnuAutoSize = nullptr;
    QAction* mnuKeyInBetAmounts = nullptr;
    QAction* mnuDisplayBetAmounts = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;

    // Checks the status-view entry of the panels' alignment (95 .. 99).
    void CheckStatusView(int alignment);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenus();
    void ReportTableArea();
};

// The one main window, created on first use.
frmCrapTable* MainTableWindow();
bool MainTableWindowExists();
