// The Hot-Keys window: the hot-key table as a grid of three columns (key, auto-bet file,
// description) with a cursor, a multiple selection, rows that drag to another place, the
// edit boxes from which a new hot key goes in at a clicked row, the Edit menu over the rows
// or the focused text box, and the printout of the table. Changes count at once.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "autoplay/HotKeyGrid.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class frmHotKeys;
class SecondaryWindowFrame;

// The grid, picHotKeys: drawn row by row, twenty rows at a time.
class HotKeyGridView : public QWidget {
    Q_OBJECT
public:
    explicit HotKeyGridView(frmHotKeys* owner);
    QScrollBar* vsbHotKeys = nullptr;

    void PaintGrid();                 // the whole grid into the picture, then shown
    int GridWidth() const;            // the rows' area, the scroll bar left out
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DrawRow(QPainter& p, int screenRow);
    frmHotKeys* owner_;
    QImage picture_;
};

class frmHotKeys : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHotKeys(QWidget* parent = nullptr);
    ~frmHotKeys() override;

    QWidget* client = nullptr;
    std::array<QLabel*, 3> lblTitle{};
    HotKeyGridView* picHotKeys = nullptr;
    QComboBox* cmbKey = nullptr;
    QLineEdit* txtAutoBetFile = nullptr;
    QLineEdit* txtDescription = nullptr;
    QPushButton* cmdAddHotKey = nullptr;
    QPushButton* cmdSelectAutoBetFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr, *mnuSelectAll = nullptr;
    QAction *mnuPrint = nullptr, *mnuHelp = nullptr;

    HotKeyGridState Grid;

    // Commands (public for the tests).
    void cmdAddHotKey_Click();
    void cmdSelectAutoBetFile_Click();
    void GridPress(int button, bool shift, bool ctrl, double y);
    void GridPressRow(int button, bool shift, bool ctrl, std::int32_t row);
    void GridKey(int key, bool shift, bool ctrl);
    void LoadCursorRowIntoBoxes();
    void Drop(double y);
    void mnuEdit_Open();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    void mnuPrint_Click();
    bool InInsertMode() const { return insertMode_; }
    void LeaveInsertMode();

    // Drag state of the grid.
    bool Dragging = false;
    QTimer AutoScroll;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SecondaryWindowFrame* frame_ = nullptr;
    void SetInsertLook(bool on);
    void AfterTableChange();
    // The target of an Edit command: 1 the grid, 2 a text box, 0 nothing.
    int EditTarget() const;
    bool insertMode_ = false;
};

frmHotKeys* HotKeysWindow();
// "&Hot-Keys ...": shows the window (owned by the main window when ownedByMain).
void ShowHotKeysWindow(QWidget* mainWindow, bool ownedByMain);
void CloseHotKeysWindow();
