/*
 * Adds one statistics column's counted bets and rolls to running totals, then turns the totals so
 * far into action time and comps. FigureComps walks the table bets once, passing over those
 * without a positive wager or left out by CountsForComps. Action time has to be worked out before
 * the comps, since one comp basis is built on it.
 */
#include "rules/Comps.h"

#include <cmath>

#include "rules/Advantage.h"
#include "rules/MoneyMath.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"

bool CountsForComps(BetSlot slot)
{
    if (slot < 1 || slot > LastTableBet) return false;
    // The bits are packed 31 to an element, leaving the top bit unused: slot 40 is element 2, bit
    // 8.
    const int element = slot <= 31 ? 1 : slot <= 62 ? 2 : 3;
    const int bit = slot - (element == 1 ? 1 : element == 2 ? 32 : 63);
    return (static_cast<std::uint32_t>(Rules.CompBetSet[element]) >> bit & 1u) != 0;
}

void FigureComps(double& comps, Money& handle, std::int32_t& decisions, std::int32_t& rolls, double& theoreticalLoss,
                 Money& actionTime, std::int32_t column)
{
    // Step 1. The comps may be figured with fair dice whatever dice are in use.
    const ProbabilityTable* dice = Rules.CompsUseTrueProbabilities != 0 ? nullptr : WeightedDiceTable();

    // Step 2. The counted bets.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        const Money wagered = BetDecisionStat(column, slot, 2);
        if (wagered <= 0 || !CountsForComps(slot)) continue;
        handle += wagered;
        const Money count = BetDecisionStat(column, slot, 1);
        decisions = static_cast<std::int32_t>(std::nearbyint(MoneyToDouble(Dollars(decisions) + count)));
        theoreticalLoss += MoneyToDouble(wagered) * FigureAdvantageWith(slot, dice).EvPerDecision;
    }

    // Step 3.
    rolls += RollsPlayedBy(column);

    // Step 4. Average action times hours played.
    actionTime = 0;
    // 200 rolls at 100 an hour, with a $1,000 handle over 50 decisions, give 2 hours x $20 = $40.
    // The test keeps both divisors above zero.
    if (decisions >= 1 && Rules.RollsPerHour > 0)
        actionTime = RoundToMoney(rolls / MoneyToDouble(Rules.RollsPerHour) * MoneyToDouble(handle) / decisions);

    // Step 5.
    switch (Rules.CompBasis) {
    // A losing expectation is negative, so the minus sign makes the comps positive; 0.01 makes the
    // rate a percentage.
    case 0: comps = -MoneyToDouble(Rules.CompRate) * theoreticalLoss * 0.01; break;
    case 1: comps = MoneyToDouble(MoneyMul(handle, Rules.CompRate)) * 0.01; break;
    case 2: comps = MoneyToDouble(MoneyMul(actionTime, Rules.CompRate)) * 0.01; break;
    default: comps = 0.0; break;
    }
}
