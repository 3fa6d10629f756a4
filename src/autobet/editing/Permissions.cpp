/*
 * Reads and sets the per-seat script flags held in AutoBetEditor as a grid of seats by columns.
 * Showing the grid and clicking a box both go through one lookup from column to flag array, so
 * they agree on which flag a box stands for. A seat whose player name is empty counts as vacant.
 */
#include "autobet/editing/Permissions.h"

#include "autobet/EditorState.h"
#include "core/GameState.h"

namespace {

bool InGrid(SeatIndex seat, int column)
{
    return seat >= 1 && seat <= PlayerSeatCount && column >= 0 && column < PermissionColumnCount;
}

// A column other than the first two falls through to the acting-for-others array, so the column
// must be in range before the call.
std::int32_t& FlagOf(SeatIndex seat, int column)
{
    EditorState& e = AutoBetEditor;
    auto& flags = column == PermitNewSessions     ? e.AutoBetAllowNewSessions
                  : column == PermitProbRollFiles ? e.AutoBetAllowProbRollFiles
                                                  : e.AutoBetAllowActForOthers;
    return flags[static_cast<std::size_t>(seat)];
}

bool Vacant(SeatIndex seat) { return Game.PlayerNames[static_cast<std::size_t>(seat)].empty(); }

}  // namespace

std::array<PermissionsRow, SeatCount> PermissionsGridRows()
{
    std::array<PermissionsRow, SeatCount> rows{};
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        PermissionsRow& row = rows[static_cast<std::size_t>(seat)];
        if (Vacant(seat)) continue;
        row.PlayerName = Game.PlayerNames[static_cast<std::size_t>(seat)];
        row.Enabled = true;
        for (int column = 0; column < PermissionColumnCount; ++column) row.Ticked[static_cast<std::size_t>(column)] = FlagOf(seat, column) != 0;
    }
    return rows;
}

bool SetSeatPermission(SeatIndex seat, int column, bool ticked)
{
    // InGrid comes first because Vacant indexes PlayerNames with the seat unchecked.
    if (!InGrid(seat, column) || Vacant(seat)) return false;
    FlagOf(seat, column) = Flag(ticked);
    Game.GameModified = FlagOn;
    return true;
}

std::int32_t SeatPermission(SeatIndex seat, int column) { return InGrid(seat, column) ? FlagOf(seat, column) : 0; }
