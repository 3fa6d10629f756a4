// The house-advantage figures checked against an independent reckoning from the
// probabilities of the 36 ordered outcomes: each bet's payoff written out here by hand, the
// multi-roll bets solved as Markov chains over what has happened so far.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "rules/Advantage.h"
#include "rules/RulesState.h"
#include "rules/SpecialOdds.h"

namespace {

// Probabilities of the ordered outcomes, [die1][die2], 1..6.
using Dice36 = std::array<std::array<double, 7>, 7>;

Dice36 FairDice()
{
    // Row 0 and column 0 stay zero from the braces, so the faces 1 to 6 can index the array
    // directly.
    Dice36 d{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) d[a][b] = 1.0 / 36;
    return d;
}

// A loaded pair, as thousandths of a percent that sum to 100000 (the table's own units).
std::array<std::array<int, 7>, 7> LoadedCells()
{
    std::array<std::array<int, 7>, 7> v{};
    int sum = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            // The two dice get different slopes, so 1-6 weighs 1500 + 310 + 1020 - 250 = 2580 but
            // 6-1 weighs 3280. A calculation that took the mirrored outcomes as equal would show
            // up as a disagreement.
            v[a][b] = 1500 + 310 * a + 170 * b + (a == b ? 400 : 0) + (a + b == 7 ? -250 : 0);
            sum += v[a][b];
        }
    // Scale to 100000, the remainder on 1-1.
    int scaled = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            // Rounding down keeps the scaled sum from passing 100000, so the remainder put on 1-1
            // is not negative and every cell stays a whole number.
            v[a][b] = static_cast<int>(std::floor(v[a][b] * 100000.0 / sum));
            scaled += v[a][b];
        }
    v[1][1] += 100000 - scaled;
    return v;
}

// Turns the integer cells into probabilities that sum to 1. The reference side takes the dice from
// here and not from the probability table, so a mistake in filling or reading the table cannot
// cancel itself out.
Dice36 DiceOfCells(const std::array<std::array<int, 7>, 7>& v)
{
    Dice36 d{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) d[a][b] = v[a][b] / 100000.0;
    return d;
}

// The same dice written into the probability table: each total's own cell the sum of its cells.
void WriteProbabilityTable(const std::array<std::array<int, 7>, 7>& v, ProbabilityTable& table)
{
    for (int t = 2; t <= 12; ++t) {
        int col = 2, total = 0;
        // The bounds keep both a and t - a within 1 to 6. For a total of 9, a runs from 3 to 6 and
        // fills columns 2 to 5; a total of 7 needs all six columns, 2 to 7.
        for (int a = std::max(1, t - 6); a <= std::min(6, t - 1); ++a, ++col) {
            table[t - 1][col].Value = v[a][t - a];
            total += v[a][t - a];
        }
        // Column 1 of row t - 1 holds the sum of the combinations beside it, so the two must be
        // written from the same cells.
        table[t - 1][1].Value = total;
    }
}

// Fixes the first die and takes the one second face that completes the total, skipping faces
// outside 1 to 6. Impossible totals therefore give 0.
double TotalP(const Dice36& d, int t)
{
    double p = 0;
    for (int a = 1; a <= 6; ++a)
        if (t - a >= 1 && t - a <= 6) p += d[a][t - a];
    return p;
}

// Built by position in the returns below, with the figure per decision first. AdvantageFigures is
// filled with the figure per roll first, so the two must be compared by field name.
struct Reference {
    double EvPerDecision, EvPerRoll, RollsPerDecision;
};

// A bet decided (or not) on every roll: value per ordered outcome, 0 for no decision.
Reference EachRoll(const Dice36& d, const std::function<double(int, int)>& value)
{
    double e = 0, decided = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const double v = value(a, b);
            e += v * d[a][b];
            // A value of exactly 0 means the bet stays up or is pushed, so its probability is left
            // out of the decisions. At least one outcome must have a nonzero value, or the
            // divisions below are by zero.
            if (v != 0) decided += d[a][b];
        }
    // Waiting for a decision of probability p takes 1/p rolls on average. Place 6 on fair dice: e
    // = (5 * 7/6 - 6) / 36 = -0.00463, decided = 11/36, which gives -0.015152 per decision and
    // 3.2727 rolls.
    return {e / decided, e, 1 / decided};
}

const int Points[6] = {4, 5, 6, 8, 9, 10};

// The line bets: the come-out and the point cycle, from the totals.
Reference PassLine(const Dice36& d, bool dont, bool oddsOnly, const std::map<int, double>& win)
{
    const double p7 = TotalP(d, 7);
    double e = 0, decided = 0, rolls = 0, q = 0;
    // The chance that a come-out roll sets a point. The odds are only laid once there is a point,
    // so their weights are divided by this to sum to 1.
    for (int n : Points) q += TotalP(d, n);
    if (!oddsOnly) {
        for (int t : {2, 3, 12, 7, 11}) {
            const double pt = TotalP(d, t);
            // The roll is counted before the barred 12 is skipped: a push takes up a roll without
            // giving a decision.
            rolls += pt;
            const bool natural = t == 7 || t == 11;
            if (dont && t == 12) continue;                        // barred: a push
            decided += pt;
            // The comparison acts as an exclusive or: the pass side wins on 7 and 11 and loses on
            // 2, 3 and 12, and the don't side has both signs reversed.
            e += pt * (natural != dont ? 1.0 : -1.0);
        }
    }
    for (int n : Points) {
        const double pn = TotalP(d, n);
        const double weight = oddsOnly ? pn / q : pn;
        // Once a point is set only that total and the 7 matter, so the other rolls drop out of the
        // ratio. For a 4 on fair dice, made = 3 / (3 + 6) = 1/3 and seven = 2/3.
        const double made = pn / (pn + p7), seven = p7 / (pn + p7);
        const double value = win.at(n);
        // The win is scaled by the payoff and the loss is one unit. Pass odds on 4 at 2 to 1 give
        // 1/3 * 2 - 2/3 = 0.
        e += weight * (dont ? seven * value - made : made * value - seven);
        decided += weight;
        // The first term is the mean wait for the point or a 7. The added pn is the come-out roll
        // itself, which the odds bet does not sit through.
        rolls += weight * (1 / (pn + p7)) + (oddsOnly ? 0 : pn);
    }
    // Without a push decided is 1 and the pass line needs 557/165 rolls. The don't side divides by
    // 35/36 on fair dice, because a barred 12 means going through another come-out, which makes
    // 3.4722 rolls.
    return {e / decided, e / rolls, rolls / decided};
}

// Win probability and expected rolls of a bet that needs every total of a set before a 7:
// an absorbing chain over the totals hit so far.
std::pair<double, double> AllOfSet(const Dice36& d, const std::vector<int>& set)
{
    const int n = static_cast<int>(set.size());
    const int full = (1 << n) - 1;
    std::vector<double> win(1 << n), rolls(1 << n);
    const double p7 = TotalP(d, 7);
    // Hitting a new total sets a bit and so leads to a larger number. Counting down from the full
    // set means that every successor is solved before it is read.
    for (int s = full; s >= 0; --s) {
        if (s == full) { win[s] = 1; rolls[s] = 0; continue; }
        // Starts as the chance of no 7 and loses each missing total below, which leaves the rolls
        // that change nothing. r starts at 1 for the roll being made.
        double stay = 1 - p7, w = 0, r = 1;
        for (int i = 0; i < n; ++i)
            if (!(s & (1 << i))) {
                const double pt = TotalP(d, set[i]);
                stay -= pt;
                w += pt * win[s | (1 << i)];
                r += pt * rolls[s | (1 << i)];
            }
        // Solves win = stay * win + w for the state that can return to itself. With only the 2
        // missing on fair dice, this is (1/36) / (7/36) = 1/7. The 7 adds nothing to w because it
        // loses.
        win[s] = w / (1 - stay);
        rolls[s] = r / (1 - stay);
    }
    return {win[0], rolls[0]};
}

// The Fire bet's hand, roll by roll: the chance of ending with k different points made and
// the expected length of the hand.
std::pair<std::array<double, 7>, double> FireHand(const Dice36& d)
{
    // State: made set (6 bits) x (0 come-out, 1..6 on point k).
    std::vector<double> mass(64 * 7, 0.0), next(64 * 7);
    // The hand starts with certainty at index 0: no points made, on the come-out.
    mass[0] = 1.0;
    std::array<double, 7> ended{};
    double rolls = 0;
    for (int step = 0; step < 5000; ++step) {
        double alive = 0;
        for (double m : mass) alive += m;
        // The mass still in play shrinks with each chance of a seven-out, so the loop normally
        // ends here and the 5000 steps are only a ceiling for dice that rarely or never roll a 7.
        if (alive < 1e-17) break;
        // The expected length is the sum, over the steps, of the chance that the hand is still
        // going when that roll is made.
        rolls += alive;
        std::fill(next.begin(), next.end(), 0.0);
        for (int set = 0; set < 64; ++set)
            for (int phase = 0; phase <= 6; ++phase) {
                const double m = mass[set * 7 + phase];
                if (m == 0) continue;
                for (int t = 2; t <= 12; ++t) {
                    const double pt = TotalP(d, t);
                    int k = -1;
                    for (int i = 0; i < 6; ++i)
                        if (Points[i] == t) k = i;
                    if (phase == 0) {
                        // A point number moves to its phase, k + 1. Any other total, the 7
                        // included, keeps the hand on the come-out: a 7 only ends it while a point
                        // is on.
                        next[set * 7 + (k >= 0 ? k + 1 : 0)] += m * pt;
                    } else if (t == 7) {
                        // The number of set bits is the number of different points made, 0 to 6,
                        // which fits the seven entries of ended.
                        ended[__builtin_popcount(set)] += m * pt;
                    } else if (k == phase - 1) {
                        // Making the point returns to phase 0. Setting a bit that is already set
                        // changes nothing, so a repeated point is not counted twice.
                        next[(set | (1 << k)) * 7] += m * pt;
                    } else {
                        next[set * 7 + phase] += m * pt;
                    }
                }
            }
        // The new distribution becomes the current one. The old buffer still holds stale values
        // until the fill at the top of the next step clears it.
        mass.swap(next);
    }
    return {ended, rolls};
}

// The expected value per decision (and per roll, and the rolls per decision) of every bet
// under the built-in payoffs and 5 % vig charged on all Buy and Lay bets.
Reference ReferenceFigures(BetSlot slot, const Dice36& d)
{
    auto total = [](int a, int b) { return a + b; };
    const std::map<int, double> comeOdds = {{4, 2.0}, {5, 1.5}, {6, 1.2}, {8, 1.2}, {9, 1.5}, {10, 2.0}};
    const std::map<int, double> layOdds = {{4, 0.5}, {5, 2.0 / 3}, {6, 5.0 / 6}, {8, 5.0 / 6}, {9, 2.0 / 3}, {10, 0.5}};
    const std::map<int, double> place = {{4, 1.8}, {5, 1.4}, {6, 7.0 / 6}, {8, 7.0 / 6}, {9, 1.4}, {10, 1.8}};
    const std::map<int, double> even = {{4, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}};
    const int number = NumberOfSlot(slot);

    if (slot <= 6) {       // Lay: the 5 % vig on the win is paid with the bet
        const double r = layOdds.at(number), vig = 0.05 * r;
        // The unit is the whole outlay, bet plus vig. For a Lay on 4, r = 0.5 and vig = 0.025, so
        // a win returns 0.475 / 1.025 = 0.4634 of it and a loss is still -1. The value is 2/3 *
        // 0.4634 - 1/3 = -0.02439.
        return EachRoll(d, [&](int a, int b) { return total(a, b) == 7 ? (r - vig) / (1 + vig) : total(a, b) == number ? -1.0 : 0.0; });
    }
    if (slot <= 18) {
        // Slots 7 to 12 pay even money and 13 to 18 the lay odds. Both groups win on the 7 and
        // lose on their number, the reverse of the slots up to 42.
        const double r = slot <= 12 ? 1.0 : layOdds.at(number);
        return EachRoll(d, [&](int a, int b) { return total(a, b) == 7 ? r : total(a, b) == number ? -1.0 : 0.0; });
    }
    if (slot <= 42) {
        // The slots run in groups of six, one per point number. The 0.0 for 37 to 42 is only a
        // filler that the next line replaces.
        double r = slot <= 24 ? 1.0 : slot <= 30 ? comeOdds.at(number) : slot <= 36 ? place.at(number) : 0.0;
        // For a Buy on 4 this is 1.95 / 1.05 = 1.857, and 1/3 * 1.857 - 2/3 = -0.047619.
        if (slot >= 37) r = (comeOdds.at(number) - 0.05) / 1.05;     // Buy: 5 % of the bet paid with it
        return EachRoll(d, [&](int a, int b) { return total(a, b) == number ? r : total(a, b) == 7 ? -1.0 : 0.0; });
    }
    switch (slot) {
    case SlotPassLine: return PassLine(d, false, false, even);
    case SlotPassLineOdds: return PassLine(d, false, true, comeOdds);
    case SlotDontPass: return PassLine(d, true, false, even);
    case SlotDontPassOdds: return PassLine(d, true, true, layOdds);
    case SlotCome:
        return EachRoll(d, [&](int a, int b) {
            const int t = total(a, b);
            // Only the first roll of the bet is valued. A point number counts as no decision, so
            // fair dice give (8 - 4) / 12 = 0.3333 per decision and 3 rolls.
            return t == 7 || t == 11 ? 1.0 : (t == 2 || t == 3 || t == 12) ? -1.0 : 0.0;
        });
    case SlotDontCome:
        return EachRoll(d, [&](int a, int b) {
            const int t = total(a, b);
            // The 12 is missing from both lists, so it yields 0 and is treated as a push.
            return t == 7 || t == 11 ? -1.0 : (t == 2 || t == 3) ? 1.0 : 0.0;
        });
    case SlotField:
        return EachRoll(d, [&](int a, int b) {
            const int t = total(a, b);
            return t == 2 || t == 12 ? 2.0 : (t == 3 || t == 4 || t == 9 || t == 10 || t == 11) ? 1.0 : -1.0;
        });
    case SlotBig6: case SlotBig8: {
        const int n = slot == SlotBig6 ? 6 : 8;
        return EachRoll(d, [&](int a, int b) { return total(a, b) == n ? 1.0 : total(a, b) == 7 ? -1.0 : 0.0; });
    }
    case SlotHard4: case SlotHard6: case SlotHard8: case SlotHard10: {
        // Relies on the four hard-way slots being consecutive in the order 4, 6, 8, 10, which
        // gives the faces 2, 3, 4 and 5.
        const int half = 2 + slot - SlotHard4;
        const double r = (half == 2 || half == 5) ? 7 : 9;
        return EachRoll(d, [&](int a, int b) {
            // The pair has to be tested before the total, since it also adds up to 2 * half and
            // would otherwise be taken as a loss.
            if (a == half && b == half) return r;
            return total(a, b) == 2 * half || total(a, b) == 7 ? -1.0 : 0.0;
        });
    }
    case SlotFourRollsNo7: {
        const double p7 = TotalP(d, 7), q7 = 1 - p7;
        const double win = std::pow(q7, 4);
        // The last term has no p7 because the fourth roll settles the bet either way. Fair dice
        // give 3.10648 rolls.
        const double rolls = p7 + 2 * q7 * p7 + 3 * q7 * q7 * p7 + 4 * q7 * q7 * q7;
        return {2 * win - 1, (2 * win - 1) / rolls, rolls};
    }
    case SlotPoint7: case SlotSevenPoint7: {
        const double p7 = TotalP(d, 7);
        double e = 0, pointShare = 0;
        for (int n : Points) pointShare += TotalP(d, n);
        const double pointWin = slot == SlotPoint7 ? 7 : 3;
        // After a point the second roll decides: a 7 pays pointWin and anything else loses.
        e += pointShare * (p7 * pointWin - (1 - p7));
        // The first roll without a point loses for one bet, while the other is paid 2 on a 7
        // there. On fair dice the first is 2/3 * (7/6 - 5/6) - 1/3 = -0.1111, the second -2/9 +
        // 1/3 - 1/6 = -0.0556.
        if (slot == SlotPoint7) e -= 1 - pointShare;
        else e += 2 * p7 - (1 - pointShare - p7);
        // The second roll is needed only when the first one set a point.
        const double rolls = 1 + pointShare;
        return {e, e / rolls, rolls};
    }
    case SlotAllSmall: case SlotAllTall: case SlotMakeAll: {
        std::vector<int> set = slot == SlotAllSmall ? std::vector<int>{2, 3, 4, 5, 6}
                              : slot == SlotAllTall ? std::vector<int>{8, 9, 10, 11, 12}
                                                    : std::vector<int>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
        const double pay = slot == SlotMakeAll ? 175 : 34;
        const auto [win, rolls] = AllOfSet(d, set);
        const double ev = pay * win - (1 - win);
        return {ev, ev / rolls, rolls};
    }
    case SlotFire: {
        const auto [ended, rolls] = FireHand(d);
        // Net result per unit by the number of different points made: three or fewer lose the
        // stake.
        const double pays[7] = {-1, -1, -1, -1, 24, 249, 999};
        double ev = 0;
        for (int k = 0; k <= 6; ++k) ev += pays[k] * ended[k];
        return {ev, ev / rolls, rolls};
    }
    default: break;
    }
    // The one-roll bets.
    std::function<double(int, int)> value;
    auto is = [](int t, std::initializer_list<int> list) {
        for (int x : list)
            if (t == x) return true;
        return false;
    };
    switch (slot) {
    case SlotTwo: value = [&](int a, int b) { return total(a, b) == 2 ? 30.0 : -1.0; }; break;
    case SlotThree: value = [&](int a, int b) { return total(a, b) == 3 ? 15.0 : -1.0; }; break;
    case SlotSeven: value = [&](int a, int b) { return total(a, b) == 7 ? 4.0 : -1.0; }; break;
    case SlotEleven: value = [&](int a, int b) { return total(a, b) == 11 ? 15.0 : -1.0; }; break;
    case SlotTwelve: value = [&](int a, int b) { return total(a, b) == 12 ? 30.0 : -1.0; }; break;
    case SlotCraps: value = [&](int a, int b) { return is(total(a, b), {2, 3, 12}) ? 7.0 : -1.0; }; break;
    case SlotCAndE:          // half on Craps at 7 to 1, half on Eleven at 15 to 1
        // The losing half is taken off the winning one: 7/2 - 1/2 = 3 for craps and 15/2 - 1/2 = 7
        // for eleven.
        value = [&](int a, int b) { return is(total(a, b), {2, 3, 12}) ? 3.0 : total(a, b) == 11 ? 7.0 : -1.0; };
        break;
    case SlotHorn:           // a quarter on each of 2, 3, 11, 12
        // One quarter wins and three lose: 30/4 - 3/4 = 6.75 and 15/4 - 3/4 = 3.
        value = [&](int a, int b) { return is(total(a, b), {2, 12}) ? 6.75 : is(total(a, b), {3, 11}) ? 3.0 : -1.0; };
        break;
    case SlotWorld:          // a fifth on each of 2, 3, 7, 11, 12; the 7 pushes
        value = [&](int a, int b) {
            const int t = total(a, b);
            // One fifth wins and four lose: 30/5 - 4/5 = 5.2, 15/5 - 4/5 = 2.2, and for the 7 4/5
            // - 4/5 = 0. That 0 makes the 7 no decision, hence 36/30 = 1.2 rolls.
            return is(t, {2, 12}) ? 5.2 : is(t, {3, 11}) ? 2.2 : t == 7 ? 0.0 : -1.0;
        };
        break;
    case SlotOver7: value = [&](int a, int b) { return total(a, b) > 7 ? 1.0 : -1.0; }; break;
    case SlotUnder7: value = [&](int a, int b) { return total(a, b) < 7 ? 1.0 : -1.0; }; break;
    case SlotMidway:
        value = [&](int a, int b) {
            const int t = total(a, b);
            // 3-3 and 4-4 pay double, so they must be caught before the even-money test that also
            // accepts 6 and 8.
            if ((t == 6 || t == 8) && a == b) return 2.0;
            return is(t, {6, 7, 8}) ? 1.0 : -1.0;
        };
        break;
    default: {
        // Hop bets, lower face first, in slot order.
        static const int hops[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                                        {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};
        // The hop slots must stay consecutive and in the order of the array, or the index picks
        // another pair or runs outside it.
        const int lo = hops[slot - SlotHop13][0], hi = hops[slot - SlotHop13][1];
        const double pays = lo == hi ? 30 : 15;
        // Captured by value because lo, hi and pays go out of scope before EachRoll calls the
        // function. A pair matches one ordered outcome and a mixed hop two, which is why the pair
        // pays more.
        value = [=](int a, int b) { return (a == lo && b == hi) || (a == hi && b == lo) ? pays : -1.0; };
        break;
    }
    }
    return EachRoll(d, value);
}

void ExpectAgreement(BetSlot slot, const AdvantageFigures& f, const Reference& r)
{
    // Names the bet in any failure, since the callers run through the slots in a loop.
    SCOPED_TRACE(BetName(slot));
    EXPECT_NEAR(f.EvPerDecision, r.EvPerDecision, 5e-5);
    EXPECT_NEAR(f.EvPerRoll, r.EvPerRoll, 5e-5);
    EXPECT_NEAR(f.RollsPerDecision, r.RollsPerDecision, 0.005 + 1e-9);   // two decimals in the common evaluation
}

TEST(Advantage, EveryBetAgreesWithTheDiceOnFairDice)
{
    // Dice, Rules and Game outlive a single test and other tests here change them, so the state is
    // reset before any figure is taken.
    ResetAllState();
    const Dice36 d = FairDice();
    for (BetSlot slot = 1; slot <= 91; ++slot) ExpectAgreement(slot, FigureAdvantageWith(slot, nullptr), ReferenceFigures(slot, d));
}

TEST(Advantage, EveryBetAgreesWithTheDiceOnLoadedDice)
{
    ResetAllState();
    const auto cells = LoadedCells();
    WriteProbabilityTable(cells, Dice.ProbabilityTable);
    // FigureAdvantage is given no table, so the loaded dice can reach it only through the table
    // and this flag in Dice. Both are set after the reset.
    Dice.UseSkewedProbabilities = FlagOn;
    const Dice36 d = DiceOfCells(cells);
    for (BetSlot slot = 1; slot <= 91; ++slot) {
        double evRoll, evDecision, rolls, sdRoll, sdDecision;
        FigureAdvantage(slot, evRoll, evDecision, rolls, sdRoll, sdDecision);
        ExpectAgreement(slot, {evRoll, evDecision, rolls, sdRoll, sdDecision}, ReferenceFigures(slot, d));
    }
}

// The figures the Advantage page shows on fair dice (EV per roll, EV per decision, rolls per
// decision, SD per roll, SD per decision).
struct Spot {
    BetSlot slot;
    // An entry of -1 is skipped by the comparison, so it marks a figure that is not checked and
    // cannot serve as an expected value.
    double f[5];
};

TEST(Advantage, KnownFiguresOfTheBuiltInPayoffs)
{
    ResetAllState();
    // The 3.27 for Place 6 and Hard 8 stands for 36/11 = 3.2727 cut to two decimals. With a
    // tolerance of 1e-6 the rounded figure itself is required, while the pass line has to give the
    // full 557/165.
    const Spot spots[] = {
        {SlotPlace4 + 2, {-0.00463, -0.015152, 3.27, 0.596396, 1.078847}},
        {SlotPassLine, {-0.004189, -0.014141, 557.0 / 165, 0.544243, 0.9999}},
        {SlotCome, {0.111111, 0.333333, 3, -1, -1}},
        {SlotHard8, {-1, -0.090909, 3.27, -1, -1}},
        {SlotField, {-0.055556, -0.055556, 1, -1, -1}},
        {SlotTwo, {-0.138889, -0.138889, 1, 5.094402, 5.094402}},
        {SlotSeven, {-0.166667, -0.166667, 1, 1.86339, 1.86339}},
        {SlotCraps, {-0.111111, -0.111111, 1, 2.514157, 2.514157}},
        {SlotCAndE, {-0.111111, -0.111111, 1, 2.131481, 2.131481}},
        {SlotHorn, {-0.125, -0.125, 1, 2.085416, 2.085416}},
        {SlotWorld, {-0.133333, -0.16, 1.2, 1.639783, 1.795104}},
        {SlotOver7, {-0.166667, -0.166667, 1, 0.986013, 0.986013}},
        {SlotHop13, {-0.111111, -0.111111, 1, 3.664983, 3.664983}},
        {SlotHop13 + 4, {-0.138889, -0.138889, 1, 5.094402, 5.094402}},
        {SlotAllSmall, {-0.013286, -0.077613, 5.8418765, 2.319763, 5.606491}},
        {SlotAllTall, {-0.013286, -0.077613, 5.8418765, 2.319763, 5.606491}},
        {SlotMakeAll, {-0.012506, -0.074644, 5.9684537, 5.210031, 12.728172}},
        {SlotFourRollsNo7, {-0.011426, -0.035494, 3.1064814, 0.567176, 0.99937}},
        {SlotPoint7, {-0.066667, -0.111111, 1.6666666, 1.947762, 2.514157}},
        {SlotSevenPoint7, {-0.033333, -0.055556, 1.6666666, 1.196569, 1.544604}},
        {SlotMidway, {-0.055556, -0.055556, 1, 1.078694, 1.078694}},
        {SlotFire, {-0.024354, -0.207628, 8.5255102, 5.625512, 16.425638}},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(BetName(s.slot));
        const AdvantageFigures f = FigureAdvantageWith(s.slot, nullptr);
        const double got[5] = {f.EvPerRoll, f.EvPerDecision, f.RollsPerDecision, f.SdPerRoll, f.SdPerDecision};
        for (int i = 0; i < 5; ++i)
            if (s.f[i] != -1) {
                EXPECT_NEAR(got[i], s.f[i], 1e-6) << "figure " << i;
            }
    }
}

TEST(Advantage, DontPassAndTheZeroOutcomesOption)
{
    ResetAllState();
    AdvantageFigures f = FigureAdvantageWith(SlotDontPass, nullptr);
    EXPECT_NEAR(f.EvPerDecision, -0.014026, 1e-6);
    EXPECT_NEAR(f.RollsPerDecision, 3.4722077, 1e-6);
    // With this option on, a roll or bet without a win or loss counts as an outcome too. Don't
    // Pass goes from -0.014026 to -0.014026 * 35/36 = -0.013636, and its rolls drop to those of
    // the pass line.
    Rules.AdvantageOptions[0] = FlagOn;
    f = FigureAdvantageWith(SlotDontPass, nullptr);
    EXPECT_NEAR(f.EvPerDecision, -0.013636, 1e-6);
    EXPECT_NEAR(f.RollsPerDecision, 557.0 / 165, 1e-6);
    f = FigureAdvantageWith(SlotCome, nullptr);
    EXPECT_NEAR(f.EvPerDecision, 0.111111, 1e-6);
    // The point numbers now count as well, so each roll is an outcome and the value falls from
    // 0.3333 to 0.1111.
    EXPECT_EQ(f.RollsPerDecision, 1);
    f = FigureAdvantageWith(SlotWorld, nullptr);
    EXPECT_NEAR(f.EvPerDecision, -0.133333, 1e-6);
    EXPECT_NEAR(f.SdPerDecision, 1.639783, 1e-6);
    f = FigureAdvantageWith(SlotFire, nullptr);
    // For Fire the option makes the value and deviation per decision equal to the figures per
    // roll, while the rolls per decision keep their length of 8.5255.
    EXPECT_NEAR(f.EvPerDecision, -0.024354, 1e-6);
    EXPECT_NEAR(f.SdPerDecision, 5.625512, 1e-6);
    EXPECT_NEAR(f.RollsPerDecision, 8.5255102, 1e-6);
}

TEST(Advantage, TrueOddsGiveExactlyZero)
{
    ResetAllState();
    for (BetSlot slot : {SlotPassLineOdds, SlotDontPassOdds}) {
        const AdvantageFigures f = FigureAdvantageWith(slot, nullptr);
        EXPECT_EQ(f.EvPerRoll, 0.0);
        EXPECT_EQ(f.EvPerDecision, 0.0);
        // Negative zero compares equal to 0.0, so the sign needs its own check; a formatted figure
        // could otherwise carry a minus sign.
        EXPECT_FALSE(std::signbit(f.EvPerDecision));
        EXPECT_FALSE(std::signbit(f.EvPerRoll));
    }
}

TEST(Advantage, VigChargedOnWinnersOnly)
{
    ResetAllState();
    EXPECT_NEAR(FigureAdvantageWith(SlotBuy4, nullptr).EvPerDecision, -0.047619, 1e-6);
    EXPECT_NEAR(FigureAdvantageWith(SlotLay4, nullptr).EvPerDecision, -0.02439, 1e-6);
    Rules.BuyVigOnAllBets = 0;
    Rules.LayVigOnAllBets = 0;
    // The vig now comes off the win and is not part of the outlay: 1/3 * 1.95 - 2/3 = -0.016667
    // for the Buy and 2/3 * 0.475 - 1/3 = -0.016667 for the Lay.
    EXPECT_NEAR(FigureAdvantageWith(SlotBuy4, nullptr).EvPerDecision, -0.016667, 1e-6);
    EXPECT_NEAR(FigureAdvantageWith(SlotLay4, nullptr).EvPerDecision, -0.016667, 1e-6);
}

TEST(Advantage, SplitBetsReadTheSingleNumbers)
{
    ResetAllState();
    const double before = FigureAdvantageWith(SlotHorn, nullptr).EvPerDecision;
    Game.Payoffs[SlotHorn].Pays = Dollars(99);               // its own record is not read
    EXPECT_EQ(FigureAdvantageWith(SlotHorn, nullptr).EvPerDecision, before);
    // The Twelve is one of the four numbers the Horn is split over, so changing its payoff must
    // move the Horn's value.
    Game.Payoffs[SlotTwelve].Pays = Dollars(27);
    EXPECT_NE(FigureAdvantageWith(SlotHorn, nullptr).EvPerDecision, before);
}

TEST(Advantage, FailuresGiveZerosAndTheErrorText)
{
    ResetAllState();
    // No point number can be rolled: the odds have no decision to figure.
    for (int t = 2; t <= 12; ++t)
        for (int col = 1; col <= 7; ++col) Dice.ProbabilityTable[t - 1][col].Value = 0;
    // Row 6 is the total 7 and row 1 the total 2, half of the probability each. Column 1 and the
    // first combination get the same value so that the row agrees with itself.
    Dice.ProbabilityTable[6][1].Value = 50000;
    Dice.ProbabilityTable[6][2].Value = 50000;
    Dice.ProbabilityTable[1][1].Value = 50000;
    Dice.ProbabilityTable[1][2].Value = 50000;
    Dice.UseSkewedProbabilities = FlagOn;
    // Preset to 1 so that the zeros expected below prove that the call wrote to each output.
    double f[5] = {1, 1, 1, 1, 1};
    FigureAdvantage(SlotPassLineOdds, f[0], f[1], f[2], f[3], f[4]);
    for (double x : f) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Game.LastErrorText, "Division by zero, Error #11\r occurred, at: Figure Advantage");

    // A payoff whose PaysTo is 0.
    ResetAllState();
    Game.Payoffs[SlotPlace4].PaysTo = 0;
    const AdvantageFigures z = FigureAdvantageWith(SlotPlace4, nullptr);
    EXPECT_EQ(z.EvPerDecision, 0.0);
    EXPECT_EQ(z.RollsPerDecision, 0.0);
    EXPECT_NE(Game.LastErrorText.find("Figure Advantage"), std::string::npos);
}

TEST(SpecialOdds, FireOnFairDice)
{
    ResetAllState();
    FigureFireOdds(nullptr);
    // The first entry can be worked out by hand: the chance of sevening out on the first point is
    // 2 * (3/24 * 6/9 + 4/24 * 6/10 + 5/24 * 6/11) = 98/165.
    const double expected[7] = {98.0 / 165, 0.260750, 0.101275, 0.033434, 0.008798, 0.001640, 0.000162};
    double sum = 0;
    for (int k = 0; k <= 6; ++k) {
        EXPECT_NEAR(Rules.FirePointsProbability[k], expected[k], 5e-7) << k;
        sum += Rules.FirePointsProbability[k];
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_NEAR(Rules.FireRollsPerDecision, 1671.0 / 196, 1e-9);
}

TEST(SpecialOdds, AllSmallAllTallMakeAllOnFairDice)
{
    double win, lose, rolls;
    FigureAllSmallOdds(nullptr, win, lose, rolls);
    // The win chance must equal the ten-decimal figure exactly, whereas the losing chance has
    // further digits and is compared within a tolerance.
    EXPECT_EQ(win, 0.0263539092);
    EXPECT_NEAR(lose, 0.97364609075, 1e-11);
    // A 7 ends the bet only by losing it, so the expected number of 7s is lose. At one 7 in six
    // rolls the length is lose / (1/6).
    EXPECT_NEAR(rolls, 6 * lose, 1e-12);
    FigureAllTallOdds(nullptr, win, lose, rolls);
    EXPECT_EQ(win, 0.0263539092);
    FigureMakeAllOdds(nullptr, win, lose, rolls);
    EXPECT_EQ(win, 0.0052577041);
    EXPECT_NEAR(lose, 0.99474229590, 1e-11);
    EXPECT_NEAR(rolls, 5.96845377, 1e-8);
}

// Loaded dice on which some totals cannot come.
ProbabilityTable TableOf(const std::map<int, int>& totals)
{
    ProbabilityTable t{};
    for (const auto& [total, value] : totals) {
        t[total - 1][1].Value = value;
        t[total - 1][2].Value = value;         // all of it on the first combination
    }
    return t;
}

TEST(SpecialOdds, WeightedDiceWithoutSevenOrPoints)
{
    // No point number: Fire stays at zero.
    ProbabilityTable t = TableOf({{7, 50000}, {2, 25000}, {12, 25000}});
    // There is no reset before this call, so Rules may still hold the Fire figures of an earlier
    // test. The zeros also show that old results are cleared.
    FigureFireOdds(&t);
    for (double p : Rules.FirePointsProbability) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(Rules.FireRollsPerDecision, 0.0);

    // No 7, every point possible: Fire stops with zeros.
    t = TableOf({{4, 10000}, {5, 10000}, {6, 20000}, {8, 20000}, {9, 20000}, {10, 20000}});
    FigureFireOdds(&t);
    for (double p : Rules.FirePointsProbability) EXPECT_EQ(p, 0.0);

    // No 7, every total of the sets at 0.1: the bets are sure to win.
    std::map<int, int> tenths;
    for (int total : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) tenths[total] = 10000;
    t = TableOf(tenths);
    double win, lose, rolls;
    FigureAllSmallOdds(&t, win, lose, rolls);
    EXPECT_EQ(win, 1.0);
    EXPECT_EQ(lose, 0.0);
    // With m totals missing, each at 0.1, the next one takes 10 / m rolls on average. Summed for m
    // = 5 down to 1 this is 22.83.
    EXPECT_NEAR(rolls, 10 * (1 + 1.0 / 2 + 1.0 / 3 + 1.0 / 4 + 1.0 / 5), 1e-9);

    // ... and one of them impossible: nothing to figure.
    tenths.erase(4);
    t = TableOf(tenths);
    FigureAllSmallOdds(&t, win, lose, rolls);
    EXPECT_EQ(win, 0.0);
    // Without a 7 the bet cannot lose and without the 4 it cannot win, so both chances are 0 and
    // do not sum to 1.
    EXPECT_EQ(lose, 0.0);
    EXPECT_EQ(rolls, 0.0);
    const AdvantageFigures f = [&] {
        // The table and the flag stay in Dice when the test ends, so a later test that needs fair
        // dice from there has to reset the state first.
        Dice.ProbabilityTable = t;
        Dice.UseSkewedProbabilities = FlagOn;
        return FigureAdvantageWith(SlotAllSmall, &Dice.ProbabilityTable);
    }();
    EXPECT_EQ(f.EvPerDecision, 0.0);
    EXPECT_EQ(f.SdPerDecision, 0.0);
}

}  // namespace
