// Dice roll files: one byte per roll, no header; record n (from 1) holds roll n as
//
//     bit  7 6 5 | 4 3 2 | 1 0
//          die 2 | die 1 | 0 0        byte = die 2 * 32 + die 1 * 4
//
// and the number of rolls is the file's length. The open file is held in memory while it
// is open: playback reads from it. Recording types over or appends to it and writes the new
// rolls into the file in place, at least every 100 ms and at the end of each roll call (any
// prefix of a dice roll file is one, so a kill loses at most the last moment's rolls). Edits
// that move bytes (DiceRollFileDirty) rewrite the whole file atomically.
//
// The rolls in memory are the file as this copy last read or wrote it. Before they are played,
// recorded, edited, copied or shown after a roll, one look at the file on the disk (a stat: the
// file at the path, its size, its modification time) tells whether someone else has changed it
// meanwhile; this copy's own writes do not count. A changed file is read again, never written
// over (CheckDiceRollFileOnDisk).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dicefiles/DiceFilesState.h"

// The recorder's state is DiceFiles (dicefiles/DiceFilesState.h); the other end of the
// window's selection is DiceRollWindow.DiceRollFileSelEnd.

constexpr std::uint8_t DiceRollCode(std::int32_t die1, std::int32_t die2)
{
    return static_cast<std::uint8_t>(die2 * 32 + die1 * 4);
}
constexpr std::int32_t DiceRollDie1(std::uint8_t code) { return (code & 0x1C) / 4; }
constexpr std::int32_t DiceRollDie2(std::uint8_t code) { return (code & 0xE0) / 32; }

// Rolls in the open file (0 when none is open).
std::int32_t DiceRollFileRollCount();

// A file opens only when every byte has bits 0 and 1 clear (the faces are not looked at).
bool IsValidDiceRollFile(const std::vector<std::uint8_t>& bytes);

// Decodes DiceRollByte: -1 when both faces are 1..6; else switches the recorder OFF,
// tells the user (not during Hyper-Drive), refreshes the window and returns 0.
std::int32_t CheckDiceRollByte();

enum class PlaybackResult { Rolled, EndOfFile, BadByte, Changed };

// The playback step: reads record DiceRollFileNextRoll (a pointer below 1 is taken as 1);
// on success sets the faces and moves the pointers on; past the end or on a refused byte
// the pointers stay. A file changed on the disk is read again first and nothing is played
// (Changed; CheckDiceRollFileOnDisk).
PlaybackResult PlayDiceRollStep(std::int32_t& die1, std::int32_t& die2);
// The same in two steps, for a roll that moves the pointers only once its dice have landed:
// the read, the pointers left where they are; then the pointers moved past the roll read.
PlaybackResult ReadDiceRollStep(std::int32_t& die1, std::int32_t& die2);
void PassDiceRollStep(std::int32_t roll);

// The recording step: types over record DiceRollFileNextRoll or, at count + 1, appends
// (the pointer is brought into 1..count + 1 first). Recording never inserts. The file is
// locked against other copies of the program first (LockForRecording); a file changed on the
// disk is read again and the roll not recorded.
void RecordDiceRollStep(std::int32_t die1, std::int32_t die2);

// Takes the lock on the open file for recording, held until the recorder stops recording (the
// next roll that is not recorded), the file is closed or another is opened. When another copy
// of the program holds it, the user is told, the recorder turned OFF for the rest of this run
// (DiceRollFileRecordRefused: the game saved keeps RECORD) and the file left as it is: false
// then (false too with no file open).
bool LockForRecording();
void ReleaseRecordingLock();

// True, with the user told, when another copy of the program records into the open file: the
// edits that move its bytes leave it alone then.
bool RecordedByAnotherCopy();

// Writes the recorded rolls not yet in the file, in place (durable: flushed to disk too), unless
// the file was changed on the disk meanwhile (then they are dropped, as the user is told). A
// failed write is reported (LastErrorText, a message, the stop reason in Hyper-Drive), turns
// the recorder OFF and leaves the file, and the rolls in memory, with what was written.
bool WriteRecordedRolls(bool durable);

// Opens (or, when the path does not exist, creates) a dice roll file. A file that cannot
// be read, is too long, or has a byte with bit 0 or 1 set is refused with a message and
// everything stays as it was. The mode is kept; the pointers start at the first roll.
bool OpenDiceRollFile(const std::string& path);

// The refresh's look at the open file (before the copy and paste dialogs, on a full refresh
// of the window and when it closes): the file on the disk is looked at (CheckDiceRollFileOnDisk),
// then the rolls it still owes are written. True while the file is open and was not changed by
// anyone else: false after a change was taken in (the command that asked goes no further).
bool UpdateDiceRollFile();

// One look at the open file on the disk: true while it is the file as this copy last read or
// wrote it. A file someone else has changed since (another file put in its place, cut,
// lengthened, or rewritten with a new time) is taken in as a game whose file has changed is
// opened: what this copy still owed it is not written, automatic rolling stops, the file is
// read again with the recorder OFF at roll 1 (next roll 1, last roll 0, selection end 1), and
// the user is told ("Altered Dice Roll File", with notDone after the text); a file that can no
// longer be read, or is no dice roll file now, is closed. A file that is gone is reported and
// closed. False after any of these (and with no file open). The rolls of another copy of the
// program that records into the file (holding its lock) are taken in without a word, the
// pointers kept within the file: true then.
bool CheckDiceRollFileOnDisk(const char* notDone = "");

// The file as it now stands on the disk is this copy's own: after this copy wrote it.
void RememberDiceRollFileOnDisk();

// What a saved game keeps of the recorder: the mode the user set (RECORD while another copy
// keeps this one from recording), and the date of the file as this copy knew it (when it was
// kept from recording, or last read or wrote it), so that a file someone else changed since
// opens as changed.
std::int32_t DiceRollFileModeToSave();
std::string DiceRollFileDateToSave();

// True while a dice roll file is open.
bool DiceRollFileIsOpen();

// The largest number of rolls a dice roll file may hold here.
std::int32_t MaximumDiceRolls();

// Writes pending changes, then closes: no path, pointers 0, recorder OFF.
void CloseDiceRollFile();
// Closes without writing, for a file that has been deleted: what it still owed goes with it.
void LetGoOfDiceRollFile();

// Writes what the open file still owes: a whole-file change atomically (false, with
// LastErrorText and a message outside Hyper-Drive, when it fails; the old file is then
// unchanged and the rolls stay in memory), recorded rolls in place (WriteRecordedRolls). A
// file that was removed since it was opened is not made again: that is reported, automatic
// rolling stops and the file is closed (the recorder OFF); one changed since is read again and
// not written (CheckDiceRollFileOnDisk).
bool SaveDiceRollFile();

// Stops automatic rolling and asks whether to rewind for playback: Yes PLAY from roll 1,
// No OFF, Cancel nothing; then redraws the table and the window.
void StopDiceRollRecorder();
