// The New Session dialog: what a new session keeps (CheckStacks, the statistics of earlier
// sessions, the Sessions Logs, the auto-bet scripts, the dice roll file and how it goes on)
// and OK to start it. Shown modally by the main window's Game > New; Messages.MessageAnswer
// is 1 after OK, 2 after Cancel.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;
class QRadioButton;

class frmNew : public QDialog {
    Q_OBJECT
public:
    explicit frmNew(QWidget* parent = nullptr);

    QCheckBox* chkPreserveCheckstacks = nullptr;
    QCheckBox* chkPreserveGames = nullptr;
    QCheckBox* chkPreserveSessionsLogs = nullptr;
    QCheckBox* chkRetainAutoBets = nullptr;
    QCheckBox* chkRetainDiceRollFile = nullptr;
    std::array<QRadioButton*, 2> optRewind{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
};

// Shows the dialog modally over the parent; returns Messages.MessageAnswer.
std::int32_t ShowNewSessionDialog(QWidget* parent);
