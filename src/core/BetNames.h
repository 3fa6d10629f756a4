// The bet vocabulary: every bet slot's number, its pairing with its odds or Buy slot, its
// display name (Core.BetNames). The painter's order of the checks, BetDrawOrder, lives with
// the checks (table/ChecksState.h, filled by FillBetDrawOrder).
// The six point numbers run 4, 5, 6, 8, 9, 10; in a number group the k-th number's slot is
// the group's first slot + k.
#pragma once

#include <cstdint>
#include <string>

#include "core/CoreState.h"
#include "core/Types.h"

enum : BetSlot {
    SlotAllBets = 0,            // the "all bets" row of the statistics
    SlotLay4 = 1,               // 1..6    Lay 4 .. Lay 10
    SlotDontCome4 = 7,          // 7..12   Don't Come bets moved to a number (odds at +6)
    SlotDontComeOdds4 = 13,     // 13..18  their odds (flat bet at -6)
    SlotCome4 = 19,             // 19..24  Come bets moved to a number (odds at +6)
    SlotComeOdds4 = 25,         // 25..30  their odds (flat bet at -6)
    SlotPlace4 = 31,            // 31..36  Place bets (Buy bet on the number at +6)
    SlotBuy4 = 37,              // 37..42  Buy bets (Place bet on the number at -6)
    SlotPassLine = 43,          // odds at 44
    SlotPassLineOdds = 44,
    SlotCome = 45,              // moves to 19..24
    SlotDontPass = 46,          // odds at 47
    SlotDontPassOdds = 47,
    SlotDontCome = 48,          // moves to 7..12
    SlotField = 49,
    SlotBig6 = 50,
    SlotBig8 = 51,
    SlotHard4 = 52,             // 52..55  Hard 4, 6, 8, 10
    SlotHard6 = 53,
    SlotHard8 = 54,
    SlotHard10 = 55,
    SlotTwo = 56,               // 56..66  one-roll bets
    SlotThree = 57,
    SlotSeven = 58,
    SlotEleven = 59,
    SlotTwelve = 60,
    SlotCraps = 61,
    SlotCAndE = 62,
    SlotHorn = 63,
    SlotWorld = 64,
    SlotOver7 = 65,
    SlotUnder7 = 66,
    SlotHop13 = 67,             // 67..83  the seventeen hop bets, lower face first
    SlotHop55 = 83,
    SlotAllSmall = 84,          // 84..89  special proposition bets
    SlotAllTall = 85,
    SlotMakeAll = 86,
    SlotFourRollsNo7 = 87,
    SlotPoint7 = 88,
    SlotSevenPoint7 = 89,
    SlotMidway = 90,
    SlotFire = 91,
    SlotCheckStack0 = 100,      // 100..199 CheckStack registers #0..#99; 101..104 the rail spots
    SlotCheckStackLast = 199,
};

// The index k (0..5) of a point number 4, 5, 6, 8, 9, 10; -1 for any other total.
constexpr int PointNumberIndex(int number)
{
    switch (number) {
    case 4: return 0;
    case 5: return 1;
    case 6: return 2;
    case 8: return 3;
    case 9: return 4;
    case 10: return 5;
    default: return -1;
    }
}

// The point number of index k (0..5); 0 outside.
constexpr int PointNumberOfIndex(int k)
{
    constexpr int numbers[6] = {4, 5, 6, 8, 9, 10};
    return k >= 0 && k < 6 ? numbers[k] : 0;
}

// The slot of a point number in a number group (e.g. NumberSlot(SlotPlace4, 6) is 33); 0
// when the number is not a point number.
constexpr BetSlot NumberSlot(BetSlot groupFirst, int number)
{
    const int k = PointNumberIndex(number);
    return k < 0 ? 0 : groupFirst + k;
}

// The point number a number-group slot (1..42) stands for; 0 for any other slot.
constexpr int NumberOfSlot(BetSlot slot) { return slot >= 1 && slot <= 42 ? PointNumberOfIndex((slot - 1) % 6) : 0; }

// The slot is one of the six of the number group that starts at `first` (4, 5, 6, 8, 9, 10).
constexpr bool InGroup(BetSlot slot, BetSlot first) { return slot >= first && slot <= first + 5; }

constexpr bool IsTableBet(BetSlot slot) { return slot >= 1 && slot <= LastTableBet; }
constexpr bool IsCheckStackSlot(BetSlot slot) { return slot >= SlotCheckStack0 && slot <= SlotCheckStackLast; }

// Odds slots: the Don't Come and Come odds, Pass Line Odds and Don't Pass Odds.
constexpr bool IsOddsSlot(BetSlot slot)
{
    return InGroup(slot, SlotDontComeOdds4) || InGroup(slot, SlotComeOdds4) || slot == SlotPassLineOdds ||
           slot == SlotDontPassOdds;
}

// The odds slot of a flat bet that has one (7..12, 19..24, 43, 46); 0 otherwise.
constexpr BetSlot OddsSlotOf(BetSlot flat)
{
    if (InGroup(flat, SlotDontCome4) || InGroup(flat, SlotCome4))
        return flat + 6;
    if (flat == SlotPassLine || flat == SlotDontPass) return flat + 1;
    return 0;
}

// The flat bet of an odds slot; 0 for a slot that is not an odds slot.
constexpr BetSlot FlatSlotOf(BetSlot odds)
{
    if (InGroup(odds, SlotDontComeOdds4) || InGroup(odds, SlotComeOdds4))
        return odds - 6;
    if (odds == SlotPassLineOdds || odds == SlotDontPassOdds) return odds - 1;
    return 0;
}

// Place <-> Buy on the same number; 0 for other slots.
constexpr BetSlot BuySlotOfPlace(BetSlot place) { return InGroup(place, SlotPlace4) ? place + 6 : 0; }
constexpr BetSlot PlaceSlotOfBuy(BetSlot buy) { return InGroup(buy, SlotBuy4) ? buy - 6 : 0; }

// The display name of a slot ("" for slots without one).
const std::string& BetName(BetSlot slot);

// Fills Core.BetNames (entries 0 and 92..100 empty).
void SetBetNames();
