/*
 * Moves dice rolls between the open roll file and other roll or text files. A command calls Show,
 * which registers the actions and opens the dialog; OK then runs the action stored under the same
 * caption with the chosen path. Copies write the selection out. Pastes read the whole source into
 * a buffer before inserting it at DiceRollFileNextRoll, so a source that can't be read adds no
 * rolls.
 */
#include "game/DiceRollFileCommands.h"

#include <algorithm>
#include <vector>

#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollRecorder.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/FileDialog.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {

const std::vector<std::string> RollFileTypes = {"Roll files (*.rol)", "All files (*.*)"};
const std::vector<std::string> TextFileTypes = {"Text files (*.txt)", "All files (*.*)"};

// True when path names the open dice roll file (the same file by any name).
bool IsOpenDiceRollFile(const std::string& path) { return IsSameFile(path, DiceFiles.DiceRollFilePath); }

// The result is false in every case, so an action can return it directly and the dialog stays open
// for another name.
bool RefuseOpenFile(const std::string& command, const std::string& title)
{
    AskUser("Can't use the \"" + command + "\" command to copy rolls to a file that's open and in use.\r\r"
                "Please select another file name or use the \"Copy\" and \"Paste\" commands to modify the open file.",
            title, 210, 513);
    return false;
}

// Inserts rolls read from elsewhere at the next roll and selects them.
bool InsertAtNextRoll(const std::vector<std::uint8_t>& rolls)
{
    std::int32_t& next = DiceFiles.DiceRollFileNextRoll;
    // The insertion point runs from 1 to one past the last roll: with 10 rolls, 11 appends, and an
    // empty file allows only 1. The reference makes the clamp correct the shared field itself.
    next = std::clamp(next, 1, DiceRollFileRollCount() + 1);
    // An empty source counts as success, and the selection's end stays as it was.
    if (rolls.empty()) return true;
    if (!InsertDiceRolls(next, rolls)) return false;
    // The end is inclusive: 5 rolls at 11 end the selection at 15.
    DiceRollWindow.DiceRollFileSelEnd = next + static_cast<std::int32_t>(rolls.size()) - 1;
    return true;
}

void Show(const char* caption, const std::vector<std::string>& types)
{
    // A caption without an action would let OK close the dialog with nothing done, so the actions
    // are registered before each showing.
    RegisterDiceRollFileActions();
    FileDialogRequest request;
    request.Caption = caption;
    request.FileTypes = types;
    request.HelpId = 210;
    ShowFileDialog(request);
}

} // namespace

bool OpenDiceRollFileAction(const std::string& path)
{
    // Throws for a missing folder or something other than a regular file; FileDialogOk catches it,
    // tells the user and keeps the dialog open.
    RequireFileDialogPath(path);
    return OpenDiceRollFileFromDialog(path);
}

bool CopyToRollFileAction(const std::string& path)
{
    RequireFileDialogPath(path);
    if (NameIsTaken(path)) {
        // Tested before the overwrite question, since a yes there would let the selection be
        // written over the file it comes from.
        if (IsOpenDiceRollFile(path)) return RefuseOpenFile("Copy To Dice Roll File", "Copy to Dice Roll File");
        if (!AskToCopyOver(path, "Copy to Dice Roll File", 210)) return false;
    }
    return SaveDiceRollFile() && SaveDiceRollSelection(path);
}

bool PasteFromRollFileAction(const std::string& path)
{
    std::vector<std::uint8_t> rolls;
    std::string error;
    // The source is read whole before the gap opens (it may be the open file itself).
    if (!SaveDiceRollFile()) return false;
    // A roll takes one byte, so the limit on rolls also serves as the limit on bytes read.
    if (!ReadWholeFile(path, static_cast<std::size_t>(MaximumDiceRolls()), rolls, error)) {
        AskUser(path + "\rcould not be read: " + error, "Unable to Open Dice Roll File", 210, 513);
        return false;
    }
    if (!IsValidDiceRollFile(rolls)) {
        AskUser(path + "\ris either from an earlier version, has been corrupted, or is not a true Kolvarin dice roll file.",
                "Unable to Open Dice Roll File", 210, 513);
        return false;
    }
    return InsertAtNextRoll(rolls);
}

bool CopyToTextFileAction(const std::string& path)
{
    const char* title = "Copy Dice Rolls To Text File";
    RequireFileDialogPath(path);
    if (NameIsTaken(path)) {
        if (IsOpenDiceRollFile(path)) return RefuseOpenFile("Copy To Text File", title);
        if (!AskToOverwrite(path, title, 600)) return false;
    }
    bool renumber = false;
    // Asked only when numbers are shown and the selection starts after roll 1. Rolls 5 to 9 become
    // 1 to 5 on Yes; No still copies, with renumber false.
    if (FormatShowsRollNumber(DiceRollWindow.DiceRollOutputFormat) && SelectedDiceRolls().Low >= 2)
        renumber = AskUser("The rolls you've selected do not begin with roll #1.  Would you like to renumber them in the "
                               "output starting with #1?",
                           title, 640, 5126) == AnswerYes;
    return CopyDiceRollsToTextFile(path, renumber);
}

bool PasteFromTextFileAction(const std::string& path)
{
    std::vector<std::uint8_t> rolls;
    std::string error;
    // With a limit of 1000 and 990 rolls held, 10 more fit. The floor of 0 keeps a negative
    // difference from turning into a huge unsigned size.
    const auto room = static_cast<std::size_t>(std::max(0, MaximumDiceRolls() - DiceRollFileRollCount()));
    if (!ReadDiceRollsFromTextFile(path, room, rolls, error)) {
        AskUser(path + "\rcould not be read: " + error, "Paste From Ascii/Text File", 210, 513);
        return false;
    }
    return InsertAtNextRoll(rolls);
}

void RegisterDiceRollFileActions()
{
    // The flag is MustExist: the two pastes need a source on disk, while the others accept a name
    // that is not there yet.
    RegisterFileDialogAction(OpenDiceRollFileCaption, {false, OpenDiceRollFileAction});
    RegisterFileDialogAction(CopyToRollFileCaption, {false, CopyToRollFileAction});
    RegisterFileDialogAction(PasteFromRollFileCaption, {true, PasteFromRollFileAction});
    RegisterFileDialogAction(CopyToTextFileCaption, {false, CopyToTextFileAction});
    RegisterFileDialogAction(PasteFromTextFileCaption, {true, PasteFromTextFileAction});
}

void NewOpenDiceRollFileCommand() { Show(OpenDiceRollFileCaption, RollFileTypes); }

void CopyToRollFileCommand()
{
    if (!UpdateDiceRollFile()) return;
    Show(CopyToRollFileCaption, RollFileTypes);
}

void PasteFromRollFileCommand()
{
    if (!UpdateDiceRollFile()) return;
    Show(PasteFromRollFileCaption, RollFileTypes);
}

void CopyToTextFileCommand()
{
    if (!FormatShowsDiceRollInfo(DiceRollWindow.DiceRollOutputFormat)) {
        AskUser("You must include one or more pieces of dice roll information in your output format, "
                    "such as Die1, Die2, or Total.",
                "Copy Dice Rolls To Text File", 45, 513);
        return;
    }
    if (!UpdateDiceRollFile()) return;
    Show(CopyToTextFileCaption, TextFileTypes);
}

void PasteFromTextFileCommand()
{
    if (!UpdateDiceRollFile()) return;
    Show(PasteFromTextFileCaption, TextFileTypes);
}
