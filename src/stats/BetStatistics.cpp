#include "stats/BetStatistics.h"

#include <algorithm>

#include "core/GameState.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"

namespace {

// One decision of `value` in one column of one table; `entry` points at the
// column's category-0 entry of the slot, categories follow every 4545 entries. Counts and
// roll numbers are whole numbers kept as Money (a count of 3 is 3.0000).
// `Positive`: the value is known to be above 0.
template <bool Positive>
[[gnu::always_inline]] inline void AddDecision(Money* entry, Money value, Money roll)
{
    constexpr int Step = SeatPeriodCount * BetStatSlotCount;
    AddSaturated(entry[Step * BetStatCount], MoneyScale);
    AddSaturated(entry[Step * BetStatTotal], value);
    Money& highest = entry[Step * BetStatHighest];
    if (highest < value) highest = value;
    Money& lowest = entry[Step * BetStatLowest];
    if ((Positive || value > 0) && (lowest == 0 || lowest > value)) lowest = value;
    entry[Step * BetStatLastRoll] = roll;
    entry[Step * BetStatLast] = value;
}

bool IsBetOfSeat(SeatIndex seat, BetSlot slot)
{
    return seat >= 1 && seat <= PlayerSeatCount && slot >= 1 && slot <= LastTableBet;
}

}  // namespace

void RecordBetResult(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    // Step 1. A returned bet is no decision.
    if (net == 0 || !IsBetOfSeat(seat, slot)) return;

    // Step 2. The wager, with the vig held with a Lay or Buy bet when every decision pays it.
    Money wager = amount;
    if (slot >= 1 && slot <= 6 && Rules.LayVigOnAllBets != 0) wager += Rules.LayVigPaid[seat + SeatCount * (slot - 1)];
    if (slot >= 37 && slot <= 42 && Rules.BuyVigOnAllBets != 0) wager += Rules.BuyVigPaid[seat + SeatCount * (slot - 37)];

    // Step 3. The seat's columns of periods 0, 2 and 4 (never the table's).
    const Money roll = Dollars(TableSessionRolls());
    // A decision is a win (the amount won) or a loss (the amount lost, above 0).
    const bool win = net > 0;
    const Money result = win ? net : net == std::numeric_limits<Money>::min() ? std::numeric_limits<Money>::max() : -net;
    auto& results = win ? Stats.BetWinStats : Stats.BetLossStats;
    const bool travelled = slot >= 19 && slot <= 24;
    const Money travel = travelled ? Rules.ComePointAmounts[ComePointIndex(seat, slot)] : 0;
    const auto count = [&](StatPeriod period) {
        const int column = StatColumn(seat, period);
        const int at = BetStatIndex(column, slot, 0);
        AddDecision<false>(&Stats.BetDecisionStats[at], wager, roll);
        AddDecision<true>(&results[at], result, roll);
        if (travelled) AddSaturated(Stats.ComeTravelTotals[ComeTravelIndex(column, slot)], travel);
    };
    count(0);
    count(2);
    count(4);
    Stats.BetSlotsInHand[seat].Bits[slot / 64] |= std::uint64_t{1} << (slot % 64);
}

void UpdateBetTrend(SeatIndex seat, BetSlot slot, Money net)
{
    if (!IsBetOfSeat(seat, slot)) return;
    std::int32_t& run = Stats.BetTrends[BetTrendIndex(seat, slot, 1)];
    MarkStreakChanged(slot);
    if (net > 0) run = run >= 0 ? (run < std::numeric_limits<std::int32_t>::max() ? run + 1 : run) : 1;
    else if (net < 0) run = run <= 0 ? (run > std::numeric_limits<std::int32_t>::min() ? run - 1 : run) : -1;
}

void ClearBetTrend(SeatIndex seat, BetSlot slot)
{
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= BetTrendSlotCount) return;
    Stats.BetTrends[BetTrendIndex(seat, slot, 0)] = 0;
    Stats.BetTrends[BetTrendIndex(seat, slot, 1)] = 0;
    MarkStreakChanged(slot);
}

void SumBetStatistics(SeatIndex seat, StatPeriod period, BetSlot firstBet, BetSlot lastBet, bool clear)
{
    if (seat < 0 || seat >= SeatCount || period < 0 || period >= PeriodCount) return;
    firstBet = std::max(firstBet, 1);
    lastBet = std::min(lastBet, LastTableBet);
    for (auto* table : {&Stats.BetDecisionStats, &Stats.BetWinStats, &Stats.BetLossStats}) {
        for (int category = 1; category < BetStatCategoryCount; ++category) {
            Money& sum = (*table)[BetStatIndex(seat, 0, category)];
            // Step 1.
            if (clear) sum = 0;
            // Step 2.
            for (BetSlot bet = firstBet; bet <= lastBet; ++bet)
                AddSaturated(sum, (*table)[BetStatIndex(StatColumn(seat, period), bet, category)]);
        }
    }
}
