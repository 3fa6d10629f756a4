#include <gtest/gtest.h>

#include "core/CodePage.h"

namespace {

// Texts are counted and cut by characters: a UTF-8 sequence is one, and so is a byte that
// starts none, read as its Windows-1252 character (a lone 0x93 never sticks to its neighbour).
TEST(CodePage, CharactersAreCountedCutAndReadWhole)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t characters;
        std::size_t bytesOfFirstTwo;
        char32_t first;
        std::size_t bytesOfFirst;
    };
    const Case cases[] = {
        {"plain", "Zoe", 3, 2, U'Z', 1},
        {"a two-byte letter", "\xC3\xBC" "ber", 4, 3, U'\u00FC', 2},
        {"the code page's quotes and euro", "\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC", 5, 4, U'\u201C', 3},
        {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", 2, 6, U'\u65E5', 3},
        {"outside the basic plane", "\xF0\x9F\x8E\xB2x", 2, 5, U'\U0001F3B2', 4},
        {"a lone code page byte", "\x93Q\x94", 3, 2, U'\u201C', 1},
        {"a sequence cut short", "\xE2\x82", 2, 2, U'\u00E2', 1},
        {"empty", "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharacterCount(c.text), c.characters);
        EXPECT_EQ(ByteOffsetOfCharacter(c.text, 2), c.bytesOfFirstTwo);
        EXPECT_EQ(FirstCharacters(c.text, 2), c.text.substr(0, c.bytesOfFirstTwo));
        EXPECT_EQ(ByteOffsetOfCharacter(c.text, c.characters + 5), c.text.size());
        std::size_t length = 0;
        EXPECT_EQ(FirstCharacter(c.text, length), c.first);
        EXPECT_EQ(length, c.bytesOfFirst);
    }
}

// Every byte of the code page names one character and comes back from it; characters it lacks
// have no byte.
TEST(CodePage, EveryByteRoundTrips)
{
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        const std::string text = Utf8FromWindows1252(std::string(1, static_cast<char>(code)));
        std::size_t length = 0;
        EXPECT_EQ(Windows1252CodeOf(FirstCharacter(text, length)), code);
        EXPECT_EQ(length, text.size());
    }
    for (char32_t lacking : {U'\u0080', U'\u009E', U'\u0130', U'\u65E5', U'\U0001F3B2'}) EXPECT_EQ(Windows1252CodeOf(lacking), -1);
}

}  // namespace
