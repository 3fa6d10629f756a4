#include "autoplay/HotKeys.h"

#include <algorithm>
#include <cmath>

#include "core/Amounts.h"
#include "core/CodePage.h"
#include "core/DecimalText.h"
#include "core/MessageBox.h"
#include "core/RecordFile.h"
#include "platform/SafeFile.h"

HotKeyState HotKeyTable;

void ResetHotKeyState() { HotKeyTable = HotKeyState{}; }

HotKeyRow& HotKeyAt(std::int32_t row) { return HotKeyTable.HotKeys.at(static_cast<std::size_t>(row - 1)); }

std::int32_t FindHotKeyRow(char letter)
{
    const std::int32_t count = HotKeyCount();
    for (std::int32_t row = 1; row <= count; ++row) {
        const std::string& key = HotKeyAt(row).Key;
        if (key.size() == 1 && key[0] == letter) return row;
    }
    return 0;
}

bool HotKeyDefined(char letter) { return letter >= 'A' && letter <= 'Z' && FindHotKeyRow(letter) != 0; }

namespace {

constexpr const char* HeaderText = "Kolvarin Hot-Key File";
constexpr const char* TextsText = "Kolvarin Hot-Key Texts";
constexpr std::uint8_t TextsKey = 0x01;   // no key a row has: the record after the rows holds texts
constexpr std::size_t PathAt = 1, DescriptionAt = PathAt + HotKeyFieldSize, UsedBytes = DescriptionAt + HotKeyFieldSize;
constexpr std::size_t TextHeadBytes = 5;   // row (2), field (1), length (2)
constexpr std::size_t MaxTextBytes = HotKeyTextCharacters * 4;
// The largest file worth reading: every row the grid can hold with its whole texts, and room
// for old records.
constexpr std::size_t MaxFileBytes = static_cast<std::size_t>(MaxHotKeyRows + 1) * HotKeyRecordSize * 8;

// A path or description that stands whole behind the rows.
struct WholeText {
    std::size_t Row;   // 1 .. count
    int Field;         // 1 path, 2 description
    std::string Text;
};

std::string Field(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t length)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()) + at, length);
}

// A text field as the table keeps it: read as the game file reads its texts (UTF-8, or the
// older code page another writer used), a control character (a TAB typed into a description
// by another editor, say) as a blank.
std::string WithoutControlCharacters(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return text;
}
std::string TextField(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t length)
{
    return WithoutControlCharacters(TextOfField(bytes.data() + at, length));
}

std::string PaddedField(const std::string& text) { return text + std::string(HotKeyFieldSize - text.size(), ' '); }

// The number at the start of a count field (blanks skipped; stops at the first character that
// cannot continue it), rounded half to even; false when the field is not a number or the
// number is not a whole count from 0 to most.
bool ReadCount(const std::string& field, std::int64_t most, std::int64_t& count)
{
    std::size_t i = field.find_first_not_of(' ');
    if (i == std::string::npos) {
        count = 0;
        return true;
    }
    std::string number;
    if (field[i] == '+' || field[i] == '-') number += field[i++];
    bool digits = false, point = false;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
        if (number.size() > 24) return false;
    }
    if (!digits) {
        count = 0;
        return true;
    }
    double read = 0;
    ReadDecimal(number, read);
    const double value = std::nearbyint(read);   // half to even
    if (!(value >= 0 && value <= static_cast<double>(most))) return false;
    count = static_cast<std::int64_t>(value);
    return true;
}

std::string RightTrimmed(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// A text field written as the game file writes its texts. A field read from the file keeps
// its padding, so a text of the older code page, too long with it for UTF-8, goes back as the
// same bytes; a text that fits only without its trailing blanks goes in without them, the
// field's padding standing for them.
// True when the text went in whole.
bool PutField(std::vector<std::uint8_t>& bytes, std::size_t at, const std::string& text)
{
    return PutTextField(bytes.data() + at, HotKeyFieldSize, TextFitsField(text, HotKeyFieldSize) ? text : RightTrimmed(text));
}

// Whether the record after count rows holds the whole texts.
bool HoldsWholeTexts(const std::vector<std::uint8_t>& bytes, std::size_t count)
{
    const std::size_t at = (count + 1) * HotKeyRecordSize;
    return bytes.size() >= at + UsedBytes && bytes[at] == TextsKey && Field(bytes, at + PathAt, HotKeyFieldSize) == PaddedField(TextsText);
}

// The whole texts behind the rows, each taken into its row where the row's field holds what
// the writer puts there for it (another writer may have written the row again since).
bool ReadWholeTexts(const std::vector<std::uint8_t>& bytes, std::vector<HotKeyRow>& rows, std::string& error)
{
    if (!HoldsWholeTexts(bytes, rows.size())) return true;
    const std::size_t at = (rows.size() + 1) * HotKeyRecordSize;
    const auto most = static_cast<std::int64_t>(2 * rows.size());
    std::int64_t count = 0;
    if (!ReadCount(Field(bytes, at + DescriptionAt, HotKeyFieldSize), most, count)) {
        error = "The count of whole texts behind the rows is not a number from 0 to " + std::to_string(most) + ".";
        return false;
    }
    std::vector<WholeText> texts;
    std::size_t p = at + HotKeyRecordSize, before = 0;
    for (std::int64_t k = 1; k <= count; ++k, p += TextHeadBytes + texts.back().Text.size()) {
        const std::string which = "The texts behind the rows are damaged: text " + std::to_string(k) + " ";
        if (p + TextHeadBytes > bytes.size()) {
            error = which + "runs past the end of the file.";
            return false;
        }
        const std::size_t row = bytes[p] | static_cast<std::size_t>(bytes[p + 1]) << 8;
        const int field = bytes[p + 2];
        const std::size_t length = bytes[p + 3] | static_cast<std::size_t>(bytes[p + 4]) << 8;
        if (row < 1 || row > rows.size()) {
            error = which + "names row " + std::to_string(row) + ", which the table does not hold.";
            return false;
        }
        if (p + TextHeadBytes + length > bytes.size()) {
            error = which + "runs past the end of the file.";
            return false;
        }
        std::string text(reinterpret_cast<const char*>(bytes.data()) + p + TextHeadBytes, length);
        const std::size_t order = 2 * row + static_cast<std::size_t>(field);
        if (field < 1 || field > 2 || order <= before || length == 0 || length > MaxTextBytes || !IsValidUtf8(text) ||
            CharacterCount(text) > HotKeyTextCharacters) {
            error = which + "is damaged: it is not a path or description of 1 to " + std::to_string(HotKeyTextCharacters) +
                    " characters in UTF-8, in the rows' order.";
            return false;
        }
        before = order;
        texts.push_back({row, field, std::move(text)});
    }
    for (const WholeText& t : texts) {
        const std::size_t fieldAt = t.Row * HotKeyRecordSize + (t.Field == 1 ? PathAt : DescriptionAt);
        std::vector<std::uint8_t> written(HotKeyFieldSize);
        PutTextField(written.data(), HotKeyFieldSize, t.Text);
        if (!std::equal(written.begin(), written.end(), bytes.begin() + static_cast<std::ptrdiff_t>(fieldAt))) continue;
        // The writer keeps only texts its fields cannot hold, without the blanks that pad them.
        const std::string text = WithoutControlCharacters(t.Text);
        if (text != RightTrimmed(text) || TextFitsField(text, HotKeyFieldSize)) continue;
        HotKeyRow& row = rows[t.Row - 1];
        (t.Field == 1 ? row.Path : row.Description) = text;
    }
    return true;
}

// The whole texts written behind count rows: their record, then the texts; with none, a
// record of texts an earlier save left there is blanked.
void WriteWholeTexts(std::vector<std::uint8_t>& bytes, std::size_t count, const std::vector<WholeText>& texts)
{
    const std::size_t at = (count + 1) * HotKeyRecordSize;
    if (texts.empty()) {
        if (HoldsWholeTexts(bytes, count))
            std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + HotKeyRecordSize)), ' ');
        return;
    }
    std::vector<std::uint8_t> stream;
    for (const WholeText& t : texts) {
        const std::size_t length = t.Text.size();
        stream.insert(stream.end(), {static_cast<std::uint8_t>(t.Row), static_cast<std::uint8_t>(t.Row >> 8),
                                     static_cast<std::uint8_t>(t.Field), static_cast<std::uint8_t>(length),
                                     static_cast<std::uint8_t>(length >> 8)});
        stream.insert(stream.end(), t.Text.begin(), t.Text.end());
    }
    stream.resize((stream.size() + HotKeyRecordSize - 1) / HotKeyRecordSize * HotKeyRecordSize, ' ');
    if (bytes.size() < at + HotKeyRecordSize + stream.size()) bytes.resize(at + HotKeyRecordSize + stream.size(), ' ');
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + HotKeyRecordSize), ' ');
    bytes[at] = TextsKey;
    PutField(bytes, at + PathAt, TextsText);
    PutField(bytes, at + DescriptionAt, " " + std::to_string(texts.size()));
    std::copy(stream.begin(), stream.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + HotKeyRecordSize));
}

void Report(const std::string& text)
{
    AskUser(text, "Hot-Keys", 110, 513);
}

} // namespace

bool HotKeyPathFits(const std::string& path) { return CharacterCount(RightTrimmed(path)) <= HotKeyTextCharacters; }

std::string HotKeyFileNameShown(const std::string& path)
{
    const std::string trimmed = TrimBlanks(path);
    const std::size_t slash = trimmed.find_last_of('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

bool DecodeHotKeyFile(const std::vector<std::uint8_t>& bytes, std::vector<HotKeyRow>& rows, std::string& error)
{
    if (bytes.size() < UsedBytes) {
        error = "The file is too short to hold a hot-key header.";
        return false;
    }
    std::int64_t count = 0;
    if (!ReadCount(Field(bytes, DescriptionAt, HotKeyFieldSize), MaxHotKeyRows, count)) {
        error = "The header's row count is not a number of rows from 0 to " + std::to_string(MaxHotKeyRows) + ".";
        return false;
    }
    if (count > 0 && bytes.size() < static_cast<std::size_t>(count) * HotKeyRecordSize + UsedBytes) {
        error = "The header counts " + std::to_string(count) + " hot keys, but the file holds only " +
                std::to_string((bytes.size() + HotKeyRecordSize - UsedBytes) / HotKeyRecordSize - 1) + ".";
        return false;
    }
    std::vector<HotKeyRow> read(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::size_t at = (i + 1) * HotKeyRecordSize;
        HotKeyRow& row = read[i];
        // A key that is no printable character is a blank, which no letter key matches.
        const std::uint8_t key = bytes[at];
        row.Key = std::string(1, key >= 0x20 && key <= 0x7E ? static_cast<char>(key) : ' ');
        row.Path = TextField(bytes, at + PathAt, HotKeyFieldSize);
        row.Description = TextField(bytes, at + DescriptionAt, HotKeyFieldSize);
    }
    if (!ReadWholeTexts(bytes, read, error)) return false;
    rows = std::move(read);
    return true;
}

bool EncodeHotKeyFile(const std::vector<HotKeyRow>& rows, const std::vector<std::uint8_t>& old,
                      std::vector<std::uint8_t>& bytes, std::string& error)
{
    if (rows.size() > static_cast<std::size_t>(MaxHotKeyRows)) {
        error = "The table holds more than " + std::to_string(MaxHotKeyRows) + " hot keys.";
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!HotKeyPathFits(rows[i].Path)) {
            error = "The auto-bet file of hot key " + std::to_string(i + 1) + " is longer than " +
                    std::to_string(HotKeyFieldSize) + " characters.";
            return false;
        }
    }
    bytes = old;
    const std::size_t needed = (rows.size() + 1) * HotKeyRecordSize;
    if (bytes.size() < needed) {
        // A new record is blank throughout; the last record of an old file is completed.
        bytes.resize(needed, static_cast<std::uint8_t>(' '));
    }
    PutField(bytes, PathAt, HeaderText);
    PutField(bytes, DescriptionAt, " " + std::to_string(rows.size()));
    std::vector<WholeText> texts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t at = (i + 1) * HotKeyRecordSize;
        const HotKeyRow& row = rows[i];
        bytes[at] = row.Key.empty() ? static_cast<std::uint8_t>(' ') : static_cast<std::uint8_t>(row.Key[0]);
        // A description is cut after its 100th character; a path has no more (refused above).
        const std::string description(FirstCharacters(row.Description, HotKeyTextCharacters));
        if (!PutField(bytes, at + PathAt, row.Path)) texts.push_back({i + 1, 1, RightTrimmed(row.Path)});
        if (!PutField(bytes, at + DescriptionAt, description)) texts.push_back({i + 1, 2, RightTrimmed(description)});
    }
    WriteWholeTexts(bytes, rows.size(), texts);
    return true;
}

bool LoadHotKeys(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::vector<HotKeyRow> rows;
    if (!ReadWholeFile(path, MaxFileBytes, bytes, error) || !DecodeHotKeyFile(bytes, rows, error)) {
        HotKeyTable.RefusedFilePath = path;
        Report("The hot keys could not be read from:\r\r" + path + "\r\r" + error +
               "\r\rThe hot keys were left as they were. The file is kept: it is not written over at exit.");
        return false;
    }
    HotKeyTable.RefusedFilePath.clear();
    HotKeyTable.HotKeys = std::move(rows);
    return true;
}

bool SaveHotKeys(const std::string& path)
{
    std::vector<std::uint8_t> old, bytes;
    std::string error;
    if (path == HotKeyTable.RefusedFilePath && RegularFileExists(path)) {
        // The file refused at start-up is never written over: with no hot keys made it stays
        // as it is, else it is first moved aside and the table goes to a new file.
        if (HotKeyTable.HotKeys.empty()) return true;
        std::string movedTo;
        if (!MoveFileAside(path, "could not be read", movedTo, error)) {
            Report("The hot keys could not be saved to:\r\r" + path + "\r\rThe file that could not be read at start-up could not be moved aside: " +
                   error);
            return false;
        }
        HotKeyTable.RefusedFilePath.clear();
        Report("The hot-key file that could not be read at start-up was kept as:\r\r" + movedTo + "\r\rThe hot keys made since are saved to:\r\r" +
               path);
    } else if (RegularFileExists(path) && !ReadWholeFile(path, MaxFileBytes, old, error)) {
        old.clear();
    }
    if (!EncodeHotKeyFile(HotKeyTable.HotKeys, old, bytes, error) || !WriteFileAtomically(path, bytes, error)) {
        Report("The hot keys could not be saved to:\r\r" + path + "\r\r" + error);
        return false;
    }
    return true;
}
