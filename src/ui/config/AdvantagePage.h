// The Advantage page: for every table bet, what it is worth to the player under the payoffs,
// vig and dice in force, figured afresh on every repaint: expected value and spread per roll
// and per decision and the expected value per hour, or (the Options menu's second entry) the
// rolls, decisions and time per decision. Nothing on it is editable.
#pragma once

#include <array>
#include <string>

#include "config/pages/AdvantageTable.h"
#include "platform/canvas/Canvas.h"
#include "ui/config/ConfigPage.h"

class QLabel;
class QScrollBar;

class AdvantagePage : public ConfigPage {
    Q_OBJECT
public:
    static constexpr int Height = 365;

    explicit AdvantagePage(frmConfigure* dialog);

    void LoadControls() override;

    void ToggleZeroOutcomes();
    void ToggleMiscData();
    // Draws the grid onto the page's picture.
    void DrawAdvantageGrid();

    const Canvas& Picture() const { return picture_; }
    int RowHeight() const { return rowHeight_; }
    // What row j (0..20) showed at the last drawing: its label and the five cells.
    const std::string& RowLabel(int j) const { return labels_[static_cast<std::size_t>(j)]; }
    const FigureText& Cell(int j, int column) const { return cells_[static_cast<std::size_t>(j)][static_cast<std::size_t>(column - 1)]; }

    std::array<QLabel*, 7> lblAdvTitle{};
    QScrollBar* vsbAdvantage = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowTitles();

    Canvas picture_;
    int rowHeight_ = 15;
    std::array<std::string, 21> labels_;
    std::array<std::array<FigureText, 5>, 21> cells_;
};
