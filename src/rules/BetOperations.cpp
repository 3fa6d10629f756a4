#include "rules/BetOperations.h"

#include <algorithm>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <string>

#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "logs/EventsLog.h"
#include "rules/ChangeBet.h"
#include "rules/Notices.h"
#include "rules/PlaceBet.h"
#include "rules/RulesHooks.h"
#include "autoplay/AutoPlayState.h"
#include "rules/RulesState.h"
#include "table/BetChecks.h"
#include "table/ChecksState.h"

namespace {

constexpr std::int32_t ActionNotAllowedFlags = 66049;   // OK, stop picture, class 0x10000

Money& BetOf(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

void PlaceAtSpot(SeatIndex seat, BetSlot slot, Money amount)
{
    PlaceBet(seat, slot, amount, Checks.BetSpotX[SeatSlotIndex(seat, slot)], Checks.BetSpotY[SeatSlotIndex(seat, slot)]);
}

void RebuildChecks(SeatIndex seat, BetSlot slot)
{
    if (Game.HyperDriveActive == 0) UpdateBetChecks(seat, slot);
}

// Runs body with every notice class off, and puts the classes back.
template <class Body>
void Silently(Body&& body)
{
    const std::int32_t saved = Core.NoticeMask;
    Core.NoticeMask = 0;
    body();
    Core.NoticeMask = saved;
}

}  // namespace

void TakeDownBet(SeatIndex seat, BetSlot slot)
{
    const Money bet = BetOf(seat, slot);
    if (bet == 0) return;
    PlaceAtSpot(seat, slot, -bet);
}

void SetBetToMaximum(SeatIndex seat, BetSlot slot)
{
    Silently([&] {
        ChangeBet(seat, slot, -BetOf(seat, slot));
        ChangeBet(seat, slot, MaximumRequest);
        RebuildChecks(seat, slot);
    });
}

void TakeFullOdds(SeatIndex seat)
{
    if (BetOf(seat, SlotPassLine) > 0 && Game.Point > 0) SetBetToMaximum(seat, SlotPassLineOdds);
    for (BetSlot slot = SlotComeOdds4; slot <= SlotComeOdds4 + 5; ++slot)
        if (BetOf(seat, slot - 6) > 0) SetBetToMaximum(seat, slot);
}

void LayFullOdds(SeatIndex seat)
{
    if (BetOf(seat, SlotDontPass) > 0 && Game.Point > 0) {
        RebuildChecks(seat, SlotDontPass);
        SetBetToMaximum(seat, SlotDontPassOdds);
    }
    for (BetSlot slot = SlotDontComeOdds4; slot <= SlotDontComeOdds4 + 5; ++slot)
        if (BetOf(seat, slot - 6) > 0) SetBetToMaximum(seat, slot);
}

void MoveBet(SeatIndex seat, BetSlot from, BetSlot to)
{
    // Step 1.
    const Money m = BetOf(seat, from);
    if (m <= 0) return;
    // Step 2. No check sounds during the move.
    const std::int32_t savedSounds = Core.DisableAllSounds;
    Core.DisableAllSounds = FlagOn;
    // Step 3.
    ChangeBet(seat, from, -m);
    RebuildChecks(seat, from);
    // Step 4. The rules that forbid a bet made straight on a number stand aside.
    Rules.BetMoveInProgress = FlagOn;
    PlaceAtSpot(seat, to, m);
    Rules.BetMoveInProgress = 0;
    // Step 5. The contract amount is what moved. AllowedBetChange can't tell it: with full
    // odds taken, placing the bet has set the odds behind it since. Where the rules trimmed the
    // move (a table maximum lowered under a travelling bet), it is what reached the number.
    const Money moved = std::min(m, BetOf(seat, to));
    if (to < 100) {
        Game.EstablishedBetAmounts[SeatSlotIndex(seat, to)] = moved;
        MarkEstablishedChanged(to);
    }
    // Step 6.
    if (to >= SlotCome4 && to <= SlotCome4 + 5) {
        Rules.ComePointAmounts[SeatNumberIndex(seat, to - SlotCome4)] = moved;
        if (AutoPlay.AutoDownPlaceBets[seat] != 0) {
            TakeDownBet(seat, to + 12);
            TakeDownBet(seat, to + 18);
        }
    }
    // Step 7.
    if (Logs.EventsLogOn != 0 && Logs.RecordBetChanges != 0)
        AppendEventsLogLine("    " + Game.PlayerNames[seat] + "'s " + BetName(from) + " bet moved to " + BetName(to));
    // Step 8.
    Core.DisableAllSounds = savedSounds;
}

void RecheckSeatBets(SeatIndex seat)
{
    Silently([&] {
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
            if (BetOf(seat, slot) <= 0) continue;
            ChangeBet(seat, slot, 0);
            if (Game.HyperDriveActive == 0 && Rules.AllowedBetChange != 0) UpdateBetChecks(seat, slot);
        }
    });
}

void BuyPlaceBet(SeatIndex seat, BetSlot slot)
{
    if (slot >= SlotPlace4 && slot <= SlotPlace4 + 5) {
        const Money m = BetOf(seat, slot);
        if (m == 0) return;
        const std::int32_t state = Game.WorkingState[SeatSlotIndex(seat, slot)];
        if (state == 2 || state == -1) {
            Game.WorkingState[SeatSlotIndex(seat, slot + 6)] = state;
            MarkWorkingStateChanged(slot + 6);
        }
        TakeDownBet(seat, slot);
        if (RulesHooks.RetagKeyInBox) RulesHooks.RetagKeyInBox(slot, slot + 6);
        PlaceAtSpot(seat, slot + 6, m);
        Game.GameModified = FlagOn;
        return;
    }
    ShowNoticeWithFlags("You may only buy Place bets.", "Action not allowed", 225, ActionNotAllowedFlags, NoticeRefusal);
}

void CallBetOnOff(SeatIndex seat, BetSlot slot, std::int32_t command)
{
    if (slot < 1 || slot > LastTableBet || BetOf(seat, slot) == 0) return;
    const bool fixed = (slot >= SlotDontCome4 && slot <= SlotDontCome4 + 5) || (slot >= SlotCome4 && slot <= SlotCome4 + 5) ||
                       slot == SlotPassLine || slot == SlotCome || slot == SlotDontPass || slot == SlotDontCome ||
                       (slot >= SlotAllSmall && slot <= SlotSevenPoint7) || slot == SlotFire;
    if (fixed) {
        ShowNoticeWithFlags("You may not call the " + BetName(slot) + " bet ON or OFF.", "Action not allowed", 508,
                            ActionNotAllowedFlags, NoticeRefusal);
        return;
    }
    std::int32_t& state = Game.WorkingState[SeatSlotIndex(seat, slot)];
    MarkWorkingStateChanged(slot);
    auto call = [&](std::int32_t called, std::int32_t opposite) {
        if (Game.AutoBettingRunning != 0) {
            state = called;
        } else if (state == opposite) {
            RestoreWorkingState(seat, slot);
            if (RulesHooks.RedrawLayout && Game.HyperDriveActive == 0) RulesHooks.RedrawLayout();
        } else {
            state = called;
            if (RulesHooks.DrawOnOffLammer && Game.HyperDriveActive == 0) RulesHooks.DrawOnOffLammer(seat, slot);
        }
    };
    if (command == CommandCallOn) call(2, -1);
    else if (command == CommandCallOff) call(-1, 2);
    if ((command == CommandCallOn || command == CommandCallOff) && Game.HyperDriveActive == 0 && RulesHooks.ShowPlayerStatus)
        RulesHooks.ShowPlayerStatus();
    Game.GameModified = FlagOn;
}

void RestoreWorkingState(SeatIndex seat, BetSlot slot)
{
    if (slot < 1 || slot > LastTableBet) return;
    Game.WorkingState[SeatSlotIndex(seat, slot)] = Game.Point != 0 ? 1 : Game.WorksOnComeOut[SeatSlotIndex(seat, slot)];
    MarkWorkingStateChanged(slot);
}

namespace {

// Four seats' entries of a slot (the eight seats of a slot lie side by side).
using FourStates = std::int32_t __attribute__((vector_size(16)));
static_assert(PlayerSeatCount == 8);

// -1 where equal, 0 elsewhere.
FourStates Equal(FourStates a, FourStates b) { return a == b; }

// The working states `states` at a new point (PointOn) or a new come-out, for the entries of
// `taking` (-1; 0 leaves the state as it is), four at a time without branches: a
// new point turns 0 into 1; a come-out gives every state but a call (2 ON, -1 OFF) the
// seat's come-out state. `due` gets -1 where either update could still change the result:
// each leaves its own result as it is, and the other one leaves it too unless it is 0 (a
// new point makes it 1) or, at a come-out, neither a call nor the come-out state.
template <bool PointOn>
FourStates NextWorkingStates(FourStates states, FourStates comeOut, FourStates taking, FourStates& due)
{
    const FourStates called = Equal(states, FourStates{} + 2) | Equal(states, FourStates{} - 1);
    FourStates next = PointOn ? states - Equal(states, FourStates{}) : (called & states) | (~called & comeOut);
    next = (taking & next) | (~taking & states);
    due |= taking & (Equal(next, FourStates{}) | ~(called | Equal(next, comeOut)));
    return next;
}

bool AnyLane(FourStates lanes)
{
#ifdef __SSE2__
    __m128i bytes;
    std::memcpy(&bytes, &lanes, sizeof bytes);
    return _mm_movemask_epi8(bytes) != 0;
#else
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
#endif
}

// The seats whose working states an update brings up to date, as lanes of seats 1..4 and 5..8.
struct UpdatedSeats {
    FourStates Low{}, High{};
    bool AnyLow = false, AnyHigh = false;
};

template <class Taking>
UpdatedSeats SeatsWhere(Taking taking)
{
    UpdatedSeats seats;
    for (int k = 0; k < 4; ++k) {
        seats.Low[k] = taking(1 + k) ? -1 : 0;
        seats.High[k] = taking(5 + k) ? -1 : 0;
    }
    seats.AnyLow = AnyLane(seats.Low);
    seats.AnyHigh = AnyLane(seats.High);
    return seats;
}

// Four seats of one slot, the first of them `first`.
template <bool PointOn>
void UpdateFourSeats(BetSlot slot, SeatIndex first, FourStates taking, FourStates& due)
{
    std::int32_t* at = &Game.WorkingState[SeatSlotIndex(first, slot)];
    FourStates states, comeOut;
    std::memcpy(&states, at, sizeof states);
    std::memcpy(&comeOut, &Game.WorksOnComeOut[SeatSlotIndex(first, slot)], sizeof comeOut);
    states = NextWorkingStates<PointOn>(states, comeOut, taking, due);
    std::memcpy(at, &states, sizeof states);
}

// The slots of Game.WorkingStatesDue, for the given seats (a group of four seats none of which
// updates is passed over). A slot leaves the set when none of its states could change at a
// later update; every slot visited is marked for the copy of the turn's start.
template <bool PointOn, bool Low, bool High>
void UpdateDueSlots(const UpdatedSeats& seats)
{
    static_assert(LastTableBet >= 64 && LastTableBet < 128);
    constexpr std::uint64_t TableBets[2] = {~std::uint64_t{1}, (std::uint64_t{1} << (LastTableBet - 63)) - 1};   // 1..91
    BetSlotSet& due = Game.WorkingStatesDue;
    for (std::size_t word = 0; word < 2; ++word) {
        const std::uint64_t visiting = due.Words[word] & TableBets[word];
        std::uint64_t staying = due.Words[word] & ~TableBets[word];
        for (std::uint64_t bits = visiting; bits != 0; bits &= bits - 1) {
            const BetSlot slot = static_cast<BetSlot>(64 * word) + __builtin_ctzll(bits);
            FourStates stillDue{};
            if (Low) UpdateFourSeats<PointOn>(slot, 1, seats.Low, stillDue);
            if (High) UpdateFourSeats<PointOn>(slot, 5, seats.High, stillDue);
            if (AnyLane(stillDue)) staying |= bits & -bits;
        }
        due.Words[word] = staying;
        Game.SlotsToCopy[CopyRoundStartWorking].Words[word] |= visiting;
    }
}

// The walk for the groups of four seats that take part, chosen once for the walk.
template <bool PointOn>
void UpdateDueSlotsOfGroups(const UpdatedSeats& seats)
{
    if (seats.AnyLow && seats.AnyHigh) UpdateDueSlots<PointOn, true, true>(seats);
    else if (seats.AnyLow) UpdateDueSlots<PointOn, true, false>(seats);
    else if (seats.AnyHigh) UpdateDueSlots<PointOn, false, true>(seats);
    else UpdateDueSlots<PointOn, false, false>(seats);
}

void UpdateWorkingStatesOf(const UpdatedSeats& seats)
{
    if (Game.Point != 0) UpdateDueSlotsOfGroups<true>(seats);
    else UpdateDueSlotsOfGroups<false>(seats);
}

}  // namespace

void UpdateWorkingStates()
{
    // Called after come-out states were changed: every slot is visited.
    MarkAllWorkingStatesDue();
    UpdateWorkingStatesOf(SeatsWhere([](SeatIndex) { return true; }));
}

void UpdateDueWorkingStates()
{
    // A slot left out is one nobody has written since and whose states neither update would
    // change (see NextWorkingStates): a walk of every slot would leave them as they are.
    // An empty seat's states are left as they are: nothing reads them (the game file keeps no
    // block for an empty seat, and a player sitting down, or a game file opened, sets the
    // seat's working states afresh).
    UpdateWorkingStatesOf(SeatsWhere([](SeatIndex seat) { return !Game.PlayerNames[seat].empty(); }));
}
