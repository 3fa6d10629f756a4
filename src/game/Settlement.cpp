// The settlement order of a roll: the bets the roll loses, then the Field, the one-roll
// propositions and the hop bets, then the bets it wins; each bet across the eight seats in
// the settlement positions 1..8 before the next bet. The order is the order of the Events
// Log lines, of the Winner dialogs and of the bankroll changes the rebet rules see.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"
#include "rules/BetLimits.h"

void (*SettleBetCall)(std::int32_t, SettleResult, BetSlot) = SettleOneBet;
void (*MoveBetCall)(SeatIndex, BetSlot, BetSlot) = MoveBet;

namespace {

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The bets on the slot by seat: the entries of one slot lie side by side, seat 1..8 at 1..8.
inline const Money* BetsOnSlot(BetSlot slot) { return &Game.BetAmounts[Ix(SeatSlotIndex(0, slot))]; }

// Whether any seat 1..8 has money on the slot now.
inline bool AnySeatHasBet(BetSlot slot)
{
    const Money* bets = BetsOnSlot(slot);
    Money any = 0;
    for (int s = 1; s <= 8; ++s) any |= bets[s];
    return any != 0;
}

// Whether the last settlement of this RollDice found every slot marked. RollDice marks
// them all at its start, so its first settlement never counts as the second running: else a
// second roll by hand would keep every later run from making the set.
bool EverySlotMarkedBefore = false;

// Brings Game.SlotsWithBets up to date for the slots written since the last settlement: a
// roll's settlement then tests one bit for each of the many slots nobody holds. Only a roll
// of RollDice uses the set: its start marks every slot, and from there on every writer of a
// bet amount marks its slot (checked builds compare the throw's copy whole at every roll).
void RefreshSlotsWithBets()
{
    BetSlotSet& stale = Game.SlotsToCopy[CopySlotsWithBets];
    // Every slot marked at two settlements of one RollDice running (the scripts' run marks
    // them all after every roll): the set is not worth making, and a slot still marked is
    // tested where it is settled.
    constexpr std::uint64_t TableBitsAbove63 = (std::uint64_t{1} << (LastTableBet - 63)) - 1;
    const bool everySlotMarked =
        stale.Words[0] == ~std::uint64_t{0} && (stale.Words[1] & TableBitsAbove63) == TableBitsAbove63;
    if (everySlotMarked && EverySlotMarkedBefore) return;
    EverySlotMarkedBefore = everySlotMarked;
    for (std::size_t word = 0; word < 2; ++word) {
        std::uint64_t held = Game.SlotsWithBets.Words[word];
        for (std::uint64_t bits = stale.Words[word]; bits != 0; bits &= bits - 1) {
            const int bit = __builtin_ctzll(bits);
            const BetSlot slot = static_cast<BetSlot>(64 * word) + bit;
            const std::uint64_t mask = std::uint64_t{1} << bit;
            if (slot >= 1 && slot <= LastTableBet && AnySeatHasBet(slot)) held |= mask;
            else held &= ~mask;
        }
        Game.SlotsWithBets.Words[word] = held;
    }
    stale.Words = {};
}

// Whether the slot is worth settling: a slot held at the settlement's start is, one
// neither held then nor written since is not, and one written since is when some seat has
// money on it now. (Outside a roll of RollDice the settlement marks every slot written, so
// each is tested by its amounts.)
inline bool SlotMayHoldBets(BetSlot slot)
{
    if (!SlotMayHaveBetsInRoll(slot)) return false;
    if (HasBetSlot(Game.SlotsWithBets, slot)) return true;
    return AnySeatHasBet(slot);
}

// A set of table bets 1..91 as one 128-bit mask, bit n for slot n.
using SlotMask = unsigned __int128;
constexpr SlotMask RangeMask(BetSlot first, BetSlot last) { return ((SlotMask{1} << (last - first + 1)) - 1) << first; }
constexpr SlotMask SlotsMask(std::initializer_list<BetSlot> slots)
{
    SlotMask mask = 0;
    for (BetSlot slot : slots) mask |= SlotMask{1} << slot;
    return mask;
}

// Whether any of the slots may hold bets: a stage, or the bets a total decides, whose slots
// hold nothing are passed over whole.
inline bool AnyMayHoldBets(SlotMask slots)
{
    const auto& held = Game.SlotsWithBets.Words;
    const auto& stale = Game.SlotsToCopy[CopySlotsWithBets].Words;
    const auto low = static_cast<std::uint64_t>(slots), high = static_cast<std::uint64_t>(slots >> 64);
    return ((held[0] | stale[0]) & low) != 0 || ((held[1] | stale[1]) & high) != 0;
}
inline bool SlotsMayHoldBets(BetSlot first, BetSlot last) { return AnyMayHoldBets(RangeMask(first, last)); }

// Whether any seat 1..8 has money on the slot.
inline bool SlotHasBets(BetSlot slot) { return SlotMayHoldBets(slot) && AnySeatHasBet(slot); }

// The seat's bet on the slot (bets: BetsOnSlot(slot)) settled, when it has money on it.
inline void SettleSeatBet(const Money* bets, SeatIndex seat, SettleResult result, BetSlot slot)
{
    const Money amount = bets[seat];
    if (amount != 0) SettleHeldBet(seat, result, slot, amount);
}

// The positions of one bet: kept out of line, as most slots of a roll hold nothing.
// SettleOneBet does nothing for a seat without the bet, so the seats with money on it are
// settled straight; a replaced call sees every position of a slot some seat holds.
[[gnu::noinline]] void SettlePositions(BetSlot slot, SettleResult result)
{
    if (SettleBetCall != SettleOneBet) {
        if (!AnySeatHasBet(slot)) return;
        for (std::int32_t position = 1; position <= 8; ++position) SettleBetCall(position, result, slot);
        return;
    }
    const Money* bets = BetsOnSlot(slot);
    for (std::int32_t position = 1; position <= 8; ++position) SettleSeatBet(bets, SeatsInSettlementOrder[position], result, slot);
}

// One bet for the eight positions.
inline void Settle(BetSlot slot, SettleResult result)
{
    if (SlotMayHoldBets(slot)) SettlePositions(slot, result);
}

// A flat bet with its odds, position by position.
[[gnu::noinline]] void SettlePairPositions(BetSlot flat, SettleResult flatResult, BetSlot odds, SettleResult oddsResult)
{
    if (SettleBetCall != SettleOneBet) {
        if (!AnySeatHasBet(flat) && !AnySeatHasBet(odds)) return;
        for (std::int32_t position = 1; position <= 8; ++position) {
            SettleBetCall(position, flatResult, flat);
            SettleBetCall(position, oddsResult, odds);
        }
        return;
    }
    const Money* flatBets = BetsOnSlot(flat);
    const Money* oddsBets = BetsOnSlot(odds);
    for (std::int32_t position = 1; position <= 8; ++position) {
        const SeatIndex seat = SeatsInSettlementOrder[position];
        SettleSeatBet(flatBets, seat, flatResult, flat);
        SettleSeatBet(oddsBets, seat, oddsResult, odds);
    }
}

inline void SettlePair(BetSlot flat, SettleResult flatResult, BetSlot odds, SettleResult oddsResult)
{
    if (SlotMayHoldBets(flat) || SlotMayHoldBets(odds)) SettlePairPositions(flat, flatResult, odds, oddsResult);
}

// New Come and Don't Come bets to their number, seats 1..8 in plain order.
void MoveToNumber(BetSlot from, BetSlot to)
{
    if (!SlotHasBets(from)) return;
    for (SeatIndex seat = 1; seat <= 8; ++seat) MoveBetCall(seat, from, to);
}

// The slots First..Last (within one word of the sets), in ascending order, each as
// Settle(slot, result) would settle it, or, with an odds offset, as SettlePair(slot, result,
// slot + OddsOffset, oddsResult) would: a slot whose bits say it (and its odds) hold nothing
// is passed over by its bit, which is what the one-by-one call does with it. The set is read
// again after every slot settled, as settling can write other slots; between two settled
// slots nothing is written.
template <BetSlot First, BetSlot Last, int OddsOffset = 0>
void SettleInOrder(SettleResult result, SettleResult oddsResult = 0)
{
    constexpr unsigned Word = First / 64;
    static_assert(Word == (Last + OddsOffset) / 64);
    constexpr std::uint64_t Slots = ((std::uint64_t{1} << (Last - First + 1)) - 1) << (First % 64);
    const auto& held = Game.SlotsWithBets.Words;
    const auto& stale = Game.SlotsToCopy[CopySlotsWithBets].Words;
    for (unsigned next = First % 64;;) {
        const std::uint64_t may = held[Word] | stale[Word];
        const std::uint64_t due = (may | may >> OddsOffset) & Slots & (~std::uint64_t{0} << next);
        if (due == 0) return;
        const unsigned bit = static_cast<unsigned>(__builtin_ctzll(due));
        const BetSlot slot = static_cast<BetSlot>(64 * Word + bit);
        if constexpr (OddsOffset != 0) SettlePair(slot, result, slot + OddsOffset, oddsResult);
        else Settle(slot, result);
        next = bit + 1;
    }
}

// The slots, in the order given, as Settle(slot, result) would settle each: none when none
// may hold bets.
template <BetSlot... Slots>
void SettleEach(SettleResult result)
{
    if (AnyMayHoldBets(SlotsMask({Slots...}))) (Settle(Slots, result), ...);
}

bool DieShows(int face) { return Game.Die1 == face || Game.Die2 == face; }
bool Hard() { return Game.Die1 == Game.Die2; }
bool ShowsPair(int a, int b) { return (Game.Die1 == a && Game.Die2 == b) || (Game.Die1 == b && Game.Die2 == a); }

// The bets stage 2 may settle for a total other than 7 (of the 7, every bet on a number).
constexpr std::array<std::uint64_t, 13> LosersOfTotal = [] {
    std::array<std::uint64_t, 13> losers{};
    losers[2] = losers[3] = losers[12] = SlotsMask({43, 45});
    losers[4] = SlotsMask({7, 13, 1, 52});
    losers[5] = SlotsMask({8, 14, 2});
    losers[6] = SlotsMask({9, 15, 3, 53});
    losers[8] = SlotsMask({10, 16, 4, 54});
    losers[9] = SlotsMask({11, 17, 5});
    losers[10] = SlotsMask({12, 18, 6, 55});
    losers[11] = SlotsMask({46, 48});
    return losers;    // all below slot 64
}();

// Stage 2. The losers of the rolled total. A total other than 7 whose bets hold nothing
// settles nothing here.
void SettleLosers(std::int32_t t, std::int32_t pointBefore)
{
    if (t != 7 && (static_cast<unsigned>(t) >= LosersOfTotal.size() || !AnyMayHoldBets(SlotMask{LosersOfTotal[static_cast<std::size_t>(t)]})))
        return;    // (a total outside 2..12 settles nothing here either)
    switch (t) {
    case 2:
    case 3:
    case 12:
        if (pointBefore == 0) Settle(43, -1);
        Settle(45, -1);
        break;
    case 4:
        SettlePair(7, -1, 13, -2);
        Settle(1, -1);
        if (!Hard()) Settle(52, -1);
        break;
    case 5:
        SettlePair(8, -1, 14, -2);
        Settle(2, -1);
        break;
    case 6:
        SettlePair(9, -1, 15, -2);
        Settle(3, -1);
        if (!Hard()) Settle(53, -1);
        break;
    case 7:
        if (pointBefore != 0) {
            SettlePair(43, -1, 44, -2);
            if (FirePays(Dice.FirePointsCount) < 0) Settle(91, -1);
        } else {
            Settle(46, -1);
        }
        SettleInOrder<19, 24, 6>(-1, -2);
        Settle(48, -1);
        Settle(50, -1);
        Settle(51, -1);
        SettleInOrder<52, 55>(-1);
        SettleInOrder<31, 42>(-1);
        if (TableUseSpecialPropBets()) {
            Dice.AllSmallTallHits = 0;
            SettleInOrder<84, 87>(-1);
        }
        break;
    case 8:
        SettlePair(10, -1, 16, -2);
        Settle(4, -1);
        if (!Hard()) Settle(54, -1);
        break;
    case 9:
        SettlePair(11, -1, 17, -2);
        Settle(5, -1);
        break;
    case 10:
        SettlePair(12, -1, 18, -2);
        Settle(6, -1);
        if (!Hard()) Settle(55, -1);
        break;
    case 11:
        if (pointBefore == 0) Settle(46, -1);
        Settle(48, -1);
        break;
    default:
        break;
    }
}

// Stage 5. The one-roll propositions.
void SettlePropositions(std::int32_t t)
{
    if (!SlotsMayHoldBets(56, 66)) return;
    if (t != 2) Settle(56, -1);
    if (t != 3) Settle(57, -1);
    if (t != 7) Settle(58, -1);
    if (t != 11) Settle(59, -1);
    if (t != 12) Settle(60, -1);
    if (t >= 4 && t <= 11) Settle(61, -1);
    if (t >= 4 && t <= 10) Settle(62, -1);
    if (t >= 4 && t <= 10) Settle(63, -1);
    if (t >= 4 && t <= 10 && t != 7) Settle(64, -1);
    if (t < 8) Settle(65, -1);
    if (t > 7) Settle(65, 1);
    if (t > 6) Settle(66, -1);
    if (t < 7) Settle(66, 1);
}

// Stage 6. The hop bets that the roll does not show, in their fixed order (when some may be held).
[[gnu::noinline]] void SettleHopLosers()
{
    struct Hop {
        BetSlot Slot;
        int A, B;
    };
    static constexpr Hop Hops[] = {
        {67, 1, 3}, {71, 2, 2}, {68, 1, 4}, {72, 2, 3}, {69, 1, 5}, {73, 2, 4}, {76, 3, 3}, {70, 1, 6}, {74, 2, 5},
        {77, 3, 4}, {75, 2, 6}, {78, 3, 5}, {80, 4, 4}, {79, 3, 6}, {81, 4, 5}, {82, 4, 6}, {83, 5, 5},
    };
    // The bet's own test first: most hop bets are held by nobody. Unrolled, each test is of
    // a bit known when compiled.
#pragma GCC unroll 17
    for (const Hop& h : Hops)
        if (SlotMayHoldBets(h.Slot) && !ShowsPair(h.A, h.B)) SettlePositions(h.Slot, -1);
}

// Stage 7. Point 7 and 7 Point 7 losses.
void SettlePointSevenLosses(std::int32_t t, std::int32_t pointBefore)
{
    if (!TableUseSpecialPropBets()) return;
    if (pointBefore == 0 && Game.Point == 0) {
        Settle(88, -1);
        if (t != 7) Settle(89, -1);
    } else if (pointBefore != 0 && t != 7 && Dice.PointBeforePreviousRoll == 0) {
        Settle(88, -1);
        Settle(89, -1);
    }
}

// The bit of a made point in FirePointsMade.
std::int32_t FireBit(std::int32_t point)
{
    switch (point) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 4;
    case 8: return 8;
    case 9: return 16;
    case 10: return 32;
    default: return 0;
    }
}

// The place, buy and come winners of a point number, then its hop and hard-way bets.
void SettleNumberWinners(std::int32_t t)
{
    const BetSlot come = t + 15 - t / 7;            // 19..24
    const BetSlot place = t + 27 - t / 7;           // 31..36
    SettlePair(come, 1, come + 6, 2);
    Settle(place, 1);
    Settle(place + 6, 1);                           // Buy
}

// Stage 9. The winners of the rolled total.
void SettleWinners(std::int32_t t, std::int32_t pointBefore)
{
    const std::int32_t barred = TableBarredNumber();
    switch (t) {
    case 2:
        if (barred == 12 && pointBefore == 0) Settle(46, 1);
        SettleEach<56, 61, 62, 63, 64>(1);
        if (barred == 12) Settle(48, 1);
        break;
    case 3:
        if (pointBefore == 0) Settle(46, 1);
        SettleEach<57, 61, 62, 63, 64, 48>(1);
        break;
    case 4:
        SettleNumberWinners(4);
        if (Hard()) {
            Settle(52, 1);
            Settle(71, 1);
        } else {
            Settle(67, 1);
        }
        MoveToNumber(45, 19);
        MoveToNumber(48, 7);
        break;
    case 5:
        SettleNumberWinners(5);
        Settle(DieShows(1) ? 68 : 72, 1);
        MoveToNumber(45, 20);
        MoveToNumber(48, 8);
        break;
    case 6:
        SettleNumberWinners(6);
        // The Big 6, the Midway, the Hard 6 and the hop bets of a 6: none settled when none is held.
        if (AnyMayHoldBets(SlotsMask({50, 90, 53, 76, 69, 73}))) {
            Settle(50, 1);
            Settle(90, 1);
            if (Hard()) {
                Settle(53, 1);
                Settle(76, 1);
            }
            if (DieShows(1)) Settle(69, 1);
            if (DieShows(2)) Settle(73, 1);
        }
        MoveToNumber(45, 21);
        MoveToNumber(48, 9);
        break;
    case 7:
        if (pointBefore != 0) {
            Settle(45, 1);
            SettlePair(46, 1, 47, 2);
        } else {
            Settle(43, 1);
        }
        SettleInOrder<7, 12, 6>(1, 2);
        SettleInOrder<1, 6>(1);
        // The Midway, the Seven, the World and the hop bets of a 7: none settled when none is
        // held.
        if (AnyMayHoldBets(SlotsMask({90, 58, 64, 70, 74, 77}))) {
            Settle(90, 1);
            Settle(58, 1);
            Settle(64, 1);
            if (DieShows(1)) Settle(70, 1);
            if (DieShows(2)) Settle(74, 1);
            if (DieShows(3)) Settle(77, 1);
        }
        if (TableUseSpecialPropBets()) {
            if (pointBefore == 0) {
                Settle(89, 1);
            } else if (Dice.PointBeforePreviousRoll == 0) {
                Settle(88, 1);
                Settle(89, 2);
            }
        }
        if (pointBefore >= 1) {
            // A winning Fire bet is settled with the hand's roll count at 0, so that the
            // rebet rules may make it again (no Fire bet is made once a hand has started);
            // the count comes back afterwards, so the hand still rolls over with its length.
            if (FirePays(Dice.FirePointsCount) > 0) {
                std::int32_t& handRolls = Game.RollEventCounts[0];
                const std::int32_t rolls = handRolls;
                handRolls = 0;
                Settle(91, 1);
                handRolls = rolls;
            }
            Dice.FirePointsMade = 0;
            Dice.FirePointsCount = 0;
        }
        break;
    case 8:
        SettleNumberWinners(8);
        // The Big 8, the Midway, the Hard 8 and the hop bets of an 8: none settled when none is held.
        if (AnyMayHoldBets(SlotsMask({51, 90, 54, 80, 75, 78}))) {
            Settle(51, 1);
            Settle(90, 1);
            if (Hard()) {
                Settle(54, 1);
                Settle(80, 1);
            }
            if (DieShows(2)) Settle(75, 1);
            if (DieShows(3)) Settle(78, 1);
        }
        MoveToNumber(45, 22);
        MoveToNumber(48, 10);
        break;
    case 9:
        SettleNumberWinners(9);
        Settle(DieShows(3) ? 79 : 81, 1);
        MoveToNumber(45, 23);
        MoveToNumber(48, 11);
        break;
    case 10:
        SettleNumberWinners(10);
        if (Hard()) {
            Settle(55, 1);
            Settle(83, 1);
        } else {
            Settle(82, 1);
        }
        MoveToNumber(45, 24);
        MoveToNumber(48, 12);
        break;
    case 11:
        if (pointBefore == 0) Settle(43, 1);
        for (BetSlot slot : {59, 62, 45, 63, 64}) Settle(slot, 1);
        break;
    case 12:
        if (pointBefore == 0 && barred == 2) Settle(46, 1);
        SettleEach<60, 61, 62, 63, 64>(1);
        if (barred == 2) Settle(48, 1);
        break;
    default:
        break;
    }
}

// Stage 10. All Small, All Tall, Make All and 4 Rolls No 7.
void SettleSpecialPropositions()
{
    if (!TableUseSpecialPropBets()) return;
    std::int32_t& hits = Dice.AllSmallTallHits;
    if ((hits & 0x1F7C) == 0x1F7C) {
        hits = 0;
        Settle(84, 1);
        Settle(85, 1);
        Settle(86, 1);
    } else {
        if ((hits & 0x7C) == 0x7C) {
            if (!SlotHasBets(86)) hits &= ~0x7C;
            Settle(84, 1);
        }
        if ((hits & 0x1F00) == 0x1F00) {
            if (!SlotHasBets(86)) hits &= ~0x1F00;
            Settle(85, 1);
        }
    }
    if (Dice.RollsWithoutSeven == 4) {
        Settle(87, 1);
        Dice.RollsWithoutSeven = 0;
    }
}

} // namespace

void SettleRoll()
{
    const std::int32_t t = Game.DiceTotal;
    const std::int32_t pointBefore = Game.PointBeforeRoll;
    const HeldTableMaxima maxima;
    // Outside a roll of RollDice the bets may have been written by anyone: every slot is
    // marked, so that each is tested by its amounts.
    if (Dice.RollInProgress) RefreshSlotsWithBets();
    else Game.SlotsToCopy[CopySlotsWithBets] = BetSlotSet{};
    // Stage 1. The point made: the Don't Pass loses first.
    if (t == pointBefore) SettlePair(46, -1, 47, -2);
    // Stage 2.
    SettleLosers(t, pointBefore);
    // Stages 3 to 7 settle only the Field, the Midway, the one-roll propositions, the hop
    // bets and the Point 7 bets, and write nothing else: passed over whole when none of these
    // may be held.
    if (AnyMayHoldBets(SlotsMask({49, 88, 89, 90}) | RangeMask(56, 83))) {
        // Stage 3. The Field, decided by its payoff table.
        Settle(49, 1);
        // Stage 4.
        if (t < 6 || t > 8) Settle(90, -1);
        // Stages 5 to 7.
        SettlePropositions(t);
        if (SlotsMayHoldBets(67, 83)) SettleHopLosers();
        SettlePointSevenLosses(t, pointBefore);
    }
    // Stage 8. The point made: the Pass Line wins, and the point counts for the Fire bet.
    if (t == pointBefore) {
        SettlePair(43, 1, 44, 2);
        const std::int32_t made = Dice.FirePointsMade | FireBit(pointBefore);
        if (made != Dice.FirePointsMade) {
            Dice.FirePointsMade = made;
            ++Dice.FirePointsCount;
        }
    }
    // Stages 9 and 10.
    SettleWinners(t, pointBefore);
    SettleSpecialPropositions();
}

void ForgetSlotsMarkedAtLastSettlement() { EverySlotMarkedBefore = false; }
