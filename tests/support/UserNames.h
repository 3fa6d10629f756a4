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

// Names and the same names as a user types them in the other letters' case, for the searches and
// comparisons that ignore case: Latin letters of Windows-1252 (ü, ë, Š, Œ, Ž, Ÿ), letters outside
// it (İ, Greek, Cyrillic), texts without case (日本, “Q” €'s marks), both ways round.
struct NameInOtherCase {
    const char* Text;
    const char* Typed;
};
inline const std::vector<NameInOtherCase>& NamesInOtherCase()
{
    static const std::vector<NameInOtherCase> names = {
        {"J\xC3\xBCrgen", "J\xC3\x9CRGEN"},                                             // Jürgen, JÜRGEN
        {"\xC4\xB0lkay", "\xC4\xB0LKAY"},                                               // İlkay, İLKAY
        {"Zo\xC3\xAB & Co", "ZO\xC3\x8B & CO"},                                         // Zoë & Co, ZOË & CO
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},                       // 日本
        {"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC", "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC"},   // “Q” €, “q” €
        {"JOS\xC3\x89", "jos\xC3\xA9"},                                                // JOSÉ, josé
        {"\xC5\xA0koda \xC5\x92uvre \xC5\xBD\xC3\xAD\xC5\xBE" "ala \xC5\xB8ves",         // Škoda Œuvre Žížala Ÿves
         "\xC5\xA1KODA \xC5\x93UVRE \xC5\xBE\xC3\x8D\xC5\xBD" "ALA \xC3\xBFVES"},      // šKODA œUVRE žÍŽALA ÿVES
        {"\xCE\xA3\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82",         // Σωκράτης
         "\xCE\xA3\xCE\xA9\xCE\x9A\xCE\xA1\xCE\x86\xCE\xA4\xCE\x97\xCE\xA3"},         // ΣΩΚΡΆΤΗΣ
        {"\xD0\x96\xD1\x83\xD1\x80\xD0\xB0\xD0\xB2\xD0\xBB\xD1\x91\xD0\xB2",         // Журавлёв
         "\xD0\x96\xD0\xA3\xD0\xA0\xD0\x90\xD0\x92\xD0\x9B\xD0\x81\xD0\x92"},         // ЖУРАВЛЁВ
    };
    return names;
}

// Characters whose folded form has other bytes than their own, to stand before a name: ẞ (three
// bytes) folds to ß (two), the Kelvin sign (three) to k (one).
inline const char* BytesChangeUnderFolding() { return "\xE1\xBA\x9E \xE2\x84\xAA "; }
