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
        for (int earlier = 1; earlier < later; ++earlier) {
            if (later == 796 && earlier == 662) continue;
            EXPECT_EQ(phrase.find(VocabularyFixedRow(earlier).Phrase), std::string::npos)
                << "row " << later << " contains row " << earlier;
        }
    }
}

// A token that held its own phrase would rewrite itself forever.
TEST(Vocabulary, NoTokenHoldsItsOwnPhrase)
{
    for (int row = 1; row <= VocabularyFixedRowCount; ++row) {
        const VocabularyRow& r = VocabularyFixedRow(row);
        EXPECT_EQ(std::string(r.Token).find(r.Phrase), std::string::npos) << "row " << row;
    }
}

}  // namespace
