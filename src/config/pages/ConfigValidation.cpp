/*
 * Tests the configuration rule by rule and stops at the first one broken. FindLimitsProblem and
 * FindPayoffProblem only read the settings and return a ConfigProblem saying where the dialog must
 * go and what it must say. ValidateConfiguration runs them in order, calls the dialog's hooks in
 * between, and hands a broken rule to Fail. The hooks live at file scope and stay in force until
 * others are installed.
 */
#include "config/pages/ConfigValidation.h"

#include <utility>

#include "config/ConfigureState.h"
#include "config/pages/PayoffRows.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/RulesState.h"

namespace {

constexpr std::int32_t FlagsOkStop = 513;
constexpr std::int32_t FlagsOkHelpStop = 529;
const std::string RatioError = "Payoff ratio error";

// A default-constructed hook is empty, so each one is tested before it is called and the check
// also runs without a dialog.
ConfigValidationHooks Hooks;

ConfigProblem Problem(std::int32_t page, ConfigField field, int index, std::string text, std::string title,
                      std::int32_t flags)
{
    ConfigProblem p;
    p.Broken = true;
    p.Page = page;
    p.Field = field;
    p.Index = index;
    p.Text = std::move(text);
    p.Title = std::move(title);
    p.Flags = flags;
    return p;
}

ConfigProblem PayoffRowProblem(int row, std::string text, std::string title = RatioError)
{
    return Problem(PagePayoffs, ConfigField::PayoffRow, row, std::move(text), std::move(title), FlagsOkHelpStop);
}

// The minimum and prop-minimum tests against the table unit u.
ConfigProblem UnitProblem(Money amount, Money u, ConfigField field, const std::string& what)
{
    // Relies on u being above zero, which rule 1 has established by the time this is called;
    // otherwise the remainder below would divide by zero. The test for an amount below u also
    // catches 0, which would pass as a multiple. With a unit of 5, a minimum of 12 is refused and
    // the message suggests 5, 10 and 15.
    const std::string unit = PlainMoneyText(u);
    if (amount < u)
        return Problem(PageBets, field, 0,
                       "The minimum " + what + " cannot be less than the smallest check denomination of " + unit,
                       "Configuration Limits", FlagsOkStop);
    if (amount % u != 0)
        return Problem(PageBets, field, 0,
                       "The minimum " + what + " must be some multiple of the smallest check denomination, such as " +
                           unit + ",  " + PlainMoneyText(2 * u) + ",  " + PlainMoneyText(3 * u) + ",  etc.",
                       "Configuration Limits", FlagsOkStop);
    return {};
}

// The name a positive-amount message gives a main payoff row.
std::string PayoffRowName(BetSlot slot)
{
    if (slot == 45) return "Passline/Come (c.o.)";
    if (slot == 48) return "Don't Pass/Come (c.o.)";
    const char* numbers[6] = {"4", "5", "6", "8", "9", "10"};
    // The slot's distance from the start of its range picks the number: 19 gives "4", 24 gives
    // "10", and likewise 7 to 12 for the don't side.
    if (slot >= 19 && slot <= 24) return std::string("Pass/Come ") + numbers[slot - 19];
    if (slot >= 7 && slot <= 12) return std::string("DP/DC ") + numbers[slot - 7];
    return Core.BetNames[slot];
}

// A ratio paid against nothing cannot be figured: its second figure must be above zero.
std::string ZeroDenominatorText(const std::string& bet)
{
    return "The second figure of a " + bet + " payoff must be greater than zero.";
}

} // namespace

ConfigProblem FindLimitsProblem()
{
    const auto& den = Game.CheckDenominations;
    // Read before it is checked, but used as a divisor only from j = 2 on, after the pass for j =
    // 1 has refused zero and negative values.
    const Money u = den[1];
    // Rule 1. The check denominations (a negative value is refused with zero).
    for (int j = 1; j <= 5; ++j) {
        if (den[j] <= 0)
            return Problem(PageChecksDice, ConfigField::Denomination, j - 1, "Check values must be greater than zero.",
                           "Check Values", FlagsOkStop);
        // Only a smaller value than its left neighbour is refused; two equal denominations pass.
        if (j >= 2 && den[j] < den[j - 1])
            return Problem(PageChecksDice, ConfigField::Denomination, j - 1,
                           "Checks must be listed in ascending order with the smallest valued check in the leftmost position.",
                           "Check Values", FlagsOkHelpStop);
        // With checks of 5, 25 and 60 all pass, since 60 is 12 times 5; a 63 would leave 3 and be
        // refused. Neighbours need not divide each other.
        if (j >= 2 && den[j] % u != 0)
            return Problem(PageChecksDice, ConfigField::Denomination, j - 1,
                           "All checks must be wholly divisible by the smallest check.", "Check Values", FlagsOkHelpStop);
    }
    // Rules 2 and 3. The minimum bets.
    if (ConfigProblem p = UnitProblem(Rules.MinBet, u, ConfigField::MinBet, "bet"); p.Broken) return p;
    if (ConfigProblem p = UnitProblem(Rules.MinPropBet, u, ConfigField::MinPropBet, "prop bet"); p.Broken) return p;
    // Rule 4. The maximum bet.
    if (Rules.MaxBet < Rules.MinBet)
        return Problem(PageBets, ConfigField::MaxBet, 0, "The maximum bet must be greater than or equal to the minimum bet.",
                       "Configuration Limits", FlagsOkStop);
    return {};
}

ConfigProblem FindPayoffProblem()
{
    // Rule 7. The main payoff rows; a ratio paid to nothing is no positive amount either.
    for (int row = 1; row <= 80; ++row) {
        const PayoffRecord& r = *PayoffRowRecord(row);
        // Both figures must be positive here, unlike in the Fire and Field tables below, where a
        // row may stand for a loss or a push.
        if (r.Pays <= 0 || r.PaysTo <= 0)
            return PayoffRowProblem(row, "The payoff on " + PayoffRowName(PayoffRowTag(row)) + " must be a positive amount.");
    }
    // Rule 8. 7 Point 7.
    for (int row = SevenPoint7FirstRow; row < SevenPoint7FirstRow + 2; ++row) {
        const PayoffRecord& r = *PayoffRowRecord(row);
        if (r.Pays <= 0 || r.PaysTo <= 0) return PayoffRowProblem(row, "The payoffs on SevenPoint7 must be positive amounts.");
    }
    // Rule 9. Midway.
    for (int row = MidwayFirstRow; row < MidwayFirstRow + 5; ++row) {
        const PayoffRecord& r = *PayoffRowRecord(row);
        if (r.Pays <= 0 || r.PaysTo <= 0) return PayoffRowProblem(row, "The payoffs on Midway must be positive amounts.");
    }
    // Rule 10. The largest Fire bet.
    if (Game.UseFireBet != 0 && Rules.MaxFireBet == 0)
        return Problem(PageBets, ConfigField::MaxFireBet, 0, "The max Fire bet must be greater than zero.", "Max Fire Bet",
                       FlagsOkHelpStop);
    // Rule 11. The Fire payoffs, whether the bet is used or not.
    bool positive = false;
    // The row tests return at once, while the flag gathers over the whole table, so a broken row
    // is reported before a table without a winning row.
    for (int k = 0; k <= 6; ++k) {
        const PayoffRecord& r = Game.FirePayoffTable[k];
        if (r.Pays > 0) positive = true;
        if (r.PaysTo <= 0) return PayoffRowProblem(FireFirstRow + k, ZeroDenominatorText("Fire bet"));
        // A loss is a negative Pays, so -1 to 1 loses the whole bet and passes, while -2 to 1 is
        // refused.
        if (r.Pays < -r.PaysTo)
            return PayoffRowProblem(FireFirstRow + k, "The loss on any Fire bet payoff cannot exceed the amount wagered.");
    }
    if (!positive)
        return PayoffRowProblem(FireFirstRow, "At least one of the Fire bet payoffs must be positive.", "Payoff error");
    // Rule 12. The Field payoffs.
    positive = false;
    // Entries 1 to 21 carry the same numbers as the grid's rows, so i serves as table index and as
    // the row to go to.
    for (int i = 1; i <= 21; ++i) {
        const PayoffRecord& r = Game.FieldPayoffTable[i];
        if (r.Pays > 0) positive = true;
        if (r.PaysTo <= 0)
            return Problem(PagePayoffs, ConfigField::FieldRow, i, ZeroDenominatorText("Field bet"), RatioError, FlagsOkHelpStop);
        if (r.Pays < -r.PaysTo)
            return Problem(PagePayoffs, ConfigField::FieldRow, i,
                           "The loss on any Field bet payoff cannot exceed the amount wagered.", RatioError, FlagsOkHelpStop);
    }
    if (!positive) {
        ConfigProblem p = Problem(PagePayoffs, ConfigField::FieldRow, 1,
                                  "At least one of the Field bet payoffs must be postiive.", "Payoff error", FlagsOkHelpStop);
        // No single row is at fault when none of them wins, so the problem points at the top of
        // the grid.
        p.AtGridTop = true;
        return p;
    }
    return {};
}

void InstallConfigValidationHooks(ConfigValidationHooks hooks) { Hooks = std::move(hooks); }

namespace {
std::int32_t Fail(const ConfigProblem& p)
{
    // The page is stored before the hook runs because the hook relies on it, and the message comes
    // last, once the offending field has been brought up.
    Configure.ConfigTab = p.Page;
    if (Hooks.GoToProblem) Hooks.GoToProblem(p);
    AskUser(p.Text, p.Title, 130, p.Flags);
    return 0;
}
} // namespace

// The order of the two hooks matters. A refused roll rate ends the check without Fail, as its
// message was already shown. The payoff being typed is committed before FindPayoffProblem runs, so
// the tables it reads include that last entry.
std::int32_t ValidateConfiguration()
{
    // Rules 1 to 4.
    if (ConfigProblem p = FindLimitsProblem(); p.Broken) return Fail(p);
    // Rule 5. A roll rate typed since it was last stored.
    if (Hooks.StoreTypedRollRate && !Hooks.StoreTypedRollRate()) return 0;
    // Rule 6. A payoff still being typed counts as entered.
    if (Hooks.CommitPayoffEditor) Hooks.CommitPayoffEditor();
    // Rules 7 to 12.
    if (ConfigProblem p = FindPayoffProblem(); p.Broken) return Fail(p);
    return -1;
}
