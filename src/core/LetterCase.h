// Letter case in the texts a user searches or compares (a Find, a script's comparison of texts,
// a player's name against the others): every character folds to one form, by the simple case
// folding of Unicode, so "JÜRGEN" matches "Jürgen", "ŒUVRE" "œuvre", "ŠKODA" "škoda" and
// "ΣΩΚΡΆΤΗΣ" "σωκράτης". One character folds to one character, so a match covers as many
// characters of the text as the searched text has; its bytes may differ (the Kelvin sign and
// "k"), which is why a search gives the match's place and length in the text itself. None of it
// follows the C library's locale. A byte that starts no valid UTF-8 sequence is the character it
// stands for in Windows-1252, as everywhere (core/CodePage.h).
//
// The words of the script language, the tokens of a dice-roll template, file names and
// extensions compare by LowerCase, which lower-cases A..Z alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with A..Z lower-cased, every other byte as it stands.
std::string LowerCase(std::string text);

// The character every case form of c folds to (c itself when it has none).
char32_t FoldedCharacter(char32_t c);

// The text with every character folded, in UTF-8.
std::string FoldedCase(std::string_view text);

// True when the two texts are the same once folded.
bool SameFoldedText(std::string_view a, std::string_view b);

// Where a search found its text: the byte offset in the searched text and the length in bytes
// of what it matched there; Offset is npos when nothing matched.
struct TextMatch {
    static constexpr std::size_t npos = std::string_view::npos;
    std::size_t Offset = npos;
    std::size_t Length = 0;
    bool Found() const { return Offset != npos; }
};

// The first place at or after byte `from` (a character's start) where `what` stands in `text`,
// the two compared folded. An empty `what` stands at `from`.
TextMatch FindFoldedText(std::string_view text, std::string_view what, std::size_t from = 0);
// The last place where `what` stands in `text` ending at or before byte `end`.
TextMatch FindLastFoldedText(std::string_view text, std::string_view what, std::size_t end);
