// The phrase table that turns a statement of the older, wordier betting language into a
// line of the current one, and the replacement step that applies one entry.
//
//   ReplaceLegacyPhrase(line, entry)   every occurrence of entry.Search (found in the
//                                      lower-cased line) before the first double quote
//                                      becomes entry.Replacement, then the entry's follow-up
//   TranslateLegacyText(line)          entries 2..389 in table order
//
// Text between double quotes is never changed: the inner double quotes of a line become
// apostrophes first, so that a line holds at most one quoted string, and a match that begins
// after the first double quote (looked up again after each replacement) is left alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What an entry does after each of its replacements.
enum class LegacyFollowUp : std::uint8_t {
    None,
    CloseReference,   // " ref #", " ref#", " ref ": the next blank becomes ") " (else ")" at the end)
    CheckStackName,   // "is named", "is not named": blanks up to "checkstack", then "CheckStackName"
    CloseArgument,    // "highest of ", "lowest of ", "average of ": ") " at the first " on ", " to " or " from "
};

struct LegacyPhrase {
    std::string_view Search;        // lower case
    std::string_view Replacement;
    LegacyFollowUp FollowUp = LegacyFollowUp::None;
};

inline constexpr int LegacyPhraseCount = 394;
inline constexpr int FirstTranslationEntry = 2;      // entries 2..389 translate a record's text
inline constexpr int LastTranslationEntry = 389;
inline constexpr int FirstCommentingEntry = 390;     // entries 390..394 comment out what has no counterpart
inline constexpr int MessageRepairEntry = 1;         // "~+": the quote repair alone, for message lines

// Entries 1..394, in the order they are applied.
const std::array<LegacyPhrase, LegacyPhraseCount>& LegacyPhraseTable();
const LegacyPhrase& LegacyPhraseEntry(int number);

// One replacement step. False, with the reason, when a follow-up finds nothing to work on
// (a Highest, Lowest or Average without " on ", " to " or " from "; a name test without a
// CheckStack); the line is then left half converted and the caller gives it up.
bool ReplaceLegacyPhrase(std::string& line, const LegacyPhrase& entry, std::string& reason);

// Entries 2..389 over one record's text (trailing blanks removed, one blank appended).
bool TranslateLegacyText(std::string& line, std::string& reason);
