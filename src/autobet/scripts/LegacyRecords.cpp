#include "autobet/scripts/LegacyRecords.h"

#include <algorithm>

#include "autobet/scripts/LegacyPhrases.h"
#include "autobet/scripts/LegacyRewrite.h"
#include "core/Amounts.h"
#include "core/CodePage.h"

namespace {

bool OpensBlock(std::int16_t code) { return code == LegacyCodeIf || code == LegacyCodeElseIf; }

// One record's line (step 3 and 4 of the loop).
bool LineOfRecord(const LegacyRecord& record, std::string& line, std::string& reason)
{
    switch (record.Code) {
    case LegacyCodeMessage:
        line = " :\"" + TrimBlanks(record.Text) + "\":";
        if (!ReplaceLegacyPhrase(line, LegacyPhraseEntry(MessageRepairEntry), reason)) return false;
        break;
    case LegacyCodeVerbatim:
        line = record.Text;
        TrimTrailingBlanks(line);
        break;
    default:
        line = record.Text;
        TrimTrailingBlanks(line);
        line += ' ';
        if (!TranslateLegacyText(line, reason)) return false;
        break;
    }
    TrimTrailingBlanks(line);
    if (record.Code == LegacyCodeAnd) line += " and";
    if (record.Code == LegacyCodeStatement) line += " :";
    return true;
}

// A text file ends its last line with a line break, as every script file the program writes
// does (CR LF after every line); a file of records ends inside its last record, with the
// blank padding of its second text field or where the record was cut short. A file that ends
// with a line break is text, whatever its first characters read like.
bool EndsWithLineBreak(const std::vector<std::uint8_t>& bytes)
{
    return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

}  // namespace

bool IsLegacyScriptFile(const std::vector<std::uint8_t>& bytes)
{
    if (EndsWithLineBreak(bytes)) return false;
    const std::string_view first(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), LegacyTextSize));
    // The header record holds the header line and blank padding all through its text field.
    // A text file whose first line starts like a header and ends that line inside the field,
    // or goes on with more text in it, is no header record.
    const auto padding = [](std::string_view rest) {
        return std::all_of(rest.begin(), rest.end(), [](char c) { return c == ' ' || c == '\0'; });
    };
    for (std::string_view header : LegacyHeaders)
        if (first.starts_with(header) && padding(first.substr(header.size()))) return true;
    return false;
}

std::string UnknownScriptRecordFormat(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < LegacyRecordSize || EndsWithLineBreak(bytes) || IsLegacyScriptFile(bytes)) return {};
    std::string_view header(reinterpret_cast<const char*>(bytes.data()), LegacyTextSize);
    while (!header.empty() && (header.back() == ' ' || header.back() == '\0')) header.remove_suffix(1);
    // A header line is padded to the end of its field.
    if (header.size() == LegacyTextSize) return {};
    if (!std::all_of(header.begin(), header.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) return {};
    for (std::string_view known : LegacyHeaders) {
        // The maker's part of a header: all but its version number.
        const std::string_view maker = known.substr(0, known.rfind(' ') + 1);
        if (header.size() > maker.size() && header.starts_with(maker)) return std::string(header);
    }
    return {};
}

std::vector<LegacyRecord> ReadLegacyRecords(const std::vector<std::uint8_t>& bytes)
{
    std::vector<LegacyRecord> records;
    for (std::size_t at = LegacyRecordSize; at < bytes.size(); at += LegacyRecordSize) {
        const std::size_t available = bytes.size() - at;
        if (bytes[at] == 0) continue;
        LegacyRecord record;
        const std::size_t textBytes = std::min(available, LegacyTextSize);
        const auto* text = bytes.data() + at;
        // One byte a character in the older files' code page.
        record.Text = Utf8FromWindows1252(std::string_view(reinterpret_cast<const char*>(text), textBytes));
        // A line break inside a field would split the converted line in two once the script
        // is saved as text: it reads as a blank, and so does a TAB, as in a text file.
        std::replace_if(record.Text.begin(), record.Text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
        const auto byteAt = [&](std::size_t offset) -> std::uint16_t {
            return offset < available ? bytes[at + offset] : 0;
        };
        record.Code = static_cast<std::int16_t>(byteAt(LegacyCodeOffset) | (byteAt(LegacyCodeOffset + 1) << 8));
        records.push_back(std::move(record));
    }
    return records;
}

bool ConvertLegacyRecords(const std::vector<LegacyRecord>& records, std::vector<std::string>& lines, std::string& reason)
{
    std::vector<std::string> converted;
    converted.reserve(records.size() + records.size() / 4 + 1);
    bool block = false;
    std::size_t statement = 0;
    for (const LegacyRecord& record : records) {
        ++statement;
        if (block && (OpensBlock(record.Code) || record.Code == LegacyCodeEndBlock)) {
            converted.emplace_back(" EndIf");
            block = false;
        }
        if (OpensBlock(record.Code)) block = true;
        if (record.Code == LegacyCodeEndBlock) continue;
        std::string line;
        if (!LineOfRecord(record, line, reason)) {
            reason = "Statement " + std::to_string(statement) + " of the older script cannot be converted. " + reason;
            return false;
        }
        converted.push_back(std::move(line));
    }
    if (block) converted.emplace_back(" EndIf");
    RunLegacyRewritePasses(converted);
    lines = std::move(converted);
    return true;
}

bool ConvertLegacyScript(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& lines, std::string& reason)
{
    return ConvertLegacyRecords(ReadLegacyRecords(bytes), lines, reason);
}
