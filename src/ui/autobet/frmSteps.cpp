/*
 * Drives the step-by-step display of an auto-betting run. The hooks installed at the end are the
 * way in: a step is selected in the Auto-Bet window's editor, then its text goes to the steps
 * window, which is made when none is open and reused until it closes. Next calls StepsNext to go
 * on. Each way out, whether by program, close box or destruction, comes to Unload, which forgets
 * the window, tells the run and gives the Auto-Bet window its controls back.
 */
#include "ui/autobet/frmSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "autobet/AutoBetState.h"
#include "autobet/runtime/StepDisplay.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/RollCycle.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"
#include "ui/autobet/frmAutoBet.h"

namespace {

// Set at the end of the constructor and cleared by Unload, so a step that comes between the
// closing and the deferred deletion makes a new window instead of using the dying one.
frmSteps* OpenSteps = nullptr;

constexpr int ClientWidth = 501, ClientHeight = 54;

// The Auto-Bet window's controls that wait while steps are shown; the syntax buttons go by
// their names.
QList<QWidget*> HeldControls(frmAutoBet* w)
{
    QList<QWidget*> controls = {w->cmbPlayer, w->cmdCheckScript};
    // A button that is not found under its name is simply left out.
    for (const char* name : {"cmdLogic", "cmdVariables", "cmdModifiers", "cmdFunctions", "cmdAction"})
        if (auto* b = w->findChild<QWidget*>(QLatin1String(name))) controls.push_back(b);
    return controls;
}

void HoldAutoBetControls(frmAutoBet* w, bool held)
{
    for (QWidget* c : HeldControls(w)) c->setEnabled(!held);
    // The Active box is freed only when the player list has entries, so releasing the hold does
    // not enable it for nobody.
    w->chkAutoBetsActive->setEnabled(!held && w->cmbPlayer->count() > 0);
}

// The Auto-Bet window while it is open and whole.
frmAutoBet* OpenAutoBet() { return AutoBet.AutoBetWindowOpen != 0 ? AutoBetWindow() : nullptr; }

}  // namespace

frmSteps::frmSteps(frmAutoBet* autoBetWindow) : QMainWindow(autoBetWindow)
{
    setObjectName(QStringLiteral("frmSteps"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Auto-Bet Steps"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.4);
    font.setBold(true);
    setFont(font);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    client->setPalette(pal);
    client->installEventFilter(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    lblStatus = new QLabel(client);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStatus->setGeometry(8, 8, 393, 41);

    cmdNextAutoBet = new QPushButton(QStringLiteral("&Next"), client);
    cmdNextAutoBet->setObjectName(QStringLiteral("cmdNextAutoBet"));
    cmdNextAutoBet->setGeometry(408, 16, 81, 25);
    cmdNextAutoBet->setDefault(true);
    connect(cmdNextAutoBet, &QPushButton::clicked, this, [this] { cmdNextAutoBet_Click(); });

    mnuStopAutobetting = menuBar()->addAction(QStringLiteral("&Stop Auto-Betting"));
    connect(mnuStopAutobetting, &QAction::triggered, this, [this] { mnuStopAutobetting_Click(); });
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelpTopic(630); });

    // At the Auto-Bet window's top, in line with its script view, at its own size.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (autoBetWindow != nullptr) {
        // Falls back to 15 units a pixel while the scale is not positive; a view at pixel 100 then
        // goes to 1500 units.
        const double unitsX = Core.UnitsPerPixelX > 0 ? Core.UnitsPerPixelX : 15;
        double left = 0, top = 0, width = 0, height = 0, ownLeft = 0, ownTop = 0;
        FormRectInUnits(autoBetWindow, left, top, width, height);
        // Width and height are overwritten with this window's own, while top keeps the Auto-Bet
        // window's value for the placing below.
        FormRectInUnits(this, ownLeft, ownTop, width, height);
        const int viewLeft = autoBetWindow->geometry().x() + autoBetWindow->picLoggedBets->mapTo(autoBetWindow, QPoint(0, 0)).x();
        PlaceForm(this, 0, autoBetWindow, viewLeft * unitsX, top, width, height);
        HoldAutoBetControls(autoBetWindow, true);
    }
    OpenSteps = this;
}

frmSteps::~frmSteps()
{
    // Taken down with the Auto-Bet window: the run must not wait for a window that is gone.
    Unload();
}

void frmSteps::ShowStepText(const std::string& text, const std::string& caption)
{
    lblStatus->setText(ToQt(text));
    setWindowTitle(QString::fromStdString(caption));
    show();
    raise();
}

void frmSteps::cmdNextAutoBet_Click() { StepsNext(); }

void frmSteps::mnuStopAutobetting_Click()
{
    // The question comes only during a run; the answer 7 leaves both the run and the window
    // untouched.
    if (Game.AutoBettingRunning != 0) {
        if (AskUser("Do you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) == 7) return;
    }
    // Cleared before the roll is toggled and the window closed, so whatever those calls reach
    // already finds the run stopped.
    Game.AutoBettingRunning = 0;
    if (Game.AutoRollActive != 0) ToggleAutoRoll();
    CloseSteps();
}

void frmSteps::CloseSteps()
{
    // Set first, because close() runs closeEvent before it returns.
    closingByProgram_ = true;
    close();
}

void frmSteps::closeEvent(QCloseEvent* event)
{
    // The close box turns step mode off; the run then goes on without steps.
    if (!closingByProgram_) {
        StepsClosedByUser();
        if (frmAutoBet* w = OpenAutoBet()) w->mnuShowSteps->setChecked(false);
    }
    event->accept();
    Unload();
    // Deletion waits for the event loop, since the menu handler that led here through CloseSteps
    // is still running in this object.
    deleteLater();
}

// Runs from closeEvent and again from the destructor; the flag lets only the first call act.
void frmSteps::Unload()
{
    if (unloaded_) return;
    unloaded_ = true;
    if (OpenSteps == this) OpenSteps = nullptr;
    StepsWindowUnloaded();
    // The Auto-Bet window, while it is whole (it forgets itself before it is taken down).
    if (frmAutoBet* w = AutoBetWindow()) HoldAutoBetControls(w, false);
}

bool frmSteps::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        QPainter painter(centralWidget());
        painter.fillRect(centralWidget()->rect(), QColor(255, 0, 0));
        DrawFormFrame(painter, centralWidget()->width(), centralWidget()->height());
        // Taking the event here keeps the widget's own painting from running after it.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

frmSteps* StepsWindow() { return OpenSteps; }

void InstallAutoBetStepHooks()
{
    AutoBetRunHooks.PresentStep = [](const StepSelection& selection, const std::string& text, const std::string& caption) {
        frmAutoBet* w = OpenAutoBet();
        // Without an Auto-Bet window there is nothing to show the step in, so it is passed at once
        // and the run does not wait for a click.
        if (w == nullptr) {
            StepsNext();
            return;
        }
        SelectInEditor(selection);
        w->ScrollinView();
        w->picLoggedBets->setFocus();
        w->raise();
        w->activateWindow();
        frmSteps* steps = OpenSteps != nullptr ? OpenSteps : new frmSteps(w);
        steps->ShowStepText(text, caption);
    };
    AutoBetRunHooks.EndSteps = [] {
        if (frmAutoBet* w = OpenAutoBet()) {
            SelectInEditor(EndOfScriptSelection());
            w->DisplayAllLoggedLines();
        }
        if (OpenSteps != nullptr) OpenSteps->CloseSteps();
    };
    AutoBetRunHooks.ShowSeatInEditor = [](SeatIndex seat) {
        frmAutoBet* w = OpenAutoBet();
        if (w == nullptr) return;
        const int index = w->cmbPlayer->findData(seat);
        // A seat missing from the list gives -1 and leaves the editor as it is.
        if (index < 0) return;
        w->cmbPlayer->setCurrentIndex(index);
        w->cmbPlayer_Click();
    };
    AutoBetRunHooks.ShowStepsTicked = [] {
        if (frmAutoBet* w = OpenAutoBet()) w->mnuShowSteps->setChecked(true);
    };
}
