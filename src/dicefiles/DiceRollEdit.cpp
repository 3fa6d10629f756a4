/*
 * Turns edits of the open roll file into splices: the bytes before a position, the new rolls, then
 * what follows the removed bytes. Commands derive position and count from the next roll and the
 * selection end, which together form the selection. SpliceOpenDiceRollFile changes the disk first
 * and DiceRollBytes only once that has succeeded. Its look at the disk file can reload or close
 * that file, so a command stops as soon as the splice returns false. Positions count from 1: roll
 * n is byte n - 1.
 */
#include "dicefiles/DiceRollEdit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/Generators.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {

// A read descriptor that closes itself; -1 (Error says why) for a file that cannot be read.
struct ReadHandle {
    int Fd = -1;
    std::string Error;
    explicit ReadHandle(const std::string& path) : Fd(OpenFileToRead(path, Error)) {}
    ~ReadHandle()
    {
        if (Fd >= 0) ::close(Fd);
    }
    // Two copies would close the same descriptor twice, the second time perhaps one reused since.
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;
};

// Reads up to size bytes at offset; the count read, -1 on failure.
std::int64_t ReadAt(int fd, std::uint8_t* buffer, std::size_t size, std::int64_t offset)
{
    // pread may return fewer bytes than asked, so the loop runs until size is reached or the file
    // ends; a count below size therefore means end of file. A failure partway gives -1, whatever
    // was read before it.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

// Copies bytes [from, to) of the source into the writer, chunk by chunk.
bool CopyRange(int fd, std::int64_t from, std::int64_t to, std::vector<std::uint8_t>& buffer, AtomicFileWriter& writer,
               std::string& error)
{
    // The buffer must hold at least one byte, or piece would be 0 and from would never advance.
    // With a buffer of 30,000, a range of 70,000 bytes goes in pieces of 30,000, 30,000 and
    // 10,000.
    while (from < to) {
        const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), to - from));
        const std::int64_t got = ReadAt(fd, buffer.data(), piece, from);
        if (got != static_cast<std::int64_t>(piece)) {
            error = got < 0 ? std::string("cannot read the file (") + std::strerror(errno) + ")" : "the file became shorter while it was read";
            return false;
        }
        if (!writer.Write(buffer.data(), piece, error)) return false;
        from += static_cast<std::int64_t>(piece);
    }
    return true;
}

// The text promises an unchanged file, which holds because both callers write through a temporary
// file; a failed write in place must not be reported here.
void ReportWriteFailure(const std::string& path, const std::string& error)
{
    Game.LastErrorText = "The dice roll file \"" + path + "\" could not be written (" + error + ")\r occurred, at: Dice Roll File Edit";
    AskUser("The dice roll file\r" + path + "\rcould not be written (" + error + "). It is unchanged.", "Dice Roll File", 210,
            513);
}

std::int32_t RollCount() { return DiceRollFileRollCount(); }

// CheckDiceRollFileOnDisk adds this to the end of its own message, hence the leading breaks.
const char* NothingChanged = "\r\rNothing was changed.";

} // namespace

std::string DiceRollClipboardPath() { return Core.DataFolder + DiceRollClipboardName; }

// --- The selection --------------------------------------------------------------------

std::int32_t CountSelectedDiceRolls(std::int32_t next, std::int32_t selEnd, std::int32_t total)
{
    // Next 3 and end 5 of 10 rolls give 2 + 1 = 3. Next 11 (just past the end) and end 8 give 3
    // with nothing added, for rolls 8 to 10. Next 11 and end 0 give 11, cut to the 10 rolls there
    // are.
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(next) - selEnd);
    const bool inside = next > 0 && selEnd > 0 && next <= total && selEnd <= total;
    return static_cast<std::int32_t>(std::min<std::int64_t>(span + (inside ? 1 : 0), total));
}

std::int32_t CountSelectedDiceRolls()
{
    if (DiceFiles.DiceRollFilePath.empty()) return 0;
    return CountSelectedDiceRolls(DiceFiles.DiceRollFileNextRoll, DiceRollWindow.DiceRollFileSelEnd, RollCount());
}

DiceRollRange SelectedDiceRolls()
{
    DiceRollRange range;
    if (DiceFiles.DiceRollFilePath.empty()) return range;
    const std::int32_t next = DiceFiles.DiceRollFileNextRoll, end = DiceRollWindow.DiceRollFileSelEnd;
    // Pointers at 0 or past the end are pulled in here. Both at count + 1 give a Low above High,
    // which Count() takes as empty.
    range.Low = std::max(1, std::min(next, end));
    range.High = std::min(std::max(next, end), RollCount());
    return range;
}

// --- Byte moves -------------------------------------------------------------------------

bool SpliceDiceRollFile(const std::string& path, std::int64_t position, std::int64_t removeCount,
                        const std::vector<std::uint8_t>& insert, std::size_t chunkSize, std::string& error)
{
    ReadHandle source(path);
    if (source.Fd < 0) {
        error = source.Error == "file not found" ? source.Error : "cannot open the file (" + source.Error + ")";
        return false;
    }
    const off_t length = ::lseek(source.Fd, 0, SEEK_END);
    if (length < 0) {
        error = std::string("cannot read the file (") + std::strerror(errno) + ")";
        return false;
    }
    const std::int64_t size = length;
    // Position size + 1 with nothing removed is allowed and appends. In a file of 5 bytes,
    // position 5 with 2 removed reaches 4 + 2 = 6 and is refused.
    if (position < 1 || removeCount < 0 || position - 1 > size || position - 1 + removeCount > size) {
        error = "the rolls to change do not lie in the file";
        return false;
    }
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(chunkSize, 1));
    AtomicFileWriter writer(path);
    // The order of the chain is the order of the bytes in the new file, and Commit comes last so
    // that a failure before it leaves path alone. With 10 bytes, position 4, 2 removed and 3
    // inserted, it writes bytes 0 to 2, the 3 new ones and bytes 5 to 9: 11 in all.
    return writer.Open(error) && CopyRange(source.Fd, 0, position - 1, buffer, writer, error) &&
           writer.Write(insert.data(), insert.size(), error) &&
           CopyRange(source.Fd, position - 1 + removeCount, size, buffer, writer, error) && writer.Commit(error);
}

bool SpliceOpenDiceRollFile(std::int32_t position, std::int32_t removeCount, const std::vector<std::uint8_t>& insert)
{
    if (DiceFiles.DiceRollFilePath.empty() || RecordedByAnotherCopy()) return false;
    // The file on the disk must be the one in memory: not changed by anyone else meanwhile (it
    // is read again then, and nothing is changed), and with the rolls still owed to it written.
    if (!CheckDiceRollFileOnDisk(NothingChanged) || !SaveDiceRollFile() || DiceFiles.DiceRollFilePath.empty()) return false;
    const std::string path = DiceFiles.DiceRollFilePath;
    // Counted only after the disk check, which may have taken in a file of another length.
    const std::int64_t count = RollCount();
    if (position < 1 || removeCount < 0 || position - 1 + static_cast<std::int64_t>(removeCount) > count) return false;
    if (count - removeCount + static_cast<std::int64_t>(insert.size()) > MaximumDiceRolls()) {
        AskUser("The dice roll file\r" + path + "\rwould hold more than " + std::to_string(MaximumDiceRolls()) +
                    " rolls. Nothing was changed.",
                "Dice Roll File", 210, 513);
        return false;
    }
    std::string error;
    if (!SpliceDiceRollFile(path, position, removeCount, insert, DiceRollChunkSize, error)) {
        ReportWriteFailure(path, error);
        return false;
    }
    // The rename put a new file at the path. Without the new stamp the next check would take this
    // copy's own write for someone else's change; RecordDiceRollStep also compares the stamp with
    // the file it locked, and locks again when they differ.
    RememberDiceRollFileOnDisk();
    auto& bytes = DiceFiles.DiceRollBytes;
    const auto at = bytes.begin() + (position - 1);
    // Overwrites the part common to both lengths, then erases or inserts only the difference.
    // Removing 2 and inserting 5 overwrites 2 and inserts 3; typing over one roll moves nothing.
    const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(removeCount), insert.size());
    std::copy_n(insert.begin(), keep, at);
    if (static_cast<std::size_t>(removeCount) > keep) bytes.erase(at + static_cast<std::ptrdiff_t>(keep), at + removeCount);
    else bytes.insert(at + static_cast<std::ptrdiff_t>(keep), insert.begin() + static_cast<std::ptrdiff_t>(keep), insert.end());
    return true;
}

bool InsertDiceRolls(std::int32_t position, const std::vector<std::uint8_t>& rolls)
{
    // Nothing to insert counts as success, without a look at the file or whether one is open.
    if (rolls.empty()) return true;
    return SpliceOpenDiceRollFile(position, 0, rolls);
}

bool DeleteDiceRolls(std::int32_t count, std::int32_t position)
{
    if (count <= 0) return true;
    // Position is the roll after the last one removed: count 3 before position 6 removes rolls 3
    // to 5.
    return SpliceOpenDiceRollFile(position - count, count, {});
}

bool SaveDiceRollSelection(const std::string& path)
{
    // Checked before the range is taken, since a reload can move the pointers and replace the
    // rolls. With no file open this returns false; an empty selection still writes an empty file.
    if (!CheckDiceRollFileOnDisk("\r\rNothing was copied.")) return false;
    const DiceRollRange range = SelectedDiceRolls();
    std::vector<std::uint8_t> rolls;
    if (range.Count() > 0)
        rolls.assign(DiceFiles.DiceRollBytes.begin() + (range.Low - 1), DiceFiles.DiceRollBytes.begin() + range.High);
    std::string error;
    if (!WriteFileAtomically(path, rolls, error)) {
        ReportWriteFailure(path, error);
        return false;
    }
    return true;
}

// --- Commands -------------------------------------------------------------------------

bool KeyDiceRoll(std::int32_t die1, std::int32_t die2, std::int32_t pageStep)
{
    if (AskToStopAutomaticPlay()) return false;
    if (DiceFiles.DiceRollFilePath.empty()) {
        AskUser("You need to open a file first.", "Record Dice Rolls", 210, 513);
        return false;
    }
    const std::int32_t count = RollCount();
    std::int32_t& next = DiceFiles.DiceRollFileNextRoll;
    // An empty file opens with the next roll at 0, which becomes 1 here so that the first roll can
    // be appended.
    next = std::clamp(next, 1, count + 1);
    const std::uint8_t code = DiceRollCode(die1, die2);
    // Inside the file: insert or type over by the option; at count + 1 it appends either way.
    const bool typeOver = next <= count && DiceRollWindow.DiceRollInsertOption != 0;
    if (!SpliceOpenDiceRollFile(next, typeOver ? 1 : 0, {code})) return false;
    next += 1;
    DiceRollWindow.DiceRollFileSelEnd = next;
    // Scrolls just far enough: with first shown 1 and a page step of 20, next roll 22 makes 2 the
    // first shown.
    if (next > DiceRollWindow.DiceRollFirstShown + pageStep) DiceRollWindow.DiceRollFirstShown = next - pageStep;
    return true;
}

bool RandomDiceRoll(std::int32_t pageStep)
{
    // The stop question comes before the faces are drawn: a click it takes draws nothing.
    if (AskToStopAutomaticPlay()) return false;
    // The general random source is seeded once, on its first use.
    const auto face = [] { return static_cast<std::int32_t>(6.0 * GeneralRandomFraction()) + 1; };
    // face() cuts six times the fraction to a whole number and adds 1, so 0.5 gives 3 + 1 = 4.
    const std::int32_t die1 = face();
    const std::int32_t die2 = face();
    return KeyDiceRoll(die1, die2, pageStep);
}

bool DeleteSelectedDiceRolls()
{
    if (DiceFiles.DiceRollFilePath.empty()) return false;
    const DiceRollRange range = SelectedDiceRolls();
    const std::int32_t n = CountSelectedDiceRolls();
    if (n <= 0 || range.Count() <= 0) return false;
    // The count and the range's high end describe the same rolls, so counting back from High + 1
    // starts at Low.
    if (!DeleteDiceRolls(n, range.High + 1)) return false;
    const std::int32_t count = RollCount();
    std::int32_t& first = DiceRollWindow.DiceRollFirstShown;
    // An emptied file makes this 0, which the next line lifts to 1.
    if (count < first && first != 1) first = count;
    if (first <= 0) first = 1;
    std::int32_t& next = DiceFiles.DiceRollFileNextRoll;
    if (count < next) next = count + 1;
    if (DiceFiles.DiceRollFileLastRoll > count) DiceFiles.DiceRollFileLastRoll = count;
    // The selection shrinks to the next roll. If that lies inside the file it counts as one
    // selected roll, so a second Delete removes it.
    DiceRollWindow.DiceRollFileSelEnd = next;
    return true;
}

bool CopySelectedDiceRolls()
{
    if (DiceFiles.DiceRollFilePath.empty() || CountSelectedDiceRolls() <= 0) return false;
    const std::string clipboard = DiceRollClipboardPath();
    std::error_code ec;
    // The path comparison misses links and other spellings, which equivalent finds. A clipboard
    // file that does not exist yet yields false through ec instead of an exception.
    if (clipboard == DiceFiles.DiceRollFilePath || std::filesystem::equivalent(clipboard, DiceFiles.DiceRollFilePath, ec)) {
        AskUser("The open dice roll file is the clipboard file for rolls\r" + clipboard +
                    "\rso rolls can't be copied into it. Please open another file to edit.",
                "Copy Dice Rolls", 210, 513);
        return false;
    }
    if (!SaveDiceRollFile()) return false;
    return SaveDiceRollSelection(clipboard);
}

bool DiceRollClipboardHasRolls()
{
    std::error_code ec;
    const std::string path = DiceRollClipboardPath();
    // On failure file_size returns the largest value, which is above 0, so ec has to be tested
    // after it.
    return RegularFileExists(path) && std::filesystem::file_size(path, ec) > 0 && !ec;
}

bool PasteCopiedDiceRolls()
{
    if (DiceFiles.DiceRollFilePath.empty()) return false;
    std::vector<std::uint8_t> rolls;
    std::string error;
    const std::string path = DiceRollClipboardPath();
    // The copied rolls are read whole before the gap opens.
    if (!ReadWholeFile(path, static_cast<std::size_t>(MaximumDiceRolls()), rolls, error) || !IsValidDiceRollFile(rolls)) return false;
    if (rolls.empty()) return false;
    std::int32_t& next = DiceFiles.DiceRollFileNextRoll;
    next = std::clamp(next, 1, RollCount() + 1);
    if (!InsertDiceRolls(next, rolls)) return false;
    // The next roll stays on the first pasted roll: 3 rolls pasted at 4 put the end at 6, which
    // selects 4 to 6.
    DiceRollWindow.DiceRollFileSelEnd = next + static_cast<std::int32_t>(rolls.size()) - 1;
    return true;
}

void SelectAllDiceRolls()
{
    if (DiceFiles.DiceRollFilePath.empty() || RollCount() == 0) return;
    // Both ends are inside the file, so the count is (count - 1) + 1, the whole file, even for a
    // single roll.
    DiceRollWindow.DiceRollFileSelEnd = 1;
    DiceFiles.DiceRollFileNextRoll = RollCount();
}
