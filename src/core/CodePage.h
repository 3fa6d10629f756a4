// Text from files of the older single-byte kind. The program writes and reads UTF-8; files
// that other writers made hold one byte a character in the Windows-1252 code page. A text
// that is not valid UTF-8 is taken as Windows-1252, so that every name and path reads as it
// was written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);

// Every byte as its Windows-1252 character, in UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
std::string Utf8FromWindows1252(std::string_view bytes);

// The text itself when it is valid UTF-8, else its bytes read as Windows-1252.
std::string TextFromFileBytes(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text; false when a character has none.
bool Windows1252FromUtf8(std::string_view text, std::string& bytes);

// A character's byte in Windows-1252, -1 when the code page has none.
int Windows1252CodeOf(char32_t c);
// The Windows-1252 bytes of the text's first characters, as many as the code page holds
// (up to the first it lacks) and at most limit of them.
std::string Windows1252PrefixOf(std::string_view text, std::size_t limit);

// Texts in memory are UTF-8 and are counted and cut by characters. A byte that starts no valid
// UTF-8 sequence (a text that reached memory by some other road) is one character, the one it
// stands for in Windows-1252.
std::size_t CharacterCount(std::string_view text);
// The byte at which character n (counted from 0) starts; the text's size when n is at or past
// its end.
std::size_t ByteOffsetOfCharacter(std::string_view text, std::size_t n);
// The first n characters of the text (all of it when it has no more).
std::string_view FirstCharacters(std::string_view text, std::size_t n);
// The code point of the text's first character, and its length in bytes (0 for an empty text).
char32_t FirstCharacter(std::string_view text, std::size_t& length);
// The character's UTF-8 bytes appended to out (a code point up to U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);
