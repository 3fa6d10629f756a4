/*
 * Carries out the file commands for the script of the seat shown in the auto-bet editor. Commands
 * that replace the script first go through AskToSaveShownScript, which may lead into a save and
 * from there into the Save As dialog. The file dialog leaves the chosen path in
 * Core.FileDialogResult, where the commands pick it up. Flags for a modified script, a modified
 * game and compiled bets are changed after success, so a cancelled dialog or failed read leaves
 * them as they were.
 */
#include "game/AutoBetFileCommands.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/EditorBuffer.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/FileDialog.h"
#include "platform/SafeFile.h"

namespace {

std::size_t At(SeatIndex seat) { return static_cast<std::size_t>(seat); }

// Gives 0 when the editor's player is not a seat from 1 to PlayerSeatCount; the commands take 0 as
// nothing to work on.
SeatIndex ShownSeat()
{
    const SeatIndex seat = AutoBet.AutoBetEditorPlayer;
    return seat >= 1 && seat <= PlayerSeatCount ? seat : 0;
}

const std::string Breaks = "\r\r";

void ReportUnreadableFile(const std::string& path, const std::string& reason)
{
    AskUser("The Auto-Bet file could not be read:" + Breaks + path + Breaks + reason, "Unable To Open Auto-Bet File", 600,
            MbOk | MbPictureStop);
}

std::int32_t ShowDialog(const std::string& caption, std::int32_t helpId)
{
    FileDialogRequest request;
    request.Caption = caption;
    request.FileTypes = AutoBetFileTypes();
    request.HelpId = helpId;
    return ShowFileDialog(request);
}

// The modified mark is cleared only after a successful write, so after a failure the user is still
// asked to save before the script is replaced.
bool SaveWithReport(SeatIndex seat)
{
    std::string reason;
    if (!SaveAutoBets(seat, &reason)) {
        ReportScriptSaveFailure(seat, reason);
        return false;
    }
    AutoBet.ScriptModified[At(seat)] = 0;
    return true;
}

}  // namespace

const std::vector<std::string>& AutoBetFileTypes()
{
    static const std::vector<std::string> types = {"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)",
                                                   "Text files (*.txt)", "All files (*.*)"};
    return types;
}

// True means the caller may replace the script: nothing was unsaved, the user declined to save, or
// the save succeeded. An answer other than Yes or No stops the command.
bool AskToSaveShownScript()
{
    const SeatIndex seat = ShownSeat();
    if (seat == 0 || AutoBet.ScriptModified[At(seat)] == 0) return true;
    const std::int32_t answer =
        AskUser("Your current logged bets have not been saved." + Breaks + "Do you want to save them now?", "Save Auto-Bets?",
                600, 5134);
    if (answer == AnswerNo) return true;
    if (answer != AnswerYes) return false;
    // A script the user wanted kept is not dropped when it could not be written.
    return SaveShownScript();
}

void NewShownScript()
{
    const SeatIndex seat = ShownSeat();
    if (seat == 0 || !AskToSaveShownScript()) return;
    ScriptViewState& view = AutoBetEditor.EditorView;
    // The caret goes to the start of the script: columns count from 0, lines from 1.
    view.SelStartX = view.SelEndX = 0;
    view.SelStartY = view.SelEndY = 1;
    // Must be tested before the script is cleared. Starting anew on an already empty script
    // changes nothing, so the game is not marked modified and the compiled bets stay valid.
    if (!EditorScriptIsEmpty() || EditorLineCount() > 1) {
        Game.GameModified = FlagOn;
        AutoBet.AutoBetsCompiled = 0;
    }
    ClearSeatScript(seat);
}

bool OpenShownScript()
{
    const SeatIndex seat = ShownSeat();
    if (seat == 0 || !AskToSaveShownScript()) return false;
    if (ShowDialog("Open Auto-Bet File", 600) != AnswerOk) return false;
    // Copied at once, as the shared dialog result could be overwritten by a later dialog.
    const std::string path = Core.FileDialogResult;
    std::string reason;
    if (OpenAutoBets(seat, path, &reason) == 0) {
        ReportUnreadableFile(path, reason);
        return false;
    }
    AutoBet.AutoBetsCompiled = 0;
    Game.GameModified = FlagOn;
    return true;
}

bool SaveShownScript()
{
    const SeatIndex seat = ShownSeat();
    if (seat == 0) return false;
    // A script without a file name has nowhere to go yet, so saving it becomes Save As.
    if (AutoBet.AutoBetFileNames[At(seat)].empty()) return SaveShownScriptAs();
    return SaveWithReport(seat);
}

bool SaveShownScriptAs()
{
    const SeatIndex seat = ShownSeat();
    if (seat == 0) return false;
    const std::string old = AutoBet.AutoBetFileNames[At(seat)];
    // The dialog opens on the name of the script's file as it stands on disk.
    if (!old.empty()) Core.FileDialogPresetName = std::filesystem::path(old).filename().string();
    if (ShowDialog("Save Auto-Bet File As", 0) != AnswerOk) return false;

    // The seat takes the new name only with the file written under it.
    AutoBet.AutoBetFileNames[At(seat)] = Core.FileDialogResult;
    // SaveWithReport is given just the seat, so the new name has to be in place before the call.
    // If the write fails the old name returns, and a later Save goes to the former file again.
    if (!SaveWithReport(seat)) {
        AutoBet.AutoBetFileNames[At(seat)] = old;
        return false;
    }
    NameSeatScriptFile(seat, Core.FileDialogResult);
    return true;
}

// Exports the selection alone: the seat keeps its file name, and its modified mark stays, because
// the script itself has not been saved.
void CopySelectionToFile()
{
    if (ShownSeat() == 0) return;
    if (ShowDialog("Copy Auto-Bets To File", 0) != AnswerOk) return;
    const std::string path = Core.FileDialogResult;
    const std::string text = SelectedEditorFileBytes();
    std::string error;
    if (!WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error))
        AskUser("The selection could not be written to" + Breaks + path + Breaks + error, "Copy to Auto-Bet File", 600,
                MbOk | MbPictureStop);
}

// Inserts a file's text in place of the selection. Unlike opening a file, it keeps the rest of the
// script, so there is no question about saving first.
bool PasteFileIntoShownScript()
{
    const SeatIndex seat = ShownSeat();
    if (seat == 0) return false;
    if (ShowDialog("Paste From Auto-Bet File", 600) != AnswerOk) return false;
    const std::string path = Core.FileDialogResult;

    // The reader inserts at the caret, so the selection goes first; a file that does not come
    // in puts everything back as it was.
    const ScriptText lines = AutoBetEditor.EditorLines;
    // Both the editor's working copy and the seat's stored copy are kept, with their views and
    // flags, because the steps below can change either before the read is known to have worked.
    const ScriptViewState view = AutoBetEditor.EditorView;
    const ScriptText stored = AutoBet.ScriptLines[At(seat)];
    const ScriptViewState storedView = AutoBet.ScriptViews[At(seat)];
    const std::int32_t modified = AutoBet.ScriptModified[At(seat)];
    const std::int32_t compiled = AutoBet.AutoBetsCompiled;
    if (!EditorSelectionEmpty()) DeleteEditorSelection();
    StoreEditorScript();
    AutoBetEditor.PasteFromFileMode = FlagOn;
    std::string reason;
    const std::int32_t read = OpenAutoBets(seat, path, &reason);
    // Cleared before the result is looked at, so both ways out leave the mode off; otherwise the
    // next Open would still run in paste mode.
    AutoBetEditor.PasteFromFileMode = 0;
    if (read == 0) {
        AutoBetEditor.EditorLines = lines;
        AutoBetEditor.EditorView = view;
        AutoBet.ScriptLines[At(seat)] = stored;
        AutoBet.ScriptViews[At(seat)] = storedView;
        AutoBet.ScriptModified[At(seat)] = modified;
        AutoBet.AutoBetsCompiled = compiled;
        // Runs after the buffers are restored, so that the window shows the old text and selection
        // again.
        ShowEditorBufferInWindow();
        ReportUnreadableFile(path, reason);
        return false;
    }
    // The script now differs from its file and from what was compiled, so it counts as unsaved and
    // must be compiled again.
    AutoBet.AutoBetsCompiled = 0;
    AutoBet.ScriptModified[At(seat)] = FlagOn;
    return true;
}
