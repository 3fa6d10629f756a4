// NormalizeScriptLine: one script line -> its canonical spacing.
//   "If x>=5 Then Bet 5"  ->  "If x >= 5 Then Bet 5"      "b=2^-2"  ->  "b = 2 ^ -2"
//   "5 - -3" -> "5 + 3"     "a > < b" -> "a <> b"     "End If" -> "Endif"
// Quoted text and the comment are never changed; the indentation stays; no trailing blank.
#include "autobet/compiler/LineNormalizer.h"

#include <cstring>

#include "autobet/compiler/CompilerCommon.h"

namespace {

bool IsOperator(char c) { return c != '\0' && std::strchr("()=^*/\\+-<>&", c) != nullptr; }
bool IsSeparator(char c) { return IsOperator(c) || c == '$' || c == ':' || c == ';' || c == ','; }

bool EndsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool EndsWithNoCase(const std::string& s, std::string_view tail)
{
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char a = s[s.size() - tail.size() + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != tail[i]) return false;
    }
    return true;
}

bool OnlyBlanks(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void TrimRight(std::string& s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Pass 1: one blank around operators and separators, single blanks elsewhere.
std::string SpaceLine(const std::string& line)
{
    std::string out;
    out.reserve(line.size() * 2);
    bool inQuote = false;
    bool inComment = false;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char ch = line[i];
        const char next = i + 1 < n ? line[i + 1] : '\0';
        // A separator or a closing quote takes one blank after it unless one follows.
        auto writeSpaced = [&](char c) {
            out += c;
            if (next != '\0' && next != ' ') out += ' ';
        };
        if (inComment) { out += ch; continue; }
        if (inQuote) {
            if (ch == '"') { inQuote = false; writeSpaced(ch); }
            else out += ch;
            continue;
        }
        if (ch == '"') {
            if (!OnlyBlanks(out) && out.back() != ' ') out += ' ';
            out += ch;
            inQuote = true;
            continue;
        }
        if (ch == '\'') {
            if (!out.empty() && !OnlyBlanks(out) && out.back() != ' ') out += ' ';
            out += ch;
            inComment = true;
            continue;
        }
        if (ch == ':') {
            std::string trimmed = out;
            TrimRight(trimmed);
            if (!trimmed.empty() && trimmed.back() == ':') continue;
            if (!out.empty() && out.back() != ' ') out += ' ';
            writeSpaced(ch);
            continue;
        }
        if (!OnlyBlanks(out)) {
            if (ch == ' ' && out.back() == ' ') continue;
            if (IsOperator(ch) && out.back() != ' ') out += ' ';
        }
        if (IsSeparator(ch)) writeSpaced(ch);
        else out += ch;
    }
    if (inQuote) out += '"';
    TrimRight(out);
    out += ' ';
    return out;
}

// Pass 2: numbers in their general form, word by word.
std::string RewriteNumbers(const std::string& line)
{
    std::string out;
    out.reserve(line.size() + 8);
    bool inQuote = false;
    bool inComment = false;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        std::string word = line.substr(start, end - start);
        if (!inComment) {
            if (!inQuote && !word.empty() && word[0] == '\'') {
                inComment = true;
            } else {
                for (char c : word)
                    if (c == '"') inQuote = !inQuote;
                if (!inQuote && word.find('"') == std::string::npos) {
                    if (auto value = ReadNumber(word)) {
                        word = FormatGeneralNumber(*value);
                    } else if (word.size() > 1 && word.back() == ',') {
                        if (auto v = ReadNumber(std::string_view(word).substr(0, word.size() - 1)))
                            word = FormatGeneralNumber(*v) + ",";
                    }
                }
            }
        }
        out += word;
        out += ' ';
        if (end == line.size()) break;
        start = end + 1;
    }
    return out;
}

// Does the blank before an opening bracket stay? After a keyword or an operator, yes.
bool KeepsBlankBeforeBracket(const std::string& out)
{
    static constexpr std::string_view Words[] = {"do", "or", "if", "xor", "and", "wend", "else",
                                                 "then", "when", "while", "elseif"};
    for (std::string_view w : Words) {
        std::string exact(w);
        exact += ' ';
        if (out.size() == exact.size() && EndsWithNoCase(out, exact)) return true;
        std::string between = " " + exact;
        if (EndsWithNoCase(out, between)) return true;
    }
    if (out.size() >= 2) {
        const char before = out[out.size() - 2];
        if (std::strchr("=:^*/\\+-<>&", before) != nullptr) return true;
    }
    return false;
}

// Pass 3: attached minus signs, double signs, two-character comparisons, name(…)
// brackets, and the joined words goto and endif.
std::string JoinSigns(const std::string& line)
{
    std::string out;
    out.reserve(line.size());
    bool inQuote = false;
    bool inComment = false;
    for (char c : line) {
        if (inComment) { out += c; continue; }
        if (inQuote) {
            out += c;
            if (c == '"') inQuote = false;
            continue;
        }
        bool drop = false;
        if (!OnlyBlanks(out)) {
            // 1. A minus after an operator, a bracket or at the start sticks to what follows.
            if (c == ' ' && !out.empty() && out.back() == '-') {
                if (EndsWith(out, "= -") || EndsWith(out, "  -") || EndsWith(out, " (-") ||
                    EndsWith(out, "( -") || EndsWith(out, "^ -") || EndsWith(out, "* -") ||
                    EndsWith(out, "/ -") || EndsWith(out, "\\ -") || out == "-" ||
                    (out.size() == 2 && (out == "(-" || out == " -")))
                    drop = true;
            }
            // 2. Pairs of signs and operators (every one of them follows a blank).
            if (!drop && out.size() >= 2 && out.back() == ' ') {
                if (c == '-' && EndsWith(out, "- ")) {
                    out.resize(out.size() - 2);
                    c = '+';
                } else if (c == '-' && EndsWith(out, "+ ")) {
                    out.resize(out.size() - 2);
                }
                if (c == '+') {
                    if (out.size() >= 2 && out.back() == ' ' &&
                        std::strchr("<=>^*/+-\\", out[out.size() - 2]) != nullptr) {
                        out.pop_back();
                        drop = true;
                    }
                } else if (out.size() >= 2) {
                    if (EndsWith(out, "$ ") && c >= '0' && c <= '9') {
                        out.pop_back();
                    } else if ((EndsWith(out, "< ") && c == '=') || (EndsWith(out, "> ") && c == '=') ||
                               (EndsWith(out, "= ") && c == '>') || (EndsWith(out, "< ") && c == '>') ||
                               (EndsWith(out, "= ") && c == '<')) {
                        out.pop_back();
                    } else if (EndsWith(out, "> ") && c == '<') {
                        out.resize(out.size() - 2);
                        out += '<';
                        c = '>';
                    } else if (c == '(' && out.back() == ' ') {
                        if (!KeepsBlankBeforeBracket(out)) out.pop_back();
                    }
                }
            }
            // 3. No blank inside brackets or before a separator.
            if (!drop) {
                if (c == ' ' && !out.empty() && out.back() == '(') drop = true;
                else if ((c == ')' || c == ';' || c == ',') && !out.empty() && out.back() == ' ')
                    out.pop_back();
            }
        }
        // 4. "go to" and "end if" become one word.
        if (!drop) {
            if (out.size() > 3 && (c == 'o' || c == 'O') && EndsWithNoCase(out, "go t")) {
                out.resize(out.size() - 2);
                out += "to";
                drop = true;
            } else if (out.size() > 4 && (c == 'f' || c == 'F') && EndsWithNoCase(out, "end i")) {
                out.resize(out.size() - 2);
                out += "if";
                drop = true;
            }
        }
        if (drop) continue;
        out += c;
        if (c == '"') inQuote = true;
        else if (c == '\'') inComment = true;
    }
    TrimRight(out);
    return out;
}

}  // namespace

void NormalizeScriptLine(std::string& line)
{
    line = JoinSigns(RewriteNumbers(SpaceLine(line)));
}
