// Shared types of the whole program: money, seats, bet slots, periods, roll events,
// generators, payoff records, hot-spot codes, colour slots, probability tables and
// compiled auto-bet tokens.
#pragma once

#include <array>
#include <cstdint>

// Money: signed 64-bit count of ten-thousandths. Sums and comparisons are exact.
using Money = std::int64_t;
inline constexpr Money MoneyScale = 10000;                 // 1.0000
constexpr Money Dollars(std::int64_t whole) { return whole * MoneyScale; }

// Flags hold -1 for true and 0 for false, in memory and in files.
inline constexpr std::int32_t FlagOn = -1;
inline constexpr std::int32_t FlagOff = 0;
constexpr std::int32_t Flag(bool on) { return on ? FlagOn : FlagOff; }

// SeatIndex: 0 is the table ("House"), 1..8 the players' places.
using SeatIndex = std::int32_t;
inline constexpr int SeatCount = 9;
inline constexpr int PlayerSeatCount = 8;

// BetSlot: 1..91 table bets, 100..199 CheckStack registers #0..#99, 0 "all bets".
using BetSlot = std::int32_t;
inline constexpr int SlotCount = 201;                      // slots 0..200
inline constexpr BetSlot LastTableBet = 91;
inline constexpr BetSlot FirstCheckStack = 100;

// Every per-seat, per-slot table is flat: element seat + 9 * slot (seat varies fastest).
constexpr int SeatSlotIndex(SeatIndex seat, int slot) { return seat + SeatCount * slot; }

// StatPeriod: "Current hand", "Last hand", "Current session", "Last session", "All sessions".
using StatPeriod = std::int32_t;
inline constexpr int PeriodCount = 5;
inline constexpr int SeatPeriodCount = SeatCount * PeriodCount;   // 45
// A per-seat statistic: element seat + 9 * period; further indexes add multiples of 45.
constexpr int SeatPeriodIndex(SeatIndex seat, StatPeriod period) { return seat + SeatCount * period; }

// RollEvent: 0 every roll, 2..12 totals, 13..16 hard ways, 17..21 and 65..77 groups,
// 22..64 single combinations and pairs, 78..83 die 1 shows 1..6, 84..89 die 2 shows 1..6.
using RollEvent = std::int32_t;
inline constexpr int RollEventCount = 91;                  // events 0..90

// RngKind 0..7, shown as "RNG #1" .. "RNG #8".
using RngKind = std::int32_t;
inline constexpr int RngKindCount = 8;

// One payoff ratio: PayoffIncrement (derived), Pays, ToFlag (-1 "to", 0 "for"), PaysTo.
struct PayoffRecord {
    Money PayoffIncrement = 0;
    Money Pays = 0;
    Money ToFlag = 0;
    Money PaysTo = 0;
};

// SettleResult: 1 win, -1 loss, 2 and -2 an odds bet settled with its flat bet.
using SettleResult = std::int32_t;

// HotspotCode: 0 nothing; 1..91 bet spots; 101..104 rail CheckStacks; 990..992 the BUY, OFF
// and ON lammers; 996 table surface; 997 recorder indicator; 998 check bank; 999 the centre
// prop switch; 1000 * seat + k a seat's own areas.
using HotspotCode = std::int32_t;

// ColorSlot 0..42: the entries of TableColors in the order of the Colors page.
using ColorSlot = std::int32_t;
inline constexpr int ColorSlotCount = 43;

// ProbabilityTable: 14 rows by 8 columns of (flags, value); value in thousandths of a
// percent (100,000 is certainty). Rows 1..11 the totals 2..12, rows 12 and 13 the faces.
struct ProbabilityCell {
    std::int32_t Flags = 0;
    std::int32_t Value = 0;
};
using ProbabilityTable = std::array<std::array<ProbabilityCell, 8>, 14>;

// One compiled auto-bet token: a 32-bit kind and a 64-bit floating value.
struct TokenRecord {
    std::int32_t Kind = 0;
    double Value = 0.0;
};
