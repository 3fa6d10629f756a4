// The CheckStacks window: one seated player's CheckStack registers #0..#99, each a value and a
// name, in a grid the user types into. An edit box floats over the cell being edited; what it
// shows is stored at once and the registers on the player's rail are redrawn on the table.
// The Edit menu clears values and names in bulk, the Options menu chooses which four
// registers stand on the rail, whether zero values show, and the grid's font.
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "ui/stats/StatsWindowFrame.h"

class frmCheckStacks : public StatsWindow {
    Q_OBJECT
public:
    explicit frmCheckStacks(QWidget* owner = nullptr);

    QComboBox* cmbPlayer = nullptr;
    QLabel *lblNum = nullptr, *lblValue = nullptr, *lblName = nullptr;
    StatsClient* picCheckStacks = nullptr;
    QLineEdit* txtCheckStack = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // The "Set visible checkstacks" panel: Label1(4) the note, Label1(0..3) with the boxes of
    // rail spots 4..1 from the top down.
    QFrame* picSetStacks = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QLineEdit*, 5> txtStackNum{};     // 1..4; element 0 unused
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

    QMenu *mnuEdit = nullptr, *mnuOptions = nullptr, *mnuFont = nullptr;
    QAction *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr, *mnuDeleteAll = nullptr,
            *mnuDeleteAllValues = nullptr, *mnuDeleteAllNames = nullptr;
    QAction *mnuDisplayZero = nullptr, *mnuSetStacks = nullptr, *mnuFontItalic = nullptr, *mnuFontBold = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    QAction* mnuPrint = nullptr;

    void SetUpWindow() override;    // SetUpCheckStacksWindow
    void ShowFigures() override;    // ShowCheckStacks: the grid repainted, the edit box refreshed
    // 0 Smaller, 1 Normal, 2 Larger, 3 the remembered size.
    void mnuFontSize_Click(int index);
    void mnuPrint_Click();

    // The grid's geometry in its own pixels: row height, left edges of the value and name
    // columns, the value column's width.
    int RowHeight() const;
    int ValueLeft() const;
    int NameLeft() const;
    int ValueWidth() const;
    // The edit box: its register and whether it stands in the name column.
    int BoxRegister() const { return boxRegister_; }
    bool BoxInNameColumn() const;
    // A press on the grid at (x, y): the edit box goes to that cell, focused, text selected.
    void PlaceEditBox(int x, int y);
    // Opens the Set visible checkstacks panel with the rail's registers.
    void mnuSetStacks_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenus();
    void CreateSetStacksPanel();
    void LayOut();
    void Paint(QPainter& painter);
    void PaintGrid(QPainter& painter);
    void ApplyGridFont();
    // The box's text from the stored register (keepSameValue: a typed value that stores the
    // same amount stays as typed).
    void RefreshEditBox(bool keepSameValue = false);
    void EditBoxChanged();
    bool EditBoxKey(int key);
    bool FontKey(const QKeyEvent* key);
    void SetBoxKeyFilter();
    void SelectEditBoxText();
    void RedrawTableLayer();
    void AskAndClear(bool values, bool names);
    void EnableEditEntries(bool opening);

    QFont gridFont_;
    int boxRegister_ = 0;
    bool refreshing_ = false;
};
