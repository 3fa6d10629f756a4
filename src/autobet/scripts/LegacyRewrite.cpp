#include "autobet/scripts/LegacyRewrite.h"

#include <algorithm>
#include <string_view>

#include "autobet/scripts/LegacyPhrases.h"
#include "core/Amounts.h"

namespace {

using Block = std::vector<std::string>;
constexpr std::size_t npos = std::string::npos;

char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) { return LowerCase(std::string(text)); }

// Position of what (lower case) in line, ignoring case; npos when absent.
std::size_t FindNoCase(const std::string& line, std::string_view what, std::size_t from = 0)
{
    return Lower(line).find(what, from);
}

std::size_t Indentation(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == npos ? line.size() : first;
}

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// The line after its indentation begins with word (lower case), ignoring case.
bool StartsWith(const std::string& line, std::string_view word)
{
    const std::size_t n = Indentation(line);
    if (line.size() - n < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (LowerChar(line[n + i]) != word[i]) return false;
    return true;
}

bool IsComment(const std::string& line)
{
    const std::size_t n = Indentation(line);
    return n < line.size() && line[n] == '\'';
}

bool EndsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && std::string_view(text).substr(text.size() - tail.size()) == tail;
}

// Trailing blanks, then a trailing ':' and the blanks before it.
void DropTrailingColon(std::string& text)
{
    TrimTrailingBlanks(text);
    if (!text.empty() && text.back() == ':') {
        text.pop_back();
        TrimTrailingBlanks(text);
    }
}

// The nearest line above index i that is not a comment line; npos when there is none.
std::size_t NearestStatementAbove(const Block& block, std::size_t i)
{
    while (i > 0) {
        --i;
        if (!IsComment(block[i])) return i;
    }
    return npos;
}

// Passes 1 and 2: "value = dice total" becomes "dice total = value" (or "dice combo" for a die
// pair, "Die1"/"Die2" and the face digit for a single die).
void DiceComparison(Block& block, std::string_view marker, std::string_view op, bool anyBecomesAll)
{
    for (std::string& line : block) {
        if (IsComment(line)) continue;
        const std::size_t at = FindNoCase(line, marker);
        if (at == npos) continue;
        const std::size_t n = Indentation(line);
        const std::string rest = line.substr(at + marker.size());
        const std::string head = Lower(std::string_view(line).substr(n));
        if (head.starts_with("die1") || head.starts_with("die2")) {
            const std::string digit = n + 9 < line.size() ? line.substr(n + 9, 1) : std::string();
            line = Blanks(n) + (head.starts_with("die1") ? "Die1 " : "Die2 ") + std::string(op) + " " + digit + rest;
        } else {
            const std::string value = at > n ? line.substr(n, at - n) : std::string();
            const char* word = line.find('.') != npos ? "dice combo " : "dice total ";
            line = Blanks(n) + word + std::string(op) + " " + value + rest;
        }
        if (anyBecomesAll) {
            const std::size_t any = FindNoCase(line, "any");
            if (any != npos) line.replace(any, 3, "all");
        }
    }
}

// Passes 3 to 8: a roll-count marker becomes its operator, and the counts it compares get
// their "# of rolls" prefix: after the indentation, or before each member of an any( list.
struct RollCountRule {
    std::string_view Marker, Operator, Prefix, AnyBecomes;
};
constexpr RollCountRule RollCountRules[6] = {
    {"*1 ", "<=", "# of rolls since ", ""},
    {"*2 ", "> ", "# of rolls since ", "all"},
    {"*3 ", "> ", "# of rolls ", "sum"},
    {"*4 ", "< ", "# of rolls ", "sum"},
    {"*5 ", "<>", "# of rolls ", "sum"},
    {"*6 ", "= ", "# of rolls ", "sum"},
};

void RollCountComparison(Block& block, const RollCountRule& rule)
{
    for (std::string& line : block) {
        if (IsComment(line)) continue;
        const std::size_t marker = FindNoCase(line, rule.Marker);
        if (marker == npos) continue;
        line.replace(marker, 2, rule.Operator);
        const std::size_t any = FindNoCase(line, "any(");
        if (any == npos) {
            line.insert(Indentation(line), rule.Prefix);
            continue;
        }
        if (!rule.AnyBecomes.empty()) line.replace(any, 3, rule.AnyBecomes);
        line.insert(any + 4, rule.Prefix);
        for (std::size_t from = any + 4 + rule.Prefix.size(); (from = line.find(',', from)) != npos;) {
            line.insert(from + 1, rule.Prefix);
            from += 1 + rule.Prefix.size();
        }
    }
}

// Pass 9: an EndIf climbs above the comment and message lines before it.
void EndIfAboveComments(Block& block)
{
    for (std::size_t i = block.size(); i-- > 1;) {
        const std::string& above = block[i - 1];
        const bool message = std::string_view(above).substr(Indentation(above)).starts_with(":\"");
        if (StartsWith(block[i], "endif") && (IsComment(above) || message)) std::swap(block[i], block[i - 1]);
    }
}

// Pass 10: an output line not ended by "new line" goes on with a tab.
void OutputToFile(Block& block)
{
    for (std::string& line : block) {
        if (!StartsWith(line, "output to file")) continue;
        std::string text = line;
        TrimTrailingBlanks(text);
        const std::string lower = Lower(text);
        if (EndsWith(lower, "new line") || EndsWith(lower, "new line :")) continue;
        if (!text.empty() && text.back() == ':') {
            DropTrailingColon(text);
            line = text + " & tab :";
        } else {
            line = text + " & tab";
        }
    }
}

// Pass 11: "round X up to the nearest U" becomes "Round up to the nearest U on X".
void RoundStatement(Block& block)
{
    for (std::string& line : block) {
        if (!StartsWith(line, "round")) continue;
        std::string work = line;
        TrimTrailingBlanks(work);
        const bool colon = !work.empty() && work.back() == ':';
        if (colon) DropTrailingColon(work);
        const std::size_t after = FindNoCase(work, "round") + 5;
        std::size_t unit = npos;
        for (const char* phrase : {"down to the nearest", "up to the nearest", "to the nearest"})
            if ((unit = FindNoCase(work, phrase, after)) != npos) break;
        if (unit == npos) continue;
        line = Blanks(Indentation(work)) + "Round " + work.substr(unit) + " on" + work.substr(after, unit - after) +
               (colon ? ":" : "");
    }
}

// Pass 12: a message shown right before "bet input(" becomes the prompt of the input.
void InputPrompt(Block& block)
{
    for (std::size_t i = block.size(); i-- > 1;) {
        std::string& lower = block[i];
        std::string& upper = block[i - 1];
        if (!StartsWith(lower, "bet input(") || !StartsWith(upper, "show message")) continue;
        DropTrailingColon(upper);
        if (!upper.empty() && upper.back() == ';')
            upper.pop_back();
        else
            upper += " & cr";
        if (FindNoCase(lower, "bet input()") == npos) upper += " &";
        const std::size_t shown = FindNoCase(upper, "show message");
        upper = Blanks(shown) + "Bet input(" + upper.substr(shown + 12);
        const std::size_t input = FindNoCase(lower, "bet input(");
        lower = Blanks(input) + lower.substr(input + 10);
    }
}

// Passes 13 and 14: a run of message (or question) lines becomes one statement over
// several lines.
void JoinRun(Block& block, std::string_view word)
{
    for (std::size_t i = block.size(); i-- > 1;) {
        std::string& lower = block[i];
        std::string& upper = block[i - 1];
        if (!StartsWith(lower, word) || !StartsWith(upper, word)) continue;
        DropTrailingColon(upper);
        if (!upper.empty() && upper.back() == ';') {
            upper.pop_back();
            upper += " &";
        } else {
            upper += " & cr &";
        }
        const std::size_t at = FindNoCase(lower, word);
        lower = Blanks(at) + lower.substr(std::min(at + word.size() + 1, lower.size()));
    }
}

// Passes 15 to 17: two lines applying the same test to Highest (Lowest, Average) of one bet
// each become one line with both bets as arguments.
void JoinArguments(Block& block, std::string_view word)
{
    std::vector<bool> removed(block.size(), false);
    bool any = false;
    for (std::size_t i = block.size(); i-- > 1;) {
        const std::string& lower = block[i];
        std::string& upper = block[i - 1];
        if (lower.find(word) == npos || upper.find(word) == npos) continue;
        const std::size_t upperClose = upper.find(')');
        const std::size_t lowerClose = lower.find(')');
        if (upperClose == npos || lowerClose == npos) continue;
        if (Lower(TrimBlanks(upper.substr(upperClose + 1))) != Lower(TrimBlanks(lower.substr(lowerClose + 1)))) continue;
        if (TrimBlanks(upper).substr(0, 3) != TrimBlanks(lower).substr(0, 3)) continue;
        upper = upper.substr(0, upperClose) + "," + lower.substr(lower.find('(') + 1);
        removed[i] = true;
        any = true;
    }
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (removed[i]) continue;
        if (kept != i) block[kept] = std::move(block[i]);
        ++kept;
    }
    block.resize(kept);
}

// Passes 18 and 19: a line starting with one of the words takes the trailing "and" off the
// statement above it.
void DropTrailingAnd(Block& block, std::initializer_list<std::string_view> words)
{
    for (std::size_t i = block.size(); i-- > 1;) {
        bool starts = false;
        for (std::string_view word : words) starts = starts || StartsWith(block[i], word);
        if (!starts) continue;
        const std::size_t above = NearestStatementAbove(block, i);
        if (above != npos && EndsWith(block[above], "and")) block[above].erase(block[above].size() - 3);
    }
}

// Passes 20 to 22: a block word takes the statement separator off the line above it (a
// message line keeps its own).
void DropColonAbove(Block& block, std::string_view word)
{
    for (std::size_t i = block.size(); i-- > 1;) {
        if (!StartsWith(block[i], word)) continue;
        const std::size_t above = NearestStatementAbove(block, i);
        if (above == npos) continue;
        std::string& line = block[above];
        if (!line.empty() && line.back() == ':' && !StartsWith(line, ":")) line.pop_back();
    }
}

// Pass 23: statements of the old language without a counterpart become comments.
void CommentOutUnsupported(Block& block)
{
    std::string unused;
    for (std::string& line : block) {
        if (IsComment(line)) continue;
        for (int n = FirstCommentingEntry; n <= LegacyPhraseCount; ++n) ReplaceLegacyPhrase(line, LegacyPhraseEntry(n), unused);
    }
}

}  // namespace

void RunLegacyRewritePass(int pass, std::vector<std::string>& block)
{
    switch (pass) {
    case 1: DiceComparison(block, "= dice total", "=", false); break;
    case 2: DiceComparison(block, "<> dice total", "<>", true); break;
    case 3: case 4: case 5: case 6: case 7: case 8: RollCountComparison(block, RollCountRules[pass - 3]); break;
    case 9: EndIfAboveComments(block); break;
    case 10: OutputToFile(block); break;
    case 11: RoundStatement(block); break;
    case 12: InputPrompt(block); break;
    case 13: JoinRun(block, "show message"); break;
    case 14: JoinRun(block, "yes/no question"); break;
    case 15: JoinArguments(block, "Highest("); break;
    case 16: JoinArguments(block, "Lowest("); break;
    case 17: JoinArguments(block, "Average("); break;
    case 18: DropTrailingAnd(block, {"then"}); break;
    case 19: DropTrailingAnd(block, {"and", "or", "xor"}); break;
    case 20: DropColonAbove(block, "endif"); break;
    case 21: DropColonAbove(block, "if"); break;
    case 22: DropColonAbove(block, "else"); break;
    case 23: CommentOutUnsupported(block); break;
    default: break;
    }
}

void RunLegacyRewritePasses(std::vector<std::string>& block)
{
    for (int pass = 1; pass <= LegacyRewritePassCount; ++pass) RunLegacyRewritePass(pass, block);
}
