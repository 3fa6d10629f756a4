/*
 * Collects in a modal dialog what the next session should keep, and on OK hands the choices to
 * StartNewSession. The constructor builds the controls and fits the dice file choices to the
 * recorder's state, and ShowNewSessionDialog runs the dialog and passes its outcome back. That
 * outcome travels in Messages.MessageAnswer, which AskUser writes too, so both closing handlers
 * set it just before done().
 */
#include "ui/logs/frmNew.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "autobet/AutoBetState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "dicefiles/DiceFilesState.h"
#include "game/Seats.h"
#include "game/Sessions.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"
#include "ui/QtPlatform.h"
#include "ui/logs/LogWindowSupport.h"

namespace {

// Design places in window units (1/1440 inch), 15 to a pixel.
constexpr int Px(int units) { return units / 15; }


}  // namespace

frmNew::frmNew(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New Session"));
    // With only the title hint given, the title bar has no close button. Escape still ends the
    // dialog, through reject().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    setPalette(pal);
    QFont f(QStringLiteral("Arial"), 9, QFont::Bold);
    setFont(f);
    // Px cuts fractions: 4284 / 15 gives 285 and 4296 / 15 gives 286, so the dialog is 279 by 256
    // pixels.
    setFixedSize(Px(4284) - 6, Px(4296) - 30);

    const auto check = [this](const char* caption, int top, bool checked) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), this);
        box->setGeometry(Px(480), Px(top), Px(3615), Px(375));
        box->setChecked(checked);
        return box;
    };
    chkPreserveCheckstacks = check(" Preserve checkstacks", 360, false);
    chkPreserveGames = check(" Preserve previous sessions data", 840, true);
    chkPreserveSessionsLogs = check(" Preserve sessions logs", 1320, true);
    chkRetainAutoBets = check(" Retain auto-bet scripts", 1800, true);
    chkRetainDiceRollFile = check(" Retain dice roll file", 2280, true);
    // The two buttons share a parent, so Qt lets only one of them be checked. cmdOK_Click turns
    // index 0 into mode 1 and index 1 into mode 2.
    optRewind[0] = new QRadioButton(QStringLiteral(" Rewind and playback"), this);
    optRewind[0]->setGeometry(Px(750), Px(2640), Px(3375), Px(255));
    optRewind[1] = new QRadioButton(QStringLiteral(" Continue "), this);
    optRewind[1]->setGeometry(Px(750), Px(2925), Px(3375), Px(255));
    optRewind[0]->setChecked(true);

    const auto button = [this](const char* caption, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(Px(left), Px(3480), Px(975), Px(375));
        return b;
    };
    cmdOK = button("&OK", 480);
    cmdCancel = button("&Cancel", 1680);
    cmdHelp = button("&Help", 2880);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(105); });

    // The dice roll file's choices follow what the recorder is doing.
    if (!DiceFiles.DiceRollFilePath.empty()) {
        switch (DiceFiles.DiceRollFileMode) {
        case RecorderPlay: optRewind[1]->setText(QStringLiteral(" Continue playback as is")); break;
        case RecorderRecord: optRewind[1]->setText(QStringLiteral(" Continue recording as is")); break;
        // With the recorder neither playing nor recording, Continue is preselected, so a plain OK
        // passes mode 2 instead of 1.
        default:
            optRewind[1]->setText(QStringLiteral(" Continue inactive"));
            optRewind[1]->setChecked(true);
            break;
        }
    } else {
        // Without a dice roll file the box stays unticked and locked, so cmdOK_Click passes mode 0
        // whatever the radio buttons hold.
        chkRetainDiceRollFile->setChecked(false);
        chkRetainDiceRollFile->setEnabled(false);
        optRewind[0]->setEnabled(false);
        optRewind[1]->setEnabled(false);
    }
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : parent;
    PlaceForm(this, 2, over, 0, 0, 0, 0);
}

void frmNew::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    DrawFormFrame(p, width(), height());
}

// The question comes before the first change: a No returns with the dialog still open and scripts
// and session untouched.
void frmNew::cmdOK_Click()
{
    // Nothing is deleted without asking: a session that does not keep the logs deletes
    // every seated player's default log.
    if (!chkPreserveSessionsLogs->isChecked() && SeatedPlayerCount() > 0) {
        AskUser("Without \"Preserve sessions logs\" the Sessions Log of every player at the table is deleted, "
                    "including the session that ends now.\r\rDo you want to delete them?",
                "New Session", 105, 9222);
        if (Messages.MessageAnswer != AnswerYes) return;
    }
    // 0 drops the dice roll file, 1 rewinds it, 2 goes on with it.
    const std::int32_t diceRollMode =
        !chkRetainDiceRollFile->isChecked() ? 0 : optRewind[0]->isChecked() ? 1 : 2;
    if (!chkRetainAutoBets->isChecked()) {
        // Seats count from 1, so element 0 of AutoBetActive is outside the loop and is cleared on
        // its own after it.
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
            ClearSeatScript(seat);
            AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = 0;
        }
        AutoBet.AutoBetActive[0] = 0;
    }
    // StartNewSession takes its choices as numbers, -1 for yes and 0 for no.
    const auto flag = [](const QCheckBox* box) { return box->isChecked() ? -1 : 0; };
    const std::vector<std::string> failures = StartNewSession(flag(chkPreserveGames), flag(chkPreserveCheckstacks),
                                                              flag(chkPreserveSessionsLogs), diceRollMode);
    // Failures are only reported. The session has already started, so the dialog still closes as
    // accepted.
    if (!failures.empty()) {
        std::string text = "The new session has started, but not everything could be recorded:";
        for (const auto& failure : failures) text += "\r\r" + failure;
        AskUser(text, "New Session", 105, 513);
    }
    // Set after the message above, whose own answer would otherwise be returned to the caller.
    Messages.MessageAnswer = AnswerOk;
    done(QDialog::Accepted);
}

void frmNew::cmdCancel_Click()
{
    Messages.MessageAnswer = AnswerCancel;
    done(QDialog::Rejected);
}

// Qt calls this for Escape, so that way out leaves the same answer as the Cancel button.
void frmNew::reject() { cmdCancel_Click(); }

std::int32_t ShowNewSessionDialog(QWidget* parent)
{
    frmNew dialog(parent);
    // Preset so that an answer left by an earlier message cannot pass for an OK.
    Messages.MessageAnswer = AnswerCancel;
    ExecAfterWriteBeforeWaiting(dialog);
    return Messages.MessageAnswer;
}
