/*
 * Folds and compares text one character at a time; FirstCharacter reports how many bytes each
 * character took, and the loops step on by that. Searches that meet non-ASCII text run on arrays
 * of folded characters, and MatchOf turns the index found back into bytes of the unfolded text.
 * FindFoldedText skips the arrays when both texts are ASCII, where a byte is a character.
 */
#include "core/LetterCase.h"

#include <algorithm>
#include <vector>

#include "core/CaseFoldingTable.h"
#include "core/CodePage.h"

namespace {

char AsciiFolded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text's characters folded, with the byte at which each starts (and the text's size last).
struct FoldedCharacters {
    std::u32string Characters;
    std::vector<std::size_t> Starts;
};

FoldedCharacters FoldCharacters(std::string_view text)
{
    FoldedCharacters folded;
    folded.Characters.reserve(text.size());
    folded.Starts.reserve(text.size() + 1);
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        folded.Starts.push_back(i);
        folded.Characters.push_back(FoldedCharacter(FirstCharacter(text.substr(i), length)));
    }
    // The closing entry lets MatchOf read Starts[first + count] for a match that runs to the end
    // of the text.
    folded.Starts.push_back(text.size());
    return folded;
}

// The index of the character that starts at byte `offset` (the first one after it when it
// falls inside one).
std::size_t CharacterAt(const FoldedCharacters& folded, std::size_t offset)
{
    return static_cast<std::size_t>(std::lower_bound(folded.Starts.begin(), folded.Starts.end(), offset) - folded.Starts.begin());
}

TextMatch MatchOf(const FoldedCharacters& folded, std::size_t first, std::size_t count)
{
    if (first == std::u32string::npos) return {};
    return {folded.Starts[first], folded.Starts[first + count] - folded.Starts[first]};
}

}  // namespace

std::string LowerCase(std::string text)
{
    for (char& c : text) c = AsciiFolded(c);
    return text;
}

char32_t FoldedCharacter(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    // Finds the first run that starts beyond c, so only the run before it can hold c. This needs
    // CaseFoldingRuns sorted by First.
    const auto run = std::upper_bound(CaseFoldingRuns.begin(), CaseFoldingRuns.end(), c,
                                      [](char32_t code, const CaseFoldingRun& r) { return code < r.First; });
    if (run == CaseFoldingRuns.begin()) return c;
    const CaseFoldingRun& r = *(run - 1);
    // A run with First 0x100 and Step 2 folds 0x100 and 0x102 but leaves 0x101 as it is.
    if (c > r.Last || (c - r.First) % r.Step != 0) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + r.Distance);
}

std::string FoldedCase(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            folded += AsciiFolded(text[i]);
            length = 1;
        } else {
            AppendUtf8(folded, FoldedCharacter(FirstCharacter(text.substr(i), length)));
        }
    }
    return folded;
}

bool SameFoldedText(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    for (std::size_t la = 0, lb = 0; i < a.size() && j < b.size(); i += la, j += lb)
        if (FoldedCharacter(FirstCharacter(a.substr(i), la)) != FoldedCharacter(FirstCharacter(b.substr(j), lb))) return false;
    // Both texts must be used up together: "ab" against "abc" leaves the loop with no difference
    // found, yet is not the same.
    return i == a.size() && j == b.size();
}

TextMatch FindFoldedText(std::string_view text, std::string_view what, std::size_t from)
{
    if (from > text.size()) return {};
    if (IsAscii(text) && IsAscii(what)) {
        const auto at = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), what.begin(), what.end(),
                                    [](char x, char y) { return AsciiFolded(x) == AsciiFolded(y); });
        // An empty `what` searched from the end of the text also yields text.end(), and that is a
        // match.
        if (at == text.end() && !what.empty()) return {};
        return {static_cast<std::size_t>(at - text.begin()), what.size()};
    }
    const FoldedCharacters hay = FoldCharacters(text);
    const std::u32string wanted = FoldCharacters(what).Characters;
    return MatchOf(hay, hay.Characters.find(wanted, CharacterAt(hay, from)), wanted.size());
}

TextMatch FindLastFoldedText(std::string_view text, std::string_view what, std::size_t end)
{
    end = std::min(end, text.size());
    const FoldedCharacters hay = FoldCharacters(text);
    const std::u32string wanted = FoldCharacters(what).Characters;
    // The characters wholly before `end`.
    std::size_t before = CharacterAt(hay, end);
    // CharacterAt rounds up, so an `end` inside a character steps back: in "aü" with end 2 only
    // the "a" counts.
    if (before < hay.Characters.size() + 1 && hay.Starts[before] > end) --before;
    // Keeps the unsigned subtraction below from wrapping round.
    if (wanted.size() > before) return {};
    return MatchOf(hay, hay.Characters.rfind(wanted, before - wanted.size()), wanted.size());
}
