/*
 * Holds the painted checks in a list counted from 1, where deleting a row only sets its slot to 0
 * and a later compaction closes the gap. A bet's rebuild marks its old rows deleted, shrinks other
 * stacks if the live rows would overflow, then inserts the new stack by painting rank. The ranks
 * and check positions come from the shared Checks state, so both must be filled before a rebuild.
 */
#include "table/CheckDrops.h"

#include <array>

#include "core/Errors.h"
#include "core/GameState.h"

ChecksState Checks;

void ResetChecksState() { Checks = ChecksState{}; }

std::int32_t DrawRank(SeatIndex seat, int slot)
{
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= SlotCount) return 0;
    return Checks.BetDrawOrder[SeatSlotIndex(seat, slot)];
}

int LiveCheckDropCount()
{
    int live = 0;
    for (int i = 1; i <= Checks.CheckDropCount; ++i)
        if (Checks.CheckDrops[i].Slot != 0) ++live;
    return live;
}

void CompactCheckDrops()
{
    // The write index w never passes the read index r, so copying in place overwrites no row still
    // to be read.
    int w = 0;
    for (int r = 1; r <= Checks.CheckDropCount; ++r)
        if (Checks.CheckDrops[r].Slot != 0) Checks.CheckDrops[++w] = Checks.CheckDrops[r];
    Checks.CheckDropCount = w;
}

void AddCheckDrop(SeatIndex seat, int slot, std::int32_t x, std::int32_t y)
{
    if (Checks.CheckDropCount >= MaxCheckDrops) CompactCheckDrops();
    if (Checks.CheckDropCount >= MaxCheckDrops) throw RunTimeError(ErrSubscript);
    Checks.CheckDrops[++Checks.CheckDropCount] = CheckDrop{seat, slot, Game.SelectedCheck, x, y};
    if (Checks.CheckDropCount > AutoArrangeDropCount) Game.AutoArrangeChecks = FlagOn;
}

void DeleteCheckDrops(SeatIndex seat, int slot)
{
    for (int i = 1; i <= Checks.CheckDropCount; ++i) {
        CheckDrop& row = Checks.CheckDrops[i];
        if (row.Seat == seat && row.Slot == slot) row.Slot = 0;
    }
}

void DeleteSeatCheckDrops(SeatIndex seat)
{
    for (int i = 1; i <= Checks.CheckDropCount; ++i)
        if (Checks.CheckDrops[i].Seat == seat) Checks.CheckDrops[i].Slot = 0;
    CompactCheckDrops();
}

void ClearCheckDrops() { Checks.CheckDropCount = 0; }

void InsertCheckDrops(const CheckDrop* rows, int n)
{
    if (n < 0 || (n > 0 && rows == nullptr)) throw RunTimeError(ErrInvalidCall);
    if (LiveCheckDropCount() + n > MaxCheckDrops)
        throw RunTimeError(ErrSubscript);

    // Compact, noting where the first row of strictly higher rank lands.
    const std::int32_t rank = n > 0 ? DrawRank(rows[0].Seat, rows[0].Slot) : 0;
    int w = 0;
    int insertAt = 0;
    for (int r = 1; r <= Checks.CheckDropCount; ++r) {
        const CheckDrop row = Checks.CheckDrops[r];
        if (row.Slot == 0) continue;
        // The position is taken in compacted numbering, before this row is copied. Equal ranks do
        // not stop the scan: with live ranks 3, 5, 5, 8, a new stack of rank 5 goes in at row 4.
        if (n > 0 && insertAt == 0 && rank < DrawRank(row.Seat, row.Slot)) insertAt = w + 1;
        Checks.CheckDrops[++w] = row;
    }
    if (n > 0) {
        if (insertAt == 0) insertAt = w + 1;
        // Moving from the end keeps rows from overwriting each other: with w = 5, insertAt = 3 and
        // n = 2, rows 5, 4, 3 move to 7, 6, 5.
        for (int r = w; r >= insertAt; --r) Checks.CheckDrops[r + n] = Checks.CheckDrops[r];
        for (int k = 0; k < n; ++k) Checks.CheckDrops[insertAt + k] = rows[k];
        w += n;
    }
    Checks.CheckDropCount = w;
}

namespace {

// A live row of a seat and slot the rank table knows.
bool LiveTableRow(const CheckDrop& row)
{
    return row.Slot > 0 && row.Slot < SlotCount && row.Seat >= 0 && row.Seat < SeatCount;
}

// The bet with the most live rows, as SeatSlotIndex; -1 when none has more than one.
int LargestStack()
{
    std::array<std::int16_t, SeatCount * SlotCount> rows{};
    int largest = -1;
    int most = 1;
    for (int r = 1; r <= Checks.CheckDropCount; ++r) {
        const CheckDrop& row = Checks.CheckDrops[r];
        if (!LiveTableRow(row)) continue;
        const int at = SeatSlotIndex(row.Seat, row.Slot);
        // The strict comparison lets the first bet to reach the highest count win a tie.
        if (++rows[static_cast<std::size_t>(at)] > most) {
            most = rows[static_cast<std::size_t>(at)];
            largest = at;
        }
    }
    return largest;
}

} // namespace

bool MakeRoomForCheckDrops(int rows)
{
    int live = LiveCheckDropCount();
    // Each pass frees at least one row, so the loop ends. With 2000 live rows and 1 wanted, a
    // 12-row stack shrinks to one and leaves 1989. Stacks already shrunk stay so even when the
    // result is false.
    while (live + rows > MaxCheckDrops) {
        const int at = LargestStack();
        if (at < 0) return false;
        bool first = true;
        for (int r = 1; r <= Checks.CheckDropCount; ++r) {
            CheckDrop& row = Checks.CheckDrops[r];
            if (!LiveTableRow(row) || SeatSlotIndex(row.Seat, row.Slot) != at) continue;
            if (first) {
                row.Check = DollarCheck;
                row.X = Checks.BetSpotX[static_cast<std::size_t>(at)];
                row.Y = Checks.BetSpotY[static_cast<std::size_t>(at)];
                first = false;
            } else {
                row.Slot = 0;
                --live;
            }
        }
    }
    return true;
}
