/*
 * Supplies the event list of the Roll Frequencies window and the figures for one event. The
 * constant table maps a list position to a caption and an event number, and a compile-time check
 * ties it to the full range of events. FigureRollFrequencies takes the event number, not the list
 * position, and reads the table's session counts from Game and the gap data from Stats without
 * changing either.
 */
#include "stats/RollFrequencies.h"

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "dice/Probability.h"
#include "stats/StatsState.h"

namespace {

struct Entry {
    const char* Caption;
    RollEvent Event;
};

// The order here is the order of the list positions, so moving a row changes which event a
// position stands for.
constexpr Entry Entries[RollFrequencyEntryCount] = {
    {"Number 2 (1.1)", 2},
    {"Number 3 (1.2)", 22}, {"Number 3 (2.1)", 23}, {"Number 3 (1.2) or (2.1)", 3},
    {"Number 4 (1.3)", 24}, {"Number 4 (3.1)", 25}, {"Hard 4 (2.2)", 13}, {"Number 4 (1.3) or (3.1)", 26}, {"Any 4", 4},
    {"Number 5 (1.4)", 27}, {"Number 5 (4.1)", 28}, {"Number 5 (2.3)", 29}, {"Number 5 (3.2)", 30},
    {"Number 5 (1.4) or (4.1)", 31}, {"Number 5 (2.3) or (3.2)", 32}, {"Any 5", 5},
    {"Number 6 (1.5)", 33}, {"Number 6 (5.1)", 34}, {"Number 6 (2.4)", 35}, {"Number 6 (4.2)", 36}, {"Hard 6 (3.3)", 14},
    {"Number 6 (1.5) or (5.1)", 37}, {"Number 6 (2.4) or (4.2)", 38}, {"Any 6", 6},
    {"Number 7 (1.6)", 39}, {"Number 7 (6.1)", 40}, {"Number 7 (2.5)", 41}, {"Number 7 (5.2)", 42},
    {"Number 7 (3.4)", 43}, {"Number 7 (4.3)", 44}, {"Number 7 (1.6) or (6.1)", 45}, {"Number 7 (2.5) or (5.2)", 46},
    {"Number 7 (3.4) or (4.3)", 47}, {"Any 7", 7},
    {"Number 8 (2.6)", 48}, {"Number 8 (6.2)", 49}, {"Number 8 (3.5)", 50}, {"Number 8 (5.3)", 51}, {"Hard 8 (4.4)", 15},
    {"Number 8 (2.6) or (6.2)", 52}, {"Number 8 (3.5) or (5.3)", 53}, {"Any 8", 8},
    {"Number 9 (3.6)", 54}, {"Number 9 (6.3)", 55}, {"Number 9 (4.5)", 56}, {"Number 9 (5.4)", 57},
    {"Number 9 (3.6) or (6.3)", 58}, {"Number 9 (4.5) or (5.4)", 59}, {"Any 9", 9},
    {"Number 10 (4.6)", 60}, {"Number 10 (6.4)", 61}, {"Hard 10 (5.5)", 16}, {"Number 10 (4.6) or (6.4)", 62}, {"Any 10", 10},
    {"Number 11 (5.6)", 63}, {"Number 11 (6.5)", 64}, {"Number 11 (5.6) or (6.5)", 11},
    {"Number 12 (6.6)", 12},
    {"Numbers 2,3,4,9,10,11,12", 21}, {"Numbers 4,5,6,8,9,10", 17}, {"Numbers 2,3,7,11,12", 65},
    {"Numbers 2,3,11,12", 66}, {"Numbers 5,6,8,9", 18}, {"Numbers 4,5,9,10", 19}, {"Numbers 2,3,12", 20},
    {"Numbers 4,5,6", 67}, {"Numbers 8,9,10", 68}, {"Numbers 2,12", 69}, {"Numbers 3,11", 70}, {"Numbers 4,10", 71},
    {"Numbers 5,9", 72}, {"Numbers 6,8", 73}, {"Numbers 2,3", 74}, {"Numbers 3,12", 75}, {"Numbers 7,11", 76},
    {"Numbers 11,12", 77},
    {"Die 1, face 1", 78}, {"Die 1, face 2", 79}, {"Die 1, face 3", 80}, {"Die 1, face 4", 81}, {"Die 1, face 5", 82},
    {"Die 1, face 6", 83},
    {"Die 2, face 1", 84}, {"Die 2, face 2", 85}, {"Die 2, face 3", 86}, {"Die 2, face 4", 87}, {"Die 2, face 5", 88},
    {"Die 2, face 6", 89},
};

// Every event 2..89 once.
constexpr bool EveryEventOnce()
{
    // The array has 88 places for 88 events. A forgotten row would leave a zero event at the end
    // and a repeated one would push another out, so either stops the build.
    for (RollEvent e = 2; e <= 89; ++e) {
        int seen = 0;
        for (const Entry& entry : Entries) seen += entry.Event == e ? 1 : 0;
        if (seen != 1) return false;
    }
    return true;
}
static_assert(EveryEventOnce());

}  // namespace

const char* RollFrequencyCaption(int entry)
{
    return entry >= 0 && entry < RollFrequencyEntryCount ? Entries[entry].Caption : "";
}

// An outside position gives 0, which FigureRollFrequencies treats as no event.
RollEvent RollFrequencyEvent(int entry) { return entry >= 0 && entry < RollFrequencyEntryCount ? Entries[entry].Event : 0; }

RollFrequencyFigures FigureRollFrequencies(RollEvent e)
{
    RollFrequencyFigures f;
    const bool valid = e >= 2 && e <= 89;
    // Column 18 is the table's (seat 0) in period 2, the session: nine seats times 2. Event 0
    // counts every roll and is the first row, so its index is the column itself.
    const std::int32_t sessionRolls = Game.RollEventCounts[18];
    const std::int32_t count = valid ? Game.RollEventCounts[static_cast<std::size_t>(RollEventIndex(18, e))] : 0;
    f.SessionRolls = std::to_string(sessionRolls);
    f.EventCount = std::to_string(count);
    // An event seen 25 times in 150 rolls is about 16.67 per cent; a session without rolls gives
    // "0" instead of dividing by zero.
    f.ActualPercent =
        sessionRolls > 0 ? FormatStandard(static_cast<double>(count) / static_cast<double>(sessionRolls) * 100.0) : "0";
    f.SinceLast = std::to_string(valid ? Stats.RollsSinceEvent[static_cast<std::size_t>(e)] : 0);

    // The mean gap: bucket 0 holds the real lengths of the gaps of 200 rolls or more. The
    // sums are whole numbers in 64 bits, exact however long the session.
    std::int64_t gaps = 0;
    std::int64_t appearances = 0;
    if (valid) {
        for (int g = 0; g <= 200; ++g) f.Buckets[static_cast<std::size_t>(g)] = Stats.RollGapHistogram[static_cast<std::size_t>(RollGapIndex(e, g))];
        // Bucket 0 is a sum of lengths, not a number of appearances, so it starts the total and is
        // left out of the appearances.
        gaps = f.Buckets[0];
        // Stops at 199 because the lengths behind bucket 200 are already in bucket 0. Gaps of 3, 5
        // and 250 rolls give 250 + 3 + 5 = 258 over 3 appearances, a mean of 86.
        for (int g = 1; g <= 199; ++g) gaps += std::int64_t{g} * f.Buckets[static_cast<std::size_t>(g)];
        for (int g = 1; g <= 200; ++g) appearances += f.Buckets[static_cast<std::size_t>(g)];
    }
    f.AverageGap = gaps > 0 && appearances > 0 ? FormatStandard(static_cast<double>(gaps) / static_cast<double>(appearances)) : "0";
    return f;
}

std::string ProbablePercentText(RollEvent event, bool skewed)
{
    return GeneralNumber(ExpectedFrequencyPercent(event, skewed ? FlagOn : 0));
}
