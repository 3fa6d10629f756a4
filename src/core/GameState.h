// The program-wide game state shared by every subsystem: players, bets, bankrolls, the
// point and the dice, the roll-loop flags and the money register AmountArg.
// Subsystem-specific settings and tables live in their own subsystem's state struct;
// ResetAllState() (game/StateReset.h) puts every struct back to its built-in defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// Every seat's rail spot k shows register 100 + k.
constexpr std::array<std::int32_t, SeatCount * 5> DefaultRailSlotMap()
{
    std::array<std::int32_t, SeatCount * 5> map{};
    for (int spot = 1; spot <= 4; ++spot)
        for (int seat = 0; seat < SeatCount; ++seat) map[seat + SeatCount * spot] = 100 + spot;
    return map;
}

// One bit per bet slot 0..255 of a per-seat, per-slot table; all set at first.
struct BetSlotSet {
    std::array<std::uint64_t, 4> Words{~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}};
};

// The copies the roll cycle keeps of the bet tables: BetAmountsAtRoll, EstablishedBetAmounts
// and RoundStartBets are taken from BetAmounts, the round-start working states from
// WorkingState, the streaks before the roll (BetTrends, k = 0) from the current streaks
// (k = 1). Each copy lists the slots written on either side since it was last taken, so
// that taking it again rewrites only those rows. The settlement's set of the slots some seat
// has money on (SlotsWithBets) is kept the same way: CopySlotsWithBets lists the slots whose
// bit may be out of date.
enum BetTableCopy : int {
    CopyAtRoll,
    CopyEstablished,
    CopyRoundStartBets,
    CopyRoundStartWorking,
    CopyStreaksBeforeRoll,
    CopySlotsWithBets,
    BetTableCopyCount
};

struct GameState {
    // Seats. An empty name marks a vacant seat; seat 0 is "House".
    std::array<std::string, SeatCount> PlayerNames{};
    SeatIndex CurrentPlayer = 0;           // the seat clicks and menus act for
    SeatIndex Shooter = 0;

    // Bets, per seat and slot (SeatSlotIndex).
    std::array<Money, SeatCount * SlotCount> BetAmounts{};          // slots 0..200
    std::array<Money, SeatCount * SlotCount> BetAmountsAtRoll{};    // as they stood at the throw
    std::array<Money, SeatCount * SlotCount> RoundStartBets{};      // start of the betting turn
    std::array<Money, SeatCount * 100> EstablishedBetAmounts{};     // slots 0..99
    std::array<std::int32_t, SeatCount * 101> WorkingState{};       // 1 working, 0 off, 2 ON, -1 OFF
    std::array<std::int32_t, SeatCount * 101> WorksOnComeOut{};     // 0 or 1; row of seat 0 = table default
    std::array<Money, SeatCount> CurrentBetsTotal{};
    // The names players give their CheckStack registers: element seat + 9 * register (0..99).
    std::array<std::string, SeatCount * 100> CheckStackNames{};

    // Bankrolls, per seat and period (SeatPeriodIndex); the live bankroll is period 0.
    std::array<Money, SeatPeriodCount> Bankroll{};
    std::array<Money, SeatPeriodCount> BeginningBankroll{};
    std::array<Money, SeatPeriodCount> HighBankroll{};
    std::array<Money, SeatPeriodCount> LowBankroll{};
    std::array<Money, SeatPeriodCount> BankrollInvested{};

    // The point and the dice.
    std::int32_t Point = 0;                // 0 on the come-out, else 4, 5, 6, 8, 9 or 10
    std::int32_t PointBeforeRoll = 0;
    std::int32_t Die1 = 0;
    std::int32_t Die2 = 0;
    std::int32_t DiceTotal = 0;

    // Check denominations [1..5]; element 1 is the table's money unit.
    std::array<Money, 6> CheckDenominations{};

    // The rail: spots 1..4 of each seat show CheckStack registers (100..199),
    // element seat + 9 * spot; spot 0 is not used. Default 100 + spot.
    std::array<std::int32_t, SeatCount * 5> RailSlotMap = DefaultRailSlotMap();
    // What a click on a bet places: 1..5 a rack check, 7..10 a rail stack, 990 BUY, 991 OFF,
    // 992 ON, 0 nothing.
    std::int32_t SelectedCheck = 0;
    // Set by a bet change whose stacks must be rebuilt rather than one check appended.
    std::int32_t RestackChecksNeeded = 0;
    // On: every bet change rebuilds the bet's stacks; off: a placed check lies where it was
    // dropped. Switched on by itself once more than 900 checks lie on the table.
    std::int32_t AutoArrangeChecks = FlagOn;

    // Payoff ratios by bet slot 1..91; rows 44 and 47 (the line odds) follow the point in
    // force; row 0 is the ratio last used to pay a bet; rows 92..100 are not used.
    std::array<PayoffRecord, 101> Payoffs{};
    // The Field's ratios by unordered dice combination, elements 1..21 in the order 1-1, 1-2,
    // 1-3, 2-2, 1-4, 2-3, 1-5, 2-4, 3-3, 1-6, 2-5, 3-4, 2-6, 3-5, 4-4, 3-6, 4-5, 4-6, 5-5, 5-6, 6-6.
    std::array<PayoffRecord, 22> FieldPayoffTable{};
    // The 7 Point 7 bet: element 1 the 7 on the come-out, element 2 the 7 after a point.
    std::array<PayoffRecord, 3> SevenPoint7PayoffTable{};
    // The Midway bet: rows 1..5 hard 6, easy 6, the 7, easy 8, hard 8.
    std::array<PayoffRecord, 6> MidwayPayoffTable{};
    // The Fire bet: row n for n different points made, 0..6.
    std::array<PayoffRecord, 7> FirePayoffTable{};

    // Layout options.
    std::int32_t UseBig6And8 = FlagOn;     // flags
    std::int32_t UseMidwayBet = FlagOn;
    std::int32_t UseFireBet = FlagOn;
    std::int32_t PropAreaStyle = 1;        // 1, 2 or 3: which bets the centre area shows

    // Roll loops.
    std::int32_t AutoRollActive = 0;
    std::int32_t HyperDriveActive = 0;
    std::int32_t AutoBettingRunning = 0;
    SeatIndex AutoBettor = 0;              // the seat whose script is running
    // Seconds since midnight at which the current auto-bet run started; a closing message box
    // sets it 0.6 s back so the run's closing wait ends at once.
    double AutoBetRunStartTime = 0.0;
    // Why automatic rolling stopped; during Hyper-Drive it stands in for the message box and is
    // shown when Hyper-Drive ends.
    std::string AutoRollStopReason;

    // Roll event counts per statistics column and event: element column + 45 * event, the
    // column being seat + 9 * period (SeatPeriodIndex). Element 0: rolls of the current hand.
    std::array<std::int32_t, SeatPeriodCount * RollEventCount> RollEventCounts{};
    // Rolls each seat has been at the table, per statistics column.
    std::array<std::int32_t, SeatPeriodCount> RollsPlayed{};

    std::int32_t GameModified = 0;

    // The money register through which bet changes, ATM transactions and typed amounts pass.
    Money AmountArg = 0;

    // The last trapped failure: description, ", Error #", number, CR, " occurred, at: ", label.
    std::string LastErrorText;

    // The slots each copy of the bet tables must take again (see BetTableCopy). Whoever writes
    // BetAmounts, WorkingState, BetTrends or a copy marks the slot (MarkBetChanged and its
    // siblings); bulk writers and code outside the engine call MarkAllBetTablesChanged().
    std::array<BetSlotSet, BetTableCopyCount> SlotsToCopy{};
    // The table bets (1..91) some seat 1..8 has money on, as of the last settlement's start;
    // a slot listed in SlotsToCopy[CopySlotsWithBets] may differ from its bit here.
    BetSlotSet SlotsWithBets{};
    // The table bets whose working states the next new point or come-out must visit: those
    // written (or whose come-out states were written) since, and those whose states one of
    // the two updates would still change (UpdateDueWorkingStates).
    BetSlotSet WorkingStatesDue{};
};

extern GameState Game;

inline void AddBetSlot(BetSlotSet& set, BetSlot slot)
{
    set.Words[static_cast<unsigned>(slot) / 64 % 4] |= std::uint64_t{1} << (static_cast<unsigned>(slot) % 64);
}
// A bet amount (BetAmounts) of the slot was written.
inline void MarkBetChanged(BetSlot slot)
{
    AddBetSlot(Game.SlotsToCopy[CopyAtRoll], slot);
    AddBetSlot(Game.SlotsToCopy[CopyEstablished], slot);
    AddBetSlot(Game.SlotsToCopy[CopyRoundStartBets], slot);
    AddBetSlot(Game.SlotsToCopy[CopySlotsWithBets], slot);
}
inline void RemoveBetSlot(BetSlotSet& set, BetSlot slot)
{
    set.Words[static_cast<unsigned>(slot) / 64 % 4] &= ~(std::uint64_t{1} << (static_cast<unsigned>(slot) % 64));
}
// A working state (WorkingState) of the slot was written.
inline void MarkWorkingStateChanged(BetSlot slot)
{
    AddBetSlot(Game.SlotsToCopy[CopyRoundStartWorking], slot);
    AddBetSlot(Game.WorkingStatesDue, slot);
}
// Any working state or come-out state may have been written.
inline void MarkAllWorkingStatesDue() { Game.WorkingStatesDue = BetSlotSet{}; }
// A streak (BetTrends, either plane) of the slot was written.
inline void MarkStreakChanged(BetSlot slot) { AddBetSlot(Game.SlotsToCopy[CopyStreaksBeforeRoll], slot); }
// An established amount (EstablishedBetAmounts) of the slot was written.
inline void MarkEstablishedChanged(BetSlot slot) { AddBetSlot(Game.SlotsToCopy[CopyEstablished], slot); }
// Any row of the bet tables or their copies may have been written.
inline void MarkAllBetTablesChanged()
{
    Game.SlotsToCopy.fill(BetSlotSet{});
    MarkAllWorkingStatesDue();
}
// Whether the slot's bit is set in the set.
inline bool HasBetSlot(const BetSlotSet& set, BetSlot slot)
{
    return (set.Words[static_cast<unsigned>(slot) / 64 % 4] >> (static_cast<unsigned>(slot) % 64) & 1) != 0;
}

// During a roll of RollDice: whether some seat 1..8 may have money on the table bet, being
// held at the last settlement's start or written since. False proves that no seat has.
inline bool SlotMayHaveBetsInRoll(BetSlot slot)
{
    return HasBetSlot(Game.SlotsWithBets, slot) || HasBetSlot(Game.SlotsToCopy[CopySlotsWithBets], slot);
}

void ResetGameState();
