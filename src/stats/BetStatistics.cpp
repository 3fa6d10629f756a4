#include "stats/BetStatistics.h"

#include <algorithm>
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

// One decision of `value` on `roll` into a gathered record whose sums stay exact. A value equal
// to the record's last leaves its highest and its lowest above 0 as they are (the last is among
// the values they were taken over, so the highest is at least it and, when it is above 0, the
// lowest above 0 at most it; an empty record holds 0 everywhere, which a decision of 0 leaves),
// so only the count, the total and the last roll move: what FoldDecisions makes of it.
[[gnu::always_inline]] inline void GatherOneDecision(BetStatRecord& record, Money value, Money roll)
{
    if (value != record[5]) {
        FoldDecisions<1, true>(record.data(), OneDecision(value, roll).data());
        return;
    }
    record[0] += MoneyScale;
    record[1] += value;
    record[4] = roll;
}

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

// A session record holds values at or above 0 and below 2^40 (SmallValues: 110 million
// dollars), so its counts and totals are exact sums: it takes a decision while it holds fewer
// than 2^35 / 10,000 (3.4 million) decisions (RoomFor), which keeps its sums below 2^63.
bool SmallValues(Money values) { return (values >> 40) == 0; }
bool RoomFor(Money decisionCounts) { return (decisionCounts >> 35) == 0; }

bool IsBetOfSeat(SeatIndex seat, BetSlot slot)
{
    return seat >= 1 && seat <= PlayerSeatCount && slot >= 1 && slot <= LastTableBet;
}

std::uint64_t SlotBit(BetSlot slot) { return std::uint64_t{1} << (slot % 64); }

// Decisions are gathered while a Hyper-Drive run goes: nothing outside the roll looks at the
// tables between two rolls, and everything inside that does flushes first.
bool GatheringDecisions() { return Game.HyperDriveActive != 0 && Dice.RollInProgress != 0; }

// How a run gathers a seat's decisions. Periods 2 and 4 take every decision of the bet, in
// order, into the bet's session record. Periods 0 and 1 hold only the current and the last
// hand: nothing can look at them before the gathered decisions are put into the tables, and by
// then most hands are two or more hands old, so their decisions are only listed, per seat and
// hand, and put into period 0 or 1 from the list at that time; the list of the hand before the
// last is dropped at the roll-over (period 1 then belongs to the hand just ended), unread.
// A full list goes into period 0 as it stands and starts again.
BetDecisionRecord& SessionRecord(SeatIndex seat, BetSlot slot)
{
    return Stats.SessionDecisions[static_cast<std::size_t>(PendingBetIndex(seat, slot))];
}
// (The ends are never negative: as unsigned the division and the remainder are a shift and a mask.)
int CurrentHandList(SeatIndex seat) { return static_cast<int>(static_cast<unsigned>(Stats.HandListEnds[seat]) / HandDecisionListStride); }
int CurrentHandListCount(SeatIndex seat) { return static_cast<int>(static_cast<unsigned>(Stats.HandListEnds[seat]) % HandDecisionListStride); }
ListedDecision& ListEntry(int list, int entry)
{
    return Stats.HandDecisions[static_cast<std::size_t>(list * HandDecisionListStride + entry)];
}

// Whether the seat (1..8) has decisions gathered.
bool SeatHasGathered(SeatIndex seat)
{
    const BetSlotMask& inSession = Stats.BetSlotsGatheredInSession[seat];
    return (inSession.Bits[0] | inSession.Bits[1]) != 0 || (CurrentHandListCount(seat) | Stats.LastHandListCounts[seat]) != 0;
}

// The Lay bets (1..6), the Come bets on a number (19..24) and the Buy bets (37..42): the only
// bets whose wager may include a vig or whose decision may carry a Come-spot amount.
constexpr std::uint64_t BetsWithExtras = 0x7EULL | 0x7EULL << 18 | 0x7EULL << 36;
bool MayHaveExtras(BetSlot slot) { return slot < 64 && (BetsWithExtras >> slot & 1) != 0; }

// Steps 2 and 3 of a decision (step 1 has passed: a decision of a seat's table bet). Without
// `Extras` only for a bet that MayHaveExtras says has none: its vig and Come-spot terms are 0.
template <bool Extras = true>
[[gnu::always_inline]] inline ListedDecision FigureDecision(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    // Step 2. The wager, with the vig held with a Lay or Buy bet when every decision pays it.
    Money wager = amount;
    Money travel = 0;
    if constexpr (Extras) {
        if (slot >= 1 && slot <= 6 && Rules.LayVigOnAllBets != 0) wager += Rules.LayVigPaid[seat + SeatCount * (slot - 1)];
        if (slot >= 37 && slot <= 42 && Rules.BuyVigOnAllBets != 0) wager += Rules.BuyVigPaid[seat + SeatCount * (slot - 37)];
        if (slot >= 19 && slot <= 24) travel = Rules.ComePointAmounts[ComePointIndex(seat, slot)];
    }
    // Step 3. The seat's columns of periods 0, 2 and 4 (never the table's). A decision is a
    // win (the amount won) or a loss (the amount lost, above 0).
    const bool win = net > 0;
    return {wager, win ? net : net == std::numeric_limits<Money>::min() ? MoneyMax : -net, travel, TableSessionRolls(),
            static_cast<std::uint8_t>(slot), win ? std::uint8_t{1} : std::uint8_t{2}};
}

// The decision into the seat's column of one period, in the decisions table and its result's.
void PutDecisionIntoPeriod(SeatIndex seat, BetSlot slot, StatPeriod period, const ListedDecision& d)
{
    const Money roll = Dollars(d.Roll);
    FoldDecisions<CategoryStep>(ColumnEntry(0, seat, period, slot), OneDecision(d.Wager, roll).data());
    FoldDecisions<CategoryStep>(ColumnEntry(d.ResultTable, seat, period, slot), OneDecision(d.Result, roll).data());
    if (d.Travel != 0) AddSaturated(TravelEntry(seat, period, slot), d.Travel);
}

// The first `count` listed decisions of one of the seat's hands into period 0 or 1, in their
// order; the bets are marked in `slots` (BetSlotsInHand or BetSlotsInLastHand).
[[gnu::noinline]] void PutListIntoPeriod(SeatIndex seat, int list, int count, StatPeriod period, BetSlotMask& slots)
{
    for (int i = 0; i < count; ++i) {
        const ListedDecision& listed = ListEntry(list, i);
        PutDecisionIntoPeriod(seat, listed.Slot, period, listed);
        slots.Bits[listed.Slot / 64] |= SlotBit(listed.Slot);
    }
}

// The current hand's list into period 0; it starts again.
void PutCurrentHandListIntoPeriod0(SeatIndex seat)
{
    PutListIntoPeriod(seat, CurrentHandList(seat), CurrentHandListCount(seat), 0, Stats.BetSlotsInHand[seat]);
    Stats.HandListEnds[seat] = CurrentHandList(seat) * HandDecisionListStride;
}

// The bet's session record into periods 2 and 4; it starts again.
[[gnu::noinline]] void PutSessionIntoTables(SeatIndex seat, BetSlot slot)
{
    BetDecisionRecord& session = SessionRecord(seat, slot);
    for (StatPeriod period : {2, 4}) FoldIntoPeriod(seat, slot, period, session);
    session = {};
    Stats.BetSlotsGatheredInSession[seat].Bits[slot / 64] &= ~SlotBit(slot);
}

// Everything gathered of the seat (1..8) into the tables. Period 1 takes the last hand's list
// after what the roll-over moved there from period 0, period 0 the current hand's.
void PutSeatIntoTables(SeatIndex seat)
{
    PutListIntoPeriod(seat, CurrentHandList(seat) ^ 1, Stats.LastHandListCounts[seat], 1, Stats.BetSlotsInLastHand[seat]);
    Stats.LastHandListCounts[seat] = 0;
    PutCurrentHandListIntoPeriod0(seat);
    for (int word = 0; word < 2; ++word)
        for (std::uint64_t bits = Stats.BetSlotsGatheredInSession[seat].Bits[word]; bits != 0; bits &= bits - 1)
            PutSessionIntoTables(seat, 64 * word + __builtin_ctzll(bits));
}

// The decision straight into periods 0, 2 and 4, after what was gathered of the seat before.
[[gnu::noinline]] void RecordDecisionInTables(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    if (Stats.AnyBetPending != 0 && SeatHasGathered(seat)) PutSeatIntoTables(seat);
    const ListedDecision d = FigureDecision(seat, slot, amount, net);
    for (StatPeriod period : {0, 2, 4}) PutDecisionIntoPeriod(seat, slot, period, d);
    Stats.BetSlotsInHand[seat].Bits[slot / 64] |= SlotBit(slot);
}

// The decision into the seat's list of the hand and the bet's session record, where the list
// has room and the record can take it exactly (its sums stay in the exact range); otherwise
// GatherDecisionMakingRoom.
void GatherDecisionMakingRoom(SeatIndex seat, BetSlot slot, Money amount, Money net);
template <bool Extras>
[[gnu::always_inline]] inline void GatherDecision(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    const ListedDecision d = FigureDecision<Extras>(seat, slot, amount, net);
    std::int32_t& end = Stats.HandListEnds[seat];
    BetDecisionRecord& session = SessionRecord(seat, slot);
    BetStatRecord& decisions = session.Tables[0];
    if (CurrentHandListCount(seat) == HandDecisionListSize || !RoomFor(decisions[0]) || !SmallValues(d.Wager | d.Result | d.Travel)) [[unlikely]] {
        GatherDecisionMakingRoom(seat, slot, amount, net);
        return;
    }
    // Field by field: a copy of the whole would go through the stack.
    ListedDecision& listed = Stats.HandDecisions[static_cast<std::size_t>(end++)];
    listed.Wager = d.Wager;
    listed.Result = d.Result;
    listed.Travel = d.Travel;
    listed.Roll = d.Roll;
    listed.Slot = d.Slot;
    listed.ResultTable = d.ResultTable;
    // The bet's mark in BetSlotsGatheredInSession and AnyBetPending are set with the session
    // record's first decision: a mark is cleared only where the record is emptied, and
    // AnyBetPending only once everything gathered is in the tables, so a record that already
    // holds decisions has both set (and so has every list that holds some: each of its
    // decisions went into a session record or set AnyBetPending in GatherDecisionMakingRoom).
    if (decisions[0] == 0) {
        Stats.BetSlotsGatheredInSession[seat].Bits[slot / 64] |= SlotBit(slot);
        Stats.AnyBetPending = FlagOn;
    }
    const Money roll = Dollars(d.Roll);
    GatherOneDecision(decisions, d.Wager, roll);
    GatherOneDecision(session.Tables[d.ResultTable], d.Result, roll);
    session.Travel += d.Travel;
}

// The rare ways of a gathered decision: a full list goes into period 0 and starts again; a
// session record that cannot take the decision exactly goes into periods 2 and 4, and a
// decision too large for any record goes there straight.
[[gnu::noinline]] void GatherDecisionMakingRoom(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    const ListedDecision d = FigureDecision(seat, slot, amount, net);
    if (CurrentHandListCount(seat) == HandDecisionListSize) PutCurrentHandListIntoPeriod0(seat);
    const bool small = SmallValues(d.Wager | d.Result | d.Travel);
    BetDecisionRecord& session = SessionRecord(seat, slot);
    if (session.Tables[0][0] != 0 && (!small || !RoomFor(session.Tables[0][0]))) PutSessionIntoTables(seat, slot);
    if (small) {
        GatherDecision<true>(seat, slot, amount, net);    // which now has room
        return;
    }
    Stats.HandDecisions[static_cast<std::size_t>(Stats.HandListEnds[seat]++)] = d;
    Stats.AnyBetPending = FlagOn;
    for (StatPeriod period : {2, 4}) PutDecisionIntoPeriod(seat, slot, period, d);
}

// A gathered decision of a bet that MayHaveExtras, out of the common way.
[[gnu::noinline]] void GatherDecisionWithExtras(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    GatherDecision<true>(seat, slot, amount, net);
}

// Whether any seat has decisions gathered.
bool AnyGathered()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        if (SeatHasGathered(seat)) return true;
    return false;
}

}  // namespace

void RecordBetResult(SeatIndex seat, BetSlot slot, Money amount, Money net)
{
    // Step 1. A returned bet is no decision.
    if (net == 0 || !IsBetOfSeat(seat, slot)) return;
    if (!GatheringDecisions() || (Stats.SeatsReadInRun & (1 << seat)) != 0) return RecordDecisionInTables(seat, slot, amount, net);
    // Most bets have no vig and no Come-spot amount, and their decisions take the shorter way.
    if (MayHaveExtras(slot)) return GatherDecisionWithExtras(seat, slot, amount, net);
    GatherDecision<false>(seat, slot, amount, net);
}

void FlushGatheredBetStatisticsOf(SeatIndex seat, BetSlot slot)
{
    if (!IsBetOfSeat(seat, slot)) return;
    if (!GatheringDecisions()) {
        if (SeatHasGathered(seat)) PutSeatIntoTables(seat);
        return;
    }
    // A seat whose bets are read during a run is read again after the next decisions (a
    // script reads its bets after every roll): from here to the end of the call its decisions
    // go straight into the tables, which costs less than gathering them and putting them in
    // at every read.
    Stats.SeatsReadInRun |= 1 << seat;
    PutSeatIntoTables(seat);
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
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) PutSeatIntoTables(seat);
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
    // Only the bets that may hold values in period 0 or 1.
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t bits = hand.Bits[word] | last.Bits[word]; bits != 0; bits &= bits - 1) {
            const BetSlot slot = 64 * word + __builtin_ctzll(bits);
            if (slot < 1 || slot > LastTableBet) continue;
            for (int table = 0; table < 3; ++table) {
                Money* current = ColumnEntry(table, seat, 0, slot);
                Money* lastHand = ColumnEntry(table, seat, 1, slot);
                for (int category = 0; category < BetStatCategoryCount - 1; ++category) {
                    lastHand[CategoryStep * category] = current[CategoryStep * category];
                    current[CategoryStep * category] = 0;
                }
            }
        }
        last.Bits[word] = hand.Bits[word];
        hand.Bits[word] = 0;
    }
    // The gathered decisions of the hand just ended are now the last hand's (period 1 takes
    // them after what it took from period 0 above); the last hand's list is dropped, its
    // decisions being in the session records already.
    if (seat >= 1 && seat <= PlayerSeatCount) {
        Stats.LastHandListCounts[seat] = CurrentHandListCount(seat);
        Stats.HandListEnds[seat] = (CurrentHandList(seat) ^ 1) * HandDecisionListStride;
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
