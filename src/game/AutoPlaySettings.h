// The Auto-Play window's engine side: the bets its come-out list offers, what its commands
// store for the selected seats (with the immediate odds and take-down effects), and what its
// controls show for a selection, agreed or mixed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

// The 66 slots of the come-out list, in list order.
const std::vector<BetSlot>& AutoPlayComeOutSlots();
// The entry's text: the bet's name and " - Yes" (works on the come-out) or " - No".
std::string ComeOutEntryText(BetSlot slot, bool works);

// The four check boxes.
enum class AutoPlayFlag { TakeFullOdds, LayFullOdds, DownPlaceBets, PassDice };
// The four bias lists.
enum class AutoPlayBias { Lay, Place, DoOdds, DontOdds };

// The mask of the selected seats (bit 2^seat).
std::int32_t SeatMaskOf(const std::vector<SeatIndex>& seats);

// Each stores for every seat given, then does the follow-up work at once.
void SetAutoPlayFlag(const std::vector<SeatIndex>& seats, AutoPlayFlag flag, bool on);
// Auto-Down Place Bets switched on: the Place bets on the seat's Come points, and on the point
// when it has a Pass Line bet. Buy bets stay up.
void TakeDownPlaceBetsOfComePoints(SeatIndex seat);
void SetWinningBetRule(const std::vector<SeatIndex>& seats, std::int32_t rule);
void SetLosingBetRule(const std::vector<SeatIndex>& seats, std::int32_t rule);
// 1 or 2 rechecks each seat's bets at once.
void SetAutoAdjustBetAmounts(const std::vector<SeatIndex>& seats, std::int32_t value);
// True when some seat's value changed.
bool SetAutoPlayBias(const std::vector<SeatIndex>& seats, AutoPlayBias bias, std::int32_t value);
// Settle rows 4..7 (operator and units of rows 4 and 5 only).
void SetSettleOperator(const std::vector<SeatIndex>& seats, int row, std::int32_t op);
void SetSettleUnits(const std::vector<SeatIndex>& seats, int row, std::int32_t units);
void SetSettleAmount(const std::vector<SeatIndex>& seats, int row, Money amount);
// value 1 works, 0 off, -1 the table default (seat 0's entry); then UpdateWorkingStates.
void SetComeOutWorking(const std::vector<SeatIndex>& seats, const std::vector<BetSlot>& slots, std::int32_t value);

// The numeric value of an amount box's text: its leading number, 0 when there is none.
Money AmountOfText(const std::string& text);
// An amount as the boxes show it: plain decimals without trailing zeros (5, 2.5, 0.25).
std::string AmountBoxText(Money amount);

// What the controls show for a selection: the reference seat's value, and whether another
// selected seat differs.
struct ShownValue {
    std::int64_t Value = 0;
    bool Mixed = false;
};
// An option group: the chosen option (-1 none) and the options whose captions turn dark red.
struct ShownOptions {
    int Chosen = -1;
    std::array<bool, 8> Marked{};
};
struct AutoPlayShowing {
    std::array<ShownValue, 4> Flags;          // AutoPlayFlag order
    ShownOptions Winning, Losing, Adjust;
    std::array<ShownValue, 2> Operators;      // rows 4, 5
    std::array<ShownValue, 2> Units;          // rows 4, 5
    std::array<ShownValue, 4> Amounts;        // rows 4..7
    std::array<ShownValue, 4> Biases;         // AutoPlayBias order
    std::vector<bool> ComeOutWorks;           // per come-out entry, the reference seat's
    bool ComeOutMixed = false;
};
// seats in list order; with none the values of seat 0, agreed.
AutoPlayShowing ShowingFor(const std::vector<SeatIndex>& seats);

// The heading above the player list: one or two lines, and whether the list is shown.
struct AutoPlayHeading {
    std::string Upper, Lower;     // Lower empty: Upper is a single centred line
    bool ListShown = true;
};
AutoPlayHeading HeadingFor(std::int32_t playerCount, const std::vector<std::string>& selectedNames,
                           const std::string& onlyPlayerName);
