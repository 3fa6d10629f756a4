/*
 * Turns a bet slot number into its display name by indexing a fixed table, in which the position
 * of a name is its slot number.
 */
#include "autobet/compiler/BetNameLookup.h"

#include <array>
#include <string_view>

namespace {

// The display names of slots 1..91.
constexpr std::array<std::string_view, 92> Names = {
    "",
    "Lay 4", "Lay 5", "Lay 6", "Lay 8", "Lay 9", "Lay 10",
    "Don't Come 4", "Don't Come 5", "Don't Come 6", "Don't Come 8", "Don't Come 9", "Don't Come 10",
    "Don't Come 4 Odds", "Don't Come 5 Odds", "Don't Come 6 Odds", "Don't Come 8 Odds",
    "Don't Come 9 Odds", "Don't Come 10 Odds",
    "Come 4", "Come 5", "Come 6", "Come 8", "Come 9", "Come 10",
    "Come 4 Odds", "Come 5 Odds", "Come 6 Odds", "Come 8 Odds", "Come 9 Odds", "Come 10 Odds",
    "Place 4", "Place 5", "Place 6", "Place 8", "Place 9", "Place 10",
    "Buy 4", "Buy 5", "Buy 6", "Buy 8", "Buy 9", "Buy 10",
    "Pass Line", "Pass Line Odds", "Come", "Don't Pass", "Don't Pass Odds", "Don't Come",
    "Field", "Big 6", "Big 8", "Hard 4", "Hard 6", "Hard 8", "Hard 10",
    "Two", "Three", "Seven", "Eleven", "Twelve", "Craps", "C and E", "Horn", "World",
    "Over 7", "Under 7",
    "Hop 13", "Hop 14", "Hop 15", "Hop 16", "Hop 22", "Hop 23", "Hop 24", "Hop 25", "Hop 26",
    "Hop 33", "Hop 34", "Hop 35", "Hop 36", "Hop 44", "Hop 45", "Hop 46", "Hop 55",
    "All Small", "All Tall", "Make All", "4 Rolls No 7", "Point 7", "7 Point 7", "Midway", "Fire",
};

}  // namespace

// The table follows the slot numbering that BetGroupMembers uses: slots 31 to 36 are the Place
// bets, so 34 gives "Place 8". A name moved or inserted shifts the slots after it.
std::string BetNameForMessages(int slot)
{
    // Tested before the cast, since a negative slot would become a huge index; such a slot yields
    // an empty string.
    if (slot < 1 || slot > 91) return {};
    return std::string(Names[static_cast<std::size_t>(slot)]);
}
