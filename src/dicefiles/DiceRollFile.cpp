#include "dicefiles/DiceRollFile.h"

#include <filesystem>
#include <system_error>

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollWindowState.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"

namespace fs = std::filesystem;

namespace {

// Record numbers are 32-bit; a file this long is refused rather than half read.
constexpr std::uintmax_t MaximumRolls = 1u << 28;

// Recorded rolls not yet in the file: bytes [From, To) of DiceRollBytes. Recording only types
// over or appends, so they are written in place; every byte is a roll, so whatever prefix of
// them reaches the disk leaves a valid file. They are written at least every RecordFlushMs
// and at the end of each roll call.
struct RecordedRolls {
    std::size_t From = 0, To = 0;
    std::int64_t LastWrite = 0;
};
RecordedRolls Recorded;
constexpr std::int64_t RecordFlushMs = 100;

// The lock on the open file while this copy of the program records into it.
FileLock RecordingLock;

void ForgetRecordedRolls() { Recorded = RecordedRolls{}; Recorded.LastWrite = MillisecondClock(); }
bool RecordedRollsPending() { return Recorded.From < Recorded.To; }

// The rolls held reach the file before the program waits for the user (a stop reason shown as
// Hyper-Drive ends, a question, any box): the user may well end the program from there.
void WriteHeldRolls()
{
    if (RecordedRollsPending()) SaveDiceRollFile();
}
bool WriterRegistered = false;

void ShowStop(const std::string& text, const std::string& title)
{
    if (Game.HyperDriveActive) return;
    AskUser(text, title, 210, 513);
}

void RefreshWindow()
{
    if (DiceRollWindow.DiceRollFilesWindowOpen) CallHook(RollHooks.RefreshDiceRollFilesWindow);
}

const char* NotTrueFileText = "is either from an earlier version, has been corrupted, or is not a true Kolvarin dice roll file.";

// The open file is gone from the disk (removed or renamed by someone else): say so, stop
// automatic rolling and close it without writing it again. False then.
bool OpenFileStillThere()
{
    if (DiceFiles.DiceRollFilePath.empty() || RegularFileExists(DiceFiles.DiceRollFilePath)) return true;
    const std::string path = DiceFiles.DiceRollFilePath;
    StopAutoRoll();
    DiceFiles.DiceRollFileDirty = 0;
    ForgetRecordedRolls();
    Game.LastErrorText = "The dice roll file \"" + path + "\" was not found\r occurred, at: Dice Roll File";
    AskUser("The dice roll file\r" + path +
                "\rhas been removed or renamed since it was opened. It has been closed and the recorder switched off.",
            "Dice Roll File", 210, 513);
    CloseDiceRollFile();
    return false;
}

} // namespace


std::int32_t DiceRollFileRollCount()
{
    return DiceFiles.DiceRollFilePath.empty() ? 0 : static_cast<std::int32_t>(DiceFiles.DiceRollBytes.size());
}

bool IsValidDiceRollFile(const std::vector<std::uint8_t>& bytes)
{
    for (std::uint8_t b : bytes)
        if (b & 0x03) return false;
    return true;
}

std::int32_t CheckDiceRollByte()
{
    const std::int32_t d1 = DiceRollDie1(DiceFiles.DiceRollByte);
    const std::int32_t d2 = DiceRollDie2(DiceFiles.DiceRollByte);
    if (d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6) return -1;
    DiceFiles.DiceRollFileMode = RecorderOff;
    ShowStop("A dice roll value has been found to be out of limits. \r\r"
             "Playback of this Dice Roll File has ceased so that you can check the file or continue without it.",
             "Dice Roll File Error");
    RefreshWindow();
    return 0;
}

PlaybackResult PlayDiceRollStep(std::int32_t& die1, std::int32_t& die2)
{
    if (DiceFiles.DiceRollFileNextRoll < 1) DiceFiles.DiceRollFileNextRoll = 1;
    const std::int32_t next = DiceFiles.DiceRollFileNextRoll;
    if (next > DiceRollFileRollCount()) return PlaybackResult::EndOfFile;
    DiceFiles.DiceRollByte = DiceFiles.DiceRollBytes[static_cast<std::size_t>(next - 1)];
    if (!CheckDiceRollByte()) return PlaybackResult::BadByte;
    die1 = DiceRollDie1(DiceFiles.DiceRollByte);
    die2 = DiceRollDie2(DiceFiles.DiceRollByte);
    DiceFiles.DiceRollFileLastRoll = next;
    DiceFiles.DiceRollFileNextRoll = next + 1;
    DiceRollWindow.DiceRollFileSelEnd = next + 1;
    return PlaybackResult::Rolled;
}

bool LockForRecording()
{
    const std::string& path = DiceFiles.DiceRollFilePath;
    if (path.empty()) return false;
    std::string error;
    if (LockFile(RecordingLock, path, false, error) != FileLockResult::InUse) return true;
    // Another copy records into it: this one leaves the file as it is.
    DiceFiles.DiceRollFileMode = RecorderOff;
    Game.LastErrorText = "The dice roll file \"" + path + "\" is in use by another copy of Kolvarin\r occurred, at: RecordDiceRollStep";
    AskUser("The dice roll file\r" + path +
                "\ris in use by another copy of Kolvarin, which is recording into it.\r\rThe recorder has been "
                "turned off here; the file has not been changed.",
            "Dice Roll File", 210, 513);
    RefreshWindow();
    CallHook(RollHooks.DrawTable);
    return false;
}

void ReleaseRecordingLock()
{
    // Nothing to let go (every roll not recorded asks): no call to the platform.
    if (RecordingLock.Fd >= 0 || !RecordingLock.Path.empty()) UnlockFile(RecordingLock);
}

bool RecordedByAnotherCopy()
{
    const std::string& path = DiceFiles.DiceRollFilePath;
    if (path.empty() || !FileLockedElsewhere(RecordingLock, path)) return false;
    AskUser("The dice roll file\r" + path +
                "\ris in use by another copy of Kolvarin, which is recording into it. Nothing was changed.",
            "Dice Roll File", 210, 513);
    return true;
}

void RecordDiceRollStep(std::int32_t die1, std::int32_t die2)
{
    if (DiceFiles.DiceRollFilePath.empty()) return;
    if (!LockForRecording()) return;
    const std::int32_t count = DiceRollFileRollCount();
    std::int32_t next = DiceFiles.DiceRollFileNextRoll;
    if (next < 1) next = 1;
    if (next > count + 1) next = count + 1;
    if (static_cast<std::uintmax_t>(next) > MaximumRolls) return;
    DiceFiles.DiceRollByte = DiceRollCode(die1, die2);
    const auto at = static_cast<std::size_t>(next - 1);
    if (next == count + 1) DiceFiles.DiceRollBytes.push_back(DiceFiles.DiceRollByte);
    else DiceFiles.DiceRollBytes[at] = DiceFiles.DiceRollByte;
    DiceFiles.DiceRollFileLastRoll = next;
    DiceFiles.DiceRollFileNextRoll = next + 1;
    DiceRollWindow.DiceRollFileSelEnd = next + 1;
    // The rolls to write stay one run: a roll away from it writes the run first.
    if (Recorded.From == Recorded.To) {
        if (!WriterRegistered) {
            RegisterWriteBeforeWaiting(&WriteHeldRolls);
            WriterRegistered = true;
        }
        Recorded.From = at;
        Recorded.To = at + 1;
    } else if (at == Recorded.To) {
        ++Recorded.To;
    } else if (at < Recorded.From || at > Recorded.To) {
        if (!WriteRecordedRolls(false)) return;
        Recorded.From = at;
        Recorded.To = at + 1;
    }
    if (MillisecondClock() - Recorded.LastWrite >= RecordFlushMs) WriteRecordedRolls(false);
}

bool WriteRecordedRolls(bool durable)
{
    if (DiceFiles.DiceRollFilePath.empty() || Recorded.From >= Recorded.To) {
        Recorded.LastWrite = MillisecondClock();
        return true;
    }
    const std::string path = DiceFiles.DiceRollFilePath;
    std::string error;
    const bool written = WriteFileInPlace(path, static_cast<std::int64_t>(Recorded.From),
                                          DiceFiles.DiceRollBytes.data() + Recorded.From, Recorded.To - Recorded.From,
                                          durable, error);
    ForgetRecordedRolls();
    if (written) return true;
    // The recorder stops; what the file holds is what it keeps, and the rolls in memory
    // follow it.
    DiceFiles.DiceRollFileMode = RecorderOff;
    std::vector<std::uint8_t> bytes;
    std::string readError;
    if (ReadWholeFile(path, MaximumRolls, bytes, readError) && IsValidDiceRollFile(bytes)) {
        DiceFiles.DiceRollBytes = std::move(bytes);
        const auto count = static_cast<std::int32_t>(DiceFiles.DiceRollBytes.size());
        if (DiceFiles.DiceRollFileNextRoll > count + 1) DiceFiles.DiceRollFileNextRoll = count + 1;
        if (DiceFiles.DiceRollFileLastRoll > count) DiceFiles.DiceRollFileLastRoll = count;
        if (DiceRollWindow.DiceRollFileSelEnd > count + 1) DiceRollWindow.DiceRollFileSelEnd = count + 1;
    }
    Game.LastErrorText = "The dice roll file \"" + path + "\" could not be written (" + error +
                         ")\r occurred, at: RecordDiceRollStep";
    // In Hyper-Drive the box is kept as the run's stop reason.
    AskUser("The dice roll file " + path + "\rcould not be written (" + error +
                ").\r\rRecording has been stopped. The file keeps every roll written before the failure.",
            "Dice Roll File", 210, 513);
    RefreshWindow();
    return false;
}

std::int32_t MaximumDiceRolls() { return static_cast<std::int32_t>(MaximumRolls); }

bool SaveDiceRollFile()
{
    if (DiceFiles.DiceRollFilePath.empty()) return true;
    if (!DiceFiles.DiceRollFileDirty && !RecordedRollsPending()) return true;
    if (!OpenFileStillThere()) return false;
    // Edits that moved bytes rewrite the whole file atomically; recorded rolls go in place.
    if (!DiceFiles.DiceRollFileDirty) return WriteRecordedRolls(true);
    std::string error;
    if (!WriteFileAtomically(DiceFiles.DiceRollFilePath, DiceFiles.DiceRollBytes, error)) {
        Game.LastErrorText = "The dice roll file \"" + DiceFiles.DiceRollFilePath + "\" could not be written (" + error +
                             ")\r occurred, at: SaveDiceRollFile";
        ShowStop("The dice roll file " + DiceFiles.DiceRollFilePath +
                     "\rcould not be written. The rolls recorded since it was last saved are kept in memory "
                     "and will be written with the next roll or when the file is closed.",
                 "Dice Roll File");
        return false;
    }
    DiceFiles.DiceRollFileDirty = 0;
    ForgetRecordedRolls();
    return true;
}

bool OpenDiceRollFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::error_code ec;
    auto refuse = [&](const std::string& why) {
        ShowStop(path + "\r" + why, "Unable to Open Dice Roll File");
        return false;
    };
    if (fs::exists(path, ec)) {
        if (!RegularFileExists(path)) return refuse("is not a file.");
        if (!ReadWholeFile(path, MaximumRolls, bytes, error)) return refuse("could not be read: " + error);
        if (!IsValidDiceRollFile(bytes)) return refuse(NotTrueFileText);
    } else if (!WriteFileAtomically(path, bytes, error)) {
        return refuse("could not be created: " + error);
    }

    // The file is good: leave the old one (writing what it still owes) and take the new.
    SaveDiceRollFile();
    ReleaseRecordingLock();
    DiceFiles.DiceRollFilePath = path;
    DiceFiles.DiceRollBytes = std::move(bytes);
    DiceFiles.DiceRollFileDirty = 0;
    ForgetRecordedRolls();
    const std::int32_t first = DiceFiles.DiceRollBytes.empty() ? 0 : 1;
    DiceFiles.DiceRollFileNextRoll = first;
    DiceRollWindow.DiceRollFileSelEnd = first;
    DiceFiles.DiceRollFileLastRoll = 0;
    RefreshWindow();
    return true;
}

bool DiceRollFileIsOpen() { return !DiceFiles.DiceRollFilePath.empty(); }

bool UpdateDiceRollFile()
{
    if (DiceFiles.DiceRollFilePath.empty()) return false;
    if (!SaveDiceRollFile() || !OpenFileStillThere()) return false;
    const std::string path = DiceFiles.DiceRollFilePath;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, MaximumRolls, bytes, error)) {
        ShowStop(path + "\rcould not be read: " + error, "Unable to Open Dice Roll File");
        return false;
    }
    if (!IsValidDiceRollFile(bytes)) {
        ShowStop(path + "\r" + NotTrueFileText, "Unable to Open Dice Roll File");
        return false;
    }
    DiceFiles.DiceRollBytes = std::move(bytes);
    DiceFiles.DiceRollFileDirty = 0;
    ForgetRecordedRolls();
    return true;
}

bool ReloadDiceRollFile()
{
    if (!UpdateDiceRollFile()) return false;
    const auto count = static_cast<std::int32_t>(DiceFiles.DiceRollBytes.size());
    std::int32_t& next = DiceFiles.DiceRollFileNextRoll;
    if (count == 0) next = 0;
    else if (next < 1) next = 1;
    else if (next > count + 1) next = count + 1;
    if (DiceFiles.DiceRollFileLastRoll > count) DiceFiles.DiceRollFileLastRoll = count;
    if (DiceFiles.DiceRollFileLastRoll < 0) DiceFiles.DiceRollFileLastRoll = 0;
    RefreshWindow();
    return true;
}

void CloseDiceRollFile()
{
    SaveDiceRollFile();
    LetGoOfDiceRollFile();
}

void LetGoOfDiceRollFile()
{
    ReleaseRecordingLock();
    DiceFiles.DiceRollFilePath.clear();
    DiceFiles.DiceRollBytes.clear();
    DiceFiles.DiceRollBytes.shrink_to_fit();
    DiceFiles.DiceRollFileDirty = 0;
    ForgetRecordedRolls();
    DiceFiles.DiceRollFileNextRoll = 0;
    DiceFiles.DiceRollFileLastRoll = 0;
    DiceRollWindow.DiceRollFileSelEnd = 0;
    DiceFiles.DiceRollFileMode = RecorderOff;
    RefreshWindow();
    CallHook(RollHooks.DrawTable);
}

void StopDiceRollRecorder()
{
    StopAutoRoll();
    SaveDiceRollFile();
    const std::string stopped = DiceFiles.DiceRollFileMode == RecorderPlay ? "Playback stopped." : "Recording stopped.";
    const std::int32_t answer = AskUser(stopped + "\rRewind for playback?", "Dice Roll File", 210, 5134);
    if (answer == AnswerYes) {
        DiceFiles.DiceRollFileMode = RecorderPlay;
        DiceFiles.DiceRollFileNextRoll = 1;
        DiceRollWindow.DiceRollFileSelEnd = 1;
    } else if (answer == AnswerNo) {
        DiceFiles.DiceRollFileMode = RecorderOff;
    }
    CallHook(RollHooks.DrawTable);
    RefreshWindow();
}
