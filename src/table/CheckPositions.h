// Where each seat's checks sit on each bet spot and on its four rail spots (design units).
#pragma once

#include <cstdint>

#include "core/Types.h"

// Slots 1..89 and 91 of seats 1..8. Start-up calls it once, after SetMidwayCheckPositions.
void InitCheckPositions();
// Slot 90 (Midway): the centre area with Big 6 and 8 on, the table ends' corners without.
void SetMidwayCheckPositions();
// The points of the registers the seat's rail spots show (RailSlotMap). Seats outside 1..8
// store nothing. A spot holding a value outside 100..199 throws RunTimeError ErrSubscript; the
// spots before it are already stored.
void SetRailStackPositions(SeatIndex seat);

// Range-checked writes and reads of the check-position table; a seat outside 0..8 or a
// slot outside 0..200 throws RunTimeError ErrSubscript.
void SetBetSpot(SeatIndex seat, int slot, std::int32_t x, std::int32_t y);
std::int32_t BetSpotXOf(SeatIndex seat, int slot);
std::int32_t BetSpotYOf(SeatIndex seat, int slot);

// The fixed rail point of a seat's spot 1..4.
struct DesignPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
DesignPoint RailSpotPoint(SeatIndex seat, int spot);
// Where the row of seats starts on a one-roll bet 65..83 (seat s sits 5(s - 1) to the right).
DesignPoint OneRollRowPoint(int slot);
