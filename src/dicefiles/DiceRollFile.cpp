#include "dicefiles/DiceRollFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollWindowState.h"
#include "platform/FileLock.h"
#include "platform/FileStamp.h"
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

// The lock on the open file while this copy of the program records into it, and the file it
// was taken on.
FileLock RecordingLock;
FileStamp LockedFile;

// The open file as this copy last read or wrote it (DiceFiles.DiceRollFileStamp), and as this
// copy knew it when another copy first kept it from recording.
FileStamp& Known = DiceFiles.DiceRollFileStamp;
FileStamp& KnownWhenRefused = DiceFiles.DiceRollFileStampWhenRefused;

// Reads a dice roll file whole; stamp is the file as it was just before the read, so that a
// change made while it was read shows at the next look.
bool ReadRollFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileStamp& stamp, std::string& error)
{
    ReadFileStamp(path, stamp);
    return ReadWholeFile(path, MaximumRolls, bytes, error);
}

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
const char* ChangedTitle = "Altered Dice Roll File";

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

// The open file was changed on the disk by someone else since this copy read or wrote it. What
// this copy still owed it is not written over what is there now; automatic rolling stops; the
// file is read again as it now is, with the recorder OFF at roll 1, as a game whose file has
// changed opens (one that can no longer be read, or is no dice roll file now, is closed). The
// user is told, with what was not done (notDone).
void TakeChangedFile(const char* notDone)
{
    const std::string path = DiceFiles.DiceRollFilePath;
    std::string unwritten;
    const std::size_t owed = Recorded.To - Recorded.From;
    if (owed > 0)
        unwritten = "\r\r" + std::to_string(owed) + (owed == 1 ? " roll recorded here was" : " rolls recorded here were") +
                    " not written into it.";
    else if (DiceFiles.DiceRollFileDirty)
        unwritten = "\r\rThe changes not yet written into it were not written.";
    DiceFiles.DiceRollFileDirty = 0;
    ForgetRecordedRolls();
    StopAutoRoll();
    ReleaseRecordingLock();
    Game.LastErrorText = "The dice roll file \"" + path + "\" was changed since it was read\r occurred, at: Dice Roll File";
    const std::string head = "The following Dice Roll file has been changed since it was read:\r\r" + path + "\r\r";
    std::vector<std::uint8_t> bytes;
    std::string error;
    FileStamp stamp;
    if (!ReadRollFile(path, bytes, stamp, error) || !IsValidDiceRollFile(bytes)) {
        const std::string why = error.empty() ? std::string("It ") + NotTrueFileText : "It could not be read again: " + error + ".";
        LetGoOfDiceRollFile();
        AskUser(head + why + " It has been closed and the recorder switched off." + unwritten + notDone, ChangedTitle, 210, 513);
        return;
    }
    DiceFiles.DiceRollBytes = std::move(bytes);
    Known = stamp;
    DiceFiles.DiceRollFileMode = RecorderOff;
    DiceFiles.DiceRollFileNextRoll = 1;
    DiceFiles.DiceRollFileLastRoll = 0;
    DiceRollWindow.DiceRollFileSelEnd = 1;
    RefreshWindow();
    CallHook(RollHooks.DrawTable);
    AskUser(head + "It has been read again as it is now, with the recorder OFF at roll 1." + unwritten + notDone, ChangedTitle, 210,
            513);
}

// The open file was changed by another copy of the program that records into it (and so holds
// its lock): its rolls are taken in as they come, without a word (the user was told when this
// copy was kept from recording), and the pointers stay, brought into the file's length. False
// when the file cannot be taken so (it is then taken as any changed file).
bool TakeRollsRecordedElsewhere()
{
    const std::string& path = DiceFiles.DiceRollFilePath;
    if (!FileLockedElsewhere(RecordingLock, path)) return false;
    std::vector<std::uint8_t> bytes;
    std::string error;
    FileStamp stamp;
    if (!ReadRollFile(path, bytes, stamp, error) || !IsValidDiceRollFile(bytes)) return false;
    DiceFiles.DiceRollBytes = std::move(bytes);
    Known = stamp;
    const auto count = static_cast<std::int32_t>(DiceFiles.DiceRollBytes.size());
    DiceFiles.DiceRollFileNextRoll = std::clamp(DiceFiles.DiceRollFileNextRoll, 1, count + 1);
    DiceFiles.DiceRollFileLastRoll = std::clamp(DiceFiles.DiceRollFileLastRoll, 0, count);
    DiceRollWindow.DiceRollFileSelEnd = std::clamp(DiceRollWindow.DiceRollFileSelEnd, 1, count + 1);
    return true;
}

} // namespace

bool CheckDiceRollFileOnDisk(const char* notDone)
{
    if (DiceFiles.DiceRollFilePath.empty()) return false;
    FileStamp now;
    if (ReadFileStamp(DiceFiles.DiceRollFilePath, now) && now == Known) return true;
    if (!OpenFileStillThere()) return false;   // one that is gone is told and closed there
    if (TakeRollsRecordedElsewhere()) return true;
    TakeChangedFile(notDone);
    return false;
}

void RememberDiceRollFileOnDisk() { ReadFileStamp(DiceFiles.DiceRollFilePath, Known); }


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

PlaybackResult ReadDiceRollStep(std::int32_t& die1, std::int32_t& die2)
{
    if (DiceFiles.DiceRollFileNextRoll < 1) DiceFiles.DiceRollFileNextRoll = 1;
    const std::int32_t next = DiceFiles.DiceRollFileNextRoll;
    if (!CheckDiceRollFileOnDisk("\r\rNo roll was played from it.")) return PlaybackResult::Changed;
    if (next > DiceRollFileRollCount()) return PlaybackResult::EndOfFile;
    DiceFiles.DiceRollByte = DiceFiles.DiceRollBytes[static_cast<std::size_t>(next - 1)];
    if (!CheckDiceRollByte()) return PlaybackResult::BadByte;
    die1 = DiceRollDie1(DiceFiles.DiceRollByte);
    die2 = DiceRollDie2(DiceFiles.DiceRollByte);
    return PlaybackResult::Rolled;
}

void PassDiceRollStep(std::int32_t roll)
{
    DiceFiles.DiceRollFileLastRoll = roll;
    DiceFiles.DiceRollFileNextRoll = roll + 1;
    DiceRollWindow.DiceRollFileSelEnd = roll + 1;
}

PlaybackResult PlayDiceRollStep(std::int32_t& die1, std::int32_t& die2)
{
    const PlaybackResult read = ReadDiceRollStep(die1, die2);
    if (read == PlaybackResult::Rolled) PassDiceRollStep(DiceFiles.DiceRollFileNextRoll);
    return read;
}

bool LockForRecording()
{
    const std::string& path = DiceFiles.DiceRollFilePath;
    if (path.empty()) return false;
    std::string error;
    const FileLockResult result = LockFile(RecordingLock, path, false, error);
    if (result == FileLockResult::Locked) ReadFileStamp(path, LockedFile);
    if (result != FileLockResult::InUse) return true;
    // Another copy records into it: this one leaves the file as it is, and its recorder is OFF
    // for the rest of this run; the game keeps RECORD, with the file as this copy knew it then.
    DiceFiles.DiceRollFileMode = RecorderOff;
    if (!DiceFiles.DiceRollFileRecordRefused) KnownWhenRefused = Known;
    DiceFiles.DiceRollFileRecordRefused = FlagOn;
    Game.LastErrorText = "The dice roll file \"" + path + "\" is in use by another copy of Kolvarin\r occurred, at: RecordDiceRollStep";
    AskUser("The dice roll file\r" + path +
                "\ris in use by another copy of Kolvarin, which is recording into it.\r\rThe recorder has been "
                "turned off here for this run (the game keeps RECORD); the file has not been changed.",
            "Dice Roll File", 210, 513);
    RefreshWindow();
    CallHook(RollHooks.DrawTable);
    return false;
}

void ReleaseRecordingLock()
{
    // Nothing to let go (every roll not recorded asks): no call to the platform.
    if (RecordingLock.Fd >= 0 || !RecordingLock.Path.empty()) {
        UnlockFile(RecordingLock);
        LockedFile = FileStamp{};
    }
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
    // The lock first (a copy kept out is told so, whatever that copy has recorded meanwhile),
    // unless it is held on the very file this copy knows; then one stat for the file on the disk.
    const bool lockedOnKnownFile =
        RecordingLock.Fd >= 0 && LockedFile.Device == Known.Device && LockedFile.Inode == Known.Inode && Known.Size >= 0;
    if (!lockedOnKnownFile && !LockForRecording()) return;
    if (!CheckDiceRollFileOnDisk("\r\rThis roll was not recorded.")) return;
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
    // Never over a file someone else has changed meanwhile.
    if (!CheckDiceRollFileOnDisk()) return false;
    const std::string path = DiceFiles.DiceRollFilePath;
    std::string error;
    const bool written = WriteFileInPlace(path, static_cast<std::int64_t>(Recorded.From),
                                          DiceFiles.DiceRollBytes.data() + Recorded.From, Recorded.To - Recorded.From,
                                          durable, error);
    ForgetRecordedRolls();
    if (written) {
        RememberDiceRollFileOnDisk();
        return true;
    }
    // The recorder stops; what the file holds is what it keeps, and the rolls in memory
    // follow it.
    DiceFiles.DiceRollFileMode = RecorderOff;
    std::vector<std::uint8_t> bytes;
    std::string readError;
    FileStamp stamp;
    if (ReadRollFile(path, bytes, stamp, readError) && IsValidDiceRollFile(bytes)) {
        DiceFiles.DiceRollBytes = std::move(bytes);
        Known = stamp;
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
    if (!CheckDiceRollFileOnDisk()) return false;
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
    RememberDiceRollFileOnDisk();
    return true;
}

bool OpenDiceRollFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::error_code ec;
    FileStamp stamp;
    auto refuse = [&](const std::string& why) {
        ShowStop(path + "\r" + why, "Unable to Open Dice Roll File");
        return false;
    };
    if (fs::exists(path, ec)) {
        if (!RegularFileExists(path)) return refuse("is not a file.");
        if (!ReadRollFile(path, bytes, stamp, error)) return refuse("could not be read: " + error);
        if (!IsValidDiceRollFile(bytes)) return refuse(NotTrueFileText);
    } else if (!WriteFileAtomically(path, bytes, error)) {
        return refuse("could not be created: " + error);
    } else {
        ReadFileStamp(path, stamp);
    }

    // The file is good: leave the old one (writing what it still owes) and take the new.
    SaveDiceRollFile();
    ReleaseRecordingLock();
    DiceFiles.DiceRollFilePath = path;
    DiceFiles.DiceRollBytes = std::move(bytes);
    DiceFiles.DiceRollFileDirty = 0;
    DiceFiles.DiceRollFileRecordRefused = 0;
    Known = stamp;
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
    return CheckDiceRollFileOnDisk() && SaveDiceRollFile() && DiceRollFileIsOpen();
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
    DiceFiles.DiceRollFileRecordRefused = 0;
    Known = KnownWhenRefused = FileStamp{};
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
    if (answer == AnswerYes || answer == AnswerNo) DiceFiles.DiceRollFileRecordRefused = 0;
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

std::int32_t DiceRollFileModeToSave()
{
    if (DiceFiles.DiceRollFileRecordRefused && DiceFiles.DiceRollFileMode == RecorderOff) return RecorderRecord;
    return DiceFiles.DiceRollFileMode;
}

std::string DiceRollFileDateToSave()
{
    if (DiceFiles.DiceRollFilePath.empty()) return {};
    const FileStamp& known = DiceFiles.DiceRollFileRecordRefused ? KnownWhenRefused : Known;
    // A path this copy never read (set as it stands) is dated as the file is now.
    return known.Size >= 0 ? FileDateText(known) : FileDateText(DiceFiles.DiceRollFilePath);
}
