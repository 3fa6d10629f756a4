// TokenizeScript: a seat's script lines -> {seat} marker words... marker, plus strings.
//   line -> normalised -> comment cut -> quoted texts to " S001 " -> lower-cased ->
//   rewritten by the phrase table row by row -> split at blanks -> one record per word.
// Every byte of the rewritten line keeps the bytes of the line as typed that it stands for
// (a word a phrase made, the bytes of the whole phrase), so that the markers around a
// statement keyword and at a colon carry the columns of the text they came from.
// With a name instead: vets a player name against the same table.
#include "autobet/compiler/Tokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/CompilerCommon.h"
#include "autobet/compiler/LineNormalizer.h"
#include "autobet/compiler/Vocabulary.h"
#include "core/GameState.h"
#include "core/MessageBox.h"

namespace {

// A 512-bit set of the (hashed) characters and character pairs of a text: a phrase can only
// occur in a text whose set holds all of the phrase's. A line's set may hold more than the
// line (it is only added to as the line changes), never less.
struct TextSet {
    std::array<std::uint64_t, 8> Bits{};
    static unsigned Hash(std::uint32_t key) { return (key * 2654435761u) >> 23; }
    void Add(unsigned v) { Bits[(v >> 6) & 7] |= std::uint64_t{1} << (v & 63); }
    // Everything of text[from, to), with the pairs across both ends.
    void AddSpan(std::string_view text, std::size_t from, std::size_t to)
    {
        const std::size_t first = from > 0 ? from - 1 : 0;
        const std::size_t last = std::min(to + 1, text.size());
        for (std::size_t i = first; i < last; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            Add(Hash(0x10000u | c));
            if (i + 1 < last) Add(Hash((std::uint32_t{c} << 8) | static_cast<unsigned char>(text[i + 1])));
        }
    }
    bool Within(const TextSet& other) const
    {
        std::uint64_t missing = 0;
        for (int i = 0; i < 8; ++i) missing |= Bits[i] & ~other.Bits[i];
        return missing == 0;
    }
};

struct PhraseRow {
    std::string Phrase;
    std::string Token;
    TextSet Set;
};

PhraseRow MakeRow(std::string phrase, std::string token)
{
    PhraseRow row;
    row.Phrase = std::move(phrase);
    row.Token = std::move(token);
    row.Set.AddSpan(row.Phrase, 0, row.Phrase.size());
    return row;
}

// Rows 1..929 never change; their sets are worked out once.
const std::vector<PhraseRow>& FixedPhraseRows()
{
    static const std::vector<PhraseRow> rows = [] {
        std::vector<PhraseRow> r;
        r.reserve(VocabularyFixedRowCount);
        for (int k = 1; k <= VocabularyFixedRowCount; ++k) {
            const VocabularyRow& v = VocabularyFixedRow(k);
            r.push_back(MakeRow(std::string(v.Phrase), std::string(v.Token)));
        }
        return r;
    }();
    return rows;
}

void CollapseBlanks(std::string& s, TypedOrigins& origins)
{
    std::size_t w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && w > 0 && s[w - 1] == ' ') continue;
        origins[w] = origins[i];
        s[w++] = s[i];
    }
    s.resize(w);
    origins.resize(w);
}

// text.replace(at, length, with), each inked byte put in standing for all that it replaced.
void ReplaceTraced(std::string& text, TypedOrigins& origins, std::size_t at, std::size_t length, std::string_view with)
{
    const TypedBytes replaced = TypedBytesOf(origins, at, at + length);
    text.replace(at, length, with);
    TypedOrigins put(with.size());
    for (std::size_t i = 0; i < with.size(); ++i)
        if (with[i] != ' ') put[i] = replaced;
    if (with.size() == length) {
        std::copy(put.begin(), put.end(), origins.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
        origins.erase(origins.begin() + static_cast<std::ptrdiff_t>(at),
                      origins.begin() + static_cast<std::ptrdiff_t>(at + length));
        origins.insert(origins.begin() + static_cast<std::ptrdiff_t>(at), put.begin(), put.end());
    }
}

// Which fixed rows can match a line. Every row is filed under one key that must occur in
// any text holding its phrase: its least common character pair (or, for a one-character
// phrase, that character). A row is only searched for when its key occurs in the line;
// the candidates grow with every change to the line, so the rewriting stays exactly row
// by row, only without the searches that cannot succeed.
class PhraseIndex {
public:
    static constexpr std::size_t Words = (VocabularyFixedRowCount + 64) / 64;
    using RowSet = std::array<std::uint64_t, Words>;   // bit k-1 = row k

    PhraseIndex()
    {
        const auto& rows = FixedPhraseRows();
        std::vector<int> pairUse(65536, 0);
        for (const PhraseRow& row : rows)
            for (std::size_t i = 0; i + 1 < row.Phrase.size(); ++i) ++pairUse[PairKey(row.Phrase, i)];
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::string& phrase = rows[k].Phrase;
            if (phrase.size() == 1) {
                ByChar[static_cast<unsigned char>(phrase[0])].push_back(static_cast<std::uint16_t>(k));
                continue;
            }
            std::size_t best = 0;
            long bestScore = -1;
            for (std::size_t i = 0; i + 1 < phrase.size(); ++i) {
                const long score = pairUse[PairKey(phrase, i)] + ((phrase[i] == ' ' || phrase[i + 1] == ' ') ? 100000 : 0);
                if (bestScore < 0 || score < bestScore) {
                    bestScore = score;
                    best = i;
                }
            }
            ByPair[PairKey(phrase, best)].push_back(static_cast<std::uint16_t>(k));
        }
    }

    // Adds the rows keyed by anything in text[from, to) and by the pairs across its ends.
    void AddSpan(RowSet& set, std::string_view text, std::size_t from, std::size_t to) const
    {
        const std::size_t first = from > 0 ? from - 1 : 0;
        const std::size_t last = std::min(to + 1, text.size());
        for (std::size_t i = first; i < last; ++i) {
            for (std::uint16_t k : ByChar[static_cast<unsigned char>(text[i])]) set[k >> 6] |= std::uint64_t{1} << (k & 63);
            if (i + 1 < last)
                for (std::uint16_t k : ByPair[PairKey(text, i)]) set[k >> 6] |= std::uint64_t{1} << (k & 63);
        }
    }

private:
    static std::size_t PairKey(std::string_view text, std::size_t i)
    {
        return (static_cast<std::size_t>(static_cast<unsigned char>(text[i])) << 8) |
               static_cast<unsigned char>(text[i + 1]);
    }
    std::vector<std::vector<std::uint16_t>> ByPair = std::vector<std::vector<std::uint16_t>>(65536);
    std::array<std::vector<std::uint16_t>, 256> ByChar{};
};

const PhraseIndex& FixedPhraseIndex()
{
    static const PhraseIndex index;
    return index;
}

// The first candidate row index (0-based) at or after k in the set, or -1.
int NextCandidate(const PhraseIndex::RowSet& set, int k)
{
    for (std::size_t w = static_cast<std::size_t>(k) >> 6; w < PhraseIndex::Words; ++w) {
        std::uint64_t bits = set[w];
        if (w == static_cast<std::size_t>(k) >> 6) bits &= ~std::uint64_t{0} << (k & 63);
        if (bits != 0) return static_cast<int>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
    }
    return -1;
}

// text.find(phrase, from), anchored past the phrase's leading blank (blanks are everywhere
// in a line, the letter after one far less).
std::size_t FindPhrase(const std::string& text, const std::string& phrase, std::size_t from)
{
    if (phrase.size() < 2 || phrase[0] != ' ') return text.find(phrase, from);
    std::size_t at = from + 1;
    while (true) {
        const std::size_t p = text.find(phrase.data() + 1, at, phrase.size() - 1);
        if (p == std::string::npos) return p;
        if (text[p - 1] == ' ') return p - 1;
        at = p + 1;
    }
}

struct LineState {
    std::string& Tokens;
    TypedOrigins& Origins;
    TextSet TokenSet;
};

// One row applied to the line: every occurrence replaced (chained, so the search starts again
// at the front), the token standing for the typed bytes of the phrase; `onChange` hears of
// each changed span.
template <class TokenChange>
void ApplyRow(const PhraseRow& row, LineState& line, TokenChange&& onTokens)
{
    std::string& tokens = line.Tokens;
    const std::string& phrase = row.Phrase;
    if (!row.Set.Within(line.TokenSet)) return;
    bool changed = false;
    std::size_t pos;
    int guard = 0;
    while ((pos = FindPhrase(tokens, phrase, 0)) != std::string::npos && guard++ < 100000) {
        ReplaceTraced(tokens, line.Origins, pos, phrase.size(), row.Token);
        line.TokenSet.AddSpan(tokens, pos, pos + row.Token.size());
        onTokens(pos, pos + row.Token.size());
        changed = true;
    }
    if (changed && tokens.find("  ") != std::string::npos) CollapseBlanks(tokens, line.Origins);
}

// Rewrites one padded line by every row in order (the fixed rows, then the players').
void RewriteLine(std::string& tokens, TypedOrigins& origins, const std::vector<PhraseRow>& playerRows)
{
    const PhraseIndex& index = FixedPhraseIndex();
    const auto& rows = FixedPhraseRows();
    PhraseIndex::RowSet tokenRows{};
    index.AddSpan(tokenRows, tokens, 0, tokens.size());
    auto tokenChange = [&](std::size_t from, std::size_t to) { index.AddSpan(tokenRows, tokens, from, to); };
    LineState line{tokens, origins, {}};
    line.TokenSet.AddSpan(tokens, 0, tokens.size());
    for (int k = NextCandidate(tokenRows, 0); k >= 0 && k < VocabularyFixedRowCount; k = NextCandidate(tokenRows, k + 1))
        ApplyRow(rows[static_cast<std::size_t>(k)], line, tokenChange);
    auto ignore = [](std::size_t, std::size_t) {};
    for (const PhraseRow& row : playerRows) ApplyRow(row, line, ignore);
}

// The word " the ", " a ", "$" and "#" vanish once every phrase had its chance.
void DropFillerWords(std::string& line, TypedOrigins& origins)
{
    for (std::string_view word : {std::string_view(" the "), std::string_view(" a ")}) {
        std::size_t pos;
        while ((pos = line.find(word)) != std::string::npos) ReplaceTraced(line, origins, pos + 1, word.size() - 1, {});
    }
    std::size_t w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '$' || line[i] == '#') continue;
        origins[w] = origins[i];
        line[w++] = line[i];
    }
    line.resize(w);
    origins.resize(w);
}

// Quoted texts leave the token copy for the string table: "Hi" -> " S001 ", the placeholder
// standing for the quoted text, its quotes included.
std::string MoveQuotedTexts(const std::string& line, TypedOrigins& origins)
{
    if (line.find('"') == std::string::npos) return LowerCased(line);
    std::string rebuilt;
    TypedOrigins from;
    std::size_t at = 0;
    auto keep = [&](std::size_t end) {
        rebuilt += LowerCased(std::string_view(line).substr(at, end - at));
        from.insert(from.end(), origins.begin() + static_cast<std::ptrdiff_t>(at),
                    origins.begin() + static_cast<std::ptrdiff_t>(end));
    };
    std::size_t p;
    while ((p = line.find('"', at)) != std::string::npos) {
        std::size_t q = line.find('"', p + 1);
        if (q == std::string::npos) q = line.size();   // the normaliser closes quotes
        std::string placeholder;
        if (q == p + 1) {
            placeholder = " S0 ";
        } else {
            AutoBet.ScriptStrings.push_back({line.substr(p + 1, q - p - 1), 0});
            char digits[16];
            std::snprintf(digits, sizeof digits, "%03zu", AutoBet.ScriptStrings.size() - 1);
            placeholder = std::string(" S") + digits + " ";
        }
        keep(p);
        const TypedBytes quoted = TypedBytesOf(origins, p, std::min(q + 1, line.size()));
        rebuilt += placeholder;
        for (char c : placeholder) from.push_back(c == ' ' ? TypedBytes{} : quoted);
        at = q < line.size() ? q + 1 : line.size();
    }
    keep(line.size());
    origins = std::move(from);
    return rebuilt;
}


bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

const char* KeywordWord(int n)
{
    switch (n) {
    case TkIf: return "if";
    case TkThen: return "then";
    case TkElse: return "else";
    case TkElseIf: return "elseif";
    case TkEndIf: return "endif";
    case TkReturn: return "return";
    case TkGoto: return "goto";
    case TkGosub: return "gosub";
    case TkDo: return "do";
    case TkLoop: return "loop";
    case TkExitDo: return "exitdo";
    default: return "";
    }
}

// An error names its line alone: Check Script selects the whole line.
void Fail(CompileErrorSpan& span, const std::string& text, std::int32_t line)
{
    Messages.MessageText = text;
    Messages.MessageHelpId = 0;
    Messages.MessageFlags = MbOk;
    span.FirstLine = line;
}

double NumberAfter(std::string_view word, std::size_t from, bool cutAtDot, bool& ok)
{
    std::string_view rest = word.substr(from);
    if (cutAtDot) {
        std::size_t dot = rest.find('.');
        if (dot != std::string_view::npos) rest = rest.substr(0, dot);
    }
    bool negative = false;
    if (!rest.empty() && rest[0] == '-') { negative = true; rest.remove_prefix(1); }
    auto value = ReadNumber(rest);
    ok = value.has_value();
    return value ? (negative ? -*value : *value) : 0;
}

void VetName(std::string& name)
{
    std::string refusal;
    if (ReadNumber(name)) {
        refusal = "Unfortunately, a player's name can't be all numeric because it would cause confusion in auto-betting.";
    } else {
        std::string padded(1, ' ');
        padded += LowerCased(name);
        padded += ' ';
        bool hit = false;
        for (const PhraseRow& row : FixedPhraseRows())
            if (!row.Phrase.empty() && padded.find(row.Phrase) != std::string::npos) { hit = true; break; }
        // A quote or an apostrophe could never be written inside a script.
        if (!hit && name.find_first_of("\"'") != std::string::npos) hit = true;
        if (!hit) return;
        refusal = "Unfortunately, \"" + name +
                  "\" contains a word, phrase, or symbol used in auto-betting and therefore can't be used as a player's name.";
    }
    Messages.MessageText = refusal + CR + CR + "Please enter a different name." + CR + CR;
    Messages.MessageHelpId = 0;
    Messages.MessageFlags = 585;
    name = ">>>reserved word<<<";
}

// The rows after the fixed ones: one per seated player, seats 1..8 in order.
std::vector<PhraseRow> PlayerRows()
{
    std::vector<PhraseRow> rows;
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        const std::string& player = Game.PlayerNames[static_cast<std::size_t>(s)];
        if (player.empty()) continue;
        std::string phrase(1, ' ');
        phrase += LowerCased(player);
        phrase += ' ';
        rows.push_back(MakeRow(std::move(phrase), " P" + std::to_string(s) + " "));
    }
    return rows;
}

}  // namespace

void RewriteByPhraseTable(std::string& tokens, TypedOrigins& origins) { RewriteLine(tokens, origins, PlayerRows()); }

bool VetPlayerName(std::string& name)
{
    VetName(name);
    return name != ">>>reserved word<<<";
}

void TokenizeScript(SeatIndex seat, CompileErrorSpan& span, std::string& name)
{
    if (!name.empty()) {
        VetName(name);
        return;
    }

    const std::vector<PhraseRow> playerRows = PlayerRows();

    const ScriptText empty = EmptyScriptText();
    const ScriptText& source = seat >= 0 && seat < SeatCount ? AutoBet.ScriptLines[static_cast<std::size_t>(seat)] : empty;
    const std::int32_t n = LineCount(source);

    // Line pass: every line rewritten into token words, with the typed bytes of each.
    std::vector<std::string> tokenLines(static_cast<std::size_t>(n) + 1);
    std::vector<TypedOrigins> originLines(static_cast<std::size_t>(n) + 1);
    for (std::int32_t L = 1; L <= n; ++L) {
        AutoBet.SourceLineIndex = L;
        const std::string& raw = source[static_cast<std::size_t>(L)].Text;
        if (ColumnCount(raw) > MaxScriptLineCharacters) {
            Fail(span, std::string("Line too long.") + CR + CR + "A script line may hold at most 32,767 characters.", L);
            return;
        }
        std::string line = raw;
        TypedOrigins origins = OriginsOfTyped(raw);
        NormalizeScriptLine(line, origins);
        line.resize(CommentStartOf(line));
        origins.resize(line.size());
        if (IsBlank(line)) continue;
        std::string tokens = " " + MoveQuotedTexts(line, origins) + " ";
        origins.insert(origins.begin(), TypedBytes{});
        origins.push_back({});
        CollapseBlanks(tokens, origins);
        RewriteLine(tokens, origins, playerRows);
        DropFillerWords(tokens, origins);
        tokenLines[static_cast<std::size_t>(L)] = std::move(tokens);
        originLines[static_cast<std::size_t>(L)] = std::move(origins);
    }

    // Emission: one record per word, markers around statement keywords and at colons.
    TokenProgram& out = AutoBet.ScriptTokens;
    out.push_back({TkSeat, static_cast<double>(seat)});
    out.push_back({TkMarker, 0});
    for (std::int32_t L = 1; L <= n; ++L) {
        AutoBet.SourceLineIndex = L;
        const std::string& raw = source[static_cast<std::size_t>(L)].Text;
        const std::string& line = tokenLines[static_cast<std::size_t>(L)];
        const TypedOrigins& origins = originLines[static_cast<std::size_t>(L)];
        if (!IsBlank(line) && IsMarker(out.back().Kind)) out.back() = {MarkerKind(L), 0};
        // The column in the line as typed of a byte offset in it.
        auto rawColumn = [&](std::uint32_t bytes) { return static_cast<double>(CharacterColumn(raw, bytes)); };
        auto lastMarkerColumn = [&]() {
            for (std::size_t k = out.size(); k-- > 1;)
                if (IsMarker(out[k].Kind)) return MarkerLine(out[k].Kind) == L ? out[k].Value : 0.0;
            return 0.0;
        };
        std::size_t start = 0;
        while (start < line.size()) {
            if (line[start] == ' ') { ++start; continue; }
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            const std::string word = line.substr(start, end - start);
            const TypedBytes typed = TypedBytesOf(origins, start, end);
            start = end;

            if (auto number = ReadNumber(word)) { out.push_back({TkNumber, *number}); continue; }
            const char letter = word[0];
            bool ok = true;
            std::int32_t kind = 0;
            switch (letter) {
            case 'F': kind = TkFunction; break;
            case 'V': kind = TkVariable; break;
            case 'P': kind = TkPlayer; break;
            case 'H': kind = TkScope; break;
            case 'X': kind = TkQuantity; break;
            case 'Y': kind = TkStatistic; break;
            case 'I': kind = TkList; break;
            case 'A': kind = TkAction; break;
            case 'S': kind = TkString; break;
            case 'L': kind = 1; break;
            default: ok = false;
            }
            double value = 0;
            if (ok) value = NumberAfter(word, 1, letter == 'F' || letter == 'V', ok);
            if (ok && letter == 'L') {
                const int k = CodeOf(value);
                ok = value == k && ((k >= 1 && k < 20 && KeywordWord(k)[0] != '\0') || k == 20 || k == 21 ||
                                    (k >= 50 && k <= 55) || (k >= 60 && k <= 66) || (k >= 70 && k <= 75) ||
                                    k == 100);
            }
            if (!ok) {
                if (word == "playername")
                    Fail(span, std::string("Unknown player") + CR + CR +
                                   "Please enter actual name of player or refer to player's position such as player1, player2, etc.",
                         L);
                else if (word == "session")
                    Fail(span, std::string("Please specify:") + CR + CR + "current session, last session, or all sessions.", L);
                else if (word == "hand")
                    Fail(span, std::string("Please specify:") + CR + CR + "current hand, last hand, or all hands.", L);
                else
                    Fail(span, std::string("Unknown or misplaced element:") + CR + CR + VisibleInMessage(word) + CR, L);
                return;
            }
            if (letter != 'L') { out.push_back({kind, value}); continue; }

            const int k = CodeOf(value);
            if (k == 100) {
                // After the colon; the one colon of a run of colons with only blanks between
                // them (": :") stands for all of them.
                out.push_back({MarkerKind(L), typed.IsNone() ? lastMarkerColumn() : rawColumn(typed.End)});
                continue;
            }
            if (k >= 20) { out.push_back({k, 0}); continue; }

            // A statement keyword starts its own statement and, but for GOTO and GOSUB,
            // ends it too: before and after the words it was typed as ("go to", "End If").
            double before = lastMarkerColumn();
            double after = before;
            if (!typed.IsNone()) {
                before = rawColumn(typed.First);
                after = rawColumn(typed.End);
            }
            if (!IsMarker(out.back().Kind)) out.push_back({MarkerKind(L), before});
            out.push_back({k, 0});
            if (k != TkGoto && k != TkGosub) out.push_back({MarkerKind(L), after});
        }
    }
    AutoBet.SourceLineIndex = n + 1;
    if (IsMarker(out.back().Kind)) out.back() = {MarkerKind(n + 1), 0};
    else out.push_back({MarkerKind(n + 1), 0});
}
