#include "stats/BetStatistics.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <limits>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"

namespace {

constexpr int CategoryStep = SeatPeriodCount * BetStatSlotCount;    // 4545 entries
constexpr Money MoneyMax = std::numeric_limits<Money>::max();

// Puts the decisions of `from` (categories 1..6 side by side, a gathered record) into
// `into`, whose categories lie `Stride` entries apart (a table's column: 4545; a record: 1).
// One decision of `value` on roll `roll` is the record {1, value, value, value, roll, value}
// (counts and roll numbers are whole numbers kept as Money), so recording a decision and
// putting a gathered record into a table are one and the same step.
// Why a gathered record gives the tables what its decisions one at a time give: the highest
// is a maximum, the lowest above 0 a minimum over the values above 0 (0 meaning none), the
// last roll and value those of the latest decision: each the same however the decisions are
// grouped. The count and the total are saturating sums; a sum of values at or above 0 stops
// at the limit once, wherever it is cut, so a record whose count and total are the exact
// sums of such values adds up to the same as its decisions added one by one.
// `Exact`: the caller has made sure the count and the total cannot pass the limit.
template <std::ptrdiff_t Stride, bool Exact = false>
[[gnu::always_inline]] inline void FoldDecisions(Money* into, const Money* from)
{
    if (from[0] == 0) return;    // nothing decided
    if constexpr (Exact) {
        into[0] += from[0];
        into[Stride] += from[1];
    } else {
        AddSaturated(into[0], from[0]);
        AddSaturated(into[Stride], from[1]);
    }
    if (into[2 * Stride] < from[2]) into[2 * Stride] = from[2];
    if (from[3] > 0 && (into[3 * Stride] == 0 || into[3 * Stride] > from[3])) into[3 * Stride] = from[3];
    into[4 * Stride] = from[4];
    into[5 * Stride] = from[5];
}

BetStatRecord OneDecision(Money value, Money roll) { return {MoneyScale, value, value, value, roll, value}; }

std::array<Money, BetStatTableSize>& DecisionTable(int table)
{
    return table == 0 ? Stats.BetDecisionStats : table == 1 ? Stats.BetWinStats : Stats.BetLossStats;
}
Money* ColumnEntry(int table, SeatIndex seat, StatPeriod period, BetSlot slot)
{
    return &DecisionTable(table)[BetStatIndex(StatColumn(seat, period), slot, BetStatCount)];
}
Money& TravelEntry(SeatIndex seat, StatPeriod period, BetSlot slot)
{
    return Stats.ComeTravelTotals[ComeTravelIndex(StatColumn(seat, period), slot)];
}

// The record's decisions into the seat's column of the period, in all three tables, and its
// Come-spot amounts into ComeTravelTotals.
void FoldIntoPeriod(SeatIndex seat, BetSlot slot, StatPeriod period, const BetDecisionRecord& record)
{
    for (int table = 0; table < 3; ++table)
        FoldDecisions<CategoryStep>(ColumnEntry(table, seat, period, slot), record.Tables[static_cast<std::size_t>(table)].data());
    if (record.Travel != 0) AddSaturated(TravelEntry(seat, period, slot), record.Travel);
}

// A gathered record holds values at or above 0 and below 2^40 (SmallValues: 110 million
// dollars), so its counts and totals are exact sums: it takes a decision while it holds fewer
// than 2^35 / 10,000 (3.4 million) decisions (RoomFor), and two such records together hold
// less than 6.9 million decisions of less than 2^40 each, less than 2^63.
bool SmallValues(Money values) { return (values >> 40) == 0; }
bool RoomFor(Money decisionCounts) { return (decisionCounts >> 35) == 0; }

// The hand's record joins the session's. When the session's is full, it goes into its
// tables first and starts again.
void AddHandToSession(SeatIndex seat, BetSlot slot, PendingBetDecisions& pending)
{
    BetDecisionRecord& session = pending.Session;
    const BetDecisionRecord& hand = pending.Hand;
    if (!RoomFor(session.Tables[0][0] | hand.Tables[0][0])) {
        for (StatPeriod period : {2, 4}) FoldIntoPeriod(seat, slot, period, session);
        session = {};
    }
    for (std::size_t table = 0; table < 3; ++table)
        FoldDecisions<1, true>(session.Tables[table].data(), hand.Tables[table].data());
    session.Travel += hand.Travel;
}

bool IsBetOfSeat(SeatIndex seat, BetSlot slot)
{
    return seat >= 1 && seat <= PlayerSeatCount && slot >= 1 && slot <= LastTableBet;
}

std::uint64_t SlotBit(BetSlot slot) { return std::uint64_t{1} << (slot % 64); }

// Whether the seat's bet has decisions gathered (in its hand's or its session's record).
bool HasGathered(SeatIndex seat, BetSlot slot)
{
    const int word = slot / 64;
    return ((Stats.BetSlotsGatheredInHand[seat].Bits[word] | Stats.BetSlotsGatheredInSession[seat].Bits[word]) & SlotBit(slot)) != 0;
}

// Decisions are gathered while a Hyper-Drive run goes: nothing outside the roll looks at the
// tables between two rolls, and everything inside that does flushes first.
bool GatheringDecisions() { return Game.HyperDriveActive != 0 && Dice.RollInProgress != 0; }

// What was gathered of the seat's bet into periods 0, 2 and 4.
[[gnu::noinline]] void PutGatheredIntoTables(SeatIndex seat, BetSlot slot)
{
    const int word = slot / 64;
    const std::uint64_t bit = SlotBit(slot);
    std::uint64_t& inHand = Stats.BetSlotsGatheredInHand[seat].Bits[word];
    std::uint64_t& inSession = Stats.BetSlotsGatheredInSession[seat].Bits[word];
    PendingBetDecisions& pending = Stats.PendingBets[PendingBetIndex(seat, slot)];
    // Periods 2 and 4 take the earlier hands' decisions before the current hand's.
    FoldIntoPeriod(seat, slot, 0, pending.Hand);
    for (StatPeriod period : {2, 4}) {
        FoldIntoPeriod(seat, slot, period, pending.Session);
        FoldIntoPeriod(seat, slot, period, pending.Hand);
    }
    if ((inHand & bit) != 0) Stats.BetSlotsInHand[seat].Bits[word] |= bit;
    pending = {};
    inHand &= ~bit;
    inSession &= ~bit;
}

// One decision: the wager, the amount won or lost and the table it goes into, the Come-spot
// amount of a Come bet that travelled, the table's session roll.
struct Decision {
    Money Wager, Result, Travel, Roll;
    std::size_t ResultTable;    // 1 wins, 2 losses
};

// Steps 2 and 3 of a decision (step 1 has passed: a decision of a seat's table bet).
[[gnu::always_inline]] inline Decision FigureDecision(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    // Step 2. The wager, with the vig held with a Lay or Buy bet when every decision pays it.
    Money wager = amount;
    if (slot >= 1 && slot <= 6 && Rules.LayVigOnAllBets != 0) wager += Rules.LayVigPaid[seat + SeatCount * (slot - 1)];
    if (slot >= 37 && slot <= 42 && Rules.BuyVigOnAllBets != 0) wager += Rules.BuyVigPaid[seat + SeatCount * (slot - 37)];
    // Step 3. The seat's columns of periods 0, 2 and 4 (never the table's). A decision is a
    // win (the amount won) or a loss (the amount lost, above 0).
    const bool win = net > 0;
    return {wager, win ? net : net == std::numeric_limits<Money>::min() ? MoneyMax : -net,
            slot >= 19 && slot <= 24 ? Rules.ComePointAmounts[ComePointIndex(seat, slot)] : 0, Dollars(TableSessionRolls()),
            win ? std::size_t{1} : std::size_t{2}};
}

// The decision straight into periods 0, 2 and 4, after what was gathered of the bet before.
[[gnu::noinline]] void RecordDecisionInTables(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    if (HasGathered(seat, slot)) PutGatheredIntoTables(seat, slot);
    const Decision d = FigureDecision(seat, slot, amount, net);
    const BetStatRecord decision = OneDecision(d.Wager, d.Roll);
    const BetStatRecord outcome = OneDecision(d.Result, d.Roll);
    for (StatPeriod period : {0, 2, 4}) {
        FoldDecisions<CategoryStep>(ColumnEntry(0, seat, period, slot), decision.data());
        FoldDecisions<CategoryStep>(ColumnEntry(static_cast<int>(d.ResultTable), seat, period, slot), outcome.data());
        if (d.Travel != 0) AddSaturated(TravelEntry(seat, period, slot), d.Travel);
    }
    Stats.BetSlotsInHand[seat].Bits[slot / 64] |= SlotBit(slot);
}

// The decision into the bet's record of the hand; false when the record cannot take it
// exactly (its sums would leave the exact range).
[[gnu::always_inline]] inline bool GatherDecision(SeatIndex seat, BetSlot slot, const Decision& d)
{
    BetDecisionRecord& hand = Stats.PendingBets[PendingBetIndex(seat, slot)].Hand;
    BetStatRecord& decisions = hand.Tables[0];
    BetStatRecord& results = hand.Tables[d.ResultTable];
    if (!SmallValues(d.Wager | d.Result | d.Travel) || !RoomFor(decisions[0])) return false;
    // The bet's mark in BetSlotsGatheredInHand and AnyBetPending are set with the hand record's
    // first decision: a mark is cleared only where the record is emptied (the roll-over, a
    // flush), and AnyBetPending only once every record is empty, so a record that already
    // holds decisions has both set.
    if (decisions[0] == 0) {
        Stats.BetSlotsGatheredInHand[seat].Bits[slot / 64] |= SlotBit(slot);
        Stats.AnyBetPending = FlagOn;
    }
    FoldDecisions<1, true>(decisions.data(), OneDecision(d.Wager, d.Roll).data());
    FoldDecisions<1, true>(results.data(), OneDecision(d.Result, d.Roll).data());
    hand.Travel += d.Travel;
    return true;
}

// Whether any bet of any seat has decisions gathered.
bool AnyGathered()
{
    std::uint64_t bits = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int word = 0; word < 2; ++word)
            bits |= Stats.BetSlotsGatheredInHand[seat].Bits[word] | Stats.BetSlotsGatheredInSession[seat].Bits[word];
    return bits != 0;
}

}  // namespace

void RecordBetResult(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    // Step 1. A returned bet is no decision.
    if (net == 0 || !IsBetOfSeat(seat, slot)) return;
    if (GatheringDecisions() && (Stats.SeatsReadInRun & (1 << seat)) == 0 &&
        GatherDecision(seat, slot, FigureDecision(seat, slot, amount, net)))
        return;
    RecordDecisionInTables(seat, slot, amount, net);
}

void FlushGatheredBetStatisticsOf(SeatIndex seat, BetSlot slot)
{
    if (!IsBetOfSeat(seat, slot)) return;
    if (!GatheringDecisions()) {
        if (HasGathered(seat, slot)) PutGatheredIntoTables(seat, slot);
        return;
    }
    // A seat whose bets are read during a run is read again after the next decisions (a
    // script reads its bets after every roll): from here to the end of the call its decisions
    // go straight into the tables, which costs less than gathering them and putting them in
    // at every read.
    Stats.SeatsReadInRun |= 1 << seat;
    for (int word = 0; word < 2; ++word)
        for (std::uint64_t bits = Stats.BetSlotsGatheredInHand[seat].Bits[word] | Stats.BetSlotsGatheredInSession[seat].Bits[word];
             bits != 0; bits &= bits - 1)
            PutGatheredIntoTables(seat, 64 * word + __builtin_ctzll(bits));
    // Once every seat that gathered has been read, the readers' check stops at the first test.
    if (!AnyGathered()) Stats.AnyBetPending = 0;
}

namespace {

Money& Entry(int table, int column, BetSlot slot, int category)
{
    return DecisionTable(table)[static_cast<std::size_t>(BetStatIndex(column, slot, category))];
}
[[gnu::noinline]] Money& EntryAfterFlush(int table, int column, BetSlot slot, int category)
{
    FlushGatheredBetStatisticsOf(static_cast<SeatIndex>(static_cast<unsigned>(column) % SeatCount), slot);
    return Entry(table, column, slot, category);
}

}  // namespace

Money& BetStatEntry(int table, int column, BetSlot slot, int category)
{
    // Nothing gathered anywhere, or the seat already read in this run: the entry is up to date.
    // (Scripts read their bets after every roll; this keeps their reads as cheap as before.)
    if (Stats.AnyBetPending == 0 || (Stats.SeatsReadInRun >> (static_cast<unsigned>(column) % SeatCount) & 1) != 0)
        return Entry(table, column, slot, category);
    return EntryAfterFlush(table, column, slot, category);
}

void FlushBetStatistics()
{
    if (Stats.AnyBetPending == 0) return;
    Stats.AnyBetPending = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int word = 0; word < 2; ++word)
            for (std::uint64_t bits = Stats.BetSlotsGatheredInHand[seat].Bits[word] | Stats.BetSlotsGatheredInSession[seat].Bits[word];
                 bits != 0; bits &= bits - 1)
                PutGatheredIntoTables(seat, 64 * word + __builtin_ctzll(bits));
}

void EndBetDecisionGathering()
{
    FlushBetStatistics();
    Stats.SeatsReadInRun = 0;
}

void RollOverSeatBetStatistics(SeatIndex seat)
{
    if (seat < 0 || seat >= SeatCount) return;
    BetSlotMask& hand = Stats.BetSlotsInHand[seat];
    BetSlotMask& last = Stats.BetSlotsInLastHand[seat];
    BetSlotMask& gathered = Stats.BetSlotsGatheredInHand[seat];
    BetSlotMask& inSession = Stats.BetSlotsGatheredInSession[seat];
    const auto moveToLastHand = [seat](BetSlot slot) {
        for (int table = 0; table < 3; ++table) {
            Money* current = ColumnEntry(table, seat, 0, slot);
            Money* lastHand = ColumnEntry(table, seat, 1, slot);
            for (int category = 0; category < BetStatCategoryCount - 1; ++category) {
                lastHand[CategoryStep * category] = current[CategoryStep * category];
                current[CategoryStep * category] = 0;
            }
        }
    };
    // Only the bets that may hold values in period 0 or 1, or have decisions gathered.
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t bits = hand.Bits[word] | last.Bits[word] | gathered.Bits[word]; bits != 0; bits &= bits - 1) {
            const BetSlot slot = 64 * word + __builtin_ctzll(bits);
            if (slot < 1 || slot > LastTableBet) continue;
            const std::uint64_t bit = SlotBit(slot);
            if ((gathered.Bits[word] & bit) == 0) {
                moveToLastHand(slot);
                continue;
            }
            PendingBetDecisions& pending = Stats.PendingBets[PendingBetIndex(seat, slot)];
            if ((hand.Bits[word] & bit) == 0) {
                // Period 0 holds nothing of this bet (BetSlotsInHand says so), so the hand's
                // decisions are the gathered ones alone: period 1 takes the record as it is (an
                // empty column with a record folded in is the record) and period 0 stays empty,
                // as folding the record into period 0 and moving that would leave them.
                for (int table = 0; table < 3; ++table) {
#ifndef NDEBUG
                    // Checked builds (the sanitizer test run among them) hold every writer of
                    // period 0 to marking the bet in BetSlotsInHand.
                    for (int category = 0; category < BetStatCategoryCount - 1; ++category)
                        assert(ColumnEntry(table, seat, 0, slot)[CategoryStep * category] == 0 &&
                               "a bet's current-hand decisions were written without marking it in BetSlotsInHand");
#endif
                    Money* lastHand = ColumnEntry(table, seat, 1, slot);
                    const BetStatRecord& record = pending.Hand.Tables[static_cast<std::size_t>(table)];
                    for (int category = 0; category < BetStatCategoryCount - 1; ++category)
                        lastHand[CategoryStep * category] = record[static_cast<std::size_t>(category)];
                }
            } else {
                for (int table = 0; table < 3; ++table)
                    FoldDecisions<CategoryStep>(ColumnEntry(table, seat, 0, slot), pending.Hand.Tables[static_cast<std::size_t>(table)].data());
                moveToLastHand(slot);
            }
            // The Come travel of period 0 is moved with the other rows by the caller.
            if (pending.Hand.Travel != 0) AddSaturated(TravelEntry(seat, 0, slot), pending.Hand.Travel);
            // Periods 2 and 4 get the hand's decisions with the session's record.
            AddHandToSession(seat, slot, pending);
            pending.Hand = {};
        }
        last.Bits[word] = hand.Bits[word] | gathered.Bits[word];
        inSession.Bits[word] |= gathered.Bits[word];
        hand.Bits[word] = 0;
        gathered.Bits[word] = 0;
    }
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
    FlushBetStatistics();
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
