/*
 * Stores the Auto-Play choices for a list of seats and reads them back as one combined picture for
 * the controls. The setters write per-seat entries in the shared AutoPlay, Rules and Game tables,
 * some acting on the seat's bets straight after the store; ShowingFor reads those same tables and
 * reduces them to a reference value plus a sign of disagreement. Seat numbers index the tables
 * directly, so callers must pass 0 to SeatCount - 1. With an empty list the setters store nothing,
 * while the readers fall back on seat 0.
 */
#include "game/AutoPlaySettings.h"

#include <cmath>

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "rules/BetOperations.h"
#include "rules/RulesState.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Returns a reference, so SetAutoPlayFlag writes the live table through it and ShowingFor reads
// the same one. PassDice is served by the default branch.
std::array<std::int32_t, SeatCount>& FlagTable(AutoPlayFlag flag)
{
    switch (flag) {
    case AutoPlayFlag::TakeFullOdds: return AutoPlay.AutoTakeFullOdds;
    case AutoPlayFlag::LayFullOdds: return AutoPlay.AutoLayFullOdds;
    case AutoPlayFlag::DownPlaceBets: return AutoPlay.AutoDownPlaceBets;
    default: return AutoPlay.AutoPassDice;
    }
}

std::array<std::int32_t, SeatCount>& BiasTable(AutoPlayBias bias)
{
    switch (bias) {
    case AutoPlayBias::Lay: return AutoPlay.LayBetsBias;
    case AutoPlayBias::Place: return AutoPlay.PlaceBetsBias;
    case AutoPlayBias::DoOdds: return AutoPlay.DoOddsBias;
    default: return AutoPlay.DontOddsBias;
    }
}

bool HasBet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] > 0; }

// A scan of the selected seats after the reference seat, stopping at the first difference.
template <typename Read>
ShownValue Compare(const std::vector<SeatIndex>& seats, Read read)
{
    const SeatIndex reference = seats.empty() ? 0 : seats[0];
    ShownValue shown{static_cast<std::int64_t>(read(reference)), false};
    // Value stays that of the first seat even when Mixed becomes true; later seats are not read
    // once one differs.
    for (std::size_t k = 1; k < seats.size() && !shown.Mixed; ++k)
        shown.Mixed = static_cast<std::int64_t>(read(seats[k])) != shown.Value;
    return shown;
}

// An option group: every value in use is marked once any seat differs.
ShownOptions CompareOptions(const std::vector<SeatIndex>& seats, const std::array<std::int32_t, SeatCount>& table)
{
    ShownOptions shown;
    const SeatIndex reference = seats.empty() ? 0 : seats[0];
    const std::int32_t r = table[Ix(reference)];
    bool differed = false;
    // Unlike Compare this cannot stop early, because each differing value needs its own mark.
    // Seats holding 1, 1 and 3 mark options 3 and 1 and leave Chosen at -1. Values outside 0 to 7
    // have no mark and are passed over.
    for (std::size_t k = 1; k < seats.size(); ++k) {
        const std::int32_t v = table[Ix(seats[k])];
        if (v == r) continue;
        differed = true;
        if (v >= 0 && v < 8) shown.Marked[Ix(v)] = true;
        if (r >= 0 && r < 8) shown.Marked[Ix(r)] = true;
    }
    // A value all seats share but which lies outside 0 to 7 shows as no choice, the same -1 as a
    // mixed selection but with nothing marked.
    if (!differed) shown.Chosen = r >= 0 && r < 8 ? r : -1;
    return shown;
}

} // namespace

const std::vector<BetSlot>& AutoPlayComeOutSlots()
{
    // Built once, on the first call. Four runs of six slots are left out, so 90 - 24 = 66 remain.
    // ShowingFor fills ComeOutWorks in this order, so an entry's position in one is its position
    // in the other.
    static const std::vector<BetSlot> slots = [] {
        std::vector<BetSlot> s;
        for (BetSlot slot = 1; slot <= 90; ++slot) {
            if ((slot >= 7 && slot <= 12) || (slot >= 19 && slot <= 24) || (slot >= 43 && slot <= 48) ||
                (slot >= 84 && slot <= 89))
                continue;
            s.push_back(slot);
        }
        return s;
    }();
    return slots;
}

std::string ComeOutEntryText(BetSlot slot, bool works) { return BetName(slot) + (works ? " - Yes" : " - No"); }

std::int32_t SeatMaskOf(const std::vector<SeatIndex>& seats)
{
    // Seats 0 and 3 give 1 + 8 = 9. A seat listed twice changes nothing because the bits are
    // combined with OR, and a number out of range is skipped before it can reach the shift.
    std::int32_t mask = 0;
    for (SeatIndex seat : seats)
        if (seat >= 0 && seat < SeatCount) mask |= 1 << seat;
    return mask;
}

void TakeDownPlaceBetsOfComePoints(SeatIndex seat)
{
    // The Come and Place slots each run through the six point numbers in the same order, so one
    // offset k pairs a Come bet with its Place bet.
    for (int k = 0; k < 6; ++k)
        if (HasBet(seat, SlotCome4 + k)) TakeDownBet(seat, SlotPlace4 + k);
    const std::int32_t point = Game.Point;
    // The integer division closes the gap at 7, which is no point: 4, 5, 6 give slots 31, 32, 33
    // and 8, 9, 10 give 34, 35, 36. Without a point the formula would give slot 27, hence the test
    // for a point above zero.
    if (HasBet(seat, SlotPassLine) && point > 0) TakeDownBet(seat, point - point / 7 + 27);
}

void SetAutoPlayFlag(const std::vector<SeatIndex>& seats, AutoPlayFlag flag, bool on)
{
    auto& table = FlagTable(flag);
    for (SeatIndex seat : seats) {
        table[Ix(seat)] = Flag(on);
        // Switching off only stores the flag; odds already taken and bets already taken down stay
        // as they are.
        if (!on) continue;
        switch (flag) {
        case AutoPlayFlag::TakeFullOdds: TakeFullOdds(seat); break;
        case AutoPlayFlag::LayFullOdds: LayFullOdds(seat); break;
        case AutoPlayFlag::DownPlaceBets: TakeDownPlaceBetsOfComePoints(seat); break;
        default: break;
        }
    }
}

void SetWinningBetRule(const std::vector<SeatIndex>& seats, std::int32_t rule)
{
    for (SeatIndex seat : seats) AutoPlay.WinningBetRule[Ix(seat)] = rule;
}

void SetLosingBetRule(const std::vector<SeatIndex>& seats, std::int32_t rule)
{
    for (SeatIndex seat : seats) AutoPlay.LosingBetRule[Ix(seat)] = rule;
}

void SetAutoAdjustBetAmounts(const std::vector<SeatIndex>& seats, std::int32_t value)
{
    for (SeatIndex seat : seats) {
        // Stored before the recheck, so that RecheckSeatBets runs with the new setting in place.
        // Values other than 1 and 2 are only stored.
        AutoPlay.AutoAdjustBetAmounts[Ix(seat)] = value;
        if (value == 1 || value == 2) RecheckSeatBets(seat);
    }
}

bool SetAutoPlayBias(const std::vector<SeatIndex>& seats, AutoPlayBias bias, std::int32_t value)
{
    auto& table = BiasTable(bias);
    bool changed = false;
    for (SeatIndex seat : seats) {
        // The comparison has to come before the store, or it would always find the value equal.
        // The store is a separate statement, so it still happens for each seat after a change was
        // found.
        changed = changed || table[Ix(seat)] != value;
        table[Ix(seat)] = value;
    }
    return changed;
}

void SetSettleOperator(const std::vector<SeatIndex>& seats, int row, std::int32_t op)
{
    for (SeatIndex seat : seats) Rules.SettleOperators[Ix(SettleRowIndex(seat, row))] = op;
}

void SetSettleUnits(const std::vector<SeatIndex>& seats, int row, std::int32_t units)
{
    // The argument is a code and the table holds its converted form; ShowingFor turns it back with
    // SettleUnitsCode.
    for (SeatIndex seat : seats) Rules.SettleUnits[Ix(SettleRowIndex(seat, row))] = SettleUnitsOfCode(units);
}

void SetSettleAmount(const std::vector<SeatIndex>& seats, int row, Money amount)
{
    for (SeatIndex seat : seats) Rules.SettleAmounts[Ix(SettleRowIndex(seat, row))] = SettleAmountInRange(amount);
}

void SetComeOutWorking(const std::vector<SeatIndex>& seats, const std::vector<BetSlot>& slots, std::int32_t value)
{
    // Any negative value copies seat 0's entry slot by slot, so seat 0 itself is left unchanged by
    // it.
    for (SeatIndex seat : seats)
        for (BetSlot slot : slots)
            Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] =
                value >= 0 ? value : Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
    // Once, after all entries are stored, rather than per seat or slot.
    UpdateWorkingStates();
}

Money AmountOfText(const std::string& text)
{
    const double value = LeadingNumber(text);
    // Text out of range counts as 0 and is not cut to the limit. The test also keeps infinities
    // and NaN away from llround, whose result for them is unspecified.
    if (!std::isfinite(value) || value < 0 || value > 1e12) return 0;   // the boxes take no more
    // Rounded, not truncated: many decimals have no exact double, and a product just under a whole
    // unit would otherwise lose that unit.
    return static_cast<Money>(std::llround(value * MoneyScale));
}

std::string AmountBoxText(Money amount) { return PlainMoneyText(amount); }

AutoPlayShowing ShowingFor(const std::vector<SeatIndex>& seats)
{
    AutoPlayShowing s;
    const AutoPlayFlag flags[4] = {AutoPlayFlag::TakeFullOdds, AutoPlayFlag::LayFullOdds, AutoPlayFlag::DownPlaceBets,
                                   AutoPlayFlag::PassDice};
    for (int k = 0; k < 4; ++k) {
        const auto& table = FlagTable(flags[k]);
        // Reduced to true or false before comparing, so two different nonzero entries count as
        // agreeing.
        s.Flags[Ix(k)] = Compare(seats, [&table](SeatIndex seat) { return table[Ix(seat)] != 0; });
    }
    s.Winning = CompareOptions(seats, AutoPlay.WinningBetRule);
    s.Losing = CompareOptions(seats, AutoPlay.LosingBetRule);
    s.Adjust = CompareOptions(seats, AutoPlay.AutoAdjustBetAmounts);
    for (int k = 0; k < 2; ++k) {
        const int row = 4 + k;
        s.Operators[Ix(k)] = Compare(seats, [row](SeatIndex seat) { return Rules.SettleOperators[Ix(SettleRowIndex(seat, row))]; });
        s.Units[Ix(k)] = Compare(seats, [row](SeatIndex seat) {
            return SettleUnitsCode(Rules.SettleUnits[Ix(SettleRowIndex(seat, row))]);
        });
    }
    for (int k = 0; k < 4; ++k) {
        const int row = 4 + k;
        s.Amounts[Ix(k)] = Compare(seats, [row](SeatIndex seat) { return Rules.SettleAmounts[Ix(SettleRowIndex(seat, row))]; });
    }
    const AutoPlayBias biases[4] = {AutoPlayBias::Lay, AutoPlayBias::Place, AutoPlayBias::DoOdds, AutoPlayBias::DontOdds};
    for (int k = 0; k < 4; ++k) {
        const auto& table = BiasTable(biases[k]);
        s.Biases[Ix(k)] = Compare(seats, [&table](SeatIndex seat) { return table[Ix(seat)]; });
    }
    const SeatIndex reference = seats.empty() ? 0 : seats[0];
    const auto& slots = AutoPlayComeOutSlots();
    // Only an entry of exactly 1 is shown as working.
    for (BetSlot slot : slots) s.ComeOutWorks.push_back(Game.WorksOnComeOut[Ix(SeatSlotIndex(reference, slot))] == 1);
    // The break leaves just the slot loop; the ComeOutMixed test in this condition then ends the
    // seat loop.
    for (std::size_t k = 1; k < seats.size() && !s.ComeOutMixed; ++k)
        for (BetSlot slot : slots)
            if (Game.WorksOnComeOut[Ix(SeatSlotIndex(seats[k], slot))] != Game.WorksOnComeOut[Ix(SeatSlotIndex(reference, slot))]) {
                s.ComeOutMixed = true;
                break;
            }
    return s;
}

AutoPlayHeading HeadingFor(std::int32_t playerCount, const std::vector<std::string>& selectedNames,
                           const std::string& onlyPlayerName)
{
    AutoPlayHeading h;
    // The player count decides before the selection does: with one player the selection is ignored
    // and onlyPlayerName is used. With several players and none selected the list stays shown, so
    // that a selection can still be made. Three selected names give "Settings for these 3" over
    // "selected players:".
    if (playerCount <= 0) {
        h.Upper = "No players present";
        h.ListShown = false;
    } else if (playerCount == 1) {
        h.Upper = "Settings for";
        h.Lower = onlyPlayerName;
        h.ListShown = false;
    } else if (selectedNames.empty()) {
        h.Upper = "No players selected";
    } else if (selectedNames.size() == 1) {
        h.Upper = "Settings for";
        h.Lower = selectedNames[0];
    } else {
        h.Upper = "Settings for these " + std::to_string(selectedNames.size());
        h.Lower = "selected players:";
    }
    return h;
}
