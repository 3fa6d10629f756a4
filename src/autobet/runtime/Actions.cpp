// The actions of a script other than the bet-list actions: new sessions, passing the dice,
// stopping the rolls, steps, messages, sounds, probability and dice roll files, the output
// file, the ATM and swapping two variables.

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "autobet/runtime/StatementRecords.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dice/RollStages.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

std::string NameOf(SeatIndex seat) { return Game.PlayerNames[At(seat)]; }

// Tells the user why the running seat may not do something. The reason follows the player's name
// directly, so it must begin with a blank.
void Refuse(const std::string& reason)
{
    AddStepMessage(NameOf(Game.AutoBettor) + reason + "\rSee Options - Permissions.");
}

// Gives the statement's record at this position as text. Record 1 holds the action code, so the
// first argument is at position 2.
std::string ArgText(std::int32_t position)
{
    const TokenRecord& r = StatementRec(position);
    return OperandString(r.Kind, r.Value);
}

// A file a script writes lies in the data folder: a bare file name only.
std::string OutputPathFor(const std::string& name)
{
    // Both kinds of slash, a colon and the two dot names are refused before the folder is put in
    // front. The throw ends the action in AutoBetTakeAction, which adds the error's own
    // description as a second step message.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == ".." || name.find(':') != std::string::npos) {
        AddStepMessage("Output files are kept in the data folder: give a file name without a folder.");
        throw RunTimeError(ErrBadFileName);
    }
    return Core.DataFolder + name;
}

// A file a script reads: a bare name is looked for in the data folder.
std::string InputPathFor(const std::string& name)
{
    // The folder and the name are joined with nothing between them, so DataFolder has to end in a
    // separator. A name that contains '/' is used as given.
    if (name.find('/') == std::string::npos) return Core.DataFolder + name;
    return name;
}

// Shows a changed recorder mode or position. An open dice roll files window is refreshed instead
// of the table, and the table is not redrawn in HyperDrive. The hooks may be unset, so each is
// tested before it is called.
void AfterRecorderChange()
{
    if (DiceRollWindow.DiceRollFilesWindowOpen != 0) {
        if (AutoBetRunHooks.RefreshDiceRollFilesWindow) AutoBetRunHooks.RefreshDiceRollFilesWindow();
    } else if (Game.HyperDriveActive == 0 && AutoBetRunHooks.DrawTable) {
        AutoBetRunHooks.DrawTable();
    }
}

// Keeps the next roll within 1 and one past the last roll. With 50 rolls in the file, 80 becomes
// 51 and -3 becomes 1. The lower limit is applied last, so the result is at least 1 whatever the
// count. The window's selection end is kept equal to it.
void SetNextRoll(double n)
{
    const std::int32_t count = DiceRollFileRollCount();
    std::int32_t next = ToInt32(n);
    if (next > count) next = count + 1;
    if (next <= 0) next = 1;
    DiceFiles.DiceRollFileNextRoll = next;
    DiceRollWindow.DiceRollFileSelEnd = next;
}

// The statement's length tells its forms apart: 1 is the bare command, 2 adds a file name in
// record 2, 3 has a roll number in record 3, and 4 has a name in record 2 and a roll in record 4.
// Longer statements do nothing.
void PlaybackDiceRollFile()
{
    const std::int32_t length = AutoBet.StatementLength;
    if (length >= 5) return;
    const bool open = !DiceFiles.DiceRollFilePath.empty();
    if (length == 1 || length == 3) {
        if (!open) {
            AddStepMessage("Dice roll file not open.");
            return;
        }
        if (length == 3) SetNextRoll(StatementRec(3).Value);
        DiceFiles.DiceRollFileMode = RecorderPlay;
        AfterRecorderChange();
        return;
    }
    const std::string name = TrimBlanks(ArgText(2));
    const bool fromRoll = length == 4;
    if (name.empty() && !open) {
        AddStepMessage("Dice roll file not open.");
        return;
    }
    const std::string path = name.empty() ? DiceFiles.DiceRollFilePath : InputPathFor(name);
    // Naming the file that is already open does not reopen it, so playback goes on from its next
    // roll unless the statement gives another.
    if (path == DiceFiles.DiceRollFilePath) {
        if (fromRoll)
            SetNextRoll(StatementRec(4).Value);
        else
            DiceRollWindow.DiceRollFileSelEnd = DiceFiles.DiceRollFileNextRoll;
        DiceFiles.DiceRollFileMode = RecorderPlay;
        AfterRecorderChange();
        return;
    }
    if (!RegularFileExists(path)) {
        AddStepMessage("File not found.");
        return;
    }
    // The new file is checked whole before the open one is let go.
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The tests run left to right, so OpenDiceRollFile is reached only by a file that was read
    // within 100000000 bytes and found valid. On failure the recorder mode is not touched here.
    if (!ReadWholeFile(path, 100000000, bytes, error) || !IsValidDiceRollFile(bytes) || !OpenDiceRollFile(path)) {
        AddStepMessage("File is not a valid dice roll file.");
        return;
    }
    // The position is reset to the first roll before a roll given in the statement replaces it, so
    // a number left from the former file is not carried over.
    DiceFiles.DiceRollFileNextRoll = 1;
    DiceFiles.DiceRollFileLastRoll = 0;
    DiceRollWindow.DiceRollFileSelEnd = 1;
    if (fromRoll) SetNextRoll(StatementRec(4).Value);
    DiceFiles.DiceRollFileMode = RecorderPlay;
    AfterRecorderChange();
}

// A sound named by a script plays only from the sound files found at start-up.
std::string KnownSoundPath(const std::string& name)
{
    // The comparison ignores case, but the returned path uses the list's own spelling, which
    // matters where file names are case-sensitive. An empty result means that the name is blank,
    // has a folder or is not listed.
    const std::string wanted = LowerCase(FileNameOfPath(name));
    if (wanted.empty() || name.find('/') != std::string::npos) return {};
    // The lists are searched in this order and the first match wins. Element 0 of each list is
    // skipped.
    for (const auto* files : {&Core.DiceSoundFiles, &Core.WinSoundFiles, &Core.CheckSoundFiles})
        for (std::size_t i = 1; i < files->size(); ++i)
            if (LowerCase((*files)[i]) == wanted) return Core.ProgramFolder + (*files)[i];
    return {};
}

// A script's output file, opened to append (or emptied first); a name that cannot be opened, or
// holds no regular file, is the path/file access error.
int OpenOutput(const std::string& path, bool clear)
{
    // The caller owns the returned descriptor and must close it.
    std::string error;
    const int fd = OpenFileToWrite(path, O_WRONLY | O_CREAT | (clear ? O_TRUNC : O_APPEND), error);
    if (fd < 0) throw RunTimeError(ErrPathFileAccess);
    return fd;
}

// Opens and closes the file for each line, so no descriptor stays open between statements and a
// failure shows up at the statement that caused it.
void AppendOutputLine(const std::string& path, std::string line)
{
    if (line == "\t") line = " \t";
    const int fd = OpenOutput(path, false);
    line += "\r\n";
    const bool written = WriteAll(fd, line.data(), line.size());
    // The close comes before either result is tested, so a failed write does not leave the
    // descriptor open.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) throw RunTimeError(ErrDeviceIo);
}

void OpenOutputFile(bool clear)
{
    const SeatIndex seat = Game.AutoBettor;
    // The seat's path is cleared first and stored again only after the file has opened and closed
    // without error. A refused name therefore leaves the seat with no output file rather than the
    // former one.
    AutoBetEditor.AutoBetOutputFile[At(seat)].clear();
    const std::string path = OutputPathFor(TrimBlanks(ArgText(2)));
    // Opening here only creates or empties the file and proves that it can be written;
    // AppendOutputLine opens it again for each line.
    if (::close(OpenOutput(path, clear)) != 0) throw RunTimeError(ErrDeviceIo);
    AutoBetEditor.AutoBetOutputFile[At(seat)] = path;
}

void Swap()
{
    const std::int32_t firstCode = ToInt32(StatementRec(2).Value);
    const std::int32_t n = QualifierRecordCount(firstCode);
    // The second variable follows the first one's qualifier records and one more record. With one
    // qualifier the first variable is at 2, its qualifier at 3, and the second variable at 2 + 1 +
    // 2 = 5.
    const std::int32_t second = 2 + n + 2;
    const std::int32_t secondCode = ToInt32(StatementRec(second).Value);
    std::int32_t kind1 = TkVariable, kind2 = TkVariable;
    // Each value starts as the variable's code, and GetVariableValue replaces it with the
    // variable's content. Both are read before either is assigned, or the first assignment would
    // destroy a value still needed.
    double value1 = firstCode, value2 = secondCode;
    GetVariableValue(kind1, value1, 2);
    GetVariableValue(kind2, value2, second);
    // The first variable's text is stored as a run string of its own before that variable is
    // overwritten, because the second assignment still needs it.
    if (kind1 == TkString) value1 = AddRunString(OperandString(kind1, value1));
    AssignValue(firstCode, kind2, value2, -1, 2);
    AssignValue(secondCode, kind1, value1, -1, second);
}

// Carries out one action for the running seat. A missing permission gives a step message and a
// plain return, while file errors are thrown to AutoBetTakeAction. Unknown codes do nothing.
void TakeAction(std::int32_t code)
{
    const SeatIndex seat = Game.AutoBettor;
    switch (code) {
    case ActStartNewSession:
    case ActStartNewSessionKeepCheckStacks:
    case ActStartNewSessionKeepDiceRollFile:
    case ActStartNewSessionKeepBoth: {
        if (AutoBetEditor.AutoBetAllowNewSessions[At(seat)] == 0) {
            Refuse(" is not allowed to start new sessions.");
            return;
        }
        // A condition that stays true would start session after session: once per run.
        if (Runtime.NewSessionsThisRun > 0) {
            AddStepMessage("A new session was already started in this run.");
            return;
        }
        // Counted before the session is started, so an attempt that throws uses up the run's one
        // start as well.
        ++Runtime.NewSessionsThisRun;
        const bool keepStacks = code == ActStartNewSessionKeepCheckStacks || code == ActStartNewSessionKeepBoth;
        const bool keepFile = code == ActStartNewSessionKeepDiceRollFile || code == ActStartNewSessionKeepBoth;
        ScriptStartNewSession(-1, keepStacks ? -1 : 0, -1, keepFile ? 2 : 0);
        Runtime.ProgramCounter = 0;
        return;
    }
    case ActDeactivateProbabilityFile:
        if (AutoBetEditor.AutoBetAllowProbRollFiles[At(seat)] == 0) {
            Refuse(" is not allowed to deactivate probability files.");
            return;
        }
        Dice.UseSkewedProbabilities = 0;
        return;
    case ActStopAutoRoll:
        if (Game.HyperDriveActive != 0) Game.AutoRollStopReason = "Stopped by Auto-Bet command.";
        StopAutoRoll();
        return;
    case ActShowSteps:
        AutoBet.ShowStepsDuringPlay = -1;
        if (AutoBetRunHooks.ShowStepsTicked) AutoBetRunHooks.ShowStepsTicked();
        if (seat != AutoBet.AutoBetEditorPlayer && AutoBetRunHooks.ShowSeatInEditor) AutoBetRunHooks.ShowSeatInEditor(seat);
        return;
    case ActPassTheDice:
        // The shooter may pass the dice without a permission; another seat needs the one for
        // acting for others.
        if (seat != Game.Shooter && AutoBetEditor.AutoBetAllowActForOthers[At(seat)] == 0) {
            Refuse(" is not the shooter.");
            return;
        }
        PassTheDice(1);
        return;
    case ActDeactivateDiceRollFile:
        if (AutoBetEditor.AutoBetAllowProbRollFiles[At(seat)] == 0) {
            Refuse(" is not allowed to deactivate roll files.");
            return;
        }
        if (DiceFiles.DiceRollFilePath.empty()) {
            AddStepMessage("Dice roll file is not open.");
            return;
        }
        DiceFiles.DiceRollFileRecordRefused = 0;   // OFF is the setting now, also for the game
        // If the mode is off already there is nothing to redraw, though the refusal mark above has
        // still been cleared.
        if (DiceFiles.DiceRollFileMode == RecorderOff) return;
        DiceFiles.DiceRollFileMode = RecorderOff;
        AfterRecorderChange();
        return;
    case ActShowMessage:
    case ActYesNoQuestion: {
        const bool hyper = Game.HyperDriveActive != 0;
        // The notice mask governs messages only, with bit 8 for normal play and bit 16 for
        // HyperDrive. A mask of 8 shows messages in normal play and drops them in HyperDrive.
        // Questions are asked whatever the mask says.
        if (code == ActShowMessage && !((!hyper && (Core.NoticeMask & 8) != 0) || (hyper && (Core.NoticeMask & 16) != 0)))
            return;
        AskUser(ArgText(2), "Auto-Bet (" + NameOf(seat) + ")", 550, code == ActShowMessage ? 0x80001 : 0x406);
        return;
    }
    case ActPlaySound: {
        // This test precedes the lookup, so an unknown sound gives no message while sounds are off
        // or in HyperDrive.
        if (Core.DisableAutoBetSounds != 0 || Core.DisableAllSounds != 0 || Game.HyperDriveActive != 0) return;
        const std::string path = KnownSoundPath(TrimBlanks(ArgText(2)));
        // The current sound is stopped even when the wanted one turns out to be unknown.
        StopSound();
        if (path.empty()) {
            AddStepMessage("Sound file not found.");
            return;
        }
        PlaySoundFile(path, true);
        return;
    }
    case ActActivateProbabilityFile: {
        if (AutoBetEditor.AutoBetAllowProbRollFiles[At(seat)] == 0) {
            Refuse(" is not allowed to activate probability files.");
            return;
        }
        // The name is optional, so record 2 is read only if the statement has it. A blank name
        // switches the skewed probabilities on without opening a file.
        const std::string name = AutoBet.StatementLength >= 2 ? TrimBlanks(ArgText(2)) : std::string();
        if (name.empty()) {
            Dice.UseSkewedProbabilities = -1;
            return;
        }
        const std::string path = InputPathFor(name);
        if (RegularFileExists(path) && OpenProbabilityFile(path))
            Dice.UseSkewedProbabilities = -1;
        else
            AddStepMessage("File not found or file is not a valid probability file.");
        return;
    }
    case ActOpenOutputFileAppend: OpenOutputFile(false); return;
    case ActOpenOutputFileClear: OpenOutputFile(true); return;
    case ActOutputToFile: {
        const std::string& path = AutoBetEditor.AutoBetOutputFile[At(seat)];
        if (path.empty()) {
            AddStepMessage("Output file not open.");
            return;
        }
        AppendOutputLine(path, ArgText(2));
        return;
    }
    case ActAtmDeposit:
    case ActAtmWithdraw: {
        const TokenRecord& amount = StatementRec(2);
        const double number = amount.Kind == TkString ? LeadingNumber(OperandString(amount.Kind, amount.Value)) : amount.Value;
        ScriptAtmTransaction(seat, code == ActAtmDeposit ? 1 : 0, ToMoney(number));
        return;
    }
    case ActSwap: Swap(); return;
    case ActPlaybackDiceRollFile:
        if (AutoBetEditor.AutoBetAllowProbRollFiles[At(seat)] == 0) {
            Refuse(" is not allowed to activate roll files.");
            return;
        }
        PlaybackDiceRollFile();
        return;
    default: return;
    }
}

}  // namespace

void AutoBetTakeAction()
{
    // Read outside the try block because the handler needs the code as well; an error raised here
    // goes to the caller.
    const std::int32_t code = ToInt32(StatementRec(1).Value);
    try {
        TakeAction(code);
    } catch (...) {
        const ErrorInfo info = CurrentExceptionInfo();
        // Run limit errors must pass through to the caller. Others are recorded and shown as a
        // step message, and this function then returns normally.
        if (IsRunLimitError(info.Number)) throw;
        RecordError(info.Description, info.Number, "Auto-bet TakeAction");
        AddStepMessage(info.Description);
        if (code == ActOpenOutputFileAppend || code == ActOpenOutputFileClear)
            AutoBetEditor.AutoBetOutputFile[At(Game.AutoBettor)].clear();
    }
}
