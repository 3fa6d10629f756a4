// The roll events of one throw of the dice, fixed at compile time.
//
//   0        every roll (counted by the roll itself, without gaps)
//   2, 12    the doubles 1-1 and 6-6 (which are those totals); 3..11 the other totals
//   13..16   hard 4, 6, 8, 10
//   17..21, 65..77   groups of totals
//   22..64   the 30 ordered combinations (die 1, die 2) and 13 combinations in either order
//   78..83   die 1 shows 1..6;  84..89 die 2 shows 1..6
//   1, 90    never counted
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// The ordered-combination event of die 1 (row) and die 2 (column); the diagonal holds the
// doubles 2, 13, 14, 15, 16, 12.
inline constexpr std::array<std::array<std::uint8_t, 6>, 6> OrderedCombinationEvent{{
    {2, 22, 24, 27, 33, 39},
    {23, 13, 29, 35, 41, 48},
    {25, 30, 14, 43, 50, 54},
    {28, 36, 44, 15, 56, 60},
    {34, 42, 51, 57, 16, 63},
    {40, 49, 55, 61, 64, 12},
}};

// The either-order event of two different faces (0 where there is none: the doubles, and 1-2
// and 5-6, whose either-order events are the totals 3 and 11 themselves).
inline constexpr std::array<std::array<std::uint8_t, 6>, 6> EitherOrderEvent{{
    {0, 0, 26, 31, 37, 45},
    {0, 0, 32, 38, 46, 52},
    {26, 32, 0, 47, 53, 58},
    {31, 38, 47, 0, 59, 62},
    {37, 46, 53, 59, 0, 0},
    {45, 52, 58, 62, 0, 0},
}};

// The events of one roll other than event 0, in counting order: die 1's face, die 2's face,
// the ordered combination, then the total's events (its own total, the either-order pair, the
// groups), each at most once.
struct RollEventList {
    std::array<std::uint8_t, 11> Events{};
    std::uint8_t Count = 0;
};

namespace rollevents_detail {
// The total's own event (0 for 2 and 12, whose event is the double) and its groups, in order.
constexpr RollEventList TotalGroups(int total)
{
    RollEventList list;
    auto add = [&list](std::initializer_list<int> events) {
        for (int e : events) list.Events[list.Count++] = static_cast<std::uint8_t>(e);
    };
    switch (total) {
    case 2: add({21, 65, 66, 20, 69, 74}); break;
    case 3: add({3, 21, 65, 66, 20, 70, 74, 75}); break;
    case 4: add({4, 21, 17, 19, 67, 71}); break;
    case 5: add({5, 17, 18, 19, 67, 72}); break;
    case 6: add({6, 17, 18, 67, 73}); break;
    case 7: add({7, 65, 76}); break;
    case 8: add({8, 17, 18, 68, 73}); break;
    case 9: add({9, 21, 17, 18, 19, 68, 72}); break;
    case 10: add({10, 21, 17, 19, 68, 71}); break;
    case 11: add({11, 21, 65, 66, 70, 76, 77}); break;
    case 12: add({21, 65, 66, 20, 69, 75, 77}); break;
    default: break;
    }
    return list;
}

constexpr RollEventList EventsOfRoll(int die1, int die2)
{
    RollEventList list;
    auto add = [&list](int e) { list.Events[list.Count++] = static_cast<std::uint8_t>(e); };
    add(die1 + 77);
    add(die2 + 83);
    add(OrderedCombinationEvent[die1 - 1][die2 - 1]);
    const int total = die1 + die2;
    const RollEventList groups = TotalGroups(total);
    int next = 0;
    // A total with its own event (3..11) counts it first, then its either-order pair.
    if (total != 2 && total != 12) add(groups.Events[next++]);
    if (int pair = EitherOrderEvent[die1 - 1][die2 - 1]; pair != 0) add(pair);
    for (; next < groups.Count; ++next) add(groups.Events[next]);
    return list;
}

constexpr std::array<RollEventList, 36> BuildRollEventTable()
{
    std::array<RollEventList, 36> table{};
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) table[(d1 - 1) * 6 + (d2 - 1)] = EventsOfRoll(d1, d2);
    return table;
}
}  // namespace rollevents_detail

// The events of every roll, element (die1 - 1) x 6 + (die2 - 1).
inline constexpr std::array<RollEventList, 36> RollEventTable = rollevents_detail::BuildRollEventTable();

constexpr const RollEventList& RollEventsOf(int die1, int die2)
{
    return RollEventTable[(die1 - 1) * 6 + (die2 - 1)];
}

// No event twice on one roll, and never event 0, 1 or 90.
constexpr bool RollEventTableIsSound()
{
    for (const RollEventList& list : RollEventTable) {
        bool seen[RollEventCount] = {};
        for (int i = 0; i < list.Count; ++i) {
            const int e = list.Events[i];
            if (e < 2 || e > 89 || seen[e]) return false;
            seen[e] = true;
        }
    }
    return true;
}
static_assert(RollEventTableIsSound());

// The caption of a roll event as the Roll Frequencies list shows it ("Number 5 (1.4) or
// (4.1)", "Any 7", "Hard 4 (2.2)", "Die 1, face 3"); empty for 0, 1 and 90.
std::string RollEventCaption(RollEvent event);
