// A script as the program keeps it: lines 1..n, each with its block depth and highlight band,
// so that a line's text, depth and band can never fall out of step. Element 0 holds no line;
// an empty script is the vector of element 0 alone (a vector of no elements counts as empty
// too). The seats' scripts, the editor's working copy and the script files all use it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ScriptLine {
    std::string Text;
    std::int32_t Depth = 0;      // block nesting as the compiler's block pass last left it
    std::int32_t Band = 0;       // highlight band of the script view

    ScriptLine() = default;
    ScriptLine(std::string text) : Text(std::move(text)) {}      // NOLINT: a line from its text
    ScriptLine(const char* text) : Text(text) {}                 // NOLINT
};

using ScriptText = std::vector<ScriptLine>;

// Number of lines (the upper bound); 0 for an empty script.
inline std::int32_t LineCount(const ScriptText& text)
{
    return text.size() <= 1 ? 0 : static_cast<std::int32_t>(text.size() - 1);
}

// The empty script (element 0 only) and the editor's one empty line (elements 0 and 1).
inline ScriptText EmptyScriptText() { return ScriptText(1); }
inline ScriptText OneEmptyLine() { return ScriptText(2); }

// Lines 1..n from plain texts (depth and band 0), and the texts of lines 1..n.
inline ScriptText ScriptTextOf(const std::vector<std::string>& lines)
{
    ScriptText text;
    text.reserve(lines.size() + 1);
    text.emplace_back();
    for (const std::string& line : lines) text.emplace_back(line);
    return text;
}

inline std::vector<std::string> LineTextsOf(const ScriptText& text)
{
    std::vector<std::string> lines;
    if (text.size() > 1) lines.reserve(text.size() - 1);
    for (std::size_t i = 1; i < text.size(); ++i) lines.push_back(text[i].Text);
    return lines;
}

// Where the Auto-Bet window stood in a script: the first line shown (vertical scroll value,
// from 1), the columns scrolled out at the left, and the selection: anchor (SelStartX,
// SelStartY) and caret (SelEndX, SelEndY), columns from 0 and lines from 1.
struct ScriptViewState {
    std::int32_t TopLine = 1;
    std::int32_t LeftColumn = 0;
    std::int32_t SelStartX = 0;
    std::int32_t SelEndX = 0;
    std::int32_t SelStartY = 1;
    std::int32_t SelEndY = 1;

    friend bool operator==(const ScriptViewState&, const ScriptViewState&) = default;
};

// Columns count characters (a UTF-8 sequence is one); these move between a column and the
// byte offset in a line's text. A column past the end gives the text's length.
inline std::size_t ByteOffsetOfColumn(const std::string& text, std::int32_t column)
{
    std::size_t at = 0;
    for (std::int32_t c = 0; c < column && at < text.size(); ++c) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

inline std::int32_t ColumnCount(const std::string& text)
{
    std::int32_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
