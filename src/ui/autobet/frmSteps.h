// The Auto-Bet Steps window: while a run shows its steps, the sentence saying what the
// statement selected in the Auto-Bet window does, Next to go on, Stop Auto-Betting and Help.
// Loaded by the first step shown, owned by the Auto-Bet window, closed at the end of the run,
// by its close box (which also turns step mode off) or by Stop Auto-Betting. While it is
// open the Auto-Bet window's player list, Active box, Check Script and syntax buttons are
// disabled.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;
class frmAutoBet;

class frmSteps : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSteps(frmAutoBet* autoBetWindow);
    ~frmSteps() override;

    QLabel* lblStatus = nullptr;
    QPushButton* cmdNextAutoBet = nullptr;
    QAction* mnuStopAutobetting = nullptr;
    QAction* mnuHelp = nullptr;

    // A step: the text and the caption shown; the window shown without blocking.
    void ShowStepText(const std::string& text, const std::string& caption);
    void cmdNextAutoBet_Click();
    void mnuStopAutobetting_Click();
    // Closed by the program (end of run, Stop): step mode stays as it is.
    void CloseSteps();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Unload();
    bool closingByProgram_ = false;
    bool unloaded_ = false;
};

// The open steps window, if any.
frmSteps* StepsWindow();

// The run's step display through the Auto-Bet window and this one: a step selected in the
// editor and shown here, the end of a run in step mode, the editor switched to the running
// seat, "Show steps during play" ticked by a script.
void InstallAutoBetStepHooks();
