#include "stats/RollStatistics.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/Errors.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "stats/RollEvents.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"

namespace {

constexpr int Session = SeatCount * 2;     // column offset of period 2
constexpr int AllSessions = SeatCount * 4; // column offset of period 4

// The seat credited with the hand, or 0.
SeatIndex CreditedSeat()
{
    const SeatIndex os = Dice.OriginalShooter;
    return os > 0 && os < SeatCount ? os : 0;
}

// Adds one to an entry in periods 0, 2 and 4 of a column; `at(column)` gives the entry.
template <class Table>
void CountInPeriods(Table& table, int index0)
{
    ++table[index0];
    ++table[index0 + Session];
    CountUp(table[index0 + AllSessions]);
}

// Four counts side by side.
using FourCounts = std::int32_t __attribute__((vector_size(16)));

void RaiseTo(std::int32_t& mark, std::int32_t value) { mark = std::max(mark, value); }

// The event's counts, histogram and gap. The event is known to be in 0..90, `os` is the
// credited seat when `Credited` (else 0) and `pending` is Stats.RollsSincePending. The event's
// columns are reached from one pointer, the table's and the seat's, so that a roll's ten or so
// events cost a few instructions each.
template <bool Credited>
inline void CountEvent(RollEvent event, SeatIndex os, std::int32_t pending)
{
    std::int32_t* const counts = &Game.RollEventCounts[RollEventIndex(0, event)];
    // Step 1. The table in periods 0, 2 and 4.
    CountInPeriods(counts, 0);
    // Step 2. The credited seat.
    if (Credited) CountInPeriods(counts, os);
    // Step 3. The gap since the event's last occurrence: buckets 1..199 exact, 200 for 200 or
    //         more with the sum of those gaps in bucket 0.
    std::int32_t* const gaps = &Stats.RollGapHistogram[RollGapIndex(event, 0)];
    //         (A gap below 0, from a damaged game file, counts in bucket 0.)
    const std::int32_t gap = Stats.RollsSinceEvent[event] + pending;
    if (static_cast<std::uint32_t>(gap) < 200) {
        ++gaps[RollGapIndex(0, gap)];
    } else if (gap >= 200) {
        ++gaps[RollGapIndex(0, 200)];
        AddSaturated(gaps[0], gap);
    } else {
        ++gaps[0];
    }
    // Step 4. (0 as it is read.)
    Stats.RollsSinceEvent[event] = -pending;
}

// The events of a roll's dice, in their fixed order.
template <bool Credited>
void CountEvents(const RollEventList& events, SeatIndex os)
{
    const std::int32_t pending = Stats.RollsSincePending;
    for (int i = 0; i < events.Count; ++i) CountEvent<Credited>(events.Events[i], os, pending);
}

// The hand columns of a block: the table and, when someone is credited, that seat.
template <class Step>
void ForHandColumns(SeatIndex os, Step step)
{
    for (int period : {0, 2, 4}) {
        step(StatColumn(0, period));
        if (os > 0) step(StatColumn(os, period));
    }
}

// (The blocks read the hand's count and reach the come-out counts of the total through a
// local and a pointer: the stores of the columns would make the compiler read them again.)
void CountPassBlock(std::int32_t at, SeatIndex os)
{
    const std::int32_t passes = ++Stats.HandPasses;
    std::int32_t* const counts = &Stats.ComeOutStats[ComeOutIndex(0, at, 1)];
    ForHandColumns(os, [&](int col) {
        RaiseTo(Stats.MostPassesInHand[col], passes);
        CountUp(counts[col]);
    });
}

void CountMissBlock(std::int32_t at, SeatIndex os)
{
    const std::int32_t misses = ++Stats.HandMisses;
    std::int32_t* const counts = &Stats.ComeOutStats[ComeOutIndex(0, at, 2)];
    ForHandColumns(os, [&](int col) {
        RaiseTo(Stats.MostMissesInHand[col], misses);
        CountUp(counts[col]);
    });
}

void CountComeOutBlock(std::int32_t total, SeatIndex os)
{
    const std::int32_t comeOuts = ++Stats.HandComeOutRolls;
    std::int32_t* const counts = &Stats.ComeOutStats[ComeOutIndex(0, total, 0)];
    ForHandColumns(os, [&](int col) {
        CountUp(counts[col]);
        RaiseTo(Stats.MostComeOutRollsInHand[col], comeOuts);
    });
}

bool IsTotal(std::int32_t total) { return total >= 2 && total <= 12; }

}  // namespace

void CountPass(std::int32_t at)
{
    if (IsTotal(at)) CountPassBlock(at, CreditedSeat());
}

void CountMiss(std::int32_t at)
{
    if (IsTotal(at)) CountMissBlock(at, CreditedSeat());
}

void CountComeOutRoll(std::int32_t total)
{
    if (IsTotal(total)) CountComeOutBlock(total, CreditedSeat());
}

void CopyBetTrendsBeforeRoll()
{
    // Only the slots whose streaks were written since the last copy can differ: a roll
    // decides a few bets.
    // The streaks are kept for slots 1..91, the bits of the first two words.
    static_assert(LastTableBet >= 64 && LastTableBet < 128);
    constexpr std::uint64_t TableBets[2] = {~std::uint64_t{1}, (std::uint64_t{1} << (LastTableBet - 63)) - 1};
    BetSlotSet& marked = Game.SlotsToCopy[CopyStreaksBeforeRoll];
    for (std::size_t word = 0; word < 2; ++word) {
        for (std::uint64_t bits = marked.Words[word] & TableBets[word]; bits != 0; bits &= bits - 1) {
            const BetSlot slot = static_cast<BetSlot>(64 * word) + __builtin_ctzll(bits);
            std::memcpy(&Stats.BetTrends[BetTrendIndex(1, slot, 0)], &Stats.BetTrends[BetTrendIndex(1, slot, 1)],
                        PlayerSeatCount * sizeof(std::int32_t));
        }
    }
    marked = BetSlotSet{{0, 0, 0, 0}};
#ifndef NDEBUG
    // A streak written without its mark would leave the copy behind for good: checked builds
    // compare the planes whole after every copy.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
            assert(Stats.BetTrends[BetTrendIndex(seat, slot, 0)] == Stats.BetTrends[BetTrendIndex(seat, slot, 1)] &&
                   "a streak was written without marking the slot for the copy before the roll");
#endif
}

bool CountRollEvent(RollEvent event)
{
    if (event < 0 || event >= RollEventCount) {
        RecordError(ErrorDescription(ErrSubscript), ErrSubscript, "Count roll event");
        return false;
    }
    const SeatIndex os = CreditedSeat();
    if (os > 0) CountEvent<true>(event, os, Stats.RollsSincePending);
    else CountEvent<false>(event, 0, Stats.RollsSincePending);
    return true;
}

void CountRollCounters()
{
    const SeatIndex os = CreditedSeat();

    // Step 1. The first roll of a hand starts a hand for the table and the credited seat.
    if (TableHandRolls() == 0) {
        Stats.HandCount[0] = 1;
        ++Stats.HandCount[Session];
        CountUp(Stats.HandCount[AllSessions]);
        if (os > 0) {
            Stats.HandCount[os] = 1;
            ++Stats.HandCount[os + Session];
            CountUp(Stats.HandCount[os + AllSessions]);
        }
    }

    // Step 2. Event 0, every roll, for the table.
    CountInPeriods(Game.RollEventCounts, 0);

    // Step 3. The table's longest hand (session and all sessions only).
    RaiseTo(Stats.MostRollsInHand[Session], TableHandRolls());
    RaiseTo(Stats.MostRollsInHand[AllSessions], TableHandRolls());

    // Step 4. The credited seat's rolls and longest hand.
    if (os > 0) {
        CountInPeriods(Game.RollEventCounts, os);
        const std::int32_t handRolls = Game.RollEventCounts[os];
        RaiseTo(Stats.MostRollsInHand[os + Session], handRolls);
        RaiseTo(Stats.MostRollsInHand[os + AllSessions], handRolls);
    }

    // Step 5. Rolls at the table: every seat, seated or not. The nine seats of a period lie
    //         side by side: seats 0..7 four at a time, seat 8 on its own.
    static_assert(SeatCount == 9);
    for (int period : {0, 2, 4}) {
        std::int32_t* const played = &Game.RollsPlayed[StatColumn(0, period)];
        for (int first : {0, 4}) {
            FourCounts counts;
            std::memcpy(&counts, played + first, sizeof counts);
            // One more, or (all sessions) one more below the largest count.
            counts -= period == 4 ? counts != FourCounts{} + std::numeric_limits<std::int32_t>::max() : FourCounts{} - 1;
            std::memcpy(played + first, &counts, sizeof counts);
        }
        if (period == 4) CountUp(played[8]);
        else ++played[8];
    }

    // Step 6. One more roll since every event.
    ++Stats.RollsSincePending;
    if (Stats.RollsSinceHeld == 0) HoldRollsSinceCounts(false);
}

void HoldRollsSinceCounts(bool hold)
{
    Stats.RollsSinceHeld = hold ? FlagOn : 0;
    if (hold || Stats.RollsSincePending == 0) return;
    for (std::int32_t& since : Stats.RollsSinceEvent) since += Stats.RollsSincePending;
    Stats.RollsSincePending = 0;
}

bool CountRollStatistics(std::int32_t die1, std::int32_t die2)
{
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return false;
    CountRollCounters();
    // Step 7. The events of the dice, in their fixed order.
    const SeatIndex os = CreditedSeat();
    const RollEventList& events = RollEventsOf(die1, die2);
    if (os > 0) CountEvents<true>(events, os);
    else CountEvents<false>(events, 0);
    return true;
}

bool CountRollOutcome(std::int32_t total, std::int32_t point)
{
    if (total < 2 || total > 12) return false;
    if (point != 0 && (point < 4 || point > 10 || point == 7)) return false;
    const SeatIndex os = CreditedSeat();

    if (point > 0) {
        if (total == point) CountPassBlock(point, os);       // the point made
        else if (total == 7) CountMissBlock(point, os);      // a seven-out, counted at the point
        return true;
    }
    // The come-out: a natural passes, craps misses, anything else becomes the point.
    if (total == 7 || total == 11) CountPassBlock(total, os);
    else if (total == 2 || total == 3 || total == 12) CountMissBlock(total, os);
    CountComeOutBlock(total, os);
    return true;
}

void UpdateBankrollMarks()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const Money bankroll = Game.Bankroll[seat];
        AddSaturated(Stats.BankrollSum[seat], bankroll);
        for (int period : {0, 2, 4}) {
            const int col = StatColumn(seat, period);
            Game.HighBankroll[col] = std::max(Game.HighBankroll[col], bankroll);
            Game.LowBankroll[col] = std::min(Game.LowBankroll[col], bankroll);
        }
    }
}

bool FinishHandAtSevenOut()
{
    const SeatIndex os = CreditedSeat();
    RollOverHandStatistics();
    Dice.LastShooter = os;
    if (Game.Shooter == os) return true;
    Dice.OriginalShooter = Game.Shooter;
    return false;
}
