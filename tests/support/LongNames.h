// File names as long as one folder entry allows (255 bytes), for the save roads that write
// through a temporary file beside their target: plain letters, two-byte letters, three-byte
// signs whose sequences straddle any fixed cut, and 237 bytes, the shortest that a temporary
// name made by adding to the whole name would not fit.
#pragma once

#include <string>
#include <vector>

struct LongName {
    const char* what;
    std::string name;
};

inline std::string RepeatText(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Each name ends with the extension given (at most four bytes, dot included).
inline std::vector<LongName> LongFileNames(const std::string& extension)
{
    const int room = 255 - static_cast<int>(extension.size());
    return {
        {"255 plain letters", RepeatText("a", room) + extension},
        {"two-byte letters", RepeatText("\xC3\xBC", (room - 1) / 2) + RepeatText("a", 1 + (room - 1) % 2) + extension},
        {"three-byte signs", RepeatText("\xE2\x82\xAC", (room - 2) / 3) + RepeatText("b", 2 + (room - 2) % 3) + extension},
        {"237 bytes", RepeatText("c", 237 - static_cast<int>(extension.size())) + extension},
    };
}
