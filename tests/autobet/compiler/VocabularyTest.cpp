/*
 * Guards the order of the phrase table and checks the tokeniser's fast rewriting against a slow,
 * plain one. Rows are numbered from 1 and earlier rows win, so a row that moves can change what a
 * script means. The last test builds random lines, rewrites each in both ways and compares the
 * token text as well as the typed bytes each character stands for. Player names join the fixed
 * rows at the end of the table there.
 */
#include "autobet/compiler/Vocabulary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Vocabulary, HasItsFixedRowsInOrder)
{
    struct Spot {
        int Row;
        const char* Phrase;
        const char* Token;
    };
    // Both ends of numbered runs are sampled: cs99 at row 156 to cs0 at row 255 makes 100 rows, so
    // one row added or lost between them shows as a shift. The codes count up from a base, 100 +
    // 99 = 199 for cs99 and 800 + 99 = 899 for csn99.
    const Spot spots[] = {
        {1, "(", " L020 "},          {18, "\\", " L063 "},
        {22, "%", " L061 .01 "},     {26, ":", " L100 "},
        {27, " hour", " hr"},        {53, " from roll ", " EX1 "},
        {68, " # rolls since ", " V2501 "},                 {126, " bankroll ", " V1301 "},
        {156, " cs99 ", " V199 "},   {255, " cs0 ", " V100 "},
        {256, " csn99 ", " V899 "},  {359, " cs.", " F021."},
        {360, " cs99.", " V199."},   {559, " csn0.", " V800."},
        {568, " buy the place bet on", " A450 "},           {583, " lay ", " F001 "},
        {662, " two ", " V056 "},    {676, " hop31 ", " V067 "},
        {704, " hop55 ", " V083 "},  {714, " bets ", " V4100 "},
        {796, " two ", " 2 "},       {851, " if ", " L001 "},
        {917, " EX1 ", " S-15 "},    {922, " of ", " L061 "},
        {929, " F825 L020 L021 ", " F825 L020 S000 L021 "},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(VocabularyFixedRow(spot.Row).Phrase, spot.Phrase) << "row " << spot.Row;
        EXPECT_EQ(VocabularyFixedRow(spot.Row).Token, spot.Token) << "row " << spot.Row;
    }
}

// A longer phrase always comes before every shorter phrase it contains; the one repeat is
// the number word " two ", which the bet Two claims first.
TEST(Vocabulary, NoPhraseContainsAnEarlierOne)
{
    for (int later = 1; later <= VocabularyFixedRowCount; ++later) {
        const std::string phrase(VocabularyFixedRow(later).Phrase);
        // The earlier phrase is searched for inside the later one, because the earlier row would
        // rewrite that part first and the later row could not match any more. Row 27 is hour with
        // a blank before it, so any longer phrase holding that text must stand in rows 1 to 26.
        for (int earlier = 1; earlier < later; ++earlier) {
            // The exception is tied to these two row numbers; moving either row means changing
            // them here.
            if (later == 796 && earlier == 662) continue;
            EXPECT_EQ(phrase.find(VocabularyFixedRow(earlier).Phrase), std::string::npos)
                << "row " << later << " contains row " << earlier;
        }
    }
}

// A token that held its own phrase would rewrite itself forever.
TEST(Vocabulary, NoTokenHoldsItsOwnPhrase)
{
    // Row 929 shows how a token may come close: it puts S000 between L020 and L021, so its phrase
    // is no longer found in the result.
    for (int row = 1; row <= VocabularyFixedRowCount; ++row) {
        const VocabularyRow& r = VocabularyFixedRow(row);
        EXPECT_EQ(std::string(r.Token).find(r.Phrase), std::string::npos) << "row " << row;
    }
}

}  // namespace

// The tokeniser's indexed rewriting against the plain row-by-row rewriting, on lines made
// of phrases, token words, symbols and fragments of phrases run together: the same tokens,
// each standing for the same typed bytes.
#include <random>

#include "autobet/compiler/CompilerCommon.h"
#include "autobet/compiler/Tokenizer.h"
#include "core/GameState.h"
#include "game/StateReset.h"

namespace {

// Shortens each run of blanks to its first blank and drops the origins of the others too, so that
// origins[i] still describes s[i].
void Collapse(std::string& s, TypedOrigins& origins)
{
    std::string out;
    TypedOrigins from;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && !out.empty() && out.back() == ' ') continue;
        out += s[i];
        from.push_back(origins[i]);
    }
    s = out;
    origins = from;
}

// Each phrase replaced by its token, whose words stand for the typed bytes of the whole phrase.
void RewriteRowByRow(std::string& tokens, TypedOrigins& origins, const std::vector<std::pair<std::string, std::string>>& rows)
{
    for (const auto& [phrase, token] : rows) {
        std::size_t pos;
        // The search starts again from the front, since a token's own blanks can complete another
        // match of the same phrase.
        while ((pos = tokens.find(phrase)) != std::string::npos) {
            TypedBytes typed;
            for (std::size_t i = pos; i < pos + phrase.size(); ++i) typed = typed.With(origins[i]);
            tokens.replace(pos, phrase.size(), token);
            TypedOrigins put;
            // Blanks of a token stand for no typed bytes; its other characters each carry the
            // range of the whole phrase.
            for (char c : token) put.push_back(c == ' ' ? TypedBytes{} : typed);
            origins.erase(origins.begin() + static_cast<std::ptrdiff_t>(pos),
                          origins.begin() + static_cast<std::ptrdiff_t>(pos + phrase.size()));
            origins.insert(origins.begin() + static_cast<std::ptrdiff_t>(pos), put.begin(), put.end());
        }
        // Tokens bring their own blanks, so "a ( b" becomes "a  L020  b". Without the collapse,
        // later phrases with single blanks would miss such places.
        Collapse(tokens, origins);
    }
}

std::string OriginsText(const TypedOrigins& origins)
{
    std::string text;
    for (const TypedBytes& b : origins) text += std::to_string(b.First) + "-" + std::to_string(b.End) + " ";
    return text;
}

TEST(Vocabulary, IndexedRewritingMatchesRowByRow)
{
    // Clears names left by other tests, which the tokeniser would otherwise replace while the rows
    // below don't know them.
    ResetAllState();
    Game.PlayerNames[2] = "Big Al";
    Game.PlayerNames[6] = "Zed";
    std::vector<std::pair<std::string, std::string>> rows;
    for (int k = 1; k <= VocabularyFixedRowCount; ++k)
        rows.emplace_back(std::string(VocabularyFixedRow(k).Phrase), std::string(VocabularyFixedRow(k).Token));
    // In lower case, as the lines are lowered before rewriting, and after the fixed rows in order
    // of seat.
    rows.emplace_back(" big al ", " P2 ");
    rows.emplace_back(" zed ", " P6 ");

    // A fixed seed gives the same lines in each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::vector<std::string> pieces;
    for (const auto& [phrase, token] : rows) {
        pieces.push_back(phrase);
        pieces.push_back(token);
        // Cuts a fragment out of the phrase without its first character: the ten characters of "
        // bankroll " give "bankr". Such near misses must stay unreplaced.
        if (phrase.size() > 3) pieces.push_back(phrase.substr(1, phrase.size() / 2));
    }
    for (const char* extra : {"5", "2.5", " ", "  ", "x", "the", "a", "$", "#", "s001", "zed", "big al"})
        pieces.emplace_back(extra);
    for (int round = 0; round < 3000; ++round) {
        std::string line = " ";
        const int count = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            line += pieces[random() % pieces.size()];
            // Leaving out the blank about half the time runs pieces together, which makes matches
            // across their borders possible.
            if (random() % 2) line += ' ';
        }
        // This also lowers the token words among the pieces, so a typed V1301 becomes v1301 and
        // differs from a token made by a row.
        line = LowerCased(line);
        line += ' ';
        // Taken before the blanks are collapsed, so the ranges count bytes of the line as typed.
        TypedOrigins typed = OriginsOfTyped(line);
        Collapse(line, typed);
        std::string tokens = line, expectTokens = line;
        TypedOrigins origins = typed, expectOrigins = typed;
        RewriteByPhraseTable(tokens, origins);
        RewriteRowByRow(expectTokens, expectOrigins, rows);
        ASSERT_EQ(tokens, expectTokens) << "line [" << line << "]";
        ASSERT_EQ(OriginsText(origins), OriginsText(expectOrigins)) << "line [" << line << "]";
    }
}

}  // namespace
