// The figures of the Roll Frequencies window and report: for one roll event, the table's rolls
// in the current session, the event's count, its actual percentage, the rolls since it last
// came, the mean gap between its appearances and the gap histogram (1..199 and "200+"). The
// figures always describe the whole table in the current session.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// The event list of the window: 88 entries, each event 2..89 once.
inline constexpr int RollFrequencyEntryCount = 88;
const char* RollFrequencyCaption(int entry);          // "Number 2 (1.1)" .. "Die 2, face 6"; "" outside 0..87
RollEvent RollFrequencyEvent(int entry);              // 2..89; 0 outside 0..87

struct RollFrequencyFigures {
    std::string SessionRolls;       // "Total session rolls:"
    std::string EventCount;         // "Total rolls this selection:"
    std::string SinceLast;          // "# rolls since last rolled:"
    std::string ActualPercent;      // "Actual % rolled:"
    std::string AverageGap;         // "Average # of rolls to achieve:"
    std::array<std::int32_t, 201> Buckets{};   // [g] appearances after a gap of g rolls (200: 200 or more)
};

// The figures of an event (2..89); another event gives zeros.
RollFrequencyFigures FigureRollFrequencies(RollEvent event);

// The probable percentage as the window writes it, in its shortest form ("2.78", "16.67", "50").
std::string ProbablePercentText(RollEvent event, bool skewed);
