// The Auto-Bet window's Edit menu, Find, Check Script, and the Active box and Options entries
// that switch the players' scripts on and off.
#include "ui/autobet/frmAutoBet.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/editing/EditorBuffer.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/scripts/SeatScripts.h"
#include "config/ConfigureState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"
#include "platform/Platform.h"
#include "ui/autobet/frmFindReplace.h"

// --- The Edit menu ---------------------------------------------------------------------------

bool frmAutoBet::MayChangeScript(const char* firstSentence)
{
    // With no run under way nothing is asked. Any answer other than 6 leaves the run going and
    // returns false, so callers must then leave the script as it is.
    if (Game.AutoBettingRunning == 0) return true;
    if (AskUser(std::string(firstSentence) + "\r\rDo you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) != 6)
        return false;
    // The running flag is cleared here, so a second guard later in the same command, as when Paste
    // calls Delete, finds it at zero and does not ask again.
    Game.AutoBettingRunning = 0;
    if (Game.AutoRollActive != 0) ToggleAutoRoll();
    return true;
}

// The full set that mnuEdit_Open switches off before it decides what to enable. An entry left out
// here would keep its state from the last time the menu was opened.
std::array<QAction*, 10> frmAutoBet::EditEntries() const
{
    return {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuSelectAll, mnuCopyTo, mnuPasteFrom, mnuFind, mnuFindNext, mnuFindPrevious};
}

// Works from nothing enabled upwards: with no player shown (seat 0) the early return leaves the
// whole set disabled. Cut, Copy and Copy to then depend on a selection, Paste on clipboard text.
void frmAutoBet::mnuEdit_Open()
{
    WindowMouseDown();
    for (QAction* a : EditEntries()) a->setEnabled(false);
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    for (QAction* a : {mnuDelete, mnuSelectAll, mnuFind, mnuFindNext, mnuFindPrevious}) a->setEnabled(true);
    const bool selection = !EditorSelectionEmpty();
    mnuCut->setEnabled(selection);
    mnuCopy->setEnabled(selection);
    mnuCopyTo->setEnabled(selection);
    mnuPaste->setEnabled(!GetClipboardText().empty());
    mnuPasteFrom->setEnabled(true);
}

void frmAutoBet::mnuCopy_Click()
{
    const std::string text = SelectedEditorText();
    // An empty selection leaves the clipboard as it was instead of blanking it.
    if (!text.empty()) SetClipboardText(text);
}

// The copy must come first, while the selection still exists. If the user then declines to
// interrupt a run, mnuDelete_Click changes nothing, but the text is already on the clipboard.
void frmAutoBet::mnuCut_Click()
{
    if (EditorSelectionEmpty()) return;
    mnuCopy_Click();
    mnuDelete_Click();
}

void frmAutoBet::mnuDelete_Click()
{
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    if (!MayChangeScript("You can't edit a script while auto-betting is active.")) return;
    DeleteEditorSelection();
    SetHScroll1Max();
    ScrollinView();
}

void frmAutoBet::mnuPaste_Click()
{
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    if (!MayChangeScript("You can't edit a script while auto-betting is active.")) return;
    // A paste replaces the selection. The delete does its own scrolling and redrawing, so the view
    // is already up to date if the insertion below returns false.
    if (!EditorSelectionEmpty()) mnuDelete_Click();
    std::string rich;
    // The rich form is handed over beside the plain text; the string stays empty when the
    // clipboard offers no RTF or no data at all.
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        if (data->hasFormat(QStringLiteral("text/rtf"))) rich = data->data(QStringLiteral("text/rtf")).toStdString();
    if (!InsertEditorText(PasteTextOf(GetClipboardText(), rich))) return;
    SetHScroll1Max();
    ScrollinView();
}

void frmAutoBet::mnuFind_Click()
{
    // The search window is made once and reused, which lets Find Next and Find Previous go on with
    // its text later. Each call of Find overwrites the search text from the current selection.
    if (FindReplace == nullptr) FindReplace = new frmFindReplace(this);
    FindReplace->cmbFind->setCurrentText(QString::fromStdString(FindTextOfSelection()));
    FindReplace->show();
    FindReplace->raise();
    FindReplace->activateWindow();
    FindReplace->cmbFind->setFocus();
}

namespace {
void ReportNothingFound()
{
    AskUser("All text has been searched.", "Search Results", 620, 1);
}
}  // namespace

void frmAutoBet::mnuFindNext_Click()
{
    // Before the first Find there is no search window, and its text may be empty; in both cases
    // the command ends without a message.
    if (FindReplace == nullptr || FindReplace->FindText().empty()) return;
    if (FindNextInEditor(FindReplace->FindText(), FindReplace->MatchCase())) ScrollinView();
    else ReportNothingFound();
}

void frmAutoBet::mnuFindPrevious_Click()
{
    if (FindReplace == nullptr || FindReplace->FindText().empty()) return;
    if (FindPreviousInEditor(FindReplace->FindText(), FindReplace->MatchCase())) ScrollinView();
    else ReportNothingFound();
}

void frmAutoBet::mnuSelectAll_Click()
{
    // No question about a running script is needed here, since selecting changes no text.
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    SelectAllEditorText();
    DisplayAllLoggedLines();
}

// --- Checking and activation -----------------------------------------------------------------

// A roll, a compilation or a script run under way: checking or activating now would rebuild
// what that one is using, so it is refused with a word to the user.
bool frmAutoBet::ScriptWorkRefused()
{
    // The result reads the opposite way to MayChangeScript: true means stop. Unlike that guard it
    // offers no interruption, only a notice.
    if (Dice.RollInProgress == 0 && AutoBet.CompileInProgress == 0 && Game.AutoBettingRunning == 0) return false;
    AskUser("Please wait until the dice roll, the script check or the auto-bet run under way has finished.",
            "Auto-Bet", 640, 1);
    return true;
}

// Stores the editor's text, compiles the shown seat alone, then either recolours and confirms, or
// selects the faulty span and shows the compiler's message. The refusal test comes before the
// store, so a roll or run under way keeps the script it has.
void frmAutoBet::cmdCheckScript_Click()
{
    WindowMouseDown();
    if (AutoBet.AutoBetEditorPlayer == 0) { NoPlayer(); return; }
    if (ScriptWorkRefused()) return;
    if (EditorScriptIsEmpty()) {
        AskUser("This feature checks to see that your Auto-Bet script is properly structured, "
                    "but presently your script is empty.", "Auto-Bet", 556, 1);
        return;
    }
    StoreEditorScript();
    CompileErrorSpan span;
    const bool ok = CompileAutobets(AutoBet.AutoBetEditorPlayer, span);
    // A compilation that returned false but set no error span is also reported as properly
    // structured.
    if (ok || !span.Failed()) {
        SetHScroll1Max();
        ColorArrangeLines();
        DisplayAllLoggedLines();
        AskUser("Your script is properly structured.", "Auto-Bet", 640, 257);
        // Only one seat was compiled here, so the flag for the compiled scripts is taken back.
        AutoBet.AutoBetsCompiled = 0;
        return;
    }
    // Copied before events are processed below, so that the box at the end shows the text this
    // check left.
    const std::string text = Messages.MessageText;
    // The columns count in the lines as typed; the check may have re-indented the editor's.
    const ScriptText& typed = AutoBet.ScriptLines[static_cast<std::size_t>(AutoBet.AutoBetEditorPlayer)];
    SelectErrorSpan(span.FirstLine, span.LastLine, EditorColumnOfTyped(span.FirstLine, span.FirstColumn, typed),
                    EditorColumnOfTyped(span.LastLine, span.LastColumn, typed));
    picLoggedBets->setFocus();
    ScrollinView();
    // Lets the selection and the scrolled view be painted before the message box covers them.
    QApplication::processEvents();
    AskUser(text, ErrorSpanTitle(), Messages.MessageHelpId, 513);
}

void frmAutoBet::chkAutoBetsActive_Click()
{
    // Set while code, not the user, changes the box; the handler must then leave the stored flags
    // alone.
    if (Configure.FillingControls != 0) return;
    WindowMouseDown();
    const int seat = AutoBet.AutoBetEditorPlayer;
    if (seat < 1 || seat >= SeatCount) return;
    if (ScriptWorkRefused()) {
        // The click has already changed the tick, so it is set back to the stored state. The flag
        // around it makes this handler return at once if the change calls it again.
        Configure.FillingControls = FlagOn;
        chkAutoBetsActive->setChecked(AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0);
        Configure.FillingControls = 0;
        return;
    }
    AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = Flag(chkAutoBetsActive->isChecked());
    SetchkActiveColor();
    // Element 0 tells whether any seat is active. It is rebuilt from all seats: switching off seat
    // 3 while seat 5 stays on leaves it set.
    AutoBet.AutoBetActive[0] = 0;
    for (int s = 1; s < SeatCount; ++s)
        if (AutoBet.AutoBetActive[static_cast<std::size_t>(s)] != 0) AutoBet.AutoBetActive[0] = FlagOn;
    Game.GameModified = FlagOn;
    if (AutoBet.AutoBetWindowOpen != 0 && AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0)
        OfferScriptInitialization(seat);
    // Must follow the offer, which may have compiled with this seat as the only active one; the
    // result does not cover the other seats.
    AutoBet.AutoBetsCompiled = 0;
}

// A seat from 1 to SeatCount - 1 means that player's script alone; any other value, such as the 0
// passed by Activate All, means all of them.
void frmAutoBet::OfferScriptInitialization(int seat)
{
    const bool one = seat >= 1 && seat < SeatCount;
    const std::string name = one ? Game.PlayerNames[static_cast<std::size_t>(seat)] : std::string();
    std::string text = one ? name + "'s auto-bet script has been activated.\r\rYou have an opportunity now to run " + name +
                                 "'s script for one cycle BEFORE "
                           : std::string("All players' auto-bet scripts have been activated.\r\rYou have an opportunity "
                                         "now to run each script for one cycle BEFORE ");
    text += "the dice roll in order to check and set any initial conditions.  This is called initializing. \r\r"
            "If you're not ready yet, then just recheck the active checkbox later or note that all players' active "
            "auto-bets are automatically initialized whenever NEW is selected from the GAME menu.\r\r";
    text += one ? "Would you like to initialize " + name + "'s auto-bet script now?"
                : std::string("Would you like to initialize all auto-bet scripts now?");
    if (AskUser(text, "Auto-Bet", 640, 5126) == 6) {
        // The compile and the run go by the active flags, so for one seat the others are switched
        // off for the time being. With seats 2 and 4 active and 4 offered, seat 2 is cleared here
        // and set again after the run. Element 0 is not touched.
        const auto saved = AutoBet.AutoBetActive;
        if (one) {
            for (int s = 1; s < SeatCount; ++s) AutoBet.AutoBetActive[static_cast<std::size_t>(s)] = 0;
            AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
        }
        CompileALLAutobets();
        // The cycle runs only if the compilation left its flag set.
        if (AutoBet.AutoBetsCompiled != 0) AutoBetRunOnce();
        if (one)
            for (int s = 1; s < SeatCount; ++s) AutoBet.AutoBetActive[static_cast<std::size_t>(s)] = saved[static_cast<std::size_t>(s)];
    }
    QApplication::processEvents();
}

void frmAutoBet::mnuActivateAllScripts_Click()
{
    if (!MayChangeScript("You can't activate scripts while auto-betting is active.")) return;
    for (int i = 0; i < cmbPlayer->count(); ++i) {
        // The list position is not the seat number; the seat is kept as each entry's item data.
        const int seat = cmbPlayer->itemData(i).toInt();
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
        AutoBet.AutoBetActive[0] = FlagOn;
        // The box belongs to the seat in the editor only, so it is ticked for that one entry, and
        // only if it was not ticked before.
        if (seat == AutoBet.AutoBetEditorPlayer && !chkAutoBetsActive->isChecked()) {
            chkAutoBetsActive->setChecked(true);
            chkAutoBetsActive_Click();
        }
        SetchkActiveColor();
    }
    AutoBet.AutoBetsCompiled = 0;
    // Comes after the loop, so that the offer finds every listed seat already active.
    if (AutoBet.AutoBetActive[0] != 0) OfferScriptInitialization(0);
    Game.GameModified = FlagOn;
}

void frmAutoBet::mnuDeactivateAllScripts_Click()
{
    if (!MayChangeScript("You can't deactivate scripts while auto-betting is active.")) return;
    for (int i = 0; i < cmbPlayer->count(); ++i) {
        const int seat = cmbPlayer->itemData(i).toInt();
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = 0;
        // Same path as a user's click for the shown seat; the other seats only have their flags
        // cleared.
        if (seat == AutoBet.AutoBetEditorPlayer && chkAutoBetsActive->isChecked()) {
            chkAutoBetsActive->setChecked(false);
            chkAutoBetsActive_Click();
        }
        SetchkActiveColor();
    }
    // Element 0 follows the seats that are still active (a seat outside the list included).
    AutoBet.AutoBetActive[0] = 0;
    for (int s = 1; s < SeatCount; ++s)
        if (AutoBet.AutoBetActive[static_cast<std::size_t>(s)] != 0) AutoBet.AutoBetActive[0] = FlagOn;
    AutoBet.AutoBetsCompiled = 0;
    Game.GameModified = FlagOn;
}
