/*
 * Pins down the texts of an advantage table: row labels by bet slot, the time per decision, and
 * two sets of five figures, each text paired with a sign. The formatting tests hand in figures
 * built on the spot, so expected texts can be worked out by hand. The last test runs the real
 * figuring for every table bet, driven by the shared Rules state.
 */
#include <gtest/gtest.h>

#include "config/pages/AdvantageTable.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"

namespace {

TEST(AdvantageTable, RowLabels)
{
    ResetAllState();
    struct Row { BetSlot slot; const char* label; };
    const Row rows[] = {{1, "Lay 4"},          {7, "DP/DC 4"},       {18, "DP/DC 10 Odds"},       {19, "Pass/Come 4"},
                        {27, "Pass/Come 6 Odds"}, {43, "Passline/Come"}, {44, "Passline/Come Odds"},
                        {45, "Passline/Come (c.o.)"}, {46, "Don't Pass/Come"}, {47, "Don't Pass/Come Odds"},
                        {48, "Don't Pass/Come (c.o.)"}, {49, "Field"}, {71, "Hop 22"}, {91, "Fire"}};
    for (const Row& r : rows) EXPECT_EQ(AdvantageRowLabel(r.slot), r.label) << r.slot;
}

TEST(AdvantageTable, TimePerDecision)
{
    // The time is rolls * 3600 / perHour seconds, so 1.5 rolls at 120 an hour take 45 s. With two
    // decimals 1.50694 rolls (45.2082 s) read 45.21, but a trailing zero is dropped, so 45 s still
    // reads 45.0.
    struct Case { double rolls; std::int64_t perHour; int decimals; const char* text; };
    const Case cases[] = {
        {1.5, 120, 1, "0:00:45.0"},
        {1.999, 120, 1, "0:01:00.0"},     // 59.97 s: rounded before the split, never "00:60.0"
        {3.3833, 120, 1, "0:01:41.5"},
        {400, 120, 1, "3:20:00.0"},
        {1.5, 120, 2, "0:00:45.0"},
        {1.50694, 120, 2, "0:00:45.21"},
        {1.99999, 120, 2, "0:01:00.0"},
        {0, 120, 1, "0:00:00.0"},
        {3.37, 0, 1, "0:00:00.0"},         // a roll rate of 0 never divides
        {3.37, 0, 2, "0:00:00.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimePerDecisionText(c.rolls, Dollars(c.perHour), c.decimals), c.text) << c.rolls << " " << c.perHour;
}

TEST(AdvantageTable, FigureTextsAndTheirSigns)
{
    AdvantageFigures f;
    f.EvPerRoll = -0.004714;
    f.EvPerDecision = -0.01414;
    f.RollsPerDecision = 3.375;
    f.SdPerRoll = 0.5;
    // Zero while the spread per roll is not, so the sign of entry 3 tells which of the two it came
    // from.
    f.SdPerDecision = 0;
    const auto standard = StandardFigureTexts(f, Dollars(120));
    // Fractions are shown as percentages: -0.004714 becomes -0.47. The last entry is that edge
    // over an hour, -0.004714 * 120 * 100 = -56.57.
    const char* texts[5] = {"-0.47", "50.00", "-1.41", "0.00", "-56.57"};
    const FigureSign signs[5] = {FigureSign::Negative, FigureSign::Positive, FigureSign::Negative, FigureSign::Zero,
                                 FigureSign::Negative};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(standard[k].Text, texts[k]) << k;
        EXPECT_EQ(standard[k].Sign, signs[k]) << k;
    }
    // The printout colours StDev/Dec by the standard deviation per roll.
    EXPECT_EQ(StandardFigureTexts(f, Dollars(120), true)[3].Sign, FigureSign::Positive);

    const auto misc = MiscFigureTexts(f, Dollars(120));
    // From 3.375 rolls per decision: 1 / 3.375 = 0.30 decisions a roll, 120 / 3.375 = 35.56 an
    // hour, a sixtieth of that a minute, and 3.375 * 30 = 101.25 s, whose half goes up to 41.3.
    const char* miscTexts[5] = {"3.38", "0.30", "35.56", "0.59", "0:01:41.3"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(misc[k].Text, miscTexts[k]) << k;
        EXPECT_EQ(misc[k].Sign, FigureSign::Positive);
    }

    // All zeros (as after a failure inside the figuring): black "0.00" everywhere.
    const AdvantageFigures zero;
    for (const FigureText& t : StandardFigureTexts(zero, Dollars(120))) {
        EXPECT_EQ(t.Text, "0.00");
        EXPECT_EQ(t.Sign, FigureSign::Zero);
    }
    const auto none = MiscFigureTexts(zero, Dollars(120));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(none[k].Text, "0.00");
    EXPECT_EQ(none[4].Text, "0:00:00.0");
    for (const FigureText& t : none) EXPECT_EQ(t.Sign, FigureSign::Zero);
    // A roll rate of 0: no decisions per hour, no time.
    const auto still = MiscFigureTexts(f, 0);
    EXPECT_EQ(still[2].Text, "0.00");
    EXPECT_EQ(still[4].Text, "0:00:00.0");
}

TEST(AdvantageTable, ZeroOutcomesChangeOnlyTheDecisionFigures)
{
    ResetAllState();
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        Rules.AdvantageOptions[0] = 0;
        const auto without = StandardFigureTexts(FigureAdvantageOf(slot), Rules.RollsPerHour);
        Rules.AdvantageOptions[0] = -1;
        const auto with = StandardFigureTexts(FigureAdvantageOf(slot), Rules.RollsPerHour);
        // These columns are edge per roll, spread per roll and edge per hour. Columns 2 and 3 are
        // per decision and may differ.
        for (int k : {0, 1, 4}) {
            // The Don't Pass's spread per roll is figured over its decided rolls alone unless
            // zero outcomes count, so that column follows the option there.
            if (k == 1 && slot == 46) continue;
            EXPECT_EQ(with[k].Text, without[k].Text) << slot << " column " << k;
        }
    }
}

}  // namespace
