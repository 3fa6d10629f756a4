/*
 * Moves, clears and swaps the per-seat statistics when a hand or session ends and when a player
 * joins, leaves, changes seat or gets a new bankroll. The counters share one layout of 45 columns
 * per row, nine seats for each of five periods: 0 current hand, 1 last hand, 2 session, 3 last
 * session, 4 all rolls. Small column helpers work on one table, and the For... functions apply
 * them to whole groups of tables, so a new counter table has to join a group and the explicit
 * erase list. The session, reset and swap functions flush the bet statistics before they touch the
 * tables.
 */
#include "stats/RollOver.h"

#include <algorithm>
#include <utility>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"

namespace {

// A table of per-seat columns: `rows` rows of 45 columns each (element col + 45 x row).
template <class T, std::size_t N>
struct ColumnTable {
    // A reference to the shared array, so passing the view by value still changes the real table.
    std::array<T, N>& Table;
    int FirstRow;
    int RowCount;
};
template <class T, std::size_t N>
ColumnTable<T, N> Rows(std::array<T, N>& table, int firstRow, int rowCount)
{
    return {table, firstRow, rowCount};
}
template <class T, std::size_t N>
ColumnTable<T, N> AllRows(std::array<T, N>& table)
{
    return {table, 0, static_cast<int>(N / SeatPeriodCount)};
}

// Column `to` of the seat takes column `from`.
template <class T, std::size_t N>
void CopyPeriod(ColumnTable<T, N> t, SeatIndex seat, StatPeriod from, StatPeriod to)
{
    for (int row = t.FirstRow; row < t.FirstRow + t.RowCount; ++row)
        t.Table[StatColumn(seat, to) + SeatPeriodCount * row] = t.Table[StatColumn(seat, from) + SeatPeriodCount * row];
}

// Column `to` of the seat takes column `from`, which starts again from zero.
template <class T, std::size_t N>
void MovePeriod(ColumnTable<T, N> t, SeatIndex seat, StatPeriod from, StatPeriod to)
{
    for (int row = t.FirstRow; row < t.FirstRow + t.RowCount; ++row) {
        T& source = t.Table[StatColumn(seat, from) + SeatPeriodCount * row];
        t.Table[StatColumn(seat, to) + SeatPeriodCount * row] = source;
        // Cleared after the copy; the source is held by reference, so the order matters.
        source = T{};
    }
}

template <class T, std::size_t N>
void ClearPeriod(ColumnTable<T, N> t, SeatIndex seat, StatPeriod period)
{
    for (int row = t.FirstRow; row < t.FirstRow + t.RowCount; ++row)
        t.Table[StatColumn(seat, period) + SeatPeriodCount * row] = T{};
}

// Exchanges all five periods of the two seats, so no history stays behind.
template <class T, std::size_t N>
void SwapColumns(ColumnTable<T, N> t, SeatIndex a, SeatIndex b)
{
    for (int row = t.FirstRow; row < t.FirstRow + t.RowCount; ++row)
        for (StatPeriod period = 0; period < PeriodCount; ++period)
            std::swap(t.Table[StatColumn(a, period) + SeatPeriodCount * row],
                      t.Table[StatColumn(b, period) + SeatPeriodCount * row]);
}

template <class T, std::size_t N>
void ClearColumns(ColumnTable<T, N> t, SeatIndex seat)
{
    for (StatPeriod period = 0; period < PeriodCount; ++period) ClearPeriod(t, seat, period);
}

// The bet decision tables' rows of slot `first`..`last`, categories 1..6, as separate runs.
template <class Step>
void ForBetTableRows(BetSlot first, BetSlot last, Step step)
{
    // A row is the slot plus BetStatSlotCount times the category. The slots of one category are
    // adjacent, but those of the next are not, hence one run for each category and table. Category
    // 0 is skipped.
    for (auto* table : {&Stats.BetDecisionStats, &Stats.BetWinStats, &Stats.BetLossStats})
        for (int category = 1; category < BetStatCategoryCount; ++category)
            step(Rows(*table, first + BetStatSlotCount * category, last - first + 1));
}

// Every per-seat counter table with 45-column rows, besides the bet tables and the bankroll
// marks: the tables a session roll-over, a reset and a move handle alike.
template <class Step>
void ForCounterTables(Step step)
{
    // The tables differ in their number of rows and so in type, which is why step has to be a
    // generic callable.
    step(AllRows(Game.RollEventCounts));
    step(AllRows(Stats.ComeOutStats));
    step(AllRows(Stats.HandCount));
    step(AllRows(Game.RollsPlayed));
    step(AllRows(Stats.MostRollsInHand));
    step(AllRows(Stats.MostComeOutRollsInHand));
    step(AllRows(Stats.MostPassesInHand));
    step(AllRows(Stats.MostMissesInHand));
    step(AllRows(Stats.ComeTravelTotals));
}

template <class Step>
void ForBankrollMarks(Step step)
{
    // Kept apart from the counters because a new session clears those but leaves the current marks
    // for the buy-ins to set.
    step(AllRows(Game.BeginningBankroll));
    step(AllRows(Game.Bankroll));
    step(AllRows(Game.HighBankroll));
    step(AllRows(Game.LowBankroll));
}

bool IsPlayerSeat(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount; }

// The copy of the streaks before the roll takes the whole table again.
void MarkAllStreaksChanged() { Game.SlotsToCopy[CopyStreaksBeforeRoll] = BetSlotSet{}; }

// Clears what belongs to the running session but has no period columns, for all seats at once.
// Both ways through the session roll-over end here.
void ClearSessionCounters()
{
    Stats.RollsSinceEvent.fill(0);
    Stats.RollsSincePending = 0;
    Stats.RollGapHistogram.fill(0);
    Stats.BetTrends.fill(0);
    MarkAllStreaksChanged();
    Rules.ComePointAmounts.fill(0);
    Stats.HandComeOutRolls = 0;
    Stats.HandPasses = 0;
    Stats.HandMisses = 0;
}

}  // namespace

void RollOverHandStatistics()
{
    // Step 1. Roll event counts of every seat, seated or not: the nine current-hand columns
    // of an event lie side by side, followed by the nine last-hand columns.
    static_assert(StatColumn(0, 1) == SeatCount);
    for (RollEvent event = 0; event < RollEventCount; ++event) {
        std::int32_t* hand = &Game.RollEventCounts[RollEventIndex(StatColumn(0, 0), event)];
        // Copies before clearing, and overwrites the previous last hand. The assertion above
        // guarantees that the last-hand columns start right after the nine of the current hand.
        std::copy_n(hand, SeatCount, hand + SeatCount);
        std::fill_n(hand, SeatCount, 0);
    }

    for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
        // Unoccupied seats skip the steps below and keep their older last-hand figures there;
        // their event counts have already moved.
        if (!IsSeatOccupied(seat)) continue;
        auto moveToLastHand = [seat](auto t) { MovePeriod(t, seat, 0, 1); };
        // Step 2. Bet decisions (bets 1..91, categories 1..6) and Come travel.
        RollOverSeatBetStatistics(seat);
        moveToLastHand(AllRows(Stats.ComeTravelTotals));

        // Step 3. Come-out results, rolls at the table, hands; the bankroll marks start again.
        moveToLastHand(AllRows(Stats.ComeOutStats));
        moveToLastHand(AllRows(Game.RollsPlayed));
        moveToLastHand(AllRows(Stats.HandCount));
        // The bankroll is not moved with MovePeriod, since that would zero the money in play. A
        // hand that began at 1000, peaked at 1200, fell to 900 and stands at 1100 leaves 1000,
        // 1200, 900 and 1100 as the last hand's marks, and the new hand begins with all its marks
        // at 1100.
        const Money live = Game.Bankroll[seat];
        const int hand = StatColumn(seat, 0);
        const int last = StatColumn(seat, 1);
        Game.BeginningBankroll[last] = Game.BeginningBankroll[hand];
        Game.BeginningBankroll[hand] = live;
        Game.Bankroll[last] = live;
        Game.HighBankroll[last] = Game.HighBankroll[hand];
        Game.HighBankroll[hand] = live;
        Game.LowBankroll[last] = Game.LowBankroll[hand];
        Game.LowBankroll[hand] = live;
    }

    // Step 4.
    Stats.HandComeOutRolls = 0;
    Stats.HandPasses = 0;
    Stats.HandMisses = 0;
}

// With keepPrevious the running hand and session move into the "last" periods and the all-rolls
// period is kept; without it every period is erased. The unfinished hand must roll over first,
// because the current-hand columns are cleared further down.
void RollOverSessionStatistics(bool keepPrevious)
{
    FlushBetStatistics();
    if (keepPrevious) {
        // Step 1.1. An unfinished hand becomes the last hand.
        if (TableHandRolls() > 0) RollOverHandStatistics();
        // Step 1.2. The session becomes the last session, only when it had rolls.
        if (TableSessionRolls() > 0) {
            // Covers the table's seat 0 and empty seats too. A copy is enough, as the session
            // columns are cleared below whether or not there were rolls. A session without rolls
            // leaves the earlier last session in place.
            for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
                ForCounterTables([&](auto t) { CopyPeriod(t, seat, 2, 3); });
                ForBankrollMarks([&](auto t) { CopyPeriod(t, seat, 2, 3); });
                ForBetTableRows(1, LastTableBet, [&](auto t) { CopyPeriod(t, seat, 2, 3); });
            }
        }
        // Step 1.3. The current hand and session start empty; the bankroll marks are set by
        //           the buy-ins that follow.
        for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
            // Periods 1, 3 and 4 are left alone here, so the last hand, last session and all-rolls
            // figures survive.
            for (StatPeriod period : {0, 2}) {
                ForCounterTables([&](auto t) { ClearPeriod(t, seat, period); });
                ForBetTableRows(1, LastTableBet, [&](auto t) { ClearPeriod(t, seat, period); });
            }
            Stats.BetSlotsInHand[seat] = BetSlotMask{};
        }
    } else {
        // Step 2. Erase every period.
        Game.RollEventCounts.fill(0);
        // Fills whole arrays, including slot 0 and category 0, which the row helper used in the
        // other branch doesn't reach.
        Stats.BetDecisionStats.fill(0);
        Stats.BetWinStats.fill(0);
        Stats.BetLossStats.fill(0);
        Stats.ComeOutStats.fill(0);
        Stats.HandCount.fill(0);
        Game.RollsPlayed.fill(0);
        Stats.MostRollsInHand.fill(0);
        Stats.MostComeOutRollsInHand.fill(0);
        Stats.MostPassesInHand.fill(0);
        Stats.MostMissesInHand.fill(0);
        Stats.ComeTravelTotals.fill(0);
        Game.BeginningBankroll.fill(0);
        Game.Bankroll.fill(0);
        Game.HighBankroll.fill(0);
        Game.LowBankroll.fill(0);
        Stats.BetSlotsInHand.fill(BetSlotMask{});
        Stats.BetSlotsInLastHand.fill(BetSlotMask{});
    }
    // Step 3. Both ways.
    ClearSessionCounters();
}

// Empties every period of one player seat. Seat 0 is refused, so the table's own columns keep the
// rolls and hands already counted.
void ResetSeatStatistics(SeatIndex seat)
{
    if (!IsPlayerSeat(seat)) return;
    FlushBetStatistics();
    ForCounterTables([&](auto t) { ClearColumns(t, seat); });
    ForBankrollMarks([&](auto t) { ClearColumns(t, seat); });
    // Takes every slot, unlike the session roll-over, which works on slots 1 to LastTableBet.
    ForBetTableRows(0, BetStatSlotCount - 1, [&](auto t) { ClearColumns(t, seat); });
    Stats.BetSlotsInHand[seat] = BetSlotMask{};
    Stats.BetSlotsInLastHand[seat] = BetSlotMask{};
    for (BetSlot slot = 1; slot < BetTrendSlotCount; ++slot)
        for (int k = 0; k < 2; ++k) Stats.BetTrends[BetTrendIndex(seat, slot, k)] = 0;
    // The streaks were changed directly, so the copy taken before the roll has to be renewed in
    // full.
    MarkAllStreaksChanged();
    for (BetSlot slot = 19; slot <= 24; ++slot) Rules.ComePointAmounts[ComePointIndex(seat, slot)] = 0;
    Stats.BankrollSum[seat] = 0;
    Game.BankrollInvested[seat] = 0;
    ResetSeatGraphData(seat);
}

// Exchanges everything kept for two player seats when players change places. Equal seats or a seat
// outside the player range change nothing.
void SwapSeatStatistics(SeatIndex seatA, SeatIndex seatB)
{
    if (!IsPlayerSeat(seatA) || !IsPlayerSeat(seatB) || seatA == seatB) return;
    FlushBetStatistics();
    ForCounterTables([&](auto t) { SwapColumns(t, seatA, seatB); });
    ForBankrollMarks([&](auto t) { SwapColumns(t, seatA, seatB); });
    ForBetTableRows(0, BetStatSlotCount - 1, [&](auto t) { SwapColumns(t, seatA, seatB); });
    std::swap(Stats.BetSlotsInHand[seatA], Stats.BetSlotsInHand[seatB]);
    std::swap(Stats.BetSlotsInLastHand[seatA], Stats.BetSlotsInLastHand[seatB]);
    for (BetSlot slot = 0; slot < BetTrendSlotCount; ++slot)
        for (int k = 0; k < 2; ++k)
            std::swap(Stats.BetTrends[BetTrendIndex(seatA, slot, k)], Stats.BetTrends[BetTrendIndex(seatB, slot, k)]);
    MarkAllStreaksChanged();
    for (BetSlot slot = 19; slot <= 24; ++slot)
        std::swap(Rules.ComePointAmounts[ComePointIndex(seatA, slot)], Rules.ComePointAmounts[ComePointIndex(seatB, slot)]);
    std::swap(Stats.BankrollSum[seatA], Stats.BankrollSum[seatB]);
    std::swap(Game.BankrollInvested[seatA], Game.BankrollInvested[seatB]);
    SwapSeatGraphData(seatA, seatB);

    // Seat numbers stored elsewhere must move with the player. With seats 2 and 5 swapped, a
    // stored 2 becomes 5, a 5 becomes 2 and a 7 stays. The else matters: without it a 2 just
    // turned into 5 would be turned back.
    auto follow = [&](SeatIndex& seat) {
        if (seat == seatA) seat = seatB;
        else if (seat == seatB) seat = seatA;
    };
    follow(Dice.OriginalShooter);
    follow(Dice.LastShooter);
    follow(Stats.BankrollGraphPlayer);
}

// Starts the hand and session marks again from a given bankroll. The last hand and last session
// keep their marks, since they describe play that is over.
void SetSeatBankrollStatistics(SeatIndex seat, Money amount)
{
    if (!IsPlayerSeat(seat)) return;
    Game.BankrollInvested[seat] = amount;
    for (StatPeriod period : {0, 2}) {
        const int col = StatColumn(seat, period);
        Game.BeginningBankroll[col] = amount;
        Game.HighBankroll[col] = amount;
        Game.LowBankroll[col] = amount;
    }
    // The live bankroll is held in three periods, which have to agree, so all three are written
    // together.
    for (StatPeriod period : {0, 2, 4}) Game.Bankroll[StatColumn(seat, period)] = amount;
    Stats.BankrollSum[seat] = amount;
    Stats.GraphHigh[seat] = amount;
    Stats.GraphLow[seat] = amount;

    const int all = StatColumn(seat, 4);
    const bool noRollYet = TableAllRolls() == 0;
    if (noRollYet) Game.BeginningBankroll[all] = amount;
    // Once there have been rolls, the all-rolls marks can only widen. With a high of 1500 and a
    // low of 400, an amount of 1000 changes neither, while 2000 raises the high. Before the first
    // roll the amount simply replaces them.
    if (amount > Game.HighBankroll[all] || noRollYet) Game.HighBankroll[all] = amount;
    if (amount < Game.LowBankroll[all] || noRollYet) Game.LowBankroll[all] = amount;
}

void AddPlayerStatistics(SeatIndex seat, Money amount)
{
    if (!IsPlayerSeat(seat)) return;
    // The reset has to come first, as it zeroes the invested amount and the marks that the next
    // call sets.
    ResetSeatStatistics(seat);
    SetSeatBankrollStatistics(seat, amount);
    const int all = StatColumn(seat, 4);
    // These marks are written outright because the reset left them at 0. When the table already
    // has rolls, the call above would keep the beginning at 0, and a buy-in of 500 is not below a
    // low of 0, so the low would stay there too.
    Game.BeginningBankroll[all] = Game.BankrollInvested[seat];
    Game.HighBankroll[all] = Game.BankrollInvested[seat];
    Game.LowBankroll[all] = Game.BankrollInvested[seat];
}

void RemovePlayerStatistics(SeatIndex seat)
{
    if (!IsPlayerSeat(seat)) return;
    ResetSeatStatistics(seat);
    // The original shooter is forgotten only when the current hand has rolls; otherwise the seat
    // number stays. The last shooter is forgotten in either case. The value 0 is not a player
    // seat.
    if (Dice.OriginalShooter == seat && TableHandRolls() > 0) Dice.OriginalShooter = 0;
    if (Dice.LastShooter == seat) Dice.LastShooter = 0;
}
