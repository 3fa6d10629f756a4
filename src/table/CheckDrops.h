// The check-drop list: every check lying on the layout, in painting order (a later row
// covers an earlier one). Rows are appended at a click, or a bet's whole stack is rebuilt
// and inserted at the bet's place in the order given by BetDrawOrder.
#pragma once

#include <cstdint>

#include "core/Types.h"
#include "table/ChecksState.h"

// Numbers every (seat, slot) pair with its painting rank; start-up calls it once.
void FillBetDrawOrder();
// The painting rank of (seat, slot); 0 for pairs outside the table.
std::int32_t DrawRank(SeatIndex seat, int slot);

// Appends one check of SelectedCheck at the design point, whatever its rank. Above 900 rows
// (deleted rows included) it switches AutoArrangeChecks on. A full list is compacted first;
// when every row is live the append is refused (RunTimeError ErrSubscript), nothing changed.
void AddCheckDrop(SeatIndex seat, int slot, std::int32_t x, std::int32_t y);

// Removes the deleted rows (slot 0), keeping the others in order.
void CompactCheckDrops();
// Marks every row of (seat, slot) deleted.
void DeleteCheckDrops(SeatIndex seat, int slot);
// Marks every row of the seat deleted and compacts the list (seat reset).
void DeleteSeatCheckDrops(SeatIndex seat);
// Empties the list (a new session).
void ClearCheckDrops();

// Rows of the list that are not deleted.
int LiveCheckDropCount();

// The insertion pass: compacts the list and puts the n rows (all of one seat and slot, in
// their order) in front of the first row of strictly higher rank, or at the end. Only live
// rows count against the 2000-row capacity; when the new rows do not fit it throws
// RunTimeError ErrSubscript before changing anything.
void InsertCheckDrops(const CheckDrop* rows, int n);

// Makes room for `rows` more live rows: while they do not fit, the bet with the most rows
// shows as one "$" check at its check position, in the place of its first row (so where it
// stood in the painting order); its other rows are deleted. False when no bet has more than
// one row left to give (nothing the rebuilds make: the table has fewer bets than rows).
bool MakeRoomForCheckDrops(int rows);
