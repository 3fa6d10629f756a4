#include <gtest/gtest.h>

#include <string>

#include "core/LetterCase.h"

namespace {

// Each character folds to the one form all its cases share: the code page's letters, letters
// of every script, the characters whose folded form is another kind (the Kelvin sign, the micro
// sign), and none of the characters that have no simple folding (İ, ß) or no case at all.
TEST(LetterCase, EveryCharacterFoldsToTheFormItsCasesShare)
{
    struct Case {
        const char* Name;
        char32_t Character, Folded;
    };
    const Case cases[] = {
        {"A", U'A', U'a'},
        {"Z", U'Z', U'z'},
        {"a digit", U'7', U'7'},
        {"À, the code page's first capital", U'\u00C0', U'\u00E0'},
        {"Þ, its last", U'\u00DE', U'\u00FE'},
        {"× between them", U'\u00D7', U'\u00D7'},
        {"÷ between the small ones", U'\u00F7', U'\u00F7'},
        {"ß", U'\u00DF', U'\u00DF'},
        {"Š", U'\u0160', U'\u0161'},
        {"Œ", U'\u0152', U'\u0153'},
        {"Ž", U'\u017D', U'\u017E'},
        {"Ÿ, whose small form is in another block", U'\u0178', U'\u00FF'},
        {"µ, the micro sign", U'\u00B5', U'\u03BC'},
        {"Ā, first of a run of pairs", U'\u0100', U'\u0101'},
        {"ā, its small form", U'\u0101', U'\u0101'},
        {"Į, last of that run", U'\u012E', U'\u012F'},
        {"İ, which has only a full folding", U'\u0130', U'\u0130'},
        {"ı", U'\u0131', U'\u0131'},
        {"Ǆ and ǅ fold alike", U'\u01C4', U'\u01C6'},
        {"ǅ", U'\u01C5', U'\u01C6'},
        {"Σ", U'\u03A3', U'\u03C3'},
        {"ς, the final sigma", U'\u03C2', U'\u03C3'},
        {"Ж", U'\u0416', U'\u0436'},
        {"Ё", U'\u0401', U'\u0451'},
        {"Ա", U'\u0531', U'\u0561'},
        {"ẞ", U'\u1E9E', U'\u00DF'},
        {"the Kelvin sign", U'\u212A', U'k'},
        {"the Ohm sign", U'\u2126', U'\u03C9'},
        {"Ⓐ", U'\u24B6', U'\u24D0'},
        {"Ａ, full width", U'\uFF21', U'\uFF41'},
        {"ꭰ, a Cherokee small letter, folds to the capital", U'\uAB70', U'\u13A0'},
        {"Ꭰ", U'\u13A0', U'\u13A0'},
        {"𐐀, Deseret, outside the basic plane", U'\U00010400', U'\U00010428'},
        {"𞤀, Adlam, the last script with case", U'\U0001E900', U'\U0001E922'},
        {"日", U'\u65E5', U'\u65E5'},
        {"€", U'\u20AC', U'\u20AC'},
        {"the last code point", U'\U0010FFFF', U'\U0010FFFF'},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<std::uint32_t>(FoldedCharacter(c.Character)), static_cast<std::uint32_t>(c.Folded)) << c.Name;
}

TEST(LetterCase, TextsFoldCharacterByCharacter)
{
    EXPECT_EQ(FoldedCase("J\xC3\x9CRGEN & Co"), "j\xC3\xBCrgen & co");   // JÜRGEN & Co
    EXPECT_EQ(FoldedCase("\xF0\x90\x90\x80x"), "\xF0\x90\x90\xA8x");      // 𐐀x: four bytes both
    EXPECT_EQ(FoldedCase("\xE2\x84\xAA"), "k");                           // the Kelvin sign
    EXPECT_EQ(FoldedCase("\xDCRGEN"), "\xC3\xBCrgen");                    // a Windows-1252 Ü byte
    EXPECT_EQ(FoldedCase(""), "");
    EXPECT_EQ(LowerCase("J\xC3\x9CRGEN.CRP"), "j\xC3\x9Crgen.crp");       // A..Z alone

    EXPECT_TRUE(SameFoldedText("J\xC3\xBCrgen", "J\xC3\x9CRGEN"));
    EXPECT_TRUE(SameFoldedText("\xE2\x84\xAA", "K"));
    EXPECT_TRUE(SameFoldedText("", ""));
    EXPECT_FALSE(SameFoldedText("J\xC3\xBCrgen", "JURGEN"));
    EXPECT_FALSE(SameFoldedText("ab", "abc"));
    EXPECT_FALSE(SameFoldedText("abc", "ab"));
}

// A search gives where the match stands in the searched text and how many of its bytes it
// covers, which folding may change: ẞ (three bytes) folds to ß (two), the Kelvin sign (three)
// to k (one), so a match after them stands further on than in the folded text.
TEST(LetterCase, ASearchGivesTheMatchsPlaceAndLengthInTheTextItself)
{
    const std::string text = "\xE1\xBA\x9E \xE2\x84\xAA J\xC3\xBCrgen, j\xC3\xBCrgen";   // ẞ K Jürgen, jürgen
    const std::size_t first = 8, second = 17;
    struct Case {
        const char* Name;
        std::string What;
        std::size_t From;
        std::size_t Offset, Length;
    };
    const std::size_t none = TextMatch::npos;
    const Case forward[] = {
        {"a name in capitals", "J\xC3\x9CRGEN", 0, first, 7},
        {"from inside the first", "J\xC3\x9CRGEN", first + 1, second, 7},
        {"from the second", "J\xC3\x9CRGEN", second, second, 7},
        {"past the second", "J\xC3\x9CRGEN", second + 1, none, 0},
        {"the Kelvin sign as k", "k", 0, 4, 3},
        {"ß finds ẞ", "\xC3\x9F", 0, 0, 3},
        {"u is not ü", "JURGEN", 0, none, 0},
        {"nothing stands at the start", "", 0, 0, 0},
        {"beyond the text", "", text.size() + 1, none, 0},
        {"an ASCII text in another case", "GEN, J", 0, 12, 6},
    };
    for (const Case& c : forward) {
        const TextMatch m = FindFoldedText(text, c.What, c.From);
        EXPECT_EQ(m.Offset, c.Offset) << c.Name;
        EXPECT_EQ(m.Length, c.Length) << c.Name;
    }
    const TextMatch ascii = FindFoldedText("Roll #12: Bets", "ROLL #1");
    EXPECT_EQ(ascii.Offset, 0u);
    EXPECT_EQ(ascii.Length, 7u);
    EXPECT_FALSE(FindFoldedText("Roll", "ROLLS").Found());

    const Case backward[] = {
        {"the last", "J\xC3\x9CRGEN", text.size(), second, 7},
        {"ending before the second's end", "J\xC3\x9CRGEN", text.size() - 1, first, 7},
        {"ending at the first's end", "J\xC3\x9CRGEN", first + 7, first, 7},
        {"ending inside a character", "\xE2\x84\xAA", 6, none, 0},
        {"the Kelvin sign, ending after it", "k", 7, 4, 3},
        {"before any", "J\xC3\x9CRGEN", first + 6, none, 0},
    };
    for (const Case& c : backward) {
        const TextMatch m = FindLastFoldedText(text, c.What, c.From);
        EXPECT_EQ(m.Offset, c.Offset) << c.Name;
        EXPECT_EQ(m.Length, c.Length) << c.Name;
    }
}

}  // namespace
