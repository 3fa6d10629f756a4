/*
 * Checks which dice events CountRollStatistics counts for a throw, and the captions of those
 * events. ExpectedEvents works the event set out anew from the two faces, and CountedEvents reads
 * back what was counted in the table's current-hand column. The throws are compared one at a time,
 * then all 36 together against fair-dice frequencies. Counts live in the shared Game state, so the
 * counting tests call ResetAllState first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "stats/RollEvents.h"
#include "stats/RollStatistics.h"
#include "stats/StatsState.h"

namespace {

// The events of one roll, worked out from their definitions: the two faces, the combination
// grids, the total's own event and every group that holds the total.
std::set<int> ExpectedEvents(int d1, int d2)
{
    // Indexed [d1 - 1][d2 - 1], die 1 by row: 3.4 is event 43 and 4.3 is event 44. The diagonal
    // holds the doubles, with 1.1 and 6.6 as the plain totals 2 and 12.
    static const int ordered[6][6] = {
        {2, 22, 24, 27, 33, 39}, {23, 13, 29, 35, 41, 48}, {25, 30, 14, 43, 50, 54},
        {28, 36, 44, 15, 56, 60}, {34, 42, 51, 57, 16, 63}, {40, 49, 55, 61, 64, 12}};
    struct Pair { int Event, A, B; };
    // Pairs 1.2 and 5.6 are absent because totals 3 and 11 have no other combination, so the
    // total's own event already covers both orders.
    static const Pair eitherOrder[] = {{26, 1, 3}, {31, 1, 4}, {32, 2, 3}, {37, 1, 5}, {38, 2, 4},
                                       {45, 1, 6}, {46, 2, 5}, {47, 3, 4}, {52, 2, 6}, {53, 3, 5},
                                       {58, 3, 6}, {59, 4, 5}, {62, 4, 6}};
    struct Group { int Event; std::vector<int> Totals; };
    static const Group groups[] = {
        {17, {4, 5, 6, 8, 9, 10}}, {18, {5, 6, 8, 9}}, {19, {4, 5, 9, 10}}, {20, {2, 3, 12}},
        {21, {2, 3, 4, 9, 10, 11, 12}}, {65, {2, 3, 7, 11, 12}}, {66, {2, 3, 11, 12}},
        {67, {4, 5, 6}}, {68, {8, 9, 10}}, {69, {2, 12}}, {70, {3, 11}}, {71, {4, 10}},
        {72, {5, 9}}, {73, {6, 8}}, {74, {2, 3}}, {75, {3, 12}}, {76, {7, 11}}, {77, {11, 12}}};

    const int total = d1 + d2;
    std::set<int> events = {0, 77 + d1, 83 + d2, ordered[d1 - 1][d2 - 1]};
    // Totals 2 and 12 came in through the ordered grid, as 1.1 and 6.6 are their only throws.
    if (total >= 3 && total <= 11) events.insert(total);
    for (const Pair& p : eitherOrder)
        if ((p.A == d1 && p.B == d2) || (p.A == d2 && p.B == d1)) events.insert(p.Event);
    for (const Group& g : groups)
        if (std::find(g.Totals.begin(), g.Totals.end(), total) != g.Totals.end()) events.insert(g.Event);
    return events;
}

// A set would hide an event counted twice, so each count is checked before its event is inserted.
std::set<int> CountedEvents()
{
    std::set<int> counted;
    for (int e = 0; e < RollEventCount; ++e) {
        const int n = Game.RollEventCounts[RollEventIndex(0, e)];
        EXPECT_LE(n, 1) << "event " << e << " counted twice";
        if (n > 0) counted.insert(e);
    }
    return counted;
}

}  // namespace

// Every one of the 36 throws, alone from a fresh table: exactly its events, each once.
TEST(RollEvents, EachOfTheThirtySixThrowsCountsExactlyItsEvents)
{
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            SCOPED_TRACE(testing::Message() << "dice " << d1 << "." << d2);
            // Counts add up across throws, so without this reset the second throw would find event
            // 0 at 2.
            ResetAllState();
            ASSERT_TRUE(CountRollStatistics(d1, d2));
            EXPECT_EQ(CountedEvents(), ExpectedEvents(d1, d2));
        }
}

TEST(RollEvents, WorkedExamples)
{
    struct Row { int D1, D2; std::set<int> Events; };
    // The last two rows share total 7 but differ by order: 43 against 44, and face events 80 and
    // 87 against 81 and 86.
    const Row rows[] = {
        {1, 1, {0, 2, 20, 21, 65, 66, 69, 74, 78, 84}},
        {3, 4, {0, 7, 43, 47, 65, 76, 80, 87}},
        {4, 3, {0, 7, 44, 47, 65, 76, 81, 86}},
    };
    for (const Row& row : rows) {
        ResetAllState();
        CountRollStatistics(row.D1, row.D2);
        EXPECT_EQ(CountedEvents(), row.Events) << row.D1 << "." << row.D2;
    }
}

// All 36 throws once each: every event is counted as often as fair dice show it in 36 throws.
TEST(RollEvents, ThirtySixThrowsGiveTheFairDiceFrequencies)
{
    ResetAllState();
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) CountRollStatistics(d1, d2);

    std::vector<int> expected(RollEventCount, 0);
    expected[0] = 36;
    // How many of the 36 throws make each total, indexed by the total itself; entries 0 and 1 are
    // fillers.
    const int totals[13] = {0, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    for (int t = 2; t <= 12; ++t) expected[t] = totals[t];
    for (int e = 13; e <= 16; ++e) expected[e] = 1;
    for (int e = 22; e <= 64; ++e) expected[e] = 1;
    // Must follow the loop above, whose 1 it overwrites: these events accept both orders of a
    // mixed pair.
    for (int e : {26, 31, 32, 37, 38, 45, 46, 47, 52, 53, 58, 59, 62}) expected[e] = 2;
    // Each figure sums the ways of the group's totals: event 17 holds 4, 5, 6, 8, 9 and 10, so 3 +
    // 4 + 5 + 5 + 4 + 3 = 24.
    const int groups[][2] = {{17, 24}, {18, 18}, {19, 14}, {20, 4}, {21, 16}, {65, 12}, {66, 6},
                             {67, 12}, {68, 12}, {69, 2}, {70, 4}, {71, 6}, {72, 8}, {73, 10},
                             {74, 3}, {75, 3}, {76, 8}, {77, 3}};
    for (const auto& g : groups) expected[g[0]] = g[1];
    for (int e = 78; e <= 89; ++e) expected[e] = 6;

    // Columns 0, 18 and 36 are the table's current hand, session and all sessions; one throw adds
    // to all three.
    for (int e = 0; e < RollEventCount; ++e) {
        EXPECT_EQ(Game.RollEventCounts[RollEventIndex(0, e)], expected[e]) << "event " << e;
        EXPECT_EQ(Game.RollEventCounts[RollEventIndex(18, e)], expected[e]) << "event " << e;
        EXPECT_EQ(Game.RollEventCounts[RollEventIndex(36, e)], expected[e]) << "event " << e;
    }
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(0, 1)], 0);
    EXPECT_EQ(Game.RollEventCounts[RollEventIndex(0, 90)], 0);
}

TEST(RollEvents, Captions)
{
    struct Row { int Event; const char* Caption; };
    const Row rows[] = {
        {2, "Number 2 (1.1)"}, {3, "Number 3 (1.2) or (2.1)"}, {7, "Any 7"}, {12, "Number 12 (6.6)"},
        {13, "Hard 4 (2.2)"}, {16, "Hard 10 (5.5)"}, {17, "Numbers 4,5,6,8,9,10"},
        {22, "Number 3 (1.2)"}, {23, "Number 3 (2.1)"}, {26, "Number 4 (1.3) or (3.1)"},
        {31, "Number 5 (1.4) or (4.1)"}, {33, "Number 6 (1.5)"}, {63, "Number 11 (5.6)"}, {64, "Number 11 (6.5)"},
        {62, "Number 10 (4.6) or (6.4)"}, {77, "Numbers 11,12"}, {78, "Die 1, face 1"},
        {89, "Die 2, face 6"}, {0, ""}, {1, ""}, {90, ""}};
    for (const Row& row : rows) EXPECT_EQ(RollEventCaption(row.Event), row.Caption) << row.Event;
    // Every event 2..89 has a caption of its own.
    std::set<std::string> captions;
    // Events 2 to 89 are 88 in number and the set drops repeats, so a shared caption would lower
    // its size.
    for (int e = 2; e <= 89; ++e) captions.insert(RollEventCaption(e));
    EXPECT_EQ(captions.size(), 88u);
}
