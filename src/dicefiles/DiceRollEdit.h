// Editing the open dice roll file: the selection, the byte moves and the commands of the Dice
// Roll Files window that change rolls (keyed and random rolls, cut, copy, paste, delete,
// select all, copying to and pasting from roll files). Every change goes straight into the
// file: the file is written anew beside the old one (a temporary file, flushed, then renamed
// over it), so a failed write leaves the old file whole and the rolls in memory unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest piece moved at once.
inline constexpr std::size_t DiceRollChunkSize = 30000;

// The work file in the data folder that serves as the clipboard for rolls.
inline constexpr const char* DiceRollClipboardName = "copyfile.rll";

// The captions of the window's file dialogs.
inline constexpr const char* OpenDiceRollFileCaption = "Open Dice Roll File  or  Enter Name For A New File";
inline constexpr const char* CopyToRollFileCaption = "Copy To Dice Roll File";
inline constexpr const char* PasteFromRollFileCaption = "Paste From Dice Roll File";
inline constexpr const char* CopyToTextFileCaption = "Copy Dice Rolls To Text File";
inline constexpr const char* PasteFromTextFileCaption = "Paste From Ascii/Text File";
std::string DiceRollClipboardPath();

// --- The selection --------------------------------------------------------------------
// The rolls between the next roll and the selection end, both included, in either order;
// the high end is capped at the count of rolls. Empty when High < Low.
struct DiceRollRange {
    std::int32_t Low = 0;
    std::int32_t High = -1;
    std::int32_t Count() const { return High >= Low ? High - Low + 1 : 0; }
};
DiceRollRange SelectedDiceRolls();
// |next - selection end|, plus 1 when both lie inside the file and neither is 0.
std::int32_t CountSelectedDiceRolls(std::int32_t next, std::int32_t selEnd, std::int32_t total);
std::int32_t CountSelectedDiceRolls();

// --- Byte moves -------------------------------------------------------------------------
// Rewrites the file at path as its first position - 1 bytes, then the inserted bytes, then
// what follows the removeCount bytes from position on. The old bytes pass in chunks of
// chunkSize through one buffer into a temporary file that replaces path when all is written.
// False with a plain reason (path unchanged) when a read or write fails or the range does
// not lie in the file.
bool SpliceDiceRollFile(const std::string& path, std::int64_t position, std::int64_t removeCount,
                        const std::vector<std::uint8_t>& insert, std::size_t chunkSize, std::string& error);

// The same on the open dice roll file and its rolls in memory; rolls still owed to the file
// are written first. False after a reported failure, with the file and memory unchanged, and
// false when someone else changed the file on the disk meanwhile (it is read again and left as
// they made it: CheckDiceRollFileOnDisk).
bool SpliceOpenDiceRollFile(std::int32_t position, std::int32_t removeCount, const std::vector<std::uint8_t>& insert);
// Opens a gap at position and fills it with the rolls (the gap and the paste in one write).
bool InsertDiceRolls(std::int32_t position, const std::vector<std::uint8_t>& rolls);
// Removes the count rolls just before position.
bool DeleteDiceRolls(std::int32_t count, std::int32_t position);
// Writes the selected rolls into a new file at path (replacing it). The pointers stay. Nothing
// is written when the open file was changed on the disk meanwhile (CheckDiceRollFileOnDisk).
bool SaveDiceRollSelection(const std::string& path);

// --- Commands -------------------------------------------------------------------------

// A keyed roll button or Random: inserted or typed over at the next roll by the insert
// option (appended at count + 1); the next roll moves on, the selection end follows and the
// first shown roll follows when the next roll leaves the page (pageStep rolls). The mode and
// the last roll stay. False when nothing was written.
bool KeyDiceRoll(std::int32_t die1, std::int32_t die2, std::int32_t pageStep);
bool RandomDiceRoll(std::int32_t pageStep);

// Delete on the roll list: the selected rolls go; the next roll keeps its number unless the
// file became shorter.
bool DeleteSelectedDiceRolls();
// Copy: the selected rolls into the clipboard file (refused while that file is the open one).
bool CopySelectedDiceRolls();
// Paste: the clipboard file's rolls inserted at the next roll and selected.
bool PasteCopiedDiceRolls();
// Select All: selection end 1, next roll at the count.
void SelectAllDiceRolls();
// True when the clipboard file holds at least one roll.
bool DiceRollClipboardHasRolls();
