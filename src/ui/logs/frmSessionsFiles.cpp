// The Sessions window's file commands: fresh logs for one player or all, opening another log,
// Save As, and deleting all sessions or a range of them.
#include "ui/logs/frmSessions.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <filesystem>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/FileDialog.h"
#include "logs/SessionsState.h"
#include "platform/Files.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// Whether the table has rolled in this session (a session in progress goes into a new log).
bool TableRolledThisSession() { return Game.RollEventCounts[At(SeatPeriodIndex(0, 2))] > 0; }

}  // namespace

// --- File commands ---------------------------------------------------------------------

bool frmSessions::AskYesNo(const std::string& text, const std::string& title, std::int32_t helpId, std::int32_t flags)
{
    AskUser(text, title, helpId, flags);
    return Messages.MessageAnswer == AnswerYes;
}

// The seat's log becomes its default log, emptied, for New and for each seat of New for all
// players. What the default log holds is read as the decision is made and again, under its
// lock, as it is deleted: sessions another copy of the program ended into it since the user
// was asked (or since the window last looked) are asked about first, never deleted unseen.
frmSessions::FreshLog frmSessions::MakeFreshLog(SeatIndex seat, const std::string& renameQuestion)
{
    const std::string& name = Game.PlayerNames[At(seat)];
    const std::string defaultPath = DefaultSessionsLogPath(name);
    std::string& path = Sessions.SessionsLogPaths[At(seat)];
    std::int32_t agreed = 0;   // the sessions the user agreed to let go
    for (;;) {
        SessionsLogReader log;
        log.Open(defaultPath);
        const std::int32_t count = log.Count();
        log.Close();
        if (path == defaultPath && count > agreed) {
            AskUser(name + renameQuestion, "Save Sessions Log", 105, 5134);
            if (Messages.MessageAnswer == AnswerYes) mnuSaveAs_Click(seat);
            if (Messages.MessageAnswer == AnswerCancel) return FreshLog::Cancelled;
            agreed = count;   // No, or saved under another name
        } else if (path != defaultPath && agreed < INT32_MAX && FileExists(defaultPath)) {
            if (!AskYesNo("The log\r" + defaultPath + "\rwill be emptied and become " + name + "'s log.\r\rDo you want to continue?",
                          "New Sessions Log", 302, 9222))
                return FreshLog::Skipped;
            agreed = INT32_MAX;   // whatever it holds
        }
        std::int32_t found = 0;
        std::string failure;
        switch (RemoveSessionsLogHoldingAtMost(defaultPath, agreed, found, failure)) {
        case SessionsLogChange::Made: path = defaultPath; return FreshLog::Made;
        case SessionsLogChange::Grew: continue;
        case SessionsLogChange::InUse:
        case SessionsLogChange::Failed: break;
        }
        AskUser(failure, "New Sessions Log", 302, 513);
        return FreshLog::Skipped;
    }
}

void frmSessions::mnuNew_Click()
{
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (seat < 1 || seat > PlayerSeatCount) return;
    if (TableRolledThisSession() &&
        !AskYesNo("There's currently a session in progress which will be added to your new Sessions Log when it's "
                  "finished.\r\rIf you don't want this to happen, then you should select \"New\" from the Game menu on the "
                  "game table.\r\rWould you like to continue with this action anyway?",
                  "Session in progress will be added to new Sessions Log", 302, 6))
        return;
    if (MakeFreshLog(seat, "'s log needs to be re-named \rif you want to save it.\r\rDo you want to re-name it now?") != FreshLog::Made)
        return;
    Sessions.SessionsFirstRow = 1;
    SetCaption();
    UpdateSessionsLog(true);
}

void frmSessions::mnuNewAll_Click()
{
    if (TableRolledThisSession() &&
        !AskYesNo("There's currently a session in progress which will be added to your new Sessions Logs when it's "
                  "finished.\r\rIf you don't want this to happen, then you should select \"New\" from the Game menu on the "
                  "game table.\r\rWould you like to continue with this action anyway?",
                  "Session in progress will be added to new Sessions Logs", 302, 6))
        return;
    for (int i = 0; i < cmbPlayer->count(); ++i)
        if (MakeFreshLog(cmbPlayer->itemData(i).toInt(),
                         "'s log needs to be re-named if you want to save it.\r\rDo you want to re-name it now?") == FreshLog::Cancelled)
            return;
    Sessions.SessionsFirstRow = 1;
    const std::string shown = ShownLogPath();
    if (!shown.empty() && !WriteEmptySessionsLog(shown)) AskUser(Game.LastErrorText, "Sessions Log", 302, 513);
    SetCaption();
    UpdateSessionsLog(true);
}

void frmSessions::mnuOpen_Click()
{
    if (Sessions.SessionsLogPlayer < 1) return;
    FileDialogRequest request;
    request.Caption = "Open Sessions Log";
    request.FileTypes = {"Sessions logs (*.slg)", "All files (*.*)"};
    request.HelpId = 105;
    const std::int32_t answer = ShowFileDialog(request);
    QApplication::processEvents();
    if (answer == AnswerCancel) return;
    SetCaption();
    for (int k = 0; k < 4; ++k) {
        lblSessions[At(k)]->clear();
        lblSessionsPct[At(k)]->clear();
    }
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::mnuSaveAs_Click(SeatIndex seat)
{
    if (seat < 1 || seat > PlayerSeatCount) return;
    FileDialogRequest request;
    request.Caption = "Save Sessions Log As";
    request.FileTypes = {"Sessions logs (*.slg)", "All files (*.*)"};
    request.HelpId = 105;
    // The dialog saves the log of the seat shown; New for all players names another.
    const std::int32_t shown = Sessions.SessionsLogPlayer;
    Sessions.SessionsLogPlayer = seat;
    const std::int32_t answer = ShowFileDialog(request);
    Sessions.SessionsLogPlayer = shown;
    if (answer == AnswerCancel) return;
    SetCaption();
}

void frmSessions::mnuDeleteAll_Click()
{
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (seat < 1 || seat > PlayerSeatCount) return;
    const std::string path = ShownLogPath();
    const Money count = Sessions.Analysis.SessionCount;
    if (count > 0 &&
        !AskYesNo("Are you sure you want to delete all of\r" + Game.PlayerNames[At(seat)] +
                      "'s recorded sessions?\r\rThis includes all " + std::to_string(count) + " sessions in the file\r\"" +
                      FileNameOfPath(path) + "\"\rwhich is currently displayed.",
                  "Delete All Sessions", 302, 9222))
        return;
    if (!WriteEmptySessionsLog(path)) AskUser(Game.LastErrorText, "Delete All Sessions", 302, 513);
    Sessions.SessionsFirstRow = 1;
    UpdateSessionsLog(true);
}

void frmSessions::mnuDelete_Click()
{
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (seat < 1 || seat > PlayerSeatCount) return;
    Messages.PresetText1 = "0";
    Messages.PresetText2 = "0";
    AskUser("Enter the session number or range of session numbers that you'd like to delete:\r", "Delete Sessions", 302, 233);
    if (Messages.MessageAnswer == AnswerCancel) return;
    const Money first = Game.AmountArg, second = Messages.MessageInputAmount2;
    // The range is checked against the count the log holds now.
    const std::string path = ShownLogPath();
    SessionsLogReader log;
    const bool readable = log.Open(path) == SessionsLogOpen::Ok;
    const std::int32_t count = log.Count();
    log.Close();
    std::int32_t lo = 0, hi = 0;
    if (!readable || !SessionsDeleteRange(first, second, count, lo, hi)) {
        AskUser("No sessions deleted.  Entry out of range.", "Delete Sessions", 302, 513);
        return;
    }
    const std::string which = lo == hi ? "session " + std::to_string(lo) : "sessions " + std::to_string(lo) + " to " + std::to_string(hi);
    if (!AskYesNo("Are you sure you want to delete " + which + " of " + Game.PlayerNames[At(seat)] + "'s Sessions Log?",
                  "Delete Sessions", 302, 9222))
        return;
    if (!DeleteSessions(path, lo, hi)) AskUser("No sessions deleted.\r\r" + Game.LastErrorText, "Delete Sessions", 302, 513);
    UpdateSessionsLog(true);
}
