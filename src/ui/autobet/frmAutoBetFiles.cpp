// The Auto-Bet window's File menu (New, Open, Save, Save as, Print) and the Edit menu's Copy to
// file and Paste from file. The commands themselves are the engine's (game/AutoBetFileCommands,
// autobet/editing/ScriptPrint); the window asks about a running script, enables the entries
// and brings the view up to date.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "autobet/AutoBetState.h"
#include "autobet/editing/ScriptPrint.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/AutoBetFileCommands.h"
#include "game/RollCycle.h"
#include "platform/Printer.h"
#include "ui/autobet/frmAutoBet.h"

void frmAutoBet::CreateFileMenu()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    auto entry = [this](const char* caption, void (frmAutoBet::*handler)()) {
        QAction* a = mnuFile->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnuNew = entry("&New", &frmAutoBet::mnuNew_Click);
    mnuOpen = entry("&Open ...", &frmAutoBet::mnuOpen_Click);
    mnuSave = entry("&Save", &frmAutoBet::mnuSave_Click);
    mnuSaveAs = entry("Sa&ve as ...", &frmAutoBet::mnuSaveAs_Click);
    mnuPrint = entry("&Print", &frmAutoBet::mnuPrint_Click);
    for (QAction* a : {mnuSave, mnuSaveAs, mnuPrint}) a->setEnabled(false);
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Open(); });
}

void frmAutoBet::mnuFile_Open()
{
    // While a script runs the entries keep their states, whatever the answer.
    if (Game.AutoBettingRunning != 0) {
        if (AskUser("Do you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) == AnswerYes) {
            Game.AutoBettingRunning = 0;
            if (Game.AutoRollActive != 0) ToggleAutoRoll();
        }
        return;
    }
    WindowMouseDown();
    for (QAction* a : {mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuPrint}) a->setEnabled(false);
    const int seat = AutoBet.AutoBetEditorPlayer;
    if (seat < 1 || seat >= SeatCount) return;
    mnuNew->setEnabled(true);
    mnuOpen->setEnabled(true);
    const bool lines = EditorLineCount() > 0;
    for (QAction* a : {mnuSave, mnuSaveAs, mnuPrint}) a->setEnabled(lines);
}

void frmAutoBet::mnuNew_Click() { NewShownScript(); }

void frmAutoBet::mnuOpen_Click()
{
    OpenShownScript();
    QApplication::processEvents();
    picLoggedBets->setFocus();
}

void frmAutoBet::mnuSave_Click() { SaveShownScript(); }

void frmAutoBet::mnuSaveAs_Click() { SaveShownScriptAs(); }

void frmAutoBet::mnuPrint_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintEditorScript(ReportDateLine());
    QApplication::restoreOverrideCursor();
}

void frmAutoBet::mnuCopyTo_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CopySelectionToFile();
    QApplication::restoreOverrideCursor();
}

void frmAutoBet::mnuPasteFrom_Click()
{
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    if (!MayEditScript()) return;
    if (!PasteFileIntoShownScript()) return;
    vsbScript->setMaximum(EditorLineCount());
    SetHScroll1Max();
    ScrollinView();
    picLoggedBets->setFocus();
}
