// The Probability page: the dice probability table as a diamond of totals, outcomes and
// faces, edited through one floating box over the current cell; the display modes, the box
// that makes the roll use the table, the File menu (New, Open, Save, Save As, Print) and the
// percentage dice about an axis. The table's rules are in dice/ProbabilityEdit.
#pragma once

#include <array>

#include "platform/canvas/Canvas.h"
#include "ui/config/ConfigPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ProbabilityPage : public ConfigPage {
    Q_OBJECT
public:
    explicit ProbabilityPage(frmConfigure* dialog);

    void LoadControls() override;
    QWidget* FocusTarget() override;   // the cell editor

    // The cell under the point of the page becomes current; a pending edit of the old cell is
    // committed first. button 2 also toggles the new cell's lock.
    void SelectProbabilityCell(int button, double x, double y);
    // Every cell repainted and the editor reloaded (nothing while the axis presets run).
    void DrawProbabilityCells();
    // The top-left corner of a cell's box on the page.
    int CellLeft(int column) const;
    int CellTop(int row) const;
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    const Canvas& Grid() const { return grid_; }

    // File menu and Options menu entries.
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FilePrint();
    void ShowAxisPanels();
    void AcceptAxis();
    void CancelAxis();

    QLabel *lblPrbFileName = nullptr, *lblPercentageDice = nullptr;
    QCheckBox* chkUseSkewedProbability = nullptr;
    std::array<QLabel*, 2> lblNote{};   // the two lines under the check box
    std::array<QRadioButton*, 4> optProbability{};
    QLineEdit* txtRollsOutOf = nullptr;
    QPushButton* cmdUnLock = nullptr;
    QLineEdit* txtPercent = nullptr;
    QWidget *picAxisDie1 = nullptr, *picAxisDie2 = nullptr, *picAxis = nullptr;
    QLineEdit *txtDie1SE = nullptr, *txtDie2SE = nullptr;
    std::array<QRadioButton*, 3> optDie1Axis{}, optDie2Axis{};
    QPushButton *cmdAxisCancel = nullptr, *cmdAxisOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawProbabilityGrid();
    void DrawProbabilityCell(int column, int row);
    void LoadProbabilityEditor(int column, int row);
    void ToggleCurrentLock();
    void MoveByArrow(int key);
    void CommitEditor();
    void StoreRollsOutOf();
    void ShowFileName(const std::string& path);
    // The table's file name, "untitled" when it has none.
    void ShowTableFileName();
    void ShowModeCaption();
    bool EditorLocked() const;
    // The question before New and Open; false when the command is to stop.
    bool AskToSaveFirst();

    Canvas grid_;
    int gridLeft_ = 0, cellWidth_ = 0, cellHeight_ = 0, totalsTop_ = 0, facesTop_ = 0;
    QString editorTag_;
    bool dontDraw_ = false;
    bool committing_ = false;
};
