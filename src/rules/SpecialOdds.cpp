#include "rules/SpecialOdds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Errors.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"

namespace {

constexpr int PointNumbers[6] = {4, 5, 6, 8, 9, 10};

double Quotient(double a, double b)
{
    if (b == 0.0) throw RunTimeError(ErrDivisionByZero);
    return a / b;
}

// Sum over every non-empty subset S of the totals (nested loops over increasing positions,
// the sign alternating with the depth, + for single totals) of sign x term(p(S)).
template <class Term>
double AlternatingSubsetSum(const std::vector<double>& p, Term term)
{
    double sum = 0.0;
    const int n = static_cast<int>(p.size());
    auto walk = [&](auto& self, int from, int depth, double pS) -> void {
        for (int i = from; i < n; ++i) {
            const double with = pS + p[i];
            sum += (depth % 2 == 1 ? 1.0 : -1.0) * term(with);
            self(self, i + 1, depth + 1, with);
        }
    };
    walk(walk, 0, 1, 0.0);
    return sum;
}

double RoundTo10Places(double x) { return std::nearbyint(x * 1e10) / 1e10; }

void FigureSetOdds(const ProbabilityTable* table, const std::vector<int>& order, double& win, double& lose, double& rolls)
{
    const TotalProbabilities t = BuildTotalProbabilities(table);
    win = lose = rolls = 0.0;
    std::vector<double> p;
    for (int total : order) p.push_back(t.p[total]);
    const double p7 = t.p[7];
    if (p7 != 0.0) {
        lose = AlternatingSubsetSum(p, [p7](double pS) { return p7 / (p7 + pS); });
        win = RoundTo10Places(1.0 - lose);
        rolls = lose / p7;
        return;
    }
    for (double v : p)
        if (v == 0.0) return;
    // No 7 can come: the bet wins for sure; the rolls are those until the last total appears.
    std::vector<int> ascending(order);
    std::sort(ascending.begin(), ascending.end());
    for (std::size_t k = 0; k < ascending.size(); ++k) {
        const double pi = t.p[ascending[k]];
        std::vector<double> below;
        for (std::size_t j = 0; j < k; ++j) below.push_back(t.p[ascending[j]]);
        const double c = AlternatingSubsetSum(below, [pi](double pS) { return pi / (pi + pS); });
        rolls += (1.0 - c) / pi;
    }
    win = 1.0;
    lose = 0.0;
}

}  // namespace

TotalProbabilities BuildTotalProbabilities(const ProbabilityTable* table)
{
    TotalProbabilities t;
    for (int total = 2; total <= 12; ++total) {
        const int ways = 6 - std::abs(7 - total);
        if (table == nullptr) {
            t.p[total] = ways / 36.0;
            continue;
        }
        double sum = 0.0;
        for (int col = 2; col <= 1 + ways; ++col) sum += (*table)[total - 1][col].Value / 100000.0;
        t.p[total] = sum;
    }
    return t;
}

void FigureFireOdds(const ProbabilityTable* table)
{
    // Step 1.
    Rules.FirePointsProbability.fill(0.0);
    Rules.FireRollsPerDecision = 0.0;
    // Step 2.
    const TotalProbabilities t = BuildTotalProbabilities(table);
    const double p7 = t.p[7];
    // Step 3. a(n): a point is established on n and then made.
    double a[6] = {};
    if (table != nullptr) {
        double d = 0.0;
        for (int n : PointNumbers) d += t.p[n];
        if (d == 0.0) return;
        for (int k = 0; k < 6; ++k) {
            const double pn = t.p[PointNumbers[k]];
            a[k] = Quotient(pn, pn + p7) * pn / d;
        }
    } else {
        a[0] = a[5] = 3.0 / 24 * 3.0 / 9;
        a[1] = a[4] = 4.0 / 24 * 4.0 / 10;
        a[2] = a[3] = 5.0 / 24 * 5.0 / 11;
    }
    // Step 4. The chance that an established point is followed by the seven-out.
    double s = 1.0;
    for (double v : a) s -= v;
    // Without a 7 every established point is made, so s is 0 (whatever the rounding of the sum).
    if (table != nullptr && (s == 0.0 || p7 == 0.0)) {
        Rules.FirePointsProbability.fill(0.0);
        return;
    }
    // Steps 5 to 7. Exactly k different points made, by inclusion and exclusion.
    auto& f = Rules.FirePointsProbability;
    f[0] = s;
    for (int k = 1; k <= 5; ++k) {
        double sum = 0.0;
        for (int set = 1; set < 64; ++set) {
            if (__builtin_popcount(set) != k) continue;
            for (int sub = set; sub != 0; sub = (sub - 1) & set) {
                double at = 0.0;
                for (int i = 0; i < 6; ++i)
                    if (sub & (1 << i)) at += a[i];
                const int sign = (k - __builtin_popcount(sub)) % 2 == 0 ? 1 : -1;
                sum += sign * std::pow(at, k) / (1.0 - at);
            }
        }
        f[k] = s * sum;
    }
    double rest = 1.0;
    for (int k = 0; k <= 5; ++k) rest -= f[k];
    f[6] = rest;
    // Step 8. Rolls of one hand: the come-out cycles until one ends in the seven-out.
    double e = 0.0, n = p7 + t.p[2] + t.p[3] + t.p[11] + t.p[12];
    for (int point : PointNumbers) {
        const double pn = t.p[point];
        e += Quotient(p7 * pn, p7 + pn);
        n += pn * (Quotient(1.0, p7 + pn) + 1.0);
    }
    Rules.FireRollsPerDecision = Quotient(n, e);
}

void FigureFireOdds() { FigureFireOdds(WeightedDiceTable()); }

void FigureAllSmallOdds(const ProbabilityTable* table, double& win, double& lose, double& rolls)
{
    FigureSetOdds(table, {2, 3, 4, 5, 6}, win, lose, rolls);
}

void FigureAllTallOdds(const ProbabilityTable* table, double& win, double& lose, double& rolls)
{
    FigureSetOdds(table, {8, 9, 10, 11, 12}, win, lose, rolls);
}

void FigureMakeAllOdds(const ProbabilityTable* table, double& win, double& lose, double& rolls)
{
    FigureSetOdds(table, {12, 2, 11, 3, 10, 4, 9, 5, 8, 6}, win, lose, rolls);
}
