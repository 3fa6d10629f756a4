/*
 * Answers the roll cycle's queries on losses, Fire payoffs, vig and Come amounts by indexing
 * tables owned by other modules, and holds no state itself. LastLossRoll and FirePays range-check
 * their arguments; WinningBetRuleOf and ComePointAmount index directly, so their callers must pass
 * a valid seat and slot.
 */
#include "game/RollNeighbours.h"

#include <array>

#include "core/CoreState.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "rules/Vig.h"
#include "stats/BankrollHistory.h"
#include "stats/StatsState.h"

Money LastLossRoll(SeatIndex seat, BetSlot slot)
{
    // -1 while the bet has lost nothing in the session.
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= BetStatSlotCount) return -1;
    // Must precede the two table reads below, which would otherwise miss whatever the flush writes
    // for this bet.
    FlushBetStatisticsOf(seat, slot);
    const int column = StatColumn(seat, 2);
    if (Stats.BetLossStats[static_cast<std::size_t>(BetStatIndex(column, slot, BetStatCount))] == 0) return -1;
    // The roll number is stored scaled like an amount, so 7 * MoneyScale comes back as 7.
    return Stats.BetLossStats[static_cast<std::size_t>(BetStatIndex(column, slot, BetStatLastRoll))] / MoneyScale;
}
// A pass or a miss is counted at the total on the come-out, at the point otherwise.
void CountHandPass(std::int32_t total, bool comeOut) { CountPass(comeOut ? total : Game.Point); }
void CountHandMiss(std::int32_t total, bool comeOut) { CountMiss(comeOut ? total : Game.Point); }

Money FirePays(std::int32_t pointsMade)
{
    return pointsMade >= 0 && pointsMade <= 6 ? Game.FirePayoffTable[static_cast<std::size_t>(pointsMade)].Pays : 0;
}
std::int32_t WinningBetRuleOf(SeatIndex seat) { return AutoPlay.WinningBetRule[static_cast<std::size_t>(seat)]; }
Money VigHeld(SeatIndex seat, BetSlot slot)
{
    const Money* held = VigHeldOn(seat, slot);
    return held ? *held : 0;
}
bool VigOnAllBets(BetSlot slot) { return VigChargedOnAllBets(slot); }
// Any slot outside 37 to 42 gets the Lay rate.
Money VigRate(BetSlot slot) { return slot >= 37 && slot <= 42 ? Rules.BuyVigRate : Rules.LayVigRate; }
Money& ComePointAmount(SeatIndex seat, BetSlot slot)
{
    // Slot 19 maps to number index 0 and slot 24 to 5.
    return Rules.ComePointAmounts[static_cast<std::size_t>(SeatNumberIndex(seat, slot - 19))];
}
