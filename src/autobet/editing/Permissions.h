// The three permissions of each seated player's script, as the permissions grid shows and sets
// them: starting new sessions, activating probability and dice roll files, acting for other
// players. The flags live in AutoBetEditor (seats 1..8); the run-time reads them at each
// guarded action.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// The grid's columns, left to right.
enum PermissionColumn : int {
    PermitNewSessions = 0,     // AutoBetAllowNewSessions
    PermitProbRollFiles = 1,   // AutoBetAllowProbRollFiles
    PermitActForOthers = 2,    // AutoBetAllowActForOthers
};
inline constexpr int PermissionColumnCount = 3;

// One row of the grid: a seated player's name with the three boxes enabled and ticked where
// the flag is non-zero, or a vacant seat's empty name with the boxes unticked and disabled.
struct PermissionsRow {
    std::string PlayerName;
    bool Enabled = false;
    std::array<bool, PermissionColumnCount> Ticked{};
};

// The rows of seats 1..8 (element 0 is unused), as the flags stand now. Reads only.
std::array<PermissionsRow, SeatCount> PermissionsGridRows();

// A click on a box: the seat's flag of that column becomes -1 when the box is now ticked and 0
// when it is not, and the game is marked modified. A vacant seat, or a seat or column out of
// range, changes nothing and gives false.
bool SetSeatPermission(SeatIndex seat, int column, bool ticked);

// The flag behind a box (0 for a seat or column out of range).
std::int32_t SeatPermission(SeatIndex seat, int column);
