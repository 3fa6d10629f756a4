// NormalizeScriptLine: one script line -> its canonical spacing.
//   "If x>=5 Then Bet 5"  ->  "If x >= 5 Then Bet 5"      "b=2^-2"  ->  "b = 2 ^ -2"
//   "5 - -3" -> "5 + 3"     "a > < b" -> "a <> b"     "End If" -> "Endif"
// Quoted text and the comment are never changed; the indentation stays; no trailing blank.
#include "autobet/compiler/LineNormalizer.h"

#include <cstring>
#include <utility>

#include "autobet/compiler/CompilerCommon.h"

namespace {

// strchr also finds the terminating zero of its list, so '\0' has to be ruled out first.
bool IsOperator(char c) { return c != '\0' && std::strchr("()=^*/\\+-<>&", c) != nullptr; }
// Operators get a blank on both sides in SpaceLine, while '$', ';' and ',' get one after them
// only.
bool IsSeparator(char c) { return IsOperator(c) || c == '$' || c == ':' || c == ';' || c == ','; }

bool EndsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The tail must be given in lower case, since just the text's own letters are folded before
// comparing.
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

// True for an empty text as well. The passes use it to tell indentation from content, and to guard
// calls of back() on an empty text.
bool OnlyBlanks(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A line being rebuilt, with the typed bytes each of its bytes stands for.
struct TracedLine {
    // Text and From have the same length at all times; change them through the methods below,
    // which keep both in step.
    std::string Text;
    TypedOrigins From;

    void Put(char c, TypedBytes from = {})
    {
        Text += c;
        // A blank stands for no typed bytes, even when the caller passes some.
        From.push_back(c == ' ' ? TypedBytes{} : from);
    }
    void PopBack()
    {
        Text.pop_back();
        From.pop_back();
    }
    // Takes the last n bytes off and gives the typed bytes they stood for.
    TypedBytes TakeBack(std::size_t n)
    {
        // Has to be read before the two resizes cut these entries off.
        const TypedBytes taken = TypedBytesOf(From, From.size() - n, From.size());
        Text.resize(Text.size() - n);
        From.resize(From.size() - n);
        return taken;
    }
    void TrimRight()
    {
        while (!Text.empty() && Text.back() == ' ') PopBack();
    }
};

// Pass 1: one blank around operators and separators, single blanks elsewhere.
TracedLine SpaceLine(const std::string& line, const TypedOrigins& from)
{
    TracedLine traced;
    // A reference into traced, so the tests below see what Put has just written.
    const std::string& out = traced.Text;
    traced.Text.reserve(line.size() * 2);
    traced.From.reserve(line.size() * 2);
    bool inQuote = false;
    bool inComment = false;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char ch = line[i];
        const TypedBytes typed = from[i];
        const char next = i + 1 < n ? line[i + 1] : '\0';
        // A separator or a closing quote takes one blank after it unless one follows.
        auto writeSpaced = [&](char c) {
            traced.Put(c, typed);
            // A blank that follows in the line is copied by the loop itself, and at the end of the
            // line '\0' prevents a trailing one.
            if (next != '\0' && next != ' ') traced.Put(' ');
        };
        if (inComment) { traced.Put(ch, typed); continue; }
        if (inQuote) {
            if (ch == '"') { inQuote = false; writeSpaced(ch); }
            else traced.Put(ch, typed);
            continue;
        }
        if (ch == '"') {
            // OnlyBlanks comes first because out may still be empty; a quote that opens the line
            // keeps its indentation and gets no extra blank.
            if (!OnlyBlanks(out) && out.back() != ' ') traced.Put(' ');
            traced.Put(ch, typed);
            inQuote = true;
            continue;
        }
        if (ch == '\'') {
            if (!out.empty() && !OnlyBlanks(out) && out.back() != ' ') traced.Put(' ');
            traced.Put(ch, typed);
            inComment = true;
            continue;
        }
        if (ch == ':') {
            // A colon after a colon and blanks joins it: the one colon stands for both.
            const std::size_t last = out.find_last_not_of(' ');
            if (last != std::string::npos && out[last] == ':') {
                // The second colon of "a : : b" is not written. Its typed bytes go to the colon
                // already there, so both can still be traced.
                traced.From[last] = traced.From[last].With(typed);
                continue;
            }
            if (!out.empty() && out.back() != ' ') traced.Put(' ');
            writeSpaced(ch);
            continue;
        }
        // While only indentation has been written, blanks are copied one by one; afterwards a
        // second blank is skipped. "x>=5" leaves this pass as "x > = 5", and JoinSigns puts the
        // two signs together again.
        if (!OnlyBlanks(out)) {
            if (ch == ' ' && out.back() == ' ') continue;
            if (IsOperator(ch) && out.back() != ' ') traced.Put(' ');
        }
        if (IsSeparator(ch)) writeSpaced(ch);
        else traced.Put(ch, typed);
    }
    // An unclosed quote is closed at the end of the line, with a character that stands for no
    // typed bytes.
    if (inQuote) traced.Put('"');
    traced.TrimRight();
    traced.Put(' ');
    return traced;
}

// Pass 2: numbers in their general form, word by word.
TracedLine RewriteNumbers(const TracedLine& traced)
{
    const std::string& line = traced.Text;
    TracedLine out;
    out.Text.reserve(line.size() + 8);
    out.From.reserve(line.size() + 8);
    bool inQuote = false;
    bool inComment = false;
    std::size_t start = 0;
    // The word as it stands, or its first `typedBytes` bytes written as `number`.
    auto put = [&](std::size_t end, std::size_t typedBytes = 0, const std::string& number = {}) {
        std::size_t at = start;
        if (typedBytes > 0) {
            // Every character of the new number stands for the whole typed number: the "7" made of
            // "007" maps to all three bytes.
            const TypedBytes typed = TypedBytesOf(traced.From, start, start + typedBytes);
            for (char c : number) out.Put(c, typed);
            at += typedBytes;
        }
        for (; at < end; ++at) out.Put(line[at], traced.From[at]);
    };
    // An empty word between two blanks is written as nothing plus one blank, so the indentation
    // survives the splitting.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string_view word(line.data() + start, end - start);
        bool written = false;
        if (!inComment) {
            // SpaceLine has put a blank before the apostrophe unless the comment opens the line,
            // so a comment starts at the head of a word.
            if (!inQuote && !word.empty() && word[0] == '\'') {
                inComment = true;
            } else {
                // A quoted text may span several words, so its state is carried from word to word.
                // A word that holds a quote, or lies inside one, is not read as a number.
                for (char c : word)
                    if (c == '"') inQuote = !inQuote;
                if (!inQuote && word.find('"') == std::string::npos) {
                    if (auto value = ReadNumber(word)) {
                        put(end, word.size(), FormatGeneralNumber(*value));
                        written = true;
                    } else if (word.size() > 1 && word.back() == ',') {
                        // SpaceLine puts no blank before a comma, so "007," arrives as one word;
                        // the number is read without its comma, which is then copied behind it.
                        if (auto v = ReadNumber(word.substr(0, word.size() - 1))) {
                            put(end, word.size() - 1, FormatGeneralNumber(*v));
                            written = true;
                        }
                    }
                }
            }
        }
        if (!written) put(end);
        out.Put(' ');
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
    // The word must be the whole text or have a blank before it; otherwise "floor (" would count
    // as ending in "or" and keep its blank.
    for (std::string_view w : Words) {
        std::string exact(w);
        exact += ' ';
        if (out.size() == exact.size() && EndsWithNoCase(out, exact)) return true;
        std::string between = " " + exact;
        if (EndsWithNoCase(out, between)) return true;
    }
    if (out.size() >= 2) {
        // out ends in a blank here, so the character that decides is the one before it.
        const char before = out[out.size() - 2];
        if (std::strchr("=:^*/\\+-<>&", before) != nullptr) return true;
    }
    return false;
}

// Pass 3: attached minus signs, double signs, two-character comparisons, name(…)
// brackets, and the joined words goto and endif.
TracedLine JoinSigns(const TracedLine& traced)
{
    const std::string& line = traced.Text;
    TracedLine joined;
    const std::string& out = joined.Text;
    joined.Text.reserve(line.size());
    joined.From.reserve(line.size());
    bool inQuote = false;
    bool inComment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        TypedBytes typed = traced.From[i];
        if (inComment) { joined.Put(c, typed); continue; }
        if (inQuote) {
            joined.Put(c, typed);
            if (c == '"') inQuote = false;
            continue;
        }
        bool drop = false;
        if (!OnlyBlanks(out)) {
            // 1. A minus after an operator, a bracket or at the start sticks to what follows.
            if (c == ' ' && !out.empty() && out.back() == '-') {
                // The blank after the minus is left out: "2 ^ - 2" becomes "2 ^ -2". In "x - 2"
                // the text ends in "x -", which matches none of these, so the subtraction keeps
                // its blank.
                if (EndsWith(out, "= -") || EndsWith(out, "  -") || EndsWith(out, " (-") ||
                    EndsWith(out, "( -") || EndsWith(out, "^ -") || EndsWith(out, "* -") ||
                    EndsWith(out, "/ -") || EndsWith(out, "\\ -") || out == "-" ||
                    (out.size() == 2 && (out == "(-" || out == " -")))
                    drop = true;
            }
            // 2. Pairs of signs and operators (every one of them follows a blank).
            if (!drop && out.size() >= 2 && out.back() == ' ') {
                if (c == '-' && EndsWith(out, "- ")) {
                    // "5 - - 3": the first minus and its blank come off, leaving "5 ", and a plus
                    // that stands for both signs goes on, giving "5 + 3".
                    typed = joined.TakeBack(2).With(typed);
                    c = '+';
                } else if (c == '-' && EndsWith(out, "+ ")) {
                    // "5 + - 3" loses the plus and keeps the minus, giving "5 - 3".
                    typed = joined.TakeBack(2).With(typed);
                }
                if (c == '+') {
                    if (out.size() >= 2 && out.back() == ' ' &&
                        std::strchr("<=>^*/+-\\", out[out.size() - 2]) != nullptr) {
                        // A plus right behind another operator is dropped, as in "x = + 5". The
                        // blank before it goes too, since the one after it is still to come and
                        // takes its place.
                        joined.PopBack();
                        drop = true;
                    }
                } else if (out.size() >= 2) {
                    if (EndsWith(out, "$ ") && c >= '0' && c <= '9') {
                        // Undoes the blank that SpaceLine put after '$' when a digit follows.
                        joined.PopBack();
                    } else if ((EndsWith(out, "< ") && c == '=') || (EndsWith(out, "> ") && c == '=') ||
                               (EndsWith(out, "= ") && c == '>') || (EndsWith(out, "< ") && c == '>') ||
                               (EndsWith(out, "= ") && c == '<')) {
                        joined.PopBack();
                    } else if (EndsWith(out, "> ") && c == '<') {
                        // "> <" is turned round to "<>". The typed bytes are swapped along with
                        // the characters, so '<' and '>' each still point to where they were
                        // typed.
                        const TypedBytes greater = joined.TakeBack(2);
                        joined.Put('<', typed);
                        c = '>';
                        typed = greater;
                    } else if (c == '(' && out.back() == ' ') {
                        if (!KeepsBlankBeforeBracket(out)) joined.PopBack();
                    }
                }
            }
            // 3. No blank inside brackets or before a separator.
            if (!drop) {
                if (c == ' ' && !out.empty() && out.back() == '(') drop = true;
                else if ((c == ')' || c == ';' || c == ',') && !out.empty() && out.back() == ' ')
                    joined.PopBack();
            }
        }
        // 4. "go to" and "end if" become one word.
        if (!drop) {
            if (out.size() > 3 && (c == 'o' || c == 'O') && EndsWithNoCase(out, "go t")) {
                // Takes off the blank and the "t", then writes "to" in lower case: "Go To" becomes
                // "Goto". The "t" keeps its own typed bytes.
                const TypedBytes t = joined.TakeBack(2);
                joined.Put('t', t);
                joined.Put('o', typed);
                drop = true;
            } else if (out.size() > 4 && (c == 'f' || c == 'F') && EndsWithNoCase(out, "end i")) {
                const TypedBytes i = joined.TakeBack(2);
                joined.Put('i', i);
                joined.Put('f', typed);
                drop = true;
            }
        }
        if (drop) continue;
        joined.Put(c, typed);
        // The state changes only once the character has been written; from here on quoted text and
        // comment are copied unchanged.
        if (c == '"') inQuote = true;
        else if (c == '\'') inComment = true;
    }
    joined.TrimRight();
    return joined;
}

}  // namespace

std::size_t CommentStartOf(std::string_view line)
{
    // Quotes toggle, so the apostrophe in "it's" within quotes is passed over. Behind an unclosed
    // quote no apostrophe counts, and the line's length is returned.
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inQuote = !inQuote;
        else if (line[i] == '\'' && !inQuote) return i;
    }
    return line.size();
}

TypedBytes TypedBytesOf(const TypedOrigins& origins, std::size_t from, std::size_t to)
{
    // Starts as none, which With ignores, so an empty range or one of blanks alone gives none.
    TypedBytes bytes;
    for (std::size_t i = from; i < to; ++i) bytes = bytes.With(origins[i]);
    return bytes;
}

TypedOrigins OriginsOfTyped(const std::string& typed)
{
    // Entries start as none and blanks stay that way; byte 4 becomes [4, 5).
    TypedOrigins origins(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (typed[i] != ' ') origins[i] = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)};
    return origins;
}

void NormalizeScriptLine(std::string& line, TypedOrigins& origins)
{
    // The order matters: pass 2 needs numbers standing alone as words, which pass 1 provides and
    // pass 3 undoes by attaching signs and brackets. origins must have one entry for each byte of
    // line, as SpaceLine reads them side by side.
    TracedLine traced = JoinSigns(RewriteNumbers(SpaceLine(line, origins)));
    line = std::move(traced.Text);
    origins = std::move(traced.From);
}

void NormalizeScriptLine(std::string& line)
{
    // The entries are all none; they are there for the passes to carry along and are dropped
    // afterwards.
    TypedOrigins origins(line.size());
    NormalizeScriptLine(line, origins);
}
