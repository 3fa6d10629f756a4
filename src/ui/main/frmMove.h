// The "Table" palette: nine buttons that zoom, move, centre and rotate the view of the table
// in the main window, each with an argument from the Shift and Ctrl keys held at the click.
// Opened and closed by the main window's "&Zoom/rotate/move table" entry (key Z); it keeps
// its place and whether it is open in the game file.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QToolButton;
class SecondaryWindowFrame;

// What the palette asks of the main window.
struct MoveWindowHookSet {
    std::function<void(bool checked)> CheckMenuEntry;         // mnuTableMove
    std::function<void()> UncheckAutoSize;                    // mnuAutoSize
    std::function<void()> DrawTable;                          // table picture, click map, layer
    std::function<void(QKeyEvent* key)> KeyDown;              // frmCrapTable.Form_KeyDown
    std::function<void()> FocusMainWindow;
};
extern MoveWindowHookSet MoveWindowHooks;

class frmMove : public QDialog {
    Q_OBJECT
public:
    // The buttons in the order of the grid, row by row.
    enum Button {
        ZoomIn, MoveUp, ZoomOut, MoveLeft, Center, MoveRight, RotateCCW, MoveDown, RotateCW, ButtonTotal
    };
    explicit frmMove(QWidget* parent = nullptr);
    ~frmMove() override;

    std::array<QToolButton*, ButtonTotal> Buttons{};

    // A click with the modifier argument m (1 Shift + 2 Ctrl).
    void ClickButton(int button, std::int32_t m);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The place store on leaving marks the game when the palette moved.
    SecondaryWindowFrame* frame_ = nullptr;
};

// Opens the palette (owned by the main window) or closes it when it is open.
void ToggleMoveWindow(QWidget* mainWindow);
// Opens it, closes it, or reports whether it is open.
void ShowMoveWindow(QWidget* mainWindow);
void CloseMoveWindow();
frmMove* MoveWindow();
