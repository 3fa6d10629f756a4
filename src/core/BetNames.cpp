/*
 * Builds the display names of the bet slots and looks them up. SetBetNames copies the constant
 * table and four numbered rail spot names into Core.BetNames, and BetName hands out references to
 * those entries. ResetCoreState empties the same array, so names are there only once SetBetNames
 * has run after it.
 */
#include "core/BetNames.h"

#include <iterator>

namespace {

// Names of slots 1..91, in slot order.
constexpr const char* TableBetNames[LastTableBet] = {
    "Lay 4", "Lay 5", "Lay 6", "Lay 8", "Lay 9", "Lay 10",                                     //  1.. 6
    "Don't Come 4", "Don't Come 5", "Don't Come 6", "Don't Come 8", "Don't Come 9", "Don't Come 10",  //  7..12
    "Don't Come 4 Odds", "Don't Come 5 Odds", "Don't Come 6 Odds",                             // 13..15
    "Don't Come 8 Odds", "Don't Come 9 Odds", "Don't Come 10 Odds",                            // 16..18
    "Come 4", "Come 5", "Come 6", "Come 8", "Come 9", "Come 10",                               // 19..24
    "Come 4 Odds", "Come 5 Odds", "Come 6 Odds", "Come 8 Odds", "Come 9 Odds", "Come 10 Odds", // 25..30
    "Place 4", "Place 5", "Place 6", "Place 8", "Place 9", "Place 10",                         // 31..36
    "Buy 4", "Buy 5", "Buy 6", "Buy 8", "Buy 9", "Buy 10",                                     // 37..42
    "Pass Line", "Pass Line Odds", "Come", "Don't Pass", "Don't Pass Odds", "Don't Come",      // 43..48
    "Field", "Big 6", "Big 8",                                                                 // 49..51
    "Hard 4", "Hard 6", "Hard 8", "Hard 10",                                                   // 52..55
    "Two", "Three", "Seven", "Eleven", "Twelve", "Craps", "C and E",                           // 56..62
    "Horn", "World", "Over 7", "Under 7",                                                      // 63..66
    "Hop 13", "Hop 14", "Hop 15", "Hop 16", "Hop 22", "Hop 23", "Hop 24", "Hop 25", "Hop 26",  // 67..75
    "Hop 33", "Hop 34", "Hop 35", "Hop 36", "Hop 44", "Hop 45", "Hop 46", "Hop 55",            // 76..83
    "All Small", "All Tall", "Make All", "4 Rolls No 7", "Point 7", "7 Point 7",               // 84..89
    "Midway", "Fire",                                                                          // 90..91
};
static_assert(std::size(TableBetNames) == LastTableBet);

const std::string EmptyName;

} // namespace

const std::string& BetName(BetSlot slot)
{
    // The range test comes before the cast, which would turn a negative slot into a huge index.
    // CheckStack slots from 105 up lie past the array and get the empty name.
    if (slot < 0 || slot >= BetNameCount) return EmptyName;
    return Core.BetNames[static_cast<std::size_t>(slot)];
}

void SetBetNames()
{
    // Slots 0 and 92..100 are touched by neither loop below, so this is what leaves them empty.
    Core.BetNames.fill(std::string());
    // Slots count from 1 and the table from 0: slot 33 takes element 32, "Place 6".
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) Core.BetNames[slot] = TableBetNames[slot - 1];
    // Spots 1..4 land on 101..104; 104 is the array's last entry, so a fifth spot needs a larger
    // BetNameCount.
    for (int spot = 1; spot <= 4; ++spot) Core.BetNames[SlotCheckStack0 + spot] = "CheckStack #" + std::to_string(spot);
}
