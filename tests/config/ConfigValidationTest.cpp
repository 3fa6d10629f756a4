/*
 * Checks the validation that runs over the configuration settings, and the mapping from payoff
 * grid rows to stored records. A table of cases changes the start-up defaults; one parameterised
 * test runs ValidateConfiguration on each and compares the result, the message, the page shown and
 * the field reported. Only the first broken rule is reported. A separate test fixes the order of
 * the steps: bet limits, roll rate hook, editor hook, then payoffs. The settings and hooks are
 * global, so tests reset them before use and remove the hooks afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "config/pages/PayoffRows.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"

namespace {

// Name doubles as the test's name. An empty Text means the settings are valid, and then the
// members after it are not compared.
struct ValidationCase {
    const char* Name;
    std::function<void()> Break;      // the settings changed from the start-up defaults
    std::string Text;                 // "" when every rule holds
    std::string Title;
    std::int32_t Flags;
    std::int32_t Page;
    ConfigField Field;
    // The meaning depends on Field: a position from 0 for a check, the display row of the grid for
    // a payoff, the table entry for a Field row, and 0 where there is just one such field.
    // CheckDenominations[4] is therefore reported as 3.
    int Index;
};

// Entry 0 of the array is unused; the five checks sit at 1 to 5.
void Denominations(Money a, Money b, Money c, Money d, Money e) { Game.CheckDenominations = {0, a, b, c, d, e}; }
// Money counts 10000 units to the dollar, so a tenth is 1000 and Tenths(5) is 0.5.
Money Tenths(std::int64_t n) { return n * 1000; }

const std::string Ascending =
    "Checks must be listed in ascending order with the smallest valued check in the leftmost position.";
const std::string FireLoss = "The loss on any Fire bet payoff cannot exceed the amount wagered.";

// The list is built once, on the first call. The Break functions do not run then; each runs inside
// its own test, after the reset.
const std::vector<ValidationCase>& Cases()
{
    static const std::vector<ValidationCase> cases = {
        {"DefaultsPass", [] {}, "", "", 0, 0, ConfigField::None, 0},
        {"ZeroCheck", [] { Game.CheckDenominations[4] = 0; }, "Check values must be greater than zero.", "Check Values",
         513, PageChecksDice, ConfigField::Denomination, 3},
        {"NegativeCheckRefusedAsZero", [] { Game.CheckDenominations[1] = -Dollars(1); },
         "Check values must be greater than zero.", "Check Values", 513, PageChecksDice, ConfigField::Denomination, 0},
        {"ChecksOutOfOrder", [] { Denominations(Dollars(1), Dollars(5), Dollars(3), Dollars(100), Dollars(500)); },
         Ascending, "Check Values", 529, PageChecksDice, ConfigField::Denomination, 2},
        {"CheckNotMultipleOfSmallest",
         [] { Denominations(Dollars(5), Dollars(12), Dollars(25), Dollars(100), Dollars(500)); },
         "All checks must be wholly divisible by the smallest check.", "Check Values", 529, PageChecksDice,
         ConfigField::Denomination, 1},
        {"MinBetBelowSmallestCheck",
         [] { Denominations(Dollars(5), Dollars(25), Dollars(50), Dollars(100), Dollars(500)); },
         "The minimum bet cannot be less than the smallest check denomination of 5", "Configuration Limits", 513,
         PageBets, ConfigField::MinBet, 0},
        {"MinBetNotMultiple",
         [] {
             Denominations(Dollars(5), Dollars(25), Dollars(50), Dollars(100), Dollars(500));
             // 12 is above the smallest check of 5, so the below-smallest rule passes, but it
             // leaves a remainder of 2 and breaks the multiple rule.
             Rules.MinBet = Dollars(12);
         },
         "The minimum bet must be some multiple of the smallest check denomination, such as 5,  10,  15,  etc.",
         "Configuration Limits", 513, PageBets, ConfigField::MinBet, 0},
        {"TenthsPass",
         [] {
             Denominations(Tenths(1), Dollars(1), Dollars(5), Dollars(25), Dollars(100));
             // 0.3 is 3000 units, exactly three checks of 1000, so amounts below a dollar pass the
             // multiple rule.
             Rules.MinBet = Tenths(3);
             Rules.MinPropBet = Tenths(3);
         },
         "", "", 0, 0, ConfigField::None, 0},
        {"MinPropBetNotMultiple",
         [] {
             Denominations(Tenths(5), Dollars(1), Dollars(5), Dollars(25), Dollars(100));
             // 0.7 is 7000 units against a smallest check of 5000, which leaves 2000. The message
             // then lists valid amounts in steps of 0.5.
             Rules.MinPropBet = Tenths(7);
         },
         "The minimum prop bet must be some multiple of the smallest check denomination, such as 0.5,  1,  1.5,  etc.",
         "Configuration Limits", 513, PageBets, ConfigField::MinPropBet, 0},
        {"MaxEqualToMinPasses", [] { Rules.MaxBet = Rules.MinBet; }, "", "", 0, 0, ConfigField::None, 0},
        {"MaxBelowMin", [] { Rules.MaxBet = 0; }, "The maximum bet must be greater than or equal to the minimum bet.",
         "Configuration Limits", 513, PageBets, ConfigField::MaxBet, 0},
        {"Come6AtZero", [] { Game.Payoffs[21].Pays = 0; }, "The payoff on Pass/Come 6 must be a positive amount.",
         "Payoff ratio error", 529, PagePayoffs, ConfigField::PayoffRow, 21},
        {"OddsRowNamedByItsBet", [] { Game.Payoffs[27].Pays = 0; },
         "The payoff on Come 6 Odds must be a positive amount.", "Payoff ratio error", 529, PagePayoffs,
         ConfigField::PayoffRow, 27},
        {"DontComeRow", [] { Game.Payoffs[8].Pays = 0; }, "The payoff on DP/DC 5 must be a positive amount.",
         "Payoff ratio error", 529, PagePayoffs, ConfigField::PayoffRow, 8},
        {"ComeOutRow", [] { Game.Payoffs[48].Pays = -Dollars(1); },
         "The payoff on Don't Pass/Come (c.o.) must be a positive amount.", "Payoff ratio error", 529, PagePayoffs,
         ConfigField::PayoffRow, 44},
        {"PaidToNothing", [] { Game.Payoffs[SlotHop55].PaysTo = 0; }, "The payoff on Hop 55 must be a positive amount.",
         "Payoff ratio error", 529, PagePayoffs, ConfigField::PayoffRow, 75},
        {"SevenPoint7", [] { Game.SevenPoint7PayoffTable[2].Pays = 0; },
         "The payoffs on SevenPoint7 must be positive amounts.", "Payoff ratio error", 529, PagePayoffs,
         ConfigField::PayoffRow, 83},
        {"Midway", [] { Game.MidwayPayoffTable[1].Pays = 0; }, "The payoffs on Midway must be positive amounts.",
         "Payoff ratio error", 529, PagePayoffs, ConfigField::PayoffRow, 85},
        {"MaxFireBetZero", [] { Rules.MaxFireBet = 0; }, "The max Fire bet must be greater than zero.", "Max Fire Bet", 529,
         PageBets, ConfigField::MaxFireBet, 0},
        {"MaxFireBetZeroWithFireOff",
         [] {
             Rules.MaxFireBet = 0;
             // The limit on the Fire bet is checked only while the bet is in use. Its payoffs are
             // checked either way, as FireNeverPositiveEvenWhenOff shows.
             Game.UseFireBet = 0;
         },
         "", "", 0, 0, ConfigField::None, 0},
        {"FireLossBeyondStake", [] { Game.FirePayoffTable[2].Pays = -Dollars(2); }, FireLoss, "Payoff ratio error", 529,
         PagePayoffs, ConfigField::PayoffRow, 93},
        {"FireNeverPositiveEvenWhenOff",
         [] {
             Game.UseFireBet = 0;
             // Positive payoffs drop to 0 and losses stay as they are, so the rule on excessive
             // losses still holds and the check gets as far as the rule that one payoff must be
             // positive.
             for (PayoffRecord& r : Game.FirePayoffTable) r.Pays = r.Pays > 0 ? 0 : r.Pays;
         },
         "At least one of the Fire bet payoffs must be positive.", "Payoff error", 529, PagePayoffs,
         ConfigField::PayoffRow, 91},
        {"FieldLosingTheStakePasses",
         [] { Game.FieldPayoffTable[5] = {0, -Dollars(1), -1, Dollars(1)}; }, "", "", 0, 0, ConfigField::None, 0},
        {"FieldLosingMoreThanTheStake", [] { Game.FieldPayoffTable[5] = {0, -Dollars(2), -1, Dollars(1)}; },
         "The loss on any Field bet payoff cannot exceed the amount wagered.", "Payoff ratio error", 529, PagePayoffs,
         ConfigField::FieldRow, 5},
        {"FieldPaidToNothing", [] { Game.FieldPayoffTable[3].PaysTo = 0; },
         "The second figure of a Field bet payoff must be greater than zero.", "Payoff ratio error", 529, PagePayoffs,
         ConfigField::FieldRow, 3},
        {"FieldNeverPositive",
         [] {
             // Losing 1 to 1 is exactly the stake, which the loss rule allows, so only the missing
             // positive payoff is left to report. The problem belongs to no single row, and the
             // first is named.
             for (int i = 1; i <= 21; ++i) Game.FieldPayoffTable[i] = {0, -Dollars(1), -1, Dollars(1)};
         },
         "At least one of the Field bet payoffs must be postiive.", "Payoff error", 529, PagePayoffs, ConfigField::FieldRow,
         1},
        {"OnlyTheFirstOfTwoBrokenRules",
         [] {
             Rules.MaxBet = 0;
             // The limits are checked before the payoffs, so this second fault must stay
             // unreported.
             Game.Payoffs[21].Pays = 0;
         },
         "The maximum bet must be greater than or equal to the minimum bet.", "Configuration Limits", 513, PageBets,
         ConfigField::MaxBet, 0},
    };
    return cases;
}

// Named in test output by its case name.
void PrintTo(const ValidationCase& c, std::ostream* out) { *out << c.Name; }

class ConfigValidation : public ::testing::TestWithParam<ValidationCase> {
protected:
    void SetUp() override { ResetAllState(); }
    // The hook installed by the test holds a reference to its local vector, so it must be gone
    // before another test validates.
    void TearDown() override { InstallConfigValidationHooks({}); }
    ScriptedMessageBox Boxes;
};

TEST_P(ConfigValidation, FirstBrokenRuleGoesToItsFieldWithItsMessage)
{
    const ValidationCase& c = GetParam();
    c.Break();
    std::vector<ConfigProblem> visited;
    // The first two hooks, for the roll rate and the editor, are left empty, and validation goes
    // on without them. The third receives the problem that was found.
    InstallConfigValidationHooks({nullptr, nullptr, [&](const ConfigProblem& p) { visited.push_back(p); }});
    // No case expects PageComps, so the tab staying there shows that validation did not switch
    // pages, and any other value that it did.
    Configure.ConfigTab = PageComps;

    // The result is -1 when every rule holds and 0 when one is broken.
    const std::int32_t result = ValidateConfiguration();

    if (c.Text.empty()) {
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(Boxes.Shown.empty());
        EXPECT_TRUE(visited.empty());
        EXPECT_EQ(Configure.ConfigTab, PageComps);
        return;
    }
    EXPECT_EQ(result, 0);
    // A fatal check, because the lines below read element 0, which would not exist if no message
    // had been shown.
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, c.Text);
    EXPECT_EQ(Boxes.Shown[0].Title, c.Title);
    EXPECT_EQ(Boxes.Shown[0].Flags, c.Flags);
    EXPECT_EQ(Boxes.Shown[0].HelpId, 130);
    EXPECT_EQ(Configure.ConfigTab, c.Page);
    ASSERT_EQ(visited.size(), 1u);
    EXPECT_EQ(visited[0].Field, c.Field);
    EXPECT_EQ(visited[0].Index, c.Index);
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// free of spaces and punctuation, so a new case must follow that.
INSTANTIATE_TEST_SUITE_P(Rules, ConfigValidation, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.Name); });

TEST(ConfigValidationSteps, RollRateAndEditorRunBetweenTheLimitsAndThePayoffs)
{
    ResetAllState();
    ScriptedMessageBox boxes;
    std::vector<std::string> steps;
    // A refused roll rate ends the check without a message of its own.
    InstallConfigValidationHooks({[&] {
                                      steps.push_back("rate");
                                      return false;
                                  },
                                  [&] { steps.push_back("editor"); }, nullptr});
    // The rate hook's false gives the same 0 as a broken rule, and the editor hook is not reached.
    EXPECT_EQ(ValidateConfiguration(), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"rate"}));
    EXPECT_TRUE(boxes.Shown.empty());

    // The editor's value is committed before the payoffs are read: a 0 is reported at once.
    steps.clear();
    InstallConfigValidationHooks({[&] { return true; },
                                  [&] {
                                      steps.push_back("editor");
                                      // The payoff is broken from inside the hook, so the message
                                      // below can appear only if the payoffs are read after the
                                      // editor has run.
                                      Game.Payoffs[31].Pays = 0;
                                  },
                                  nullptr});
    EXPECT_EQ(ValidateConfiguration(), 0);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "The payoff on Place 4 must be a positive amount.");

    // A broken limit stops before either runs.
    steps.clear();
    // Payoffs[31] is still 0 from the step above, but the limit comes first: validation ends there
    // and the editor hook adds nothing to the list.
    Rules.MaxBet = 0;
    EXPECT_EQ(ValidateConfiguration(), 0);
    EXPECT_TRUE(steps.empty());
    // The hooks refer to the local steps vector and must be removed before it goes out of scope.
    InstallConfigValidationHooks({});
}

TEST(PayoffRows, TagsAndRecordsOfTheGrid)
{
    ResetAllState();
    // The tag is the entry in Game.Payoffs that a display row stands for. Entries without a row
    // make the two drift apart: row 43 is entry 45 and row 45 is entry 50. Row 98 is past the last
    // row, 97, and gives 0.
    EXPECT_EQ(PayoffRowTag(1), 1);
    EXPECT_EQ(PayoffRowTag(43), 45);
    EXPECT_EQ(PayoffRowTag(45), 50);
    EXPECT_EQ(PayoffRowTag(57), 65);
    EXPECT_EQ(PayoffRowTag(98), 0);
    // Rows 81, 84 and 90 are headings with no record behind them, so callers must be ready for
    // null.
    EXPECT_EQ(PayoffRowRecord(81), nullptr);
    EXPECT_EQ(PayoffRowRecord(84), nullptr);
    EXPECT_EQ(PayoffRowRecord(90), nullptr);
    // SevenPoint7 and Midway records count from 1 after their heading: 82 - 81 = 1 and 89 - 84 =
    // 5. The Fire table counts from 0, so row 91 is entry 0 and row 97 entry 6.
    EXPECT_EQ(PayoffRowRecord(82), &Game.SevenPoint7PayoffTable[1]);
    EXPECT_EQ(PayoffRowRecord(89), &Game.MidwayPayoffTable[5]);
    EXPECT_EQ(PayoffRowRecord(91), &Game.FirePayoffTable[0]);
    EXPECT_EQ(PayoffRowRecord(97), &Game.FirePayoffTable[6]);
}

} // namespace
