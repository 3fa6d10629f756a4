/*
 * Converts text between UTF-8 and Windows-1252, and counts and cuts UTF-8 text by characters.
 * Reading rests on DecodeAt, which reports a bad sequence through a length of 0. Validation and
 * conversion to Windows-1252 stop at such a byte, while the counting and cutting functions step
 * over it as one character, so their loops move forward on any input.
 */
#include "core/CodePage.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,   // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,   // 98..9F
};

// Outside 0x80..0x9F the byte is its own code point: 0xE9 gives U+00E9, while 0x80 gives U+20AC
// from the table.
char32_t CodePointOf(std::uint8_t byte) { return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : byte; }

// The code point at text[i] and its length in bytes; 0 for a length when it is no valid
// UTF-8 sequence (overlong forms, surrogates and values past U+10FFFF included).
char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t& length)
{
    // The caller guarantees i < text.size(). The cast matters where char is signed: bytes from
    // 0x80 up would be negative and pass as ASCII.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    length = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    std::size_t n = 0;
    char32_t c = 0, least = 0;
    // c starts with the payload bits of the lead byte, and least is the smallest code point that
    // needs n bytes. A continuation byte or a lead from 0xF8 up matches no pattern and fails.
    if ((lead & 0xE0) == 0xC0) n = 2, c = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) n = 3, c = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) n = 4, c = lead & 0x07, least = 0x10000;
    else return 0;
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC runs 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // C0 80, for example, decodes to 0, below the least of 0x80, and is refused as overlong.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    // Set only after all the checks, so every failing return leaves the length at 0.
    length = n;
    return c;
}

// The bytes of the character at text[i]: its UTF-8 sequence, or the one byte that starts none.
std::size_t CharacterLengthAt(std::string_view text, std::size_t i)
{
    if (static_cast<std::uint8_t>(text[i]) < 0x80) return 1;   // plain ASCII needs no decoding
    std::size_t length = 0;
    DecodeAt(text, i, length);
    return length == 0 ? 1 : length;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        DecodeAt(text, i, length);
        // Leaving here also keeps the loop from standing still, since i advances by length.
        if (length == 0) return false;
    }
    return true;
}

std::string Utf8FromWindows1252(std::string_view bytes)
{
    std::string out;
    // Only a first guess at the size: a byte can grow to three, as 0x80 does, and the string then
    // enlarges itself.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char b : bytes) AppendUtf8(out, CodePointOf(static_cast<std::uint8_t>(b)));
    return out;
}

std::string TextFromFileBytes(std::string_view bytes)
{
    // One bad sequence is enough to have the whole text read as Windows-1252, including parts that
    // are valid UTF-8.
    return IsValidUtf8(bytes) ? std::string(bytes) : Utf8FromWindows1252(bytes);
}

bool Windows1252FromUtf8(std::string_view text, std::string& bytes)
{
    bytes = Windows1252PrefixOf(text, text.size());
    // Each converted character gives exactly one byte, so equal counts mean that nothing was cut
    // off. On false, bytes still holds the part before the first character that failed.
    return bytes.size() == CharacterCount(text);
}

int Windows1252CodeOf(char32_t c)
{
    // U+0080..U+009F are left to the table search, as those byte values mostly stand for other
    // characters: U+0081 is found there, U+0080 is not and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t k = 0; k < High.size(); ++k)
        if (High[k] == c) return static_cast<int>(0x80 + k);
    return -1;
}

std::string Windows1252PrefixOf(std::string_view text, std::size_t limit)
{
    std::string bytes;
    for (std::size_t i = 0, length = 0; i < text.size() && bytes.size() < limit; i += length) {
        const char32_t c = DecodeAt(text, i, length);
        // Failure is judged by length, not by c, because a valid U+0000 also decodes to 0.
        const int code = length == 0 ? -1 : Windows1252CodeOf(c);
        if (code < 0) break;
        bytes += static_cast<char>(code);
    }
    return bytes;
}

char32_t FirstCharacter(std::string_view text, std::size_t& length)
{
    length = 0;
    if (text.empty()) return 0;
    const char32_t c = DecodeAt(text, 0, length);
    if (length != 0) return c;
    length = 1;
    return CodePointOf(static_cast<std::uint8_t>(text[0]));
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterLengthAt(text, i)) ++count;
    return count;
}

std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    // Stops at the end of the text when n is too large, so the offset never exceeds text.size().
    for (; n > 0 && i < text.size(); --n) i += CharacterLengthAt(text, i);
    return i;
}

// The view shares the memory of text, which must outlive it.
std::string_view FirstCharacters(std::string_view text, std::size_t n) { return text.substr(0, ByteOffsetOfCharacter(text, n)); }
