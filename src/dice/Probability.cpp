/*
 * Turns a roll-event code into the percentage of rolls expected to show it. A table built at
 * compile time says for each code which totals, ordered combinations or die face it covers. Fair
 * dice are answered by counting combinations out of 36, weighted dice by summing the matching
 * cells of Dice.ProbabilityTable, which SetFairDiceProbabilities fills with its starting values.
 */
#include "dice/Probability.h"

#include <array>
#include <cmath>

#include "dice/DiceState.h"

namespace {

// What one roll-event category sums: the column-1 cells of some totals (a bit per total),
// some ordered combinations (die 1 * 10 + die 2), or a face of one die.
struct Category {
    std::uint16_t Totals = 0;              // bit t for the total t
    std::array<std::uint8_t, 2> Combos{};  // 0 = none
    std::uint8_t Die1Face = 0;
    std::uint8_t Die2Face = 0;
};

constexpr std::uint16_t T(std::initializer_list<int> totals)
{
    // Totals 2 and 3 give bits 4 + 8 = 12; the highest total, 12, still fits in 16 bits.
    std::uint16_t bits = 0;
    for (int t : totals) bits = static_cast<std::uint16_t>(bits | (1u << t));
    return bits;
}

constexpr Category Totals(std::initializer_list<int> totals) { return {T(totals), {}, 0, 0}; }
constexpr Category Combo(int a, int b = 0) { return {0, {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)}, 0, 0}; }

// Codes 2..89, in code order.
constexpr std::array<Category, 90> Categories = [] {
    // Entries 0 and 1 stay empty, and ExpectedFrequencyPercent turns those codes away before
    // indexing.
    std::array<Category, 90> c{};
    for (int t = 2; t <= 12; ++t) c[t] = Totals({t});              // 2..12 the totals
    c[13] = Combo(22); c[14] = Combo(33); c[15] = Combo(44); c[16] = Combo(55);
    c[17] = Totals({4, 5, 6, 8, 9, 10});
    c[18] = Totals({5, 6, 8, 9});
    c[19] = Totals({4, 5, 9, 10});
    c[20] = Totals({2, 3, 12});
    c[21] = Totals({2, 3, 4, 9, 10, 11, 12});
    c[22] = Combo(12); c[23] = Combo(21);
    c[24] = Combo(13); c[25] = Combo(31); c[26] = Combo(13, 31);
    c[27] = Combo(14); c[28] = Combo(41); c[29] = Combo(23); c[30] = Combo(32);
    c[31] = Combo(14, 41); c[32] = Combo(23, 32);
    c[33] = Combo(15); c[34] = Combo(51); c[35] = Combo(24); c[36] = Combo(42);
    c[37] = Combo(15, 51); c[38] = Combo(24, 42);
    c[39] = Combo(16); c[40] = Combo(61); c[41] = Combo(25); c[42] = Combo(52);
    c[43] = Combo(34); c[44] = Combo(43);
    c[45] = Combo(16, 61); c[46] = Combo(25, 52); c[47] = Combo(34, 43);
    c[48] = Combo(26); c[49] = Combo(62); c[50] = Combo(35); c[51] = Combo(53);
    c[52] = Combo(26, 62); c[53] = Combo(35, 53);
    c[54] = Combo(36); c[55] = Combo(63); c[56] = Combo(45); c[57] = Combo(54);
    c[58] = Combo(36, 63); c[59] = Combo(45, 54);
    c[60] = Combo(46); c[61] = Combo(64); c[62] = Combo(46, 64);
    c[63] = Combo(56); c[64] = Combo(65);
    c[65] = Totals({2, 3, 7, 11, 12});
    c[66] = Totals({2, 3, 11, 12});
    c[67] = Totals({4, 5, 6});
    c[68] = Totals({8, 9, 10});
    c[69] = Totals({2, 12});
    c[70] = Totals({3, 11});
    c[71] = Totals({4, 10});
    c[72] = Totals({5, 9});
    c[73] = Totals({6, 8});
    c[74] = Totals({2, 3});
    c[75] = Totals({3, 12});
    c[76] = Totals({7, 11});
    c[77] = Totals({11, 12});
    for (int f = 1; f <= 6; ++f) {
        // Codes 78..83 are the faces of die 1, codes 84..89 those of die 2.
        c[77 + f].Die1Face = static_cast<std::uint8_t>(f);
        c[83 + f].Die2Face = static_cast<std::uint8_t>(f);
    }
    return c;
}();

// Total 4 gives 3 ways, 7 gives 6 and 10 gives 3.
constexpr int WaysOfTotal(int t) { return t <= 7 ? t - 1 : 13 - t; }

// Ordered combinations (of 36) that belong to the category.
constexpr int CombinationCount(const Category& c)
{
    int n = 0;
    for (int t = 2; t <= 12; ++t)
        if (c.Totals & (1u << t)) n += WaysOfTotal(t);
    for (auto combo : c.Combos)
        if (combo) ++n;
    // A face shows in 6 of the 36 combinations. No category names a face on both dice, so 6 is
    // added once.
    if (c.Die1Face || c.Die2Face) n += 6;
    return n;
}

} // namespace

void SetFairDiceProbabilities()
{
    auto& table = Dice.ProbabilityTable;
    // Each total is rounded on its own, so the 7 holds 16667 while its six combinations of 2778
    // add up to 16668.
    constexpr std::array<std::int32_t, 13> TotalValues = {
        0, 0, 2778, 5556, 8333, 11111, 13889, 16667, 13889, 11111, 8333, 5556, 2778};
    for (int t = 2; t <= 12; ++t) {
        table[t - 1][1].Value = TotalValues[t];
        for (int c = 2; c < 2 + WaysOfTotal(t); ++c) table[t - 1][c].Value = 2778;
    }
    for (int c = 2; c <= 7; ++c) {
        table[12][c].Value = 16667;
        table[13][c].Value = 16667;
    }
}

float ExpectedFrequencyPercent(RollEvent code, std::int32_t skewed)
{
    if (code < 2 || code > 89) return 0.0f;
    const Category& c = Categories[code];
    if (skewed == 0) {
        // Code 7 counts 6 combinations: 16.666... becomes 16.67. The weighted path below does not
        // round to two places, so a fair table gives 16.667 for the same code.
        const double percent = CombinationCount(c) * 100.0 / 36.0;
        return static_cast<float>(std::nearbyint(percent * 100.0) / 100.0);
    }
    const auto& table = Dice.ProbabilityTable;
    std::int64_t sum = 0;
    for (int t = 2; t <= 12; ++t)
        if (c.Totals & (1u << t)) sum += table[t - 1][1].Value;
    for (auto combo : c.Combos) {
        if (!combo) continue;
        // The tens digit is die 1 and the units digit die 2: 14 leads to row 4, column 2.
        const auto cell = CombinationCell(combo / 10, combo % 10);
        sum += table[cell.Row][cell.Column].Value;
    }
    // Face f sits in column f + 1 of the face rows.
    if (c.Die1Face) sum += table[12][c.Die1Face + 1].Value;
    if (c.Die2Face) sum += table[13][c.Die2Face + 1].Value;
    return static_cast<float>(sum / 1000.0);
}
