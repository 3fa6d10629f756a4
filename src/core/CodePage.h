// Text from files of the older single-byte kind. The program writes and reads UTF-8; files
// that other writers made hold one byte a character in the Windows-1252 code page. A text
// that is not valid UTF-8 is taken as Windows-1252, so that every name and path reads as it
// was written.
#pragma once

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
