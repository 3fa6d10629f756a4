// Names as users type them, for the readers of texts from files: as this program writes them
// (UTF-8) and as an older program wrote them (one byte a character, Windows-1252), where the
// code page has every character of the name.
#pragma once

#include <string>
#include <vector>

struct UserName {
    const char* Utf8;
    const char* Windows1252;   // nullptr: the code page lacks a character of it
};

inline const std::vector<UserName>& UserNames()
{
    static const std::vector<UserName> names = {
        {"J\xC3\xBCrgen", "J\xFCrgen"},                                       // Jürgen
        {"\xC4\xB0lkay", nullptr},                                            // İlkay
        {"Zo\xC3\xAB & Co", "Zo\xEB & Co"},                                   // Zoë & Co
        {"\xE6\x97\xA5\xE6\x9C\xAC", nullptr},                                // 日本
        {"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC", "\x93Q\x94 \x80"},         // “Q” €
    };
    return names;
}

// How a file's texts were written.
enum class TextBytes { Utf8, Windows1252 };
inline const char* TextBytesName(TextBytes kind) { return kind == TextBytes::Utf8 ? "UTF-8" : "Windows-1252"; }

// The names a file of that kind can hold, in its bytes, each with its UTF-8 text.
struct NameInFile {
    std::string Bytes;
    std::string Utf8;
};
inline std::vector<NameInFile> NamesAs(TextBytes kind)
{
    std::vector<NameInFile> names;
    for (const UserName& n : UserNames()) {
        if (kind == TextBytes::Utf8) names.push_back({n.Utf8, n.Utf8});
        else if (n.Windows1252 != nullptr) names.push_back({n.Windows1252, n.Utf8});
    }
    return names;
}

// The kinds of text file another editor or an older program leaves: UTF-8, UTF-8 after a
// byte-order mark, and Windows-1252.
struct TextFileKind {
    const char* Name;
    TextBytes Bytes;
    const char* Start;   // what stands before the text
};
inline const std::vector<TextFileKind>& TextFileKinds()
{
    static const std::vector<TextFileKind> kinds = {
        {"UTF-8", TextBytes::Utf8, ""},
        {"UTF-8 after a byte-order mark", TextBytes::Utf8, "\xEF\xBB\xBF"},
        {"Windows-1252", TextBytes::Windows1252, ""},
    };
    return kinds;
}
