/*
 * Settles the bet on Rules.SettlingSlot by turning each rebet rule into one or two requested
 * changes for ChangeBet. BetOf is the live amount and moves with each ChangeBet, while AtRoll is
 * the amount recorded for the roll, which several rules and the notice measure from. The limits
 * may alter a request, so the result is read back from the bet afterwards. Outside Hyper-Drive the
 * checks are then rebuilt and the net effect may be shown.
 */
#include "rules/Rebet.h"

#include <string>
#include <string_view>

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/ChangeBet.h"
#include "rules/MoneyMath.h"
#include "rules/Notices.h"
#include "rules/RulesState.h"
#include "table/BetChecks.h"

namespace {

Money& BetOf(SeatIndex seat) { return Game.BetAmounts[SeatSlotIndex(seat, Rules.SettlingSlot)]; }
Money AtRoll(SeatIndex seat) { return Game.BetAmountsAtRoll[SeatSlotIndex(seat, Rules.SettlingSlot)]; }

bool HyperDrive() { return Game.HyperDriveActive != 0; }

// Every change worked out here is limited (MoneyLimit, far beyond any bet's maximum), so that a
// rule asking for more than a Money holds still leaves its bet where ChangeBet's limits put it,
// and the roll goes on to settle the rest.

// The common end: the checks rebuilt and, when asked, the notice of the net effect (nothing in
// Hyper-Drive, which passes here on every rebet).
[[gnu::noinline]] void ReportToTable(SeatIndex seat, std::string_view title, bool notice)
{
    UpdateBetChecks(seat, Rules.SettlingSlot);
    if (!notice || !NoticeShown(NoticeCharges)) return;
    // Measured from the roll, so a take-down followed by a new bet is reported as one net change.
    const Money now = BetOf(seat), before = AtRoll(seat);
    std::string effect;
    if (now > before) effect = "increased by: $" + FormatNumberWithCommas(now - before);
    else if (now < before) effect = "decreased by: $" + FormatNumberWithCommas(before - now);
    else effect = "remains the same.";
    AskUser(SeatNoticeText(seat, BetName(Rules.SettlingSlot) + " bet " + effect), std::string(title), 500, 0x40001);
}

[[gnu::always_inline]] inline void Report(SeatIndex seat, std::string_view title, bool notice)
{
    if (!HyperDrive()) ReportToTable(seat, title, notice);
}

// Source 5 gives row 0 and source 12 row 7; for a row outside that range the callers return before
// touching the bet.
int RowOf(int source) { return source - 5; }

bool ValidRow(int row) { return row >= 0 && row < 8; }

}  // namespace

void TakeDownSettledBet(SeatIndex seat)
{
    ChangeBet(seat, Rules.SettlingSlot, -BetOf(seat));
    if (!HyperDrive()) UpdateBetChecks(seat, Rules.SettlingSlot);
    Rules.RebetNotAllowed = 0;
}

// Goes to ReportToTable directly because RebetSameBet has already handled Hyper-Drive. The notice
// is asked for only when the rules altered the amount.
void RebetSameBetAtTable(SeatIndex seat)
{
    ApplyBetRulesAgain(seat, Rules.SettlingSlot);
    ReportToTable(seat, "Same Bet", BetOf(seat) != AtRoll(seat));
}

void RebetPressOneUnit(SeatIndex seat)
{
    ChangeBet(seat, Rules.SettlingSlot, Rules.PressUnitAmount);
    Report(seat, "Press 1 Unit", true);
}

void RebetPressDouble(SeatIndex seat)
{
    ChangeBet(seat, Rules.SettlingSlot, BetOf(seat));
    Report(seat, "Press Double", true);
}

void RebetParlay(SeatIndex seat)
{
    // The whole-payoff adjustment may only lower a parlayed bet, never raise it past the winnings.
    const auto lay = AutoPlay.LayBetsBias[seat], place = AutoPlay.PlaceBetsBias[seat];
    const auto doOdds = AutoPlay.DoOddsBias[seat], dontOdds = AutoPlay.DontOddsBias[seat];
    // The biases have to stay lowered until ChangeBet returns. A return added before they are put
    // back would leave the seat with BiasDecrease in all four.
    AutoPlay.LayBetsBias[seat] = AutoPlay.PlaceBetsBias[seat] = AutoPlay.DoOddsBias[seat] = AutoPlay.DontOddsBias[seat] = BiasDecrease;
    ChangeBet(seat, Rules.SettlingSlot, Rules.NetPayoff);
    Report(seat, "Parlay", true);
    AutoPlay.LayBetsBias[seat] = lay;
    AutoPlay.PlaceBetsBias[seat] = place;
    AutoPlay.DoOddsBias[seat] = doOdds;
    AutoPlay.DontOddsBias[seat] = dontOdds;
}

void RebetRemainder(SeatIndex seat)
{
    // Emptying the bet first makes the second change the whole new amount: $10 at the roll with a
    // net payoff of -$4 asks for $6.
    ChangeBet(seat, Rules.SettlingSlot, -BetOf(seat));
    ChangeBet(seat, Rules.SettlingSlot, AtRoll(seat) + Rules.NetPayoff);
    Report(seat, "Bet remainder", BetOf(seat) > 0);
}

void RebetAmountOrUnits(SeatIndex seat, int source)
{
    const int row = RowOf(source);
    if (!ValidRow(row)) return;
    const Money a = Rules.SettleAmounts[SettleRowIndex(seat, row)];
    const std::int32_t k = SettleUnitsCode(Rules.SettleUnits[SettleRowIndex(seat, row)]);
    const BetSlot slot = Rules.SettlingSlot;

    ChangeBet(seat, slot, -BetOf(seat));
    Money unit = Dollars(1);
    if (k > 0) {
        // A unit code outside the check range gives denomination 0, hence a unit of 0 and a
        // request for 0.
        const Money denomination = k > SettleUnitPercent && k <= SettleUnitLastCheck ? Game.CheckDenominations[k - 1] : 0;
        const Money product = MoneyMulLimited(Game.Payoffs[slot].PayoffIncrement, denomination);
        const Money tableUnit = TableUnit();
        // PayoffIncrement already contains the table unit, so that is divided out. At 7 to 6 with
        // a $5 table unit the increment is $30, and a $25 check gives 30 x 25 / 5 = $150, six
        // checks.
        unit = tableUnit != 0 ? RoundToMoneyLimited(MoneyToDouble(product) / MoneyToDouble(tableUnit)) : 0;
    }
    ChangeBet(seat, slot, MoneyMulLimited(a, unit));
    const std::string title =
        k != 0 ? "Bet " + PlainMoneyText(a) + " $" + PlainMoneyText(unit) + " units" : "Bet $" + PlainMoneyText(a);
    Report(seat, title, true);
}

void RebetModified(SeatIndex seat, int source)
{
    const int row = RowOf(source);
    if (!ValidRow(row)) return;
    const Money a = Rules.SettleAmounts[SettleRowIndex(seat, row)];
    const std::int32_t k = SettleUnitsCode(Rules.SettleUnits[SettleRowIndex(seat, row)]);
    const std::int32_t op = Rules.SettleOperators[SettleRowIndex(seat, row)];
    const BetSlot slot = Rules.SettlingSlot;
    const Money r = AtRoll(seat);

    // Step 1.
    Game.RestackChecksNeeded = FlagOn;

    // Step 2. The unit.
    Money unit = Dollars(1);
    // One percent of the bet at the roll: for $20 the unit is $0.20, so plus 50 percent adds 50 x
    // 0.20 = $10.
    if (k == SettleUnitPercent) unit = RoundToMoney(MoneyToDouble(r) / 100.0);
    else if (k > SettleUnitPercent)
        unit = MoneyMulLimited(k <= SettleUnitLastCheck ? Game.CheckDenominations[k - 1] : 0, Game.Payoffs[slot].PaysTo);
    // The percentage unit already holds the bet, so using it in times or divide would count the
    // bet twice.
    const Money scale = k == SettleUnitPercent ? 100 : unit;   // 0.01 for a percentage

    // Step 3. The change, limited where it would lie beyond any bet (ChangeBet then trims it
    // to the bet's maximum, with its notice).
    Money change = 0;
    switch (op) {
    case 0: change = MoneyMulLimited(a, unit); break;
    case 1: change = -MoneyMulLimited(a, unit); break;
    // The product is the new bet, and taking off r leaves the change: $20 times 150 percent is 20
    // x 150 x 0.01 = $30, a change of +$10.
    case 2: change = MoneyMulLimited(MoneyMulLimited(r, a), scale) - r; break;
    case 3: {
        const Money divisor = MoneyMulLimited(a, scale);
        // $60 divided by 4 is $15, a change of -$45. An amount not above zero or a zero divisor
        // asks for no change instead of dividing.
        change = a <= 0 || divisor == 0 ? 0 : RoundToMoneyLimited(MoneyToDouble(r) / MoneyToDouble(divisor)) - r;
        break;
    }
    default: break;
    }

    // Step 4.
    ChangeBet(seat, slot, change);
    static const char* const words[4] = {"Same bet plus ", "Same bet minus ", "Same bet times ", "Same bet divided by "};
    std::string title;
    if (op >= 0 && op <= 3) {
        const std::string amount = PlainMoneyText(a);
        // The dollar sign goes with plus and minus only, since times and divided by take a bare
        // factor.
        if (k == SettleUnitDollars) title = (op <= 1 ? std::string(words[op]) + "$" : std::string(words[op])) + amount;
        else if (k == SettleUnitPercent) title = words[op] + amount + "%";
        else title = words[op] + amount + " $" + PlainMoneyText(unit) + " units";
    }
    Report(seat, title, true);
}
