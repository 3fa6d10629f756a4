// The older script format, read and converted, never written: a file of 256-byte records.
//
//   bytes   0..127  text, 128 single-byte characters, blank-padded: record 1 the format
//                   header, records 2.. one statement of the old language each
//   bytes 128..129  code, 16-bit signed little-endian: what the record is (below)
//   bytes 130..255  a second text field, not read
//
// A file is of this format when record 1's text is, exactly (case counting), one of the header
// lines below followed by blank padding to the end of its field, and the file does not end
// with a line break: a text file ends its last line with one (a script saved as text always
// does, whatever its first line reads like), a file of records ends inside its last record.
// Record n starts at byte 256 x (n - 1); a partial last record is read as far as it goes
// (missing bytes count as 0). A record whose text begins with the byte 0 is empty and passed
// over whatever its code.
//
//   code 1, 2   translated text; opens a block that " EndIf" closes before the next
//               record of code 1, 2 or 13, or after the last record
//   code 13     no line; closes an open block
//   code 20     translated text + " and"        code 30   translated text + " :"
//   code 90     a message line  :"text":        code 99   the text as it stands
//   other       translated text
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t LegacyRecordSize = 256;
inline constexpr std::size_t LegacyTextSize = 128;
inline constexpr std::size_t LegacyCodeOffset = 128;

inline constexpr std::string_view LegacyHeaders[] = {
    "Pellinorex AutoBets, Data Format 5.0",
    "Kolvarin AutoBets, Data Format 3.9",
    "Kolvarin AutoBets, Data Format 5.0",
};

enum : std::int16_t {
    LegacyCodeIf = 1,
    LegacyCodeElseIf = 2,
    LegacyCodeEndBlock = 13,
    LegacyCodeAnd = 20,
    LegacyCodeStatement = 30,
    LegacyCodeMessage = 90,
    LegacyCodeVerbatim = 99,
};

// True when the file is one of records: its first record carries one of the header lines,
// and it does not end with a line break.
bool IsLegacyScriptFile(const std::vector<std::uint8_t>& bytes);

// A record file of a version this program does not know: a whole first record whose text is
// a header line of one of the makers above ("Kolvarin AutoBets, Data Format 6.0") but none of
// the headers above, in printable characters, blank-padded to the end of its field as a header
// record is, in a file that does not end with a line break. Its header line, the format's
// name; empty for any other file.
std::string UnknownScriptRecordFormat(const std::vector<std::uint8_t>& bytes);

// Records 2.. in file order, empty records left out. The text is the field as stored (its
// single-byte characters as UTF-8), blanks included; a CR, LF or TAB in it reads as a blank.
struct LegacyRecord {
    std::string Text;
    std::int16_t Code = 0;
};
std::vector<LegacyRecord> ReadLegacyRecords(const std::vector<std::uint8_t>& bytes);

// The record loop: one line per record by its code (translated where the code says), the
// block closings, then the rewrite passes over all the lines. False with the reason when a
// record's text cannot be translated.
bool ConvertLegacyRecords(const std::vector<LegacyRecord>& records, std::vector<std::string>& lines, std::string& reason);

// Both steps over a whole file.
bool ConvertLegacyScript(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& lines, std::string& reason);
