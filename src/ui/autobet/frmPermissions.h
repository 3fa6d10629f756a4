// The Auto-Bet Permissions window: for each seated player, whether the script may start new
// sessions, activate probability and dice roll files, and act for other players. Modal, opened
// from the Auto-Bet window's Options menu; filled afresh at every opening, it keeps nothing
// of its own. Every tick is stored at once (autobet/editing/Permissions).
#pragma once

#include <QDialog>
#include <array>

#include "core/Types.h"

class QCheckBox;
class QLabel;

class frmPermissions : public QDialog {
    Q_OBJECT
public:
    explicit frmPermissions(QWidget* autoBetWindow = nullptr);

    // Header labels: 3 "Player", 0 new sessions, 2 probability and roll files, 1 other players.
    std::array<QLabel*, 4> lblTitle{};
    // One row per seat, indexed by the seat (element 0 unused).
    std::array<QLabel*, SeatCount> lblPlayer{};
    std::array<QCheckBox*, SeatCount> chkAllowReset{};
    std::array<QCheckBox*, SeatCount> chkAllowActProb{};
    std::array<QCheckBox*, SeatCount> chkAllowAct4Others{};

    // The players and their flags as they stand now; stores nothing.
    void FillPermissionsGrid();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Options > Permissions: the window, modally over the Auto-Bet window.
void ShowPermissionsWindow(QWidget* autoBetWindow);
