// The hot-key table: Ctrl and a letter bound to an auto-bet script file, with its file
// "HotKeys.dta" in the data folder. The table is not part of the game: it is read once at
// start-up, changed only in the Hot-Keys window and written once at exit.
//
// HotKeys.dta: records of 256 bytes, record n at byte (n - 1) x 256.
//   record 1 (header)   byte 0 unused | 1..100 "Kolvarin Hot-Key File" | 101..200 " <count>" | 201..255 unused
//   record 1 + row      byte 0 key    | 1..100 auto-bet file path       | 101..200 description | 201..255 unused
// Text fields are left-aligned and padded with blanks, in UTF-8 or, as another writer left them,
// the Windows-1252 code page, read and written as the game file's texts are (RecordFile.h).
// A path or description keeps 100 characters. One that its 100 bytes cannot hold whole (in
// UTF-8 a character takes up to four) has its beginning there, so that a reader knowing only
// the rows' fields reads that, and stands whole behind the rows:
//   record 2 + count    byte 0 0x01   | 1..100 "Kolvarin Hot-Key Texts" | 101..200 " <texts>" | blanks
//   then, from record 3 + count, the texts one after the other, the last record padded with
//   blanks: row (2 bytes, little-endian), field (1 byte: 1 path, 2 description), length in
//   bytes (2), the text in UTF-8.
// A whole text is taken only where its row's field holds what this writer puts there for it,
// so one that another writer has written again since keeps what that writer wrote. The file is
// never shortened: records of rows removed since the last write stay behind the last record,
// and the header's count decides what is read; a save with no whole texts to keep blanks the
// record after the rows when it holds texts of an earlier save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int HotKeyRecordSize = 256;
inline constexpr int HotKeyFieldSize = 100;     // the path and the description, in bytes
inline constexpr int HotKeyTextCharacters = 100; // ... and in characters
inline constexpr int MaxHotKeyRows = 32767;     // the grid's 16-bit scroll bar

struct HotKeyRow {
    std::string Key;            // one character, "A" .. "Z" for a usable hot key
    std::string Path;           // as read (blank-padded) or as typed
    std::string Description;
    bool Selected = false;      // selected in the Hot-Keys grid; never saved
};

struct HotKeyState {
    std::vector<HotKeyRow> HotKeys;     // rows 1 .. HotKeyCount are elements 0 .. count - 1
    std::int32_t HotKeyCursorRow = 1;   // 1 .. count + 1; kept while the window is closed
    std::string RefusedFilePath;        // the file LoadHotKeys refused: never written over
};

extern HotKeyState HotKeyTable;

void ResetHotKeyState();

inline std::int32_t HotKeyCount() { return static_cast<std::int32_t>(HotKeyTable.HotKeys.size()); }
// Row 1 .. HotKeyCount.
HotKeyRow& HotKeyAt(std::int32_t row);

// The first row (1-based) whose key is exactly this character, 0 when none is.
std::int32_t FindHotKeyRow(char letter);
// A hot key exists for Ctrl and this letter (A..Z only).
bool HotKeyDefined(char letter);

// The file's bytes as rows. False, with the reason in error and rows untouched, when the
// header's count is out of 0..32767 or the file holds fewer records than it counts. A
// control character in a text field reads as a blank, a key that is no printable character
// as a blank key.
bool DecodeHotKeyFile(const std::vector<std::uint8_t>& bytes, std::vector<HotKeyRow>& rows, std::string& error);
// The bytes to write: the old file's bytes (empty for a new file) with the header, the rows
// and their whole texts written over them. False when a path is longer than 100 characters (a
// path is never cut); a longer description is cut after its 100th character.
bool EncodeHotKeyFile(const std::vector<HotKeyRow>& rows, const std::vector<std::uint8_t>& old,
                      std::vector<std::uint8_t>& bytes, std::string& error);

// Reads the table from the file. A bad file is refused with a message and the table stays as
// it was; the refused file is remembered. True when the table was read.
bool LoadHotKeys(const std::string& path);
// Writes the table to the file atomically, keeping the old file's records past the new last
// one. A failure is reported with a message; true when the file holds the table. A file that
// LoadHotKeys refused is never written over: with an empty table it is left as it is, else it
// is first moved aside ("HotKeys (could not be read).dta", never over another file) and the
// user is told where it went.
bool SaveHotKeys(const std::string& path);

// What the grid shows of a path: the part after its last '/', trimmed of blanks. The
// stored path is not changed.
std::string HotKeyFileNameShown(const std::string& path);
// A path the table can keep: once trimmed of trailing blanks, at most 100 characters.
bool HotKeyPathFits(const std::string& path);
