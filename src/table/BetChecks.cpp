#include "table/BetChecks.h"

#include <array>
#include <utility>

#include "core/Errors.h"
#include "core/GameState.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"

namespace {

// Steps of seats 1..8, in quarters of a design unit (every step is a multiple of 0.25, so
// the running offsets stay exact integers).
using SeatSteps = std::array<StackStep, 8>;
struct SlotSteps {
    int Slot;
    SeatSteps Steps;
};

constexpr SeatSteps SideSteps(StackStep left, StackStep right)
{
    return {left, left, left, left, right, right, right, right};
}

constexpr std::array<SlotSteps, 33> FixedSteps{{
    {43, {{{-8, -2}, {-8, 0}, {-8, 5}, {-8, 5}, {8, 5}, {8, 5}, {8, 0}, {8, -2}}}},   // Pass Line
    {44, {{{-8, -2}, {-8, 0}, {-8, 6}, {-8, 6}, {8, 6}, {8, 6}, {8, 0}, {8, -2}}}},   // Pass Line Odds
    {45, {{{-8, -1}, {-8, 0}, {-8, 0}, {-8, 0}, {8, 0}, {8, 0}, {8, 0}, {8, -1}}}},   // Come
    {46, {{{-8, -2}, {-8, 0}, {-8, 3}, {-8, 3}, {8, 3}, {8, 3}, {8, 0}, {8, -2}}}},   // Don't Pass
    {47, {{{-8, -2}, {-8, 0}, {-8, 3}, {-8, 3}, {8, 3}, {8, 3}, {8, 0}, {8, -2}}}},   // Don't Pass Odds
    {48, {{{-4, -3}, {-4, -3}, {-4, -2}, {-4, -2}, {4, -2}, {4, -2}, {4, -3}, {4, -3}}}},  // Don't Come
    {49, {{{-8, 1}, {-8, 2}, {-8, 2}, {-8, 2}, {8, 2}, {8, 2}, {8, 2}, {8, 1}}}},     // Field
    {50, {{{-8, 1}, {-8, 1}, {-8, 2}, {-8, 2}, {8, 3}, {8, 3}, {8, 3}, {8, 3}}}},     // Big 6
    {51, {{{-8, 3}, {-8, 3}, {-8, 3}, {-8, 3}, {8, 2}, {8, 2}, {8, 2}, {8, 1}}}},     // Big 8
    {52, {{{-2, 0}, {-2, 0}, {-2, 1}, {-2, 1}, {-1, 1}, {-1, 1}, {-1, 0}, {-1, 0}}}}, // Hard 4
    {53, {{{1, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 0}, {2, 0}}}},         // Hard 6
    {54, {{{1, 1}, {1, 1}, {1, 2}, {1, 2}, {2, 2}, {2, 2}, {2, 1}, {2, 1}}}},         // Hard 8
    {55, {{{-2, 1}, {-2, 1}, {-2, 2}, {-2, 2}, {-1, 2}, {-1, 2}, {-1, 1}, {-1, 1}}}}, // Hard 10
    {56, {{{1, 2}, {1, 2}, {1, 3}, {1, 3}, {2, 3}, {2, 3}, {2, 2}, {2, 2}}}},         // Two
    {57, {{{-2, 2}, {-2, 2}, {-2, 3}, {-2, 3}, {-1, 3}, {-1, 3}, {-1, 2}, {-1, 2}}}}, // Three
    {58, {{{-1, -3}, {-2, -3}, {-2, -3}, {-1, -3}, {1, -3}, {2, -3}, {2, -3}, {1, -3}}}},  // Seven
    {84, {{{-1, -3}, {-2, -3}, {-2, -3}, {-1, -3}, {1, -3}, {2, -3}, {2, -3}, {1, -3}}}},  // All Small
    {91, {{{-1, -3}, {-2, -3}, {-2, -3}, {-1, -3}, {1, -3}, {2, -3}, {2, -3}, {1, -3}}}},  // Fire
    {59, {{{-2, 3}, {-2, 3}, {-2, 4}, {-2, 4}, {-1, 4}, {-1, 4}, {-1, 3}, {-1, 3}}}}, // Eleven
    {60, {{{1, 3}, {1, 3}, {1, 4}, {1, 4}, {2, 4}, {2, 4}, {2, 3}, {2, 3}}}},         // Twelve
    {61, {{{-1, -2}, {-2, -2}, {-2, -1}, {-1, -1}, {1, -1}, {2, -1}, {2, -2}, {1, -2}}}},  // Craps
    {85, {{{-1, -2}, {-2, -2}, {-2, -1}, {-1, -1}, {1, -1}, {2, -1}, {2, -2}, {1, -2}}}},  // All Tall
    {62, {{{-8, 0}, {-8, 1}, {-8, 3}, {-7, 6}, {7, 6}, {8, 3}, {8, 1}, {8, 0}}}},     // C and E
    {63, {{{-1, 5}, {-2, 5}, {-2, 6}, {-1, 6}, {1, 6}, {2, 6}, {2, 5}, {1, 5}}}},     // Horn
    {88, {{{-1, 5}, {-2, 5}, {-2, 6}, {-1, 6}, {1, 6}, {2, 6}, {2, 5}, {1, 5}}}},     // Point 7
    {64, SideSteps({-2, 4}, {-1, 4})},                                                 // World
    {86, {{{-1, 0}, {-2, 0}, {-2, 1}, {-1, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}}}},     // Make All
    {87, {{{-1, 2}, {-2, 2}, {-2, 3}, {-1, 3}, {1, 3}, {2, 3}, {2, 2}, {1, 2}}}},     // 4 Rolls No 7
    {89, {{{-1, 3}, {-2, 3}, {-2, 4}, {-1, 4}, {1, 4}, {2, 4}, {2, 3}, {1, 3}}}},     // 7 Point 7
    {101, {{{-8, -5}, {-8, 0}, {-7, 8}, {-4, 8}, {4, 8}, {4, 8}, {8, 4}, {8, -1}}}},  // register 101
    {102, {{{-8, -4}, {-8, 1}, {-5, 8}, {-4, 8}, {4, 8}, {4, 8}, {8, 3}, {8, -2}}}},  // register 102
    {103, {{{-8, -2}, {-8, 3}, {-4, 8}, {-4, 8}, {4, 8}, {5, 8}, {8, 1}, {8, -4}}}},  // register 103
    {100, {{{-8, -1}, {-8, 4}, {-4, 8}, {-4, 8}, {4, 8}, {7, 8}, {8, 0}, {8, -5}}}},  // every other register
}};

constexpr SeatSteps MidwayCentreSteps{{{-1, -4}, {-2, -4}, {-2, -4}, {-1, -4}, {1, -4}, {2, -4}, {2, -4}, {1, -4}}};
constexpr SeatSteps MidwayCornerSteps{{{-8, 1}, {-8, 1}, {-8, 3}, {-8, 3}, {8, 3}, {8, 3}, {8, 1}, {8, 1}}};

const SeatSteps* FindFixedSteps(int slot)
{
    for (const SlotSteps& row : FixedSteps)
        if (row.Slot == slot) return &row.Steps;
    return nullptr;
}

// Floor division by 4 of a quarter-unit value (the design point rounded down).
constexpr std::int32_t FloorQuarters(std::int32_t q) { return q >= 0 ? q / 4 : -((-q + 3) / 4); }

// Half-to-even rounding of a ten-thousandths value to whole units of money.
__int128 NearestWhole(__int128 value, __int128 scale)
{
    __int128 q = value / scale;
    __int128 r = value % scale;
    if (r < 0) {
        r += scale;
        q -= 1;
    }
    if (2 * r > scale || (2 * r == scale && (q & 1) != 0)) ++q;
    return q;
}

bool OnRail(SeatIndex seat, int slot)
{
    for (int spot = 1; spot <= 4; ++spot)
        if (Game.RailSlotMap[seat + SeatCount * spot] == slot) return true;
    return false;
}

} // namespace

StackStep StackStepQuarters(int slot, SeatIndex seat)
{
    if (seat < 1 || seat > PlayerSeatCount) return {};
    const int s = seat - 1;
    if (slot >= 1 && slot <= 42) return seat <= 4 ? StackStep{-4, -3} : StackStep{4, -3};
    if (slot >= 65 && slot <= 83) {
        const DesignPoint row = OneRollRowPoint(slot);
        const int x0 = row.X;
        const int y0 = row.Y;
        const std::int32_t dx = x0 == 575 ? (seat <= 4 ? -2 : -1) : (seat <= 4 ? 1 : 2);
        const std::int32_t dy = y0 <= 293 ? (y0 - 293) / 25 : (y0 - 318) / 25;   // quarters of (y0 - base)/100
        return {dx, dy};
    }
    if (slot == 90) return (Game.UseBig6And8 != 0 ? MidwayCentreSteps : MidwayCornerSteps)[s];
    if (slot >= FirstCheckStack && slot < SlotCount && slot != 101 && slot != 102 && slot != 103)
        return (*FindFixedSteps(100))[s];
    if (const SeatSteps* steps = FindFixedSteps(slot)) return (*steps)[s];
    return {};
}

bool DontPassOddsMatched(SeatIndex seat)
{
    const PayoffRecord& row = Game.Payoffs[47];
    const __int128 paysTo = NearestWhole(row.PaysTo, MoneyScale);
    if (paysTo == 0) return false;   // no ratio on this point: nothing can match
    const __int128 scaled = static_cast<__int128>(Game.BetAmounts[SeatSlotIndex(seat, 47)]) * row.Pays;
    const __int128 win = NearestWhole(scaled, static_cast<__int128>(MoneyScale) * MoneyScale) / paysTo;
    return win * MoneyScale == Game.BetAmounts[SeatSlotIndex(seat, 46)];
}

void UpdateBetChecks(SeatIndex seat, int slot)
{
    if (seat < 1 || seat > PlayerSeatCount || slot < 1 || slot >= SlotCount)
        throw RunTimeError(ErrSubscript);

    // Step 1.
    Game.RestackChecksNeeded = 0;
    const StackStep step = StackStepQuarters(slot, seat);

    // Step 2. The old checks go.
    DeleteCheckDrops(seat, slot);

    // Step 3. A register shows only while it is on the seat's rail.
    if (slot >= FirstCheckStack && !OnRail(seat, slot)) return;

    // Step 4.
    const auto& den = Game.CheckDenominations;
    Money amount = Game.BetAmounts[SeatSlotIndex(seat, slot)];
    std::array<CheckDrop, MaxStackChecks + 1> rows{};
    int n = 0;
    std::int32_t offX = 0;   // quarters
    std::int32_t offY = 0;
    int d = 5;

    // Step 5. Don't Pass pairing: a lay that wins exactly the flat bet is painted over it and
    // laid in a column matching the flat bet; otherwise the flat bet is painted over it.
    const Money dontPass = Game.BetAmounts[SeatSlotIndex(seat, 46)];
    const bool matched = (slot == 46 || slot == 47) && DontPassOddsMatched(seat);
    if (slot == 46) {
        std::int32_t& flatRank = Checks.BetDrawOrder[SeatSlotIndex(seat, 46)];
        std::int32_t& oddsRank = Checks.BetDrawOrder[SeatSlotIndex(seat, 47)];
        if (matched ? oddsRank < flatRank : oddsRank > flatRank) std::swap(flatRank, oddsRank);
    }
    if (slot == 47 && matched)
        while (den[d] > dontPass && d > 1) --d;

    // Step 6. The stack, largest checks first.
    const std::int32_t spotX = Checks.BetSpotX[SeatSlotIndex(seat, slot)];
    const std::int32_t spotY = Checks.BetSpotY[SeatSlotIndex(seat, slot)];
    bool full = false;
    while (amount > 0 && !full) {
        while (den[d] > 0 && amount >= den[d]) {
            rows[n++] = CheckDrop{seat, slot, d, FloorQuarters(4 * spotX + offX), FloorQuarters(4 * spotY + offY)};
            amount -= den[d];
            if (slot == 47) {
                // Step 7. The Don't Pass Odds layout.
                if (matched) {
                    const Money placed = Game.BetAmounts[SeatSlotIndex(seat, 47)] - amount;
                    if (placed == dontPass) {
                        d = 5;   // the rest starts a second column
                        if (seat == 1) offY += 4 * 14;
                        else if (seat == 2) offY += 4 * 13;
                        else if (seat <= 4) offX += 4 * 15;
                        else offX -= 4 * 15;
                    } else if (placed < dontPass) {
                        while (placed + den[d] > dontPass && d > 1) --d;
                    }
                } else if (offX == 0) {
                    // The checks after the first are set apart from it.
                    if (seat <= 2 || seat >= 7) offY -= 4 * 12;
                    else if (seat <= 4) offX -= 4 * 12;
                    else offX += 4 * 12;
                }
            }
            offX += step.Dx;
            offY += step.Dy;
            if (n > MaxStackChecks) {
                full = true;
                break;
            }
        }
        if (full || d == 1) break;
        --d;
    }

    // Step 8. A rest the checks cannot show, or too many checks: one "$" check.
    if (amount != 0 || n > MaxStackChecks) {
        rows[0] = CheckDrop{seat, slot, DollarCheck, spotX, spotY};
        n = 1;
    }

    // Step 9. Into the list at the bet's place in the painting order. A stack that does not
    // fit shows its money as one "$" check, and the largest stacks of a full list give up
    // their rows to make room for it: what is drawn never stops what called for the drawing
    // (a roll settling its bets among them).
    if (n > 0 && LiveCheckDropCount() + n > MaxCheckDrops) {
        if (n > 1) {
            rows[0] = CheckDrop{seat, slot, DollarCheck, spotX, spotY};
            n = 1;
        }
        if (!MakeRoomForCheckDrops(n)) return;
    }
    InsertCheckDrops(rows.data(), n);
}

void RebuildAllBetChecks()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        for (int slot = 1; slot <= LastTableBet; ++slot) UpdateBetChecks(seat, slot);
        for (int slot = FirstCheckStack; slot <= 199; ++slot) UpdateBetChecks(seat, slot);
    }
}

void RebuildChangedBetChecks()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        for (int slot = 1; slot <= LastTableBet; ++slot)
            if (Game.BetAmounts[SeatSlotIndex(seat, slot)] > 0) UpdateBetChecks(seat, slot);
        for (int slot = FirstCheckStack; slot <= 199; ++slot)
            if (Game.BetAmounts[SeatSlotIndex(seat, slot)] != 0) UpdateBetChecks(seat, slot);
    }
}

void RebuildMidwayStacks()
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        if (Game.BetAmounts[SeatSlotIndex(seat, 90)] > 0) UpdateBetChecks(seat, 90);
}

void RebuildRailStacks(SeatIndex seat)
{
    if (seat < 1 || seat > PlayerSeatCount) return;
    for (int spot = 1; spot <= 4; ++spot) {
        const std::int32_t slot = Game.RailSlotMap[seat + SeatCount * spot];
        if (slot >= FirstCheckStack && slot <= 199) UpdateBetChecks(seat, slot);
    }
}
