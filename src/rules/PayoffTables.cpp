/*
 * Fills the payoff ratios in Game and derives a bet increment for each table slot from them.
 * SetDefaultPayoffs writes the ratios, and SetLineOddsPayoffs copies the odds of the current point
 * into the two line-odds rows. ComputePayoffIncrements reads the finished ratios and the table
 * unit, so it has to run after either of them changes.
 */
#include "rules/PayoffTables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "rules/RulesState.h"

namespace {

void SetRatio(PayoffRecord& r, std::int64_t pays, std::int64_t paysTo)
{
    r.Pays = Dollars(pays);
    r.ToFlag = FlagOn;
    r.PaysTo = Dollars(paysTo);
}

// Leaves PayoffIncrement of the target row alone, so the row keeps its old increment until
// ComputePayoffIncrements runs.
void CopyRatio(PayoffRecord& to, const PayoffRecord& from)
{
    to.Pays = from.Pays;
    to.ToFlag = from.ToFlag;
    to.PaysTo = from.PaysTo;
}

}  // namespace

void SetDefaultPayoffs()
{
    // Step 1. Every bet 1 to 1.
    for (int slot = 1; slot <= LastTableBet; ++slot) SetRatio(Game.Payoffs[slot], 1, 1);

    // Step 2. The bets that pay otherwise.
    struct Row { int slot; std::int64_t pays, paysTo; };
    // Has to be applied before step 3, which copies from rows 13 to 18 and 25 to 30. Slots in
    // neither this table nor the loop after it keep 1 to 1.
    static constexpr Row rows[] = {
        {1, 1, 2},   {6, 1, 2},   {2, 2, 3},   {5, 2, 3},   {3, 5, 6},   {4, 5, 6},     // Lay
        {13, 1, 2},  {18, 1, 2},  {14, 2, 3},  {17, 2, 3},  {15, 5, 6},  {16, 5, 6},    // Don't Come odds
        {25, 2, 1},  {30, 2, 1},  {26, 3, 2},  {29, 3, 2},  {27, 6, 5},  {28, 6, 5},    // Come odds
        {31, 9, 5},  {36, 9, 5},  {32, 7, 5},  {35, 7, 5},  {33, 7, 6},  {34, 7, 6},    // Place
        {37, 2, 1},  {42, 2, 1},  {38, 3, 2},  {41, 3, 2},  {39, 6, 5},  {40, 6, 5},    // Buy
        {52, 7, 1},  {55, 7, 1},  {53, 9, 1},  {54, 9, 1},                              // hard ways
        {56, 30, 1}, {60, 30, 1}, {57, 15, 1}, {59, 15, 1}, {58, 4, 1},  {61, 7, 1},    // one-roll
        {62, 1, 2},  {63, 1, 4},  {64, 1, 5},                                           // C and E, Horn, World
        {71, 30, 1}, {76, 30, 1}, {80, 30, 1}, {83, 30, 1},                             // hop pairs
        {84, 34, 1}, {85, 34, 1}, {86, 175, 1}, {88, 7, 1},                             // special props
    };
    for (const Row& r : rows) SetRatio(Game.Payoffs[r.slot], r.pays, r.paysTo);
    for (int slot : {67, 68, 69, 70, 72, 73, 74, 75, 77, 78, 79, 81, 82}) SetRatio(Game.Payoffs[slot], 15, 1);

    // Step 3. The line odds of the point in force.
    if (Game.Point != 0) SetLineOddsPayoffs();

    // Step 4. The secondary tables.
    SetRatio(Game.SevenPoint7PayoffTable[1], 2, 1);       // come-out 7
    SetRatio(Game.SevenPoint7PayoffTable[2], 3, 1);       // point 7
    for (int r = 1; r <= 5; ++r) SetRatio(Game.MidwayPayoffTable[r], 1, 1);
    SetRatio(Game.MidwayPayoffTable[1], 2, 1);            // hard 6
    SetRatio(Game.MidwayPayoffTable[5], 2, 1);            // hard 8
    // Pays is net, so -1 to 1 loses the stake. Entries 0 to 3 keep that; for 4 to 6 only Pays is
    // replaced.
    for (int n = 0; n <= 6; ++n) SetRatio(Game.FirePayoffTable[n], -1, 1);
    Game.FirePayoffTable[4].Pays = Dollars(24);
    Game.FirePayoffTable[5].Pays = Dollars(249);
    Game.FirePayoffTable[6].Pays = Dollars(999);
    for (int c = 1; c <= 21; ++c) SetRatio(Game.FieldPayoffTable[c], 1, 1);
    for (int c = 5; c <= 15; ++c) Game.FieldPayoffTable[c].Pays = Dollars(-1);   // totals 5 to 8 lose
    Game.FieldPayoffTable[1].Pays = Dollars(2);
    Game.FieldPayoffTable[21].Pays = Dollars(2);
}

void SetLineOddsPayoffs()
{
    const int p = Game.Point;
    if (PointNumberIndex(p) < 0) return;
    // The term p / 7 is 0 up to 6 and 1 from 8, which closes the gap at 7. Point 8 gives 7, so
    // Don't Pass Odds copies row 16 (5 to 6) and Pass Line Odds row 28 (6 to 5).
    const int n = p - p / 7;                              // 4, 5, 6, 8, 9, 10 -> 4 .. 9
    CopyRatio(Game.Payoffs[SlotDontPassOdds], Game.Payoffs[n + 9]);
    CopyRatio(Game.Payoffs[SlotPassLineOdds], Game.Payoffs[n + 21]);
}

void ComputePayoffIncrements()
{
    // k x Pays / PaysTo is whole for the smallest k = PaysTo / gcd(|Pays|, PaysTo): both are
    // counts of ten-thousandths, so the ratio is exact.
    const Money unit = TableUnit();
    for (int slot = 1; slot <= LastTableBet; ++slot) {
        PayoffRecord& r = Game.Payoffs[slot];
        Money k = 1;
        // At 6 to 5 the counts are 60000 and 50000 and their gcd is 10000, so k is 5 and a $1
        // table unit gives a $5 increment. Without a usable ratio k stays 1, one table unit.
        if (r.Pays != 0 && r.PaysTo > 0) k = r.PaysTo / std::gcd(std::llabs(r.Pays), r.PaysTo);
        Money increment = 0;
        if (__builtin_mul_overflow(k, unit, &increment)) increment = std::numeric_limits<Money>::max();
        r.PayoffIncrement = increment;
    }
}

void SetFieldRecordPaysTo()
{
    Money shared = 0;
    for (int c = 1; c <= 21; ++c) {
        const PayoffRecord& r = Game.FieldPayoffTable[c];
        if (r.Pays == 0) continue;
        if (shared == 0) shared = r.PaysTo;
        else if (r.PaysTo != shared) {
            // Zero also means that no ratio has been met yet, so without the break the next
            // combination would start afresh and hide the mismatch.
            shared = 0;
            break;
        }
    }
    Game.Payoffs[SlotField].PaysTo = shared > 0 ? shared : Dollars(1);
}

double PayoffRatio(const PayoffRecord& record)
{
    if (record.PaysTo == 0) return 0.0;
    return static_cast<double>(record.Pays) / static_cast<double>(record.PaysTo);
}
